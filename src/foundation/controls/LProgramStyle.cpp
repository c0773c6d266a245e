#include "foundation/controls/LProgramStyle.h"

#include "foundation/ThemeIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <optional>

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
