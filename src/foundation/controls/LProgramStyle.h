// The program's style: the desktop's own, except that the arrow button of a tool bar or menu bar
// too narrow for its entries gets its picture only when it is first shown. Qt reads that
// picture by asking every installed picture reader whether it knows the file, which costs each
// start several milliseconds for a button that a wide enough window never shows. Disabled
// pictures are paler than the desktop style makes them. A scroll bar's thumb stands out from its
// groove. A tool bar shows no separator at its ends, next to its arrow or beside another
// separator, however many of its tools have room.
#pragma once

#include <QProxyStyle>

class LProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit LProgramStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // A disabled picture is the desktop's, faded, so that a dark outline icon of a command that
    // cannot run does not pass for one that can.
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // A window's title too long for its title bar is shortened in its middle: the end of a path,
    // the file's name, is what tells windows of one folder's files apart.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    // Whether a tool bar's separator stands at an end of the tools shown, in front of the bar's
    // arrow or beside another separator, where it separates nothing.
    static bool SeparatesNothing(const QWidget& separator);

    // Makes the program's style, around the desktop's, the application's.
    static void Install();
    // The name of the style that the application's style wraps (or is).
    static QString BaseName();

private:
    void DrawVisibleThumb(const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const;
};
