// The import run: every record of a source, through the field mapping, appended to the address
// file with a new address number, its creation stamp, the address-number fields counted on and
// the optional duplicate check by the file's own duplicate key. Values are converted by the
// target field's type; what a field cannot hold is altered (nearest letter) or left empty, and
// counted.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "addressfile/MaskObject.h"
#include "exchange/ImportReader.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

// One bound address row: the address field (or the notes) and the source field's position.
struct ImportBindung
{
    int field = -1; // field of the address table; the notes are MEMO1's index
    int source = -1;
};

struct ImportOptionen
{
    bool duplicateCheck = false;
    bool ignoreEmptyDuplicates = true;
    QString user = QStringLiteral("@"); // "@": nobody is logged in
    QString countryCode, country;       // defaults for a record without either
    bool ascii = false;                 // the source's texts were read in the DOS code page
};

struct ImportErgebnis
{
    int imported = 0;
    int duplicates = 0;
    int altered = 0;
    // The first value adjusted: its record's place among those read, its source field, the
    // value, the record's name (empty when it has none) and whether it was left empty.
    qint64 firstAlteredRecord = 0;
    QString firstAlteredField, firstAlteredValue, firstAlteredName;
    bool firstAlteredEmptied = false;
    bool firstAlteredNoDate = false; // emptied as it held no valid date
    // Records not stored: a value held control characters its field cannot hold (the source is
    // binary or damaged there).
    // The first one's place among the records read and its source field.
    int refused = 0;
    qint64 firstRefusedRecord = 0;
    QString firstRefusedField;
    // Records not stored because a value held a character the chosen code page does not define
    // (the source is in another one), and where the first was: its place among the records read
    // and its source field.
    int wrongCodePage = 0;
    qint64 firstWrongRecord = 0;
    QString firstWrongField;
    // Records imported without a text that could not be read from the source (a damaged memo
    // file), the first one's place among the records read, its source field and the file.
    int unread = 0;
    qint64 firstUnreadRecord = 0;
    QString firstUnreadField, unreadFile;
    QString source;            // the file read, which the caller names where it is damaged
    bool readAsWindows = true; // so that the other choice, "ASCII", is suggested
    bool completed = false;    // the source was read to its end without failure or Cancel
    // Why the index could not be written after the records were stored, if it could not; the
    // index is then built anew.
    dbase::ErrorKind indexUnwritten = dbase::ErrorKind::None;
    // A record found no room on the disk (20126, which said what is kept and what to do).
    bool stoppedForRoom = false;
};

ImportErgebnis RunImport(AdressTabelle& table, const std::vector<MaskObject>& mask,
                         ImportReader& reader, const std::vector<ImportBindung>& bindings,
                         const ImportOptionen& options, QWidget* parent);

// Whether the field cannot rightly hold the text: a control character other than a tab or a line
// break, and in a memo also the list separators 25 to 31.
bool HoldsControlCharacters(const dbase::Field& field, const QString& text);

// Whether the text holds a character that Windows-1252 leaves undefined: read in that code page,
// the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D of a file in another one.
bool HoldsUndefinedCharacters(const QString& text);

// "Import erfolgreich beendet. Es wurden 12 Datensätze importiert." and its variants.
QString ImportMessage(const ImportErgebnis& result);

// Whether the closing message is a warning: the run stopped, refused records, could not read
// texts of records or left the index unwritten.
bool ImportFellShort(const ImportErgebnis& result);

// The bytes to store for an imported text, by the field's type: stored and shown forms of dates
// and numbers are both taken; nothing when the field cannot hold the value (which is then
// stored empty). altered tells that a character had to be replaced.
std::optional<std::string> ImportedBytes(const dbase::Field& field, const QString& text,
                                         bool& altered);
