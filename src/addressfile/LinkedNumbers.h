// Tables kept apart from an address file that link their rows to its addresses by file and
// address number (the planner's appointments, the favourites). A new address must lie beyond
// every number they carry: an address lost with a file cut short, or deleted and packed away,
// leaves its rows there, and a new address under its number would show them as its own. The
// program names the source; without one no other table links to the file.
#pragma once

#include <QString>

#include <functional>

// The highest address number of the file that a row of another table links to; 0 for none.
using LinkedNumberSource = std::function<int(const QString& addressFile)>;
void SetLinkedNumberSource(LinkedNumberSource source);
int HighestLinkedNumber(const QString& addressFile);
