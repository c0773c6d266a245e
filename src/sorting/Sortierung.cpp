/*
 * Ties the sort orders of an address table to menu entries and commands. InstallSorting registers
 * two callbacks: FillSortMenu, which rebuilds the entries from the active document's sort names,
 * and InstallIn, which gives a document the commands behind them. The two meet only in the
 * numbering: the entry with the id SortEntry.id + k stands for the sort name at position k, so
 * both must count the same list in the same order.
 */
#include "sorting/Sortierung.h"

#include "addresswindow/FensterDoc.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Sorting.h"
#include "resources/texts/AddressWindow.h"
#include "shell/CMainFrame.h"
#include "shell/ProgramSettings.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/Menus.h"
#include "sorting/DublettenDialog.h"
#include "sorting/SortierkriterienDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

const QString kSortAnchor = QStringLiteral("Sortieren.Ende");
// Serves as object name for the separator and for the action group; FillSortMenu finds both again
// by it on its next run.
const QString kSeparatorName = QStringLiteral("Sortieren.Trenner");

// Null when there is no main frame, no active document, or one of another kind.
FensterDoc* ActiveAddressDocument()
{
    CMainFrame* frame = CMainFrame::Instance();
    return frame ? dynamic_cast<FensterDoc*>(frame->ActiveDocument()) : nullptr;
}

// The entries of the active window's sort orders: "&1 Name", "&2 Ort", ...
void FillSortMenu(QMenu& menu, QAction* anchor)
{
    // The old entries go before any early return, so a menu without an address table ends up
    // without sort entries. The loop runs over the list that actions() returned, so removing from
    // the menu does not disturb it.
    for (QAction* action : menu.actions()) {
        const int id = action->data().toInt();
        if ((id >= command::SortEntry.id && id < command::SortEntry.id + command::kSortEntries) ||
            action->objectName() == kSeparatorName)
            menu.removeAction(action);
    }
    FensterDoc* doc = ActiveAddressDocument();
    if (!doc || !doc->Table())
        return;
    const QStringList names = doc->Table()->SortNames();
    // Without sort names no separator is set either.
    if (names.isEmpty())
        return;
    QAction* separator = menu.insertSeparator(anchor);
    separator->setObjectName(kSeparatorName);
    // One order holds at a time: the entries show as a choice of one.
    auto* group = menu.findChild<QActionGroup*>(kSeparatorName);
    // The group is a child of the menu and is made once, then reused. The search is by type as
    // well as name, so the separator of the same name is not taken for it.
    if (!group) {
        group = new QActionGroup(&menu);
        group->setObjectName(kSeparatorName);
        // Optional exclusion allows no entry to be checked, which is needed when the current sort
        // matches none of the names.
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    }
    CommandRouter& router = CommandRouter::Instance();
    for (int k = 0; k < names.size() && k < command::kSortEntries; ++k) {
        QString shown = names[k];
        // A single "&" in a name would be taken as a shortcut mark and vanish from the text.
        shown.replace(u'&', QStringLiteral("&&"));
        // The name is appended after arg() has run, so a "%1" within it stays as it is.
        QAction* action =
            router.Action(command::SortEntry.id + k, QStringLiteral("&%1 ").arg(k + 1) + shown);
        group->addAction(action);
        menu.insertAction(anchor, action);
    }
}

// The commands keep a plain pointer to the document in whose own command list they are entered.
// Each query reads the sort names afresh, so criteria changed in the meantime need no new
// installation.
void InstallIn(FensterDoc& doc)
{
    FensterDoc* document = &doc;
    for (int k = 0; k < command::kSortEntries; ++k) {
        doc.Commands().Add(
            command::SortEntry.id + k,
            {.run = [document, k] { document->OnSortEntry(k); },
             .enabled = [document, k] { return document->Table()->SortNames().size() > k; },
             .checked =
                 [document, k] {
                     const QStringList names = document->Table()->SortNames();
                     // The size is checked before the access, as the list may be shorter than the
                     // number of entries.
                     return names.size() > k && names[k] == document->Table()->CurrentSort();
                 }});
    }
    // Shared by both editors: neither can be opened during a long run, in criteria mode or in
    // duplicates mode.
    const auto idle = [document] {
        return document->OperationMode() != FensterDoc::Mode::LongRun &&
               document->OperationMode() != FensterDoc::Mode::Criteria &&
               !document->InDuplicatesMode();
    };
    doc.Commands().Add(command::SortCriteria,
                       {.run =
                            [document] {
                                // The network refusal comes first, so the user is not asked about
                                // the current record for an editor that will not open.
                                if (document->RefusedOnNetwork()) {
                                    ShowNetworkRefusal();
                                    return;
                                }
                                if (!document->QuerySaveRecord())
                                    return;
                                SortierkriterienDialog dialog(*document, CMainFrame::Instance());
                                dialog.exec();
                            },
                        .enabled = idle});
    doc.Commands().Add(command::DefineDuplicates,
                       {.run =
                            [document] {
                                // When QuerySaveRecord returns false, the definition is not
                                // opened.
                                if (!document->QuerySaveRecord())
                                    return;
                                DublettenDialog dialog(*document, CMainFrame::Instance());
                                dialog.exec();
                            },
                        .enabled = idle});
}

} // namespace

// Further calls do nothing; otherwise InstallIn would be registered again and enter its commands
// twice in a document.
void InstallSorting()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    Menus::SetFiller(kSortAnchor, FillSortMenu);
    FensterDoc::AddFeature(InstallIn);
}
