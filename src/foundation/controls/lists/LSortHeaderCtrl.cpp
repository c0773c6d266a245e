#include "foundation/controls/lists/LSortHeaderCtrl.h"

#include <QStyle>
#include <QStyleOptionHeader>

LSortHeaderCtrl::LSortHeaderCtrl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Leaves room for the arrows; the arrows themselves come from the map, not from Qt's single
    // sort indicator.
    setSortIndicatorShown(true);
    setSortIndicator(-1, Qt::AscendingOrder);
    setMinimumSectionSize(12);
}

void LSortHeaderCtrl::SetSortArrow(int column, bool ascending)
{
    m_arrows.insert(column, ascending);
    viewport()->update();
}

void LSortHeaderCtrl::ClearSortArrows()
{
    m_arrows.clear();
    viewport()->update();
}

int LSortHeaderCtrl::SortArrow(int column) const
{
    const auto found = m_arrows.constFind(column);
    return found == m_arrows.constEnd() ? 0 : (*found ? 1 : -1);
}

QSize LSortHeaderCtrl::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (!model() || orientation() != Qt::Horizontal)
        return size;
    // The style's size may leave the heading less room than its label gives up for the arrow
    // at that width: the least width at which the label holds the whole heading (as the model
    // gives it, not as the column's present width cuts it).
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.state |= QStyle::State_Horizontal;
    option.sortIndicator = QStyleOptionHeader::SortUp;
    const int text = fontMetrics().horizontalAdvance(
        model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
    const int height = qMax(size.height(), this->height());
    for (int width = size.width(), last = size.width() + 8 * height; width < last; ++width) {
        option.rect = QRect(0, 0, width, height);
        if (style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width() >= text) {
            size.setWidth(width);
            break;
        }
    }
    return size;
}

void LSortHeaderCtrl::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    switch (SortArrow(logicalIndex)) {
    case 1:
        option->sortIndicator = QStyleOptionHeader::SortUp;
        break;
    case -1:
        option->sortIndicator = QStyleOptionHeader::SortDown;
        break;
    default:
        option->sortIndicator = QStyleOptionHeader::None;
    }
    // A heading its column cuts ends in "...", as the cells below it do.
    QStyleOptionHeader section = *option;
    section.rect = QRect(sectionViewportPosition(logicalIndex), 0, sectionSize(logicalIndex),
                         viewport()->height());
    const QRect label = style()->subElementRect(QStyle::SE_HeaderLabel, &section, this);
    option->text = option->fontMetrics.elidedText(option->text, Qt::ElideRight, label.width());
}
