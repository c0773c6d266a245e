// The main menu and standard tool bar, shown while no window is open.
#pragma once

#include "shell/menus/MenuModel.h"

void BuildApplicationMenu();

// The pop-ups that every window kind's menu ends with: communication, windows and help.
MenuEntry CommunicationMenu();
MenuEntry WindowMenu();
MenuEntry HelpMenu();
