#include "shell/SteadyFocusSubWindow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTimer>

void SteadyFocusSubWindow::changeEvent(QEvent* event)
{
    constexpr Qt::WindowStates kSized = Qt::WindowMinimized | Qt::WindowMaximized;
    const Qt::WindowStates old = event->type() == QEvent::WindowStateChange
                                     ? static_cast<QWindowStateChangeEvent*>(event)->oldState()
                                     : windowState();
    // Becoming active or inactive changes the state too.
    if (!((old ^ windowState()) & kSized)) {
        QMdiSubWindow::changeEvent(event);
        return;
    }
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (focus == this || !isAncestorOf(focus))
        focus = nullptr;
    if (isMinimized()) {
        // The control gives the focus up to the window, as to another window, and gets it back
        // when the window is restored.
        m_beforeMinimised = focus;
        if (focus)
            setFocus(Qt::OtherFocusReason);
        QMdiSubWindow::changeEvent(event);
        return;
    }
    if (old & Qt::WindowMinimized) {
        QMdiSubWindow::changeEvent(event);
        // The content shows again once the window area has laid it out.
        QTimer::singleShot(0, this, [this, back = std::exchange(m_beforeMinimised, nullptr)] {
            QWidget* now = QApplication::focusWidget();
            if (back && back->isVisible() && back->isEnabled() && isAncestorOf(now))
                back->setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    if (!focus) {
        QMdiSubWindow::changeEvent(event);
        return;
    }
    // Between normal and maximised the window itself holds the focus while it changes, without a
    // word to the control, which gets it back as it had it: its caret in place, its selection
    // kept.
    m_changingState = true;
    setFocus(Qt::NoFocusReason);
    QMdiSubWindow::changeEvent(event);
    m_changingState = false;
    QWidget* now = QApplication::focusWidget();
    // The control gets the focus back also while the window is still to be shown; one the window
    // area has passed it to meanwhile gets it only when the control cannot take it.
    if (!focus || now == focus || !isAncestorOf(now) || (now != this && !focus->isVisible()))
        return;
    focus->setFocus(Qt::NoFocusReason);
    // That control has it no longer.
    if (now != this) {
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(now, &out);
    }
}

bool SteadyFocusSubWindow::focusNextPrevChild(bool next)
{
    if (m_changingState)
        return true;
    return QMdiSubWindow::focusNextPrevChild(next);
}
