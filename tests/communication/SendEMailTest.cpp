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

// A launcher that fails only after its wait was taken for a compose window that opened: a
// desktop slow to find that it has no mail program, or a mail program that gave up. Either is
// told once it is known, the ZIP file and what the caller made for the send are removed then
// (that at the latest), and the message names it by the name the caller gives. A late ending
// without failure says nothing and leaves the files to the mail program.
TEST(SendEMail, ALauncherThatFailsAfterTheWaitIsToldThenAndWhatWasMadeGoes)
{
    const Attachments files;
    const auto made = [] {
        return QDir(TempFolder::Path())
            .entryList({QStringLiteral("zip-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    const QString shown = QStringLiteral("Brief DIN 5008.doc");
    for (const int exitCode : {0, 3, 4}) {
        for (const bool zip : {false, true}) {
            SCOPED_TRACE(testing::Message() << exitCode << " " << zip);
            const QStringList before = made();
            MailLauncher launcher(exitCode, 3.5);
            MessageScript messages;
            int removed = 0;
            QElapsedTimer clock;
            clock.start();
            EXPECT_TRUE(SendEMail(QStringLiteral("anna@example.de"), {}, {}, files.picture, zip,
                                  {.shown = {shown}, .remove = [&removed] { ++removed; }}));
            ASSERT_LT(clock.elapsed(), 3500) << "the launcher was waited for to its end";
            EXPECT_TRUE(messages.Shown().empty());
            // A file that went into a ZIP file is not needed any more.
            EXPECT_EQ(removed, zip ? 1 : 0);
            const QString said =
                zip ? (exitCode == 3 ? text::NoMailProgramForZip : text::MailProgramFailedForZip)
                          .Str()
                          .arg(QStringLiteral("Bild.zip"), shown)
                    : (exitCode == 3 ? text::NoMailProgram : text::MailProgramFailed)
                          .Str()
                          .arg(shown);
            if (exitCode != 0)
                messages.ExpectContaining(said);
            QTest::qWait(int(std::max<qint64>(0, 4500 - clock.elapsed())));
            EXPECT_TRUE(messages.Done());
            ASSERT_EQ(messages.Shown().size(), exitCode == 0 ? 0U : 1U);
            EXPECT_GE(removed, exitCode == 0 ? 0 : 1);
            EXPECT_EQ(removed > 0, zip || exitCode != 0);
            if (exitCode != 0) {
                EXPECT_EQ(messages.Shown().front().text, said);
                EXPECT_EQ(messages.Shown().front().icon, Icon::Warning);
                EXPECT_FALSE(messages.Shown().front().text.contains(files.folder.path()));
            }
            // A ZIP file goes with its folder; one the mail program took stays for it to read.
            if (zip) {
                const QString sent = launcher.Arguments().at(2);
                EXPECT_EQ(QFile::exists(sent), exitCode == 0) << sent.toStdString();
                if (exitCode != 0) {
                    EXPECT_EQ(made(), before);
                }
            }
        }
    }
}
