#include "addresswindow/table/DruckSpalten.h"

#include "platform/Windows1252.h"
#include "resources/texts/Exchange.h"

#include <QFontMetrics>
#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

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

// The bytes without the blanks at their end, which fill most stored fields: eight at a time.
std::string_view WithoutTrailingBlanks(std::string_view bytes)
{
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
    size_t end = bytes.size();
    for (std::uint64_t word = 0; end >= 8; end -= 8) {
        std::memcpy(&word, bytes.data() + end - 8, 8);
        if (word != kBlanks)
            break;
    }
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    return bytes.substr(0, end);
}

// True when a byte is below a blank (a line break, or a sign that separates lines): eight bytes
// at a time, as a long printout asks this of most of its cells.
bool HasControlByte(std::string_view bytes)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        if ((word - kOnes * 0x20) & ~word & kHighs)
            return true;
    }
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) < 0x20)
            return true;
    return false;
}

} // namespace

DruckSpalten::DruckSpalten(const AnsichtsBlatt& sheet, const std::vector<dbase::Field>& fields,
                           const std::vector<int>& screen, const QFontMetricsF& cells,
                           const QFontMetricsF& headings, int rows, int inset)
    : m_columns(sheet.columns)
    , m_fields(fields)
    , m_screen(screen)
    , m_shown(cells)
    , m_upper(cells, CaseChange::Upper)
    , m_lower(cells, CaseChange::Lower)
    , m_cells(cells)
{
    m_screen.resize(m_columns.size(), 0);
    for (const char digit : QByteArrayView("0123456789-"))
        m_digit = qMax(m_digit, m_shown.Of(static_cast<unsigned char>(digit)));
    m_sign = qMax(m_shown.Of('.'), m_shown.Of(','));
    for (int byte = 0x20; byte < 256; ++byte)
        for (const CharacterWidths* widths : {&m_shown, &m_upper, &m_lower})
            m_widestByte = qMax(m_widestByte, widths->Of(static_cast<unsigned char>(byte)));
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
    m_inset = qMax(0, inset);
    // A line of a cell, inset from both edges, with the room the wrapping keeps spare itself.
    m_cellSpare = 2 * m_inset + 4;
    m_titles.assign(m_columns.size(), 0);
    m_noted = Unnoted();
    m_titleWords.assign(m_columns.size(), 0);
    for (size_t c = 0; c < m_columns.size(); ++c) {
        m_titles[c] = Ceil(headings.horizontalAdvance(m_columns[c].layout.title));
        for (const QString& word : BreakableWords(m_columns[c].layout.title))
            m_titleWords[c] = qMax(m_titleWords[c], Ceil(headings.horizontalAdvance(word)));
    }
}

DruckSpalten DruckSpalten::MeasuringWith(const QFontMetricsF& cells,
                                         std::shared_ptr<Learnt> learnt) const
{
    DruckSpalten copy(*this);
    copy.m_cells = cells;
    copy.m_learnt = learnt ? std::move(learnt) : std::make_shared<Learnt>();
    return copy;
}

const CharacterWidths& DruckSpalten::WidthsOf(const AnsichtsSpalte& column) const
{
    return column.layout.textCase == 1 ? m_upper : column.layout.textCase == 2 ? m_lower : m_shown;
}

DruckSpalten::Noted DruckSpalten::Unnoted() const
{
    return {std::vector<int>(m_columns.size(), 0), std::vector<int>(m_columns.size(), 0)};
}

void DruckSpalten::Take(const Noted& noted)
{
    for (size_t c = 0; c < m_columns.size(); ++c) {
        m_noted.words[c] = qMax(m_noted.words[c], noted.words[c]);
        m_noted.values[c] = qMax(m_noted.values[c], noted.values[c]);
    }
}

void DruckSpalten::Note(std::string_view record, Noted& noted, std::uint16_t* kept) const
{
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (m_screen[c] <= 0)
            continue;
        const AnsichtsSpalte& column = m_columns[c];
        const CharacterWidths& widths = WidthsOf(column);
        int word = 0, value = 0;
        // The text's least width as Bound finds it, from the same look at the characters.
        qint64 least = 0;
        bool known = true, first = true;
        ForEachPart(column, record, [&](const dbase::Field* field, std::string_view stored) {
            least += std::exchange(first, false) ? 0 : m_blank;
            if (!field) {
                value = qMax(value, m_rowNumber);
                least += m_rowNumber + m_blank;
                return true;
            }
            switch (field->type) {
            case dbase::FieldType::Character: {
                int longest = 0, run = 0;
                qint64 all = 0;
                bool control = false;
                // Blanks at the end end a word, and make none wider.
                for (const char c : WithoutTrailingBlanks(stored)) {
                    const auto byte = static_cast<unsigned char>(c);
                    // Lines break at blanks and line breaks only.
                    run = byte <= 0x20 ? 0 : run + widths.Of(byte);
                    longest = qMax(longest, run);
                    all += widths.Of(byte);
                    control |= byte < 0x20;
                }
                word = qMax(word, longest);
                if (column.addressNumber || field->length <= kShortField)
                    value = qMax(value, longest);
                if (column.addressNumber)
                    least += qMax(9, field->length) * m_digit;
                else if (control)
                    known = false;
                else
                    least += all;
                break;
            }
            case dbase::FieldType::Date:
                if (!Blank(stored))
                    value = qMax(value, 8 * m_digit + 2 * m_sign);
                least += 8 * m_digit + 2 * m_sign;
                break;
            case dbase::FieldType::Logical:
                value = qMax(value, m_logical);
                least += m_logical;
                break;
            case dbase::FieldType::Numeric:
            case dbase::FieldType::Float:
                if (!Blank(stored)) {
                    const int number = NumberBound(*field, stored);
                    value = qMax(value, number);
                    least += number;
                }
                break;
            case dbase::FieldType::Memo:
                break;
            }
            return true;
        });
        noted.words[c] = qMax(noted.words[c], qMax(word, value));
        noted.values[c] = qMax(noted.values[c], value);
        if (kept)
            kept[c] = known && least < kUnknown ? std::uint16_t(least) : kUnknown;
    }
}

void DruckSpalten::Arrange(int across)
{
    // A heading is measured as drawn, not by its characters: it needs none of the room kept for
    // letters drawn further apart than alone.
    const auto heading = [this](int width) { return qMax(0, width - m_spare); };
    std::vector<ColumnNeeds> needs(m_columns.size());
    for (size_t c = 0; c < m_columns.size(); ++c)
        needs[c] = {heading(m_titles[c]), m_noted.words[c], m_noted.values[c],
                    heading(m_titleWords[c])};
    m_widths = FitColumnsToPage(m_screen, needs, m_cellSpare + m_spare + 1, across);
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

int DruckSpalten::Bound(const AnsichtsSpalte& column, std::string_view record, bool coarse) const
{
    const CharacterWidths& widths = WidthsOf(column);
    qint64 width = 0;
    bool first = true;
    const bool known =
        ForEachPart(column, record, [&](const dbase::Field* field, std::string_view stored) {
            // A blank between two parts (and, as a part may be empty, where there may be none):
            // a value alone is as wide as the widest value the column was fitted to.
            width += std::exchange(first, false) ? 0 : m_blank;
            if (!field) {
                width += m_rowNumber + m_blank;
                return true;
            }
            switch (field->type) {
            case dbase::FieldType::Character: {
                if (column.addressNumber) {
                    width += qMax(9, field->length) * m_digit;
                    break;
                }
                // Shown without the blanks at its end; a line break, or a sign that separates
                // lines, is measured.
                const std::string_view shown = WithoutTrailingBlanks(stored);
                if (coarse) {
                    if (HasControlByte(shown))
                        return false;
                    width += qint64(shown.size()) * m_widestByte;
                    break;
                }
                for (const char c : shown) {
                    if (static_cast<unsigned char>(c) < 0x20)
                        return false;
                    width += widths.Of(static_cast<unsigned char>(c));
                }
                break;
            }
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
    const AnsichtsSpalte& shown = m_columns[size_t(column)];
    const int room = cellWidth - m_cellSpare - m_spare;
    // By the widest character first: most values are far shorter than their column allows, and
    // then their characters need not be added up.
    const int coarse = Bound(shown, record, true);
    if (coarse < 0)
        return false;
    if (coarse <= room)
        return true;
    const int bound = Bound(shown, record, false);
    return bound >= 0 && bound <= room;
}

QStringList DruckSpalten::Lines(const QFontMetrics& metrics, const QString& text, int cellWidth,
                                Ellipsis mode) const
{
    // Most values fit their column: measured once, they are one line (a million rows are laid
    // out before the first page). The wrapping keeps 8 pixels spare beside a line of words and 4
    // beside a word broken, so a line is never wider than the cell less its insets.
    if (!text.contains(u'\r') && !text.contains(QChar(30)) &&
        metrics.horizontalAdvance(text) + m_cellSpare <= cellWidth)
        return {text};
    return FitWordsToWidth(metrics, text, qMax(1, cellWidth - m_cellSpare + 8), 100000, mode)
        .split(QChar(30));
}

int DruckSpalten::CellLines(const QFontMetrics& metrics, const QString& text, int cellWidth) const
{
    QHash<std::pair<int, QString>, int>& measured = m_learnt->lines;
    const std::pair<int, QString> key(cellWidth, text);
    if (const auto kept = measured.constFind(key); kept != measured.cend())
        return *kept;
    if (size_t(measured.size()) >= kMostKept)
        measured.clear();
    const int lines = Measure(metrics, text, cellWidth);
    measured.insert(key, lines);
    return lines;
}

int DruckSpalten::Measure(const QFontMetrics& metrics, const QString& text, int cellWidth) const
{
    const int lines = LinesAtMost(text, cellWidth);
    return lines >= 0 ? lines : int(Lines(metrics, text, cellWidth, Ellipsis::Wrap).size());
}

bool DruckSpalten::CellKey(int column, std::string_view record, int cellWidth) const
{
    if (column < 0 || size_t(column) >= m_columns.size())
        return false;
    // The column and the width, then each field's bytes whole: the fields' lengths are the
    // column's, so no two cells of other bytes have one key.
    std::string& key = m_learnt->key;
    key.assign(reinterpret_cast<const char*>(&column), sizeof column);
    key.append(reinterpret_cast<const char*>(&cellWidth), sizeof cellWidth);
    return ForEachPart(m_columns[size_t(column)], record,
                       [&](const dbase::Field* field, std::string_view stored) {
                           if (!field)
                               return false;
                           key.append(stored);
                           return true;
                       });
}

double DruckSpalten::Closer(char first, char second) const
{
    // A pair of letters kerned closer than each alone, by as much as the font says: found when
    // first met.
    float& closer = m_learnt->closer[size_t(static_cast<unsigned char>(first)) * 256 +
                                     static_cast<unsigned char>(second)];
    if (closer < 0) {
        const char pair[2] = {first, second};
        closer = float(
            qMax(0.0, m_nominal[static_cast<unsigned char>(first)] +
                          m_nominal[static_cast<unsigned char>(second)] -
                          m_cells.horizontalAdvance(cp1252::Decode(std::string_view(pair, 2)))));
    }
    return closer;
}

int DruckSpalten::LinesAtMost(const QString& text, int cellWidth) const
{
    QString flat = text;
    if (flat.contains(u'\r'))
        flat.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    const std::string bytes = cp1252::Encode(flat);
    if (bytes.size() != size_t(flat.size()))
        return -1;
    // The widths before each character: rounded up (at least as wide as drawn), and as the font
    // gives them less its kerning (at most as wide as drawn, but for the rounding of the whole).
    // Kept from cell to cell of this thread: a long printout measures many.
    thread_local std::vector<double> above, below;
    thread_local std::vector<std::pair<qsizetype, qsizetype>> words;
    above.assign(bytes.size() + 1, 0);
    below.assign(bytes.size() + 1, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x20)
            return -1;
        above[i + 1] = above[i] + m_shown.Of(byte);
        const double closer = i > 0 ? Closer(bytes[i - 1], bytes[i]) : 0;
        below[i + 1] = below[i] + qMax(0.0, m_nominal[byte] - closer);
    }
    // The words between blanks, as [start, end) of the bytes (two blanks make an empty word), a
    // short abbreviation's parts kept together with their blanks.
    BreakableWordSpans(flat, words);
    const double width = cellWidth - m_cellSpare + 8;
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
            const auto first = size_t(words[next].first);
            auto end = size_t(words[next++].second);
            const size_t alone = next;
            while (next < words.size() &&
                   extent(first, end + 1) +
                           extent(size_t(words[next].first), size_t(words[next].second)) + 8 <=
                       width)
                end = size_t(words[next++].second);
            size_t start = first;
            while (end > start && bytes[end - 1] == ' ')
                --end;
            // A word too wide goes on over the next lines, a character at least each, and the
            // blank inside an abbreviation kept together never begins one; a line of words is
            // never too wide, as its words were measured apart.
            while (next == alone && end - start > 1 && extent(start, end) + 4 > width) {
                size_t fits = 1;
                while (fits < end - start - 1 && extent(start, start + fits + 1) + 4 <= width)
                    ++fits;
                ++lines;
                start += fits;
                if (bytes[start] == ' ')
                    ++start;
            }
            ++lines;
        }
        return qMax(1, lines);
    };
    // Measured from above, a line never ends later than drawn, so the lines are never fewer; from
    // below, never more. Where the two differ it is too close to tell: measured.
    const int lines = count(above, m_spare);
    return lines == count(below, -1) ? lines : -1;
}
