/*
 * Connects the zoom box's signals to the derived box's Apply and Follow, and gives the keyboard
 * back to the window served. Since the handlers run only on later signals, the pure virtual
 * methods are not called during construction.
 */
#include "shell/ActiveWindowZoomBox.h"

#include <QKeyEvent>
#include <QMdiArea>

ActiveWindowZoomBox::ActiveWindowZoomBox(QWidget* parent, bool f6LeadsBack)
    : LZoomComboBox(parent)
    , m_f6LeadsBack(f6LeadsBack)
{
    setObjectName(QStringLiteral("Zoom"));
    connect(this, &LZoomComboBox::ZoomChosen, this, [this] { Apply(); });
    connect(this, &LZoomComboBox::ZoomEntered, this, [this] { Apply(); });
    connect(this, &LZoomComboBox::ZoomCancelled, this, [this] { Cancel(); });
    if (auto* area = CMainFrame::Instance()->findChild<QMdiArea*>())
        connect(area, &QMdiArea::subWindowActivated, this, [this] { Follow(); });
}

void ActiveWindowZoomBox::Cancel()
{
    Follow();
    if (QWidget* served = Served())
        served->setFocus(Qt::ShortcutFocusReason);
}

void ActiveWindowZoomBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+F6 or Alt+F6 goes to the base class, as does F6 when nothing is served.
    if (m_f6LeadsBack && event->key() == Qt::Key_F6 && !(mods & ~Qt::ShiftModifier)) {
        if (QWidget* served = Served()) {
            served->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    LZoomComboBox::keyPressEvent(event);
}
