// The two settings of the serial e-mail, program-wide in the section "SerienEMail": the sender
// and reply address ("EMail") and the SMTP server ("Server SMTP"). A value left empty is filled
// from the desktop's defaults; a stored value is never replaced by them.
#pragma once

#include <QString>

struct SerienEMailEinstellung
{
    QString antwortAdresse;
    QString server;

    // The stored values, each empty one filled from its default.
    static SerienEMailEinstellung Lesen();
    // Writes both: the server trimmed, the address as it is.
    bool Schreiben() const;
};

// The defaults: the address in the environment's EMAIL, and "localhost" when the system has a
// mail transfer agent of its own; empty when there is none.
QString DefaultReplyAddress();
QString DefaultSmtpServer();
