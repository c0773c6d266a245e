// Every "Senden" command of the program ends here: the attachments are checked (and zipped when
// asked for) and the user's mail program opens its compose window with the mail filled in.
#pragma once

#include <QString>

// Recipients are separated by "," or ";", attachments by character 30. True when the mail
// program was started; false after a message that says why.
bool SendEMail(const QString& recipients, const QString& subject, const QString& text,
               const QString& attachments, bool zip);
