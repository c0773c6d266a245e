/*
 * Installs one filter object on a control and its descendant widgets, and extends itself to later
 * ones through their ChildAdded events, which are not offered to Filter.
 */
#include "foundation/controls/ControlGuard.h"

#include <QChildEvent>
#include <QWidget>

ControlGuard::ControlGuard(QWidget& control)
    : QObject(&control)
{
    Watch(control);
}

bool ControlGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        // A child can arrive with parts of its own, so Watch covers its descendants too.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            Watch(*child);
    } else if (Filter(*watched, *event)) {
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ControlGuard::Watch(QWidget& widget)
{
    // Installing again only moves the guard to the front of the widget's filters.
    widget.installEventFilter(this);
    for (QWidget* part : widget.findChildren<QWidget*>())
        part->installEventFilter(this);
}
