#include "maskdesigner/MaskDesignerCommands.h"

#include "addressfile/mask/MaskTable.h"
#include "addressfile/mask/MaskTemplate.h"
#include "addresswindow/FensterDoc.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/NeueDatei.h"
#include "resources/commands/AddressWindow.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"

#include <QFileInfo>

void InstallMaskDesigner()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SetNewFileStarter([](const NeueDatei& request) {
        // Over an existing file the old files stay whole until the new ones are complete, so
        // that file is built from its template at once.
        if (QFileInfo::exists(request.path))
            return BuildFromTemplate(request);
        std::vector<MaskObject> objects;
        if (!request.templatePath.isEmpty()) {
            auto adopted = ReadTemplateMask(request.templatePath);
            if (!adopted)
                return false;
            objects = std::move(*adopted);
        }
        // The new file's mask, which the designer draws on and builds the tables from.
        return WriteMaskTable(request.path, objects) &&
               MaskeDesignerDoc::OpenDesigner(request.path);
    });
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
