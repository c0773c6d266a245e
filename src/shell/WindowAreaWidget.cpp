/*
 * Under a modal dialog, key presses and releases skip QMdiArea's filter and go straight to that of
 * its base, QAbstractScrollArea.
 */
#include "shell/WindowAreaWidget.h"

#include <QApplication>
#include <QEvent>

bool WindowAreaWidget::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (key && QApplication::activeModalWidget())
        return QAbstractScrollArea::eventFilter(watched, event);
    return QMdiArea::eventFilter(watched, event);
}
