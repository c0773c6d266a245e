/*
 * Adds the print commands and a page set-up menu entry to address documents, through a feature
 * registered once with FensterDoc. A print command passes two gates: its enabled test, and
 * MayPrint when it is run, which can still refuse. Commands the table view may already have go
 * through WithTable, which chooses between the two handlers at the time of the call. The table's
 * handlers must therefore be in the document's command list before this feature runs.
 */
#include "formats/PrintCommands.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "formats/AdressDruckDialog.h"
#include "formats/Karteikarte.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Table.h"
#include "resources/texts/SideWindows.h"
#include "shell/ApplicationPrinter.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"
#include "shell/menus/Menus.h"

namespace {

// What every print command checks first: criteria entry ends, the right to print.
bool MayPrint(FensterDoc& doc)
{
    doc.Frame().RestoreIfMinimised();
    // This comes before the checks below, so criteria entry ends even when the print is then
    // refused.
    if (doc.OperationMode() == FensterDoc::Mode::Criteria)
        doc.EnterBrowseState();
    if (!Session::Current().Has(Right::Print)) {
        ShowMessageById(text::NotAllowedToPrint);
        return false;
    }
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    // Last, so that a refusal above comes before the record being edited is dealt with; a false
    // result stops the print.
    return doc.QuerySaveRecord();
}

void PrintWithDialog(FensterDoc& doc, VorlageArt art)
{
    if (MayPrint(doc))
        AdressDruckDialog::Run(doc, art);
}

// A command the table view has for itself: in table mode the table's handler runs.
CommandHandler WithTable(FensterDoc& doc, const Command& command, std::function<void()> run)
{
    // The table's handler is copied here, before the caller adds the new one under the same id.
    // Keeping only the pointer could leave it leading to the new handler, which would then call
    // itself.
    const CommandHandler* found = doc.Commands().Find(command.id);
    const CommandHandler table = found ? *found : CommandHandler{};
    FensterDoc* d = &doc;
    return {.run =
                [d, table, run] {
                    // Without a table handler the address window's action runs in table mode too.
                    if (d->InTableMode() && table.run)
                        table.run();
                    else
                        run();
                },
            .enabled =
                [d, table] {
                    // A table handler without a test of its own counts as enabled, and so does a
                    // missing one.
                    if (d->InTableMode())
                        return !table.enabled || table.enabled();
                    return d->Flags().output && d->OperationMode() != FensterDoc::Mode::LongRun;
                },
            .needs = Right::Print};
}

} // namespace

void InstallPrinting()
{
    // A second call would register the feature again and add its commands twice to a document.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddFeature([](FensterDoc& doc) {
        // The page set-up beside the printing commands of the file menu.
        MenuModel& menu = Menus::Model(DocumentKind::Address);
        // The menu model is fetched by document kind, not by document, so the anchor inserted with
        // the entry marks that an earlier document has already added it.
        if (!menu.Has(QStringLiteral("Datei.Seite")))
            menu.Insert(QStringLiteral("Datei.Drucken"),
                        {MenuEntry::Item(command::PageSetup),
                         MenuEntry::Anchor(QStringLiteral("Datei.Seite"))});
        FensterDoc* d = &doc;
        // The same test stands in WithTable for the case outside table mode; a change to one
        // belongs in both.
        const auto ready = [d] {
            return d->Flags().output && d->OperationMode() != FensterDoc::Mode::LongRun;
        };
        // The address window's page set-up is for printing its data, so it needs that right.
        doc.Commands().Add(
            command::PageSetup,
            {.run = [] { ApplicationPrinter::OnFilePageSetup(CMainFrame::Instance()); },
             .enabled = ready,
             .needs = Right::Print});
        doc.Commands().Add(command::PrintList,
                           {.run = [d] { PrintWithDialog(*d, VorlageArt::Liste); },
                            .enabled = ready,
                            .needs = Right::Print});
        doc.Commands().Add(command::PrintLabels,
                           {.run = [d] { PrintWithDialog(*d, VorlageArt::Etikett); },
                            .enabled = ready,
                            .needs = Right::Print});
        doc.Commands().Add(command::PrintIndexCard,
                           {.run = [d] { PrintWithDialog(*d, VorlageArt::Karteikarte); },
                            .enabled = ready,
                            .needs = Right::Print});
        // MayPrint guards only the address window's action; the table's handler runs without it.
        doc.Commands().Add(command::PrintDirect, WithTable(doc, command::PrintDirect, [d] {
                               if (MayPrint(*d))
                                   PrintIndexCard(*d);
                           }));
        doc.Commands().Add(command::PrintPreview, WithTable(doc, command::PrintPreview, [d] {
                               if (MayPrint(*d))
                                   PreviewIndexCard(*d);
                           }));
    });
}
