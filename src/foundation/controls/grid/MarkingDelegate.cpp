/*
 * Paints a marked row's cell in two steps: the selected row background first, then the ordinary
 * cell over it, from a copy of the option because the caller's is const.
 */
#include "foundation/controls/grid/MarkingDelegate.h"

#include "foundation/controls/grid/LGridCtrl.h"

#include <QApplication>

void MarkingDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem marked(option);
    MarkRow(painter, marked, index);
    QStyledItemDelegate::paint(painter, marked, index);
}

void MarkingDelegate::MarkRow(QPainter* painter, QStyleOptionViewItem& option,
                              const QModelIndex& index)
{
    // Without a widget, or in one that is no LGridCtrl, the cast gives null and the cell is
    // painted as usual.
    const auto* grid = qobject_cast<const LGridCtrl*>(option.widget);
    if (!grid || !grid->Marks() || !grid->IsRowMarked(index.row()))
        return;
    option.state |= QStyle::State_Selected;
    const QStyle* style = option.widget->style();
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, painter, option.widget);
}
