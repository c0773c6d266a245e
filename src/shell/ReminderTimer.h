// The clock of the appointment reminder: every interval it runs the check that the appointments
// install, which reminds the user of the next appointment of today that asks for it. The
// start-up starts it from the user's settings and the planner page of the options starts or
// stops it again; until a check is installed it stands still.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class ReminderTimer : public QObject
{
    Q_OBJECT

public:
    explicit ReminderTimer(QObject* parent = nullptr);

    // Installs the check; the clock then runs with the settings given last.
    void SetCheck(std::function<void()> check);
    // Stops the clock and, when reminders are on, starts it again with the interval.
    void Restart(bool active, int minutes);
    // The period the clock runs with; zero while it stands still.
    std::chrono::milliseconds Period() const;

private:
    QTimer m_timer;
    std::function<void()> m_check;
    bool m_active = false;
    int m_minutes = 0;
};
