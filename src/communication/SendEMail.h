// Every "Senden" command of the program ends here: the attachments are checked (and zipped when
// asked for) and the user's mail program opens its compose window with the mail filled in.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What a caller made for the send itself (a temporary copy of a letter): the names the messages
// give its attachments in place of their paths, one for each, and what removes them once they are
// not needed: the mail program did not take them, whether that is known at once or only later, or
// they went into a ZIP file.
struct MadeForSending
{
    QStringList shown;
    std::function<void()> remove;
};

// Recipients are separated by "," or ";", attachments by character 30. True when the mail
// program was started; false after a message that says why. A launcher that fails after its
// wait is told then, with the same message.
bool SendEMail(const QString& recipients, const QString& subject, const QString& text,
               const QString& attachments, bool zip, const MadeForSending& made = {});
