/*
 * Answers from the current session's rights whether appointments may be used, seen or changed; a
 * refusal shows a message, except in MaySeeOthers.
 */
#include "appointments/TerminRechte.h"

#include "appointments/Termin.h"
#include "foundation/Messages.h"
#include "resources/texts/Appointments.h"
#include "shell/Session.h"

bool MayUseAppointments()
{
    if (Session::Current().Has(Right::Appointments))
        return true;
    ShowMessageById(text::AppointmentNotAllowed);
    return false;
}

bool MaySeeOthers()
{
    const Session& session = Session::Current();
    return session.Has(Right::Appointments) && session.Has(Right::OthersAppointments);
}

bool MayTouch(const Termin& termin)
{
    if (!MayUseAppointments())
        return false;
    // An appointment with recNo 0 is not in the table yet, so its owner is not asked.
    if (termin.recNo == 0 || termin.ownerNumber == Session::Current().UserNumber() ||
        MaySeeOthers())
        return true;
    ShowMessageById(text::AppointmentOfOthers);
    return false;
}
