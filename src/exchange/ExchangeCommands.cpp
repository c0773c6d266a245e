/*
 * Adds the commands for export, serial letter and import to the address windows and runs their
 * wizards. Each command first passes MayStart, which refuses with a message or feedback, and then
 * hands the document to the wizard. An export needs nothing further here, while a completed import
 * also brings the window's view up to date.
 */
#include "exchange/ExchangeCommands.h"

#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "exchange/ExportAssistent.h"
#include "exchange/ImportAssistent.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "platform/DiskSpace.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"

namespace {

// Compared with the free bytes of the drive: 12400 are enough, 12399 are not.
constexpr qint64 kLeastFreeSpace = 12400;

// What both directions check before their wizard opens; an import writes into the file, so it
// also needs what every change of it needs: no access optimisation on a network drive, and room
// for the new records.
bool MayStart(FensterDoc& doc, Right right, const Text& refusal, bool writes)
{
    doc.Frame().RestoreIfMinimised();
    // The right comes first, so a user without it keeps the criteria entry just as it was.
    if (!Session::Current().Has(right)) {
        ShowMessageById(refusal);
        return false;
    }
    if (doc.OperationMode() == FensterDoc::Mode::Criteria)
        doc.EnterBrowseState();
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (writes) {
        if (doc.RefusedOnNetwork()) {
            ShowNetworkRefusal();
            return false;
        }
        // Free space the system cannot tell does not stop the import.
        if (const auto free = disk::FreeBytes(doc.Path()); free && *free < kLeastFreeSpace) {
            ShowMessage({text::NotEnoughSpace.id,
                         NotEnoughSpaceText(doc.Path(),
                                            {IndexRoomText(text::ImportNeedsRoom,
                                                           std::uint64_t(kLeastFreeSpace), *free),
                                             text::FileNotChanged}),
                         Buttons::Ok, Icon::Warning});
            return false;
        }
    }
    // Asked last, so the user has to decide about an unsaved record only when nothing else stands
    // in the way.
    return doc.QuerySaveRecord();
}

void OnExport(FensterDoc& doc, bool merge)
{
    if (!MayStart(doc, Right::Export, text::NoRightToExport, false))
        return;
    ExportAssistent::Run(doc, merge);
}

void OnImport(FensterDoc& doc)
{
    if (!MayStart(doc, Right::Add, text::NotAllowedToAdd, true))
        return;
    // Read before the import, since afterwards the file may have records and the empty start could
    // not be recognised.
    const bool wasEmpty = doc.CurrentNumber() == 0;
    if (!ImportAssistent::Run(doc))
        return;
    if (wasEmpty)
        doc.OnFirstRecord();
    else
        doc.RefreshRecords(true);
}

} // namespace

void InstallExchange()
{
    // A second call would register the feature again and add the three commands twice to a window.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddFeature([](FensterDoc& doc) {
        // The commands run long after this function has returned, so they keep the document's
        // pointer and must not outlive it.
        FensterDoc* d = &doc;
        const auto idle = [d] { return d->OperationMode() != FensterDoc::Mode::LongRun; };
        doc.Commands().Add(
            command::ExportRecords,
            {.run = [d] { OnExport(*d, false); }, .enabled = idle, .needs = Right::Export});
        doc.Commands().Add(
            command::SerialLetter,
            {.run = [d] { OnExport(*d, true); }, .enabled = idle, .needs = Right::Export});
        doc.Commands().Add(command::ImportRecords,
                           {.run = [d] { OnImport(*d); }, .enabled = idle, .needs = Right::Add});
    });
}
