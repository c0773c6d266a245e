#include "shell/RightRefusal.h"

#include "resources/texts/AddressWindow.h"
#include "resources/texts/Appointments.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/SideWindows.h"

const Text* RightRefusal(Right right)
{
    switch (right) {
    case Right::Add:
        return &text::NotAllowedToAdd;
    case Right::Change:
        return &text::NotAllowedToChange;
    case Right::Delete:
        return &text::NotAllowedToDelete;
    case Right::Print:
        return &text::NotAllowedToPrint;
    case Right::Export:
        return &text::NoRightToExport;
    case Right::Appointments:
        return &text::AppointmentNotAllowed;
    default:
        return nullptr;
    }
}
