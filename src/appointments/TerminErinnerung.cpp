#include "appointments/TerminErinnerung.h"

#include "appointments/ErinnerungDialog.h"
#include "appointments/TerminTabelle.h"
#include "foundation/progress/BusyState.h"
#include "platform/ProgramFolder.h"
#include "platform/Sound.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramSettings.h"
#include "shell/ReminderTimer.h"
#include "shell/Session.h"

#include <QApplication>
#include <QFile>

namespace {

// How soon a check put off by a run looks again whether the run has ended.
constexpr int kAfterRunMs = 200;

bool IsDue(const Termin& t, const QDateTime& now)
{
    const QTime minute(now.time().hour(), now.time().minute());
    return t.remind && (t.allDay || (t.startTime.isValid() && t.startTime > minute));
}

} // namespace

int FindDueAppointment(TerminTabelle& table, int user, const QDateTime& now)
{
    int found = 0;
    table.WalkUserDay(user, now.date(), [&](const Termin& t) {
        if (IsDue(t, now)) {
            found = t.number;
            return false;
        }
        return true;
    });
    return found;
}

std::vector<Termin> DueAppointments(TerminTabelle& table, int user, const QDateTime& now)
{
    std::vector<Termin> due;
    table.WalkUserDay(user, now.date(), [&](const Termin& t) {
        if (IsDue(t, now))
            due.push_back(t);
        return true;
    });
    return due;
}

TerminErinnerung::TerminErinnerung()
{
    m_afterRun.setSingleShot(true);
    m_afterRun.setInterval(kAfterRunMs);
    QObject::connect(&m_afterRun, &QTimer::timeout, [this] { Check(); });
    remind = [](std::vector<Termin> due, int number) {
        // The chime is heard to its end before the reminder shows.
        const QString chime = ProgramFolder::Path() + QStringLiteral("/MULTIMEDIA/TERMIN.WAV");
        if (ProgramSettings::Current().reminderSound && QFile::exists(chime))
            sound::PlayFile(chime);
        ErinnerungDialog dialog(std::move(due), number, QApplication::activeWindow());
        dialog.exec();
    };
}

TerminErinnerung::~TerminErinnerung() = default;

void TerminErinnerung::Check()
{
    // A run that lets events through ends first: its walk may hold an index's lock, and a
    // reminder shown inside it would keep the other users out of the file for as long as it
    // stays open.
    if (BusyState::Instance().IsBusy()) {
        m_afterRun.start();
        return;
    }
    ReminderTimer& clock = CMainFrame::Instance()->Reminder();
    const ProgramSettings& settings = ProgramSettings::Current();
    clock.Restart(false, settings.reminderMinutes);
    if (m_failed)
        return;
    if (!m_table) {
        m_table = TerminTabelle::Shared();
        if (!m_table) {
            // Off until the program ends; the stored setting stays as the user chose it.
            m_failed = true;
            return;
        }
    }
    // Only the owner is reminded, and only while the appointments are open to the user.
    const Session& session = Session::Current();
    const QDateTime at = now();
    int number = 0;
    if (m_table->RecCount() > 0 && session.Has(Right::Appointments))
        number = FindDueAppointment(*m_table, session.UserNumber(), at);
    if (number > 0 && remind)
        remind(DueAppointments(*m_table, session.UserNumber(), at), number);
    // The options may have switched reminders off while the reminder was shown.
    const ProgramSettings& after = ProgramSettings::Current();
    if (after.reminderActive)
        clock.Restart(true, after.reminderMinutes);
}
