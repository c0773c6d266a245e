/*
 * Draws idle controls itself with a thin border and hands the rest to the wrapped style. Polishing
 * turns on hover repaints for the widgets concerned; the draw methods then ask IsActive about the
 * option's state at each paint, so the style keeps no record of which control is active. Simple
 * parts go through drawPrimitive, while combo and spin boxes, whose arrows belong to the picture,
 * go through drawComplexControl. None of this shows until InstallFlatLook has made the style the
 * application's.
 */
#include "foundation/controls/flatlook/LFlatStyle.h"

#include "platform/Settings.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

LFlatStyle::LFlatStyle(QStyle* base)
    : LProgramStyle(base)
{}

// State_On counts like hover and press, so a push button that is checked keeps its normal look
// after the mouse has left. With byFocus false, a control that merely has the focus does not count
// as active.
bool LFlatStyle::IsActive(const QStyleOption& option, bool byFocus)
{
    const QStyle::State active = QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On |
                                 (byFocus ? QStyle::State_HasFocus : QStyle::State_None);
    return (option.state & active) != 0;
}

void LFlatStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // WA_Hover makes Qt repaint the widget when the mouse enters or leaves it; without it the old
    // look could stay until some other repaint.
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
        qobject_cast<QAbstractScrollArea*>(widget))
        widget->setAttribute(Qt::WA_Hover);
}

void LFlatStyle::DrawFlatFrame(QPainter* painter, const QRect& rect, const QPalette& palette,
                               bool enabled, bool fillWithBase) const
{
    painter->save();
    painter->fillRect(rect, palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                                          fillWithBase ? QPalette::Base : QPalette::Button));
    painter->setPen(palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so a 100 by 20
    // control asks for 99 by 19 to keep its right and bottom edges.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

void LFlatStyle::DrawFlatIndicator(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter) const
{
    const bool enabled = option->state & State_Enabled;
    const QPalette& palette = option->palette;
    const QRect box = option->rect.adjusted(0, 0, -1, -1);
    painter->save();
    // Smoothing is for the circle; the square box keeps sharp edges and turns it on later just for
    // the slanted tick.
    painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
    painter->setPen(palette.color(QPalette::Mid));
    painter->setBrush(
        palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Base));
    const QColor mark =
        palette.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    if (element == PE_IndicatorRadioButton) {
        painter->drawEllipse(box);
        if (option->state & State_On) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(mark);
            // The dot leaves 30 % free on each side: for a 13-pixel indicator the box is 12 wide,
            // the margin 3.6 and the dot 4.8 across.
            painter->drawEllipse(QRectF(box).adjusted(box.width() * 0.3, box.height() * 0.3,
                                                      -box.width() * 0.3, -box.height() * 0.3));
        }
    } else {
        painter->drawRect(box);
        const QRectF inner = QRectF(box).adjusted(3, 3, -3, -3);
        // The undecided state of a three-state box is tested first and fills the middle instead of
        // drawing a tick.
        if (option->state & State_NoChange) {
            painter->fillRect(inner, palette.color(QPalette::Mid));
        } else if (option->state & State_On) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(mark, 1.6));
            // The tick goes from the middle of the left edge down to the bottom and up to the top
            // right corner. In a 13-pixel indicator at (0, 0) the points are (3, 6), (5.4, 9) and
            // (9, 3).
            const QPointF check[] = {{inner.left(), inner.center().y()},
                                     {inner.left() + inner.width() * 0.4, inner.bottom()},
                                     {inner.right(), inner.top()}};
            painter->drawPolyline(check, 3);
        }
    }
    painter->restore();
}

void LFlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const
{
    const bool enabled = option->state & State_Enabled;
    switch (element) {
    case PE_PanelLineEdit:
        // An edit inside a combo or spin box belongs to the box's frame.
        if (widget && widget->parentWidget() &&
            (qobject_cast<const QComboBox*>(widget->parentWidget()) ||
             qobject_cast<const QAbstractSpinBox*>(widget->parentWidget())))
            break;
        if (!IsActive(*option) || !enabled) {
            DrawFlatFrame(painter, option->rect, option->palette, enabled, true);
            return;
        }
        break;
    case PE_PanelButtonCommand:
        if (!IsActive(*option) || !enabled) {
            DrawFlatFrame(painter, option->rect, option->palette, enabled, false);
            // The default button keeps its mark in the flat look. The highlight outline lies
            // exactly on the border, so it has to be drawn after DrawFlatFrame.
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
                button && button->features & QStyleOptionButton::DefaultButton) {
                painter->save();
                painter->setPen(option->palette.color(QPalette::Highlight));
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                painter->restore();
            }
            return;
        }
        break;
    case PE_IndicatorCheckBox:
    case PE_IndicatorRadioButton:
        if (!IsActive(*option, false) || !enabled) {
            // Only the mouse turns these active; a checked box stays flat while idle.
            if (!(option->state & State_MouseOver)) {
                DrawFlatIndicator(element, option, painter);
                return;
            }
        }
        break;
    // Border only: a fill, as in DrawFlatFrame, could cover what is already painted inside the
    // frame.
    case PE_Frame:
        if (!IsActive(*option)) {
            painter->save();
            painter->setPen(option->palette.color(QPalette::Mid));
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void LFlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const
{
    const bool enabled = option->state & State_Enabled;
    if (control == CC_ComboBox && (!IsActive(*option) || !enabled)) {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        // An editable combo box gets the background of a text field, any other that of a button.
        // The fill covers the whole control, so the arrow has to follow it.
        DrawFlatFrame(painter, option->rect, option->palette, enabled, combo && combo->editable);
        // The copy keeps state and palette, so the arrow matches a disabled box; only the
        // rectangle is replaced.
        QStyleOption arrow = *option;
        arrow.rect =
            subControlRect(control, option, SC_ComboBoxArrow, widget).adjusted(3, 3, -3, -3);
        QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        return;
    }
    if (control == CC_SpinBox && (!IsActive(*option) || !enabled)) {
        DrawFlatFrame(painter, option->rect, option->palette, enabled, true);
        for (auto [sub, element] : {std::pair{SC_SpinBoxUp, PE_IndicatorArrowUp},
                                    std::pair{SC_SpinBoxDown, PE_IndicatorArrowDown}}) {
            QStyleOption arrow = *option;
            // The two arrows share the height of the box, so each gives up less above and below
            // than at the sides: a field of 16 by 10 leaves 12 by 8.
            arrow.rect = subControlRect(control, option, sub, widget).adjusted(2, 1, -2, -1);
            QProxyStyle::drawPrimitive(element, &arrow, painter, widget);
        }
        return;
    }
    LProgramStyle::drawComplexControl(control, option, painter, widget);
}

// QApplication takes ownership of the new style. With the setting at 0 the style in use stays as
// it is.
bool InstallFlatLook()
{
    if (Settings().Int(u"Cool", u"CoolControls") == 0)
        return false;
    // The proxy owns its base, so it wraps a fresh copy of the style in use.
    QApplication::setStyle(new LFlatStyle(QStyleFactory::create(LProgramStyle::BaseName())));
    return true;
}
