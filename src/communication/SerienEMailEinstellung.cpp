/*
 * Loads both values from the settings store, filling gaps from the environment and the local
 * system; a filled-in default is stored only once Schreiben runs on the struct holding it.
 */
#include "communication/SerienEMailEinstellung.h"

#include "platform/Settings.h"

#include <QFileInfo>

namespace {
constexpr QStringView Section = u"SerienEMail";
} // namespace

QString DefaultReplyAddress()
{
    return qEnvironmentVariable("EMAIL").trimmed();
}

QString DefaultSmtpServer()
{
    return QFileInfo(QStringLiteral("/usr/sbin/sendmail")).isExecutable()
               ? QStringLiteral("localhost")
               : QString();
}

SerienEMailEinstellung SerienEMailEinstellung::Lesen()
{
    Settings store;
    SerienEMailEinstellung result{store.String(Section, u"EMail"),
                                  store.String(Section, u"Server SMTP").trimmed()};
    // Trimmed for the test only: "  " gets the default, while " a@b " keeps its blanks.
    if (result.antwortAdresse.trimmed().isEmpty())
        result.antwortAdresse = DefaultReplyAddress();
    if (result.server.isEmpty())
        result.server = DefaultSmtpServer();
    return result;
}

bool SerienEMailEinstellung::Schreiben() const
{
    Settings store;
    // A server of blanks is stored empty, so the next Lesen looks for the default again.
    store.SetValue(Section, u"Server SMTP", server.trimmed());
    store.SetValue(Section, u"EMail", antwortAdresse);
    return store.Sync();
}
