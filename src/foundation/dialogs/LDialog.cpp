/*
 * Watches the child widgets' input through an event filter and folds a burst of it into one
 * deferred UpdateControls.
 */
#include "foundation/dialogs/LDialog.h"

#include "foundation/dialogs/KeysBackToOwner.h"

#include <QEvent>
#include <QTimer>

LDialog::LDialog(QWidget* parent)
    : QDialog(parent)
{
    // Many of the program's dialogs close themselves after their closing message.
    new KeysBackToOwner(*this);
}

void LDialog::ScheduleUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared first, so that a request made inside UpdateControls queues another round instead
        // of being dropped.
        m_updatePending = false;
        UpdateControls();
    });
}

void LDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Children created after this are not watched until the dialog is shown again.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    UpdateControls();
}

bool LDialog::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
        ScheduleUpdate();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
