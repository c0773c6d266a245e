// Plugs the internet window into the program: its menu and tool bar, and the commands of every
// address window that open it or a home page.
#pragma once

void InstallInternet();
