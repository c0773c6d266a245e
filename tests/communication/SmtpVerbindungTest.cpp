/*
 * Sends mails through SmtpVerbindung and judges the dialogue from the server's side. SmtpServer
 * takes complete mails and keeps the bytes of both directions, the commands with the state they
 * arrived in and the messages as read back. ScriptedServer answers from a fixed list and serves
 * for refusals, silence and replies out of order. A connection normally goes through Connect,
 * SendMessage and Disconnect, and LastError is read right after the call it belongs to, since a
 * later call can replace it.
 */
#include "communication/SmtpVerbindung.h"

#include "communication/MimeNachricht.h"
#include "resources/texts/Communication.h"
#include "support/SmtpServer.h"

#include <QFile>
#include <QJsonArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

MimeNachricht Brief(const QString& to, const QString& name = QStringLiteral("Jörg Müller"))
{
    MimeNachricht message;
    message.sender = QStringLiteral("absender@example.org");
    message.subject = QStringLiteral("Einladung zum Sommerfest – Grüße aus Köln");
    // A line holding only a point ends the data in SMTP. The client has to double it on the way
    // out, and the server's reading has to show it single again.
    message.html = QStringLiteral("<p>Sehr geehrter Herr Müller,</p>\n<p>.Punkt am Anfang</p>\n.\n"
                                  "<p>Straße   mit  Leerzeichen</p>");
    message.SetRecipient(to, name);
    return message;
}

// The commands of a dialogue as the client sent them: the lines outside the message's data.
QByteArrayList Commands(const QByteArray& fromClient)
{
    QByteArrayList commands;
    bool data = false;
    for (const QByteArray& line : fromClient.split('\n')) {
        const QByteArray command = line.trimmed();
        // The mail's own lines are skipped up to the closing point. A lone point inside the text
        // travels as ".." and so does not end the skipping early.
        if (data) {
            data = command != ".";
            continue;
        }
        if (!command.isEmpty())
            commands << command;
        data = command == "DATA";
    }
    return commands;
}

// The certificate is trusted as if it were in the system's store, while the object lives.
class Trusted
{
public:
    // Takes the path of a certificate file and adds it to those already trusted. The default
    // configuration counts for the whole process, so the object must exist before the connection
    // is made and be gone before a test that expects a refusal.
    explicit Trusted(const QString& certificate)
        : m_before(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_before;
        trusting.addCaCertificates(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~Trusted() { QSslConfiguration::setDefaultConfiguration(m_before); }

private:
    QSslConfiguration m_before;
};

// A TLS record of the handshake: what a client sends first once it encrypts.
bool EncryptedFrom(const QByteArray& bytes, qsizetype at)
{
    // The size is checked first so that both indexes are valid: of 10 bytes, 8 is the last
    // position that can be asked for.
    return bytes.size() > at + 1 && bytes[at] == 0x16 && bytes[at + 1] == 0x03;
}

} // namespace

TEST(SmtpVerbindung, AServerReadsUmlautsAndAttachmentsBack)
{
    SmtpServer server;
    ASSERT_NE(server.Port(), 0);
    QTemporaryDir folder;
    // Quotation marks and umlauts in the name have to be escaped and encoded in the part's header,
    // and come back unchanged below.
    const QString path = folder.filePath(QStringLiteral("Preisliste \"Größen\".bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes;
    // As 7 and 256 share no factor, the low byte of i * 7 takes on all 256 values. The attachment
    // therefore holds zero bytes, line ends and bytes above 127.
    for (int i = 0; i < 7000; ++i)
        bytes += static_cast<char>(i * 7);
    file.write(bytes);
    // Closing writes out what is still buffered; otherwise the message could pick up a shorter
    // file.
    file.close();

    MimeNachricht message = Brief(QStringLiteral("joerg@example.org"));
    message.AddAttachment(path);
    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    // Connecting again while connected succeeds without a second greeting: the command list below
    // holds only one EHLO.
    EXPECT_TRUE(smtp.Connect());
    // A server that offers no encryption is spoken to in the clear, as ever.
    EXPECT_FALSE(smtp.IsEncrypted());
    ASSERT_TRUE(smtp.SendMessage(message)) << smtp.LastError().toStdString();
    EXPECT_TRUE(smtp.Disconnect());
    const QByteArrayList commands = Commands(server.FromClient());
    ASSERT_EQ(commands.size(), 5) << server.FromClient().toStdString();
    // Only the start is compared, because the name the client gives itself is not fixed by the
    // test.
    EXPECT_TRUE(commands[0].startsWith("EHLO "));
    EXPECT_EQ(commands.mid(1), QByteArrayList({"MAIL FROM:<absender@example.org>",
                                               "RCPT TO:<joerg@example.org>", "DATA", "QUIT"}));
    EXPECT_FALSE(server.FromServer().contains("STARTTLS"));
    // Each entry pairs a command with the state of the line when it came, here "plain" throughout.
    EXPECT_EQ(server.Session(),
              QStringList({"EHLO plain", "MAIL plain", "RCPT plain", "DATA plain", "QUIT plain"}));

    ASSERT_EQ(server.Received(), 1);
    const QJsonObject read = server.Message(1);
    EXPECT_EQ(read["subject"].toString(), message.subject);
    EXPECT_EQ(read["to"].toArray().at(0).toString(),
              QStringLiteral("Jörg Müller|joerg@example.org"));
    EXPECT_EQ(read["defects"].toInt(), 0);
    EXPECT_FALSE(read["date"].toString().isEmpty());
    const QJsonArray parts = read["parts"].toArray();
    ASSERT_EQ(parts.size(), 2);
    // Mail lines end in CR and LF; without the CR the text can be compared with plain "\n".
    const QString html = parts[0].toObject()["content"].toString().remove(u'\r');
    // The server undoes the transfer encoding but not the HTML, so the umlaut is still a character
    // reference.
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
    // The link has 1523 characters and no blank to break at, while SMTP allows lines of 998
    // characters. Only an encoding with soft line breaks can carry it.
    const QString link = QStringLiteral("https://example.org/?q=") + QString(1500, u'x');
    // "=" is the escape sign of quoted-printable, so "a=b" and the attribute show whether it is
    // encoded itself.
    message.html = QStringLiteral("<p>Hier: <a href=\"%1\">%1</a> </p>\n<p>a=b</p>").arg(link);
    QByteArray header, body;
    QString fehler;
    ASSERT_TRUE(message.Format(header, body, fehler));
    EXPECT_TRUE(body.contains("Content-Transfer-Encoding: quoted-printable"));
    // The encoding allows 76 characters in a line; the CR that remains after splitting at "\n"
    // makes it 77.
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
    // The expected text goes through the same ASCII and wrapping steps as the mail, so that only
    // the transfer encoding is left to be undone by the server.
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

    // Only refused recipients: the message fails with the server's reason, and the
    // transaction is reset.
    const QString refused =
        QStringLiteral("550 5.1.1 no such user (%1)").arg(text::SmtpServerError.Str());
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("refused@example.org"))));
    EXPECT_EQ(smtp.LastError(), refused);

    // One of two refused: the other gets the mail, and the refusal is still told.
    MimeNachricht two = Brief(QStringLiteral("refused2@example.org"));
    two.AddRecipient(QStringLiteral("anna@example.org"), QStringLiteral("Anna"));
    // One accepted recipient is enough for success. A caller who wants to know of the others has
    // to read LastError even when the result is true.
    EXPECT_TRUE(smtp.SendMessage(two));
    EXPECT_EQ(smtp.LastError(), refused);
    // The count is still one: the first message left nothing behind, and the same connection could
    // go on after it.
    ASSERT_EQ(server.Received(), 1);
    EXPECT_EQ(server.Recipients(1), QStringLiteral("anna@example.org"));
}

TEST(SmtpVerbindung, RefusesAddressesThatWouldInjectCommandsOrHeaders)
{
    SmtpServer server;
    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect());
    // A line break would end the command or header and begin another of the sender's choosing.
    // "<>" is SMTP's empty address, and a leading hyphen can be read as a program option.
    for (const QString& bad : {QStringLiteral("a@example.org>\r\nRCPT TO:<b@example.org"),
                               QStringLiteral("a@b\nBcc: x@y"), QStringLiteral("<>"),
                               QStringLiteral("-oQ@x"), QString()}) {
        EXPECT_FALSE(smtp.SendMessage(Brief(bad))) << bad.toStdString();
    }
    MimeNachricht subject =
        Brief(QStringLiteral("anna@example.org"), QStringLiteral("A\r\nBcc: x@y"));
    // In free text a line break is no reason to refuse the mail. It becomes a single blank, so
    // "Bcc:" stays part of the subject and adds no recipient.
    subject.subject = QStringLiteral("Hallo\r\nBcc: evil@example.org");
    EXPECT_TRUE(smtp.SendMessage(subject));
    ASSERT_EQ(server.Received(), 1);
    EXPECT_EQ(server.Recipients(1), QStringLiteral("anna@example.org"));
    EXPECT_EQ(server.Message(1)["subject"].toString(),
              QStringLiteral("Hallo Bcc: evil@example.org"));
}

TEST(SmtpVerbindung, AnOfferedStartTlsIsUsedBeforeAnythingElseIsSaid)
{
    QTemporaryDir folder;
    // The name has to match the address the client connects to, or the check would end in a host
    // name mismatch even for a trusted certificate.
    const TestZertifikat made = MakeSelfSignedCertificate(folder.path(), u"127.0.0.1"_s);
    ASSERT_FALSE(made.certificate.isEmpty());
    const Trusted trusted(made.certificate);
    SmtpServer server({u"--tls"_s, made.certificate, made.key});
    ASSERT_NE(server.Port(), 0);
    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    EXPECT_TRUE(smtp.IsEncrypted());
    ASSERT_TRUE(smtp.SendMessage(Brief(u"joerg@example.org"_s))) << smtp.LastError().toStdString();
    EXPECT_TRUE(smtp.Disconnect());
    ASSERT_EQ(server.Received(), 1);
    // The message without a recipient is made only to get at the common subject.
    EXPECT_EQ(server.Message(1)["subject"].toString(), Brief({}).subject);

    // In the clear: the greeting with its offer, the request and the go-ahead; after them only
    // the TLS handshake and records.
    const QByteArray client = server.FromClient();
    const qsizetype request = client.indexOf("\r\nSTARTTLS\r\n");
    ASSERT_GT(request, 0) << client.left(200).toStdString();
    EXPECT_TRUE(client.startsWith("EHLO "));
    // The search text begins with the line end of EHLO, so no line end before it means that
    // nothing but the greeting came before the request.
    EXPECT_FALSE(client.left(request).contains("\r\n"));
    // "\r\nSTARTTLS\r\n" is 2 + 8 + 2 = 12 bytes long, so the first byte after the request is
    // looked at.
    EXPECT_TRUE(EncryptedFrom(client, request + 12));
    const QByteArray answer = server.FromServer();
    const qsizetype goAhead = answer.indexOf("220 Ready to start TLS\r\n");
    ASSERT_GT(goAhead, 0);
    EXPECT_TRUE(answer.left(goAhead).contains("250-STARTTLS\r\n"));
    // The go-ahead is 22 characters and its line end, so the server's handshake has to begin 24
    // bytes on.
    EXPECT_TRUE(EncryptedFrom(answer, goAhead + 24));
    for (const char* command : {"MAIL", "RCPT", "DATA", "QUIT", "Subject"})
        EXPECT_FALSE(client.contains(command)) << command;
    // Inside, the client greets again and sends the mail.
    EXPECT_EQ(server.Session(), QStringList({"EHLO plain", "EHLO tls", "MAIL tls", "RCPT tls",
                                             "DATA tls", "QUIT tls"}));
}

TEST(SmtpVerbindung, ACertificateThatFailsEndsTheConnectionWithNothingSent)
{
    QTemporaryDir folder;
    // Each case has one thing wrong: the first certificate fits the address but is not in the
    // store, the second is in the store but made for another host.
    const struct
    {
        QString name; // the certificate's
        bool trusted; // by the store
        QSslError::SslError reason;
    } cases[] = {{u"127.0.0.1"_s, false, QSslError::SelfSignedCertificate},
                 {u"mail.example.org"_s, true, QSslError::HostNameMismatch}};
    for (const auto& c : cases) {
        const TestZertifikat made = MakeSelfSignedCertificate(folder.path(), c.name);
        ASSERT_FALSE(made.certificate.isEmpty());
        // The trust ends with each pass of the loop, before the next certificate is made.
        std::optional<Trusted> trusted;
        if (c.trusted)
            trusted.emplace(made.certificate);
        SmtpServer server({u"--tls"_s, made.certificate, made.key});
        ASSERT_NE(server.Port(), 0);
        {
            // The block ends the connection before the recorded bytes are read, so that anything
            // sent while it is being destroyed is looked at as well.
            SmtpVerbindung smtp(server.Address());
            EXPECT_FALSE(smtp.Connect()) << c.name.toStdString();
            EXPECT_FALSE(smtp.IsConnected());
            // The message names the server and the reason.
            const QString expected = text::SmtpCertificateRefused.Str().arg(
                server.Address(), QSslError(c.reason).errorString());
            EXPECT_EQ(smtp.LastError(), expected) << smtp.LastError().toStdString();
            // The reason on the line below, what became of the mail on the next.
            EXPECT_FALSE(smtp.LastError().contains(u"\n\n"_s));
            // A failed check must not lead to a new attempt in the clear when a mail is handed
            // over afterwards.
            EXPECT_FALSE(smtp.SendMessage(Brief(u"joerg@example.org"_s)));
        }
        // Nothing after the request but the handshake: no goodbye in the clear, no mail.
        const QByteArray client = server.FromClient();
        const qsizetype request = client.indexOf("\r\nSTARTTLS\r\n");
        // A missing request gives -1, which would make the positions below meaningless, so the
        // test stops here.
        ASSERT_GT(request, 0);
        EXPECT_FALSE(client.left(request).contains("\r\n"));
        EXPECT_TRUE(EncryptedFrom(client, request + 12));
        for (const char* command : {"MAIL", "RCPT", "QUIT", "RSET"})
            EXPECT_FALSE(client.contains(command)) << command;
        EXPECT_EQ(server.Session(), QStringList({"EHLO plain"}));
        EXPECT_EQ(server.Received(), 0);
    }
}

TEST(SmtpVerbindung, AServerThatWantsALoginIsShownWithItsOwnReply)
{
    SmtpServer server({u"--auth"_s});
    ASSERT_NE(server.Port(), 0);
    SmtpVerbindung smtp(server.Address());
    // The login is demanded only at MAIL, so the connection itself still succeeds.
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    EXPECT_FALSE(smtp.SendMessage(Brief(u"joerg@example.org"_s)));
    EXPECT_EQ(smtp.LastError(),
              u"530 5.7.0 Authentication required (%1)"_s.arg(text::SmtpServerError.Str()));
    EXPECT_TRUE(smtp.Disconnect());
    const QByteArrayList commands = Commands(server.FromClient());
    // EHLO, MAIL, RSET and QUIT: after the refused MAIL neither RCPT nor DATA is tried, and the
    // transaction is reset before the goodbye.
    ASSERT_EQ(commands.size(), 4);
    EXPECT_EQ(commands.mid(1),
              QByteArrayList({"MAIL FROM:<absender@example.org>", "RSET", "QUIT"}));
    EXPECT_TRUE(server.FromServer().contains("530 5.7.0 Authentication required\r\n"));
    EXPECT_EQ(server.Received(), 0);
}

TEST(SmtpVerbindung, WithoutConnectionOrRecipientNothingIsSent)
{
    SmtpVerbindung smtp(QStringLiteral("127.0.0.1"), 1);
    // With no connection open there is nothing to end, which counts as success.
    EXPECT_TRUE(smtp.Disconnect());
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("a@example.org"))));
    EXPECT_EQ(smtp.LastError(), text::SmtpNotConnected.Str());
    EXPECT_FALSE(smtp.Connect());
    // Which server, and why.
    EXPECT_TRUE(
        smtp.LastError().startsWith(u"127.0.0.1:1: "_s + text::SmtpCannotConnect.Str() + u" ("_s))
        << smtp.LastError().toStdString();
}

// A scripted server in this process: answers each line the client sends with the next reply.
class ScriptedServer : public QObject
{
public:
    // Runs on the test's own thread, so it can answer only while the client lets events run during
    // its waits. The first reply is the greeting; each later one belongs to one line from the
    // client.
    explicit ScriptedServer(QList<QByteArray> replies)
        : m_replies(std::move(replies))
    {
        // No port is given, so the system picks a free one, which Address reads afterwards.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_client = m_server.nextPendingConnection();
            // In SMTP the server speaks first, so a reply goes out before any line has come.
            Reply();
            connect(m_client, &QTcpSocket::readyRead, this, [this] {
                // One signal can stand for several lines or for part of one. A part stays in the
                // buffer until its end arrives.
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
            // An empty reply is used up like any other but sends nothing, which is how a script
            // leaves one command unanswered. Once the list is empty, everything goes unanswered.
            const QByteArray reply = m_replies.takeFirst();
            if (!reply.isEmpty())
                m_client->write(reply);
        }
    }
    QTcpServer m_server;
    // The socket belongs to m_server, which deletes it with itself.
    QTcpSocket* m_client = nullptr;
    QList<QByteArray> m_replies;
    QList<QByteArray> m_lines;
};

TEST(SmtpVerbindung, ReadsWholeMultiLineRepliesAndTimesOut)
{
    // A hyphen after the code means that more lines follow. A client stopping at "220-" would take
    // "220 ready" for the answer to EHLO, and each later reply would be off by one.
    ScriptedServer server({"220-mail.example.org\r\n220 ready\r\n",
                           "250-mail.example.org\r\n250-SIZE 1000\r\n250 HELP\r\n",
                           "451 try later\r\n", "250 reset\r\n", "221 bye\r\n"});
    SmtpVerbindung smtp(server.Address());
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("a@example.org"))));
    EXPECT_EQ(smtp.LastError(), u"451 try later (%1)"_s.arg(text::SmtpServerError.Str()));
    EXPECT_TRUE(smtp.Disconnect());
    // Five replies stand against four lines, because the greeting answers none: EHLO, MAIL, RSET
    // and QUIT.
    ASSERT_EQ(server.Lines().size(), 4);
    EXPECT_TRUE(server.Lines()[0].startsWith("EHLO "));
    EXPECT_EQ(server.Lines()[2], "RSET");
    EXPECT_EQ(server.Lines()[3], "QUIT");

    // Greets and then stays silent, so the time runs out while the client waits for the answer to
    // EHLO.
    ScriptedServer silent({"220 ready\r\n", ""});
    SmtpVerbindung waiting(silent.Address());
    waiting.SetTimeOut(300);
    EXPECT_FALSE(waiting.Connect());
    // A failed Connect puts the server's address in front of the reason; the failed mail above
    // gave the reason alone.
    EXPECT_EQ(waiting.LastError(), silent.Address() + u": "_s + text::SmtpTimeOut.Str());
}

TEST(SmtpVerbindung, GreetingAndEncryptionRequestFollowTheServersAnswers)
{
    const struct
    {
        QList<QByteArray> replies;
        bool connects;
        QString error; // "%1" the server, "%2" its reason
        // The first word of each line the client sends, in order. The QUIT of a successful
        // connection is added when comparing.
        QByteArrayList lines;
    } cases[] = {
        // A server's refusal of the greeting is shown with its reason.
        {{"554 go away\r\n"},
         false,
         u"%1: 554 go away (%2)"_s.arg(u"%1"_s, text::SmtpNotAvailable.Str()),
         {}},
        // A server of the old kind knows no EHLO: HELO, and no encryption.
        {{"220 ready\r\n", "502 unknown command\r\n", "250 hello\r\n"}, true, {}, {"EHLO", "HELO"}},
        // An offer withdrawn: nothing more goes out in the clear.
        {{"220 ready\r\n", "250-mail\r\n250 STARTTLS\r\n", "454 TLS not available\r\n"},
         false,
         text::SmtpTlsFailed.Str().arg(
             u"%1"_s, u"454 TLS not available (%1)"_s.arg(text::SmtpNotAvailable.Str())),
         {"EHLO", "STARTTLS"}},
        // Unencrypted lines slipped in behind the go-ahead would pass for encrypted replies.
        {{"220 ready\r\n", "250-mail\r\n250 STARTTLS\r\n", "220 go ahead\r\n250 fake\r\n"},
         false,
         text::SmtpTlsFailed.Str().arg(u"%1"_s, text::SmtpPlainAfterStartTls.Str()),
         {"EHLO", "STARTTLS"}},
    };
    for (const auto& c : cases) {
        ScriptedServer server(c.replies);
        SmtpVerbindung smtp(server.Address());
        EXPECT_EQ(smtp.Connect(), c.connects) << smtp.LastError().toStdString();
        EXPECT_FALSE(smtp.IsEncrypted());
        if (!c.connects) {
            // The port is known only once the server listens. The texts in the table therefore
            // keep "%1" in its place, and the address is filled in here.
            EXPECT_EQ(smtp.LastError(), QString(c.error).replace(u"%1"_s, server.Address()));
        }
        // The script has no reply left for QUIT, so the short limit keeps the goodbye from waiting
        // long.
        smtp.SetTimeOut(200);
        smtp.Disconnect();
        QByteArrayList words;
        // EHLO and HELO are followed by the client's name, which the table leaves out.
        for (const QByteArray& line : server.Lines())
            words << line.split(' ').front();
        // A connection that failed ends without QUIT; after a refused greeting no line at all has
        // been sent.
        EXPECT_EQ(words, c.connects ? c.lines + QByteArrayList{"QUIT"} : c.lines);
    }
}

TEST(SmtpVerbindung, AReplyThatCameTooLateClosesTheConnection)
{
    // The server does not answer MAIL in time: its late answer would be taken for the answer to
    // RSET, and every later reply for the command before, so no RSET is tried.
    ScriptedServer server({"220 ready\r\n", "250 hello\r\n", ""});
    SmtpVerbindung smtp(server.Address());
    // Set before connecting, so that the silence after MAIL costs only 300 milliseconds.
    smtp.SetTimeOut(300);
    ASSERT_TRUE(smtp.Connect()) << smtp.LastError().toStdString();
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("a@example.org"))));
    EXPECT_EQ(smtp.LastError(), text::SmtpTimeOut.Str());
    EXPECT_FALSE(smtp.IsConnected());
    EXPECT_FALSE(server.Lines().contains("RSET"));
    // The second mail fails for another reason than the first, which shows that the client gave up
    // the connection itself.
    EXPECT_FALSE(smtp.SendMessage(Brief(QStringLiteral("a@example.org"))));
    EXPECT_EQ(smtp.LastError(), text::SmtpNotConnected.Str());
}

TEST(SmtpVerbindung, AnIPv6AddressKeepsItsColons)
{
    // In a bare address like "::1" the last colon does not begin a port. Brackets or a host name
    // without colons make the port recognisable, and the brackets are not part of the name.
    const struct
    {
        const char* given;
        const char* server;
    } cases[] = {{"::1", "::1"},
                 {"[::1]:2525", "::1"},
                 {"[2001:db8::5]", "2001:db8::5"},
                 {"mail.example.org:2525", "mail.example.org"}};
    for (const auto& c : cases) {
        // The server's name is known from the constructor on, so no connection is made here.
        SmtpVerbindung smtp(QString::fromLatin1(c.given));
        EXPECT_EQ(smtp.Server(), QString::fromLatin1(c.server)) << c.given;
    }
}
