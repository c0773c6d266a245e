/*
 * Checks that an appointment names an address file and a positive address number before the
 * address window is asked to show it.
 */
#include "appointments/TerminAdresse.h"

#include "addresswindow/FensterDoc.h"
#include "appointments/Termin.h"
#include "foundation/Messages.h"
#include "resources/texts/Appointments.h"

bool GoToAddressOf(const Termin& termin)
{
    if (termin.addressFile.isEmpty() || termin.addressNumber <= 0) {
        ShowMessageById(text::AppointmentNoAddress);
        return false;
    }
    return FensterDoc::ShowAddressIn(termin.addressFile, termin.addressNumber);
}
