// A letter to the address shown: the template loaded and its placeholders filled from the
// record, as a document that the word processor shows, prints and saves. The template file is
// never written.
#pragma once

#include "wordprocessing/document/TextSeite.h"
#include "wordprocessing/merge/Platzhalter.h"

#include <QString>
#include <QTextDocument>

#include <memory>

class FensterDoc;

struct Einzelbrief
{
    std::unique_ptr<QTextDocument> text;
    TextSeite seite;
    platzhalter::Ergebnis ergebnis = platzhalter::Ergebnis::OhneVorlage;
    QString problem; // why there is no letter
};

// The letter from the template, filled from the source.
Einzelbrief BriefAusVorlage(const QString& vorlage, const platzhalter::Quelle& quelle);

// The source of the record that the address window shows, with what its form says of the
// fields.
platzhalter::Quelle QuelleAus(FensterDoc& doc);

namespace briefvorlage {

// The template that the current user last used with the address file; empty when none is
// remembered or its file is gone or no template, in which case the setting is emptied.
QString Gemerkt(const QString& adressDatei);
void Merken(const QString& adressDatei, const QString& vorlage);

} // namespace briefvorlage
