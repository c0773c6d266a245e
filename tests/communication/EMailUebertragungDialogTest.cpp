/*
 * Opens the mail dialog against local servers and reads the line in which it says how mails will
 * travel. The dialog takes its server from the stored settings, so UseServer has to run before a
 * dialog is made. Security then waits until the check has ended and returns the text for
 * comparison. The second test looks at the window itself, which has to make room for a long
 * answer.
 */
#include "communication/EMailUebertragungDialog.h"

#include "platform/Settings.h"
#include "resources/texts/Communication.h"
#include "support/SmtpServer.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSslConfiguration>
#include <QSslError>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The dialog's line on how mails reach the server, once its check has ended.
QString Security(EMailUebertragungDialog& dialog)
{
    // The label is found by its object name. Without it the empty text makes the comparison fail
    // instead of crashing the test.
    auto* line = dialog.findChild<QLabel*>(QStringLiteral("sicherheit"));
    if (!line)
        return {};
    // A text ending in "…" means the check is still running. The wait lets events run, which the
    // check needs to finish, and gives up after 15 seconds.
    if (!QTest::qWaitFor([&] { return !line->text().endsWith(QStringLiteral("…")); }, 15000))
        return QStringLiteral("(still checking)");
    return line->text();
}

void UseServer(const QString& server)
{
    Settings settings;
    settings.SetValue(u"SerienEMail", u"Server SMTP", server);
    settings.SetValue(u"SerienEMail", u"EMail", QStringLiteral("buero@example.org"));
    settings.Sync();
}

} // namespace

TEST(EMailUebertragungDialog, TellsWhetherTheMailsGoEncrypted)
{
    QTemporaryDir folder;
    const TestZertifikat made =
        MakeSelfSignedCertificate(folder.path(), QStringLiteral("127.0.0.1"));
    ASSERT_FALSE(made.certificate.isEmpty());
    SmtpServer plain;
    SmtpServer tls({QStringLiteral("--tls"), made.certificate, made.key});
    ASSERT_NE(plain.Port(), 0);
    ASSERT_NE(tls.Port(), 0);

    UseServer(plain.Address());
    EMailUebertragungDialog dialog;
    EXPECT_EQ(Security(dialog), text::OutboxUnencrypted.Str().arg(plain.Address()));

    // Another server typed in is checked when the field is left; its certificate is refused
    // until the store trusts it.
    QLineEdit* server = nullptr;
    // The field is recognised by its content, since the plain server's address with its port
    // stands in no other setting made here.
    for (QLineEdit* field : dialog.findChildren<QLineEdit*>())
        if (field->text() == plain.Address())
            server = field;
    ASSERT_NE(server, nullptr);
    server->setText(tls.Address());
    // Setting the text from code does not emit this signal, so leaving the field is imitated by
    // hand.
    emit server->editingFinished();
    EXPECT_EQ(Security(dialog),
              text::SmtpCertificateRefused.Str().arg(
                  tls.Address(), QSslError(QSslError::SelfSignedCertificate).errorString()));

    // The default configuration holds for the whole process. It is put back below, or later tests
    // would trust this certificate too.
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificates(made.certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    UseServer(tls.Address());
    EMailUebertragungDialog trusted;
    EXPECT_EQ(Security(trusted), text::OutboxEncrypted.Str().arg(tls.Address()));
    QSslConfiguration::setDefaultConfiguration(before);

    // Nothing was sent, and nothing would have been.
    EXPECT_EQ(plain.Received() + tls.Received(), 0);
    EXPECT_FALSE(plain.FromClient().contains("MAIL"));
    UseServer({});
}

TEST(EMailUebertragungDialog, GrowsForALongLineWithoutLeavingTheScreen)
{
    QTemporaryDir folder;
    // The name differs from the address the server is reached at, so the certificate has more than
    // one thing against it and the line grows long.
    const TestZertifikat made =
        MakeSelfSignedCertificate(folder.path(), QStringLiteral("mail.example.org"));
    ASSERT_FALSE(made.certificate.isEmpty());
    SmtpServer tls({QStringLiteral("--tls"), made.certificate, made.key});
    ASSERT_NE(tls.Port(), 0);
    UseServer({});
    EMailUebertragungDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QRect room = dialog.screen()->availableGeometry();
    // The frame now ends one pixel above the lower edge: with an edge at 1079 and a height of 400
    // it covers 679 to 1078. Growing downwards alone would leave the screen.
    dialog.move(dialog.x(), room.bottom() - dialog.frameGeometry().height());

    // The refused certificate's reasons take several lines below the server.
    QLineEdit* server = dialog.findChildren<QLineEdit*>().at(1);
    server->setText(tls.Address());
    emit server->editingFinished();
    EXPECT_TRUE(Security(dialog).contains(tls.Address()));
    // Gives the layout and the window system time to apply the new size and position before they
    // are measured.
    QTest::qWait(50);
    EXPECT_TRUE(room.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().bottom() << " > " << room.bottom();
    auto* line = dialog.findChild<QLabel*>(QStringLiteral("sicherheit"));
    // A label lower than the height its text needs at this width would cut off the last lines.
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
}
