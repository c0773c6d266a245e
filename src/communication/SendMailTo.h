// The address window's "E-Mail" command: the mail program opens a new mail to the e-mail
// address of the record shown, or an empty one when the record has none.
#pragma once

void InstallSendMailTo();
