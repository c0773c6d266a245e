#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskLayout.h"
#include "addresswindow/FensterDoc.h"
#include "app/CMainApp.h"
#include "app/SingleInstance.h"
#include "app/options/EinstellungenTerminplaner.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/FolderLock.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Users.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/FileCommands.h"
#include "shell/FileDelete.h"
#include "shell/ProgramSettings.h"
#include "shell/ReminderTimer.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "shell/TippDialog.h"
#include "shell/users/AnmeldungDialog.h"
#include "shell/users/UserTable.h"
#include "support/DesktopThemes.h"
#include "support/DiskRoom.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolBar>

#include <atomic>
#include <cerrno>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using StartUp = AppFixture;

TEST_F(StartUp, TheTipOfTheDayComesOverTheShownMainWindow)
{
    const QString path = WriteSample(3);
    Settings settings;
    settings.SetValue(u"@", u"TipsTricks", 1);
    settings.Sync();
    bool shown = false;
    bool overFrame = false;
    WhenShown<TippDialog>([&](TippDialog& tip) {
        shown = true;
        CMainFrame* frame = CMainFrame::Instance();
        overFrame = frame && frame->isVisible() && tip.parentWidget() == frame;
        tip.reject();
    });
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 3000)) << "the tip waits for the frame";
    EXPECT_TRUE(overFrame);
}

// A main window shown maximised, the first start's or one left so, fits the screen once taken
// out of that state (on a small screen, or at 200 % after a run at 100 %, where the screen holds
// half the pixels) instead of reaching past its edges; so does one left not maximised, or one
// that lies on no screen at all. One stored at 200 % that the screen at 100 % holds, but with
// its title bar above the top, comes down far enough to show the title bar. One that the screen
// holds whole keeps its place.
TEST_F(StartUp, TheMainWindowFitsTheScreenOnceNoLongerMaximised)
{
    const QString file = WriteSample(3);
    const struct
    {
        QString placement;
        bool maximised;
    } cases[] = {
        {QString(), true},
        {QStringLiteral("2,3,-1,-1,-1,-1,0,0,1200,780"), true},
        {QStringLiteral("0,1,-1,-1,-1,-1,100,80,1300,860"), false},
        {QStringLiteral("0,1,-1,-1,-1,-1,5000,4000,5600,4400"), false},
        {QStringLiteral("0,1,-1,-1,-1,-1,0,10,800,501"), false},
        {QStringLiteral("0,1,-1,-1,-1,-1,-30,-40,770,451"), false},
    };
    for (const auto& [placement, maximised] : cases) {
        Settings().SetValue(u"@", u"HauptFenster", placement);
        ASSERT_TRUE(Start({file}));
        CMainFrame* frame = CMainFrame::Instance();
        ASSERT_EQ(frame->isMaximized(), maximised) << placement.toStdString();
        frame->showNormal();
        QApplication::processEvents();
        const QRect free = frame->screen()->availableGeometry();
        const QRect taken = frame->frameGeometry();
        EXPECT_TRUE(free.contains(taken))
            << placement.toStdString() << ": " << taken.width() << "x" << taken.height() << "+"
            << taken.x() << "+" << taken.y() << " on " << free.width() << "x" << free.height();
        // Room for a title bar above the window, which this platform does not draw.
        EXPECT_GE(frame->geometry().top() - free.top(), frame->fontMetrics().height())
            << placement.toStdString();
        Stop();
    }
    Settings().SetValue(u"@", u"HauptFenster", QStringLiteral("0,1,-1,-1,-1,-1,40,30,640,430"));
    ASSERT_TRUE(Start({file}));
    EXPECT_EQ(CMainFrame::Instance()->geometry(), QRect(40, 30, 600, 400));
}

// The first web page in the window (the manual) makes Qt give the main window a new window of
// the window system, which starts without the state the old one had: it stays maximised, and
// closing stores it so for the next start.
TEST_F(StartUp, AMaximisedMainWindowMadeAnewStaysMaximised)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    CMainFrame* frame = CMainFrame::Instance();
    ASSERT_TRUE(frame->isMaximized());
    QEvent made(QEvent::WinIdChange);
    QCoreApplication::sendEvent(frame, &made);
    // What the new window tells of itself: no state.
    frame->windowHandle()->setWindowStates(Qt::WindowNoState);
    QTest::qWait(50);
    EXPECT_TRUE(frame->isMaximized());
    Stop();
    EXPECT_TRUE(Settings().String(u"@", u"HauptFenster").startsWith(u"2,3,"));
}

TEST_F(StartUp, EveryButtonOfTheShownToolBarHasItsIcon)
{
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteSample(3)}));
    int buttons = 0;
    for (QToolBar* bar : CMainFrame::Instance()->findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator())
                continue;
            ++buttons;
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
            EXPECT_FALSE(action->icon().pixmap(22).isNull()) << action->text().toStdString();
        }
    }
    EXPECT_GT(buttons, 10);

    // The communication menu's ways to reach a person carry their pictures, the fax as its
    // neighbours do.
    QMenu* communication = nullptr;
    for (QAction* menu : CMainFrame::Instance()->menuBar()->actions())
        if (menu->text() == text::MenuCommunication.Str())
            communication = menu->menu();
    ASSERT_NE(communication, nullptr);
    int reaching = 0;
    for (QAction* action : communication->actions()) {
        if (action->isSeparator())
            break;
        ++reaching;
        EXPECT_FALSE(action->icon().pixmap(16).isNull()) << action->text().toStdString();
    }
    EXPECT_EQ(reaching, 4);
}

TEST_F(StartUp, TheReminderRunsWithTheUsersIntervalOnceAppointmentsCheckAndFollowsThePlannerPage)
{
    Settings settings;
    settings.SetValue(u"@", u"TerminErinnerungInterval", 30);
    settings.Sync();
    ASSERT_TRUE(Start({WriteSample(3)}));
    ReminderTimer& reminder = CMainFrame::Instance()->Reminder();
    EXPECT_EQ(reminder.Period(), std::chrono::minutes(30)) << "the appointments check";

    EinstellungenTerminplaner page;
    page.show();
    page.IntervalBox()->setEditText(QStringLiteral("5"));
    page.Store();
    EXPECT_EQ(reminder.Period(), std::chrono::minutes(5));
    page.findChild<QGroupBox*>()->setChecked(false);
    page.Store();
    EXPECT_EQ(reminder.Period(), std::chrono::milliseconds(0));
}

TEST_F(StartUp, LinesThatNeedIsdnFallBackForTheRunAndAreSavedSo)
{
    Settings settings;
    settings.SetValue(u"@", u"TelefonAnschluss", 2);
    settings.SetValue(u"@", u"TelefaxAnschluss", 1);
    settings.Sync();
    ASSERT_TRUE(Start({WriteSample(3)}));
    EXPECT_EQ(ProgramSettings::Current().telephoneLine, 1);
    EXPECT_EQ(ProgramSettings::Current().faxLine, 0);
    Stop();
    const Settings stored;
    EXPECT_EQ(stored.Int(u"@", u"TelefonAnschluss", -1), 1);
    EXPECT_EQ(stored.Int(u"@", u"TelefaxAnschluss", -1), 0);
}

TEST_F(StartUp, WithoutFilesItOpensTheNewestRecentFileOnlyFromTheFirstPlace)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Documents::CloseAll());
    Settings settings;
    settings.SetValue(u"LastFiles\\", u"Datei_1", path);
    settings.Sync();
    OpenLastFileOrAsk();
    EXPECT_EQ(Doc().Path(), path);
    ASSERT_TRUE(Documents::CloseAll());

    // An empty first place asks for a file, though a later one names one.
    settings.SetValue(u"LastFiles\\", u"Datei_1", QString());
    settings.SetValue(u"LastFiles\\", u"Datei_2", path);
    settings.Sync();
    bool asked = false;
    WhenShown<QFileDialog>([&asked](QFileDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    OpenLastFileOrAsk();
    EXPECT_TRUE(asked);
}

// Files named on the command line open as what they are: a picture in the picture window, a
// dBASE table of another program in the address window, which says that it is no address file.
TEST_F(StartUp, FilesOnTheCommandLineOpenAsWhatTheyAre)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString picture = QDir(Folder()).filePath(QStringLiteral("foto.png"));
    ASSERT_TRUE(image.save(picture));
    // dBASE III, one character field and one record, as any dBASE writer stores it.
    QByteArray table(32, '\0');
    table[0] = '\x03';
    table[1] = char(126);
    table[2] = char(12);
    table[3] = char(30);
    table[4] = '\x01';
    table[8] = char(32 + 32 + 1);
    table[10] = char(1 + 10);
    QByteArray field("NAME");
    field = field.leftJustified(11, '\0') + 'C' + QByteArray(4, '\0') + char(10);
    table += field.leftJustified(32, '\0') + '\x0D' + QByteArray(" Meier     ") + '\x1A';
    const QString foreign = QDir(Folder()).filePath(QStringLiteral("FREMD.DBF"));
    QFile out(foreign);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(table) == table.size());
    out.close();

    Messages().ExpectContaining(text::NotATolvarinFile.Str());
    bool asked = false;
    WhenShown<QFileDialog>([&asked](QFileDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    ASSERT_TRUE(Start({picture, foreign}));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Documents::OfKind(DocumentKind::Picture).size(), 1u);
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Address).empty());
    EXPECT_FALSE(asked) << "a window came up, so no file is asked for";
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

// A file named on the command line that does not open, its mask damaged or the file gone, is
// not replaced by the file used last without a word: no window comes up, and the Open dialog asks,
// beside the damaged file.
TEST_F(StartUp, ANamedFileThatDoesNotOpenLeavesTheLastFileClosedAndAsks)
{
    const QString last = WriteSample(3);
    const QString damaged = QDir(Folder()).filePath(QStringLiteral("Defekt.tvn"));
    ASSERT_TRUE(QFile::copy(last, damaged));
    std::vector<dbase::Field> fields = MaskFields();
    fields.resize(37);
    ASSERT_TRUE(CreateTable(QDir(Folder()).filePath(QStringLiteral("Defekt.msk")), fields));
    Settings settings;
    settings.SetValue(u"LastFiles\\", u"Datei_1", last);
    settings.Sync();
    for (const QString& named : {damaged, QDir(Folder()).filePath(QStringLiteral("Weg.tvn"))}) {
        SCOPED_TRACE(named.toStdString());
        if (named == damaged)
            Messages().ExpectContaining(text::MaskOldOrDamaged.Str());
        bool asked = false;
        QString startsIn;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            asked = true;
            startsIn = QDir(dialog.directory().absolutePath()).canonicalPath();
            dialog.reject();
        });
        ASSERT_TRUE(Start({named}));
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(asked);
        EXPECT_TRUE(Documents::OfKind(DocumentKind::Address).empty());
        // Beside the file that did not open, where another one or its backup most likely is; a
        // file that is gone leaves the folder the dialog starts in otherwise.
        const QString beside = QDir(Folder()).canonicalPath();
        EXPECT_EQ(startsIn == beside, named == damaged) << startsIn.toStdString();
        Stop();
    }
}

// The dialog of Datei > Löschen... deletes with a button that shows the delete sign, not the
// folder of an open dialog.
TEST_F(StartUp, TheDeleteDialogsButtonShowsTheDeleteSign)
{
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteSample(3)}));
    QString shown;
    WhenShown<QFileDialog>([&shown](QFileDialog& dialog) {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QPushButton* accept = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (accept)
            shown = accept->text() + u' ' + accept->icon().name();
        dialog.reject();
    });
    FileDelete::OnFileDelete();
    EXPECT_EQ(shown, QStringLiteral("&Löschen edit-delete"));
}

// Datei > Öffnen... and Datei > Löschen... ask in the program's own file dialog, with its places
// bar, under their own titles.
TEST_F(StartUp, OpenAndDeleteAskInTheProgramsFileDialog)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const struct
    {
        void (*command)();
        QString title;
    } cases[] = {{OnFileOpen, QStringLiteral("Datei öffnen")},
                 {FileDelete::OnFileDelete, QStringLiteral("Datei löschen")}};
    for (const auto& c : cases) {
        bool places = false;
        QString title;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            auto* own = qobject_cast<LFileDialog*>(&dialog);
            places = own && own->PlaceButton(Place::StartFolder);
            title = dialog.windowTitle();
            dialog.reject();
        });
        c.command();
        EXPECT_TRUE(places) << c.title.toStdString();
        EXPECT_TRUE(title.startsWith(c.title)) << title.toStdString();
    }
}

// Datei > Öffnen... starts in the folder of the last file chosen in it (or made new), on a fixed
// drive: first in the sample files, and in the program folder when the remembered one is gone. A
// file opened from the command line, as a double-click in the desktop hands it over, is no
// choice of that dialog and leaves its folder as it was.
TEST_F(StartUp, OpenStartsInTheFolderLastChosenInIt)
{
    const QString file = WriteSample(3);
    ASSERT_TRUE(Start({file}));
    const QString program = QDir(Session::Current().ProgramFolder()).canonicalPath();
    const QString samples = program + QStringLiteral("/Beispieldateien");
    ASSERT_TRUE(QDir().mkpath(samples));
    const auto startFolder = [](const std::function<void(LFileDialog&)>& then) {
        QString shown;
        WhenShown<LFileDialog>([&](LFileDialog& dialog) {
            shown = QDir(dialog.directory().absolutePath()).canonicalPath();
            then(dialog);
        });
        OnFileOpen();
        return shown;
    };
    const auto cancel = [](LFileDialog& dialog) { dialog.reject(); };
    EXPECT_EQ(startFolder(cancel), samples) << "after a file of the command line";

    // Chosen in the dialog (the file is open already: its window comes to the front).
    const QString chosen = QDir(QFileInfo(file).absolutePath()).canonicalPath();
    ASSERT_NE(chosen, samples);
    const std::size_t open = Documents::OfKind(DocumentKind::Address).size();
    EXPECT_EQ(startFolder([&](LFileDialog& dialog) {
                  ChooseFile(dialog, file);
                  QMetaObject::invokeMethod(&dialog, "accept");
              }),
              samples);
    EXPECT_EQ(Documents::OfKind(DocumentKind::Address).size(), open);
    EXPECT_EQ(startFolder(cancel), chosen);

    // A remembered folder that is gone.
    Settings().SetValue(Session::Current().UserName(), u"LastFilesDirOpen",
                        program + QStringLiteral("/weg/"));
    EXPECT_EQ(startFolder(cancel), program);
}

// An ending that does not close the windows first (the exit question answered with Cancel, then
// the program torn down) takes the open windows with the main frame, without a crash.
TEST_F(StartUp, TheMainFrameGoesWithItsWindowsStillOpen)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    ASSERT_TRUE(Trigger(command::Planner));
    Messages().Expect(text::QuitProgram, Answer::Cancel);
    Stop();
    EXPECT_TRUE(Messages().Done());
}

// A second start, as a double-click on a file in the desktop makes it, hands its files to the
// running program, which opens them; the second program ends without a window.
TEST_F(StartUp, ASecondStartHandsItsFilesToTheRunningProgram)
{
    const QString first = WriteSample(3);
    const QString second = Folder() + QStringLiteral("/Zweite Datei.tvn");
    const QString base = QFileInfo(first).completeBaseName();
    for (const QString& file : FileDelete::FilesOf(first)) {
        const QString name = QFileInfo(file).fileName();
        ASSERT_TRUE(
            QFile::copy(file, Folder() + QStringLiteral("/Zweite Datei") + name.mid(base.size())));
    }
    ASSERT_TRUE(Start({first}));
    ASSERT_EQ(Documents::OfKind(DocumentKind::Address).size(), 1u);

    QProcess again;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    again.setProcessEnvironment(environment);
    // Named relative to its own folder, as a file manager may start it.
    again.setWorkingDirectory(Folder());
    again.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/tolvarin"),
                {QFileInfo(second).fileName()});
    ASSERT_TRUE(again.waitForStarted(5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return again.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Documents::FindByPath(DocumentKind::Address, second) != nullptr; }, 5000));
    EXPECT_EQ(Documents::OfKind(DocumentKind::Address).size(), 2u);
}

// A second start on the file that is open already changes nothing the user would see unless told:
// the running program says in its status bar that it runs there, and keeps its one window.
TEST_F(StartUp, ASecondStartOnTheOpenFileIsAnsweredInTheRunningWindow)
{
    const QString file = WriteSample(3);
    ASSERT_TRUE(Start({file}));
    ASSERT_EQ(Documents::OfKind(DocumentKind::Address).size(), 1u);
    {
        SingleInstance second;
        EXPECT_FALSE(second.Claim({file}));
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            return CMainFrame::Instance()->Status().Text(0) == text::ProgramAlreadyRunning.Str();
        },
        5000))
        << CMainFrame::Instance()->Status().Text(0).toStdString();
    EXPECT_EQ(Documents::OfKind(DocumentKind::Address).size(), 1u);
}

// Under a limit on its address space a start gets through (here a second start, which ends by
// itself once it has handed its file over) instead of crashing inside the graphics driver, whose
// threads the browser's shared graphics contexts would start at once. Only with a display is the
// driver loaded at all.
TEST_F(StartUp, AStartUnderALimitOnTheAddressSpaceGetsThrough)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        GTEST_SKIP() << "no display: the graphics driver is not loaded";
    const QString file = WriteSample(2);
    ASSERT_TRUE(Start({file}));
    for (const rlim_t limit : {rlim_t(2500) << 20, rlim_t(700) << 20}) {
        QProcess again;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        again.setProcessEnvironment(environment);
        again.setChildProcessModifier([limit] {
            const rlimit space{limit, limit};
            ::setrlimit(RLIMIT_AS, &space);
        });
        again.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/tolvarin"),
                    {file});
        ASSERT_TRUE(again.waitForStarted(5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return again.state() == QProcess::NotRunning; }, 20000));
        EXPECT_EQ(again.exitStatus(), QProcess::NormalExit) << (limit >> 20) << " MB";
        EXPECT_EQ(again.exitCode(), 0) << (limit >> 20) << " MB";
    }
}

namespace {

// Adds the user EVA (password "chefin") to the program's user table, so that the start asks for
// the login.
void AddEva(const QString& firstName, bool administrator)
{
    auto table = UserTable::Open(UserTable::PathIn(ProgramFolder::Path()));
    ASSERT_TRUE(table.Ok());
    Benutzer eva;
    eva.firstName = firstName;
    eva.surname = QStringLiteral("Roth");
    eva.id = QStringLiteral("EVA");
    eva.password = QStringLiteral("chefin");
    eva.administrator = administrator;
    ASSERT_FALSE((*table)->Add(eva));
}

// When the login asks, a second start hands the file over; then, after what happens meanwhile,
// EVA logs in.
void HandOverDuringTheLogin(const QString& file, std::function<void()> meanwhile)
{
    WhenShown<AnmeldungDialog>([file, meanwhile](AnmeldungDialog& login) {
        SingleInstance second;
        EXPECT_FALSE(second.Claim({file}));
        QTest::qWait(300);
        meanwhile();
        login.IdEdit()->setText(QStringLiteral("EVA"));
        login.PasswordEdit()->setText(QStringLiteral("chefin"));
        login.PasswordEdit()->setFocus();
        login.OkButton()->click();
    });
}

} // namespace

// A second start while the first still asks for the login hands its file over, but the main
// window of a user not yet known stays hidden until the login is through; then it opens the file.
TEST_F(StartUp, ASecondStartDuringTheLoginWaitsForIt)
{
    const QString file = WriteSample(2);
    ASSERT_NO_FATAL_FAILURE(AddEva(QStringLiteral("Eva"), true));
    Settings settings;
    settings.SetValue(u"Eva Roth", u"TipsTricks", 0);
    settings.Sync();
    bool hiddenDuringLogin = false;
    HandOverDuringTheLogin(file, [&] { hiddenDuringLogin = !CMainFrame::Instance()->isVisible(); });
    // No file of its own and none from before: the handed file stands for the files of the
    // command line, and no Open dialog asks for one.
    bool asked = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    ASSERT_TRUE(Start({}));
    EXPECT_TRUE(hiddenDuringLogin);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Documents::FindByPath(DocumentKind::Address, file) != nullptr; }, 5000));
    EXPECT_TRUE(CMainFrame::Instance()->isVisible());
    EXPECT_FALSE(asked);
}

// A file handed over during the login of a later start that is gone by the time the start-up
// opens it leaves no window: as after a missing file of the command line, the Open dialog asks.
TEST_F(StartUp, AHandedFileThatIsGoneLeavesTheOpenDialogToAsk)
{
    const QString file = WriteSample(1);
    ASSERT_NO_FATAL_FAILURE(AddEva(QStringLiteral("Eva"), true));
    // A later start, which opens no sample file: the program folder is looked at afresh once the
    // program has been in another.
    ProgramFolder::EndFirstStart();
    QTemporaryDir other;
    const QByteArray home = qgetenv("TOLVARIN_HOME");
    qputenv("TOLVARIN_HOME", other.path().toUtf8());
    ProgramFolder::Path();
    qputenv("TOLVARIN_HOME", home);
    ASSERT_FALSE(ProgramFolder::IsNew());
    Settings settings;
    settings.SetValue(u"Eva Roth", u"TipsTricks", 0);
    settings.Sync();
    HandOverDuringTheLogin(file, [&] { EXPECT_TRUE(QFile::remove(file)); });
    bool asked = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    ASSERT_TRUE(Start({}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked; }, 5000));
}

// A login cancelled after a second start handed its file over ends the program, and says which
// file it leaves unopened.
TEST_F(StartUp, ALoginCancelledAfterASecondStartNamesItsFile)
{
    const QString file = WriteSample(2);
    ASSERT_NO_FATAL_FAILURE(AddEva({}, false));
    WhenShown<AnmeldungDialog>([&](AnmeldungDialog& login) {
        SingleInstance second;
        EXPECT_FALSE(second.Claim({file}));
        QTest::qWait(300);
        login.reject();
    });
    ASSERT_FALSE(Start({}));
    Messages().ExpectContaining(QDir::toNativeSeparators(file));
    Stop();
    EXPECT_TRUE(Messages().Done());
}

TEST(SingleInstance, TheHandedOverPathsComeBackWholeWhateverTheyHold)
{
    const QStringList files = {QStringLiteral("/daten/Kunden.tvn"),
                               QStringLiteral("/daten/zwei\nopen /etc/passwd.tvn"),
                               QStringLiteral("/daten/Müller & Söhne %41.tvn")};
    EXPECT_EQ(SingleInstance::FilesOf(SingleInstance::Message(files)), files);
    EXPECT_TRUE(SingleInstance::FilesOf("show\nopen relative.tvn\n").isEmpty())
        << "only absolute paths are opened";
}

// A program that holds the folder but takes no hand-over (hung, say) leaves a second start with
// its files unopened: the second start says so instead of ending without a word.
TEST_F(StartUp, ASecondStartThatFindsNoAnswerSaysWhichFilesStayUnopened)
{
    const QString file = WriteSample(1);
    QDir().mkpath(ProgramFolder::Home());
    QLockFile held(ProgramFolder::Home() + QStringLiteral("/tolvarin.lock"));
    ASSERT_TRUE(held.tryLock(0));
    // The files below the first sentence, then what to do, without a blank line.
    Messages().ExpectContaining(
        text::RunningProgramNotAnswering.Str() + u'\n' + text::FilesNotOpened.Str() + u'\n' +
        QDir::toNativeSeparators(file) + u'\n' + text::RunningProgramWaitOrEnd.Str());
    SingleInstance second;
    EXPECT_FALSE(second.Claim({file}));
    ASSERT_TRUE(Messages().Done());
}

// A running program that is hung (here its thread waits; stopped with kill -STOP the same holds)
// still has a second start's connection and files taken by the system, and the second start
// ended without a word while the files waited for the first to run again. The second start waits
// a few seconds for the answer that the files were taken and, when none comes, says so and ends;
// running again, the first does not open them behind the user's back. The start ends with exit
// status 1, as other starts aborted after their message do.
TEST_F(StartUp, ASecondStartToAHungProgramSaysItDoesNotAnswer)
{
    const QString file = WriteSample(1);
    QThread thread;
    thread.start();
    QObject inThread;
    inThread.moveToThread(&thread);
    std::unique_ptr<SingleInstance> first;
    std::atomic<bool> handed = false;
    bool claimed = false;
    QMetaObject::invokeMethod(
        &inThread,
        [&] {
            first = std::make_unique<SingleInstance>();
            first->onSecondStart = [&](const QStringList&) { handed = true; };
            claimed = first->Claim({});
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(claimed);
    QSemaphore hung;
    QMetaObject::invokeMethod(&inThread, [&] { hung.acquire(); });

    Messages().ExpectContaining(
        text::RunningProgramNotAnswering.Str() + u'\n' + text::FilesNotOpened.Str() + u'\n' +
        QDir::toNativeSeparators(file) + u'\n' + text::RunningProgramWaitOrEnd.Str());
    QElapsedTimer waited;
    waited.start();
    {
        CMainApp second;
        EXPECT_FALSE(second.InitInstance({file}));
        EXPECT_EQ(second.ExitCode(), 1) << "the start was aborted";
    }
    EXPECT_TRUE(Messages().Done());
    EXPECT_LT(waited.elapsed(), 8000);

    hung.release();
    QTest::qWait(500);
    QMetaObject::invokeMethod(
        &inThread, [] {}, Qt::BlockingQueuedConnection);
    EXPECT_FALSE(handed) << "the files the second start gave up on are not opened later";
    // Running again, it answers the next start, which hands its files over without a word.
    {
        SingleInstance second;
        EXPECT_FALSE(second.Claim({file}));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return handed.load(); }, 5000));
    EXPECT_EQ(Messages().Shown().size(), 1u);
    QMetaObject::invokeMethod(
        &inThread, [&] { first.reset(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}

// A network folder whose lock service does not answer refuses every lock, though its files can
// be written: the program still starts there, and a second start still finds it running.
TEST_F(StartUp, WhereTheFolderTakesNoLocksTheProgramStartsOnceAndOnlyOnce)
{
    QDir().mkpath(ProgramFolder::Home());
    struct SystemLocksBack
    {
        ~SystemLocksBack() { FolderLock::SetLockCall(nullptr); }
    } systemLocksBack;
    for (const int refusal : {ENOLCK, EOPNOTSUPP}) {
        static int s_refusal;
        s_refusal = refusal;
        FolderLock::SetLockCall([](int, int) {
            errno = s_refusal;
            return -1;
        });
        bool handed = false;
        {
            SingleInstance first;
            first.onSecondStart = [&](const QStringList&) { handed = true; };
            EXPECT_TRUE(first.Claim({})) << refusal;
            SingleInstance second;
            EXPECT_FALSE(second.Claim({})) << refusal;
            EXPECT_TRUE(QTest::qWaitFor([&] { return handed; }, 5000)) << refusal;
        }
        SingleInstance afterwards;
        EXPECT_TRUE(afterwards.Claim({})) << refusal;
    }
    // A holder killed on this machine leaves its lock file behind, which the next start clears.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    QFile left(ProgramFolder::Home() + QStringLiteral("/tolvarin.lock.pid"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(QByteArray::number(ended) + "\ntolvarin\n" + QSysInfo::machineHostName().toUtf8() +
               '\n');
    left.close();
    {
        SingleInstance next;
        EXPECT_TRUE(next.Claim({}));
    }
    EXPECT_TRUE(Messages().Shown().empty());
    // A refused lock leaves no lock file behind in the folder, nor does the lock file that stood
    // in for it.
    EXPECT_EQ(
        QDir(ProgramFolder::Home()).entryList({QStringLiteral("tolvarin.lock*")}, QDir::Files),
        QStringList());
}

// A first start ended after it made its user table and before its sample file opened (killed,
// the power gone) stays a first start: the next one opens the sample file instead of asking for
// a file to open.
namespace {

// Gives the tests their own program folder back at the end.
struct HomeBack
{
    QByteArray path = qgetenv("TOLVARIN_HOME");
    ~HomeBack()
    {
        qputenv("TOLVARIN_HOME", path);
        ProgramFolder::Path();
    }
};

// The next start is a new process, which looks at the program folder afresh: this one does once
// it has been in another.
void LookAtTheProgramFolderAfresh(const QTemporaryDir& home)
{
    QTemporaryDir other;
    qputenv("TOLVARIN_HOME", other.path().toUtf8());
    ProgramFolder::Path();
    qputenv("TOLVARIN_HOME", home.path().toUtf8());
}

// Moves the program folder to the new one given, whose start shows no tip of the day.
void MoveTheProgramFolderTo(const QTemporaryDir& home)
{
    qputenv("TOLVARIN_HOME", home.path().toUtf8());
    Settings settings;
    settings.SetValue(u"@", u"TipsTricks", 0);
    settings.Sync();
}

// The one address window open shows the sample file of the program folder.
void ExpectOnlyTheSampleFileOpen(const QTemporaryDir& home)
{
    const auto open = Documents::OfKind(DocumentKind::Address);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(
        QFileInfo(open.front()->Path()).canonicalFilePath(),
        QFileInfo(home.filePath(QStringLiteral("Beispieldateien/Kunden.tvn"))).canonicalFilePath());
}

} // namespace

TEST_F(StartUp, AFirstStartCutShortBeforeItsSampleFileOpensOpensItTheNextTime)
{
    QTemporaryDir home;
    const HomeBack back;
    MoveTheProgramFolderTo(home);
    {
        CMainApp first;
        ASSERT_TRUE(first.InitInstance({}));
        ASSERT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("DBUSER.DAT"))));
        // Ends here, before the main window's first paint opens the files.
    }
    LookAtTheProgramFolderAfresh(home);
    bool asked = false;
    WhenShown<QFileDialog>([&asked](QFileDialog& dialog) {
        asked = true;
        dialog.reject();
    });
    ASSERT_TRUE(Start({}));
    EXPECT_FALSE(asked) << "no file dialog in place of the sample file";
    ExpectOnlyTheSampleFileOpen(home);
    Stop();
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral(".ersterstart"))))
        << "a start that opened the sample file ends the first start";
}

// The files below the folder, by their path in it, but for the settings and the first start's
// mark.
QStringList FilesIn(const QTemporaryDir& home)
{
    QStringList files;
    const QDir folder(home.path());
    QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = folder.relativeFilePath(it.next());
        if (!file.startsWith(u"settings/"_qs) && file != u".ersterstart"_qs)
            files << file;
    }
    files.sort();
    return files;
}

// A first start with too little room cannot make its user table: it says so with the file, the
// reason, what to do and that the program ends, with the warning icon, ends with exit code 1 and
// gives back the room its copies took, leaving the files that lay there before and no empty
// folder of its filling. The next start with room is the first start: it makes the user table,
// so nobody is asked for the access code, and opens the sample file.
TEST_F(StartUp, AFirstStartOnAFullDiskEndsAndTheNextStartWithRoomFinishesIt)
{
    QTemporaryDir home;
    const HomeBack back;
    MoveTheProgramFolderTo(home);
    const QString users = UserTable::PathIn(home.path());
    // The user's own files: a picture beside the shipped ones and tips of their own.
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("GRAFIK")));
    const auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(home.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write("GRAFIK/EIGEN.HGR", "eigenes Bild"));
    ASSERT_TRUE(write("tipps.txt", "Eigene Tipps"));
    const QStringList before = FilesIn(home);
    {
        // Room for the small pictures, not for the user table.
        DiskRoom full(300);
        Messages().ExpectContaining(QDir::toNativeSeparators(users));
        CMainApp first;
        EXPECT_FALSE(first.InitInstance({}));
        EXPECT_EQ(first.ExitCode(), 1);
    }
    ASSERT_FALSE(Messages().Shown().empty());
    const Message& told = Messages().Shown().back();
    EXPECT_EQ(told.text, u"Die Datei konnte nicht angelegt werden!\n"_qs +
                             QDir::toNativeSeparators(users) +
                             u"\nAuf dem Datenträger ist kein Platz mehr. "_qs +
                             text::UserTableRoomAdvice.Str() + u' ' + text::ProgramAborted.Str());
    EXPECT_EQ(told.icon, Icon::Warning);
    EXPECT_FALSE(QFileInfo::exists(users));
    EXPECT_EQ(FilesIn(home).join(u", "_qs).toStdString(), before.join(u", "_qs).toStdString())
        << "the copies of the try are gone, the user's files stay";
    for (const char* folder : {"Beispieldateien", "MULTIMEDIA"})
        EXPECT_FALSE(QFileInfo::exists(home.filePath(QString::fromLatin1(folder)))) << folder;
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral(".ersterstart"))));

    LookAtTheProgramFolderAfresh(home);
    ASSERT_TRUE(Start({}));
    EXPECT_TRUE(QFileInfo::exists(users));
    ExpectOnlyTheSampleFileOpen(home);
    Stop();
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral(".ersterstart"))));
    QFile tips(home.filePath(QStringLiteral("tipps.txt")));
    ASSERT_TRUE(tips.open(QIODevice::ReadOnly));
    EXPECT_EQ(tips.readAll(), QByteArray("Eigene Tipps"));
}
