/*
 * Paints one designer object per call to Draw, which chooses the path by kind: the application
 * style for buttons, MaskenElement for labels, group frames and pictures, and DrawDataObject for
 * the rest. A data object is built up in layers, from fill and frame to arrows and field name, so
 * later steps cover earlier ones. Selection marks go on last. Draw saves and restores the painter,
 * which lets the helpers leave pen, brush and font changed; code that calls DrawFieldFrame or
 * DrawSelectionMarks directly has to expect a changed pen.
 */
#include "maskdesigner/MaskeObjektMaler.h"

#include "addresswindow/fields/FieldStyle.h"
#include "addresswindow/form/MaskenElement.h"
#include "designer/AuswahlTracker.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace MaskeObjektMaler {

namespace {

const QColor kMarkColour(0, 0, 128);

int ScrollBarExtent()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// The arrow primitive paints just the arrow, so the button colour is filled in first; otherwise
// the track or the field's fill would show behind it.
void DrawArrow(QPainter& painter, const QRect& rect, QStyle::PrimitiveElement arrow)
{
    QStyleOption option;
    option.rect = rect;
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    painter.fillRect(rect, option.palette.color(QPalette::Button));
    QApplication::style()->drawPrimitive(arrow, &option, &painter);
}

// The callers subtract frame and scroll bars from the clip, so a small field can leave it with no
// area, and then nothing is drawn. A long name is cut off at the clip's edge. Saving the painter
// confines the clip to this one text.
void DrawFieldName(QPainter& painter, const MaskObject& record, QRect clip)
{
    if (clip.width() <= 0 || clip.height() <= 0)
        return;
    painter.save();
    painter.setClipRect(clip);
    painter.drawText(clip.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, record.field);
    painter.restore();
}

void DrawDataObject(QPainter& painter, const MaskeObjekt& object, const MaskenHintergrund& bg)
{
    const MaskObject& record = object.record;
    QRect rect = record.rect.normalized();
    const int style = object.FrameStyle();
    const int sb = ScrollBarExtent();
    painter.setFont(FieldStyle::DrawingFont(record));
    const QFontMetrics metrics = painter.fontMetrics();
    // The stored height is ignored for these two kinds, which are drawn as a closed one-line
    // control. A stored height of 80 becomes 23, or 30 when the font's X is 30 pixels high.
    if (record.kind == MaskKind::ComboBox || record.kind == MaskKind::ListBox)
        rect.setHeight(qMax(23, metrics.boundingRect(u'X').height()));
    // A fill in the button face colour is skipped on a plain page. With a page colour or picture
    // behind the object it has to be painted, or the background would show through the field.
    // Check boxes are never filled.
    const bool fills = record.kind != MaskKind::CheckBox;
    if (fills && (record.fillColor != MaskeObjekt::ButtonFace() || bg.fillOn || bg.pictureMode))
        painter.fillRect(rect, record.fillColor);
    painter.setPen(record.textColor);
    // Space kept free for the frame at the right and bottom of the name: 4 pixels with a frame
    // style, 2 without.
    const int inset = style == 0 ? 2 : 4;
    switch (record.kind) {
    case MaskKind::Edit:
    case MaskKind::AddressNumber:
        DrawFieldFrame(painter, rect, style, record.fillColor);
        // DrawFieldFrame leaves the pen in an edge colour, so the text colour is set again before
        // the name is drawn.
        painter.setPen(record.textColor);
        DrawFieldName(painter, record, rect.adjusted(0, 0, -inset, -inset));
        break;
    case MaskKind::MultiLineEdit: {
        DrawFieldFrame(painter, rect, style, record.fillColor);
        // For this kind decimals selects the scroll bars: 1 vertical, 2 horizontal, 3 both.
        const bool vertical = record.decimals == 1 || record.decimals == 3;
        const bool horizontal = record.decimals == 2 || record.decimals == 3;
        const int x = rect.left(), y = rect.top();
        // w and h are what remains beside the bars. With a width of 200 and bars of 17, w is 183
        // and the vertical bar covers columns 181 to 197, which leaves 198 and 199 for the frame.
        const int w = vertical ? rect.width() - sb : rect.width();
        const int h = horizontal ? rect.height() - sb : rect.height();
        const QColor track = QApplication::palette().color(QPalette::Midlight);
        if (vertical) {
            painter.fillRect(QRect(x + w - 2, y + 2, sb, h - 3), track);
            DrawArrow(painter, QRect(x + w - 2, y + 2, sb, sb), QStyle::PE_IndicatorArrowUp);
            DrawArrow(painter, QRect(x + w - 2, y + h - sb - 1, sb, sb),
                      QStyle::PE_IndicatorArrowDown);
        }
        if (horizontal) {
            painter.fillRect(QRect(x + 2, y + h - 1, w - 4, sb), track);
            DrawArrow(painter, QRect(x + 2, y + h - 1, sb, sb), QStyle::PE_IndicatorArrowLeft);
            DrawArrow(painter, QRect(x + w - sb - 1, y + h - 1, sb, sb),
                      QStyle::PE_IndicatorArrowRight);
        }
        painter.setPen(record.textColor);
        // The bars start 1 or 2 pixels inside w and h, so the clip gives up 2 more pixels on a
        // side that has a bar.
        DrawFieldName(
            painter, record,
            QRect(x, y, w - inset - (vertical ? 2 : 0), h - inset - (horizontal ? 2 : 0)));
        break;
    }
    case MaskKind::ComboBox:
    case MaskKind::ListBox:
        DrawFieldFrame(painter, rect, style, record.fillColor);
        // The drop-down button stays 2 pixels away from the top, right and bottom edges so that it
        // does not cover the frame.
        DrawArrow(painter, QRect(rect.right() - sb - 1, rect.top() + 2, sb, rect.height() - 4),
                  QStyle::PE_IndicatorArrowDown);
        painter.setPen(record.textColor);
        // Keeps 6 pixels between name and button. With a width of 120 and a button of 17, the name
        // ends at column 94 and the button starts at 101.
        DrawFieldName(painter, record,
                      QRect(rect.topLeft(), QSize(rect.width() - sb - 8, rect.height())));
        break;
    case MaskKind::CheckBox: {
        QStyleOptionButton option;
        // The 13 pixel box is centred vertically, so a height of 25 leaves 6 pixels above and
        // below. It is drawn ticked whatever the record holds.
        option.rect = QRect(rect.left(), rect.top() + (rect.height() - 13) / 2, 13, 13);
        option.state = QStyle::State_Enabled | QStyle::State_On;
        option.palette = QApplication::palette();
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
        const int lineHeight = metrics.boundingRect(u'X').height();
        // The caption needs a rectangle higher than its line; in a lower one just the box appears.
        if (!record.text.isEmpty() && lineHeight < rect.height()) {
            const int gap = qMax(6, metrics.horizontalAdvance(u' '));
            const QRect textRect(rect.left() + 13 + gap,
                                 rect.top() + (rect.height() - lineHeight) / 2,
                                 rect.width() - 13 - gap, lineHeight);
            painter.save();
            painter.setClipRect(textRect);
            painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                             record.text);
            painter.restore();
        }
        break;
    }
    default:
        break;
    }
}

void DrawButton(QPainter& painter, const MaskeObjekt& object)
{
    const MaskObject& record = object.record;
    QStyleOptionButton option;
    option.rect = record.rect.normalized();
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    // Role 0 gets the default button look. AddDefaultCard gives that role to the OK button of a
    // new dialog.
    if (record.role == 0)
        option.features = QStyleOptionButton::DefaultButton;
    option.text = record.text;
    option.palette = QApplication::palette();
    option.palette.setColor(QPalette::ButtonText, record.textColor);
    painter.setFont(FieldStyle::DrawingFont(record));
    // Taken after setFont, because the style measures the caption with the option's metrics and
    // not with the painter's font.
    option.fontMetrics = painter.fontMetrics();
    QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &painter);
}

void DrawPlaceholder(QPainter& painter, const MaskeObjekt& object)
{
    const QRect rect = object.record.rect.normalized();
    // Beyond 41 pixels the 21 pixel icon keeps about 10 pixels free on every side; smaller
    // pictures get no icon.
    if (rect.width() <= 41 || rect.height() <= 41)
        return;
    const QIcon icon = QIcon::fromTheme(object.record.kind == MaskKind::PictureField
                                            ? QStringLiteral("insert-image")
                                            : QStringLiteral("image-x-generic"));
    icon.paint(&painter, QRect(rect.center() - QPoint(10, 10), QSize(21, 21)));
}

} // namespace

// Draws nothing for styles other than 1, 3, 5 and 6. The edges r and b are the last pixels inside
// the rectangle, so a frame never reaches beyond it.
void DrawFieldFrame(QPainter& painter, const QRect& rect, int style, const QColor& fill)
{
    const QPalette palette = QApplication::palette();
    const QColor light = palette.color(QPalette::Light), face = palette.color(QPalette::Button),
                 shadow = palette.color(QPalette::Mid);
    const int x = rect.left(), y = rect.top(), r = rect.left() + rect.width() - 1,
              b = rect.top() + rect.height() - 1;
    // Draws one ring, inset pixels in from the edge. The bottom and right lines come second, so
    // they own the bottom left and top right corners.
    const auto frame = [&](int inset, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(x + inset, y + inset, r - inset, y + inset);
        painter.drawLine(x + inset, y + inset, x + inset, b - inset);
        painter.setPen(bottomRight);
        painter.drawLine(x + inset, b - inset, r - inset, b - inset);
        painter.drawLine(r - inset, y + inset, r - inset, b - inset);
    };
    switch (style) {
    case 1:
        frame(0, shadow, light);
        frame(1, Qt::black, face);
        break;
    case 3:
        painter.fillRect(rect, fill);
        painter.setPen(Qt::black);
        // drawRect with a one pixel pen covers one column and row more than its size, hence the
        // -1: a rectangle 100 wide is outlined on columns 0 to 99.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        break;
    case 5:
        frame(0, shadow, light);
        break;
    case 6:
        frame(0, light, Qt::black);
        frame(1, Qt::white, shadow);
        painter.setPen(face);
        // The third ring, at inset 2. In a rectangle 100 wide it runs from column 2 to 97,
        // directly inside the ring at inset 1.
        painter.drawRect(rect.adjusted(2, 2, -3, -3));
        break;
    default:
        break;
    }
}

void DrawSelectionMarks(QPainter& painter, const QRect& rect, bool current)
{
    painter.setPen(kMarkColour);
    painter.setBrush(current ? QBrush(kMarkColour) : QBrush(Qt::white));
    for (int code = 0; code < 8; ++code)
        painter.drawRect(AuswahlTracker::HandleRect(rect, code).adjusted(0, 0, -1, -1));
    painter.setBrush(Qt::NoBrush);
}

void Draw(QPainter& painter, const MaskeObjekt& object, const MaskenHintergrund& background)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    switch (object.record.kind) {
    case MaskKind::Button:
        DrawButton(painter, object);
        break;
    case MaskKind::Label:
    case MaskKind::GroupFrame:
    case MaskKind::Picture:
    case MaskKind::PictureField: {
        // The designer shows the picture field's name where the form shows the record's picture.
        MaskObject shown = object.record;
        // Works on a copy, so the object's own text stays as it is. With decimals 3 the stored
        // text is shown instead of the field name.
        if (shown.kind == MaskKind::PictureField && shown.decimals != 3)
            shown.text = shown.field;
        MaskenElement(shown, object.picture).Draw(painter);
        if (object.picture.isNull() &&
            (shown.kind == MaskKind::Picture || shown.kind == MaskKind::PictureField))
            DrawPlaceholder(painter, object);
        break;
    }
    default:
        DrawDataObject(painter, object, background);
        break;
    }
    if (object.selected)
        DrawSelectionMarks(painter, object.record.rect.normalized(), object.current);
    painter.restore();
}

} // namespace MaskeObjektMaler
