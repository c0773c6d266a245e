// Fields in a word-processor text: a hyperlink, a placeholder for a record's field, or the page
// number. A field is a run of characters whose character format carries these properties; the
// editor moves over it and deletes it as one unit, and the file formats keep its properties.
#pragma once

#include <QTextCharFormat>
#include <QTextCursor>

enum class FeldArt
{
    Keins = 0,
    Link = 1,        // opens its target when clicked: a document, a web page, a mail address
    Platzhalter = 2, // "{NAME}", "DATUM()", "UHRZEIT()": filled from the record when merging
    Seitenzahl = 3,  // shows the number of the page it is drawn on
};

namespace feld {

// Character-format properties of a field.
inline constexpr int Art = QTextFormat::UserProperty + 160;  // int: FeldArt
inline constexpr int Ziel = QTextFormat::UserProperty + 161; // QString: link target or field name
inline constexpr int Nummer =
    QTextFormat::UserProperty + 162; // int: tells neighbouring fields apart

inline FeldArt ArtVon(const QTextCharFormat& format)
{
    return FeldArt(format.intProperty(Art));
}

inline QString ZielVon(const QTextCharFormat& format)
{
    return format.stringProperty(Ziel);
}

// A new number for a field, distinct within this run of the program.
int NeueNummer();

// The character format of a new field on top of `basis`: links are blue and underlined and
// carry their target as anchor too, so that Qt's own HTML writer keeps them.
QTextCharFormat Format(FeldArt art, const QString& ziel, QTextCharFormat basis = {});

// Inserts a field with the visible `text` at the cursor, replacing the selection.
void Insert(QTextCursor& cursor, FeldArt art, const QString& text, const QString& ziel);

// The field that covers `position` (the character after it), as a selection, or a null cursor.
QTextCursor FieldAt(QTextDocument* document, int position);

} // namespace feld
