// Plugs the e-mail address book into the program: the address window's command that adds
// records to it, the list under "Extras", and the picker of the windows that take an e-mail
// address from it.
#pragma once

#include <QStringList>

#include <optional>

class CommandTable;
class QWidget;

void InstallAddressBook(CommandTable& applicationCommands);
// Lets the user pick a contact; its display name and e-mail address.
std::optional<QStringList> ChooseMailContact(QWidget* parent);
