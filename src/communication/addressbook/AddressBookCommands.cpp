/*
 * Binds the address book's commands to their handlers and passes a picked contact on as name and
 * address. The address window's command is registered as a feature that installs itself per
 * document, the list goes straight into the application's table.
 */
#include "communication/addressbook/AddressBookCommands.h"

#include "addresswindow/FensterDoc.h"
#include "communication/addressbook/AdressbuchZufuegen.h"
#include "communication/addressbook/EMailAdressbuchDialog.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "shell/CMainFrame.h"
#include "shell/commands/CommandTable.h"

namespace {

void InstallIn(FensterDoc& doc)
{
    // The lambdas keep this pointer, so they may run only while the document lives.
    FensterDoc* d = &doc;
    doc.Commands().Add(command::AddToAddressBook,
                       {.run = [d] { AdressbuchZufuegen::OnAddToAddressBook(*d); },
                        .enabled =
                            [d] {
                                return d->OperationMode() != FensterDoc::Mode::Criteria &&
                                       d->Flags().recordPresent && d->CurrentNumber() != 0;
                            },
                        .needs = Right::Export});
}

} // namespace

void InstallAddressBook(CommandTable& applicationCommands)
{
    // A second call adds the application command to its table again but does not register the
    // feature twice.
    static bool installed = false;
    if (!installed) {
        installed = true;
        FensterDoc::AddFeature(InstallIn);
    }
    applicationCommands.Add(command::AddressBook,
                            {.run = [] { EMailAdressbuchDialog::Run(CMainFrame::Instance()); }});
}

std::optional<QStringList> ChooseMailContact(QWidget* parent)
{
    const auto values = EMailAdressbuchDialog::Choose(parent, true);
    if (!values)
        return std::nullopt;
    // Callers rely on the order: name at 0, address at 1.
    return QStringList{(*values)[vcard::DisplayName], (*values)[vcard::EMail]};
}
