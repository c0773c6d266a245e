// The side windows of the address window (notes, keywords, secondary addresses) and the text
// modules: what app/ plugs in at start-up.
#pragma once

class CommandTable;

// Every address window gets its bars; the main menus get their entries; the program's own
// command table gets the text-module window.
void InstallSideWindows(CommandTable& applicationCommands);
