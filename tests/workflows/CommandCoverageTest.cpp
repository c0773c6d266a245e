// Every entry of every window's menus, tool bar and pop-ups runs a handler: each kind of window is
// opened on the sample, its entries are walked as a user would find them, and each is triggered
// once where a test can answer what it opens.
#include "SampleLetter.h"
#include "addressfile/mask/MaskTable.h"
#include "addresswindow/FensterDoc.h"
#include "appointments/TerminplanerDoc.h"
#include "communication/addressbook/EMailAdressbuchDialog.h"
#include "communication/fax/FaxSendenDialog.h"
#include "communication/internet/BrowserFabrik.h"
#include "communication/internet/BrowserLader.h"
#include "communication/internet/InternetDoc.h"
#include "formats/EtikettenDialog.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "foundation/Messages.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "pictures/BildDoc.h"
#include "platform/Settings.h"
#include "platform/TelefonLeitung.h"
#include "resources/commands/AddressBook.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Fax.h"
#include "resources/commands/Merge.h"
#include "resources/commands/Table.h"
#include "resources/texts/Application.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Openers.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/Menus.h"
#include "support/ModalDriver.h"
#include "support/ScriptedModem.h"
#include "support/app/AppFixture.h"
#include "tabledesigner/TabelleDesignerDoc.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace {

// Takes the addresses the program would hand to the browser or the mail program.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

// True when something runs as the entry is chosen: a slot on the entry, on its group or on a
// menu that holds it.
bool Connected(QAction& action)
{
    // A pointer to the member as QObject declares it may be taken from a class derived from it.
    struct Peek : QObject
    {
        static bool Has(const QObject* sender, const QMetaMethod& signal)
        {
            return sender && (sender->*(&Peek::isSignalConnected))(signal);
        }
    };
    if (Peek::Has(&action, QMetaMethod::fromSignal(&QAction::triggered)) ||
        Peek::Has(action.actionGroup(), QMetaMethod::fromSignal(&QActionGroup::triggered)))
        return true;
    for (QObject* holder : action.associatedObjects()) {
        if (Peek::Has(qobject_cast<QMenu*>(holder), QMetaMethod::fromSignal(&QMenu::triggered)))
            return true;
    }
    return false;
}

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
    void TearDown() override
    {
        AppFixture::TearDown();
        TelefonLeitung::Instance().Close();
        // The walk switched the browser to Offlinebetrieb, which holds for the process: the
        // tests after it load their pages again.
        if (BrowserLader::Present())
            if (BrowserFabrik* browser = BrowserLader::Fabrik())
                browser->SetOffline(false);
    }

    // Walks the menu bar and the tool bar of the active window, noting each entry whose
    // command no handler takes.
    void Walk(const QString& window, DocumentKind kind)
    {
        QApplication::processEvents();
        Document* active = CMainFrame::Instance()->ActiveDocument();
        ASSERT_EQ(active ? active->Kind() : DocumentKind::None, kind) << window.toStdString();
        m_ids.clear();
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
            m_ids.push_back(button.id);
            if (!router.Handles(button.id))
                m_gaps.push_back({window, QStringLiteral("Symbolleiste"), button.id,
                                  QString::fromUtf16(button.text)});
        }
    }

    // Opens the context menu of each widget of that class in the active window, as the menu key
    // would, and walks it.
    // Opens the context menu of each widget of that class in the active window, as the menu key
    // would, and walks it. In the run, each entry of the pop-up's own runs once, on a menu
    // opened anew for it.
    void WalkPopups(const QString& window, const char* className)
    {
        Document* active = CMainFrame::Instance()->ActiveDocument();
        ASSERT_TRUE(active);
        const QString where = QStringLiteral("Kontextmenü ") + QLatin1String(className);
        int found = 0;
        for (QWidget* target : active->Window()->findChildren<QWidget*>()) {
            if (!target->inherits(className) || !target->isVisible())
                continue;
            ++found;
            std::size_t own = 0;
            EXPECT_TRUE(OnPopup(*target,
                                [&](QMenu& menu) {
                                    WalkMenu(window, where, menu);
                                    own = OwnEntries(menu).size();
                                }))
                << window.toStdString() << ' ' << className;
            for (std::size_t entry = 0; m_runPopups && entry < own; ++entry) {
                OnPopup(*target, [&](QMenu& menu) {
                    const std::vector<QAction*> entries = OwnEntries(menu);
                    if (entry < entries.size() && entries[entry]->isEnabled())
                        RunPopupEntry(window, *entries[entry]);
                });
            }
        }
        EXPECT_GT(found, 0) << window.toStdString() << ' ' << className;
    }

    // Opens the target's context menu and hands it to use while it is shown; false when none
    // came.
    static bool OnPopup(QWidget& target, const std::function<void(QMenu&)>& use)
    {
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
                    (owner != &target && !owner->isAncestorOf(&target)))
                    continue;
                poll.stop();
                shown = true;
                use(*menu);
                menu->close();
                return;
            }
        });
        poll.start(20);
        // A list's menu belongs to the cell it is opened on.
        QPoint at(target.width() - 4, target.height() - 4);
        if (auto* list = qobject_cast<QAbstractItemView*>(&target);
            list && list->model() && list->model()->rowCount() > 0) {
            const QModelIndex first = list->model()->index(0, list->model()->columnCount() - 1);
            at = list->viewport()->mapTo(list, list->visualRect(first).center());
        }
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target.mapToGlobal(at));
        QApplication::sendEvent(&target, &event);
        poll.stop();
        return shown;
    }

    // The entries of a pop-up that run a slot of their own rather than a command of the
    // program, which TriggerAll runs.
    static std::vector<QAction*> OwnEntries(QMenu& menu)
    {
        std::vector<QAction*> entries;
        for (QAction* action : menu.actions()) {
            if (!action->isSeparator() && !action->menu() && action->isVisible() &&
                action->data().toInt() <= 0)
                entries.push_back(action);
        }
        return entries;
    }

    // Runs an entry of a shown pop-up as TriggerAll runs a command.
    void RunPopupEntry(const QString& window, QAction& entry);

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
            if (!action->isVisible())
                continue;
            const int id = action->data().toInt();
            // An entry of the window's own, not a command of the program, runs its own slot.
            if (id <= 0 || m_dialog) {
                NoteOwnEntry(window, where, *action);
                continue;
            }
            if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end())
                m_ids.push_back(id);
            if (!CommandRouter::Instance().Handles(id))
                m_gaps.push_back({window, where, id, action->text()});
        }
    }

    void NoteOwnEntry(const QString& window, const QString& where, QAction& action)
    {
        if (!Connected(action))
            m_gaps.push_back({window, where, action.data().toInt(), action.text()});
        else if (m_dialog &&
                 std::find(m_actions.begin(), m_actions.end(), &action) == m_actions.end())
            m_actions.push_back(&action);
    }

    // Walks the menu bar and the tool bar of a dialog with its own, noting each entry that
    // runs nothing.
    void WalkDialog(const QString& window, QDialog& dialog)
    {
        m_ids.clear();
        m_actions.clear();
        m_dialog = &dialog;
        QApplication::processEvents();
        for (QMenuBar* bar : dialog.findChildren<QMenuBar*>()) {
            for (QAction* popup : bar->actions()) {
                if (popup->menu())
                    WalkMenu(window, popup->text().remove(u'&'), *popup->menu());
            }
        }
        for (QToolBar* bar : dialog.findChildren<QToolBar*>()) {
            for (QAction* button : bar->actions()) {
                QWidget* shown = bar->widgetForAction(button);
                if (button->isVisible() && shown && shown->inherits("QToolButton"))
                    NoteOwnEntry(window, QStringLiteral("Symbolleiste"), *button);
            }
        }
        EXPECT_FALSE(m_actions.empty()) << window.toStdString();
    }

    // Opens the dialog by the command, as its entry would, and walks it while it is shown.
    template <typename Dialog>
    void VisitDialog(const QString& window, const Command& opener,
                     const std::function<void(const QString&)>& inWindow)
    {
        bool visited = false;
        WhenShown<Dialog>([&](Dialog& dialog) {
            visited = true;
            Attend(&dialog);
            WalkDialog(window, dialog);
            inWindow(window);
            Attend(nullptr);
            m_dialog = nullptr;
            m_actions.clear();
            if (dialog.isVisible())
                static_cast<QDialog&>(dialog).reject();
        });
        EXPECT_TRUE(Trigger(opener)) << window.toStdString();
        EXPECT_TRUE(visited) << window.toStdString();
        DropPendingDialogActions();
        QApplication::processEvents();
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

    // Closes the active window as a user who keeps none of the changes: every question the
    // close asks is answered No. The mask designer's commands leave overlapping and unchecked
    // objects, which saving would ask about.
    void CloseDiscarding()
    {
        Document* active = CMainFrame::Instance()->ActiveDocument();
        ASSERT_TRUE(active);
        QStringList asked;
        SetMessageHook([&](const Message& message) {
            asked << message.text;
            return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
        });
        EXPECT_TRUE(active->CloseFile(true)) << asked.join(u'|').toStdString();
        Messages().Install();
        QApplication::processEvents();
    }

    // Opens each kind of window on the sample in turn, walks it and then runs inWindow in it
    // before closing it.
    void VisitEveryWindow(const std::function<void(const QString&)>& inWindow);

    // Runs each command walked in the active window once, as its entry would, answering every
    // dialog and question as a user who cancels; a window the command opens is closed again.
    void TriggerAll(const QString& window);

    // Runs each entry walked in the dialog once, as TriggerAll does in a window.
    void TriggerInDialog(const QString& window);

    std::vector<Gap> m_gaps;
    std::vector<int> m_ids; // the commands of the window walked last, in menu order
    ScriptedModem m_modem;
    bool m_runPopups = false;                 // the pop-ups' own entries are run as they are walked
    QPointer<QDialog> m_dialog;               // the dialog walked last while it is shown
    std::vector<QPointer<QAction>> m_actions; // its entries, in menu order
};

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WritePicture(const QString& folder)
{
    QImage image(QSize(40, 30), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = QDir(folder).filePath(QStringLiteral("foto.png"));
    EXPECT_TRUE(image.save(path));
    return path;
}

// Commands that are not run by the walk, and why.
const std::map<int, const char*> kNotRun{
    {command::Exit.id, "ends the program, which the fixture does"},
    {command::Close.id, "closes the window under test; each visit ends by closing it"},
    {command::CloseWindow.id, "closes the window under test; each visit ends by closing it"},
    {command::CloseAll.id, "closes the window under test; each visit ends by closing it"},
    {command::MaskDesigner.id, "closes the address window while it designs; visited above"},
    {command::AddressBookClose.id, "closes the dialog under test; each visit ends by closing it"},
    {command::FaxClose.id, "closes the dialog under test; each visit ends by closing it"},
};

// Closes a shown pop-up or rejects a shown dialog, queued, so that what a closing dialog opens
// in turn is met again.
void Dismiss(QWidget* top, const QWidget* kept)
{
    if (top == kept)
        return;
    if (qobject_cast<QMenu*>(top))
        QMetaObject::invokeMethod(top, &QWidget::close, Qt::QueuedConnection);
    else if (auto* dialog = qobject_cast<QDialog*>(top))
        QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}

// Dismisses each window as it is shown, whatever timers are busy at that moment.
class ShowWatcher : public QObject
{
public:
    QPointer<QWidget> kept;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow())
                Dismiss(widget, kept);
        }
        return false;
    }
};

// Answers what a command opens as a user who cancels: every dialog is rejected and every
// pop-up closed, but for the dialog under test. The test's message script takes the messages
// again afterwards.
class Canceller
{
public:
    explicit Canceller(MessageScript& script, QWidget* kept = nullptr)
        : m_script(script)
    {
        m_watcher.kept = kept;
        qApp->installEventFilter(&m_watcher);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            // A preview shown before its exec() is not modal, so every dialog is looked for.
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible())
                    Dismiss(top, m_watcher.kept);
            }
        });
        m_timer.start(50);
        SetMessageHook([this](const Message& message) {
            shown.push_back(message.text);
            return message.buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
        });
        for (const char* scheme : {"http", "https", "mailto", "file", "about"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_opened, "Open");
    }
    ~Canceller()
    {
        qApp->removeEventFilter(&m_watcher);
        m_script.Install();
        for (const char* scheme : {"http", "https", "mailto", "file", "about"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    QStringList shown; // the messages answered

private:
    MessageScript& m_script;
    ShowWatcher m_watcher;
    QTimer m_timer;
    UrlCatcher m_opened;
};

} // namespace

void CommandCoverage::RunPopupEntry(const QString& window, QAction& entry)
{
    SCOPED_TRACE(QStringLiteral("%1: %2").arg(window, entry.text()).toStdString());
    Canceller canceller(Messages());
    entry.trigger();
    QTest::qWait(20);
    if (!canceller.shown.isEmpty())
        std::fprintf(stderr, "%s answered: %s\n", qPrintable(window),
                     qPrintable(canceller.shown.join(QStringLiteral(" | "))));
}

void CommandCoverage::TriggerInDialog(const QString& window)
{
    const QPointer<QDialog> under = m_dialog;
    const std::vector<QPointer<QAction>> actions = m_actions;
    Canceller canceller(Messages(), under);
    for (const QPointer<QAction>& action : actions) {
        if (!under || !under->isVisible()) {
            ADD_FAILURE() << window.toStdString() << ": closed by an entry before "
                          << (action ? action->text().toStdString() : std::string());
            return;
        }
        if (!action || kNotRun.contains(action->data().toInt()))
            continue;
        QApplication::processEvents();
        if (!action->isEnabled())
            continue;
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(window, action->text()).toStdString());
        action->trigger();
        QTest::qWait(20);
        EXPECT_EQ(QApplication::activeModalWidget(), under.data());
    }
    if (!canceller.shown.isEmpty())
        std::fprintf(stderr, "%s answered: %s\n", qPrintable(window),
                     qPrintable(canceller.shown.join(QStringLiteral(" | "))));
}

void CommandCoverage::TriggerAll(const QString& window)
{
    if (m_dialog) {
        TriggerInDialog(window);
        return;
    }
    Document* under = CMainFrame::Instance()->ActiveDocument();
    const std::vector<int> ids = m_ids;
    Canceller canceller(Messages());
    CommandRouter& router = CommandRouter::Instance();
    for (const int id : ids) {
        if (kNotRun.contains(id))
            continue;
        if (under) {
            const auto& open = Documents::All();
            if (std::find(open.begin(), open.end(), under) == open.end()) {
                ADD_FAILURE() << window.toStdString() << ": closed by the command before " << id;
                return;
            }
            CMainFrame::Instance()->Activate(*under);
        }
        QApplication::processEvents();
        router.UpdateStates();
        if (!router.IsEnabled(id))
            continue;
        const std::vector<Document*> before = Documents::All();
        SCOPED_TRACE(QStringLiteral("%1: %2").arg(window).arg(id).toStdString());
        router.Trigger(id);
        QTest::qWait(20);
        for (Document* opened : std::vector<Document*>(Documents::All())) {
            if (std::find(before.begin(), before.end(), opened) == before.end() && opened != under)
                opened->CloseFile(false);
        }
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    if (under)
        CMainFrame::Instance()->Activate(*under);
    if (!canceller.shown.isEmpty())
        std::fprintf(stderr, "%s answered: %s\n", qPrintable(window),
                     qPrintable(canceller.shown.join(QStringLiteral(" | "))));
}

void CommandCoverage::VisitEveryWindow(const std::function<void(const QString&)>& inWindow)
{
    const QString text = QDir(Folder()).filePath(QStringLiteral("gruss.htm"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>Hallo</p>");
    file.close();
    // A line on a modem that answers everything, so that the telephone and the fax run.
    Settings settings;
    settings.SetValue(u"Telefon", u"Geraet", m_modem.Device());
    settings.Sync();
    ASSERT_TRUE(Start({WriteSample(5)}));
    const auto walk = [&](const QString& window, DocumentKind kind,
                          std::initializer_list<const char*> popups) {
        Walk(window, kind);
        for (const char* popup : popups)
            WalkPopups(window, popup);
        inWindow(window);
    };
    walk(QStringLiteral("Adressen (Formular)"), DocumentKind::Address, {"FensterView"});
    ASSERT_TRUE(Trigger(command::Table));
    walk(QStringLiteral("Adressen (Tabelle)"), DocumentKind::Address, {"FensterTabelle"});
    ASSERT_TRUE(Trigger(command::Table));

    VisitDialog<EMailAdressbuchDialog>(QStringLiteral("E-Mail-Adressbuch"), command::AddressBook,
                                       inWindow);
    Activate(Adressen());
    VisitDialog<FaxSendenDialog>(QStringLiteral("Fax"), command::Fax, inWindow);
    Activate(Adressen());

    briefvorlage::Merken(Doc().Path(), WriteSampleLetter(Folder()));
    ASSERT_TRUE(Trigger(command::SingleLetter));
    walk(QStringLiteral("Brief"), DocumentKind::Letter, {"TextEditor"});
    CloseActive();
    Activate(Adressen());

    WhenShown<MehrfachbriefDialog>([](MehrfachbriefDialog& dialog) {
        dialog.SetChoice(Datenbereich::Alle);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::MultipleLetter));
    walk(QStringLiteral("Mehrfachbrief"), DocumentKind::MailMerge, {});
    CloseActive();
    Activate(Adressen());

    WhenShown<MehrfachbriefDialog>([](MehrfachbriefDialog& dialog) {
        dialog.SetChoice(Datenbereich::Alle);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::SerialEMail));
    walk(QStringLiteral("Serien-E-Mail"), DocumentKind::SerialMail, {});
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Trigger(command::Planner));
    walk(QStringLiteral("Terminplaner"), DocumentKind::Planner, {});
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Trigger(command::DesignTables));
    walk(QStringLiteral("Tabellen-Designer"), DocumentKind::TableDesigner, {"TabelleDesignerGrid"});
    CloseActive();
    Activate(Adressen());

    const QString mask = MaskTable::PathFor(Doc().Path());
    const QByteArray designed = Contents(mask);
    ASSERT_FALSE(designed.isEmpty());
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    walk(QStringLiteral("Masken-Designer"), DocumentKind::MaskDesigner, {"MaskeDesignerView"});
    CloseDiscarding();
    EXPECT_EQ(Contents(mask), designed) << "the mask keeps none of the designer's changes";
    Activate(Adressen());

    ASSERT_TRUE(Trigger(command::DesignLists));
    walk(QStringLiteral("Vorlagen-Designer"), DocumentKind::FormatDesigner,
         {"VorlageDesignerView"});
    CloseActive();
    Activate(Adressen());

    // A new label format starts with its sheet: the type offered first is taken.
    WhenShown<EtikettenDialog>([](EtikettenDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(Trigger(command::DesignLabels));
    walk(QStringLiteral("Etiketten-Designer"), DocumentKind::FormatDesigner,
         {"VorlageDesignerView"});
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Trigger(command::DesignIndexCards));
    walk(QStringLiteral("Karteikarten-Designer"), DocumentKind::FormatDesigner,
         {"VorlageDesignerView"});
    CloseActive();
    Activate(Adressen());

    Activate(BildDoc::Open(WritePicture(Folder())));
    walk(QStringLiteral("Bild"), DocumentKind::Picture, {});
    CloseActive();
    Activate(Adressen());

    ASSERT_TRUE(Openers::Open(DocumentKind::WordProcessor, text));
    walk(QStringLiteral("Textverarbeitung"), DocumentKind::WordProcessor, {"TextEditor"});
    CloseActive();
    Activate(Adressen());

    Activate(InternetDoc::Open(Adressen(), {{QStringLiteral("Meyer")}, {}}));
    walk(QStringLiteral("Internet"), DocumentKind::Internet, {});
    CloseActive();
    Activate(Adressen());

    EXPECT_TRUE(Adressen()->CloseFile(false));
    QApplication::processEvents();
    walk(QStringLiteral("Hauptmenü"), DocumentKind::None, {});
}

TEST_F(CommandCoverage, EveryEntryOfEveryWindowHasAHandler)
{
    VisitEveryWindow([](const QString&) {});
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

// Each command runs once; every dialog it opens is looked at for its key letters as every test's
// are.
TEST_F(CommandCoverage, EveryCommandRunsOnceInItsWindow)
{
    m_runPopups = true;
    VisitEveryWindow([this](const QString& window) { TriggerAll(window); });
}

// Every tool of every window stays within reach on a screen of 800 pixels while each bar keeps
// one row, so that the windows keep their room: a tool its bar has no room for waits behind the
// extension arrow ("»"), which then shows and, pressed, shows every tool; the windows that
// filled the window area fill it still.
TEST_F(CommandCoverage, EveryToolOfEveryWindowIsInItsRowOrBehindTheArrow)
{
    VisitEveryWindow([](const QString& window) {
        CMainFrame& frame = *CMainFrame::Instance();
        frame.layout()->activate();
        for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
            if (!bar->isVisible())
                continue;
            const std::string name = window.toStdString() + ": " + bar->windowTitle().toStdString();
            bar->layout()->activate();
            int tallest = 0;
            bool hidden = false;
            for (QAction* action : bar->actions()) {
                const QWidget* tool = bar->widgetForAction(action);
                if (!tool || !action->isVisible() || action->isSeparator())
                    continue;
                tallest = std::max(tallest, tool->sizeHint().height());
                hidden = hidden || tool->isHidden();
            }
            EXPECT_LT(bar->height(), 2 * tallest) << name;
            auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_EQ(hidden, more && more->isVisible()) << name;
            if (!hidden || !more)
                continue;
            // In a dialog the arrow offers the tools without room as a menu.
            auto* owner = qobject_cast<QMainWindow*>(bar->parentWidget());
            if (!owner) {
                bar->layout()->activate();
                ASSERT_TRUE(more->menu()) << name;
                const QList<QAction*> offered = more->menu()->actions();
                for (QAction* action : bar->actions()) {
                    if (const QWidget* tool = bar->widgetForAction(action);
                        tool && tool->isHidden() && action->isVisible() && !action->isSeparator()) {
                        EXPECT_TRUE(offered.contains(action))
                            << name << " " << action->data().toInt();
                    }
                }
                continue;
            }
            // Opened at once, as the keyboard's walk opens it.
            const bool animated = owner->isAnimated();
            owner->setAnimated(false);
            more->click();
            for (QAction* action : bar->actions()) {
                if (const QWidget* tool = bar->widgetForAction(action);
                    tool && action->isVisible() && !action->isSeparator()) {
                    EXPECT_TRUE(tool->isVisible()) << name << " " << action->data().toInt();
                }
            }
            more->click();
            owner->setAnimated(animated);
        }
        EXPECT_FALSE(frame.WindowArea().verticalScrollBar()->isVisible()) << window.toStdString();
        EXPECT_FALSE(frame.WindowArea().horizontalScrollBar()->isVisible()) << window.toStdString();
        const Document* active = frame.ActiveDocument();
        const DocumentKind kind = Menus::ToolBarOf(active ? active->Kind() : DocumentKind::None);
        std::set<QAction*> tools;
        for (const QToolBar* bar : frame.ToolBarRows(kind)) {
            for (QAction* action : bar->actions()) {
                if (!action->isSeparator())
                    tools.insert(action);
            }
        }
        const auto declared =
            std::count_if(Menus::ToolBar(kind).begin(), Menus::ToolBar(kind).end(),
                          [](const Command& button) { return button.id != 0; });
        EXPECT_EQ(std::ptrdiff_t(tools.size()), declared) << window.toStdString();
    });
}

// Without a file and with one open, a tool stands enabled exactly when the menu's entry of its
// command does, and a tool without an entry when its command can run.
TEST_F(CommandCoverage, TheToolBarEnablesWhatTheMenuEnables)
{
    ASSERT_TRUE(Start({}));
    CMainFrame& frame = *CMainFrame::Instance();
    const auto check = [&](const char* state) {
        CommandRouter::Instance().UpdateStates();
        std::map<int, bool> menu;
        for (const QMenu* list : frame.menuBar()->findChildren<QMenu*>()) {
            for (QAction* entry : list->actions()) {
                if (entry->data().isValid() && !entry->menu())
                    menu[entry->data().toInt()] = entry->isEnabled();
            }
        }
        int disabled = 0;
        const Document* active = frame.ActiveDocument();
        if (const QToolBar* bar = frame.ToolBarOf(active ? active->Kind() : DocumentKind::None)) {
            for (QAction* tool : bar->actions()) {
                if (tool->isSeparator() || !tool->data().isValid())
                    continue;
                const int id = tool->data().toInt();
                EXPECT_EQ(tool->isEnabled(), CommandRouter::Instance().IsEnabled(id))
                    << state << ": " << id;
                if (const auto entry = menu.find(id); entry != menu.end()) {
                    EXPECT_EQ(tool->isEnabled(), entry->second) << state << ": " << id;
                }
                disabled += tool->isEnabled() ? 0 : 1;
            }
        }
        return disabled;
    };
    // Drucken, Speichern, Neu and the arrows need a file.
    Trigger(command::CloseAll);
    QApplication::processEvents();
    ASSERT_EQ(frame.ActiveDocument(), nullptr);
    EXPECT_GE(check("no file"), 10);
    ASSERT_TRUE(Openers::Open(DocumentKind::Address, WriteSample(5)));
    QApplication::processEvents();
    EXPECT_LT(check("a file"), 10);
}

#include "CommandCoverageTest.moc"

// Counts the resizes of a widget.
class ResizeCounter : public QObject
{
public:
    explicit ResizeCounter(QWidget& watched) { watched.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            ++count;
        return QObject::eventFilter(watched, event);
    }
};

// A switch to a window whose tool bar takes another height resizes a window that fills the
// window area once, to the area's new size, and not once for each bar that is hidden or shown.
TEST_F(CommandCoverage, ASwitchOfToolBarsResizesAFillingWindowOnce)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    CMainFrame& frame = *CMainFrame::Instance();
    QMdiArea& area = frame.WindowArea();
    FensterDoc* address = Adressen();
    ASSERT_TRUE(address);
    auto* sub = qobject_cast<QMdiSubWindow*>(address->Window()->parentWidget());
    ASSERT_TRUE(sub);
    sub->showNormal();
    sub->setGeometry(QRect(QPoint(0, 0), area.contentsRect().size()));
    Document* picture = BildDoc::Open(WritePicture(Folder()));
    ASSERT_TRUE(picture);
    // The picture's bar made taller than the address window's, whatever icons the bars show.
    QToolBar* pictureBar = frame.ToolBarOf(DocumentKind::Picture);
    ASSERT_TRUE(pictureBar);
    pictureBar->setIconSize(pictureBar->iconSize() * 2);
    ResizeCounter counter(*sub);
    std::set<int> heights;
    for (Document* next : {picture, static_cast<Document*>(address), picture, picture}) {
        counter.count = 0;
        Activate(next);
        heights.insert(area.contentsRect().height());
        EXPECT_LE(counter.count, 1);
        EXPECT_EQ(sub->geometry(), QRect(QPoint(0, 0), area.contentsRect().size()));
    }
    // The two bars differ in height, else the switch would show nothing.
    EXPECT_EQ(heights.size(), 2u);
    CloseActive();
}
