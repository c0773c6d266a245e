// The pictures: what app/ plugs in at start-up.
#pragma once

class CommandTable;

// Every address window gets the commands of its picture fields and their menus; the program's
// command table the picture window ("Bildverarbeitung").
void InstallPictures(CommandTable& applicationCommands);
