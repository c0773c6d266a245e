/*
 * Marks runs of characters as fields by two properties of their character format and finds them
 * again by walking the text's fragments. Insert writes a run under a format from FieldFormat, and
 * Find reads the same marks back through KindOf, so nothing is kept outside the document.
 */
#include "wordprocessing/formats/TextFields.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <atomic>

namespace TextFields {

TextFieldKind KindOf(const QTextCharFormat& format)
{
    const int kind = format.intProperty(KindProperty);
    // A format without the property gives 0, and an unknown number counts as None too.
    if (kind == static_cast<int>(TextFieldKind::Placeholder) ||
        kind == static_cast<int>(TextFieldKind::PageNumber))
        return static_cast<TextFieldKind>(kind);
    return TextFieldKind::None;
}

QTextCharFormat FieldFormat(const QTextCharFormat& base, TextFieldKind kind)
{
    static std::atomic<int> nextId{1};
    QTextCharFormat format = base;
    format.setProperty(KindProperty, static_cast<int>(kind));
    format.setProperty(IdProperty, nextId++);
    return format;
}

QTextCharFormat WithoutField(QTextCharFormat format)
{
    format.clearProperty(KindProperty);
    format.clearProperty(IdProperty);
    return format;
}

void Insert(QTextCursor& cursor, const QString& text, TextFieldKind kind)
{
    const QTextCharFormat base = WithoutField(cursor.charFormat());
    cursor.insertText(text, FieldFormat(base, kind));
    // Without this, text typed next would carry the field's marks and lengthen it.
    cursor.setCharFormat(base);
}

std::vector<Range> Find(const QTextDocument& document)
{
    std::vector<Range> fields;
    int lastId = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const TextFieldKind kind = KindOf(format);
            if (kind == TextFieldKind::None) {
                lastId = 0;
                continue;
            }
            const int id = format.intProperty(IdProperty);
            // Formatting part of a field splits it into fragments with one id: one at 10 of length
            // 4 and one at 14 of length 3 become a single range at 10 of length 7. Fragments
            // without an id are never joined.
            if (id != 0 && id == lastId && !fields.empty() &&
                fields.back().start + fields.back().length == fragment.position()) {
                fields.back().length += fragment.length();
                fields.back().text += fragment.text();
            } else {
                fields.push_back({fragment.position(), fragment.length(), kind, fragment.text()});
            }
            lastId = id;
        }
        lastId = 0;
    }
    return fields;
}

} // namespace TextFields
