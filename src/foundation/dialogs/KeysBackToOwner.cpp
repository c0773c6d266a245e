#include "foundation/dialogs/KeysBackToOwner.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <algorithm>

KeysBackToOwner::KeysBackToOwner(QWidget& dialog)
    : QObject(&dialog)
{
    dialog.installEventFilter(this);
}

bool KeysBackToOwner::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        QWidget* owner = QApplication::activeWindow();
        if (!owner || owner == dialog)
            owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        m_owner = owner;
    } else if (event->type() == QEvent::Hide && !event->spontaneous() && m_owner) {
        const QPointer<QWidget> gone = dialog;
        GiveBack(m_owner, gone);
        // Once now, once after the events of the dialog's going, once after the window
        // manager's answer to them; a window shown meanwhile (the next dialog) keeps them.
        const QWidgetList before = QApplication::topLevelWidgets();
        std::vector<QPointer<QWidget>> shown(before.begin(), before.end());
        for (const int delay : {0, 100})
            QTimer::singleShot(delay, m_owner.data(), [owner = m_owner, gone, shown] {
                if (!ShownSince(shown))
                    GiveBack(owner, gone);
            });
    }
    return false;
}

bool KeysBackToOwner::ShownSince(const std::vector<QPointer<QWidget>>& before)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip ||
            window->windowType() == Qt::Popup)
            continue;
        if (std::none_of(before.begin(), before.end(),
                         [window](const QPointer<QWidget>& had) { return had == window; }))
            return true;
    }
    return false;
}

void KeysBackToOwner::GiveBack(const QPointer<QWidget>& owner, const QPointer<QWidget>& dialog)
{
    if (!owner || !owner->isVisible())
        return;
    // A window the program opened meanwhile keeps the keys; only none, a window that has
    // gone, or the dialog or its question gives them back.
    QWidget* active = QApplication::activeWindow();
    if (active == owner)
        return;
    const bool ofTheDialog =
        dialog && active && (active == dialog.data() || active->parentWidget() == dialog.data());
    if (active && active->isVisible() && !ofTheDialog)
        return;
    // Another dialog opened meanwhile keeps the keys.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != owner) {
        QWidget* within = owner;
        while (within && within != modal)
            within = within->parentWidget();
        if (!within)
            return;
    }
    owner->activateWindow();
}
