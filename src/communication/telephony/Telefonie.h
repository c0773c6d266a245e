// The telephone and fax commands of the program and of every address window, and the call
// monitor that announces a ring with the caller's number and offers to find the caller.
#pragma once

#include <QString>

class CommandTable;
class FensterDoc;

namespace telefonie {

// Installs the commands and, when the line is open and the telephone manager is on, the call
// monitor.
void Install(CommandTable& applicationCommands);

// Opens the telephone for the document (none: from the main menu) with the given number (or
// none), the role and address group of the field it came from (-1 when none).
void OpenTelephoneDialog(FensterDoc* doc, const QString& number, int role, int group);

// Announces a ring as the call monitor does.
void AnnounceCall(const QString& caller);

} // namespace telefonie
