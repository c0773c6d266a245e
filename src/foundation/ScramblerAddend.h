// The installation's values of the stored-password scrambler and of the administrator's access
// code, kept in the installation's settings (section "Sicherheit") and never built into the
// program.
#pragma once

#include <QString>

namespace installation {

// The scrambler's addend: "Verschleierung" (0 to 255), 73 when it is not set.
unsigned char ScramblerAddend();

// The administrator ID that may re-create a vanished user table ("Verwalter-ID"); empty when
// the installation has none.
QString RecoveryId();
// True when an access code is set up ("Werkpasswort": "sha256:" and the hex digest of the code).
bool HasAccessCode();
// True when the code is the installation's access code; false when none is set up.
bool IsAccessCode(const QString& code);

} // namespace installation
