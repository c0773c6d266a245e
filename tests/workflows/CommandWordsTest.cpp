// A command number that several windows declare with words of their own: each window's menu shows
// its own words and keys, and either entry runs the active window's handler.
#include "SampleLetter.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "communication/fax/FaxSendenDialog.h"
#include "communication/internet/InternetDoc.h"
#include "formats/EtikettenDialog.h"
#include "lookup/AuskunftFenster.h"
#include "lookup/KartenFenster.h"
#include "pictures/BildDoc.h"
#include "platform/FaxDatei.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Merge.h"
#include "resources/commands/Records.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/Application.h"
#include "resources/texts/Table.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Openers.h"
#include "shell/commands/CommandRouter.h"
#include "support/AccessKeys.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextverarbeitungRahmen.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>

class CommandWords : public AppFixture
{
protected:
    // The windows of the letters, the mail merge, the designers, the planner, a picture, a text
    // and an internet search, each opened in turn from the address window, visited while it is the
    // active one, and closed again.
    void ForEachEditorWindow(const std::function<void(const std::string&)>& visit);
};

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
    EXPECT_EQ(inAddresses->shortcuts(),
              (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+C")),
                                   QKeySequence(QStringLiteral("Ctrl+Ins"))}));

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

namespace {

// Whether a menu text marks one of its letters with "&" ("&&" is a plain ampersand).
bool HasAccessKey(const QString& words)
{
    for (qsizetype at = words.indexOf(u'&'); at >= 0 && at + 1 < words.size();
         at = words.indexOf(u'&', at + 2)) {
        if (words.at(at + 1) != u'&')
            return true;
    }
    return false;
}

// The letters that more than one entry claims with "&", each with those entries.
QStringList SharedAccessKeys(const QList<QAction*>& entries)
{
    std::map<QChar, QStringList> claims;
    for (const QAction* action : entries) {
        const QString words = action->text();
        for (qsizetype at = words.indexOf(u'&'); at >= 0 && at + 1 < words.size();
             at = words.indexOf(u'&', at + 2)) {
            if (words.at(at + 1) != u'&') {
                claims[words.at(at + 1).toLower()] << QString(words).remove(u'&');
                break;
            }
        }
    }
    QStringList shared;
    for (const auto& [key, entries] : claims) {
        if (entries.size() > 1)
            shared << QString(key) + u": "_qs + entries.join(u", "_qs);
    }
    return shared;
}

// The letters that entries of the pop-up which open() shows share; its entries' words, without
// keys and letters, go to words. "no pop-up" when none showed.
QStringList PopUpKeyFaults(const std::function<void()>& open, QStringList& words)
{
    QStringList shared{QStringLiteral("no pop-up")};
    WhenShown<QMenu>([&](QMenu& menu) {
        QList<QAction*> visible;
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator() && action->isVisible()) {
                visible << action;
                words << action->text().section(u'\t', 0, 0).remove(u'&');
            }
        }
        shared = SharedAccessKeys(visible);
        menu.close();
    });
    open();
    return shared;
}

// The active window's menu of that title, filled as it is when it opens (the last files, the
// windows); nullptr when the menu bar has none.
QMenu* OpenedMenu(const Text& title)
{
    for (QAction* popup : CMainFrame::Instance()->menuBar()->actions()) {
        if (popup->menu() && popup->text() == title.Str()) {
            emit popup->menu()->aboutToShow();
            return popup->menu();
        }
    }
    return nullptr;
}

// Whether the nearest visible entry above the command's is a line.
bool LineAbove(const QMenu& menu, int id)
{
    const QList<QAction*> entries = menu.actions();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [id](QAction* action) { return action->data().toInt() == id; });
    if (entry == entries.end()) {
        ADD_FAILURE() << "no entry " << id << " in " << menu.title().toStdString();
        return false;
    }
    auto above = std::make_reverse_iterator(entry);
    while (above != entries.rend() && !(*above)->isVisible())
        ++above;
    return above != entries.rend() && (*above)->isSeparator();
}

} // namespace

// In the menu bar and the Datei menu, with and without an address window, each entry has a key,
// and one of its own, so that Alt and a letter reach it at once. "Format" and "Fenster" shared
// the F, so that Alt+F opened one menu or the other by turns; "Eigenschaften" and
// "Druckereinrichtung" the E.
TEST_F(CommandWords, TheFileMenuGivesEachEntryItsOwnKey)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    EXPECT_EQ(SharedAccessKeys(CMainFrame::Instance()->menuBar()->actions()), QStringList())
        << "menu bar";
    for (const bool withWindow : {true, false}) {
        if (!withWindow) {
            ASSERT_TRUE(Trigger(command::CloseAll));
        }
        QMenu* menu = OpenedMenu(text::MenuFile); // as the menu opens, it lists the last files
        ASSERT_NE(menu, nullptr);
        std::vector<QMenu*> menus = {menu};
        for (std::size_t i = 0; i < menus.size(); ++i) {
            for (QAction* action : menus[i]->actions()) {
                if (action->menu())
                    menus.push_back(action->menu());
            }
            for (const QAction* action : menus[i]->actions()) {
                if (!action->isSeparator() && action->isVisible() && !action->text().isEmpty()) {
                    EXPECT_TRUE(HasAccessKey(action->text()))
                        << (withWindow ? "address window, " : "no window, ")
                        << action->text().toStdString();
                }
            }
            for (const QString& shared : SharedAccessKeys(menus[i]->actions()))
                ADD_FAILURE() << (withWindow ? "address window, " : "no window, ")
                              << menus[i]->title().toStdString() << ": " << shared.toStdString();
        }
        // The last files stand between two lines, apart from the printer above them.
        EXPECT_TRUE(LineAbove(*menu, command::RecentFile1.id));
        EXPECT_TRUE(LineAbove(*menu, command::Exit.id));
    }
    Stop();
}

// The numbered list of windows stands below a line, apart from "Alle schließen".
TEST_F(CommandWords, TheWindowListStandsBelowALine)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QMenu* menu = OpenedMenu(text::MenuWindow);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(LineAbove(*menu, command::WindowFirst.id));

    // An entry names its window as the title bar does: the place of the change mark holds "*"
    // or nothing, never the placeholder itself.
    QMdiSubWindow* window = CMainFrame::Instance()->VisibleWindows().value(0);
    ASSERT_NE(window, nullptr);
    const auto entry = [&] {
        emit menu->aboutToShow();
        for (const QAction* action : menu->actions()) {
            if (action->text().contains(u"Probe"))
                return action->text();
        }
        return QString();
    };
    // The window's content holds the title, which its frame in the window area shows.
    QWidget* content = window->widget() ? window->widget() : window;
    content->setWindowTitle(QStringLiteral("Probe[*]"));
    content->setWindowModified(false);
    EXPECT_TRUE(entry().endsWith(u"Probe")) << entry().toStdString();
    content->setWindowModified(true);
    EXPECT_TRUE(entry().endsWith(u"Probe*")) << entry().toStdString();

    // The active window, first in the list, is checked; the others carry no empty box.
    ASSERT_TRUE(Trigger(command::Planner));
    menu = OpenedMenu(text::MenuWindow);
    ASSERT_NE(menu, nullptr);
    CommandRouter::Instance().UpdateStates();
    std::vector<bool> checkable;
    for (const QAction* action : menu->actions()) {
        const int id = action->data().toInt();
        if (id >= command::WindowFirst.id && id < command::WindowFirst.id + 9)
            checkable.push_back(action->isCheckable() &&
                                (id != command::WindowFirst.id || action->isChecked()));
    }
    EXPECT_EQ(checkable, (std::vector<bool>{true, false}));
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A window that has just closed, whose frame goes only once the current event is done, is no
// longer in the list: no entry without a title shows after a designer or planner closes.
TEST_F(CommandWords, TheWindowListNamesEveryEntryAndNoClosedWindow)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Trigger(command::Planner));
    QMenu* menu = OpenedMenu(text::MenuWindow);
    ASSERT_NE(menu, nullptr);
    const auto entries = [&] {
        emit menu->aboutToShow();
        QStringList listed;
        for (const QAction* action : menu->actions()) {
            const int id = action->data().toInt();
            if (id >= command::WindowFirst.id && id < command::WindowFirst.id + 9)
                listed << action->text().section(u' ', 1);
        }
        return listed;
    };
    EXPECT_EQ(entries().size(), 2);
    ASSERT_TRUE(Trigger(command::CloseWindow));
    menu = OpenedMenu(text::MenuWindow);
    ASSERT_NE(menu, nullptr);
    const QStringList listed = entries();
    EXPECT_EQ(listed.size(), 1);
    for (const QString& title : listed)
        EXPECT_FALSE(title.trimmed().isEmpty());
    EXPECT_EQ(CMainFrame::Instance()->VisibleWindows().size(), 1);
    Stop();
}

// The lookup and its map stand beside the window area; once behind the main window, the window
// list and the chooser name them and bring them back, until they are closed.
TEST_F(CommandWords, TheWindowListNamesTheWindowsBesideTheArea)
{
    QPointer<AuskunftFenster> lookup;
    QPointer<KartenFenster> map;
    ASSERT_TRUE(StartWithLookupAndMap(lookup, map));
    CMainFrame& frame = *CMainFrame::Instance();
    frame.activateWindow();
    QMenu* menu = OpenedMenu(text::MenuWindow);
    ASSERT_NE(menu, nullptr);
    const auto entries = [&] {
        emit menu->aboutToShow();
        std::map<QString, QAction*> listed;
        for (QAction* action : menu->actions()) {
            const int id = action->data().toInt();
            if (id >= command::WindowFirst.id && id < command::WindowFirst.id + 9)
                listed[action->text().section(u' ', 1)] = action;
        }
        return listed;
    };
    auto listed = entries();
    ASSERT_EQ(listed.size(), 3u);
    ASSERT_TRUE(listed.count(lookup->windowTitle())) << lookup->windowTitle().toStdString();
    ASSERT_TRUE(listed.count(map->windowTitle())) << map->windowTitle().toStdString();
    listed[lookup->windowTitle()]->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return lookup->isActiveWindow(); }, 2000));
    listed = entries();
    listed.erase(lookup->windowTitle());
    listed.erase(map->windowTitle());
    ASSERT_EQ(listed.size(), 1u);
    listed.begin()->second->trigger(); // the address window
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isActiveWindow(); }, 2000));
    map->close();
    lookup->close();
    QApplication::processEvents();
    EXPECT_EQ(entries().size(), 1u) << "a closed window is no longer named";
}

// Bringing deleted records back is work on records, in "Bearbeiten" beside cut, copy and paste,
// not among the whole file's work in "Datei".
TEST_F(CommandWords, RestoringDeletedRecordsIsInTheEditMenu)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const auto holdsRestore = [](const Text& title) {
        QMenu* menu = OpenedMenu(title);
        if (!menu)
            return false;
        for (const QAction* action : menu->actions()) {
            if (action->text().section(u'\t', 0, 0) == command::RestoreRecords.MenuText())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(holdsRestore(Text{0, u"&Bearbeiten"}));
    EXPECT_FALSE(holdsRestore(text::MenuFile));
}

// The address window's "Extras" menu: Alt and a letter reach one entry. "Dokumente" shared its D
// with "E-Mail-A&dressbuch...", "Teilnehmer im &Telefonbuch" its T with "&Textbausteine
// definieren...", so that T left the menu open and ran neither.
TEST_F(CommandWords, TheExtrasMenusOwnEntriesHaveALetterOfTheirOwn)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QMenu* menu = OpenedMenu(text::MenuExtras);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(SharedAccessKeys(menu->actions()), QStringList());
}

// The Datei menu of the list, label and index-card designers: each entry has a letter of its own.
// "Vorlage..." shared its V with "Vorschau", and "Format löschen" had none.
TEST_F(CommandWords, ThePrintDesignersFileMenuGivesEachEntryItsOwnKey)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    for (const Command* designer :
         {&command::DesignLists, &command::DesignLabels, &command::DesignIndexCards}) {
        // A new label format starts with its sheet: the type offered first is taken.
        if (designer == &command::DesignLabels)
            WhenShown<EtikettenDialog>([](EtikettenDialog& dialog) { dialog.accept(); });
        ASSERT_TRUE(Trigger(*designer)) << designer->MenuText().toStdString();
        QMenu* menu = OpenedMenu(text::MenuFile);
        ASSERT_NE(menu, nullptr);
        const QStringList shared = SharedAccessKeys(menu->actions());
        EXPECT_TRUE(shared.isEmpty())
            << designer->MenuText().toStdString() << ": " << shared.join(u" | ").toStdString();
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible() && !action->text().isEmpty()) {
                EXPECT_TRUE(HasAccessKey(action->text())) << action->text().toStdString();
            }
        }
        ASSERT_TRUE(Trigger(command::Close));
    }
}

namespace {

// Every menu and sub-menu of a menu bar, filled as it is when it opens, with its visible entries.
void WalkMenus(const QMenuBar& bar,
               const std::function<void(const QMenu&, const QList<QAction*>&)>& visit)
{
    std::vector<QMenu*> menus;
    for (QAction* popup : bar.actions()) {
        if (popup->menu() && popup->isVisible())
            menus.push_back(popup->menu());
    }
    for (std::size_t i = 0; i < menus.size(); ++i) {
        emit menus[i]->aboutToShow();
        QList<QAction*> visible;
        for (QAction* action : menus[i]->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            visible << action;
            if (action->menu())
                menus.push_back(action->menu());
        }
        visit(*menus[i], visible);
    }
}

// Each visible entry without a letter and each letter that two visible entries of one menu claim,
// over every menu and sub-menu of the active window's menu bar, as "menu: entry" and "menu:
// letter: entries".
QStringList KeyFaultsOfEveryMenu()
{
    QStringList faults;
    WalkMenus(*CMainFrame::Instance()->menuBar(),
              [&](const QMenu& menu, const QList<QAction*>& visible) {
                  const QString title = QString(menu.title()).remove(u'&') + u": "_qs;
                  for (const QAction* action : visible) {
                      if (!action->text().isEmpty() && !HasAccessKey(action->text()))
                          faults << title + action->text();
                  }
                  for (const QString& letter : SharedAccessKeys(visible))
                      faults << title + letter;
              });
    return faults;
}

// The entries of a menu bar that mark a letter, by the command's number and its words, as
// "where: words with the mark".
using LettersOfCommands = std::map<std::pair<int, QString>, QStringList>;
void CollectLetters(const QMenuBar& bar, const std::string& where, LettersOfCommands& letters)
{
    WalkMenus(bar, [&](const QMenu&, const QList<QAction*>& visible) {
        for (const QAction* action : visible) {
            const QString words = action->text().section(u'\t', 0, 0);
            if (action->menu() || action->data().toInt() == 0 || !HasAccessKey(words))
                continue;
            letters[{action->data().toInt(), QString(words).remove(u'&')}]
                << QString::fromStdString(where) + u": "_qs + words;
        }
    });
}

} // namespace

void CommandWords::ForEachEditorWindow(const std::function<void(const std::string&)>& visit)
{
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    const auto label = [] {
        WhenShown<EtikettenDialog>([](EtikettenDialog& dialog) { dialog.accept(); });
    };
    const auto merge = [] {
        WhenShown<MehrfachbriefDialog>([](MehrfachbriefDialog& dialog) {
            dialog.SetChoice(Datenbereich::Alle);
            dialog.accept();
        });
    };
    const QString picture = QDir(Folder()).filePath(QStringLiteral("foto.png"));
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));
    const QString text = QDir(Folder()).filePath(QStringLiteral("gruss.htm"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("<p>Hallo</p>") > 0);
    file.close();
    const auto by = [this](const Command& opening, std::function<void()> asked = {}) {
        return [this, &opening, asked] {
            if (asked)
                asked();
            ASSERT_TRUE(Trigger(opening));
        };
    };
    const struct
    {
        const char* name;
        DocumentKind kind;
        std::function<void()> open;
    } windows[] = {
        {"Einzelbrief", DocumentKind::Letter, by(command::SingleLetter)},
        {"Mehrfachbrief", DocumentKind::MailMerge, by(command::MultipleLetter, merge)},
        {"Serien-E-Mail", DocumentKind::SerialMail, by(command::SerialEMail, merge)},
        {"Masken-Designer", DocumentKind::MaskDesigner, by(command::MaskDesigner)},
        {"Tabellen-Designer", DocumentKind::TableDesigner, by(command::DesignTables)},
        {"Listen-Designer", DocumentKind::FormatDesigner, by(command::DesignLists)},
        {"Etiketten-Designer", DocumentKind::FormatDesigner, by(command::DesignLabels, label)},
        {"Karteikarten-Designer", DocumentKind::FormatDesigner, by(command::DesignIndexCards)},
        {"Terminplaner", DocumentKind::Planner, by(command::Planner)},
        {"Bild", DocumentKind::Picture,
         [&] { CMainFrame::Instance()->Activate(*BildDoc::Open(picture)); }},
        {"Textverarbeitung", DocumentKind::WordProcessor,
         [&] { ASSERT_TRUE(Openers::Open(DocumentKind::WordProcessor, text)); }},
        {"Internet", DocumentKind::Internet,
         [this] {
             CMainFrame::Instance()->Activate(*InternetDoc::Open(&Doc(), {{u"Meyer"_qs}, {}}));
         }},
    };
    for (const auto& window : windows) {
        const std::string name = window.name;
        window.open();
        Document* active = CMainFrame::Instance()->ActiveDocument();
        ASSERT_TRUE(active && active->Kind() == window.kind) << name;
        visit(name);
        ASSERT_TRUE(active->CloseFile(false)) << name;
        QApplication::processEvents();
        if (Documents::OfKind(DocumentKind::Address).size() == 1)
            CMainFrame::Instance()->Activate(*Documents::OfKind(DocumentKind::Address).front());
    }
}

// In the letter and mail-merge windows, the mask and table designers, the three print-format
// designers, the planner and the picture, text and internet windows, Alt and a letter open each
// entry of a menu, and only one; with two entries on one letter Qt only moves between them.
// "Format" of the letter window had the sub-menu "Zeichen" and the entry "Zeichen...", its
// "Ansicht" "Statuszeile" and "Zoom", the table designer's "Bearbeiten" "Abbrechen" and
// "Ausschneiden"; the designers' "Objekt" and the letter window's "Bearbeiten" had a "Löschen"
// without a letter. The picture window's "Datei" gave the S to "Speichern" and "Schließen", the F
// to "Öffnen..." and "Faxen...", its "Ansicht" the G to "Vergrößern" and "Ganzes Bild", the O to
// "Originalgröße" and "Zoom-Vorschau einstellen..."; the internet window's "Ansicht" the S to
// "Startseite" and "Symbolleiste", the Z to "Zurück" and "Statuszeile".
TEST_F(CommandWords, TheEditorsAndDesignersMenusGiveEachEntryItsOwnKey)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ForEachEditorWindow([](const std::string& name) {
        const QStringList shared = KeyFaultsOfEveryMenu();
        EXPECT_TRUE(shared.isEmpty()) << name << ": " << shared.join(u" | ").toStdString();
    });
}

// One command shows one letter in every window that has it, so that a user's Alt and a letter
// find it again, but for the letter and text windows' "Einfügen", whose E the text's pop-up gives
// to "Zeichen...", and the internet window's "Aktualisieren", which keeps the A of the browsers.
// The fax window's "Druckereinrichtung..." kept the E that the other windows gave up; the table
// designer's "Vorschau" had the C, as its "Vorlage..." took the V that the print designers leave to
// "Vorschau".
TEST_F(CommandWords, OneCommandHasOneLetterInEveryWindow)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    LettersOfCommands letters;
    CollectLetters(*CMainFrame::Instance()->menuBar(), "address window", letters);
    ForEachEditorWindow([&](const std::string& name) {
        CollectLetters(*CMainFrame::Instance()->menuBar(), name, letters);
    });
    QImage picture(FaxDatei::kWidth, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        FaxSendenDialog fax(&Doc(), {}, picture, nullptr);
        CollectLetters(*fax.findChild<QMenuBar*>(), "fax", letters);
        // Its own menus give each entry a letter of its own, as every window's do.
        EXPECT_EQ(KeyLetterFaults(fax, u"fax: "_qs), QStringList());
    }
    for (const auto& [command, entries] : letters) {
        QSet<QChar> marked;
        for (const QString& entry : entries) {
            if (entry == u"Einzelbrief: Ein&fügen"_qs ||
                entry == u"Textverarbeitung: Ein&fügen"_qs ||
                entry == u"Internet: &Aktualisieren"_qs)
                continue;
            const QString words = entry.section(u": "_qs, 1);
            marked << words.at(words.indexOf(u'&') + 1).toLower();
        }
        EXPECT_EQ(marked.size(), 1) << entries.join(u" | ").toStdString();
    }
}

// The pop-up of the letter window's text: a letter reaches one entry. "Ausschneiden" and the
// numbering's "Attribute..." shared the A, "Tabelle..." and "Tabelleneigenschaften..." the T; and
// "Attribute..." and "Zeilen" said what they do only in the menu bar, below "Nummerierung" and
// "Löschen".
TEST_F(CommandWords, TheLettersPopUpGivesEachEntryItsOwnKey)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    const auto frames = CMainFrame::Instance()->findChildren<TextverarbeitungRahmen*>();
    ASSERT_EQ(frames.size(), 1);
    QStringList words;
    const QStringList shared = PopUpKeyFaults(
        [&] { emit frames.front()->Editor().customContextMenuRequested(QPoint(5, 5)); }, words);
    EXPECT_TRUE(shared.isEmpty()) << shared.join(u" | ").toStdString();
    EXPECT_TRUE(words.contains(u"Nummerierung..."_qs) && words.contains(u"Zeilen löschen"_qs))
        << words.join(u" | ").toStdString();
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// The form's pop-up: a letter reaches one entry. "Zu Favoriten hinzufügen..." and "Favoriten
// verwalten..." shared the F, "Einfügen" and "Eigenschaften..." the E.
TEST_F(CommandWords, TheFormsPopUpGivesEachEntryItsOwnKey)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QStringList words;
    const QStringList shared = PopUpKeyFaults(
        [this] {
            FensterView& view = Doc().View();
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    view.mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(&view, &event);
        },
        words);
    EXPECT_TRUE(shared.isEmpty()) << shared.join(u" | ").toStdString();
    EXPECT_TRUE(words.contains(u"Favoriten verwalten..."_qs)) << words.join(u" | ").toStdString();
}

// Every entry of every menu and sub-menu of the address window, in each of its modes, and of the
// main window without one: Alt and a letter open it, and it alone. "Einfügen" and
// "Nebenadressen" shared the E of "Bearbeiten", "Notizen" and "Dokumente" its O; "Tabelle" and
// "Termine" the T of "Ansicht"; "Neu" and "Nächster" the N of "Datensatz", "Neuer Termin" and
// "Termin ändern" that of "Termine"; "Ändern" and "Drucken" the D of "Nebenadressen"; the Extras
// menu's telephone directory and text modules the T. "Löschen" of the record, the keywords, the
// secondary addresses and the pictures, "Aktualisieren" and "Sprachausgabe..." had none.
TEST_F(CommandWords, TheAddressWindowsMenusGiveEachEntryItsOwnKey)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const struct
    {
        const char* mode;
        std::function<void()> enter;
        std::function<void()> leave;
    } modes[] = {
        {"browsing", [] {}, [] {}},
        {"table", [this] { ASSERT_TRUE(Trigger(command::Table)); },
         [this] { ASSERT_TRUE(Trigger(command::Table)); }},
        {"new record", [this] { ASSERT_TRUE(Trigger(command::NewRecord)); },
         [this] { ASSERT_TRUE(Trigger(command::RevertRecord)); }},
        {"search criteria",
         [this] {
             ASSERT_TRUE(Trigger(command::SearchFilter));
             EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::Criteria);
         },
         [this] { ASSERT_TRUE(Trigger(command::RevertRecord)); }},
        {"no window", [this] { ASSERT_TRUE(Trigger(command::CloseAll)); }, [] {}},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.mode);
        mode.enter();
        CommandRouter::Instance().UpdateStates();
        EXPECT_EQ(KeyFaultsOfEveryMenu(), QStringList());
        WalkMenus(*CMainFrame::Instance()->menuBar(), [](const QMenu& menu,
                                                         const QList<QAction*>& visible) {
            for (const QAction* action : visible) {
                EXPECT_TRUE(action->text().isEmpty() || HasAccessKey(action->text()))
                    << menu.title().toStdString() << " > " << action->text().toStdString();
            }
        });
        mode.leave();
    }
}

// The mail-merge window's "Gehe zu" names the keys that move as every other menu names them:
// Ctrl+Page Up goes back a letter, and the menu said "Strg+Bild-Ab" for it.
TEST_F(CommandWords, TheMailMergesMenuNamesTheKeysThatMove)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const struct
    {
        const Command& command;
        QKeyCombination key;
    } moves[] = {{command::FirstLetter, Qt::CTRL | Qt::Key_Home},
                 {command::PreviousLetter, Qt::CTRL | Qt::Key_PageUp},
                 {command::NextLetter, Qt::CTRL | Qt::Key_PageDown},
                 {command::LastLetter, Qt::CTRL | Qt::Key_End}};
    for (const auto& move : moves)
        EXPECT_EQ(move.command.MenuText().section(u'\t', 1).toStdString(),
                  QKeySequence(move.key).toString(QKeySequence::NativeText).toStdString());
}
