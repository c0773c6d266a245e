// Puts the sort criteria into every address window: the sort menu with one entry per criterion,
// the sort-criteria editor and the duplicate definition.
#pragma once

void InstallSorting();
