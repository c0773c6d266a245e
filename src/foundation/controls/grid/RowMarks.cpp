/*
 * Turns selection commands into bits, 64 rows to a word. SetRows and select follow one path:
 * Resize fits the words to the model, the shown marks are copied, m_marked is rebuilt from
 * m_finished, and Changed recounts and signals against the copy. The copy has to come after
 * Resize, so that both have the same number of words. Has, Count and Next read only the result. A
 * reset drops everything without a signal.
 */
#include "foundation/controls/grid/RowMarks.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kBits = 64;

size_t WordsFor(size_t rows)
{
    return (rows + kBits - 1) / kBits;
}

} // namespace

RowMarks::RowMarks(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent)
{
    Resize();
}

int RowMarks::Next(int row) const
{
    size_t from = row < 0 ? 0 : size_t(row) + 1;
    if (from >= m_rows)
        return -1;
    size_t word = from / kBits;
    // Masks off the rows before from in its word: after row 5, from is 6 and bits 0 to 5 are
    // dropped; after row 63 the search starts at bit 0 of word 1. Later words are taken whole, and
    // an empty one is skipped in one step.
    std::uint64_t bits = m_marked[word] & (~std::uint64_t(0) << (from % kBits));
    while (!bits) {
        if (++word >= m_marked.size())
            return -1;
        bits = m_marked[word];
    }
    const size_t found = word * kBits + size_t(std::countr_zero(bits));
    return found < m_rows ? int(found) : -1;
}

void RowMarks::SetRows(const std::vector<bool>& rows, bool add)
{
    Resize();
    const Words before = m_marked;
    if (!add)
        std::fill(m_finished.begin(), m_finished.end(), 0);
    else
        m_finished = m_marked;
    m_extending.clear();
    const size_t count = std::min(rows.size(), m_rows);
    for (size_t row = 0; row < count; ++row) {
        if (rows[row])
            m_finished[row / kBits] |= std::uint64_t(1) << (row % kBits);
    }
    m_marked = m_finished;
    Changed(before);
}

void RowMarks::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    select(QItemSelection(index, index), command);
}

void RowMarks::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    // As Qt's own: Clear empties both, a command without Current finishes the selection being
    // extended, and one that marks, unmarks or toggles becomes the one being extended.
    Resize();
    const Words before = m_marked;
    if (command & Clear) {
        std::fill(m_finished.begin(), m_finished.end(), 0);
        m_extending.clear();
    }
    if (!(command & Current)) {
        // m_marked still holds the marks from before this command, the extended ones included.
        // After Clear it must not be taken over, or the cleared marks would come back.
        m_finished = command & Clear ? m_finished : m_marked;
        m_extending.clear();
    }
    if (command & (Toggle | Select | Deselect)) {
        m_extending = selection;
        m_extendingCommand = command;
    }
    m_marked = m_finished;
    if (!m_extending.isEmpty()) {
        // The ranges are gathered into one set of rows first, so that a row lying in two ranges is
        // toggled once, not flipped back. Only top and bottom count: a single cell stands for its
        // whole row.
        Words rows(m_marked.size(), 0);
        for (const QItemSelectionRange& range : m_extending) {
            if (range.isValid())
                Apply(rows, range.top(), range.bottom(), Select);
        }
        for (size_t word = 0; word < m_marked.size(); ++word) {
            if (m_extendingCommand & Toggle)
                m_marked[word] ^= rows[word];
            else if (m_extendingCommand & Deselect)
                m_marked[word] &= ~rows[word];
            else
                m_marked[word] |= rows[word];
        }
    }
    Changed(before);
}

void RowMarks::clear()
{
    select(QItemSelection(), Clear);
    clearCurrentIndex();
}

void RowMarks::reset()
{
    // The earlier blocking state is put back at the end, so a caller that had blocked the signals
    // itself keeps them blocked.
    const bool blocked = blockSignals(true);
    QItemSelectionModel::reset();
    m_finished.clear();
    m_marked.clear();
    m_extending.clear();
    // Has to go to 0 along with the words: with an unchanged row count Resize would otherwise
    // return early and leave Has reading emptied words.
    m_rows = 0;
    m_count = 0;
    Resize();
    blockSignals(blocked);
}

void RowMarks::Apply(Words& words, int first, int last, QItemSelectionModel::SelectionFlags how)
{
    first = std::max(first, 0);
    last = std::min(last, int(words.size() * kBits) - 1);
    for (int row = first; row <= last;) {
        const size_t word = size_t(row) / kBits;
        const int from = row % int(kBits);
        const int to = std::min(int(kBits) - 1, from + (last - row));
        // Rows 60 to 130 take three rounds: bits 60 to 63 of word 0, all of word 1, bits 0 to 2 of
        // word 2. A full word has its own case because shifting a 64-bit value by 64 is undefined.
        const std::uint64_t mask = (to - from + 1 == int(kBits))
                                       ? ~std::uint64_t(0)
                                       : ((std::uint64_t(1) << (to - from + 1)) - 1) << from;
        if (how & Toggle)
            words[word] ^= mask;
        else if (how & Deselect)
            words[word] &= ~mask;
        else
            words[word] |= mask;
        row += to - from + 1;
    }
}

void RowMarks::Resize()
{
    const size_t rows = model() ? size_t(std::max(0, model()->rowCount())) : 0;
    if (rows == m_rows)
        return;
    m_rows = rows;
    m_marked.resize(WordsFor(rows), 0);
    m_finished.resize(WordsFor(rows), 0);
    // Bits past the last row stay clear.
    if (rows % kBits && !m_marked.empty()) {
        // With 70 rows the last word holds rows 64 to 69, and keep is 63, its lowest six bits.
        const std::uint64_t keep = (std::uint64_t(1) << (rows % kBits)) - 1;
        m_marked.back() &= keep;
        m_finished.back() &= keep;
    }
}

void RowMarks::Changed(const Words& before)
{
    if (m_rows % kBits && !m_marked.empty())
        m_marked.back() &= (std::uint64_t(1) << (m_rows % kBits)) - 1;
    int count = 0;
    size_t first = m_marked.size(), last = 0;
    for (size_t word = 0; word < m_marked.size(); ++word) {
        count += std::popcount(m_marked[word]);
        if (word >= before.size() || m_marked[word] != before[word]) {
            first = std::min(first, word);
            last = word;
        }
    }
    m_count = count;
    if (first > last)
        return;
    const int columns = model()->columnCount();
    // Changes are reported by whole words: with 100 rows, a change in row 70 reports rows 64 to
    // 99. Unmarked rows are reported in the same first argument as marked ones.
    const int top = int(first * kBits);
    const int bottom = int(std::min(m_rows, (last + 1) * kBits)) - 1;
    QItemSelection rows;
    if (columns > 0)
        rows.select(model()->index(top, 0), model()->index(bottom, columns - 1));
    emit selectionChanged(rows, QItemSelection());
}
