// A page of a dialog in a scroll area of its own: as large as the page wants where the screen
// has room, and scrolling where it has not, so that the dialog and its buttons always fit.
#pragma once

#include <QScrollArea>

class PageScroller : public QScrollArea
{
public:
    explicit PageScroller(QWidget* page, QWidget* parent = nullptr);

    QSize sizeHint() const override;
};
