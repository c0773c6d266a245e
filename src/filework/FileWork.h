// The whole-file work of the address window: the record clipboard, saving and moving records into
// a new file, restoring deleted records, merging files and the information sheet. Installed once;
// every address window gets the commands.
#pragma once

void InstallFileWork();
