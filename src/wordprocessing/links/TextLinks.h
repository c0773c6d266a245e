// Links and dropped content of a word-processor text: what a link's target names and how it is
// opened (web and mail addresses by the desktop, files only when they are documents: a link
// never starts a program), dropped web addresses turned into links, and pictures taken in.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class QTextCursor;
class QTextDocument;

namespace textlinks {

struct Ziel
{
    enum class Art
    {
        Adresse,    // a web, FTP or mail address, opened as it is
        Datei,      // an existing document file
        Fehlt,      // a file that does not exist
        Programm,   // a file that would run: refused
        OhneOrdner, // a relative path in a text that was never saved
    };
    Art art = Art::Fehlt;
    QString wert; // the address, or the file's absolute path
};

// What the link's target names, for a text stored at dokumentPfad (empty when never saved).
Ziel Aufloesen(const QString& ziel, const QString& dokumentPfad);

// Opens the link: refusals and missing files are reported; true when it was handed over.
bool Oeffnen(const QString& ziel, const QString& dokumentPfad);

// Turns a dropped or sent text into a link at the cursor when it is a web or mail address: the
// link shows the address without its scheme and is followed by a blank and a new paragraph.
// False for any other text.
bool LinkAusText(QTextCursor& cursor, const QString& text);

// Colours every link of the text blue and underlines it, or takes both back.
void MarkLinks(QTextDocument& document, bool on);

// Inserts the pictures of the files at the cursor, each followed by a blank when `blankBehind`
// (dropped files); the files that are no pictures are named in `refused`. A picture wider than
// `widest` (layout pixels, 0 for no limit), or than the table cell the cursor stands in, is shown
// that wide; one undo takes them all back, and without a picture the text is not touched. The
// pictures and the text typed behind them keep the character format at the cursor. Returns the
// number inserted.
int InsertPictures(QTextCursor& cursor, const QStringList& files, QStringList* refused = nullptr,
                   double widest = 0, bool blankBehind = true);

} // namespace textlinks
