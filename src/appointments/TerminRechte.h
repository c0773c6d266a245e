// Who may do what with appointments: right 6 opens them to the user at all, right 7 also those
// of the other users.
#pragma once

struct Termin;

// False after the message when the user may not work with appointments.
bool MayUseAppointments();
// False after the message when the appointment belongs to another user and right 7 is missing.
bool MayTouch(const Termin& termin);
// Whether the other users' appointments may be shown.
bool MaySeeOthers();
