/*
 * Keeps the first column in place by drawing it a second time over the scrolled cells, and reads
 * the marked rows either from Qt's selection ranges or from one bit per row. LockedWidth decides
 * the first part: painting, hit testing, scrolling, the editor's mask and the column heading all
 * ask it, and at 0 they behave as plain Qt. Marks decides the second: a null answer sends each
 * question about marked rows to Qt's own selection. Mouse events on the headings pass the grid's
 * event filter before the headings act, so a resize between press and release counts as the
 * user's. Clicks and keys are refused first while the program is busy.
 */
#include "foundation/controls/grid/LGridCtrl.h"

#include "foundation/Messages.h"
#include "foundation/controls/BusyRefusal.h"
#include "foundation/controls/grid/MarkingDelegate.h"
#include "foundation/controls/grid/RowMarks.h"
#include "foundation/controls/lists/LListModel.h"
#include "foundation/progress/BusyState.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <utility>

namespace {

// Qt's header asks its own selection which sections to show as marked; with row marks that is
// answered from them: a marked row's heading, and every column's heading while a row is marked
// (sunken while all are), as Qt shows them.
void AddMarkedState(const QHeaderView& header, const LGridCtrl& grid, QStyleOptionHeader* option,
                    int section)
{
    const RowMarks* marks = grid.Marks();
    // A section that is already sunken is being pressed, and its look is left as Qt made it.
    if (!marks || !header.highlightSections() || !header.sectionsClickable() ||
        (option->state & QStyle::State_Sunken))
        return;
    if (header.orientation() == Qt::Vertical) {
        if (marks->Has(section))
            option->state |= QStyle::State_On | QStyle::State_Sunken;
    } else if (marks->Count() > 0) {
        // With 3 of 10 rows marked the column headings are only on; with 10 of 10 they are sunken
        // too.
        option->state |= QStyle::State_On;
        if (grid.model() && marks->Count() == grid.model()->rowCount())
            option->state |= QStyle::State_Sunken;
    }
}

// A heading of the grid: clickable, showing the marked sections.
class GridHeader : public QHeaderView
{
public:
    GridHeader(Qt::Orientation orientation, LGridCtrl& grid)
        : QHeaderView(orientation, &grid)
        , m_grid(grid)
    {
        setSectionsClickable(true);
        setHighlightSections(true);
    }

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override
    {
        // The base has to fill the option first, because AddMarkedState reads the sunken flag it
        // sets.
        QHeaderView::initStyleOptionForIndex(option, section);
        AddMarkedState(*this, m_grid, option, section);
    }

    LGridCtrl& m_grid;
};

// The column heading of a grid whose first column stays in place: that column's heading is drawn
// over the scrolled ones, and pressing or dragging its edge there sizes it.
class LockingHeader : public GridHeader
{
public:
    explicit LockingHeader(LGridCtrl& grid)
        : GridHeader(Qt::Horizontal, grid)
    {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The scrolled headings are drawn first, so that the locked one covers them. Its own
        // section lies partly or wholly left of the view, which is why section 0 is painted again
        // at x = 0.
        QHeaderView::paintEvent(event);
        const int locked = m_grid.LockedWidth();
        if (locked <= 0)
            return;
        QPainter painter(viewport());
        painter.save();
        paintSection(&painter, QRect(0, 0, locked, viewport()->height()), 0);
        painter.restore();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int locked = m_grid.LockedWidth();
        const int x = event->position().toPoint().x();
        // Qt's header finds sections by their scrolled places, so it may only see positions beyond
        // the locked heading and its grip. With a locked width of 80, x = 84 goes to Qt, 77 to 83
        // starts sizing where the column may be sized, and 0 to 76 is a press on section 0.
        if (locked <= 0 || x > locked + kGrip) {
            QHeaderView::mousePressEvent(event);
            return;
        }
        if (event->button() == Qt::LeftButton && x >= locked - kGrip &&
            sectionResizeMode(0) == Interactive) {
            m_sizing = true;
            m_pressX = x;
            m_startWidth = sectionSize(0);
        } else if (event->button() == Qt::LeftButton) {
            // The base never sees this press, so its signal is sent by hand for whoever listens to
            // the heading.
            emit sectionPressed(0);
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const int locked = m_grid.LockedWidth();
        const int x = event->position().toPoint().x();
        if (m_sizing) {
            // The width is worked out from the values at the press, so small moves add up without
            // error. Pressed at 80 with a width of 80, a move to 95 gives 95; a move to 5 would
            // give 5 and is held at the minimum section size.
            resizeSection(0, qMax(minimumSectionSize(), m_startWidth + x - m_pressX));
            return;
        }
        if (locked <= 0 || x > locked + kGrip) {
            QHeaderView::mouseMoveEvent(event);
            return;
        }
        // The cursor shows where a press would size the column, by the same test as the press.
        if (x >= locked - kGrip && sectionResizeMode(0) == Interactive)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Sizing ends wherever the button is released, even far outside the locked heading, so
        // this comes before the position is looked at. The base is not told, as it did not get the
        // press either.
        if (m_sizing) {
            m_sizing = false;
            return;
        }
        const int locked = m_grid.LockedWidth();
        if (locked <= 0 || event->position().toPoint().x() > locked + kGrip) {
            QHeaderView::mouseReleaseEvent(event);
            return;
        }
        emit sectionClicked(0);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // A double click on the locked heading is dropped, since the base would apply it to the
        // section scrolled under it.
        const int locked = m_grid.LockedWidth();
        if (locked <= 0 || event->position().toPoint().x() > locked + kGrip)
            QHeaderView::mouseDoubleClickEvent(event);
    }

private:
    static constexpr int kGrip = 3; // pixels either side of the edge that size the column

    bool m_sizing = false;
    int m_pressX = 0;
    int m_startWidth = 0;
};

} // namespace

LGridCtrl::LGridCtrl(QWidget* parent)
    : QTableView(parent)
{
    // The headings are replaced before anything else, because the sizes, the event filter and the
    // connections below belong to the header objects in place at that moment.
    setHorizontalHeader(new LockingHeader(*this));
    setVerticalHeader(new GridHeader(Qt::Vertical, *this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // Sideways scrolling goes by pixels, so a column can be partly under the locked one; scrollTo
    // and the editor's mask deal with that case.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setMinimumSectionSize(kMinColumnWidth);
    verticalHeader()->setMinimumSectionSize(kMinRowHeight);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(true);
    // The filter sits on the viewports, because that is where a scroll area receives its mouse
    // events.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        header->viewport()->installEventFilter(this);
    // These signals also come when the program sets a size; m_userSizing tells the two apart in
    // the handlers.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &LGridCtrl::OnSectionResized);
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int, int, int size) { OnRowResized(size); });
    SetTopHeadingHeight(horizontalHeader()->sizeHint().height());
    SetSideHeadingWidth(20);
}

void LGridCtrl::SetRowSource(ListRowSource* source, const QStringList& headings)
{
    // The model is made and set once, and later calls only change its headings and source. Setting
    // a model gives the view a new selection model, so doing it each time would throw away the row
    // marks.
    if (!m_listModel) {
        m_listModel = new LListModel(this);
        setModel(m_listModel);
    }
    m_listModel->SetColumns(headings);
    m_listModel->SetSource(source);
}

std::vector<int> LGridCtrl::MarkedRows() const
{
    std::vector<int> rows;
    ForEachMarkedRow([&](int row) {
        rows.push_back(row);
        return true;
    });
    return rows;
}

void LGridCtrl::MarkWholeRows()
{
    // Marks need a model to work on, and a second call must not replace marks that are already
    // there.
    if (!model() || Marks())
        return;
    QItemSelectionModel* before = selectionModel();
    setSelectionModel(new RowMarks(model(), this));
    // The view does not delete a selection model it is given a replacement for, so the old one is
    // deleted here, after the view has let go of it.
    delete before;
    if (!qobject_cast<MarkingDelegate*>(itemDelegate()))
        setItemDelegate(new MarkingDelegate(this));
}

RowMarks* LGridCtrl::Marks() const
{
    // The type of the selection model is the only record of the mode; no separate flag has to be
    // kept in step.
    return qobject_cast<RowMarks*>(selectionModel());
}

bool LGridCtrl::IsRowMarked(int row) const
{
    if (const RowMarks* marks = Marks())
        return marks->Has(row);
    // Without row marks the first column's cell answers for the whole row.
    return selectionModel() && model() &&
           selectionModel()->isSelected(model()->index(row, 0, rootIndex()));
}

int LGridCtrl::ForEachMarkedRow(const std::function<bool(int)>& visit) const
{
    if (const RowMarks* marks = Marks()) {
        int visited = 0;
        for (int row = marks->Next(-1); row >= 0; row = marks->Next(row)) {
            // The row is counted before visit is asked, so the row that ends the walk is included
            // in the result.
            ++visited;
            if (!visit(row))
                break;
        }
        return visited;
    }
    if (!selectionModel())
        return 0;
    // Ranges may overlap or come in any order; each row is visited once, from the top.
    std::vector<std::pair<int, int>> ranges;
    // The ranges are copied before the first visit, so a visit that changes Qt's selection does
    // not disturb this walk. The walk over row marks above reads them as it goes.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    int visited = 0;
    int next = -1;
    for (const auto& [top, bottom] : ranges) {
        // Starting at next skips rows an earlier range has covered. Ranges 5 to 9 and 2 to 6 are
        // sorted to 2 to 6 and 5 to 9; the first visits 2 to 6, the second only 7 to 9, eight rows
        // in all.
        for (int row = qMax(top, next); row <= bottom; ++row) {
            ++visited;
            if (!visit(row))
                return visited;
        }
        // The maximum matters for a range inside an earlier one: after 2 to 9, a range 3 to 4 must
        // leave next at 10.
        next = qMax(next, bottom + 1);
    }
    return visited;
}

int LGridCtrl::GetNextSelectedRow(int row) const
{
    if (const RowMarks* marks = Marks())
        return marks->Next(row);
    if (!selectionModel())
        return -1;
    int next = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.bottom() <= row)
            continue;
        // Ranges come in no fixed order, so the smallest candidate is kept. After row 4, ranges 10
        // to 12 and 3 to 5 offer 10 and 5, and 5 is returned; a range that ends at or before row
        // was skipped above.
        const int first = qMax(range.top(), row + 1);
        if (next < 0 || first < next)
            next = first;
    }
    return next;
}

int LGridCtrl::GetSelectedRowCount() const
{
    if (const RowMarks* marks = Marks())
        return marks->Count();
    // Adding up the range heights would count overlapping rows twice, so the walk does the
    // counting.
    return ForEachMarkedRow([](int) { return true; });
}

QItemSelectionModel::SelectionFlags LGridCtrl::selectionCommand(const QModelIndex& index,
                                                                const QEvent* event) const
{
    const RowMarks* marks = Marks();
    if (!marks || selectionMode() != ExtendedSelection)
        return QTableView::selectionCommand(index, event);
    if (!event) {
        // A press on a row heading, and a drag from it, with Ctrl.
        const QItemSelectionModel::SelectionFlags command =
            QTableView::selectionCommand(index, event);
        // Without Ctrl, or outside a press on a heading, Qt's command does not depend on which
        // rows are marked and can stand.
        if (m_headingPress == QItemSelectionModel::NoUpdate ||
            !command.testFlag(QItemSelectionModel::Toggle))
            return command;
        // The first call after a press goes without Current, so that the view takes that row as
        // the start of the drag; later calls carry it and stretch the range from there. A press on
        // unmarked row 4 gives Select, and a drag on to row 6 gives Select with Current.
        const bool anchored = std::exchange(m_headingAnchored, true);
        return m_headingPress | QItemSelectionModel::Rows |
               (anchored ? QItemSelectionModel::Current : QItemSelectionModel::NoUpdate);
    }
    // Qt asks its own selection whether the row under the mouse is marked, which knows nothing
    // of the marks; the answers that depend on it are made here in the same way.
    using Flags = QItemSelectionModel;
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    const bool shift = keys & Qt::ShiftModifier;
    const bool ctrl = keys & Qt::ControlModifier;
    const bool marked = index.isValid() && marks->Has(index.row());
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const bool right = static_cast<const QMouseEvent*>(event)->button() & Qt::RightButton;
        // The release compares its cell with this one to tell a click from a move to another cell.
        m_pressed = index;
        m_ctrlDrag = Flags::NoUpdate;
        if ((shift || ctrl) && right)
            return Flags::NoUpdate;
        if (!shift && !ctrl && marked)
            return Flags::NoUpdate; // a right click keeps the marks for the menu
        if (!index.isValid())
            return !right && !shift && !ctrl ? Flags::Clear : Flags::NoUpdate;
        if (shift)
            return Flags::SelectCurrent | Flags::Rows;
        if (ctrl) {
            // The choice is made once at the press and kept for the drag, so rows passed are not
            // flipped one by one according to their own state.
            m_ctrlDrag = marked ? Flags::Deselect : Flags::Select;
            return m_ctrlDrag | Flags::Rows;
        }
        return Flags::ClearAndSelect | Flags::Rows;
    }
    case QEvent::MouseMove:
        if (ctrl && m_ctrlDrag != Flags::NoUpdate)
            return m_ctrlDrag | Flags::Current | Flags::Rows;
        break;
    case QEvent::MouseButtonRelease: {
        const bool right = static_cast<const QMouseEvent*>(event)->button() & Qt::RightButton;
        m_ctrlDrag = Flags::NoUpdate;
        // A plain press on a marked row changed nothing, so the release finishes the click. With
        // rows 2, 3 and 4 marked, a click on 3 leaves only 3. A right click on a row keeps all
        // three, and a plain release over empty space clears them.
        if (((index == m_pressed && marked) || !index.isValid()) && state() != DragSelectingState &&
            !shift && !ctrl && (!right || !index.isValid()))
            return Flags::ClearAndSelect | Flags::Rows;
        return Flags::NoUpdate;
    }
    default:
        break;
    }
    return QTableView::selectionCommand(index, event);
}

int LGridCtrl::SetTopHeadingHeight(int height)
{
    // A height of 12 becomes 16 and one of 140 becomes 100; callers get the value really used.
    height = qBound(kMinHeading, height, kMaxHeading);
    horizontalHeader()->setFixedHeight(height);
    return height;
}

int LGridCtrl::SetSideHeadingWidth(int width)
{
    width = qBound(kMinHeading, width, kMaxHeading);
    verticalHeader()->setFixedWidth(width);
    return width;
}

void LGridCtrl::OnSectionResized()
{
    if (m_userSizing)
        m_layoutChanged = true;
}

void LGridCtrl::OnRowResized(int size)
{
    if (!m_userSizing || !m_oneRowHeight)
        return;
    m_layoutChanged = true;
    // Only the latest size is noted while the user drags; the release hands it to all the rows.
    m_sizedRowHeight = size;
}

void LGridCtrl::mousePressEvent(QMouseEvent* event)
{
    if (!RefuseWhileBusy())
        QTableView::mousePressEvent(event);
}

void LGridCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!RefuseWhileBusy())
        QTableView::mouseDoubleClickEvent(event);
}

void LGridCtrl::keyPressEvent(QKeyEvent* event)
{
    if (!RefuseWhileBusy())
        QTableView::keyPressEvent(event);
}

bool LGridCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport() || watched == verticalHeader()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Returning true stops the event here, so a busy program's headings neither select nor
            // size anything.
            if (RefuseWhileBusy())
                return true;
            m_userSizing = true;
            if (watched == verticalHeader()->viewport() && Marks()) {
                // Ctrl on a row heading unmarks a marked row and marks an unmarked one, and a
                // drag from there does the same to the rows passed.
                const int row = verticalHeader()->logicalIndexAt(
                    static_cast<QMouseEvent*>(event)->position().toPoint());
                // This is settled before the heading handles the press, because selectionCommand
                // is asked during that handling and needs the row's state from before it.
                m_headingPress =
                    Marks()->Has(row) ? QItemSelectionModel::Deselect : QItemSelectionModel::Select;
                m_headingAnchored = false;
            }
            break;
        case QEvent::MouseButtonRelease:
            m_userSizing = false;
            m_headingPress = QItemSelectionModel::NoUpdate;
            if (m_sizedRowHeight > 0) {
                // Every row at once, after the header has finished its own sizing.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // Taking the value and setting it to 0 lets a second queued call find
                        // nothing to do. The user's sizing flag was cleared at the release.
                        const int height = std::exchange(m_sizedRowHeight, 0);
                        if (height > 0)
                            verticalHeader()->setDefaultSectionSize(height);
                    },
                    Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void LGridCtrl::SetFirstColumnLocked(bool locked)
{
    if (m_firstColumnLocked == locked)
        return;
    m_firstColumnLocked = locked;
    // Both the cells and the column heading draw the locked column, so both are repainted.
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

int LGridCtrl::LockedWidth() const
{
    // With nothing scrolled, the first column is already in its place and Qt's drawing is enough.
    // A single or hidden first column has nothing to cover.
    if (!m_firstColumnLocked || !model() || model()->columnCount(rootIndex()) < 2 ||
        horizontalHeader()->offset() <= 0 || isColumnHidden(0))
        return 0;
    const int width = columnWidth(0);
    // A first column as wide as the view would leave nothing of the others to see.
    return width < viewport()->width() ? width : 0;
}

QRect LGridCtrl::visualRect(const QModelIndex& index) const
{
    QRect rect = QTableView::visualRect(index);
    // Scrolled by 50, the first column would be reported at x = -50; it is reported at 0, where it
    // is drawn.
    if (index.isValid() && index.column() == 0 && rect.isValid() && LockedWidth() > 0)
        rect.moveLeft(0);
    return rect;
}

QModelIndex LGridCtrl::indexAt(const QPoint& point) const
{
    const int locked = LockedWidth();
    // With a locked width of 80, a point at x = 30 belongs to the first column, whatever column Qt
    // has scrolled there. Below the last row the answer is an invalid index.
    if (locked > 0 && point.x() >= 0 && point.x() < locked) {
        const int row = rowAt(point.y());
        return row < 0 ? QModelIndex() : model()->index(row, 0, rootIndex());
    }
    return QTableView::indexAt(point);
}

void LGridCtrl::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (!m_firstColumnLocked || !index.isValid()) {
        QTableView::scrollTo(index, hint);
        return;
    }
    QScrollBar* sideways = horizontalScrollBar();
    const int before = sideways->value();
    QTableView::scrollTo(index, hint);
    if (index.column() == 0) {
        // The locked column is always in sight; only the rows move.
        sideways->setValue(before);
        return;
    }
    // A column that went under the locked one comes out beside it.
    const int covered = columnWidth(0) - columnViewportPosition(index.column());
    // With a first column 80 wide and the target at x = 30, 50 pixels are covered; scrolling back
    // by 50 puts the target at 80. LockedWidth is asked after the base has scrolled, since that
    // may have begun or ended the covering.
    if (LockedWidth() > 0 && covered > 0)
        sideways->setValue(sideways->value() - covered);
    // The column beside the locked one begins at its edge: a cell brought into sight at the right
    // would otherwise move the others a few pixels, and cut off the start of the column that
    // slid under the locked one.
    const int edge = LockedWidth();
    const int cut = edge > 0 ? columnAt(edge) : -1;
    // If the edge is at 80 and the cut column starts at 60 and is 100 wide, scrolling on by 60 +
    // 100 - 80 = 80 brings its end to the edge, and the next column starts there. The target
    // itself is never pushed under in this way.
    if (cut > 0 && cut != index.column() && columnViewportPosition(cut) < edge)
        sideways->setValue(sideways->value() + columnViewportPosition(cut) + columnWidth(cut) -
                           edge);
}

void LGridCtrl::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Scrolling moves the pixels of the locked column, and an open editor with them; they are put
    // back in place.
    if (dx != 0 && m_firstColumnLocked) {
        viewport()->update();
        horizontalHeader()->viewport()->update();
        if (state() == EditingState)
            updateEditorGeometries();
    }
}

QRegion LGridCtrl::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region = QTableView::visualRegionForSelection(selection);
    const int locked = LockedWidth();
    if (locked <= 0)
        return region;
    // Qt's region has the first column's cells at their scrolled place, so the strip where they
    // are really drawn is added. Ranges that start further right do not touch it.
    for (const QItemSelectionRange& range : selection) {
        if (range.left() > 0)
            continue;
        const int top = rowViewportPosition(range.top());
        const int bottom = rowViewportPosition(range.bottom()) + rowHeight(range.bottom());
        region += QRect(0, top, locked, bottom - top);
    }
    return region;
}

void LGridCtrl::updateEditorGeometries()
{
    QTableView::updateEditorGeometries();
    // The editor of a scrolled column shows only what is beside the locked one; a mask keeps it
    // open (hiding it would take its focus and end the edit).
    const int locked = LockedWidth();
    // An editor in the first column lies on top of the strip and must stay whole.
    const bool covered = locked > 0 && state() == EditingState && currentIndex().column() != 0;
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = editor->geometry();
        if (covered && place.left() < locked) {
            const int hidden = locked - place.left();
            // With a locked width of 80, an editor at x = 50 and 100 wide hides its first 50
            // pixels and shows the other 50. A wholly covered one gets a mask of one pixel outside
            // itself, because an empty region would mean no mask at all.
            editor->setMask(hidden < place.width()
                                ? QRegion(hidden, 0, place.width() - hidden, place.height())
                                : QRegion(-1, -1, 1, 1));
        } else if (!editor->mask().isEmpty()) {
            editor->clearMask();
        }
    }
}

void LGridCtrl::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    const int locked = LockedWidth();
    if (locked <= 0 || !event->region().boundingRect().intersects(QRect(0, 0, locked, height())))
        return;
    // The locked column is drawn over whatever scrolled under it, cell by cell as the table
    // draws its own.
    QPainter painter(viewport());
    const QRect strip(0, 0, locked, viewport()->height());
    painter.setClipRect(strip);
    // The strip is wiped first, or the scrolled cells would show below the last row and through
    // cells that do not fill their background.
    painter.fillRect(strip, viewport()->palette().brush(viewport()->backgroundRole()));
    const int first = qMax(0, rowAt(0));
    int last = rowAt(viewport()->height() - 1);
    // No row at the bottom edge means that the rows end above it, so the last row of the model
    // ends the loop.
    if (last < 0)
        last = model()->rowCount(rootIndex()) - 1;
    QStyleOptionViewItem base;
    initViewItemOption(&base);
    const QColor gridColour =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &base, this)));
    const bool focused = hasFocus() || viewport()->hasFocus();
    for (int row = first; row <= last; ++row) {
        if (isRowHidden(row))
            continue;
        const QModelIndex cell = model()->index(row, 0, rootIndex());
        QStyleOptionViewItem option = base;
        option.rect = visualRect(cell);
        // The shared option may carry the view's own state, so both flags are cleared and set
        // again from this row's mark and the current cell.
        option.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        if (IsRowMarked(row))
            option.state |= QStyle::State_Selected;
        if (focused && cell == currentIndex())
            option.state |= QStyle::State_HasFocus;
        if (!(model()->flags(cell) & Qt::ItemIsEnabled))
            option.state &= ~QStyle::State_Enabled;
        // The state flags alone do not change the colours; the palette group has to follow them,
        // with disabled taking precedence over inactive.
        if (!(option.state & QStyle::State_Enabled))
            option.palette.setCurrentColorGroup(QPalette::Disabled);
        else if (!(option.state & QStyle::State_Active))
            option.palette.setCurrentColorGroup(QPalette::Inactive);
        if (alternatingRowColors() && row % 2)
            option.features |= QStyleOptionViewItem::Alternate;
        else
            option.features &= ~QStyleOptionViewItem::Alternate;
        // The row's background panel comes first, so that the delegate draws the cell on top of
        // it.
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
        itemDelegateForIndex(cell)->paint(&painter, option, cell);
        if (showGrid()) {
            painter.setPen(QPen(gridColour, 0, gridStyle()));
            // With the grid shown, a cell's rectangle leaves out the pixel of the grid line. A row
            // 20 high at y = 0 has its cell end at 18, and the line goes at 19.
            painter.drawLine(option.rect.left(), option.rect.bottom() + 1, locked - 1,
                             option.rect.bottom() + 1);
        }
    }
    // The edge the others scroll under.
    painter.setPen(QPen(palette().color(QPalette::Dark), 0));
    painter.drawLine(locked - 1, 0, locked - 1, viewport()->height());
}
