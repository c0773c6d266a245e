#include "tabledesigner/TableDesignerCommands.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/OpenDesigners.h"
#include "addresswindow/table/FensterTabelle.h"
#include "resources/commands/AddressWindow.h"
#include "tabledesigner/TabelleDesignerDoc.h"

void InstallTableDesigner()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddExtension([](FensterDoc& doc) {
        doc.Commands().Add(
            command::DesignTables,
            {.run =
                 [&doc] {
                     // The designer opens on the layout the table view shows, and that view
                     // follows it when the designer closes.
                     if (doc.InTableMode() && !doc.InDuplicatesMode() && doc.Grid() &&
                         doc.Grid()->CurrentSheet() >= 0)
                         SetLastFormat(KatalogArt::Tabelle, doc.Path(),
                                       doc.Grid()->Sheet(doc.Grid()->CurrentSheet()).format.name);
                     TabelleDesignerDoc::OpenDesigner(doc);
                 },
             .enabled =
                 [&doc] {
                     return doc.OperationMode() != FensterDoc::Mode::Criteria &&
                            TabelleDesignerDoc::Find(doc) == nullptr;
                 },
             .needs = Right::Tables});
    });
    AddOpenDesignerCheck(
        [](const FensterDoc& doc) { return TabelleDesignerDoc::Find(doc) != nullptr; });
    // An address window closes its table designer first; a designer that stays open (the user
    // cancelled its save question) keeps the address window open too.
    FensterDoc::AddCloseCheck([](FensterDoc& doc, bool ask) {
        TabelleDesignerDoc* designer = TabelleDesignerDoc::Find(doc);
        return !designer || designer->CloseDesigner(ask);
    });
}
