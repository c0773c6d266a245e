// Placeholders of letter templates: fields whose text is "{" + an address field's name + "}",
// "DATUM()" or "UHRZEIT()". Inserting them into a template, and filling a letter from a record:
// each placeholder becomes the record's value as plain text, while links and page numbers
// stay the fields they are.
#pragma once

#include "dbase/RecordAccess.h"
#include "wordprocessing/document/TextFeld.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QTextDocument;

namespace platzhalter {

inline const QString Datum = QStringLiteral("DATUM()");
inline const QString Uhrzeit = QStringLiteral("UHRZEIT()");

// Placeholders longer than this are no placeholders: field names have at most ten characters.
inline constexpr int LaengsterPlatzhalter = 12;

// One field of a text, in the order of the text.
struct Bereich
{
    int start = 0;
    int length = 0;
    FeldArt art = FeldArt::Keins;
    QString text;
};
std::vector<Bereich> Felder(const QTextDocument& document);

// Inserts the placeholder of the address field at the cursor, replacing the selection, with a
// blank behind it; the name is upper-cased.
void InsertFeld(QTextCursor& cursor, const QString& feldName);
// Inserts "DATUM()" or "UHRZEIT()" the same way.
void InsertText(QTextCursor& cursor, const QString& platzhalter);

// What a letter is filled from: the record, and what the form says of its fields.
struct Quelle
{
    const dbase::RecordAccess* record = nullptr;
    // The fields the form's controls show, in their order, upper case, each with the control's
    // mark that its text holds a number.
    std::vector<std::pair<QString, bool>> formFelder;
    bool fuehrendeNull = false; // numbers keep their leading zeros
    QDateTime jetzt = QDateTime::currentDateTime();
};

enum class Ergebnis
{
    Gefuellt = 1, // at least one placeholder received a text
    Leer = 4,     // none did
    OhneVorlage = 9,
};

// The text a placeholder gets from the source; nothing for a text that is no placeholder.
std::optional<QString> Wert(const QString& platzhalter, const Quelle& quelle);

// Fills every placeholder of the document from the source.
Ergebnis Fuellen(QTextDocument& document, const Quelle& quelle);

} // namespace platzhalter
