// Opens the print-format designers from the address window (lists, labels, index cards) and
// closes them with it.
#pragma once

void InstallFormatDesigner();
