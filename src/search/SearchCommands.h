// Puts the searches and the search filter into an address window: their commands, enabled by
// the document's state, and their menu entries.
#pragma once

class FensterDoc;

void InstallSearch(FensterDoc& doc);
