// The strip in a colour button of a designer's format bar: it shows the colour that a click on
// the button gives the selection, the one picked last from its arrow, and the shadow colour
// while the button is greyed.
#pragma once

#include <QColor>
#include <QWidget>

class QToolButton;

class ColourStrip : public QWidget
{
public:
    // `colour` gives the colour the button applies, read each time the strip is drawn.
    ColourStrip(QToolButton& button, QColor& (*colour)());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Under the button's picture, clear of its arrow.
    void Place();

    QToolButton& m_button;
    QColor& (*m_colour)();
};
