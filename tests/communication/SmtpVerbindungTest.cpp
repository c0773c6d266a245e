#include "communication/SmtpVerbindung.h"

#include "communication/MimeNachricht.h"
#include "resources/texts/Communication.h"
#include "support/SmtpServer.h"

#include <QFile>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

MimeNachricht Brief(const QString& to, const QString& name = QStringLiteral("Jörg Müller"))
{
    MimeNachricht message;
    message.sender = QStringLiteral("absender@example.org");
    message.subject = QStringLiteral("Einladung zum Sommerfest – Grüße aus Köln");
    message.html = QStringLiteral("<p>Sehr geehrter Herr Müller,</p>\n<p>.Punkt am Anfang</p>\n.\n"
                                  "<p>Straße   mit  Leerzeichen</p>");
    message.SetRecipient(to, name);
    return message;
}

} // namespace

TEST(SmtpVerbindung, AServerReadsUmlautsAndAttachmentsBack)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Preisliste \"Größen\".bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes;
    for (int i = 0; i < 7000; ++i)
        bytes += static_cast<char>(i * 7);
    file.write(bytes);
    file.close();

    MimeNachricht message = Brief(QStringLiteral("joerg@example.org"));
    message.AddAttachment(path);
    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    EXPECT_TRUE(smtp.Connect());
    ASSERT_TRUE(smtp.SendMessage(message)) << smtp.LastError().toStdString();
    EXPECT_TRUE(smtp.Disconnect());

    ASSERT_EQ(server.Received(), 1);
    const QJsonObject read = server.Message(1);
    EXPECT_EQ(read["subject"].toString(), message.subject);
    EXPECT_EQ(read["to"].toArray().at(0).toString(),
              QStringLiteral("Jörg Müller|joerg@example.org"));
    EXPECT_EQ(read["defects"].toInt(), 0);
    EXPECT_FALSE(read["date"].toString().isEmpty());
    const QJsonArray parts = read["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    const QString html = parts[0].toObject()["content"].toString().remove(u'\r');
    EXPECT_TRUE(html.contains(QStringLiteral("M&#252;ller"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("</p>\n.\n<p>"))) << html.toStdString();
    EXPECT_EQ(parts[1].toObject()["filename"].toString(),
              QStringLiteral("Preisliste \"Größen\".bin"));
    EXPECT_EQ(parts[1].toObject()["content"].toString(), QString::fromLatin1(bytes.toHex()));
}

TEST(SmtpVerbindung, ALongLinkWithoutABlankGoesQuotedPrintableAndArrivesWhole)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    MimeNachricht message = Brief(QStringLiteral("joerg@example.org"));
    const QString link = QStringLiteral("https://example.org/?q=") + QString(1500, u'x');
    message.html = QStringLiteral("<p>Hier: <a href=\"%1\">%1</a> </p>\n<p>a=b</p>").arg(link);
    QByteArray header, body;
    QString fehler;
    ASSERT_TRUE(message.Format(header, body, fehler));
    EXPECT_TRUE(body.contains("Content-Transfer-Encoding: quoted-printable"));
    for (const QByteArray& line : body.split('\n'))
        EXPECT_LE(line.size(), 77) << line.left(80).toStdString();

    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    ASSERT_TRUE(smtp.SendMessage(message)) << smtp.LastError().toStdString();
    EXPECT_TRUE(smtp.Disconnect());
    ASSERT_EQ(server.Received(), 1);
    const QJsonObject read = server.Message(1);
    EXPECT_EQ(read["defects"].toInt(), 0);
    const QString html =
        read["parts"].toArray().at(0).toObject()["content"].toString().remove(u'\r');
    const QString sent =
        QString::fromLatin1(MimeNachricht::Wrap(MimeNachricht::AsciiHtml(message.html)))
            .remove(u'\r');
    EXPECT_EQ(html.trimmed(), sent.trimmed());
    EXPECT_TRUE(html.contains(link));

    // A text that SMTP carries as it is stays 7bit.
    message.html = QStringLiteral("<p>Kurz</p>");
    ASSERT_TRUE(message.Format(header, body, fehler));
    EXPECT_TRUE(body.contains("Content-Transfer-Encoding: 7bit"));
}

TEST(SmtpVerbindung, ARefusedRecipientIsReportedAndTheNextMessageStartsClean)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect());

    // Only refused recipients: the message fails, and the transaction is reset.
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("refused@example.org"))));
    EXPECT_TRUE(smtp.LastError().startsWith(QStringLiteral("550:")))
        << smtp.LastError().toStdString();

    // One of two refused: the other gets the mail, and the refusal is still told.
    MimeNachricht two = Brief(QStringLiteral("refused2@example.org"));
    two.AddRecipient(QStringLiteral("anna@example.org"), QStringLiteral("Anna"));
    EXPECT_TRUE(smtp.SendMessage(two));
    EXPECT_TRUE(smtp.LastError().startsWith(QStringLiteral("550:")));
    ASSERT_EQ(server.Received(), 1);
    EXPECT_EQ(server.Recipients(1), QStringLiteral("anna@example.org"));
}

TEST(SmtpVerbindung, RefusesAddressesThatWouldInjectCommandsOrHeaders)
{
    SmtpServer server;
    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect());
    for (const QString& bad : {QStringLiteral("a@example.org>\r\nRCPT TO:<b@example.org"),
                               QStringLiteral("a@b\nBcc: x@y"), QStringLiteral("<>"),
                               QStringLiteral("-oQ@x"), QString()}) {
        EXPECT_FALSE(smtp.SendMessage(Brief(bad))) << bad.toStdString();
    }
    MimeNachricht subject =
        Brief(QStringLiteral("anna@example.org"), QStringLiteral("A\r\nBcc: x@y"));
    subject.subject = QStringLiteral("Hallo\r\nBcc: evil@example.org");
    EXPECT_TRUE(smtp.SendMessage(subject));
    ASSERT_EQ(server.Received(), 1);
    EXPECT_EQ(server.Recipients(1), QStringLiteral("anna@example.org"));
    EXPECT_EQ(server.Message(1)["subject"].toString(),
              QStringLiteral("Hallo Bcc: evil@example.org"));
}

TEST(SmtpVerbindung, WithoutConnectionOrRecipientNothingIsSent)
{
    SmtpVerbindung smtp(QStringLiteral("127.0.0.1"), 1);
    EXPECT_TRUE(smtp.Disconnect());
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("a@example.org"))));
    EXPECT_EQ(smtp.LastError(), text::SmtpNotConnected.Str());
    EXPECT_FALSE(smtp.Connect());
    EXPECT_EQ(smtp.LastError(), text::SmtpCannotConnect.Str());
}

// A scripted server in this process: answers each line the client sends with the next reply.
class ScriptedServer : public QObject
{
public:
    explicit ScriptedServer(QList<QByteArray> replies)
        : m_replies(std::move(replies))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_client = m_server.nextPendingConnection();
            Reply();
            connect(m_client, &QTcpSocket::readyRead, this, [this] {
                while (m_client->canReadLine()) {
                    m_lines << m_client->readLine().trimmed();
                    Reply();
                }
            });
        });
    }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    const QList<QByteArray>& Lines() const { return m_lines; }

private:
    void Reply()
    {
        if (!m_replies.isEmpty()) {
            const QByteArray reply = m_replies.takeFirst();
            if (!reply.isEmpty())
                m_client->write(reply);
        }
    }
    QTcpServer m_server;
    QTcpSocket* m_client = nullptr;
    QList<QByteArray> m_replies;
    QList<QByteArray> m_lines;
};

TEST(SmtpVerbindung, ReadsWholeMultiLineRepliesAndTimesOut)
{
    ScriptedServer server({"220-mail.example.org\r\n220 ready\r\n",
                           "250-mail.example.org\r\n250-SIZE 1000\r\n250 HELP\r\n",
                           "451 try later\r\n", "250 reset\r\n", "221 bye\r\n"});
    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("a@example.org"))));
    EXPECT_EQ(smtp.LastError(), QStringLiteral("451:") + text::SmtpServerError.Str());
    EXPECT_TRUE(smtp.Disconnect());
    ASSERT_EQ(server.Lines().size(), 4);
    EXPECT_TRUE(server.Lines()[0].startsWith("HELO "));
    EXPECT_EQ(server.Lines()[2], "RSET");
    EXPECT_EQ(server.Lines()[3], "QUIT");

    ScriptedServer silent({"220 ready\r\n", ""});
    SmtpVerbindung waiting(silent.Address());
    waiting.SetTimeOut(300);
    EXPECT_FALSE(waiting.Connect());
    EXPECT_EQ(waiting.LastError(), text::SmtpTimeOut.Str());

    ScriptedServer rude({"554 go away\r\n"});
    SmtpVerbindung refused(rude.Address());
    EXPECT_FALSE(refused.Connect());
    EXPECT_EQ(refused.LastError(), text::SmtpNoGreeting.Str());
    EXPECT_FALSE(refused.IsConnected());
}

TEST(SmtpVerbindung, AReplyThatCameTooLateClosesTheConnection)
{
    // The server does not answer MAIL in time: its late answer would be taken for the answer to
    // RSET, and every later reply for the command before, so no RSET is tried.
    ScriptedServer server({"220 ready\r\n", "250 hello\r\n", ""});
    SmtpVerbindung smtp(server.Address());
    smtp.SetTimeOut(300);
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("a@example.org"))));
    EXPECT_EQ(smtp.LastError(), text::SmtpTimeOut.Str());
    EXPECT_FALSE(smtp.IsConnected());
    EXPECT_FALSE(server.Lines().contains("RSET"));
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("a@example.org"))));
    EXPECT_EQ(smtp.LastError(), text::SmtpNotConnected.Str());
}

TEST(SmtpVerbindung, AnIPv6AddressKeepsItsColons)
{
    const struct
    {
        const char* given;
        const char* server;
    } cases[] = {{"::1", "::1"},
                 {"[::1]:2525", "::1"},
                 {"[2001:db8::5]", "2001:db8::5"},
                 {"mail.example.org:2525", "mail.example.org"}};
    for (const auto& c : cases) {
        SmtpVerbindung smtp(QString::fromLatin1(c.given));
        EXPECT_EQ(smtp.Server(), QString::fromLatin1(c.server)) << c.given;
    }
}
