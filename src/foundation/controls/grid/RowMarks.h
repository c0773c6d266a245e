// The marked rows of a grid that marks whole rows, as one bit per row instead of Qt's list of
// selection ranges: the view marks through it with Qt's own commands (click, Ctrl and Shift,
// keys, dragging, select all), while asking whether a row is marked, counting the marks and
// finding the next one cost the same with a million rows marked in every second row as with
// one. Qt's own range queries (isSelected, selection) see nothing, and neither does its
// clearSelection, which is not virtual: the grid asks Has, and clears with clear or SetRows.
// The rows change only by a reset of the model, which clears the marks.
#pragma once

#include <QItemSelectionModel>

#include <cstdint>
#include <vector>

class RowMarks : public QItemSelectionModel
{
    Q_OBJECT

public:
    explicit RowMarks(QAbstractItemModel* model, QObject* parent = nullptr);

    bool Has(int row) const
    {
        return row >= 0 && size_t(row) < m_rows &&
               (m_marked[size_t(row) / 64] >> (size_t(row) % 64) & 1u);
    }
    int Count() const { return m_count; }
    // The first marked row after row (-1: from the top); -1 when there is none.
    int Next(int row) const;
    // Marks exactly the rows set in rows, or adds them to the marks.
    void SetRows(const std::vector<bool>& rows, bool add);

    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection,
                QItemSelectionModel::SelectionFlags command) override;
    void clear() override;
    void reset() override;

private:
    using Words = std::vector<std::uint64_t>;

    // Sets, clears or flips the rows from first to last in the words.
    static void Apply(Words& words, int first, int last, QItemSelectionModel::SelectionFlags how);
    void Resize();
    // Counts the marks anew and tells the view which rows changed since before.
    void Changed(const Words& before);

    size_t m_rows = 0;
    // The marks shown: the finished ones with the one still being extended (Shift+click, a drag)
    // applied.
    Words m_marked;
    // The finished marks; the selection still being extended is replaced by the next command
    // with Current, as Qt's is.
    Words m_finished;
    QItemSelection m_extending;
    QItemSelectionModel::SelectionFlags m_extendingCommand;
    int m_count = 0;
};
