// Plugs the mask designer into the program: the address window's command that opens the
// designer of its file, and the new-file wizard, whose new file the designer draws.
#pragma once

void InstallMaskDesigner();
