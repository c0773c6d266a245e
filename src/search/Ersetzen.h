// Replacing a text in chosen fields (and the notes) of a fixed set of records: the rule for one
// text, and the run over the records under the table's lock, each changed record with its
// change stamp.
#pragma once

#include "addressfile/TableHelpers.h"
#include "addressfile/range/RecordRange.h"
#include "dbase/Field.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

class AdressTabelle;
class QWidget;

struct ErsetzenOptionen
{
    QString search; // trimmed
    QString replacement;
    bool matchCase = false;
    bool wholeWord = false;
    bool wholeField = false;
};

// Replaces in one text after another and counts the replacements.
class Ersetzen
{
public:
    explicit Ersetzen(ErsetzenOptionen options);

    // The text with every match replaced; each replacement adds one to the count.
    QString InText(const QString& text);
    int Count() const { return m_count; }

private:
    ErsetzenOptionen m_options;
    int m_count = 0;
};

struct ErsetzenErgebnis
{
    int replaced = 0;       // replacements stored
    int records = 0;        // records written
    int refused = 0;        // values left unchanged: the new text is no date, number or logical
    LeftOutRecords leftOut; // records passed over: a memo of theirs cannot be read
    bool failed = false;    // the user was told why
    bool cancelled = false;
};

// The value of a field as the replacement compares it: dates and numbers as shown, logicals as
// Y or N, text without trailing blanks.
QString ReplaceableText(const dbase::Field& field, std::string_view stored);
// The bytes to store for a replaced text; nothing when the text is no valid value of the field.
std::optional<std::string> ReplacedValue(const dbase::Field& field, const QString& text);

// Replaces in the fields (table field names) and, with notes, in MEMO1 of the records. The table
// is locked as a whole until the run ends (20367 when that fails).
ErsetzenErgebnis ReplaceInRecords(AdressTabelle& table, const RecordRange& range,
                                  const QStringList& fields, bool notes,
                                  const ErsetzenOptionen& options, const QString& user,
                                  QWidget* parent);
