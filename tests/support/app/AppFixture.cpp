#include "support/app/AppFixture.h"

#include "SampleFile.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "app/CMainApp.h"
#include "foundation/progress/LProgressDialog.h"
#include "lookup/AuskunftDienst.h"
#include "lookup/AuskunftFenster.h"
#include "lookup/KartenFenster.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "shell/CMainFrame.h"
#include "shell/StatusPanes.h"
#include "shell/commands/CommandRouter.h"
#include "shell/users/UserTable.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

// A closed dialog may leave no window active; keys need the main window to be.
void ActivateMainWindow()
{
    CMainFrame* frame = CMainFrame::Instance();
    if (!frame || frame->isActiveWindow())
        return;
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame, 2000));
}

EingabeFeld* FieldOf(FensterDoc& doc, const QString& name)
{
    for (const FensterView::Field& field : doc.View().Fields()) {
        if (field.edit->FieldName() == name)
            return field.edit;
    }
    return nullptr;
}

} // namespace

void AppFixture::ClearUserSettings()
{
    QSettings store(Settings::FileName(Settings::Scope::User), QSettings::IniFormat);
    store.clear();
    store.sync();
}

AppFixture::AppFixture() = default;
AppFixture::~AppFixture() = default;

void AppFixture::SetUp()
{
    m_messages = std::make_unique<MessageScript>();
    // Every test starts with the settings of a new user: profiles, folders and options that an
    // earlier test of the same program stored are gone.
    ClearUserSettings();
    // The tip of the day would wait for a user at every start.
    Settings().SetValue(u"@", u"TipsTricks", 0);
    // Most jobs are not about duplicates; the sample holds some, so the check is on only where a
    // test asks for it.
    Settings().SetValue(u"@", u"DubletteKontrolle", 0);
    // A window that waits for a user fails the test instead of hanging it: one that is still
    // open after a second is named and closed.
    m_watchdog = std::make_unique<QTimer>();
    m_watchdog->setInterval(250);
    QObject::connect(m_watchdog.get(), &QTimer::timeout, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // A progress window shows work under way, however long a loaded machine takes for it; it
        // does not wait for a user.
        if (qobject_cast<LProgressDialog*>(modal))
            modal = nullptr;
        if (!modal || modal != m_modal || modal == m_attended) {
            m_modal = modal;
            m_modalTicks = 0;
            if (modal)
                m_modalSince.start();
            else
                m_modalSince.invalidate();
            return;
        }
        // A loaded machine can stall the event loop for longer than a second; the window only
        // waits for a user once the loop has also run on for that long.
        if (++m_modalTicks < 4 || m_modalSince.elapsed() < 1000)
            return;
        ADD_FAILURE() << "a window waited for a user: " << modal->windowTitle().toStdString()
                      << " (" << modal->metaObject()->className() << ")";
        m_modal = nullptr;
        m_modalSince.invalidate();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    m_watchdog->start();
    m_folder = ProgramFolder::Home() + QStringLiteral("/Daten-") +
               QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name());
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);
    // A start without files opens the sample file, as the first start of a new installation
    // does: a test that made its start a later one (the program folder looked at afresh after
    // another) leaves a later start to the tests after it, whose start then asks for a file. The
    // program folder is marked new again and looked at afresh in the same way.
    if (!ProgramFolder::IsNew()) {
        const QByteArray home = qgetenv("TOLVARIN_HOME");
        QFile(ProgramFolder::Home() + QStringLiteral("/.ersterstart")).open(QIODevice::WriteOnly);
        QTemporaryDir other;
        qputenv("TOLVARIN_HOME", other.path().toUtf8());
        ProgramFolder::Path();
        qputenv("TOLVARIN_HOME", home);
        ASSERT_TRUE(ProgramFolder::IsNew());
    }
    // Like a new installation: an empty user table, so nobody logs in, whatever users an earlier
    // test created. And the tip of the day would wait for a user at every start.
    const QString users = UserTable::PathIn(ProgramFolder::Path());
    QFile::remove(users);
    QFile::remove(QFileInfo(users).path() + u'/' + QFileInfo(users).completeBaseName() +
                  QStringLiteral(".MDX"));
    ASSERT_FALSE(UserTable::Create(users));
    // The program's own files of the program folder start as an installation leaves them, which
    // ships none of them: text modules, favourites, search services, appointments and the e-mail
    // address book that an earlier test wrote, changed or cut short are gone, and the program
    // makes them anew where a test uses them.
    for (const QStringView name :
         {u"DBTEXT.DAT", u"DBFAVORIT.DAT", u"DBFAVORIT.DA_", u"DBINTERNET.DAT", u"DBTERMIN.DAT",
          u"DBTERMIN.DBT", u"DBTERMIN.MDX", u"Adressbuch.vcf"})
        QFile::remove(ProgramFolder::Path() + u'/' + name.toString());
    // The same for the folder of web page links (a later save of a link would be asked whether
    // to overwrite the earlier test's) and for the directory add-on, which no installation
    // brings: its place-name database, which a test of the map put into the program folder,
    // goes, and with it the map service that a start found it for.
    for (const QStringView folder : {u"Webseiten", u"Vindrel"})
        QDir(ProgramFolder::Path() + u'/' + folder.toString()).removeRecursively();
    AuskunftDienst::Install(nullptr);
    Settings settings;
    settings.SetValue(u"@", u"TipsTricks", 0);
    settings.Sync();
}

void AppFixture::TearDown()
{
    if (m_app)
        Stop();
    DropPendingDialogActions();
    m_watchdog.reset();
    m_messages.reset();
}

QString AppFixture::StartOverACutMemoFile(int records)
{
    const QString path = WriteSample(records);
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    if (!QFile::resize(memo, 512)) // its header alone
        return {};
    Messages().ExpectContaining(text::MemoFileIncomplete.Str());
    if (!Start({path}))
        return {};
    // Records stored since read, and come after those that don't.
    for (const QString& name : {QStringLiteral("Neumeier"), QStringLiteral("Peters")}) {
        if (!Trigger(command::NewRecord))
            return {};
        Type(QStringLiteral("NACHNAME"), name);
        if (!Trigger(command::SaveRecord))
            return {};
    }
    return path;
}

QString AppFixture::WriteSample(int records)
{
    QString problem;
    const QString path = WriteSampleFile(m_folder, records, &problem);
    EXPECT_FALSE(path.isEmpty()) << problem.toStdString();
    return path;
}

bool AppFixture::Start(const QStringList& files)
{
    m_app = std::make_unique<CMainApp>();
    const bool started = m_app->InitInstance(files);
    // The files open once the main window is on screen.
    if (started) {
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_app->IsStartedUp(); }, 5000));
    }
    QApplication::processEvents();
    // Keys go where a user's would: to the focus of the active main window.
    if (CMainFrame* frame = CMainFrame::Instance(); started && frame) {
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame, 2000));
    }
    return started;
}

bool AppFixture::StartWithLookupAndMap(QPointer<AuskunftFenster>& lookup,
                                       QPointer<KartenFenster>& map)
{
    if (!Start({WriteSample(3)}) || !Trigger(command::Lookup))
        return false;
    lookup = AuskunftFenster::Current();
    map = KartenFenster::Show();
    return lookup && map;
}

void AppFixture::Stop()
{
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->close();
    QApplication::processEvents();
    m_app.reset();
    QApplication::processEvents();
}

FensterDoc& AppFixture::Doc()
{
    CMainFrame* frame = CMainFrame::Instance();
    auto* doc = frame ? dynamic_cast<FensterDoc*>(frame->ActiveDocument()) : nullptr;
    if (!doc)
        throw std::runtime_error("no address window is open");
    return *doc;
}

bool AppFixture::Trigger(const Command& command)
{
    CommandRouter::Instance().UpdateStates();
    const bool ran = CommandRouter::Instance().Trigger(command.id);
    QApplication::processEvents();
    return ran;
}

EingabeFeld* AppFixture::FieldControl(const QString& field)
{
    return FieldOf(Doc(), field);
}

void AppFixture::Type(const QString& field, const QString& text)
{
    EingabeFeld* edit = FieldOf(Doc(), field);
    ASSERT_TRUE(edit) << field.toStdString();
    ActivateMainWindow();
    FensterView& view = Doc().View();
    view.ShowCard(edit->Card());
    QWidget* control = view.ShownControl(edit->Index());
    if (auto* combo = qobject_cast<AuswahlFeld*>(control); combo && combo->lineEdit())
        control = combo->lineEdit();
    else if (auto* editor = edit->Editor())
        control = editor;
    control->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(control))
        line->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(control))
        multi->selectAll();
    QTest::keyClick(control, Qt::Key_Delete);
    TypeHere(text);
}

void AppFixture::TypeHere(const QString& text)
{
    ActivateMainWindow();
    for (const QChar c : text) {
        QWidget* control = QApplication::focusWidget();
        ASSERT_TRUE(control);
        // Characters beyond ASCII arrive as a key event that carries only their text.
        QKeyEvent press(QEvent::KeyPress, c.unicode() < 128 ? int(c.toUpper().unicode()) : 0,
                        Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(control, &press);
        QApplication::sendEvent(control, &release);
    }
    QApplication::processEvents();
}

void AppFixture::Press(int key, Qt::KeyboardModifiers modifiers)
{
    CommandRouter::Instance().UpdateStates();
    ActivateMainWindow();
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = CMainFrame::Instance();
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QApplication::processEvents();
}

void AppFixture::ShowTool(QWidget& tool)
{
    auto* bar = qobject_cast<QToolBar*>(tool.parentWidget());
    if (!bar || !tool.isHidden())
        return;
    auto* arrow = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    auto* window = qobject_cast<QMainWindow*>(bar->parentWidget());
    ASSERT_TRUE(arrow && window);
    const bool animated = window->isAnimated();
    window->setAnimated(false);
    if (!arrow->isChecked())
        arrow->click();
    window->setAnimated(animated);
    ASSERT_TRUE(tool.isVisible());
}

QString AppFixture::Focused()
{
    const int index = Doc().View().FocusFieldIndex();
    return index < 0 ? QString() : Doc().View().Fields()[size_t(index)].edit->FieldName();
}

QString AppFixture::Shown(const QString& field)
{
    EingabeFeld* edit = FieldOf(Doc(), field);
    if (!edit)
        return QStringLiteral("<no field>");
    for (const FensterView::Field& entry : Doc().View().Fields()) {
        if (entry.edit == edit && entry.selector)
            return entry.selector->Text();
    }
    return edit->Text();
}

QString AppFixture::Pane(int pane)
{
    return CMainFrame::Instance()->Status().Text(pane);
}
