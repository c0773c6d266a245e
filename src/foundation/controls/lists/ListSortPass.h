// One pass of a list sort: the rows in their present order, sorted stably by one column. Texts
// compare case-blind by German collation (ä equals Ä), numeric columns as the integer that their
// text starts with ("007" equals "7", "1.234" counts as 1).
#pragma once

#include <QString>

#include <vector>

class ListRowSource;

namespace ListSortPass {

// order[i] is the source row shown as row i; it comes back sorted.
void Sort(std::vector<int>& order, const ListRowSource& source, int column, bool numeric,
          bool ascending);

// The integer a text starts with: blanks skipped, an optional sign, then digits; none give 0.
long long LeadingInteger(const QString& text);

} // namespace ListSortPass
