#include "communication/SendMailTo.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/FeldLink.h"
#include "addresswindow/fields/FieldRoles.h"
#include "resources/commands/Application.h"
#include "shell/commands/CommandTable.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

MailSecondarySource& Secondary()
{
    static MailSecondarySource source;
    return source;
}

void SendMailTo(FensterDoc& doc)
{
    // An edited record is saved or dropped first, as the user decides.
    if (!doc.QuerySaveRecord())
        return;
    // In criteria entry or without a record the form holds no address: a new, empty mail.
    std::optional<QString> address;
    if (doc.OperationMode() != FensterDoc::Mode::Criteria && doc.CurrentNumber() != 0) {
        address = Secondary() ? Secondary()(doc) : std::nullopt;
        if (!address)
            address = doc.View().GetRoleFieldText(role::EMail);
    }
    if (!address)
        address = QString();
    // The address is the record's, so it goes into the link encoded: a "?bcc=" in it stays
    // part of the address.
    const std::optional<QUrl> link = FeldLink::MailTo(*address);
    QDesktopServices::openUrl(link.value_or(QUrl(QStringLiteral("mailto:"))));
}

} // namespace

void SetMailSecondarySource(MailSecondarySource source)
{
    Secondary() = std::move(source);
}

void InstallSendMailTo()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    FensterDoc::AddFeature([](FensterDoc& doc) {
        FensterDoc* d = &doc;
        // Enabled whenever the program is not busy: while a record is edited too (it is saved
        // first) and without a record (an empty mail).
        doc.Commands().Add(command::EMail, {.run = [d] { SendMailTo(*d); }});
    });
}
