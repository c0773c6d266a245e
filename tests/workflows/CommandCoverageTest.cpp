// Every entry of every window's menus, tool bar and pop-ups runs a handler: each kind of window is
// opened on the sample, its entries are walked as a user would find them, and each is triggered
// once where a test can answer what it opens.
#include "SampleLetter.h"
#include "addresswindow/FensterDoc.h"
#include "appointments/TerminplanerDoc.h"
#include "communication/internet/InternetDoc.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "pictures/BildDoc.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Merge.h"
#include "resources/commands/Table.h"
#include "resources/texts/Application.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Openers.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/Menus.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"
#include "tabledesigner/TabelleDesignerDoc.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <set>

namespace {

// An entry that runs nothing: where it stands and what it is.
struct Gap
{
    QString window;
    QString where;
    int id;
    QString text;
};

class CommandCoverage : public AppFixture
{
protected:
    // Walks the menu bar and the tool bar of the active window, noting each entry whose
    // command no handler takes.
    void Walk(const QString& window, DocumentKind kind)
    {
        QApplication::processEvents();
        Document* active = CMainFrame::Instance()->ActiveDocument();
        ASSERT_EQ(active ? active->Kind() : DocumentKind::None, kind) << window.toStdString();
        CommandRouter& router = CommandRouter::Instance();
        router.UpdateStates();
        for (QAction* popup : CMainFrame::Instance()->menuBar()->actions()) {
            if (popup->menu())
                WalkMenu(window, popup->text().remove(u'&'), *popup->menu());
        }
        // Without a window the standard bar keeps the address window's buttons, greyed until a
        // file is open; the main menu's own entries all run.
        if (kind == DocumentKind::None)
            return;
        const DocumentKind bar = Menus::ToolBarOf(kind);
        for (const Command& button : Menus::ToolBar(bar)) {
            if (button.id == 0 || Menus::Widgets(bar).contains(button.id) ||
                Menus::Widgets().contains(button.id))
                continue;
            if (!router.Handles(button.id))
                m_gaps.push_back({window, QStringLiteral("Symbolleiste"), button.id,
                                  QString::fromUtf16(button.text)});
        }
    }

    // Opens the context menu of each widget of that class in the active window, as the menu key
    // would, and walks it.
    void WalkPopups(const QString& window, const char* className)
    {
        Document* active = CMainFrame::Instance()->ActiveDocument();
        ASSERT_TRUE(active);
        int found = 0;
        for (QWidget* target : active->Window()->findChildren<QWidget*>()) {
            if (!target->inherits(className) || !target->isVisible())
                continue;
            ++found;
            bool shown = false;
            QTimer poll;
            int polls = 0;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                // A menu that is not the window's own still must not wait for a user.
                if (++polls > 100) {
                    poll.stop();
                    for (QWidget* top : QApplication::topLevelWidgets()) {
                        if (qobject_cast<QMenu*>(top) && top->isVisible()) {
                            ADD_FAILURE()
                                << "a menu of " << top->parentWidget()->metaObject()->className();
                            top->close();
                        }
                    }
                    return;
                }
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    auto* menu = qobject_cast<QMenu*>(top);
                    QWidget* owner = menu ? menu->parentWidget() : nullptr;
                    if (!menu || !menu->isVisible() || !owner ||
                        (owner != target && !owner->isAncestorOf(target)))
                        continue;
                    poll.stop();
                    shown = true;
                    WalkMenu(window, QStringLiteral("Kontextmenü ") + QLatin1String(className),
                             *menu);
                    menu->close();
                    return;
                }
            });
            poll.start(20);
            const QPoint at(target->width() - 4, target->height() - 4);
            QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &event);
            poll.stop();
            EXPECT_TRUE(shown) << window.toStdString() << ' ' << className;
        }
        EXPECT_GT(found, 0) << window.toStdString() << ' ' << className;
    }

    void WalkMenu(const QString& window, const QString& where, QMenu& menu)
    {
        // Entries that change with the window stand in the pop-up once it opens.
        emit menu.aboutToShow();
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            if (action->menu()) {
                WalkMenu(window, where + u'/' + action->text().remove(u'&'), *action->menu());
                continue;
            }
            const int id = action->data().toInt();
            if (id <= 0 || !action->isVisible())
                continue;
            if (!CommandRouter::Instance().Handles(id))
                m_gaps.push_back({window, where, id, action->text()});
        }
    }

    // The address window: the mask designer closes it while it works and opens it anew.
    static FensterDoc* Adressen()
    {
        const std::vector<Document*> open = Documents::OfKind(DocumentKind::Address);
        return open.size() == 1 ? static_cast<FensterDoc*>(open.front()) : nullptr;
    }

    static void Activate(Document* document)
    {
        ASSERT_TRUE(document);
        CMainFrame::Instance()->Activate(*document);
        QApplication::processEvents();
    }

    // Closes the active window without asking, once walked.
    static void CloseActive()
    {
        Document* active = CMainFrame::Instance()->ActiveDocument();
        ASSERT_TRUE(active);
        EXPECT_TRUE(active->CloseFile(false));
        QApplication::processEvents();
    }

    std::vector<Gap> m_gaps;
};

QString WritePicture(const QString& folder)
{
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = QDir(folder).filePath(QStringLiteral("foto.png"));
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

TEST_F(CommandCoverage, EveryEntryOfEveryWindowHasAHandler)
{
    const QString text = QDir(Folder()).filePath(QStringLiteral("gruss.htm"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>Hallo</p>");
    file.close();
    ASSERT_TRUE(Start({WriteSample(5)}));
    Walk(QStringLiteral("Adressen (Formular)"), DocumentKind::Address);
    WalkPopups(QStringLiteral("Adressen (Formular)"), "FensterView");
    ASSERT_TRUE(Trigger(command::Table));
    Walk(QStringLiteral("Adressen (Tabelle)"), DocumentKind::Address);
    ASSERT_TRUE(Trigger(command::Table));

    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    Walk(QStringLiteral("Brief"), DocumentKind::Letter);
    WalkPopups(QStringLiteral("Brief"), "TextEditor");
    CloseActive();
    Activate(Adressen());

    WhenShown<MehrfachbriefDialog>([](MehrfachbriefDialog& dialog) {
        dialog.SetChoice(Datenbereich::Alle);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::MultipleLetter));
    Walk(QStringLiteral("Mehrfachbrief"), DocumentKind::MailMerge);
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Trigger(command::Planner));
    Walk(QStringLiteral("Terminplaner"), DocumentKind::Planner);
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Trigger(command::DesignTables));
    Walk(QStringLiteral("Tabellen-Designer"), DocumentKind::TableDesigner);
    WalkPopups(QStringLiteral("Tabellen-Designer"), "TabelleDesignerGrid");
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Trigger(command::MaskDesigner));
    Walk(QStringLiteral("Masken-Designer"), DocumentKind::MaskDesigner);
    WalkPopups(QStringLiteral("Masken-Designer"), "MaskeDesignerView");
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Trigger(command::DesignLists));
    Walk(QStringLiteral("Vorlagen-Designer"), DocumentKind::FormatDesigner);
    WalkPopups(QStringLiteral("Vorlagen-Designer"), "VorlageDesignerView");
    CloseActive();
    Activate(Adressen());

    Activate(BildDoc::Open(WritePicture(Folder())));
    Walk(QStringLiteral("Bild"), DocumentKind::Picture);
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Openers::Open(DocumentKind::WordProcessor, text));
    Walk(QStringLiteral("Textverarbeitung"), DocumentKind::WordProcessor);
    WalkPopups(QStringLiteral("Textverarbeitung"), "TextEditor");
    CloseActive();
    Activate(Adressen());

    Activate(InternetDoc::Open(Adressen(), {{QStringLiteral("Meyer")}, {}}));
    Walk(QStringLiteral("Internet"), DocumentKind::Internet);
    CloseActive();
    Activate(Adressen());

    EXPECT_TRUE(Adressen()->CloseFile(false));
    QApplication::processEvents();
    Walk(QStringLiteral("Hauptmenü"), DocumentKind::None);

    std::set<std::pair<QString, int>> seen;
    QStringList listed;
    for (const Gap& gap : m_gaps) {
        if (seen.insert({gap.window, gap.id}).second)
            listed << QStringLiteral("%1 | %2 | %3 %4")
                          .arg(gap.window, gap.where)
                          .arg(gap.id)
                          .arg(gap.text);
    }
    EXPECT_TRUE(listed.isEmpty()) << listed.join(u'\n').toStdString();
}
