#include "formats/designer/FormatDesignerCommands.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/OpenDesigners.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "resources/commands/AddressWindow.h"

void InstallFormatDesigner()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddExtension([](FensterDoc& doc) {
        // Each entry is grey while its designer is open for the file, and while criteria are
        // typed into the form.
        const auto designer = [&doc](VorlageArt art, Right right) {
            return CommandHandler{
                .run = [&doc, art] { VorlageDesignerDoc::OpenDesigner(doc, art); },
                .enabled =
                    [&doc, art] {
                        return doc.OperationMode() != FensterDoc::Mode::Criteria &&
                               !VorlageDesignerDoc::Find(doc, art);
                    },
                .needs = right};
        };
        doc.Commands().Add(command::DesignLists, designer(VorlageArt::Liste, Right::Lists));
        doc.Commands().Add(command::DesignLabels, designer(VorlageArt::Etikett, Right::Labels));
        doc.Commands().Add(command::DesignIndexCards,
                           designer(VorlageArt::Karteikarte, Right::IndexCards));
    });
    AddOpenDesignerCheck(
        [](const FensterDoc& doc) { return !VorlageDesignerDoc::OpenFor(doc).empty(); });
    // A designer belongs to the address window it was opened from and closes with it.
    FensterDoc::AddCloseCheck([](FensterDoc& doc, bool ask) {
        for (VorlageDesignerDoc* designer : VorlageDesignerDoc::OpenFor(doc)) {
            if (!designer->CloseDesigner(ask))
                return false;
        }
        return true;
    });
}
