// The main menu and standard tool bar, shown while no window is open.
#pragma once

void BuildApplicationMenu();
