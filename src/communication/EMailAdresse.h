// E-mail addresses as they come from records and settings: split from a list, and refused when
// they could change what an SMTP command or a mail header says.
#pragma once

#include <QString>
#include <QStringList>

namespace emailadresse {

// The pieces of a list separated by "," or ";", trimmed, without empty ones.
QStringList Split(const QString& list);

// True when the address may go into an SMTP command or a header: not empty, no control
// character, no blank, no "<" or ">", and no "-" at its start (it would read as an option).
bool IsSafe(const QString& address);

} // namespace emailadresse
