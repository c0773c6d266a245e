// The wait cursor for the lifetime of the object; nested ones restore in reverse order.
#pragma once

#include <QGuiApplication>

class LWaitCursor
{
public:
    LWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~LWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    LWaitCursor(const LWaitCursor&) = delete;
    LWaitCursor& operator=(const LWaitCursor&) = delete;
};
