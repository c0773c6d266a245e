// Draws the cells of a list: the row's colours, the text 5 pixels in from the cell's edge and cut
// with "..." when it does not fit, and the grid lines the list asks for.
#pragma once

#include <QStyledItemDelegate>

class ListCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // True when the text needs more than the cell's width.
    static bool IsCut(const QFontMetrics& metrics, const QString& text, int cellWidth);

    static constexpr int kTextMargin = 5;
    // A row is this much higher than its text.
    static constexpr int kRowPadding = 6;

    bool horizontalLines = true;
    bool verticalLines = true;
    // When off, selected rows look like the others unless the list has the focus.
    bool showSelectionAlways = true;
    // When on, the rows are as high as a list's rows (a tree's rows take the delegate's height;
    // a list sets its own).
    bool paddedRows = false;
};
