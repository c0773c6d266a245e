/*
 * Connects the search commands of an address window to their dialogs and to the code that runs a
 * search. InstallSearch() registers each command with a handler and a condition that is tested
 * against the document's current state. The handlers here that open a dialog first end a typed
 * search and have the current record saved, and stop when QuerySaveRecord() returns false. The
 * full-text handler then builds a filter expression itself, while the quick search hands the
 * dialog's finished result to the document.
 */
#include "search/SearchCommands.h"

#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Search.h"
#include "search/ErsetzenDialog.h"
#include "search/FilterAssistentDialog.h"
#include "search/FilterBefehle.h"
#include "search/Kriteriensuche.h"
#include "search/NebenSuche.h"
#include "search/SchnellsucheDialog.h"
#include "search/SuchAusdruck.h"
#include "search/SuchLauf.h"
#include "search/VolltextDialog.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/notes/NotizFenster.h"

#include <QLineEdit>

namespace {

bool Idle()
{
    return !BusyState::Instance().IsBusy();
}

// Uses the same two conditions by which SchnellsucheDialog fills its list, so the command is not
// offered when that list would be empty.
bool HasQuickSearchField(FensterDoc& doc)
{
    for (const FensterView::Field& field : doc.View().Fields()) {
        if (field.edit->IsQuickSearch() && field.edit->IsVisibleInMask())
            return true;
    }
    return false;
}

// What a search or replacement starts with: the text selected in a field of the form (outside
// the table), else in the notes, which are then what to look in.
struct Vorbelegung
{
    QString text;
    QString field;
    bool notes = false;
};

// Goes through the names in the order given and takes the first selection that is not empty; the
// remaining fields are then skipped. The list thus decides both which fields count and which one
// wins.
Vorbelegung SelectedText(FensterDoc& doc, const QStringList& fields)
{
    Vorbelegung preset;
    if (!doc.InTableMode()) {
        for (const QString& name : fields) {
            for (const FensterView::Field& field : doc.View().Fields()) {
                if (field.edit->FieldName() != name || !preset.text.isEmpty())
                    continue;
                QString selected = field.edit->SelectedText();
                // Where a field has an editable combo box, the selection in its line edit replaces
                // what the field itself reported, even if it is empty. lineEdit() is null for a
                // combo box that is not editable.
                if (field.selector && field.selector->lineEdit())
                    selected = field.selector->lineEdit()->selectedText();
                if (!selected.isEmpty()) {
                    preset.text = selected;
                    preset.field = name;
                }
            }
        }
    }
    if (preset.text.isEmpty() && doc.Window()) {
        if (auto* notes = doc.Window()->findChild<NotizFenster*>()) {
            preset.text = notes->Edit().textCursor().selectedText().trimmed();
            // Only 1 to 249 characters mark the notes as the place to search; a longer selection
            // is still passed on as text, with notes left false.
            preset.notes = !preset.text.isEmpty() && preset.text.size() < 250;
        }
    }
    return preset;
}

void OnToggleSearchFilter(FensterDoc& doc)
{
    if (doc.FilterOn()) {
        doc.SwitchFilterOff();
        return;
    }
    // The last criteria are filled in only if EnterCriteria() succeeded and the setting asks for
    // it; ChangeCriteria below loads them whatever the setting.
    if (EnterCriteria(doc) && ProgramSettings::Current().filterPrefill)
        LoadLastCriteria(doc);
}

void OnStartSearch(FensterDoc& doc)
{
    if (doc.OperationMode() != FensterDoc::Mode::Criteria) {
        doc.OnStartSearch();
        return;
    }
    if (RunCriteriaSearch(doc))
        doc.View().FocusFirstField();
}

void OnFullTextSearch(FensterDoc& doc)
{
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    if (!doc.QuerySaveRecord())
        return;
    QStringList visible;
    for (const FensterView::Field& field : doc.View().Fields()) {
        if (field.edit->IsVisibleInMask())
            visible << field.edit->FieldName();
    }
    const Vorbelegung preset = SelectedText(doc, visible);
    VolltextDialog dialog(doc, preset.text, preset.field, preset.notes, doc.Window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QStringList operands = FullTextOperands(doc, dialog.Operands());
    std::optional<NebenSuche> secondary;
    // When the secondary addresses cannot be opened, the search still runs over the form's own
    // fields.
    if (dialog.IncludeSecondary() && (secondary = NebenSuche::Open(doc)))
        operands << secondary->TextOperands();
    // Without operands FullTextTerm() would return an empty text, Add() would drop it and the
    // query would end in an empty pair of parentheses.
    if (operands.isEmpty()) {
        ShowMessageById(text::NoSearchFields);
        return;
    }
    Suchbeschreibung description;
    description.felder = FullTextTerm(dialog.SearchText(), operands, dialog.MatchCase());
    SuchAbfrage query(false);
    query.Add(description.felder);
    // The pointer leads into a local variable, so it is valid only until this function returns.
    RunSearch(doc, query.Text(), description, secondary ? &*secondary : nullptr, true);
}

void OnQuickSearch(FensterDoc& doc)
{
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    if (!doc.QuerySaveRecord())
        return;
    SchnellsucheDialog dialog(doc, doc.Window());
    if (dialog.exec() == QDialog::Accepted)
        doc.SearchByFieldValue(dialog.SearchText(), dialog.FieldIndex(), false, &dialog.Found());
}

void OnFilterAssistent(FensterDoc& doc)
{
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    if (!doc.QuerySaveRecord())
        return;
    FilterAssistentDialog dialog(doc, doc.Window());
    if (dialog.exec() != QDialog::Accepted || dialog.Result().Empty())
        return;
    RunDescription(doc, dialog.Result());
}

// The selected text of the form's fields, else of the notes, as what to replace.
void OnReplace(FensterDoc& doc)
{
    // Tested before the typed search is ended, so that a user without the right finds the window
    // unchanged.
    if (!Session::Current().Has(Right::Change)) {
        ShowMessageById(text::NotAllowedToChange);
        return;
    }
    if (doc.InTypedSearch())
        doc.EndTypedSearch(true);
    if (doc.RefusedOnNetwork()) {
        ShowNetworkRefusal();
        return;
    }
    if (!doc.QuerySaveRecord())
        return;
    // Someone else holding the file locked would refuse every write; say so before asking.
    if (!LockTable(doc.Table()->Table()))
        return;
    // The lock was just a test. Held on, it would shut others out for as long as the dialog is
    // open, so nothing below may assume that the table is locked.
    doc.Table()->Table().Unlock();

    const Vorbelegung preset = SelectedText(doc, ErsetzenDialog::ReplaceableFields(doc));
    ErsetzenDialog dialog(doc, preset.text, preset.field, preset.notes, doc.Window());
    // The panes say what the dialog does; the document's own texts come back afterwards.
    if (CMainFrame* frame = CMainFrame::Instance()) {
        frame->Status().SetText(0, text::ReplaceStatus);
        frame->Status().SetText(2, {});
        frame->Status().SetText(3, text::PaneReplace);
        frame->Status().SetText(4, {});
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Comes before the test of accepted, so that the panes are restored after a cancel as well.
    doc.RefreshStatusAndSortMenu();
    if (!accepted)
        return;
    // A replacement may have changed several of the records on view, so a filtered or table view
    // is refreshed as a whole; otherwise the current record is found and shown again.
    if (doc.FilterOn() || doc.InTableMode())
        doc.RefreshRecords(false);
    else if (doc.RefindCurrentRecord(false)) {
        doc.UpdateRecordInfoPane();
        doc.ShowRecord(false);
    }
}

} // namespace

// Swaps the name of an address number field for the expression from ShownAddressNumber() and
// leaves other names as they are. The width comes from the table, so without a table, or for a
// name the table does not have, the plain name is kept.
QStringList FullTextOperands(FensterDoc& doc, const QStringList& fields)
{
    QStringList operands;
    for (const QString& name : fields) {
        QString operand = name;
        const auto index = doc.Table() ? doc.Table()->FieldIndex(name) : std::nullopt;
        for (const FensterView::Field& field : doc.View().Fields()) {
            if (index && field.edit->IsAddressNumber() &&
                field.edit->FieldName().compare(name, Qt::CaseInsensitive) == 0) {
                operand = ShownAddressNumber(name, doc.Table()->Fields()[size_t(*index)].length);
                break;
            }
        }
        operands << operand;
    }
    return operands;
}

void InstallSearch(FensterDoc& doc)
{
    namespace c = command;
    // The lambdas below keep this pointer, so the document must outlive any call of these
    // commands.
    FensterDoc* d = &doc;
    CommandTable& commands = doc.Commands();
    const auto browsing = [d] { return Idle() && d->Flags().search; };
    const auto filtered = [d] { return Idle() && d->Flags().filtered; };
    commands.Add(c::SearchFilter, {.run = [d] { OnToggleSearchFilter(*d); },
                                   .enabled = browsing,
                                   .checked = [d] { return d->FilterOn(); }});
    commands.Add(c::StartSearch, {.run = [d] { OnStartSearch(*d); },
                                  .enabled =
                                      [d] {
                                          return d->OperationMode() == FensterDoc::Mode::Criteria ||
                                                 d->InTypedSearch();
                                      }});
    commands.Add(c::ChangeCriteria, {.run =
                                         [d] {
                                             if (EnterCriteria(*d))
                                                 LoadLastCriteria(*d);
                                         },
                                     .enabled = filtered});
    commands.Add(c::SaveFilter, {.run = [d] { OnSaveSearchFilter(*d); }, .enabled = filtered});
    commands.Add(c::LoadFilter, {.run = [d] { OnLoadSearchFilter(*d); }, .enabled = browsing});
    // Full-text and quick search are disabled while a filter is on, unlike the commands that use
    // browsing.
    commands.Add(c::FullTextSearch,
                 {.run = [d] { OnFullTextSearch(*d); },
                  .enabled = [d] { return Idle() && d->Flags().search && !d->FilterOn(); }});
    commands.Add(
        c::Replace,
        {.run = [d] { OnReplace(*d); },
         .enabled = [d] { return Idle() && d->Flags().search && d->Flags().recordPresent; },
         .needs = Right::Change});
    commands.Add(c::ExtendedFilter, {.run = [d] { OnFilterAssistent(*d); }, .enabled = browsing});
    commands.Add(c::QuickSearch, {.run = [d] { OnQuickSearch(*d); },
                                  .enabled =
                                      [d] {
                                          return Idle() && d->Flags().search && !d->FilterOn() &&
                                                 HasQuickSearchField(*d);
                                      }});
}
