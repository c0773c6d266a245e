// Plugs the word processor into the program: its menus, the opener of its files, its file
// formats with the file dialogs' text preview, and the letter commands of the address window.
#pragma once

void InstallWordProcessing();
