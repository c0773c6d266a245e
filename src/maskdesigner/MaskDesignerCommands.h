// Plugs the mask designer into the program: the address window's command that opens the
// designer of its file.
#pragma once

void InstallMaskDesigner();
