// The program's style: the desktop's own, except that the arrow button of a tool bar or menu bar
// too narrow for its entries gets its picture only when it is first shown. Qt reads that
// picture by asking every installed picture reader whether it knows the file, which costs each
// start several milliseconds for a button that a wide enough window never shows.
#pragma once

#include <QProxyStyle>

class LProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit LProgramStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

    // Makes the program's style, around the desktop's, the application's.
    static void Install();
    // The name of the style that the application's style wraps (or is).
    static QString BaseName();
};
