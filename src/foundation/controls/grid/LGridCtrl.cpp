#include "foundation/controls/grid/LGridCtrl.h"

#include "foundation/Messages.h"
#include "foundation/controls/BusyRefusal.h"
#include "foundation/controls/lists/LListModel.h"
#include "foundation/progress/BusyState.h"

#include <QHeaderView>
#include <QMouseEvent>

LGridCtrl::LGridCtrl(QWidget* parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->setMinimumSectionSize(kMinColumnWidth);
    verticalHeader()->setMinimumSectionSize(kMinRowHeight);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(true);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->viewport()->installEventFilter(this);
        connect(header, &QHeaderView::sectionResized, this, &LGridCtrl::OnSectionResized);
    }
    SetTopHeadingHeight(horizontalHeader()->sizeHint().height());
    SetSideHeadingWidth(20);
}

void LGridCtrl::SetRowSource(ListRowSource* source, const QStringList& headings)
{
    if (!m_listModel) {
        m_listModel = new LListModel(this);
        setModel(m_listModel);
    }
    m_listModel->SetColumns(headings);
    m_listModel->SetSource(source);
}

void LGridCtrl::RowSourceChanged()
{
    if (m_listModel)
        m_listModel->Reset();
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

int LGridCtrl::ForEachMarkedRow(const std::function<bool(int)>& visit) const
{
    if (!selectionModel())
        return 0;
    // Ranges may overlap or come in any order; each row is visited once, from the top.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    int visited = 0;
    int next = -1;
    for (const auto& [top, bottom] : ranges) {
        for (int row = qMax(top, next); row <= bottom; ++row) {
            ++visited;
            if (!visit(row))
                return visited;
        }
        next = qMax(next, bottom + 1);
    }
    return visited;
}

int LGridCtrl::GetNextSelectedRow(int row) const
{
    if (!selectionModel())
        return -1;
    int next = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (range.bottom() <= row)
            continue;
        const int first = qMax(range.top(), row + 1);
        if (next < 0 || first < next)
            next = first;
    }
    return next;
}

int LGridCtrl::GetSelectedRowCount() const
{
    return ForEachMarkedRow([](int) { return true; });
}

int LGridCtrl::SetTopHeadingHeight(int height)
{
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
            if (RefuseWhileBusy())
                return true;
            m_userSizing = true;
            break;
        case QEvent::MouseButtonRelease:
            m_userSizing = false;
            break;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}
