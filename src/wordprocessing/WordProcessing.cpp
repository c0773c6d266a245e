/*
 * Builds the word processor's menus, registers its file formats, hooks the letter and
 * multiple-letter commands into address windows and sets the opener for text files. The hooks are
 * added once, while the other steps run on each call.
 */
#include "wordprocessing/WordProcessing.h"

#include "addresswindow/FensterDoc.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Openers.h"
#include "wordprocessing/formats/TextFormatRegistration.h"
#include "wordprocessing/frame/TextverarbeitungBefehle.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/BriefKommandos.h"
#include "wordprocessing/merge/MehrfachbriefBefehle.h"
#include "wordprocessing/merge/MehrfachbriefKommandos.h"

namespace {

// The address window a text opened from the File menu takes its placeholders from: the active
// one, else the one opened last.
FensterDoc* CurrentAddresses()
{
    // A document of another kind in front fails the cast and falls through to the list of address
    // documents. Without any of those the result is null.
    if (CMainFrame* frame = CMainFrame::Instance())
        if (auto* active = dynamic_cast<FensterDoc*>(frame->ActiveDocument()))
            return active;
    const std::vector<Document*> open = Documents::OfKind(DocumentKind::Address);
    return open.empty() ? nullptr : dynamic_cast<FensterDoc*>(open.back());
}

} // namespace

void InstallWordProcessing()
{
    BuildWordProcessorMenus();
    BuildMergeMenus();
    RegisterTextFormats();
    static bool letters = false;
    if (!letters) {
        letters = true;
        FensterDoc::AddFeature([](FensterDoc& doc) { briefkommandos::Install(doc); });
        FensterDoc::AddCloseCheck(briefkommandos::CloseTexts);
        FensterDoc::AddFeature([](FensterDoc& doc) { mehrfachbrief::Install(doc); });
    }
    // An empty path opens a new text, any other path opens the file as a template. The address
    // window is looked up at each opening, not at installation.
    Openers::Set(DocumentKind::WordProcessor, [](const QString& path) {
        return TextverarbeitungDoc::OpenInWindow(
            path,
            path.isEmpty() ? TextverarbeitungDoc::Modus::Neu : TextverarbeitungDoc::Modus::Vorlage,
            CurrentAddresses());
    });
}
