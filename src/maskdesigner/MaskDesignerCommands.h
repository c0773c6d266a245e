// Plugs the mask designer into the program: the address window's command that opens the
// designer of its file, and the new-file wizard, whose new file the designer draws.
#pragma once

struct NeueDatei;

void InstallMaskDesigner();

// Opens the designer on the wizard's new file: on the template's mask, or on an empty one, which
// over an existing file is a draft beside it until the new file is built. False after a message.
bool StartNewFileDesigner(const NeueDatei& request);
