/*
 * Registers the command that opens the user list, with the main frame looked up only when it runs.
 */
#include "shell/users/UserCommands.h"

#include "resources/commands/Application.h"
#include "shell/CMainFrame.h"
#include "shell/commands/CommandTable.h"
#include "shell/users/BenutzerListe.h"

void InstallUserCommands(CommandTable& commands)
{
    commands.Add(command::Users, {.run = [] { BenutzerListe::Run(CMainFrame::Instance()); },
                                  .needs = Right::Administrator});
}
