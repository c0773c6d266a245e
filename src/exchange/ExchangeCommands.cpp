#include "exchange/ExchangeCommands.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "exchange/ExportAssistent.h"
#include "exchange/ImportAssistent.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Exchange.h"
#include "shell/Session.h"

namespace {

// What both directions check before their wizard opens.
bool MayStart(FensterDoc& doc, Right right, const Text& refusal)
{
    doc.Frame().RestoreIfMinimised();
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
    return doc.QuerySaveRecord();
}

void OnExport(FensterDoc& doc, bool merge)
{
    if (!MayStart(doc, Right::Export, text::NoRightToExport))
        return;
    ExportAssistent::Run(doc, merge);
}

void OnImport(FensterDoc& doc)
{
    if (!MayStart(doc, Right::Add, text::NotAllowedToAdd))
        return;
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
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddFeature([](FensterDoc& doc) {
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
