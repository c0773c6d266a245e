#include "app/CMainApp.h"

#include "addressfile/LinkedNumbers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/MarkedRecords.h"
#include "addresswindow/favourites/FavoritenDialog.h"
#include "addresswindow/favourites/FavoritenTabelle.h"
#include "addresswindow/fields/FieldRoles.h"
#include "addresswindow/table/FensterTabelle.h"
#include "app/SingleInstance.h"
#include "app/options/Einstellungen.h"
#include "appointments/Appointments.h"
#include "appointments/TerminTabelle.h"
#include "backup/BackupCommands.h"
#include "communication/SendMailTo.h"
#include "communication/addressbook/AddressBookCommands.h"
#include "communication/internet/BrowserLader.h"
#include "communication/internet/BrowserSeite.h"
#include "communication/internet/Homepage.h"
#include "communication/internet/InternetBefehle.h"
#include "communication/internet/InternetDoc.h"
#include "communication/internet/SeitenVerknuepfung.h"
#include "communication/telephony/TarifDialog.h"
#include "communication/telephony/Telefonie.h"
#include "designer/LeistenFarben.h"
#include "exchange/ExchangeCommands.h"
#include "filework/FileWork.h"
#include "formats/PrintCommands.h"
#include "formats/designer/FormatDesignerCommands.h"
#include "foundation/DesktopLinks.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/Speech.h"
#include "foundation/controls/flatlook/LFlatStyle.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/filedialogs/FileDialogLook.h"
#include "foundation/printing/PrintSettings.h"
#include "lookup/AdressAssistent.h"
#include "lookup/AdressAuskunft.h"
#include "lookup/AuskunftDaten.h"
#include "lookup/AuskunftFenster.h"
#include "maskdesigner/MaskDesignerCommands.h"
#include "maskdesigner/NeueDatei.h"
#include "pictures/Pictures.h"
#include "platform/Paths.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "platform/TelefonLeitung.h"
#include "resources/commands/Application.h"
#include "resources/texts/Application.h"
#include "resources/texts/Desktop.h"
#include "search/FilterAssistentDialog.h"
#include "search/SearchCommands.h"
#include "shell/ApplicationCommands.h"
#include "shell/ApplicationPrinter.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/EarlyKeys.h"
#include "shell/FileCommands.h"
#include "shell/FileDelete.h"
#include "shell/FileRights.h"
#include "shell/Openers.h"
#include "shell/ProgramSettings.h"
#include "shell/ReminderTimer.h"
#include "shell/Session.h"
#include "shell/StartBild.h"
#include "shell/StatusPanes.h"
#include "shell/TippDialog.h"
#include "shell/WindowCommands.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/users/Anmeldung.h"
#include "shell/users/UserCommands.h"
#include "shell/users/UserTable.h"
#include "sidewindows/SideWindows.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/hyperlink/HyperlinkDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "sorting/Sortierung.h"
#include "tabledesigner/TableDesignerCommands.h"
#include "wordprocessing/WordProcessing.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPointer>
#include <QPrinter>
#include <QSessionManager>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <utility>

CMainApp::CMainApp() = default;

CMainApp::~CMainApp()
{
    m_frame.reset();
    // A start-up that ended before it was through (the login cancelled, say) leaves the files of
    // a second start unopened: the user is told which.
    // A start made meanwhile is a first start again.
    m_instance.reset();
    if (!m_startedUp && !m_handed.isEmpty())
        ShowMessageText(text::StartUpEndedFilesNotOpened.Str().arg(
                            text::FilesNotOpened.Str() + u'\n' +
                            QDir::toNativeSeparators(m_handed.join(u'\n'))),
                        Buttons::Ok, Icon::Warning);
    // A run that ended before its window came up still puts its copies on the disk.
    ProgramFolder::SyncCopies();
}

bool CMainApp::InitInstance(const QStringList& files)
{
    // The desktop's fonts are gathered on a thread while the start-up goes on: the splash's
    // first line waits for them otherwise.
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
    m_instance = std::make_unique<SingleInstance>();
    if (!m_instance->Claim(files)) {
        if (m_instance->Refused())
            m_exitCode = 1;
        return false;
    }
    // A second start (a file opened from the desktop, say) hands its files over from here on.
    // The main window comes up maximised and opens them once the start-up is through, as the
    // files of the command line do (and in place of the Open dialog): a second start while the
    // login still asks shows no window of a user not yet known, and brings up the login instead.
    m_instance->onSecondStart = [this](const QStringList& handed) {
        m_handed += handed;
        m_bringUp = true;
        if (m_startedUp) {
            QTimer::singleShot(0, m_frame.get(), [this] { BringUp(); });
            return;
        }
        if (QWidget* asking = QApplication::activeModalWidget()) {
            asking->raise();
            asking->activateWindow();
        }
    };

    // The shipped files are copied into a new program folder while the program sets itself up;
    // the data folder below waits for them.
    const bool firstStart = ProgramFolder::IsNew();
    InstallFlatLook();
    // The lists print on the paper of the page setup, as every other printout does.
    LListCtrl::SetPaperSetUp([](QPrinter& printer) {
        const QPageLayout chosen = ApplicationPrinter::Printer().pageLayout();
        printer.setPageSize(chosen.pageSize());
        printer.setPageOrientation(chosen.orientation());
    });
    // The splash stays until the program's own parts are set up and its next window shows; a
    // click closes it earlier. It takes the keyboard: what is typed meanwhile goes to the login.
    QPointer<StartBild> splash = new StartBild(StartBild::Mode::Splash);
    if (splash->Load(StartBild::PicturePath())) {
        splash->Show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        delete splash;
    }
    auto earlyKeys = std::make_unique<EarlyKeys>(splash);
    DesktopLinks::Install();
    // A file dialog's own pop-up deletes and renames files: it follows the right to delete.
    SetFileDialogsChangeRight(RefusalToDeleteFile);
    // Never a file of an address file that is open, here or for another user.
    SetFileDialogsChangeCheck(FileDelete::RenameOrDeleteRefusal);
    m_router = std::make_unique<CommandRouter>();
    m_router->SetApplicationTable(&m_commands);
    // Without the right to copy data the program offers no text to the desktop's selection,
    // which a middle click pastes into other programs: selecting a record's text copies nothing.
    connect(QGuiApplication::clipboard(), &QClipboard::selectionChanged, this, [] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard->ownsSelection() && !Session::Current().Has(Right::Export))
            clipboard->clear(QClipboard::Selection);
    });

    ProgramSettings& settings = ProgramSettings::Current();
    const Settings store;
    if (store.Int(u"Sprachausgabe", u"Aktiv", 0) != 0 && !Speech::Instance().SetEnabled(true)) {
        if (splash)
            splash->close();
        ShowMessageById(text::SpeechNotReady);
    }

    BuildApplicationMenu();
    // A program started again in the same process (as the tests do) reads them from its own
    // settings, not from the run before.
    ReadBarColours();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->saveSettings = [] {
        ProgramSettings::Current().Save();
        StoreBarColours();
    };
    // The desktop session ends: the windows close as at the program's end, and a refusal keeps
    // the session. Where the desktop allows no questions only the settings are written.
    connect(qApp, &QGuiApplication::commitDataRequest, m_frame.get(),
            [frame = m_frame.get()](QSessionManager& manager) {
                if (!manager.allowsInteraction()) {
                    frame->saveSettings();
                    return;
                }
                const bool ends = frame->QueryEndSession();
                manager.release();
                if (!ends)
                    manager.cancel();
            });

    const QString programFolder = ProgramFolder::Path();
    // The data folder of the program-wide tables.
    const bool hasDataFolder = store.Contains(u"Net", u"FileDir");
    const QString dataFolder = store.String(u"Net", u"FileDir", programFolder);
    if (hasDataFolder && dataFolder.trimmed().isEmpty()) {
        ShowMessageById(text::NotInstalledProperly, Buttons::Ok, Icon::Error);
        return Abort(firstStart);
    }
    const QFileInfo data(dataFolder);
    if (!data.isDir() || !data.isWritable()) {
        ShowMessageById(text::DataFolderMissing, Buttons::Ok, Icon::Error);
        return Abort(firstStart);
    }
    Session::Current().SetFolders(programFolder, data.absoluteFilePath());
    // A first start that could not make its user table stays one: the next start makes it.
    if (!CreateUserTableOnFirstStart())
        return Abort(firstStart);
    if (Anmeldung login; !login.Run())
        return login.Aborted() ? Abort(firstStart) : false;
    earlyKeys.reset();
    settings.Load();
    // The telephone line is the device of the setting; without one, dialling goes through the
    // desktop and the fax is off for this run.
    const QString device = store.String(u"Telefon", u"Geraet").trimmed();
    const bool lineOpen = !device.isEmpty() && TelefonLeitung::Instance().Open(device);
    settings.UseOpenLines(lineOpen, lineOpen);
    PrintSettings::SetCurrent(PrintSettings::Load(store, Session::Current().UserName()));

    InstallCommands();
    m_frame->RefreshMenus();
    m_frame->ShowWithStoredPlacement();
    m_router->UpdateStates();
    // The files, the reminder and the tip follow once the main window is on screen: opening
    // files takes its time, and their windows, a question or the tip then appear over it.
    const bool openSample = firstStart && files.isEmpty();
    m_frame->AfterFirstPaint([this, files, openSample] { FinishStartUp(files, openSample); });
    return true;
}

void CMainApp::FinishStartUp(const QStringList& files, bool openSample)
{
    // The copies of a first start go to the disk now that the window is up.
    ProgramFolder::SyncCopies();
    auskunft::StartDirectoryData(m_frame.get());
    const QString sample =
        Session::Current().ProgramFolder() + QStringLiteral("/Beispieldateien/Kunden.tvn");
    if (openSample && QFileInfo::exists(sample))
        OpenFile(sample);
    // A first start ended before this point (killed, the power gone) stays one: the next start
    // opens the sample file instead of asking for a file. So does one whose sample file did not
    // open (no room to copy it or to build its index): the next start with room opens it.
    if (!openSample || Documents::FindByPath(DocumentKind::Address, sample))
        ProgramFolder::EndFirstStart();
    OpenStartFiles(files);
    m_router->UpdateStates();
    const ProgramSettings& settings = ProgramSettings::Current();
    m_frame->Reminder().Restart(settings.reminderActive, settings.reminderMinutes);
    m_startedUp = true;
    emit StartedUp();
    BringUp();
    if (settings.tipsAtStart)
        TippDialog::Run(m_frame.get());
}

bool CMainApp::Abort(bool firstStart)
{
    m_exitCode = 1;
    if (firstStart)
        ProgramFolder::LeaveFirstStartUnfinished();
    return false;
}

bool CMainApp::CreateUserTableOnFirstStart()
{
    // A new program folder that holds the data starts with an empty user table, so that nobody
    // is asked for a password; a table that vanishes later is a matter for the login.
    const Session& session = Session::Current();
    if (!ProgramFolder::IsNew() || !paths::SameFile(session.DataFolder(), session.ProgramFolder()))
        return true;
    const QString path = UserTable::PathIn(session.DataFolder());
    return QFileInfo::exists(path) || Anmeldung::CreateTable(path);
}

void CMainApp::InstallCommands()
{
    InstallMaskDesigner();
    InstallTableDesigner();
    Openers::Set(DocumentKind::Address,
                 [](const QString& path) { return FensterDoc::OpenInWindow(path); });
    // The features of the address window, once for every window the program opens.
    static const bool installed = [] {
        FensterDoc::AddExtension(InstallSearch);
        FilterAssistentDialog::SetOptionsOpener(
            [](QWidget* parent) { Einstellungen::Run(parent, Einstellungen::Filteraufbau); });
        return true;
    }();
    Q_UNUSED(installed);
    InstallFileCommands(m_commands);
    InstallNewFileCommand(m_commands);
    InstallWindowCommands(m_commands, *m_frame);
    InstallUserCommands(m_commands);
    InstallApplicationCommands(m_commands);
    InstallSideWindows(m_commands);
    InstallSorting();
    InstallAddressLookup();
    AdressAssistent::Install();
    AuskunftFenster::InstallCommands(m_commands);
    InstallExchange();
    InstallBackup(m_commands);
    InstallFileWork();
    InstallPrinting();
    InstallFormatDesigner();
    // The runs of the side windows over marked records take the table view's marked rows.
    SetMarkedRecordsSource([](FensterDoc& doc) {
        return doc.InTableMode() && doc.Grid() ? doc.Grid()->MarkedRecNos()
                                               : std::vector<std::uint32_t>();
    });
    SetMarkedCountSource([](FensterDoc& doc) {
        return doc.InTableMode() && doc.Grid() ? doc.Grid()->GetSelectedRowCount() : 0;
    });
    InstallAppointments(m_commands);
    // Appointments and favourites point to addresses by file and number: a new address never
    // takes a number one of them still carries.
    SetLinkedNumberSource([](const QString& addressFile) {
        return std::max(FavoritenTabelle::HighestNumberOf(addressFile),
                        TerminTabelle::HighestLinkedAddress(addressFile));
    });
    InstallPictures(m_commands);
    InstallWordProcessing();
    InstallAddressBook(m_commands);
    InstallSendMailTo();
    SetMailSecondarySource([](FensterDoc& doc) -> std::optional<QString> {
        auto* bar = doc.Window()->findChild<NebenadresseFenster*>();
        return bar ? bar->SelectedRoleText(role::EMail) : std::nullopt;
    });
    HyperlinkDialog::SetAddressBookPicker(ChooseMailContact);
    InstallInternet();
    // The manual opens in the program's own browser where it is installed; a page of it opens
    // above its contents, which stay its start page and the way back.
    SetManualViewer([](const QString& manual) {
        if (!BrowserLader::Present() || !BrowserLader::Fabrik())
            return false;
        const QUrl contents = QUrl::fromLocalFile(ProgramFolder::Manual());
        const QUrl page = QUrl::fromLocalFile(manual);
        // The manual's window, when it is open, comes to the front and shows the page there,
        // Zurück leading back to the one it showed.
        for (Document* document : Documents::OfKind(DocumentKind::Internet)) {
            auto* open = static_cast<InternetDoc*>(document);
            BrowserSeite* seite = open->Page(0);
            if (!seite || !open->ShownWords().isEmpty() || open->Urls() != QList<QUrl>{contents})
                continue;
            CMainFrame::Instance()->Activate(*open);
            if (seite->Url() != page)
                seite->Load(page);
            return true;
        }
        const Suchdienst start{text::ManualTitle.Str(), contents.toString(), true};
        InternetDoc* window = InternetDoc::Open(nullptr, {{}, {start}});
        if (!window)
            return false;
        BrowserSeite* seite = window->Page(0);
        if (page == contents || !seite)
            return true;
        // The page follows once the contents are loaded: loaded at once, it would replace them
        // and leave no way back.
        seite->onLoaded = [seite, page, loaded = seite->onLoaded](bool ok) {
            const auto restored = loaded;
            const QUrl next = page;
            BrowserSeite* const shown = seite;
            shown->onLoaded = restored; // ends this callback; only its copies are used below
            if (restored)
                restored(ok);
            shown->Load(next);
        };
        return true;
    });
    SeitenVerknuepfung::SetLinker(&DokumentFenster::LinkToRecord);
    Homepage::SetSecondarySource([](FensterDoc& doc) -> std::optional<QString> {
        auto* bar = doc.Window()->findChild<NebenadresseFenster*>();
        return bar ? bar->SelectedRoleText(role::Internet) : std::nullopt;
    });
    telefonie::Install(m_commands);
    TarifDialog::SetOptionsOpener(
        [](QWidget* parent) { return Einstellungen::Run(parent, Einstellungen::Standort); });
    m_commands.Add(command::Options,
                   {.run = [this] { Einstellungen::Run(m_frame.get(), Einstellungen::Standort); }});
    m_commands.Add(command::ManageFavourites,
                   {.run = [] { FavoritenDialog::Run(CMainFrame::Instance()); }});
    m_commands.Add(command::Exit, {.run = [this] { m_frame->close(); }});
}

void CMainApp::OpenStartFiles(const QStringList& files)
{
    const bool named = !files.isEmpty() || !m_handed.isEmpty();
    QStringList tried = files;
    if (!files.isEmpty()) {
        for (const QString& file : files)
            OpenFile(file);
    } else {
        Settings store;
        for (int n = 1; n <= 4; ++n) {
            const QString name = QStringLiteral("Datei_%1").arg(n);
            const QString path = store.String(u"OpenFiles\\", name).trimmed();
            store.SetValue(u"OpenFiles\\", name, QString());
            if (!path.isEmpty()) {
                tried << path;
                OpenFile(path);
            }
        }
        store.Sync();
    }
    // The files of a second start made so far open with them, and no Open dialog asks for one.
    // Where none of the files named opens (gone meanwhile, damaged), the Open dialog asks, as it
    // does without a file used last: that file would come up in place of the one named as though
    // it were it.
    for (const QString& file : std::exchange(m_handed, {})) {
        tried << file;
        OpenFile(file);
    }
    OpenLastFileOrAsk(named ? LastFile::Skipped : LastFile::Opened, tried);
}

void CMainApp::BringUp()
{
    if (!std::exchange(m_bringUp, false))
        return;
    m_frame->showMaximized();
    m_frame->raise();
    m_frame->activateWindow();
    for (const QString& file : std::exchange(m_handed, {}))
        OpenFile(file);
    // The window may stand in front already, or the desktop may keep it back: either way a second
    // start does not go by without a sign. The status bar says so, and a window that did not
    // come forward asks for attention.
    m_frame->Status().SetText(0, text::ProgramAlreadyRunning.Str());
    QTimer::singleShot(500, m_frame.get(), [frame = m_frame.get()] {
        if (!frame->isActiveWindow())
            QApplication::alert(frame);
    });
}
