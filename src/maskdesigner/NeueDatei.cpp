/*
 * Runs the new-file command from the wizard to the opened window. OnNewFile turns the wizard's
 * answers into a request, gives way to a window that already has the chosen path open, and
 * otherwise hands the request to the registered starter. Without a starter, BuildFromTemplate
 * creates the file itself. The starter sits in one static holder, so SetNewFileStarter has to run
 * before the command for the designer to take over.
 */
#include "maskdesigner/NeueDatei.h"

#include "addressfile/mask/MaskTemplate.h"
#include "addressfile/rebuild/TableBuild.h"
#include "foundation/Messages.h"
#include "maskdesigner/MaskeAufbau.h"
#include "platform/DiskSpace.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/texts/Application.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Openers.h"
#include "shell/Session.h"
#include "shell/commands/CommandTable.h"

#include <QFileInfo>

namespace {

NeueDateiStarter& Starter()
{
    static NeueDateiStarter starter;
    return starter;
}

bool MaskDesignerOpen()
{
    return !Documents::OfKind(DocumentKind::MaskDesigner).empty();
}

// Only a folder on a fixed drive is worth starting from next time.
void RememberFolder(const QString& path)
{
    if (disk::IsNetworkPath(path) || disk::IsRemovablePath(path))
        return;
    // Kept per user, with a slash at the end like the fallback in StartFolder, which reads it
    // back: D:/Daten/neu is stored as D:/Daten/.
    Settings().SetValue(Session::Current().UserName(), u"LastFilesDirOpen",
                        QFileInfo(path).absolutePath() + u'/');
}

} // namespace

void SetNewFileStarter(NeueDateiStarter starter)
{
    Starter() = std::move(starter);
}

bool BuildFromTemplate(const NeueDatei& request)
{
    if (request.templatePath.isEmpty())
        return false;
    const auto objects = ReadTemplateMask(request.templatePath);
    if (!objects || !CreateNewFile(request.path, *objects))
        return false;
    return Openers::Open(DocumentKind::Address, request.path);
}

void OnNewFile()
{
    // Tested here as well, since OnNewFile can be called directly, past the command's enabled
    // test.
    if (MaskDesignerOpen())
        return;
    MaskeAufbau wizard(CMainFrame::Instance());
    if (wizard.exec() != QDialog::Accepted)
        return;
    NeueDatei request{QFileInfo(wizard.NewFile()).absoluteFilePath(), wizard.Template()};
    RememberFolder(request.path);
    // The path may be open as an address file or in a designer; that window comes to the front and
    // no file is built.
    for (DocumentKind kind : {DocumentKind::Address, DocumentKind::MaskDesigner}) {
        if (Document* open = Documents::FindByPath(kind, request.path)) {
            ShowMessageById(text::FileAlreadyOpen, Buttons::Ok, Icon::Information);
            if (CMainFrame* frame = CMainFrame::Instance())
                frame->Activate(*open);
            return;
        }
    }
    if (Starter())
        Starter()(request);
    else
        BuildFromTemplate(request);
}

void InstallNewFileCommand(CommandTable& commands)
{
    // A new file's form is designed in the mask designer, so it needs the right to design masks.
    commands.Add(
        command::NewFile,
        {.run = OnNewFile, .enabled = [] { return !MaskDesignerOpen(); }, .needs = Right::Masks});
}
