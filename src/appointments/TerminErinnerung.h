// The check of the appointment reminder that the main frame's clock runs: it finds the next
// appointment of today of the current user that asks to be reminded and shows the reminder.
// The appointment table stays open once the first check has opened it.
#pragma once

#include "appointments/Termin.h"

#include <QDateTime>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class TerminTabelle;

// The number of the first appointment of the user on now's day, in start order, that asks to be
// reminded and is all-day or begins after now's minute; 0 when there is none.
int FindDueAppointment(TerminTabelle& table, int user, const QDateTime& now);
// What the reminder lists: the user's appointments of now's day that ask to be reminded and are
// all-day or still to begin, in start order.
std::vector<Termin> DueAppointments(TerminTabelle& table, int user, const QDateTime& now);

class TerminErinnerung
{
public:
    TerminErinnerung();
    ~TerminErinnerung();

    // One check: stops the clock, reminds of what is due and starts the clock again while
    // reminders are on. A table that cannot be opened switches reminders off for this run. While
    // a run that lets events through goes on, the check waits until it has ended.
    void Check();
    // Lets the table go, as the program ends; the next check opens it again.
    void Release() { m_table.reset(); }

    // What tests put in place of the clock and the dialog.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::function<void(std::vector<Termin> due, int number)> remind;

private:
    std::shared_ptr<TerminTabelle> m_table;
    bool m_failed = false;
    QTimer m_afterRun; // the check put off while a run goes on
};
