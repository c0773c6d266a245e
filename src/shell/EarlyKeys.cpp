#include "shell/EarlyKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <utility>

namespace {

// How long the splash waits over a login shown that has not got the keyboard.
constexpr std::chrono::milliseconds kLoginTakesOver{400};

} // namespace

EarlyKeys* EarlyKeys::s_current = nullptr;

EarlyKeys::EarlyKeys(QWidget* splash)
    : m_splash(splash)
{
    if (!m_splash)
        return;
    s_current = this;
    // Installed after the splash's own filter, this one sees a key first: the key is kept, and
    // does not close the splash.
    QCoreApplication::instance()->installEventFilter(this);
}

EarlyKeys::~EarlyKeys()
{
    if (s_current == this)
        s_current = nullptr;
    CloseSplash();
}

void EarlyKeys::HandTo(QWidget* window)
{
    if (!s_current || s_current->m_done)
        return;
    s_current->m_taker = window;
    // The keys typed so far are taken while the splash still has the keyboard: once the login
    // asks, the splash's own would no longer reach it.
    QCoreApplication::processEvents();
}

void EarlyKeys::CloseSplash()
{
    if (m_splash)
        m_splash->close();
    m_splash.clear();
}

void EarlyKeys::HandOver()
{
    m_done = true;
    QCoreApplication::instance()->removeEventFilter(this);
    CloseSplash();
    const std::vector<Key> keys = std::exchange(m_keys, {});
    for (const Key& key : keys) {
        // Each key goes where the keys before it have put the focus: a Tab moves it on.
        QWidget* target = QApplication::focusWidget();
        if (!target || !m_taker || target->window() != m_taker)
            break;
        QKeyEvent event(key.type, key.key, key.modifiers, key.scanCode, key.virtualKey,
                        key.nativeModifiers, key.text, key.autoRepeat);
        QApplication::sendEvent(target, &event);
    }
}

bool EarlyKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (m_done || !watched->isWidgetType())
        return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    // Until they are handed over, keys that come to the login go after the kept ones.
    const bool keeps = window == m_splash || (m_taker && window == m_taker);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (keeps) {
            const auto* key = static_cast<QKeyEvent*>(event);
            m_keys.push_back({key->type(), key->key(), key->modifiers(), key->text(),
                              key->isAutoRepeat(), key->nativeScanCode(), key->nativeVirtualKey(),
                              key->nativeModifiers()});
            return true;
        }
        break;
    case QEvent::ShortcutOverride:
        // Claimed, so that the key arrives as a key press instead of running a command.
        if (keeps) {
            event->accept();
            return true;
        }
        break;
    case QEvent::Show:
        if (watched != window || window == m_splash ||
            (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
            break;
        if (window == m_taker) {
            // The splash keeps the keyboard until the login has it, and goes then; should the
            // login not get it, the splash does not stay over it.
            QTimer::singleShot(kLoginTakesOver, this, &EarlyKeys::CloseSplash);
            break;
        }
        // Another window takes the place of the splash: a message keeps no keys for the login.
        CloseSplash();
        m_keys.clear();
        m_done = true;
        QCoreApplication::instance()->removeEventFilter(this);
        break;
    case QEvent::WindowActivate:
        // Handed over once the activation has given the login's field the keyboard.
        if (window == m_taker && watched == window)
            QMetaObject::invokeMethod(this, &EarlyKeys::HandOver, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return false;
}
