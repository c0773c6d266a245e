// The search by example in the form: the criteria typed into the fields, the notes, the chosen
// documents and keywords and the secondary-address criteria become one query; the criteria of
// the last successful search are kept per user and address file.
#pragma once

class FensterDoc;

// Switches the window into criteria entry (asking to save an edited record first), with the
// secondary-address criteria beside the form when their bar is shown; false when cancelled.
bool EnterCriteria(FensterDoc& doc);

// Builds and runs the query from the form in criteria entry; true when records were found and
// the filter is on. False keeps criteria entry with everything entered.
bool RunCriteriaSearch(FensterDoc& doc);
// Fills the form in criteria entry with the criteria of the last successful search.
void LoadLastCriteria(FensterDoc& doc);
