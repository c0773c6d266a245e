// A command number that several windows declare with words of their own: each window's menu shows
// its own words and keys, and either entry runs the active window's handler.
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/Application.h"
#include "resources/texts/Table.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>

using CommandWords = AppFixture;

namespace {

// The entry of the command in the active window's menu bar.
QAction* MenuEntry(int id)
{
    for (QAction* popup : CMainFrame::Instance()->menuBar()->actions()) {
        if (!popup->menu())
            continue;
        for (QAction* action : popup->menu()->actions()) {
            if (action->data().toInt() == id)
                return action;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(CommandWords, EachWindowShowsItsOwnWordsForOneNumber)
{
    const QString text = QDir(Folder()).filePath(QStringLiteral("gruss.htm"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>Hallo</p>");
    file.close();
    ASSERT_TRUE(Start({WriteSample(3), text}));

    const auto texts = Documents::OfKind(DocumentKind::WordProcessor);
    const auto addresses = Documents::OfKind(DocumentKind::Address);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(addresses.size(), 1u);
    CMainFrame::Instance()->Activate(*texts.front());
    QAction* inText = MenuEntry(command::TextCopy.id);
    ASSERT_NE(inText, nullptr);
    EXPECT_EQ(inText->toolTip(), command::TextCopy.ToolTip());
    EXPECT_EQ(inText->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));

    CMainFrame::Instance()->Activate(*addresses.front());
    QAction* inAddresses = MenuEntry(command::CopyRecord.id);
    ASSERT_NE(inAddresses, nullptr);
    EXPECT_NE(inAddresses, inText);
    EXPECT_EQ(inAddresses->toolTip(), QStringLiteral("Datensatz kopieren"));
    EXPECT_TRUE(inAddresses->shortcut().isEmpty());

    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// The messages that send the user to the definition of duplicates name the menu and the entry
// that the address window really has.
TEST_F(CommandWords, TheDuplicateMessagesNameTheRealMenuAndEntry)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QString menu, entry;
    for (QAction* popup : CMainFrame::Instance()->menuBar()->actions()) {
        if (!popup->menu())
            continue;
        for (QAction* action : popup->menu()->actions()) {
            if (action->data().toInt() == command::DefineDuplicates.id) {
                menu = popup->text().remove(u'&');
                entry = action->text().remove(u'&');
            }
        }
    }
    ASSERT_FALSE(menu.isEmpty());
    for (const Text& message : {text::DuplicatesNotDefined, text::DuplicatesNotDefinedNow}) {
        EXPECT_TRUE(message.Str().contains(u"\u201E"_qs + entry + u"\u201C"_qs))
            << message.Str().toStdString();
        EXPECT_TRUE(message.Str().contains(u"Menü \u201E"_qs + menu + u"\u201C"_qs))
            << message.Str().toStdString();
    }
}
