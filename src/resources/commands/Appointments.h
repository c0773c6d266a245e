// Commands of the appointments bar and the planner.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command NewAppointment{18870, u"&Neuer Termin...", nullptr, "appointment-new"};
inline constexpr Command ChangeAppointment{18871, u"Termin &ändern...", nullptr, "document-edit"};
inline constexpr Command DeleteAppointment{18872, u"Termin &löschen", nullptr, "edit-delete"};
// Copying and pasting an appointment have numbers of their own instead of 57634 and 57637, so they
// cannot be taken for CopyRecord and PasteRecord. They have no keys; Ctrl+C and Ctrl+V stay with
// the records.
inline constexpr Command CopyAppointment{18873, u"Termin &kopieren", nullptr, "edit-copy"};
inline constexpr Command PasteAppointment{18874, u"Termin &einfügen", nullptr, "edit-paste"};
inline constexpr Command GoToAppointmentAddress{18875, u"&Gehe zu Adresse", nullptr, "go-jump"};

} // namespace command
