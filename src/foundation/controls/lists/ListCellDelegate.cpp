/*
 * Paints a list cell in layers: the style draws the background, then the delegate adds the image,
 * the text and the grid lines itself. For this paint takes text and icon out of a copy of the
 * option before handing it to the style. IsCut and paint share kTextMargin, so the test for a cut
 * text agrees with the room the text is drawn in, and sizeHint adds the same margins to the width
 * it asks for.
 */
#include "foundation/controls/lists/ListCellDelegate.h"

#include "foundation/Drawing.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

bool ListCellDelegate::IsCut(const QFontMetrics& metrics, const QString& text, int cellWidth)
{
    // The margin counts on both sides: a cell 100 wide holds a text of 90, and one of 91 is cut.
    return metrics.horizontalAdvance(text) > cellWidth - 2 * kTextMargin;
}

void ListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* view = option.widget;
    const bool focused = view && view->hasFocus();
    // Has to happen before selected is read, so that the background, the image's opacity and the
    // ink agree.
    if (!showSelectionAlways && !focused)
        item.state &= ~QStyle::State_Selected;
    const bool selected = item.state & QStyle::State_Selected;
    const QString text = item.text;
    const QIcon image = item.icon;
    // Emptied so that the style does not draw text and icon a second time under the ones drawn
    // below; without the focus state it draws no focus frame either.
    item.text.clear();
    item.icon = QIcon();
    item.features &= ~QStyleOptionViewItem::HasDecoration;
    item.state &= ~QStyle::State_HasFocus;
    QStyle* style = view ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, view);

    painter->save();
    QRect cell = option.rect;
    if (!image.isNull()) {
        // In a cell 20 high starting at 0 the side is 16, the image covers 2 to 17, and the text
        // area then begins at 18 plus the margin, 23.
        const int side = qMin(cell.height() - 2, 16);
        const QRect place(cell.left() + 2, cell.top() + (cell.height() - side) / 2, side, side);
        painter->setOpacity(selected ? 0.5 : 1.0);
        image.paint(painter, place);
        painter->setOpacity(1.0);
        cell.setLeft(place.right() + 1);
    }
    const QRect textArea = cell.adjusted(kTextMargin, 0, -kTextMargin, 0);
    // IsCut takes the margins off by itself and so gets the cell's width, while the fitting gets
    // the text area's, which is already without them.
    QString shown = IsCut(option.fontMetrics, text, cell.width())
                        ? FitTextToWidth(option.fontMetrics, text, textArea.width())
                        : text;
    // A cell too narrow for a letter beside the ellipsis shows the ellipsis, never a blank that
    // reads as an empty field.
    if (shown.isEmpty() && !text.isEmpty())
        shown = kCutMark.toString();
    // Later choices win: the cell's own colour replaces the palette's unless the row is selected,
    // and the disabled colour replaces both.
    QColor ink = item.palette.color(focused ? QPalette::Active : QPalette::Inactive,
                                    selected ? QPalette::HighlightedText : QPalette::Text);
    const QVariant own = index.data(Qt::ForegroundRole);
    if (!selected && own.canConvert<QColor>())
        ink = own.value<QColor>();
    if (!(option.state & QStyle::State_Enabled))
        ink = item.palette.color(QPalette::Disabled, QPalette::Text);
    painter->setPen(ink);
    const bool cut = shown != text;
    // A cut text is set from the left whatever alignment the column has.
    const Qt::Alignment horizontal =
        cut ? Qt::AlignLeft : (item.displayAlignment & Qt::AlignHorizontal_Mask);
    painter->drawText(textArea, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);

    painter->setPen(item.palette.color(QPalette::Midlight).darker(105));
    // The lines use option.rect, not cell, whose left edge has moved past the image, so they span
    // the full cell.
    if (horizontalLines)
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    if (verticalLines)
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

QSize ListCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += 2 * kTextMargin;
    // With a font 16 high the row becomes at least 22 high.
    if (paddedRows)
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + kRowPadding));
    return size;
}
