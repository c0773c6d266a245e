/*
 * Registers the text formats and the letter commands of address windows, once only: later calls
 * return at the static flag.
 */
#include "wordprocessing/InstallWordProcessing.h"

#include "addresswindow/FensterDoc.h"
#include "wordprocessing/formats/TextFormatRegistration.h"
#include "wordprocessing/merge/BriefKommandos.h"

void InstallWordProcessing()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    RegisterTextFormats();
    FensterDoc::AddFeature([](FensterDoc& doc) { briefkommandos::Install(doc); });
}
