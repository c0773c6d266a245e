// The commands that save the search filter in force to a filter file and load one again.
#pragma once

class FensterDoc;
class QString;

void OnSaveSearchFilter(FensterDoc& doc);
void OnLoadSearchFilter(FensterDoc& doc);
// Loads the filter file at the path; with the filter on and nothing found the previous filter
// stays. Used by the load command after its dialog.
void LoadSearchFilter(FensterDoc& doc, const QString& path);
