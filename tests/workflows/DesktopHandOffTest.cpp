// What the program hands to the desktop (a new mail, the manual, a web page, a linked document)
// reaches the desktop's launcher, and a desktop that has no program for it is said, with what to
// do: nothing fails without a word.
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "communication/internet/BrowserLader.h"
#include "foundation/DesktopLinks.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "platform/ProgramFolder.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/Desktop.h"
#include "shell/CMainFrame.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "support/DesktopLauncher.h"
#include "support/app/AppFixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <utility>

using DesktopHandOff = AppFixture;

// Whatever the desktop lacks, the user is told what to set up there before trying again.
TEST(DesktopTexts, EveryMissingProgramIsSaidWithWhatToDo)
{
    for (const Text& said :
         {text::DesktopNoMailProgram, text::DesktopNoMailProgramForNewMail, text::DesktopNoBrowser,
          text::DesktopNoBrowserForEmptyPage, text::DesktopNoTelephone, text::DesktopNoFileManager,
          text::DesktopNoProgramForFile, text::DesktopNoProgram})
        EXPECT_TRUE(said.Str().endsWith(QStringLiteral(" und wiederholen Sie.")))
            << said.Str().toStdString();
}

// Every hand-off message is laid out alike: its first sentence, then what was handed off on a line
// of its own, then the advice, with no blank line between.
TEST(DesktopTexts, WhatWasHandedOffStandsOnALineOfItsOwn)
{
    for (const Text& said :
         {text::DesktopNoMailProgram, text::DesktopNoBrowser, text::DesktopNoTelephone,
          text::DesktopNoFileManager, text::DesktopNoProgramForFile, text::DesktopNoProgram,
          text::DesktopOpenFailed, text::DesktopMailProgramFailed, text::DesktopPageFailed,
          text::DesktopNumberFailed, text::DesktopLinkFailed}) {
        EXPECT_TRUE(said.Str().contains(QStringLiteral(":\n%1\n"))) << said.Str().toStdString();
        EXPECT_FALSE(said.Str().contains(QStringLiteral("\n\n"))) << said.Str().toStdString();
    }
    for (const Text& said : {text::ShortcutFileMissing, text::ShortcutFileWithoutAddress})
        EXPECT_FALSE(said.Str().contains(QStringLiteral("\n\n"))) << said.Str().toStdString();
}

// A link whose program failed names what it was, as the mail program's message says "diese
// E-Mail": a page, an empty page, a number; only a link of another kind is "dies".
TEST(DesktopTexts, AFailedLinkSaysWhatItWas)
{
    const std::vector<std::pair<QUrl, QString>> cases = {
        {QUrl(QStringLiteral("https://www.meyer.de/")),
         text::DesktopPageFailed.Str().arg(QStringLiteral("https://www.meyer.de/"))},
        {QUrl(QStringLiteral("ftp://ftp.meyer.de/")),
         text::DesktopPageFailed.Str().arg(QStringLiteral("ftp://ftp.meyer.de/"))},
        {QUrl(QStringLiteral("about:blank")), text::DesktopEmptyPageFailed.Str()},
        {QUrl(QStringLiteral("tel:0511 5556922")),
         text::DesktopNumberFailed.Str().arg(QStringLiteral("0511 5556922"))},
        {QUrl(QStringLiteral("news:de.comp")),
         text::DesktopLinkFailed.Str().arg(QStringLiteral("news:de.comp"))},
    };
    for (const auto& [url, said] : cases)
        EXPECT_EQ(DesktopLinks::FailureText(url, false), said) << url.toString().toStdString();
    EXPECT_TRUE(
        text::DesktopEmptyPageFailed.Str().endsWith(QStringLiteral(" und wiederholen Sie.")));
}

TEST_F(DesktopHandOff, WhatNoProgramOpensIsSaidAndWhatOneOpensIsQuiet)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    // The program's own browser is not there: the manual goes to the desktop.
    BrowserLader::SetPluginPath(Folder() + QStringLiteral("/fehlt.so"));
    // The browser is the program's own for the tests after this one.
    const auto browserBack = qScopeGuard([] { BrowserLader::SetPluginPath({}); });
    ASSERT_TRUE(QFileInfo::exists(ProgramFolder::Manual())) << "the build installs the manual";
    Type(QStringLiteral("INTERNET"), QStringLiteral("www.meyer.de"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    const QString address = Shown(QStringLiteral("EMAIL")).trimmed();
    ASSERT_TRUE(address.contains(u'@'));
    auto* documents = doc.Frame().findChild<DokumentFenster*>();
    ASSERT_TRUE(documents);
    const QString letter = Folder() + QStringLiteral("/Angebot.xyz");
    {
        QFile file(letter);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(documents->AddDocuments({letter}));

    struct Case
    {
        const char* name;
        std::function<void()> handOver;
        QString given;  // what the launcher is given
        QString saying; // a part of what the user is told without a program for it
        // ... and when the program there fails: for a file or folder that is there the desktop
        // has no working program for it; a link may be what failed.
        QString failing;
    };
    const std::vector<Case> cases = {
        {"e-mail (Strg+E)", [this] { Press(Qt::Key_E, Qt::ControlModifier); },
         QStringLiteral("mailto:") + address, text::DesktopNoMailProgram.Str().arg(address),
         text::DesktopMailProgramFailed.Str().arg(address)},
        {"manual (F1)", [this] { Press(Qt::Key_F1); }, ProgramFolder::Manual(),
         QStringLiteral("kein Web-Browser eingerichtet"),
         QStringLiteral("kein Web-Browser eingerichtet")},
        {"web page", [this] { ASSERT_TRUE(Trigger(command::Internet)); },
         QStringLiteral("http://www.meyer.de"), QStringLiteral("kein Web-Browser eingerichtet"),
         text::DesktopPageFailed.Str().arg(QStringLiteral("http://www.meyer.de"))},
        {"document",
         [documents] {
             documents->List().selectAll();
             documents->OpenSelected();
         },
         letter, QStringLiteral("Für diese Datei ist auf diesem Rechner kein Programm"),
         QStringLiteral("Für diese Datei ist auf diesem Rechner kein Programm")},
        // A folder, as the mail merge and the picture commands show theirs.
        {"folder", [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(Folder())); },
         QFileInfo(Folder()).absoluteFilePath(), QStringLiteral("kein Dateimanager eingerichtet"),
         QStringLiteral("kein Dateimanager eingerichtet")},
    };
    for (const Case& handOff : cases) {
        SCOPED_TRACE(handOff.name);
        {
            const DesktopLauncher desktop(0);
            handOff.handOver();
            EXPECT_TRUE(Messages().Done()) << "nothing said when a program opened it";
            EXPECT_EQ(DesktopLauncher::Given(), QStringList{handOff.given});
        }
        {
            const DesktopLauncher desktop(3);
            Messages().ExpectContaining(handOff.saying);
            handOff.handOver();
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(DesktopLauncher::Given(), QStringList{handOff.given});
        }
        {
            SCOPED_TRACE("the program there fails");
            const DesktopLauncher desktop(4);
            Messages().ExpectContaining(handOff.failing);
            handOff.handOver();
            EXPECT_TRUE(Messages().Done());
        }
    }
    // Only a file that is gone is said as a file to look for.
    ASSERT_TRUE(QFile::remove(letter));
    for (const int exitCode : {2, 4}) {
        const DesktopLauncher desktop(exitCode);
        Messages().ExpectContaining(text::DesktopOpenFailed.Str().arg(letter));
        QDesktopServices::openUrl(QUrl::fromLocalFile(letter));
        EXPECT_TRUE(Messages().Done()) << exitCode;
    }
}

// A new mail without a recipient and the empty page of an address left blank reach the desktop
// as they are, and without a program for them the user is told so without a bare "mailto:" or
// "about:blank".
TEST_F(DesktopHandOff, ANewMailOrAnEmptyPageIsSaidWithoutABareLink)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    Type(QStringLiteral("INTERNET"), QString());
    Trigger(command::SaveRecord);
    struct Case
    {
        const char* name;
        bool withFile;
        const Command* command;
        QString given;
        QString saying;
        QString failing; // what is said when the program there fails
    };
    const std::vector<Case> cases = {
        {"web page of an empty field", true, &command::Internet, QStringLiteral("about:blank"),
         text::DesktopNoBrowserForEmptyPage.Str(), text::DesktopEmptyPageFailed.Str()},
        {"e-mail without a file", false, &command::EMail, QStringLiteral("mailto:"),
         text::DesktopNoMailProgramForNewMail.Str(),
         text::DesktopMailProgramFailedForNewMail.Str()},
    };
    for (const Case& handOff : cases) {
        SCOPED_TRACE(handOff.name);
        if (!handOff.withFile && CMainFrame::Instance()->ActiveDocument()) {
            ASSERT_TRUE(Trigger(command::Close));
        }
        for (const auto& [exitCode, saying] :
             {std::pair{3, handOff.saying}, std::pair{4, handOff.failing}}) {
            const DesktopLauncher desktop(exitCode);
            Messages().ExpectContaining(saying);
            ASSERT_TRUE(Trigger(*handOff.command));
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(DesktopLauncher::Given(), QStringList{handOff.given});
        }
    }
}

// A desktop slow to find that it has no program for a link says so once it has: the launcher
// still looking after the wait was taken for one that opened the page. Any other late ending may
// be that of the program it runs, and is left alone.
TEST_F(DesktopHandOff, ALauncherThatFindsNoProgramAfterTheWaitIsSaidThen)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    Type(QStringLiteral("INTERNET"), QStringLiteral("www.meyer.de"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    const QString page = QStringLiteral("http://www.meyer.de");
    for (const int exitCode : {3, 4}) {
        SCOPED_TRACE(exitCode);
        const DesktopLauncher desktop(exitCode, 3.5);
        const size_t before = Messages().Shown().size();
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(Trigger(command::Internet));
        ASSERT_LT(clock.elapsed(), 3500) << "the launcher was waited for to its end";
        EXPECT_EQ(Messages().Shown().size(), before);
        if (exitCode == 3)
            Messages().ExpectContaining(text::DesktopNoBrowser.Str().arg(page));
        QTest::qWait(int(std::max<qint64>(0, 4500 - clock.elapsed())));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().size(), before + (exitCode == 3 ? 1 : 0));
        EXPECT_EQ(DesktopLauncher::Given(), QStringList{page});
    }
}
