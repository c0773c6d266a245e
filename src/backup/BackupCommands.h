// Plugs backing up, restoring and reorganising an address file into the program.
#pragma once

class CommandTable;

void InstallBackup(CommandTable& commands);
