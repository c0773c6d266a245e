#include "maskdesigner/MaskDesignerCommands.h"

#include "addresswindow/FensterDoc.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "resources/commands/AddressWindow.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"

void InstallMaskDesigner()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddExtension([](FensterDoc& doc) {
        doc.Commands().Add(command::MaskDesigner,
                           {.run =
                                [&doc] {
                                    if (Document* open = Documents::FindByPath(
                                            DocumentKind::MaskDesigner, doc.Path())) {
                                        CMainFrame::Instance()->Activate(*open);
                                        return;
                                    }
                                    if (doc.InTypedSearch())
                                        doc.EndTypedSearch(true);
                                    MaskeDesignerDoc::OpenDesigner(doc.Path());
                                },
                            .enabled =
                                [&doc] {
                                    return doc.MaskUnlocked() &&
                                           doc.EditState() != FensterDoc::State::None &&
                                           Documents::OfKind(DocumentKind::MaskDesigner).empty();
                                },
                            .needs = Right::Masks});
    });
}
