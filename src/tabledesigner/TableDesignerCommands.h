// Plugs the table designer into the program: the address window's command that opens the
// designer of its table layouts, and the designer's closing with its address window.
#pragma once

void InstallTableDesigner();
