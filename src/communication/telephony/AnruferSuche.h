// Finds the record of a caller: the open address files are searched, the active one first, for
// a telephone, mobile or fax number that is the caller's, and the first record found is shown.
#pragma once

#include <QString>

#include <optional>

class FensterDoc;

// The address number of the first record (in record order) whose number is the caller's; a
// number without area code counts as one of the own area.
std::optional<int> FindCallerIn(FensterDoc& doc, const QString& caller, const QString& ownArea);

// Searches every open address window that is not being edited and shows the record found;
// 20444 when none holds the number. True when a record was shown.
bool FindCaller(const QString& caller);
