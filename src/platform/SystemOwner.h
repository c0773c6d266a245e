// The owner of the machine as the system knows it: the full name of the account that runs the
// program, which stands in for the own name while the user has given none.
#pragma once

#include <QString>

namespace systemowner {

// The full name of the account (the first field of its comment in the user database), at most
// 255 characters; empty when the system has none.
QString FullName();

} // namespace systemowner
