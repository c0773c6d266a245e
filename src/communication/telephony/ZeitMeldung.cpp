/*
 * Takes a message box through one second of grace, a quiet time and a time of attention that ends
 * in done(TimedOut), using two single-shot timers. Showing the box starts the sequence, and an
 * event filter on the application leads it back to the start of the quiet time when the user acts
 * in the box.
 */
#include "communication/telephony/ZeitMeldung.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

ZeitMeldung::ZeitMeldung(Icon icon, const QString& caption, const QString& text,
                         StandardButtons buttons, int timeout, int flash, QWidget* parent)
    : QMessageBox(icon, caption, text, buttons, parent)
    , m_quiet(new QTimer(this))
    , m_flash(new QTimer(this))
{
    m_quiet->setSingleShot(true);
    m_flash->setSingleShot(true);
    // The first second belongs to the box alone; then quiet time and attention share the rest.
    if (timeout > 1000) {
        // With timeout 30000 and flash 5000 the rest is 29000: 24000 quiet, 5000 attention. A
        // flash longer than the rest is cut to it and leaves no quiet time.
        const int rest = timeout - 1000;
        m_flashMs = std::min(flash, rest);
        m_quietMs = rest - m_flashMs;
        m_watching = true;
    }
    connect(m_quiet, &QTimer::timeout, this, &ZeitMeldung::Attention);
    connect(m_flash, &QTimer::timeout, this, [this] { done(TimedOut); });
}

void ZeitMeldung::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    if (!m_watching)
        return;
    // Keys and clicks go to the buttons rather than the box, so the filter has to sit on the
    // application.
    qApp->installEventFilter(this);
    QTimer::singleShot(1000, this, &ZeitMeldung::StartQuiet);
}

void ZeitMeldung::StartQuiet()
{
    m_flash->stop();
    m_quiet->start(m_quietMs);
}

void ZeitMeldung::Attention()
{
    if (m_flashMs <= 0) {
        done(TimedOut);
        return;
    }
    raise();
    activateWindow();
    QApplication::alert(this, m_flashMs);
    m_flash->start(m_flashMs);
}

bool ZeitMeldung::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && (widget == this || isAncestorOf(widget))) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            // Neither timer runs in the first second, so input then does not start the quiet time
            // early.
            if (m_quiet->isActive() || m_flash->isActive())
                StartQuiet();
            break;
        default:
            break;
        }
    }
    return QMessageBox::eventFilter(watched, event);
}
