// Installs the address window's print commands: lists, labels and index cards through the print
// dialog, the index card printed at once or previewed. In table mode "Drucken" and "Vorschau"
// stay the table's.
#pragma once

void InstallPrinting();
