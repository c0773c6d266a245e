#include "appointments/TerminAdresse.h"

#include "addresswindow/FensterDoc.h"
#include "appointments/Termin.h"
#include "foundation/Messages.h"
#include "resources/texts/Appointments.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"

bool GoToAddressOf(const Termin& termin)
{
    if (termin.addressFile.isEmpty() || termin.addressNumber <= 0) {
        ShowMessageById(text::AppointmentNoAddress);
        return false;
    }
    Document* open = Documents::FindByPath(DocumentKind::Address, termin.addressFile);
    if (!open) {
        if (!FensterDoc::OpenInWindow(termin.addressFile))
            return false;
        open = Documents::FindByPath(DocumentKind::Address, termin.addressFile);
        if (!open)
            return false;
    }
    auto* doc = static_cast<FensterDoc*>(open);
    CMainFrame::Instance()->Activate(*doc);
    return doc->ShowAddress(termin.addressNumber);
}
