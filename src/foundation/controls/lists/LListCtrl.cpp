/*
 * Builds the report list on top of a Qt table view: a model holds the rows, a delegate draws the
 * cells, a sorting header takes the heading clicks, and the code here ties them together. Column
 * widths follow one of two schemes. By default FillLastColumn widens the last shown column to the
 * right edge; once FitColumnsToWidth has been called with a spare column, FitColumns shares out
 * the whole width and FillLastColumn stands aside. Both set widths themselves, so each holds a
 * flag that keeps its own resize signals from being taken for a change from outside. Mouse and key
 * handlers ask RefuseWhileBusy before they do anything else.
 */
#include "foundation/controls/lists/LListCtrl.h"

#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/BusyRefusal.h"
#include "foundation/controls/lists/ColumnProportions.h"
#include "foundation/controls/lists/ColumnShare.h"
#include "foundation/controls/lists/LSortHeaderCtrl.h"
#include "foundation/controls/lists/ListCellDelegate.h"
#include "foundation/controls/lists/ListPrintLayout.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"

#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

// A tip holds the start of a long text.
constexpr int kTipLength = 79;

} // namespace

LListCtrl::LListCtrl(QWidget* parent)
    : QTableView(parent)
    , m_model(new LListModel(this))
    , m_delegate(new ListCellDelegate(this))
    , m_header(new LSortHeaderCtrl(this))
{
    setHorizontalHeader(m_header);
    setModel(m_model);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // The row header is hidden but still decides the row height, so all rows share the one height
    // worked out here from the font.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + ListCellDelegate::kRowPadding);
    // FillLastColumn does the stretching, because it has to remember the column's own width; it
    // does nothing while Qt's stretching is on.
    m_header->setStretchLastSection(false);
    m_header->installEventFilter(this);
    m_header->viewport()->installEventFilter(this);
    connect(m_header, &QHeaderView::sectionClicked, this, &LListCtrl::OnHeaderClicked);
    // A width given to the last column, by the user or the program, is its own; any change of
    // the columns fills the list's width again.
    connect(m_header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // FillLastColumn is setting widths itself. Taken as a given width, a column of 80 widened
        // to 180 would keep 180 as its own and never shrink back.
        if (m_filling)
            return;
        // Hiding a column reports width 0, which must not replace the width it gets back when it
        // is shown again.
        if (column == m_filledColumn && width > 0) {
            m_filledOwn = width;
            // The property repeats m_filledOwn under a name from ColumnProportions; the two have
            // to change together.
            setProperty(ColumnProportions::kFilledOwnWidth, width);
        }
        // Once every other party has taken the width as it was given.
        if (!m_fillPending) {
            // Several resizes in a row share one queued call: the first posts it, the others find
            // the flag set.
            m_fillPending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Cleared before filling, so that a later resize can post the next call. With
                    // the list as context, a call still queued when the list is destroyed is
                    // dropped.
                    m_fillPending = false;
                    FillLastColumn();
                },
                Qt::QueuedConnection);
        }
    });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &LListCtrl::FitSidewaysBar);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &LListCtrl::FitSidewaysBar);
    connect(m_model, &QAbstractItemModel::modelReset, this, &LListCtrl::FitSidewaysBar);
    FitSidewaysBar();
}

void LListCtrl::FitSidewaysBar()
{
    // An empty list has nothing to scroll to: no horizontal scroll bar under its headings, which
    // would only take the height of a row beside lists that have them.
    const Qt::ScrollBarPolicy policy =
        m_model->rowCount() > 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    // Resizes of the viewport lead here too, so the policy is set only when it really changes.
    if (horizontalScrollBarPolicy() != policy)
        setHorizontalScrollBarPolicy(policy);
}

// Defined here, where ListPrintLayout is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
LListCtrl::~LListCtrl() = default;

void LListCtrl::InsertColumn(int column, const QString& heading, Qt::Alignment alignment, int width)
{
    // Out of range positions are pulled in: column 99 in a list of three columns becomes 3 and is
    // appended. The model must have the column before its width can be set.
    column = qBound(0, column, ColumnCount());
    m_model->InsertColumn(column, heading, alignment);
    setColumnWidth(column, qMax(width, 12));
    FillLastColumn();
}

int LListCtrl::ColumnNeed(int column) const
{
    // In a list without rows the heading alone decides. Texts that need 64 under a heading that
    // needs 90 give 90.
    return qMax(QTableView::sizeHintForColumn(column), horizontalHeader()->sectionSizeHint(column));
}

void LListCtrl::FitColumnsToWidth(std::vector<int> whole, int spare, std::map<int, int> weights)
{
    // m_fitSpare is below 0 until fitting is first turned on, so later calls replace the rules
    // without connecting the signals a second time.
    if (m_fitSpare < 0) {
        for (const auto change :
             {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
            connect(m_model, change, this, &LListCtrl::FitColumns);
        connect(m_model, &QAbstractItemModel::modelReset, this, &LListCtrl::FitColumns);
        connect(m_model, &QAbstractItemModel::dataChanged, this, &LListCtrl::FitColumns);
        connect(m_header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
            if (m_fitting || m_fitSpare < 0 || column == m_fitSpare)
                return;
            // A resize that FitColumns did not make counts as the user's, a setColumnWidth by
            // other code included. The spare column is left out, as it has to go on taking up what
            // is over.
            m_fitHeld[column] = width;
            FitColumns();
        });
    }
    m_fitWhole = std::move(whole);
    m_fitSpare = spare;
    m_fitWeights = std::move(weights);
    m_header->setSectionResizeMode(QHeaderView::Interactive);
    FitColumns();
}

void LListCtrl::FitColumns()
{
    // Setting widths below emits sectionResized, which would lead back here and record the
    // computed widths as dragged ones.
    if (m_fitSpare < 0 || m_fitting)
        return;
    m_fitting = true;
    int room = viewport()->width();
    std::vector<int> sharing, needs, weights;
    std::size_t spare = 0;
    for (int column = 0; column < ColumnCount(); ++column) {
        const auto held = m_fitHeld.find(column);
        const bool whole =
            std::find(m_fitWhole.begin(), m_fitWhole.end(), column) != m_fitWhole.end();
        // A dragged width wins over a column's place in m_fitWhole. In a viewport of 500, a held
        // column of 140 and a whole one that needs 60 leave 300 for the others.
        if (held != m_fitHeld.end() || whole) {
            const int width = held != m_fitHeld.end() ? held->second : ColumnNeed(column);
            setColumnWidth(column, width);
            room -= width;
            continue;
        }
        // ShareColumnWidths counts positions among the sharing columns, not list columns: with
        // columns 1, 3 and 4 sharing and column 3 as the spare, the position is 1. A spare column
        // that is also in m_fitWhole leaves position 0.
        if (column == m_fitSpare)
            spare = sharing.size();
        sharing.push_back(column);
        needs.push_back(ColumnNeed(column));
        // Without weights the vector stays empty. With them each sharing column has an entry, 1
        // where none was given, so that weights and needs line up.
        if (!m_fitWeights.empty()) {
            const auto weight = m_fitWeights.find(column);
            weights.push_back(weight != m_fitWeights.end() ? weight->second : 1);
        }
    }
    const std::vector<int> widths = ShareColumnWidths(needs, room, spare, weights);
    // The room can fall below zero when held and whole columns are wider than the viewport; the
    // header's minimum keeps the sharing columns visible, and the list then scrolls sideways.
    for (std::size_t i = 0; i < sharing.size(); ++i)
        setColumnWidth(sharing[i], qMax(widths[i], m_header->minimumSectionSize()));
    m_fitting = false;
}

void LListCtrl::SaveColumnWidths(Settings& settings, QStringView section, QStringView list) const
{
    ColumnProportions::Save(*this, *m_header, settings, section, list);
}

void LListCtrl::RestoreColumnWidths(const Settings& settings, QStringView section, QStringView list)
{
    ColumnProportions::Restore(*this, *m_header, settings, section, list);
}

int LListCtrl::InsertItem(int row, const QStringList& texts)
{
    return m_model->InsertRow(row, texts);
}

void LListCtrl::SetItemText(int row, int column, const QString& text)
{
    m_model->SetText(row, column, text);
}

void LListCtrl::DeleteAllItems()
{
    m_model->RemoveAllRows();
}

void LListCtrl::SetRowSource(ListRowSource* source)
{
    m_model->SetSource(source);
}

std::vector<int> LListCtrl::SelectedRows() const
{
    std::vector<int> rows;
    if (!selectionModel())
        return rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // Ranges come in the order of selection and may share rows: 4 to 5 followed by 2 to 4 ends up
    // as 2, 3, 4, 5.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void LListCtrl::SelectRow(int row, bool add)
{
    // The selection is made through the cell in column 0, so a list without columns has nothing to
    // select by.
    if (row < 0 || row >= GetItemCount() || ColumnCount() == 0)
        return;
    const auto flags = (add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) |
                       QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(m_model->index(row, 0), flags);
}

void LListCtrl::SetEmptyText(const QString& text)
{
    m_emptyText = text;
    viewport()->update();
}

void LListCtrl::SetGridLines(bool horizontal, bool vertical)
{
    m_delegate->horizontalLines = horizontal;
    m_delegate->verticalLines = vertical;
    // The flags belong to the delegate, and the view does not notice their change by itself.
    viewport()->update();
}

void LListCtrl::SetShowSelAlways(bool on)
{
    if (m_delegate->showSelectionAlways == on)
        return;
    m_delegate->showSelectionAlways = on;
    viewport()->update();
}

void LListCtrl::EnableRedraw(bool enable)
{
    if (!enable) {
        // Only the first lock turns updates off; nested ones just count.
        if (m_redrawLocks++ == 0)
            setUpdatesEnabled(false);
        return;
    }
    // A release without a lock would take the count to -1; it is put back to 0, so that the next
    // lock still turns updates off.
    if (--m_redrawLocks > 0)
        return;
    m_redrawLocks = 0;
    setUpdatesEnabled(true);
    viewport()->update();
}

int LListCtrl::HitTestCell(const QPoint& point, QRect* cell, int* column) const
{
    const QModelIndex index = indexAt(point);
    // On a miss cell and column are left as the caller set them.
    if (!index.isValid())
        return -1;
    // A cell partly scrolled out of view gives only its visible part.
    if (cell)
        *cell = visualRect(index).intersected(viewport()->rect());
    if (column)
        *column = index.column();
    return index.row();
}

QString LListCtrl::CellTip(const QPoint& point, QRect* cell) const
{
    int column = -1;
    const int row = HitTestCell(point, cell, &column);
    const QString text = row >= 0 ? GetItemText(row, column) : QString();
    // Without a cell the text is empty, and the test ends before columnWidth is asked for column
    // -1.
    if (text.isEmpty() ||
        !ListCellDelegate::IsCut(viewport()->fontMetrics(), text, columnWidth(column)))
        return {};
    return text.left(kTipLength);
}

void LListCtrl::SortByColumn(int column, bool addKey)
{
    if (!m_sortable || column < 0 || column >= ColumnCount())
        return;
    const ListSortState::Plan plan = m_sort.Click(column, addKey);
    // An empty plan leaves rows and arrows as they are.
    if (plan.passes.empty())
        return;
    LWaitCursor wait;
    std::vector<std::pair<int, bool>> passes;
    for (const auto& pass : plan.passes)
        passes.emplace_back(pass.column, pass.ascending);
    // The selection follows its rows through the sort.
    m_model->Sort(passes, [this](int c) { return m_sort.IsNumericColumn(c); });
    // Old arrows go before the new one is set; where the plan keeps them, the arrows of several
    // sort columns stand side by side.
    if (plan.clearArrows)
        m_header->ClearSortArrows();
    m_header->SetSortArrow(plan.arrowColumn, plan.arrowAscending);
}

void LListCtrl::OnHeaderClicked(int column)
{
    // Fewer than two rows have no order to change, and the sort state is not touched by the click
    // either.
    if (GetItemCount() < 2)
        return;
    const bool addKey = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
    SortByColumn(column, addKey);
}

void LListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (RefuseWhileBusy())
        return;
    const QPoint point = event->position().toPoint();
    // The base class would clear the selection on a press outside the rows, so it does not get
    // that event.
    if (GetItemCount() > 0 && indexAt(point).isValid()) {
        QTableView::mousePressEvent(event);
    } else {
        // A click below the rows keeps the selection.
        setFocus(Qt::MouseFocusReason);
    }
    m_clickPoint = point;
    // Read after the base class has moved the current row. A click below the rows leaves the
    // earlier current row here.
    m_clickRow = currentIndex().isValid() ? currentIndex().row() : -1;
}

void LListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (RefuseWhileBusy())
        return;
    if (indexAt(event->position().toPoint()).isValid())
        QTableView::mouseDoubleClickEvent(event);
}

void LListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (RefuseWhileBusy())
        return;
    QTableView::keyPressEvent(event);
}

bool LListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // Swallowing the press keeps the header from starting a sort or a column drag. RefuseWhileBusy
    // stands last, so that other events of the header do not reach it.
    if ((watched == m_header || watched == m_header->viewport()) &&
        (event->type() == QEvent::MouseButtonPress ||
         event->type() == QEvent::MouseButtonDblClick) &&
        RefuseWhileBusy())
        return true;
    return QTableView::eventFilter(watched, event);
}

void LListCtrl::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    // The text is drawn over the finished empty table, with a painter of its own on the viewport.
    if (GetItemCount() > 0 || m_emptyText.isEmpty())
        return;
    QPainter painter(viewport());
    const QRect area = viewport()->rect().adjusted(8, 10, -8, 0);
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
}

bool LListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QRect cell;
        const QString tip = CellTip(help->pos(), &cell);
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, viewport(), cell);
        } else {
            // A tip left from another cell is taken away. The event counts as handled either way,
            // so the base class shows no tip of its own.
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    const bool handled = QTableView::viewportEvent(event);
    // The base class comes first, then the widths are worked out from the new size. Of the two
    // width methods only the one whose scheme is in force does anything.
    if (event->type() == QEvent::Resize) {
        FitColumns();
        FillLastColumn();
        FitSidewaysBar();
    }
    return handled;
}

void LListCtrl::FillLastColumn()
{
    // The last column reaches the list's right edge, so that no heading ends short of it; it
    // keeps its own width where the columns are wider than the list. A list of one column is as
    // wide as the list: narrowed it shows no scroll bar to a blank strip. Lists whose columns
    // share the width by their needs (FitColumnsToWidth) fill it that way.
    if (m_filling || m_fitSpare >= 0 || m_header->stretchLastSection())
        return;
    int last = -1;
    // Goes by the order on screen from the right, since headings can be moved, and passes over
    // hidden columns; -1 means that none is shown.
    for (int visual = m_header->count() - 1; visual >= 0 && last < 0; --visual) {
        const int column = m_header->logicalIndex(visual);
        if (!m_header->isSectionHidden(column))
            last = column;
    }
    m_filling = true;
    setProperty(ColumnProportions::kFillingLast, true);
    if (last != m_filledColumn) {
        // The column that was last gets its own width back.
        if (m_filledColumn >= 0 && m_filledColumn < ColumnCount())
            setColumnWidth(m_filledColumn, m_filledOwn);
        m_filledColumn = last;
        // Has to be read before the column is widened below, or the widened width would pass for
        // its own.
        m_filledOwn = last >= 0 ? columnWidth(last) : 0;
        setProperty(ColumnProportions::kFilledColumn, last >= 0 ? QVariant(last) : QVariant());
        setProperty(ColumnProportions::kFilledOwnWidth, m_filledOwn);
    }
    if (last >= 0) {
        const int room = viewport()->width();
        // With columns of 100, 120 and 80 in a viewport of 400, the others take 220 and the last
        // gets 180. In a viewport of 250 only 30 would be left, so it keeps its 80 and the list
        // scrolls.
        const int others = m_header->length() - columnWidth(last);
        // One column shown, beside hidden ones or not, is the list's whole width.
        const int wanted = m_header->count() - m_header->hiddenSectionCount() == 1
                               ? room
                               : std::max(m_filledOwn, room - others);
        if (wanted > 0 && columnWidth(last) != wanted)
            setColumnWidth(last, wanted);
    }
    setProperty(ColumnProportions::kFillingLast, false);
    m_filling = false;
}

void LListCtrl::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Repaints all visible rows, not just the current cell, so that selected rows can look
    // different with and without the focus.
    viewport()->update();
}

void LListCtrl::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}
