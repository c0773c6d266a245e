// The look-up services that other windows call without knowing which address windows are open:
// an address shown on the lookup's map as the route's destination, and a name searched in its
// telephone directory; and the address window's commands for both.
#pragma once

#include "lookup/AuskunftDienst.h"

// The checks before the map: a postal code (20347), coordinates (20348), and, with a route
// computed, whether it goes (20471; Cancel stops). False when nothing was shown.
bool ShowAddressOnMap(Teilnehmer entry);
void LookUpInPhoneDirectory(const QString& name);

// Commands 18718 and 18909 of every address window.
void InstallAddressLookup();
