#include "foundation/controls/LProgramStyle.h"

#include "foundation/ThemeIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QToolBar>

#include <optional>

namespace {

// What the base style keeps free beside a window's title in its title bar.
constexpr int kTitleMargins = 16;

} // namespace

LProgramStyle::LProgramStyle(QStyle* base)
    : QProxyStyle(base)
{}

QIcon LProgramStyle::standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                                  const QWidget* widget) const
{
    if (pixmap == SP_ToolBarHorizontalExtensionButton ||
        pixmap == SP_ToolBarVerticalExtensionButton) {
        // The bar asks for its arrow as it is made; only the option's direction counts.
        const QPointer<QStyle> base = baseStyle();
        const std::optional<QStyleOption> kept =
            option ? std::optional<QStyleOption>(*option) : std::nullopt;
        return ThemeIconEngine::Later([base, pixmap, kept] {
            return base ? base->standardIcon(pixmap, kept ? &*kept : nullptr) : QIcon();
        });
    }
    return QProxyStyle::standardIcon(pixmap, option, widget);
}

QPixmap LProgramStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                           const QStyleOption* option) const
{
    QPixmap generated = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    if (mode != QIcon::Disabled || generated.isNull())
        return generated;
    QPixmap faded(generated.size());
    faded.setDevicePixelRatio(generated.devicePixelRatio());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setOpacity(0.45);
    painter.drawPixmap(0, 0, generated);
    return faded;
}

void LProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const
{
    if (element == PE_IndicatorToolBarSeparator && widget) {
        // Qt's separator names its bar as the widget and paints on itself.
        const QWidget* separator = widget;
        if (qobject_cast<const QToolBar*>(widget) && painter)
            if (const auto* device = dynamic_cast<const QWidget*>(painter->device()))
                separator = device;
        if (SeparatesNothing(*separator))
            return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void LProgramStyle::DrawVisibleThumb(const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const
{
    // Fusion draws the thumb nearly white on a light grey groove: in a long list it is hard to
    // find. Other styles draw one that stands out already.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (!bar || bar->maximum <= bar->minimum || !(bar->state & State_Enabled) ||
        baseStyle()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        return;
    const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    if (thumb.width() < 6 || thumb.height() < 6)
        return;
    const bool pressed =
        (bar->state & State_Sunken) && (bar->activeSubControls & SC_ScrollBarSlider);
    const bool hovered =
        (bar->state & State_MouseOver) && (bar->activeSubControls & SC_ScrollBarSlider);
    QColor fill = bar->palette.color(QPalette::Mid);
    if (pressed)
        fill = fill.darker(125);
    else if (hovered)
        fill = fill.darker(112);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(thumb).adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    painter->restore();
}

void LProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (control == CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        DrawVisibleThumb(option, painter, widget);
        return;
    }
    const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
    if (control != CC_TitleBar || !bar || !widget || bar->text.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The window area's own title bar cuts the title at its end.
    QString title = widget->windowTitle();
    title.replace(QStringLiteral("[*]"),
                  widget->isWindowModified() ? QStringLiteral("*") : QString());
    QStyleOptionTitleBar shown = *bar;
    shown.text = title;
    // The style draws the title in the painter's font and cuts it again at its end to the label
    // less its margins: the title is made to fit that room, or the name would lose its end.
    const QFontMetrics metrics = painter->fontMetrics();
    const int room =
        subControlRect(CC_TitleBar, &shown, SC_TitleBarLabel, widget).width() - kTitleMargins;
    // A path keeps its file's name whole where that fits, and gives up the folders before it.
    const qsizetype slash = title.lastIndexOf(u'/');
    const QString name = slash < 0 ? QString() : title.mid(slash);
    const int nameWidth = metrics.horizontalAdvance(name);
    if (metrics.horizontalAdvance(title) <= room || name.isEmpty() ||
        nameWidth + metrics.horizontalAdvance(u"\u2026"_qs) > room)
        shown.text = metrics.elidedText(title, Qt::ElideMiddle, room);
    else
        shown.text =
            metrics.elidedText(title.left(slash), Qt::ElideMiddle, room - nameWidth) + name;
    QProxyStyle::drawComplexControl(control, &shown, painter, widget);
}

bool LProgramStyle::SeparatesNothing(const QWidget& separator)
{
    const auto* bar = qobject_cast<const QToolBar*>(separator.parentWidget());
    if (!bar)
        return false;
    // The tools shown, in their order: those behind the arrow are hidden. Of separators side
    // by side between two tools the first one separates them.
    bool toolBefore = false;
    const QWidget* runFirst = nullptr; // the first separator since the last tool
    bool found = false;
    bool separates = false; // the separator is first of its run, after a tool
    for (QAction* action : bar->actions()) {
        const QWidget* tool = bar->widgetForAction(action);
        if (!tool || tool->isHidden())
            continue;
        if (action->isSeparator()) {
            if (!runFirst)
                runFirst = tool;
            if (tool == &separator) {
                found = true;
                separates = runFirst == tool && toolBefore;
            }
            continue;
        }
        if (found)
            return !separates; // a tool after it
        runFirst = nullptr;
        toolBefore = true;
    }
    return found; // none after it
}

void LProgramStyle::Install()
{
    // The proxy takes the style in use (the one the command line or the desktop chose) as its
    // own; the application then leaves it to the proxy.
    if (!qobject_cast<LProgramStyle*>(QApplication::style()))
        QApplication::setStyle(new LProgramStyle(QApplication::style()));
}

QString LProgramStyle::BaseName()
{
    QStyle* style = QApplication::style();
    if (auto* proxy = qobject_cast<QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}
