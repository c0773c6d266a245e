// The secondary-address criteria of a criteria entry: a modeless dialog beside the form, for a
// file whose secondary-address bar is shown, that lives while the address window takes criteria
// and goes with the criteria entry (a search that finds nothing keeps it).
#pragma once

class FensterDoc;
class NebenadresseDialog;

namespace NebenKriterien {

// Opens the dialog when the criteria entry has begun and the secondary-address bar is shown.
void Open(FensterDoc& doc);
// The dialog of the criteria entry in force, none without.
NebenadresseDialog* Of(const FensterDoc& doc);

} // namespace NebenKriterien
