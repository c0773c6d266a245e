// The installation's administrator ID and access code, which re-create a vanished user table.
// They are kept in the installation's settings (section "Sicherheit"), never built into the
// program, and the code only as its digest.
#pragma once

#include <QString>

namespace installation {

// The administrator ID that may re-create a vanished user table ("Verwalter-ID"); empty when
// the installation has none.
QString RecoveryId();
// True when an access code is set up ("Werkpasswort": "sha256:" and the hex digest of the code).
bool HasAccessCode();
// True when the code is the installation's access code; false when none is set up.
bool IsAccessCode(const QString& code);

} // namespace installation
