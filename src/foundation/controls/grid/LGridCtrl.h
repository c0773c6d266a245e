// The base of the program's grids (the address table view, the appointment planner grid): a
// table with row headings whose click makes that row current, size limits the user cannot drag
// past (columns at least 12 pixels, rows at least 6, headings from 16 to 100), a flag that says
// the user changed the layout, the walk over the marked rows, and refusal of clicks and keys
// while the program is busy. Its first column can stay in place while the others scroll sideways.
// Its rows come from a model that is asked only for what is shown.
#pragma once

#include <QTableView>

class LListModel;
class ListRowSource;
class RowMarks;

class LGridCtrl : public QTableView
{
    Q_OBJECT

public:
    explicit LGridCtrl(QWidget* parent = nullptr);

    // Shows the rows of a source (not owned) under the headings; derived grids may set a model
    // of their own instead.
    void SetRowSource(ListRowSource* source, const QStringList& headings);

    // Marks whole rows as one bit per row (RowMarks) instead of Qt's selection ranges, for a
    // grid whose marks may cover a million rows; call after the model is set.
    void MarkWholeRows();
    // The row marks while the grid marks whole rows; null otherwise.
    RowMarks* Marks() const;
    bool IsRowMarked(int row) const;

    // The marked rows, top to bottom.
    std::vector<int> MarkedRows() const;
    // Calls visit for each marked row from the top until it returns false; the number visited.
    int ForEachMarkedRow(const std::function<bool(int)>& visit) const;
    // The first marked row after row (-1: from the top); -1 when there is none. Walks the
    // selection's ranges or the row marks, so marking every row costs nothing per row.
    int GetNextSelectedRow(int row) const;
    int GetFirstSelectedRow() const { return GetNextSelectedRow(-1); }
    int GetSelectedRowCount() const;

    // Both kept from 16 to 100 pixels; the value set is returned.
    int SetTopHeadingHeight(int height);
    int SetSideHeadingWidth(int width);

    // Set when the user has sized a column or a heading, or a row while all rows have one
    // height; the grid's owner stores the layout and clears it.
    bool LayoutChanged() const { return m_layoutChanged; }
    void ClearLayoutChanged() { m_layoutChanged = false; }
    // With one row height, a row the user sizes gives its height to every row; otherwise it is
    // sized alone and the layout, which keeps only the one height, is unchanged.
    void SetOneRowHeight(bool one) { m_oneRowHeight = one; }

    // The first column stays in place while the others scroll sideways; clicks, keys, the editor
    // and the heading treat it where it is drawn.
    void SetFirstColumnLocked(bool locked);
    bool FirstColumnLocked() const { return m_firstColumnLocked; }
    // The width the locked column covers over the scrolled ones; 0 while nothing is scrolled
    // under it.
    int LockedWidth() const;

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    static constexpr int kMinColumnWidth = 12;
    static constexpr int kMinRowHeight = 6;
    static constexpr int kMinHeading = 16;
    static constexpr int kMaxHeading = 100;

protected:
    // With row marks, Qt's commands for a press, a drag and a release made from the marks, as Qt
    // makes them from its own selection.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void updateEditorGeometries() override;

private:
    void OnSectionResized();
    void OnRowResized(int size);

    LListModel* m_listModel = nullptr;
    bool m_layoutChanged = false;
    bool m_userSizing = false;
    bool m_firstColumnLocked = false;
    bool m_oneRowHeight = true;
    // What a Ctrl+drag does to the rows passed: what its press did to the row pressed.
    mutable QItemSelectionModel::SelectionFlags m_ctrlDrag = QItemSelectionModel::NoUpdate;
    mutable QPersistentModelIndex m_pressed;
    // What a Ctrl+press on a row heading does to its row, until the button is released.
    QItemSelectionModel::SelectionFlags m_headingPress = QItemSelectionModel::NoUpdate;
    mutable bool m_headingAnchored = false;
    int m_sizedRowHeight = 0; // given to every row when the sizing ends
};
