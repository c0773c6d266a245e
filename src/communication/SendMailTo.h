// The address window's "E-Mail" command: the mail program opens a new mail to the e-mail
// address of the selected secondary address or of the record shown, or an empty one when there
// is none.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class FensterDoc;

void InstallSendMailTo();

// The e-mail address of the secondary address selected in the window's side bar, where one
// is; app/ fills it in, as the side bar is no part of this folder.
using MailSecondarySource = std::function<std::optional<QString>(FensterDoc& doc)>;
void SetMailSecondarySource(MailSecondarySource source);
