/*
 * Starts the program with an address file and times its table view: opening, scrolling, print
 * layout and duplicate search. StartProgramOn pumps the event loop until the file is open, and
 * RunTableJobs then drives that one document through the jobs in turn. The order counts, since
 * scrolling and printing use the grid opened first, and the duplicate search begins after table
 * mode is left. PlainRead and SqliteGroups supply the times the results are held against.
 */
#include "TableJobs.h"

#include "QuickSearchJob.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "app/CMainApp.h"
#include "foundation/Messages.h"
#include "foundation/printing/LPrintable.h"
#include "foundation/progress/BusyState.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/commands/Table.h"
#include "shell/ApplicationPrinter.h"
#include "shell/CMainFrame.h"
#include "shell/commands/CommandRouter.h"
#include "shell/users/UserTable.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sqlite3.h>
#include <vector>

namespace benchmark {
namespace {

// The steady clock never runs backwards, so setting the system time doesn't disturb a measurement.
double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

long ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6) / 1024;
    }
    return 0;
}

} // namespace

double PlainRead(const QString& path)
{
    const auto start = std::chrono::steady_clock::now();
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
    std::vector<char> buffer(1 << 20);
    unsigned long long sum = 0;
    // The last block is usually short: read then reports failure although gcount is above 0. A
    // file of 2.5 MiB gives two full blocks and one of 524288 bytes, and the end-of-file test
    // leaves the loop. A file that can't be opened gives no block and a time near zero.
    while (file.read(buffer.data(), std::streamsize(buffer.size())) || file.gcount() > 0) {
        sum += static_cast<unsigned char>(buffer[0]);
        if (file.eof())
            break;
    }
    const double seconds = Since(start);
    return sum == 1 ? 0 : seconds;
}

namespace {

// The duplicate groups by SQLite: the keys of the duplicate index in a table with an index over
// them, grouped; the number of records in groups of more than one.
double SqliteGroups(const std::string& folder, const std::vector<std::string>& keys,
                    long long& members)
{
    // Expects no dubletten.db in the folder yet: the table is created here, and rows already in it
    // would be counted too.
    sqlite3* db = nullptr;
    sqlite3_open((folder + "/dubletten.db").c_str(), &db);
    sqlite3_exec(db, "PRAGMA cache_size=-1048576; CREATE TABLE d(k TEXT, n INTEGER);", nullptr,
                 nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO d VALUES(?, ?)", -1, &insert, nullptr);
    long long n = 0;
    for (const std::string& key : keys) {
        sqlite3_bind_text(insert, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(insert, 2, ++n);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT; CREATE INDEX dk ON d(k);", nullptr, nullptr, nullptr);
    // The clock starts once the rows and the index are in place, so only the grouping is timed.
    const auto start = std::chrono::steady_clock::now();
    sqlite3_stmt* groups = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT COUNT(*) FROM d WHERE trim(k) <> '' GROUP BY k HAVING COUNT(*) > 1",
                       -1, &groups, nullptr);
    members = 0;
    // Adds up the sizes of the groups, not their number. The keys A, A, A, B, B, C give 3 + 2 = 5;
    // C stands alone, and blank keys are left out by the trim.
    while (sqlite3_step(groups) == SQLITE_ROW)
        members += sqlite3_column_int64(groups, 0);
    sqlite3_finalize(groups);
    const double seconds = Since(start);
    sqlite3_close(db);
    return seconds;
}

} // namespace

void TellMessages()
{
    SetMessageHook([](const Message& message) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(message.text));
        return Answer::Ok;
    });
}

FensterDoc* StartProgramOn(const std::string& folder, const QString& path, CMainApp& app)
{
    // The program as a user starts it, in a program folder of its own with nobody to log in.
    qputenv("TOLVARIN_HOME", QByteArray::fromStdString(folder + "/programm"));
    // The environment variable has to be set before the program folder is asked for. An existing
    // user table is kept, so a second start in the same folder works with the first one's.
    if (!QFileInfo::exists(UserTable::PathIn(ProgramFolder::Path())))
        UserTable::Create(UserTable::PathIn(ProgramFolder::Path()));
    Settings settings;
    settings.SetValue(u"@", u"TipsTricks", 0);
    // Written out before InitInstance, so that the start-up finds the value.
    settings.Sync();

    if (!app.InitInstance({path})) {
        std::fprintf(stderr, "benchmark: the program did not start\n");
        return nullptr;
    }
    // A fixed size keeps the painted area, and with it the painting times, comparable between
    // runs.
    CMainFrame::Instance()->resize(1280, 800);
    CMainFrame::Instance()->show();
    // The file opens once the main window has painted. A file that does not open brings up the
    // Open dialog instead, which nobody answers here: it is closed, and the start-up ends
    // without the file.
    QTimer refuse;
    // A modal dialog runs an event loop of its own inside processEvents, so the wait below would
    // hang in it; the timer still fires there and rejects the dialog. As a local it stops when
    // this function returns, and later dialogs are not closed.
    QObject::connect(&refuse, &QTimer::timeout, [] {
        if (auto* asking = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "benchmark: closed the window \"%s\", which nobody answers here\n",
                         qPrintable(asking->windowTitle()));
            asking->reject();
        }
    });
    refuse.start(50);
    FensterDoc* doc = nullptr;
    // Ends at the first of three: the address window is active, the start-up is over, or 600
    // seconds have passed.
    for (const auto opening = std::chrono::steady_clock::now();
         !doc && !app.IsStartedUp() && Since(opening) < 600;) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        doc = dynamic_cast<FensterDoc*>(CMainFrame::Instance()->ActiveDocument());
    }
    // Asked once more because the loop doesn't run at all if the start-up is already over. A
    // document of another kind gives null.
    doc = dynamic_cast<FensterDoc*>(CMainFrame::Instance()->ActiveDocument());
    if (!doc)
        std::fprintf(stderr, "benchmark: %s did not open as an address file\n", qPrintable(path));
    return doc;
}

void RunTableJobs(const std::string& folder, const QString& path, const JobLine& line)
{
    // Declared here and not in StartProgramOn, as the program must live on while the jobs use its
    // document.
    CMainApp app;
    FensterDoc* doc = StartProgramOn(folder, path, app);
    if (!doc) {
        // A failed start still yields a line, marked as not met.
        line("table", "plain read", 0, 0, false);
        return;
    }
    RunQuickSearchJob(*doc, line);
    const double plain = PlainRead(path);
    const long before = ResidentMegabytes();

    // table: F7 until the grid has painted its first screen.
    const auto start = std::chrono::steady_clock::now();
    CommandRouter::Instance().UpdateStates();
    CommandRouter::Instance().Trigger(command::Table.id);
    FensterTabelle* grid = doc->Grid();
    if (grid) {
        // repaint draws at once, whereas update would only queue the drawing; the first screen
        // thus falls within the measured time.
        grid->viewport()->repaint();
        QApplication::processEvents();
    }
    const double table = Since(start);
    // The time counts only if the grid has a row for each record the table reports.
    const bool shown = grid && grid->RowCount() == int(doc->Table()->RecordCount());
    line("table", "plain read", table, plain, shown);

    // scroll: the grid from top to bottom in 500 steps, each painted.
    double slowest = 0;
    const auto scroll = std::chrono::steady_clock::now();
    if (grid) {
        QScrollBar* bar = grid->verticalScrollBar();
        for (int step = 0; step <= 500; ++step) {
            const auto frame = std::chrono::steady_clock::now();
            // Widened to 64 bits before multiplying: a maximum of 5,000,000 times 500 is 2.5
            // billion, beyond an int. Step 250 lands halfway, and steps 0 to 500 make 501
            // paintings.
            bar->setValue(int(qint64(bar->maximum()) * step / 500));
            grid->viewport()->repaint();
            slowest = std::max(slowest, Since(frame));
        }
    }
    // Scrolling has no peer: its total and its slowest step stand alone.
    if (grid)
        std::printf("%-17s %9.3f s in all, the slowest of 501 painted steps %.3f s\n", "scroll",
                    Since(scroll), slowest);
    else
        line("scroll", "", 0, 0, false);
    // table-print-layout: the printout of every row laid out as the preview lays it out, on a page
    // of the printer's resolution, without a page drawn.
    if (grid) {
        QPrinter printer(QPrinter::HighResolution);
        ApplicationPrinter::SetUpJob(printer);
        // Read after SetUpJob, which may change the printer's settings.
        const int dpi = printer.resolution();
        // The painter needs a device, but only its resolution matters here, so one pixel is
        // enough. Qt wants dots per metre: 600 dpi / 0.0254 gives 23622.
        QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        PrintInfo info;
        info.printer = &printer;
        info.preview = true;
        // The printable area in printer pixels, moved to the origin; the margins are left out.
        info.pageRect = QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(dpi).size());
        const auto laying = std::chrono::steady_clock::now();
        {
            // The inner block ends the painter before the time is taken, so its set-up and end are
            // both included.
            QPainter painter(&device);
            BusyScope busy;
            grid->BeginPrinting(painter, info);
            grid->EndPrinting(painter, info);
        }
        const double layout = Since(laying);
        // Held against the plain read, and valid only if the layout came to more than one page.
        line("table-print-layout", "plain read", layout, plain, info.lastPage > 1);
        std::printf("%-17s %9d pages\n", "", info.lastPage);
    }
    grid->selectAll();
    QApplication::processEvents();
    std::printf("%-17s %9ld %9ld MB resident (before F7, with the grid and every row marked)\n",
                "memory", before, ResidentMegabytes());

    // duplicates: our search over the index against SQLite's GROUP BY over the same keys.
    std::vector<std::string> keys;
    AdressTabelle& addresses = *doc->Table();
    const auto tag = addresses.FindTag(QString::fromLatin1(SystemFields::kDuplicateTag));
    // Without the duplicate tag the list stays empty, and SqliteGroups then finds 0 members.
    if (tag) {
        addresses.Index()->Walk(*tag, false, [&](std::string_view key, std::uint32_t) {
            // The key is copied into a string of its own, as the view is only lent for the call.
            keys.emplace_back(key);
            return true;
        });
    }
    long long members = 0;
    const double peer = SqliteGroups(folder, keys, members);
    // Table mode is left before the clock starts, so that isn't charged to the search.
    doc->SetTableMode(false, false);
    const auto search = std::chrono::steady_clock::now();
    doc->ShowDuplicates(true);
    QApplication::processEvents();
    const double ours = Since(search);
    const long long rows = doc->Grid() ? doc->Grid()->RowCount() : 0;
    // Both sides count records in groups, so the rows shown must equal SQLite's members; a
    // differing number marks the line as failed whatever the times.
    line("duplicates", "SQLite", ours, peer, rows == members);
    std::printf("%-17s %9ld MB resident after the duplicate search (%lld rows)\n", "memory",
                ResidentMegabytes(), rows);
    doc->SetTableMode(false, false);
    CMainFrame::Instance()->close();
    QApplication::processEvents();
}

} // namespace benchmark
