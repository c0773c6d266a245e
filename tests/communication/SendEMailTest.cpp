#include "communication/SendEMail.h"

#include "communication/ZipAttachments.h"
#include "platform/TempFolder.h"
#include "resources/texts/Communication.h"
#include "resources/texts/Desktop.h"
#include "support/MailLauncher.h"
#include "support/MessageScript.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Two small files to attach, a picture and a document.
struct Attachments
{
    Attachments()
    {
        for (const QString& path : {picture, other}) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write("x");
        }
    }
    QTemporaryDir folder;
    QString picture = folder.filePath(QStringLiteral("Bild.png"));
    QString other = folder.filePath(QStringLiteral("Angebot.doc"));
};

} // namespace

TEST(SendEMail, ALinkInARecipientLosesItsSchemeSoTheLauncherEncodesIt)
{
    MailLauncher launcher;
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

// Without a mail program, or with one that fails, the message names what was to be sent on a line
// of its own, the file or else the address, and ends with what to do, as the address window's
// hand-offs do: no blank line, the warning icon.
TEST(SendEMail, AMailProgramMissingOrFailingIsToldWithWhatWasToBeSent)
{
    const Attachments files;
    const QString& picture = files.picture;
    const QString& other = files.other;
    const QString address = QStringLiteral("anna@example.de");
    struct Case
    {
        const char* name;
        QString recipients;
        QString attachments;
        bool zip;
        QString missing; // said without a mail program
        QString failing; // said when it fails
    };
    const std::vector<Case> cases = {
        {"a file",
         {},
         picture,
         false,
         text::NoMailProgram.Str().arg(picture),
         text::MailProgramFailed.Str().arg(picture)},
        {"a file to an address", QStringLiteral("mailto:") + address, picture, false,
         text::NoMailProgram.Str().arg(picture), text::MailProgramFailed.Str().arg(picture)},
        {"two files",
         {},
         picture + QChar(30) + other,
         false,
         text::NoMailProgramForFiles.Str().arg(picture + u'\n' + other),
         text::MailProgramFailedForFiles.Str().arg(picture + u'\n' + other)},
        {"a text to an address",
         address,
         {},
         false,
         text::DesktopNoMailProgram.Str().arg(address),
         text::DesktopMailProgramFailed.Str().arg(address)},
        {"a new mail",
         {},
         {},
         false,
         text::DesktopNoMailProgramForNewMail.Str(),
         text::DesktopMailProgramFailedForNewMail.Str()},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.name);
        for (const int exitCode : {MailLauncher::kNone, 3, 4}) {
            SCOPED_TRACE(exitCode);
            const MailLauncher launcher(exitCode);
            MessageScript messages;
            messages.ExpectContaining(exitCode == 4 ? sent.failing : sent.missing);
            EXPECT_FALSE(
                SendEMail(sent.recipients, {}, QStringLiteral("Text"), sent.attachments, sent.zip));
            EXPECT_TRUE(messages.Done());
            ASSERT_EQ(messages.Shown().size(), 1U);
            const Message& said = messages.Shown().front();
            EXPECT_EQ(said.text, exitCode == 4 ? sent.failing : sent.missing);
            EXPECT_EQ(said.id, exitCode == 4 ? text::MailProgramFailed.id : text::NoMailProgram.id);
            EXPECT_EQ(said.icon, Icon::Warning);
            EXPECT_FALSE(said.text.contains(QStringLiteral("\n\n")));
            EXPECT_TRUE(said.text.endsWith(QStringLiteral(" und wiederholen Sie.")));
        }
    }
}

// A ZIP file made for the mail program that did not take it is named in the message with the
// files it held, and is gone with its folder: nothing is left in the temporary folder. Without
// any mail launcher no ZIP file is made, and the message names the file.
TEST(SendEMail, AZipFileTheMailProgramDidNotTakeIsNamedAndRemoved)
{
    const Attachments files;
    const QString& picture = files.picture;
    const QString& other = files.other;
    const auto made = [] {
        return QDir(TempFolder::Path())
            .entryList({QStringLiteral("zip-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    const QStringList before = made();
    for (const bool two : {false, true}) {
        const QString attachments = two ? picture + QChar(30) + other : picture;
        const QString files = two ? picture + u'\n' + other : picture;
        for (const int exitCode : {MailLauncher::kNone, 3, 4}) {
            SCOPED_TRACE(testing::Message() << two << " " << exitCode);
            const MailLauncher launcher(exitCode);
            MessageScript messages;
            const QString said =
                exitCode == MailLauncher::kNone
                    ? (two ? text::NoMailProgramForFiles : text::NoMailProgram).Str().arg(files)
                : exitCode == 3
                    ? text::NoMailProgramForZip.Str().arg(QStringLiteral("Bild.zip"), files)
                    : text::MailProgramFailedForZip.Str().arg(QStringLiteral("Bild.zip"), files);
            messages.ExpectContaining(said);
            EXPECT_FALSE(SendEMail({}, {}, {}, attachments, true));
            EXPECT_TRUE(messages.Done());
            ASSERT_EQ(messages.Shown().size(), 1U);
            EXPECT_EQ(messages.Shown().front().text, said);
            EXPECT_EQ(messages.Shown().front().icon, Icon::Warning);
            if (exitCode != MailLauncher::kNone) {
                EXPECT_TRUE(launcher.Arguments().back().endsWith(u"/Bild.zip"));
            }
            EXPECT_EQ(made(), before);
        }
    }
    // One the mail program took stays for it to read.
    const MailLauncher launcher(0);
    ASSERT_TRUE(SendEMail({}, {}, {}, picture, true));
    EXPECT_TRUE(QFile::exists(launcher.Arguments().back()));
}

// A desktop slow to find that it has no mail program says so once it has: the launcher still
// looking after the wait was taken for a compose window that opened. Any other late ending may
// be that of the mail program it runs, and is left alone.
TEST(SendEMail, ALauncherThatFindsNoMailProgramAfterTheWaitIsSaidThen)
{
    for (const int exitCode : {3, 4}) {
        SCOPED_TRACE(exitCode);
        MailLauncher launcher(exitCode, 3.5);
        MessageScript messages;
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(SendEMail(QStringLiteral("anna@example.de"), {}, {}, {}, false));
        ASSERT_LT(clock.elapsed(), 3500) << "the launcher was waited for to its end";
        EXPECT_TRUE(messages.Shown().empty());
        if (exitCode == 3)
            messages.ExpectContaining(
                text::DesktopNoMailProgram.Str().arg(QStringLiteral("anna@example.de")));
        QTest::qWait(int(std::max<qint64>(0, 4500 - clock.elapsed())));
        EXPECT_TRUE(messages.Done());
        EXPECT_EQ(messages.Shown().size(), exitCode == 3 ? 1U : 0U);
        EXPECT_EQ(launcher.Arguments().back(), u"anna@example.de");
    }
}
