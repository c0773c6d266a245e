/*
 * Runs an installed check at a fixed interval. SetCheck and Restart may come in either order, as
 * Restart keeps its settings even without a check.
 */
#include "shell/ReminderTimer.h"

ReminderTimer::ReminderTimer(QObject* parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_check)
            m_check();
    });
}

void ReminderTimer::SetCheck(std::function<void()> check)
{
    m_check = std::move(check);
    Restart(m_active, m_minutes);
}

void ReminderTimer::Restart(bool active, int minutes)
{
    m_active = active;
    m_minutes = minutes;
    m_timer.stop();
    // An interval of 0 would make QTimer fire without pause.
    if (m_check && active && minutes > 0)
        m_timer.start(std::chrono::minutes(minutes));
}

std::chrono::milliseconds ReminderTimer::Period() const
{
    return m_timer.isActive() ? m_timer.intervalAsDuration() : std::chrono::milliseconds(0);
}
