// Plugs the word processor into the program: its menus, the opener of its files, and the file
// formats that Qt itself reads and writes until better ones are registered.
#pragma once

void InstallWordProcessing();
