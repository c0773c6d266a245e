#include "communication/SendEMail.h"

#include "communication/ZipAttachments.h"
#include "resources/texts/Communication.h"
#include "support/MessageScript.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A mail launcher of the test's own that writes its arguments, one a line, into a file.
class FakeLauncher
{
public:
    explicit FakeLauncher(int exitCode = 0)
        : m_path(qgetenv("PATH"))
    {
        QFile script(m_folder.filePath(QStringLiteral("xdg-email")));
        script.open(QIODevice::WriteOnly);
        script.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\nexit " +
            QByteArray::number(exitCode) + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(m_folder.path()) + ':' + m_path);
    }
    ~FakeLauncher() { qputenv("PATH", m_path); }

    // The arguments of the last start, once it has written them.
    QStringList Arguments() const
    {
        QFile file(m_folder.filePath(QStringLiteral("xdg-email.args")));
        for (int i = 0; i < 200 && !file.exists(); ++i)
            QTest::qWait(10);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
};

} // namespace

TEST(SendEMail, ALinkInARecipientLosesItsSchemeSoTheLauncherEncodesIt)
{
    FakeLauncher launcher;
    MessageScript messages;
    ASSERT_TRUE(SendEMail(QStringLiteral(" mailto:anna@example.de?bcc=spion@example.org; "
                                         "bert@example.de"),
                          QStringLiteral("Grüße"), QStringLiteral("Zeile 1\nZeile 2"), {}, false));
    const QStringList arguments = launcher.Arguments();
    ASSERT_FALSE(arguments.isEmpty());
    // Only an argument that begins with "mailto:" would be taken as a finished link.
    for (const QString& argument : arguments)
        EXPECT_FALSE(argument.startsWith(u"mailto:", Qt::CaseInsensitive))
            << argument.toStdString();
    EXPECT_TRUE(arguments.contains(u"anna@example.de?bcc=spion@example.org"));
    EXPECT_TRUE(arguments.contains(u"bert@example.de"));

    // Text that is no address does not reach the launcher at all.
    for (const QString& refused : {QStringLiteral("--attach=/etc/passwd"),
                                   QStringLiteral("Anna Meier"), QStringLiteral("mailto:")}) {
        messages.ExpectContaining(text::RecipientRefused.Str().trimmed());
        EXPECT_FALSE(SendEMail(refused, {}, {}, {}, false)) << refused.toStdString();
    }
    EXPECT_TRUE(messages.Done());
}

TEST(SendEMail, ADesktopWithoutAMailProgramIsToldSo)
{
    // The launcher finds nothing to open the mail with.
    FakeLauncher launcher(3);
    MessageScript messages;
    messages.ExpectContaining(text::NoMailProgram.Str());
    EXPECT_FALSE(SendEMail(QStringLiteral("anna@example.de"), {}, {}, {}, false));
    EXPECT_TRUE(messages.Done());
    // It names where the user sets one up, in the sentence order German uses.
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown().back().text,
              u"Kein E-Mail-Programm eingerichtet! Es können keine E-Mails versendet werden.\n\n"
              u"Das E-Mail-Programm wird in den Einstellungen der Arbeitsumgebung als "
              u"Standardprogramm für E-Mails eingerichtet."_qs);

    FakeLauncher broken(1);
    messages.Expect(text::MailProgramFailed);
    EXPECT_FALSE(SendEMail(QStringLiteral("anna@example.de"), {}, {}, {}, false));
}
