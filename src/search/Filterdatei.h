// A filter file ("*.flt"): the search description of a filter and the address file it was made
// for, as one Windows-1252 text of four or five parts separated by character 28.
#pragma once

#include "addresswindow/Suchbeschreibung.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct Filterdatei
{
    QString adressdatei; // upper case
    Suchbeschreibung beschreibung;
    bool fuenfTeile = false; // a secondary-address part follows

    // None when the text is no filter file (fewer than four parts, no address file).
    static std::optional<Filterdatei> Parse(const QByteArray& bytes);
    // None when the text holds a character the file cannot store. The secondary-address part
    // is written when it holds something, or always when asked (a template of a file that has
    // secondary addresses).
    static std::optional<QByteArray>
    Write(const QString& addressFile, const Suchbeschreibung& description, bool fifthPart = false);
};
