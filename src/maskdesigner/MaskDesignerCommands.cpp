#include "maskdesigner/MaskDesignerCommands.h"

#include "addressfile/mask/MaskTable.h"
#include "addressfile/mask/MaskTemplate.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/OpenDesigners.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/NeueDatei.h"
#include "resources/commands/AddressWindow.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/FileRights.h"

#include <QFile>
#include <QFileInfo>

bool StartNewFileDesigner(const NeueDatei& request)
{
    const QFileInfo target(request.path);
    // A new file in the place of an existing one takes its records away.
    if (target.exists() && !MayReplaceFile())
        return false;
    std::vector<MaskObject> objects;
    if (!request.templatePath.isEmpty()) {
        // Over an existing file the old files stay whole until the new ones are complete,
        // so a template's file is built from it at once.
        if (target.exists())
            return BuildFromTemplate(request);
        auto adopted = ReadTemplateMask(request.templatePath);
        if (!adopted)
            return false;
        objects = std::move(*adopted);
    }
    // An empty mask over an existing file is drawn on a draft beside it; the older files
    // are replaced only when the new file is built.
    const QString owner = target.exists()
                              ? target.absolutePath() + QStringLiteral("/~") + target.fileName()
                              : request.path;
    // The new file's mask, which the designer draws on and builds the tables from.
    if (!WriteMaskTable(owner, objects))
        return false;
    if (MaskeDesignerDoc::OpenDesigner(request.path, owner == request.path ? QString() : owner))
        return true;
    if (owner != request.path)
        QFile::remove(MaskTable::PathFor(owner));
    return false;
}

void InstallMaskDesigner()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    SetNewFileStarter(StartNewFileDesigner);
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
                                    // Nor is the mask redesigned under a table layout or
                                    // print format of the file that is being designed.
                                    return doc.MaskUnlocked() &&
                                           doc.EditState() != FensterDoc::State::None &&
                                           doc.OperationMode() != FensterDoc::Mode::Criteria &&
                                           Documents::OfKind(DocumentKind::MaskDesigner).empty() &&
                                           !DesignerOpenFor(doc);
                                },
                            .needs = Right::Masks});
    });
}
