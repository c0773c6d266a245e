// The user administration's command in the application's table: "Benutzer..." for
// administrators.
#pragma once

class CommandTable;

void InstallUserCommands(CommandTable& commands);
