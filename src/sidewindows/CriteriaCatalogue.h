// The keyword and documents bars offer their file's whole catalogue while search criteria are
// entered, and the record's own list otherwise.
#pragma once

#include <functional>

class FensterDoc;
class QObject;

// Calls reload whenever criteria entry begins or ends; a search run from criteria entry
// changes nothing, so what was chosen for it stays chosen.
void ReloadOnCriteriaEntry(FensterDoc& doc, QObject* bar, std::function<void()> reload);
