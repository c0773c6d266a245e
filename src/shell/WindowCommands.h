// The commands of the window menu, the view menu's bars and help: arrange, close, the window
// list and its chooser, tool bar and status bar on and off, the manual.
#pragma once

#include <QString>

#include <functional>

class CMainFrame;
class CommandTable;

void InstallWindowCommands(CommandTable& commands, CMainFrame& frame);

// Who shows the manual inside the program: given the manual's file, true when it is shown. Set
// by whoever has a browser; without one, or when it cannot show it, the desktop opens the manual.
void SetManualViewer(std::function<bool(const QString& manual)> viewer);
