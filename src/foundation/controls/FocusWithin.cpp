/*
 * Searches the focus chain for the next control a container can offer, and gives focus with the
 * attribute and reason that belong to keyboard use.
 */
#include "foundation/controls/FocusWithin.h"

#include <QWidget>

void FocusNextWithin(QWidget& container, QWidget* from)
{
    QWidget* start = from ? from : container.focusWidget();
    if (!start)
        return;
    // The chain is a ring through the whole window, so coming back to the start ends the search
    // with the focus unmoved.
    for (QWidget* next = start->nextInFocusChain(); next && next != start;
         next = next->nextInFocusChain()) {
        // A line edit inside a combo box or spin box is reached through its owner.
        if (next != &container && container.isAncestorOf(next) && next->isEnabled() &&
            next->isVisibleTo(&container) && (next->focusPolicy() & Qt::TabFocus) &&
            !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void FocusVisibly(QWidget& control)
{
    control.window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control.setFocus(Qt::ShortcutFocusReason);
}
