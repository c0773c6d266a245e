// The fields a text holds besides links: placeholders that a letter fills from an address
// record ("{NACHNAME}", "DATUM()", "UHRZEIT()") and page numbers. A field is a run of
// characters whose format carries its kind and an id, so that two fields side by side stay two.
// Links are anchors of the character format and no field here.
#pragma once

#include <QString>
#include <QTextCharFormat>

#include <vector>

class QTextCursor;
class QTextDocument;

enum class TextFieldKind
{
    None = 0,
    Placeholder = 1,
    PageNumber = 2,
};

namespace TextFields {

inline constexpr int KindProperty = QTextFormat::UserProperty + 0x160;
inline constexpr int IdProperty = QTextFormat::UserProperty + 0x161;

TextFieldKind KindOf(const QTextCharFormat& format);

// The format of a new field of the kind over the base format; each call gives a new id.
QTextCharFormat FieldFormat(const QTextCharFormat& base, TextFieldKind kind);
// The base format without any field marks.
QTextCharFormat WithoutField(QTextCharFormat format);

// Inserts the text as a field of the kind at the cursor, replacing its selection.
void Insert(QTextCursor& cursor, const QString& text, TextFieldKind kind);

struct Range
{
    int start = 0;
    int length = 0;
    TextFieldKind kind = TextFieldKind::None;
    QString text;
};

// The fields of the document in the order of the text.
std::vector<Range> Find(const QTextDocument& document);

} // namespace TextFields
