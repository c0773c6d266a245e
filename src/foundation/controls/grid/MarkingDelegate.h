// The cell painter of a grid that marks whole rows (LGridCtrl::MarkWholeRows): Qt's table draws a
// cell as selected only from its own selection, which then holds nothing, so the marked rows'
// cells are drawn as selected here, background and text.
#pragma once

#include <QStyledItemDelegate>

class MarkingDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    // For a cell of a marked row: draws the row's background as a selected row's and gives the
    // option the selected state.
    static void MarkRow(QPainter* painter, QStyleOptionViewItem& option, const QModelIndex& index);
};
