#include "communication/SendEMail.h"

#include "communication/ZipAttachments.h"
#include "resources/texts/Communication.h"
#include "support/MessageScript.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A mail launcher of the test's own that writes its arguments, one a line, into a file and ends
// with exitCode, after delaySeconds.
class FakeLauncher
{
public:
    explicit FakeLauncher(int exitCode = 0, double delaySeconds = 0)
        : m_path(qgetenv("PATH"))
    {
        QFile script(m_folder.filePath(QStringLiteral("xdg-email")));
        script.open(QIODevice::WriteOnly);
        script.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args\"\nsleep " +
            QByteArray::number(delaySeconds) + "\nexit " + QByteArray::number(exitCode) + "\n");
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

// A desktop slow to find that it has no mail program says so once it has: the launcher still
// looking after the wait was taken for a compose window that opened. Any other late ending may
// be that of the mail program it runs, and is left alone.
TEST(SendEMail, ALauncherThatFindsNoMailProgramAfterTheWaitIsSaidThen)
{
    for (const int exitCode : {3, 4}) {
        SCOPED_TRACE(exitCode);
        FakeLauncher launcher(exitCode, 3.5);
        MessageScript messages;
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(SendEMail(QStringLiteral("anna@example.de"), {}, {}, {}, false));
        ASSERT_LT(clock.elapsed(), 3500) << "the launcher was waited for to its end";
        EXPECT_TRUE(messages.Shown().empty());
        if (exitCode == 3)
            messages.ExpectContaining(text::NoMailProgram.Str());
        QTest::qWait(int(std::max<qint64>(0, 4500 - clock.elapsed())));
        EXPECT_TRUE(messages.Done());
        EXPECT_EQ(messages.Shown().size(), exitCode == 3 ? 1U : 0U);
        EXPECT_EQ(launcher.Arguments().back(), u"anna@example.de");
    }
}
