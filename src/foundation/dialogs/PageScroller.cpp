/*
 * Reports the page's full wanted size as its own hint, since QScrollArea caps its hint and a large
 * page would scroll needlessly.
 */
#include "foundation/dialogs/PageScroller.h"

PageScroller::PageScroller(QWidget* page, QWidget* parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(page);
    viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
}

QSize PageScroller::sizeHint() const
{
    const QSize page = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
    return page + QSize(2 * frameWidth(), 2 * frameWidth());
}
