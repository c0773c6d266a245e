// The program's style as a desktop shows it that gives dialog buttons icons: the test platform's
// own style gives them none.
#pragma once

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

class ButtonsWithIcons : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

// Puts the program under that style; the style named is the one to go back to.
inline QString UseButtonsWithIcons()
{
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new ButtonsWithIcons(QStyleFactory::create(styleName)));
    return styleName;
}
