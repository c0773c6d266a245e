#include "appointments/TerminBearbeitung.h"

#include "addressfile/TableHelpers.h"
#include "appointments/TerminDialog.h"
#include "appointments/TerminRechte.h"
#include "appointments/TerminTabelle.h"
#include "foundation/Messages.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/dialogs/WindowPlacement.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Appointments.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"

#include <QMdiArea>

#include <algorithm>

namespace {

// The copied appointments, pasted as new ones; they live as long as the program runs.
// The dialog opens over the windows, below the menu and the tool bars, whole on the screen,
// wherever in the window the bar or the list that asked for it lies.
void Place(TerminDialog& dialog)
{
    if (CMainFrame* frame = CMainFrame::Instance()) {
        dialog.adjustSize();
        PlaceInside(dialog, frame->WindowArea());
    }
}

std::vector<Termin>& Copied()
{
    static std::vector<Termin> copied;
    return copied;
}

} // namespace

bool TerminBearbeitung::Save(Termin& termin)
{
    // Saved while the dialog is open: what was typed stays in it where the save fails.
    auto table = TerminTabelle::Shared();
    return table &&
           table->Store(termin, {.kept = text::DialogInputKept, .then = text::DialogSaveAgain});
}

void TerminBearbeitung::New()
{
    if (!MayUseAppointments())
        return;
    Termin fresh = preset ? preset() : Termin{};
    fresh.ownerNumber = Session::Current().UserNumber();
    TerminDialog dialog(fresh, parent);
    dialog.SetStore([this](Termin& entered) { return Save(entered); });
    Place(dialog);
    if (dialog.exec() == QDialog::Accepted && reload)
        reload();
}

void TerminBearbeitung::Change()
{
    const std::vector<Termin> rows = selected ? selected() : std::vector<Termin>{};
    if (rows.empty() || !MayTouch(rows.front()))
        return;
    // Its note could not be read: the dialog would show it empty and the save write that over it.
    if (rows.front().noteUnreadable) {
        if (auto table = TerminTabelle::Shared())
            ShowRefusalWithPath(text::AppointmentNoteUnreadableNoChange,
                                MemoPathOf(table->Table()));
        return;
    }
    TerminDialog dialog(rows.front(), parent);
    dialog.SetStore([this](Termin& changed) { return Save(changed); });
    Place(dialog);
    if (dialog.exec() == QDialog::Accepted && reload)
        reload();
}

void TerminBearbeitung::Delete(bool ask)
{
    const std::vector<Termin> rows = selected ? selected() : std::vector<Termin>{};
    if (rows.empty())
        return;
    for (const Termin& t : rows) {
        if (!MayTouch(t))
            return;
    }
    if (ask && ShowMessageById(text::AppointmentDeleteQuestion, Buttons::YesNo, Icon::Question) !=
                   Answer::Yes)
        return;
    if (auto table = TerminTabelle::Shared()) {
        for (const Termin& t : rows) {
            if (!table->Remove(t))
                break;
        }
    }
    if (reload)
        reload();
}

void TerminBearbeitung::Copy()
{
    const std::vector<Termin> rows = selected ? selected() : std::vector<Termin>{};
    if (rows.empty() || !MayUseAppointments())
        return;
    // Its note could not be read: the copy would be pasted with an empty note in its place.
    if (std::any_of(rows.begin(), rows.end(), [](const Termin& t) { return t.noteUnreadable; })) {
        if (auto table = TerminTabelle::Shared())
            ShowRefusalWithPath(text::AppointmentNoteUnreadableNoCopy, MemoPathOf(table->Table()));
        return;
    }
    Copied() = rows;
}

bool TerminBearbeitung::CanPaste()
{
    return !Copied().empty();
}

void TerminBearbeitung::Paste()
{
    if (Copied().empty() || !MayUseAppointments())
        return;
    const Termin target = preset ? preset() : Termin{};
    auto table = TerminTabelle::Shared();
    if (!table)
        return;
    for (Termin copy : Copied()) {
        // A copy is the user's own, for the address and day it is pasted to.
        copy.recNo = 0;
        copy.ownerNumber = Session::Current().UserNumber();
        if (target.addressNumber > 0) {
            copy.addressNumber = target.addressNumber;
            copy.addressFile = target.addressFile;
            copy.person = target.person.isEmpty() ? copy.person : target.person;
        }
        if (target.startDate.isValid() && copy.startDate.isValid()) {
            const qint64 shift = copy.startDate.daysTo(target.startDate);
            copy.startDate = target.startDate;
            if (copy.endDate.isValid())
                copy.endDate = copy.endDate.addDays(shift);
        }
        if (!table->Store(copy))
            break;
    }
    if (reload)
        reload();
}

std::vector<Termin> SelectedAppointments(const LListCtrl& list, const std::vector<Termin>& shown)
{
    std::vector<Termin> rows;
    for (int row : list.SelectedRows()) {
        const auto index = std::size_t(list.GetItemData(row));
        if (index < shown.size())
            rows.push_back(shown[index]);
    }
    return rows;
}
