/*
 * Maps positions in the option lists to the names shown and the characters used. Both come from
 * the same two tables, so a position means the same in either; as profiles store positions,
 * reordering a table would change what saved options mean.
 */
#include "exchange/Textoptionen.h"

#include "resources/texts/Exchange.h"

namespace {

// Fifteen characters for positions 0 to 14; position 15 has none and means fixed length or no
// separator.
constexpr char16_t kSeparatorChars[] = u";\t\n,:$@()[]{}<>";
constexpr char16_t kDelimiterChars[] = u"\"'\0()[]{}<>";
constexpr int kSeparators = 16;
constexpr int kDelimiters = 11;

QStringList SeparatorNames(const QString& last)
{
    QStringList names;
    for (int i = 0; i < kSeparators - 1; ++i) {
        if (i == 1)
            names << text::SeparatorTab.Str();
        else if (i == 2)
            names << text::SeparatorLineEnd.Str();
        else
            names << QString(QChar(kSeparatorChars[i]));
    }
    names << last;
    return names;
}

QString SeparatorText(int position)
{
    if (position < 0 || position >= kSeparators - 1)
        return {};
    // The table has a bare LF at this position, but CR LF is what gets written.
    if (position == Textoptionen::kLineEnd)
        return QStringLiteral("\r\n");
    return QString(QChar(kSeparatorChars[position]));
}

} // namespace

QStringList Textoptionen::FieldSeparatorNames()
{
    return SeparatorNames(text::SeparatorFixed);
}

QStringList Textoptionen::RecordSeparatorNames()
{
    return SeparatorNames(text::SeparatorNone);
}

QStringList Textoptionen::DelimiterNames()
{
    QStringList names;
    for (int i = 0; i < kDelimiters; ++i)
        names << (i == kNoDelimiter ? text::SeparatorNone.Str()
                                    : QString(QChar(kDelimiterChars[i])));
    return names;
}

QString Textoptionen::FieldSeparatorText() const
{
    return SeparatorText(fieldSeparator);
}

QString Textoptionen::RecordSeparatorText() const
{
    return SeparatorText(recordSeparator);
}

QChar Textoptionen::DelimiterChar() const
{
    if (delimiter < 0 || delimiter >= kDelimiters || delimiter == kNoDelimiter)
        return {};
    return QChar(kDelimiterChars[delimiter]);
}

Textoptionen Textoptionen::Normalised() const
{
    Textoptionen o = *this;
    // Position 15 is valid and stays; 16 or -1 becomes 0, the semicolon.
    if (o.fieldSeparator < 0 || o.fieldSeparator >= kSeparators)
        o.fieldSeparator = 0;
    if (o.delimiter < 0 || o.delimiter >= kDelimiters)
        o.delimiter = 0;
    if (o.recordSeparator < 0 || o.recordSeparator >= kSeparators)
        o.recordSeparator = kLineEnd;
    return o;
}

Textoptionen Textoptionen::PresetFor(int code)
{
    switch (code) {
    case 21:
    case 24:
        // Semicolon between fields, no delimiter, a line end after each record, DOS letters.
        return {0, kNoDelimiter, kLineEnd, true};
    case 23:
        return {1, 0, kLineEnd, false};
    case 25:
        // Position 3 is the comma, so two values go out as "a","b".
        return {3, 0, kLineEnd, false};
    default:
        return {kFixedLength, kNoDelimiter, kNoSeparator, false};
    }
}
