// Plugs the word processor into the program: its file formats, the file dialogs' text
// preview, and the letter commands of every address window.
#pragma once

void InstallWordProcessing();
