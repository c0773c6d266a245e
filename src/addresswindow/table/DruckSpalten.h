// The columns of the table view on paper. Each column takes its screen width scaled to the width
// of the page; none becomes narrower than its widest value that must not be broken (a date, a
// number, a postal code: a broken or cut one reads as another), nor, where the page has the room,
// than its heading. And for a record's stored bytes it tells whether a cell surely takes one line
// of its column, so that most cells of a long printout are never measured.
#pragma once

#include "addresswindow/table/AnsichtsSpalte.h"
#include "foundation/CharacterWidths.h"
#include "foundation/Drawing.h"
#include "foundation/printing/PageLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class DruckSpalten
{
public:
    // The sheet's columns in the font of the cells and of the headings; screen holds each
    // column's width on the screen, 0 for one not printed. rows is the number of rows, whose
    // running number may be printed. inset is the room between a cell's edges and its text, left
    // and right, in the pixels of the paper.
    DruckSpalten(const AnsichtsBlatt& sheet, const std::vector<dbase::Field>& fields,
                 const std::vector<int>& screen, const QFontMetricsF& cells,
                 const QFontMetricsF& headings, int rows, int inset);

    // The widest word and the widest date, number or code of each column among the records
    // noted.
    struct Noted
    {
        std::vector<int> words, values;
    };
    // Notes the widest words and values of a record printed, by the widths of its characters.
    void Note(std::string_view record) { Note(record, m_noted); }
    // The same into noted, which starts as Unnoted: records noted on several threads, each into
    // its own, then taken together, give the widths that noting them here one by one gives.
    // Where kept is given it gets, for each column printed, the least width of the column's text
    // for the record that OneLine asks for, so that the record need not be looked at again for
    // that (kUnknown where not known without measuring, or wider).
    Noted Unnoted() const;
    void Note(std::string_view record, Noted& noted, std::uint16_t* kept = nullptr) const;
    static constexpr std::uint16_t kUnknown = 0xFFFF;
    void Take(const Noted& noted);
    // The widths on a page across pixels wide, once every record printed was noted: no word is
    // broken and every heading has its line where the page has the room, else no word, else no
    // date, number or code; the screen's widths scaled where not even those fit.
    void Arrange(int across);

    int Width(int column) const
    {
        return size_t(column) < m_widths.size() ? m_widths[size_t(column)] : 0;
    }
    // True when the column's text for the record fits one line of a cell this wide for sure;
    // false when it has to be measured.
    bool OneLine(int column, std::string_view record, int cellWidth) const;
    // The same by the width Note kept for the cell; none when it has to be asked of the record.
    std::optional<bool> OneLine(int column, std::uint16_t kept, int cellWidth) const
    {
        if (kept == kUnknown || column < 0 || size_t(column) >= m_columns.size())
            return std::nullopt;
        return kept <= cellWidth - m_cellSpare - m_spare;
    }
    // The lines the cell's text takes in a cell this wide, wrapped between its words and a word
    // too wide within it: as many as Lines draws, found by the characters' widths; -1 when too
    // close to tell, so they have to be measured.
    int LinesAtMost(const QString& text, int cellWidth) const;
    // The text's lines as a cell this wide draws them, inset from its edges: broken between its
    // words (never inside an abbreviation), a word too wide going on over the next lines
    // (Ellipsis::Wrap) or cut as mode says.
    QStringList Lines(const QFontMetrics& metrics, const QString& text, int cellWidth,
                      Ellipsis mode) const;
    // The lines of a cell's text in the cells' font (metrics), as Lines breaks them between
    // words, a word too wide going on over the next lines: by LinesAtMost where it can tell,
    // else measured; found once for each text and width, as a long printout has many cells of
    // the same text.
    int CellLines(const QFontMetrics& metrics, const QString& text, int cellWidth) const;
    // The same for the column's cell of a record, whose text (text() makes it) is known by the
    // stored bytes of the column's fields: a cell of bytes met before is neither made into text
    // nor measured again. 0 lines for an empty text.
    template <typename Text>
    int CellLines(const QFontMetrics& metrics, int column, std::string_view record, int cellWidth,
                  Text&& text) const
    {
        if (!CellKey(column, record, cellWidth)) {
            const QString shown = text();
            return shown.isEmpty() ? 0 : CellLines(metrics, shown, cellWidth);
        }
        const auto kept = m_learnt->cells.find(std::string_view(m_learnt->key));
        if (kept != m_learnt->cells.end())
            return kept->second;
        const QString shown = text();
        const int lines = shown.isEmpty() ? 0 : Measure(metrics, shown, cellWidth);
        if (m_learnt->cells.size() >= kMostKept)
            m_learnt->cells.clear();
        m_learnt->cells.emplace(m_learnt->key, lines);
        return lines;
    }
    int Inset() const { return m_inset; }
    // What measuring in one font learns: how much closer each pair of characters is drawn than
    // each alone, and the lines of each text measured, by width and text or, for the cells of
    // records, by the stored bytes the text is made of.
    struct Learnt
    {
        struct BytesHash
        {
            using is_transparent = void;
            size_t operator()(std::string_view bytes) const
            {
                return std::hash<std::string_view>()(bytes);
            }
        };
        std::vector<float> closer = std::vector<float>(256 * 256, -1);
        QHash<std::pair<int, QString>, int> lines;
        // The lines of the cells by their column, width and the stored bytes of its fields.
        std::unordered_map<std::string, int, BytesHash, std::equal_to<>> cells;
        std::string key; // the cell looked up
    };
    // A copy for a thread of its own that measures with cells, metrics of the same font of that
    // thread's own, and learns into learnt, which only that thread uses: it shares nothing that
    // measuring changes with another thread, and what one piece of a long printout learnt serves
    // the next piece on the same thread.
    DruckSpalten MeasuringWith(const QFontMetricsF& cells, std::shared_ptr<Learnt> learnt) const;

private:
    // The widths of the characters as the column shows them.
    const CharacterWidths& WidthsOf(const AnsichtsSpalte& column) const;
    // Hands each part of the column's text in the record to part: its field (null for the
    // running number) and the field's stored bytes; stops, giving false, when part does.
    template <typename Part>
    bool ForEachPart(const AnsichtsSpalte& column, std::string_view record, Part&& part) const
    {
        for (const int entry : column.entries) {
            if (entry == AnsichtsSpalte::kRowNumber) {
                if (!part(nullptr, std::string_view()))
                    return false;
                continue;
            }
            const std::string_view stored = FieldBytes(m_fields, entry, record);
            if (stored.data() && !part(&m_fields[size_t(entry)], stored))
                return false;
        }
        return true;
    }
    // At least the width of the column's text for the record; -1 when not known without
    // measuring (a line break in the text). Coarse takes each character of a text as wide as
    // the widest: quicker, and never less.
    int Bound(const AnsichtsSpalte& column, std::string_view record, bool coarse) const;
    // Bounded: a printout of texts all different measures each again once this is full.
    static constexpr size_t kMostKept = 1 << 16;
    // Makes the learnt key of the column's cell of the record; false when its text is not known
    // by the bytes alone (a running number).
    bool CellKey(int column, std::string_view record, int cellWidth) const;
    // The lines of a text by LinesAtMost, else measured.
    int Measure(const QFontMetrics& metrics, const QString& text, int cellWidth) const;
    // How much closer the two characters are drawn together than each alone.
    double Closer(char first, char second) const;
    // At least the width of the number as it is shown.
    int NumberBound(const dbase::Field& field, std::string_view stored) const;

    std::vector<AnsichtsSpalte> m_columns;
    std::vector<dbase::Field> m_fields;
    std::vector<int> m_screen;
    CharacterWidths m_shown, m_upper, m_lower;
    std::array<double, 256> m_nominal{}; // each character's width as the font gives it
    int m_widestByte = 0;                // the widest character in any case
    int m_digit = 0;                     // the widest digit
    int m_sign = 0;                      // the widest of the signs in a number or a date
    int m_blank = 0;                     // between the fields of a column
    int m_logical = 0;                   // the wider of "Ja" and "Nein"
    int m_rowNumber = 0;                 // the widest running number with its point
    int m_spare = 0;                     // for letters drawn further apart than alone
    QFontMetricsF m_cells;
    std::shared_ptr<Learnt> m_learnt = std::make_shared<Learnt>();
    int m_inset = 0;               // between a cell's edges and its text
    int m_cellSpare = 0;           // beside the text of a cell of one line
    std::vector<int> m_titles;     // each heading's width
    std::vector<int> m_titleWords; // the widest word of each heading
    Noted m_noted;                 // the records printed
    std::vector<int> m_widths;
};
