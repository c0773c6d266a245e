// The commands of the window menu, the view menu's bars and help: arrange, close, the window
// list and its chooser, tool bar and status bar on and off, the manual.
#pragma once

class CMainFrame;
class CommandTable;

void InstallWindowCommands(CommandTable& commands, CMainFrame& frame);
