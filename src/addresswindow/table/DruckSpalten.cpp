#include "addresswindow/table/DruckSpalten.h"

#include "platform/Windows1252.h"
#include "resources/texts/Exchange.h"

#include <QtGlobal>

#include <cmath>

namespace {

// A cell's text is one line when it is 16 pixels narrower than the cell: 4 on each side, and as
// much again before a line is broken.
constexpr int kCellSpare = 16;

// A character field this short holds a code (a postal code, a short name) that is never broken.
constexpr int kShortField = 6;

int Ceil(double width)
{
    return int(std::ceil(qMax(0.0, width)));
}

bool Blank(std::string_view bytes)
{
    return bytes.find_first_not_of(' ') == std::string_view::npos;
}

} // namespace

DruckSpalten::DruckSpalten(const AnsichtsBlatt& sheet, const std::vector<dbase::Field>& fields,
                           const std::vector<int>& screen, const QFontMetricsF& cells,
                           const QFontMetricsF& headings, int rows)
    : m_columns(sheet.columns)
    , m_fields(fields)
    , m_screen(screen)
    , m_shown(cells)
    , m_upper(cells, CaseChange::Upper)
    , m_lower(cells, CaseChange::Lower)
{
    m_screen.resize(m_columns.size(), 0);
    for (const char digit : QByteArrayView("0123456789-"))
        m_digit = qMax(m_digit, m_shown.Of(static_cast<unsigned char>(digit)));
    m_sign = qMax(m_shown.Of('.'), m_shown.Of(','));
    m_blank = m_shown.Of(' ');
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        m_nominal[size_t(byte)] = cells.horizontalAdvance(cp1252::Decode(std::string_view(&c, 1)));
    }
    m_logical = Ceil(qMax(cells.horizontalAdvance(text::LogicalYes.Str()),
                          cells.horizontalAdvance(text::LogicalNo.Str())));
    m_rowNumber = int(QString::number(qMax(1, rows)).size()) * m_digit + m_shown.Of('.');
    // Letters laid out together may stand a little further apart than each alone.
    m_spare = qMax(2, m_shown.Widest() / 4);
    m_titles.assign(m_columns.size(), 0);
    m_words.assign(m_columns.size(), 0);
    m_values.assign(m_columns.size(), 0);
    for (size_t c = 0; c < m_columns.size(); ++c)
        m_titles[c] = Ceil(headings.horizontalAdvance(m_columns[c].layout.title));
}

const CharacterWidths& DruckSpalten::WidthsOf(const AnsichtsSpalte& column) const
{
    return column.layout.textCase == 1 ? m_upper : column.layout.textCase == 2 ? m_lower : m_shown;
}

void DruckSpalten::Note(std::string_view record)
{
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (m_screen[c] <= 0)
            continue;
        const AnsichtsSpalte& column = m_columns[c];
        const CharacterWidths& widths = WidthsOf(column);
        int word = 0, value = 0;
        ForEachPart(column, record, [&](const dbase::Field* field, std::string_view stored) {
            if (!field) {
                value = qMax(value, m_rowNumber);
                return true;
            }
            switch (field->type) {
            case dbase::FieldType::Character: {
                int longest = 0, run = 0;
                for (const char c : stored) {
                    // Lines break at blanks and line breaks only.
                    run = static_cast<unsigned char>(c) <= 0x20
                              ? 0
                              : run + widths.Of(static_cast<unsigned char>(c));
                    longest = qMax(longest, run);
                }
                word = qMax(word, longest);
                if (column.addressNumber || field->length <= kShortField)
                    value = qMax(value, longest);
                break;
            }
            case dbase::FieldType::Date:
                if (!Blank(stored))
                    value = qMax(value, 8 * m_digit + 2 * m_sign);
                break;
            case dbase::FieldType::Logical:
                value = qMax(value, m_logical);
                break;
            case dbase::FieldType::Numeric:
            case dbase::FieldType::Float:
                if (!Blank(stored))
                    value = qMax(value, NumberBound(*field, stored));
                break;
            case dbase::FieldType::Memo:
                break;
            }
            return true;
        });
        m_words[c] = qMax(m_words[c], qMax(word, value));
        m_values[c] = qMax(m_values[c], value);
    }
}

void DruckSpalten::Arrange(int across)
{
    std::vector<ColumnNeeds> needs(m_columns.size());
    for (size_t c = 0; c < m_columns.size(); ++c)
        needs[c] = {m_titles[c], m_words[c], m_values[c]};
    m_widths = FitColumnsToPage(m_screen, needs, kCellSpare + m_spare + 1, across);
}

int DruckSpalten::NumberBound(const dbase::Field& field, std::string_view stored) const
{
    // As the number is shown: its whole digits in groups of three, at most three decimals.
    int whole = 0;
    bool point = false, minus = false;
    for (const char c : stored) {
        if (c == '.')
            point = true;
        else if (c == '-')
            minus = true;
        else if (c >= '0' && c <= '9')
            whole += point ? 0 : 1;
        else if (c != ' ')
            whole = qMax(whole, field.length); // an exponent: as wide as the field allows
    }
    whole = qMax(1, whole);
    const int decimals = qBound(0, field.decimals, 3);
    return (whole + decimals + (minus ? 1 : 0)) * m_digit +
           ((whole - 1) / 3 + (decimals > 0 ? 1 : 0)) * m_sign;
}

int DruckSpalten::Bound(const AnsichtsSpalte& column, std::string_view record) const
{
    const CharacterWidths& widths = WidthsOf(column);
    qint64 width = 0;
    const bool known =
        ForEachPart(column, record, [&](const dbase::Field* field, std::string_view stored) {
            // A blank before every part: one more than there are between them.
            width += m_blank;
            if (!field) {
                width += m_rowNumber + m_blank;
                return true;
            }
            switch (field->type) {
            case dbase::FieldType::Character:
                if (column.addressNumber) {
                    width += qMax(9, field->length) * m_digit;
                    break;
                }
                // Shown without the blanks at its end; a line break, or a sign that separates
                // lines, is measured.
                for (const char c : stored.substr(0, stored.find_last_not_of(' ') + 1)) {
                    if (static_cast<unsigned char>(c) < 0x20)
                        return false;
                    width += widths.Of(static_cast<unsigned char>(c));
                }
                break;
            case dbase::FieldType::Date:
                width += 8 * m_digit + 2 * m_sign;
                break;
            case dbase::FieldType::Logical:
                width += m_logical;
                break;
            case dbase::FieldType::Numeric:
            case dbase::FieldType::Float:
                if (!Blank(stored))
                    width += NumberBound(*field, stored);
                break;
            case dbase::FieldType::Memo:
                break;
            }
            return true;
        });
    return known ? int(qMin<qint64>(width, 1 << 30)) : -1;
}

bool DruckSpalten::OneLine(int column, std::string_view record, int cellWidth) const
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return false;
    const int bound = Bound(m_columns[size_t(column)], record);
    return bound >= 0 && bound + kCellSpare + m_spare <= cellWidth;
}

int DruckSpalten::LinesAtMost(const QString& text, int cellWidth) const
{
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const std::string bytes = cp1252::Encode(flat);
    if (bytes.size() != size_t(flat.size()))
        return -1;
    // The widths before each character: rounded up (at least as wide as drawn), and as the font
    // gives them.
    std::vector<double> above(bytes.size() + 1, 0), nominal(bytes.size() + 1, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x20)
            return -1;
        above[i + 1] = above[i] + m_shown.Of(byte);
        nominal[i + 1] = nominal[i] + m_nominal[byte];
    }
    // The words between blanks, as [start, end) of the bytes; two blanks make an empty word.
    std::vector<std::pair<size_t, size_t>> words;
    for (size_t start = 0;;) {
        const size_t blank = bytes.find(' ', start);
        words.emplace_back(start, blank == std::string::npos ? bytes.size() : blank);
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    const double width = cellWidth - 8;
    // The lines as the printed cell breaks them, each part of a line measured by its characters.
    const auto count = [&](const std::vector<double>& before, double spare) {
        const auto extent = [&](size_t from, size_t to) {
            return before[to] - before[from] + spare;
        };
        if (extent(0, bytes.size()) + 8 <= width)
            return 1;
        int lines = 0;
        for (size_t next = 0; next < words.size();) {
            // The line's words, each followed by a blank while another is added.
            const size_t first = words[next].first;
            size_t end = words[next++].second;
            while (next < words.size() &&
                   extent(first, end + 1) + extent(words[next].first, words[next].second) + 8 <=
                       width)
                end = words[next++].second;
            size_t start = first;
            while (end > start && bytes[end - 1] == ' ')
                --end;
            // A word too wide goes on over the next lines, a character at least each.
            while (end - start > 1 && extent(start, end) + 4 > width) {
                size_t fits = 1;
                while (fits < end - start - 1 && extent(start, start + fits + 1) + 4 <= width)
                    ++fits;
                ++lines;
                start += fits;
            }
            ++lines;
        }
        return qMax(1, lines);
    };
    // Measured from above, a line never ends later than drawn, so the lines are never fewer.
    // Where the font's own widths break the text otherwise, it is too close to tell: measured.
    const int lines = count(above, m_spare);
    return lines == count(nominal, 0) ? lines : -1;
}
