#include "formats/designer/FormatDesignerCommands.h"

#include "addresswindow/FensterDoc.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "resources/commands/AddressWindow.h"

void InstallFormatDesigner()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddExtension([](FensterDoc& doc) {
        const auto open = [&doc](VorlageArt art) {
            return [&doc, art] { VorlageDesignerDoc::OpenDesigner(doc, art); };
        };
        doc.Commands().Add(command::DesignLists,
                           {.run = open(VorlageArt::Liste), .needs = Right::Lists});
        doc.Commands().Add(command::DesignLabels,
                           {.run = open(VorlageArt::Etikett), .needs = Right::Labels});
        doc.Commands().Add(command::DesignIndexCards,
                           {.run = open(VorlageArt::Karteikarte), .needs = Right::IndexCards});
    });
    // A designer belongs to the address window it was opened from and closes with it.
    FensterDoc::AddCloseCheck([](FensterDoc& doc, bool ask) {
        for (VorlageDesignerDoc* designer : VorlageDesignerDoc::OpenFor(doc)) {
            if (!designer->CloseDesigner(ask))
                return false;
        }
        return true;
    });
}
