// What the search fields make of a typed search text.
#pragma once

#include <QString>

// Takes a leading comparison operator ("=", "<>", "<", ">", "<=", ">=", "#", "$") off the text and
// returns it, mirrored for a comparison with swapped operands ("<" comes back as ">"); "$"
// (contains) when there is none. An operator that is not allowed, or nothing after it, shows the
// message that lists the allowed forms and returns an empty operator.
QString SplitSearchOperator(QString& text);

// The filter expression without the ".AND.", ".OR." and ".NOT." dangling at its very end.
QString TrimTrailingLogicalOperators(const QString& expression);
