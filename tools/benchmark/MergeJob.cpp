/*
 * Runs the application inside the benchmark process on a generated sample file, waits for its
 * address document and prints the mail merge twice, over 100 and over 1,000 records. There is no
 * foreign program to compare with: the long run is passed as our time and the short one as the
 * peer's. The environment, user table and settings are prepared before the application object is
 * created. Each early exit of the job still reports a line, marked as not the same.
 */
#include "MergeJob.h"

#include "SampleFile.h"
#include "SampleLetter.h"
#include "addresswindow/FensterDoc.h"
#include "app/CMainApp.h"
#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "shell/CMainFrame.h"
#include "shell/users/UserTable.h"
#include "wordprocessing/merge/Mehrfachbrief.h"
#include "wordprocessing/merge/MehrfachbriefDruck.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>

#include <chrono>
#include <cstdio>

namespace benchmark {

namespace {

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Merges the template over the first count records and prints the letters into one PDF; the
// seconds taken, or a negative number when not every letter was printed.
double PrintLetters(FensterDoc& doc, const QString& vorlage, std::size_t count, const QString& pdf)
{
    const auto start = std::chrono::steady_clock::now();
    RecordRange all;
    // A true result from All means failure. The count is checked as well, so that begin() + count
    // below cannot run past the end.
    if (RecordRange::All(doc.Table()->Table(), doc.Table()->SortTag(), all) || all.Count() < count)
        return -1;
    std::vector<std::uint32_t> recNos(all.begin(), all.begin() + long(count));
    Mehrfachbrief merge(doc, Mehrfachbrief::Art::Briefe);
    QString problem;
    if (!merge.SetVorlage(vorlage, problem))
        return -1;
    merge.SetBereich(RecordRange(Datenbereich::Alle, std::move(recNos)));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    MehrfachbriefDruck druck(merge);
    // A run that stops early would look fast, so a wrong number of letters is reported as failure.
    if (!druck.PrintTo(printer) || druck.Gedruckt() != int(count))
        return -1;
    return Since(start);
}

} // namespace

void RunMergeJob(const std::string& folder, const JobLine& line)
{
    // Set ahead of the first use of ProgramFolder and of the application, since code that had read
    // the variable earlier would miss it.
    qputenv("TOLVARIN_HOME", QByteArray::fromStdString(folder + "/programm"));
    // A second run over the same folder keeps the user table it finds.
    if (!QFileInfo::exists(UserTable::PathIn(ProgramFolder::Path())))
        UserTable::Create(UserTable::PathIn(ProgramFolder::Path()));
    Settings settings;
    settings.SetValue(u"@", u"TipsTricks", 0);
    settings.Sync();
    // Messages are printed and answered at once, as nobody sits at the window to press a button.
    SetMessageHook([](const Message& message) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(message.text));
        return Answer::Ok;
    });
    QString problem;
    const QString letters = QString::fromStdString(folder + "/briefe");
    const QString sample = WriteSampleFile(letters, 1000, &problem);
    const QString vorlage = WriteSampleLetter(letters, &problem);
    if (sample.isEmpty() || vorlage.isEmpty()) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(problem));
        line("merge", "100 letters", 0, 0, false);
        return;
    }
    CMainApp app;
    if (!app.InitInstance({sample})) {
        line("merge", "100 letters", 0, 0, false);
        return;
    }
    FensterDoc* doc = nullptr;
    // Events have to be processed here for the window to make progress. The cast gives null while
    // there is no document or one of another type, and after 600 seconds the wait is given up.
    for (const auto opening = std::chrono::steady_clock::now(); !doc && Since(opening) < 600;) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        doc = dynamic_cast<FensterDoc*>(CMainFrame::Instance()->ActiveDocument());
    }
    if (!doc) {
        line("merge", "100 letters", 0, 0, false);
        return;
    }
    // If the time grew evenly with the letters, the second run would take ten times the first.
    const double small = PrintLetters(*doc, vorlage, 100, letters + QStringLiteral("/100.pdf"));
    const double large = PrintLetters(*doc, vorlage, 1000, letters + QStringLiteral("/1000.pdf"));
    line("merge", "100 letters", large, small, small > 0 && large > 0);
    // The program's end closes the main window before the application object goes; a frame
    // destroyed while its address window is still open reacts to that window's closing.
    CMainFrame::Instance()->close();
    // Lets events queued by the closing run while the application object still exists.
    QApplication::processEvents();
}

} // namespace benchmark
