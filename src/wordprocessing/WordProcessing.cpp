#include "wordprocessing/WordProcessing.h"

#include "addresswindow/FensterDoc.h"
#include "shell/Openers.h"
#include "wordprocessing/formats/TextFormatRegistration.h"
#include "wordprocessing/frame/TextverarbeitungBefehle.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/BriefKommandos.h"

void InstallWordProcessing()
{
    BuildWordProcessorMenus();
    RegisterTextFormats();
    static bool letters = false;
    if (!letters) {
        letters = true;
        FensterDoc::AddFeature([](FensterDoc& doc) { briefkommandos::Install(doc); });
    }
    Openers::Set(DocumentKind::WordProcessor, [](const QString& path) {
        return TextverarbeitungDoc::OpenInWindow(path, path.isEmpty()
                                                           ? TextverarbeitungDoc::Modus::Neu
                                                           : TextverarbeitungDoc::Modus::Vorlage);
    });
}
