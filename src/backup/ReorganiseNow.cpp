#include "backup/ReorganiseNow.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/rebuild/ExclusiveHold.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "backup/Reorganisation.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "platform/Paths.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"
#include "shell/CMainFrame.h"
#include "shell/StatusPanes.h"

#include <QCoreApplication>

namespace {

// True when the secondary-address table counts more records than it holds.
bool SecondaryTableCut(const QString& addressFile)
{
    auto table = dbase::Table::Open(
        NativePath(paths::Resolve(NebenadressTabelle::PathFor(addressFile))), {.readOnly = true});
    return table && (*table)->StatedCount() > (*table)->RecCount();
}

} // namespace

bool MayReorganiseNow(FensterDoc& doc)
{
    const QString path = doc.Path();
    const bool secondary = doc.HasSecondaryAddresses();
    bool alone = true;
    {
        LWaitCursor wait;
        // Only a look: the tables are held alone for a moment, and the file stays as it is.
        if (!doc.WhileTablesClosed(
                [&] {
                    ExclusiveHold held;
                    alone = held.Take(paths::Resolve(path)) &&
                            (!secondary ||
                             held.Take(paths::Resolve(NebenadressTabelle::PathFor(path))));
                },
                true))
            return false;
    }
    if (!alone)
        ShowMessageText(ReorganiseRefusedText(path), Buttons::Ok, Icon::Warning);
    return alone;
}

bool ReorganiseNow(FensterDoc& doc, ReorganiseReport report)
{
    ReorganisationsErgebnis result;
    {
        LWaitCursor wait;
        BusyScope busy;
        // Shown at once, and not kept: the panes get the document's texts back afterwards.
        if (CMainFrame* frame = CMainFrame::Instance()) {
            const QString panes[] = {text::Reorganising, {}, {}, text::StatusCompress, {}};
            for (int pane = 0; pane < 5; ++pane)
                frame->Status().SetText(pane, panes[pane]);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        const QString path = doc.Path();
        const bool secondary = doc.HasSecondaryAddresses();
        // A record of which a file cut short holds a part may have lost its address number
        // with the rest, and a secondary address so held always loses its address's: each
        // takes one that no record, lost or linked to, can have had.
        int numberForAPart = 0;
        if (AdressTabelle* table = doc.Table();
            table && (table->Table().StatedCount() > table->RecordCount() ||
                      (secondary && SecondaryTableCut(path)))) {
            int highest = 0;
            if (!table->HighestNumber(highest) && highest < 99999999)
                numberForAPart = highest + 1;
        }
        if (!doc.WhileTablesClosed([&] {
                result = Reorganisieren(path, secondary, numberForAPart, nullptr, doc.Mask());
            })) {
            if (!result.message.isEmpty() &&
                result.ausgang != ReorganisationsErgebnis::Ausgang::Reorganisiert)
                ShowMessageText(result.message, Buttons::Ok, result.icon);
            return false;
        }
    }
    const bool done = result.ausgang == ReorganisationsErgebnis::Ausgang::Reorganisiert;
    // What the reorganisation had to drop or rebuild is told whoever asked for it.
    if (!done || report == ReorganiseReport::Everything || result.icon == Icon::Warning)
        ShowMessageText(result.message, Buttons::Ok, result.icon);
    // What a record's save or search left in the first pane is no longer what the file is at.
    doc.SetStatusText(0, text::IdleStatus, false);
    doc.RefreshStatusAndSortMenu();
    return true;
}
