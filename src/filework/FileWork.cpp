/*
 * Gives the address window its whole-file commands. InstallFileWork hands one function to
 * FensterDoc as a feature, and that function fills the command table of the document it is called
 * with. An entry joins the action to run with the condition that enables it and, where needed, the
 * rights it asks for. The actions are static functions of other classes and get the document as
 * their argument, so no state of the work is kept here.
 */
#include "filework/FileWork.h"

#include "addresswindow/FensterDoc.h"
#include "filework/DateiEigenschaftenDialog.h"
#include "filework/DatensatzWiederherstellenDialog.h"
#include "filework/Datensatzablage.h"
#include "filework/SpeichernAls.h"
#include "filework/Zusammenfuehren.h"
#include "foundation/Messages.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/SideWindows.h"

namespace {

void InstallIn(FensterDoc& doc)
{
    // The lambdas stay in the command table after this function has returned. They hold a copy of
    // this pointer, so they are valid as long as the document lives.
    FensterDoc* d = &doc;
    // Reads the document anew at every call, so the answer follows the current mode and record. A
    // current number of 0 counts as no record.
    const auto present = [d] {
        return d->OperationMode() != FensterDoc::Mode::Criteria && d->Flags().recordPresent &&
               d->CurrentNumber() != 0;
    };
    // Cutting, moving and merging copy the records as well: they need the right to copy beside
    // their own; cutting and moving name both rights when one is missing.
    const auto deleteOrCopy = [] { ShowMessageById(text::NotAllowedToCut); };
    CommandTable& commands = doc.Commands();
    commands.Add(command::CopyRecord, {.run = [d] { Datensatzablage::OnEditCopy(*d); },
                                       .enabled = present,
                                       .needs = Right::Export});
    commands.Add(command::CutRecord,
                 {.run = [d] { Datensatzablage::OnEditCut(*d); },
                  .enabled = [d, present] { return present() && d->Flags().remove; },
                  .needs = Right::Delete,
                  .alsoNeeds = Right::Export,
                  .refuse = deleteOrCopy});
    // Does not ask for a present record, so that pasting is also possible where no record is on
    // show.
    commands.Add(
        command::PasteRecord,
        {.run = [d] { Datensatzablage::OnEditPaste(*d); },
         .enabled =
             [d] { return d->OperationMode() != FensterDoc::Mode::Criteria && d->Flags().paste; },
         .needs = Right::Add});
    commands.Add(command::SaveRecordsAs, {.run = [d] { SpeichernAls::OnSaveRecordsAs(*d); },
                                          .enabled = present,
                                          .needs = Right::Export});
    commands.Add(command::MoveRecords, {.run = [d] { SpeichernAls::OnMoveRecords(*d); },
                                        .enabled = present,
                                        .needs = Right::Delete,
                                        .alsoNeeds = Right::Export,
                                        .refuse = deleteOrCopy});
    commands.Add(command::MergeFiles, {.run = [d] { Zusammenfuehren::OnMerge(*d); },
                                       .enabled = present,
                                       .needs = Right::Add,
                                       .alsoNeeds = Right::Export});
    // A file whose records are all deleted has none to show but plenty to restore, so only the
    // mode is tested.
    commands.Add(command::RestoreRecords,
                 {.run = [d] { DatensatzWiederherstellenDialog::OnRestoreDeleted(*d); },
                  .enabled = [d] { return d->OperationMode() != FensterDoc::Mode::Criteria; },
                  .needs = Right::Add});
    commands.Add(command::Properties,
                 {.run = [d] { DateiEigenschaftenDialog::OnProperties(*d); }, .enabled = present});
}

} // namespace

void InstallFileWork()
{
    // Makes a second call harmless: without the flag the feature would be added again.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddFeature(InstallIn);
}
