#include "WindowActions.h"

#include "QuickSearchJob.h"
#include "SampleLetter.h"
#include "TableJobs.h"
#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/table/FensterTabelle.h"
#include "addresswindow/table/KeptMarks.h"
#include "addresswindow/table/TabellenModell.h"
#include "app/CMainApp.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "search/SearchCommands.h"
#include "search/SuchAusdruck.h"
#include "search/SuchLauf.h"
#include "shell/CMainFrame.h"
#include "shell/FileCommands.h"
#include "shell/commands/CommandRouter.h"
#include "wordprocessing/merge/Einzelbrief.h"
#include "wordprocessing/merge/MehrfachbriefDialog.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

namespace benchmark {
namespace {

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The clock's and the thread's seconds of one action, printed for the parent.
void Timed(const std::string& name, const std::function<void()>& action)
{
    const auto start = std::chrono::steady_clock::now();
    const double cpu = ThreadSeconds();
    action();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("action %s %.6f %.6f\n", name.c_str(), wall, ThreadSeconds() - cpu);
    std::fflush(stdout);
}

void Paint(FensterDoc& doc)
{
    if (doc.InTableMode() && doc.Grid())
        doc.Grid()->viewport()->repaint();
    else
        doc.View().repaint();
    QApplication::processEvents();
}

// The grid with every second row marked: painted, in another sort and back, scrolled to its end,
// refreshed (F5); then every row marked (Ctrl+A) and refreshed.
void TimeMarkedRows(FensterDoc& doc, int otherSort, int originalSort)
{
    FensterTabelle& grid = *doc.Grid();
    const auto& model = *qobject_cast<const TabellenModell*>(grid.model());
    Timed("table-mark-half", [&] {
        std::vector<std::uint32_t> recNos;
        recNos.reserve(size_t(grid.RowCount() / 2 + 1));
        for (int row = 0; row < grid.RowCount(); row += 2)
            recNos.push_back(model.RecNo(row));
        grid.MarkRecords(KeptMarks(recNos));
        Paint(doc);
    });
    Timed("table-paint-half", [&] { Paint(doc); });
    if (otherSort >= 0) {
        Timed("table-sort-half", [&] {
            doc.OnSortEntry(otherSort);
            Paint(doc);
        });
        Timed("table-sort-back-half", [&] {
            doc.OnSortEntry(originalSort);
            Paint(doc);
        });
    }
    Timed("table-scroll-end-half", [&] {
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        Paint(doc);
    });
    Timed("table-refresh-half", [&] {
        doc.OnRefresh();
        Paint(doc);
    });
    Timed("table-mark-all", [&] {
        grid.selectAll();
        Paint(doc);
    });
    Timed("table-refresh-all", [&] {
        doc.OnRefresh();
        Paint(doc);
    });
    grid.GoToRow(0);
}

// Ctrl+PageDown 200 times, Ctrl+End, Ctrl+PageUp 200 times and Ctrl+Home, each painted.
void TimeMoves(FensterDoc& doc, const std::string& prefix)
{
    const auto steps = [&](void (FensterDoc::*move)()) {
        for (int i = 0; i < 200; ++i) {
            (doc.*move)();
            Paint(doc);
        }
    };
    Timed(prefix + "next-200", [&] { steps(&FensterDoc::OnNextRecord); });
    Timed(prefix + "last", [&] {
        doc.OnLastRecord();
        Paint(doc);
    });
    Timed(prefix + "previous-200", [&] { steps(&FensterDoc::OnPreviousRecord); });
    Timed(prefix + "first", [&] {
        doc.OnFirstRecord();
        Paint(doc);
    });
}

// F7 until the grid has painted.
void PressF7(FensterDoc& doc)
{
    CommandRouter::Instance().UpdateStates();
    CommandRouter::Instance().Trigger(command::Table.id);
    Paint(doc);
}

// Gives a window's answer once it is shown: from the event loop the window's exec runs, as a
// click would, and only for the first window that answer takes.
class AnswerWhenShown : public QObject
{
public:
    explicit AnswerWhenShown(std::function<bool(QWidget*)> answer)
        : m_answer(std::move(answer))
    {
        qApp->installEventFilter(this);
    }
    ~AnswerWhenShown() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && !m_answered) {
            QPointer<QWidget> widget(static_cast<QWidget*>(watched));
            QMetaObject::invokeMethod(
                this,
                [this, widget] {
                    if (widget && widget->isVisible() && !m_answered &&
                        (m_answered = m_answer(widget)))
                        qApp->removeEventFilter(this);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(QWidget*)> m_answer;
    bool m_answered = false;
};

// The mail merge or the serial e-mail over every record, from the menu to its address list
// painted.
void TimeMergeList(FensterDoc& doc, const std::string& folder, const Command& command,
                   const std::string& name)
{
    const QString letters = QString::fromStdString(folder + "/vorlage");
    QString problem;
    const QString vorlage =
        QDir().mkpath(letters) ? WriteSampleLetter(letters, &problem) : QString();
    if (vorlage.isEmpty()) {
        std::fprintf(stderr, "benchmark: no letter template: %s\n", qPrintable(problem));
        return;
    }
    briefvorlage::Merken(doc.Path(), vorlage);
    // The user's click on "Alle" and OK, given as soon as the dialog is shown: the think time
    // is not the program's.
    AnswerWhenShown answer([](QWidget* widget) {
        auto* dialog = qobject_cast<MehrfachbriefDialog*>(widget);
        if (!dialog)
            return false;
        dialog->SetChoice(Datenbereich::Alle);
        dialog->accept();
        return true;
    });
    MehrfachbriefDoc* merge = nullptr;
    Timed(name, [&] {
        CommandRouter::Instance().UpdateStates();
        CommandRouter::Instance().Trigger(command.id);
        merge = MehrfachbriefDoc::OpenFor(doc);
        if (merge) {
            merge->View().SwitchPage(MehrfachbriefFenster::AdressenSeite);
            merge->View().AddressList().viewport()->repaint();
            QApplication::processEvents();
        }
    });
    // The window closed is gone before the next action, which would otherwise pay for it.
    if (merge)
        merge->CloseFile(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace

bool RunWindowActions(const std::string& folder, const QString& path)
{
    TellMessages();
    CMainApp app;
    FensterDoc* doc = nullptr;
    Timed("start", [&] {
        doc = StartProgramOn(folder, path, app);
        if (doc)
            Paint(*doc);
    });
    if (!doc)
        return false;
    TimeMoves(*doc, "");
    const QStringList sorts = doc->Table()->SortNames();
    const int original = int(sorts.indexOf(doc->Table()->CurrentSort()));
    const int other = original == 0 ? 1 : 0;
    if (sorts.size() > 1) {
        Timed("sort", [&] {
            doc->OnSortEntry(other);
            Paint(*doc);
        });
        doc->OnSortEntry(original);
    }
    // A search filter over every field the mask shows, as the full-text search puts it; it reads
    // every record, so the file read once from start to end is its measure.
    Timed("plain-read", [&] { PlainRead(path); });
    QStringList visible;
    for (const FensterView::Field& field : doc->View().Fields()) {
        const auto index = doc->Table()->FieldIndex(field.edit->FieldName());
        if (field.edit->IsVisibleInMask() && index &&
            doc->Table()->Fields()[size_t(*index)].type == dbase::FieldType::Character)
            visible << field.edit->FieldName();
    }
    Timed("fulltext", [&] {
        Suchbeschreibung description;
        description.felder =
            FullTextTerm(QStringLiteral("BERG"), FullTextOperands(*doc, visible), false);
        SuchAbfrage query(false);
        query.Add(description.felder);
        RunSearch(*doc, query.Text(), description, nullptr, true);
        Paint(*doc);
        std::fprintf(stderr, "benchmark: the full-text search found %zu records in %lld fields\n",
                     doc->Relation().Found().size(), qlonglong(visible.size()));
    });
    doc->SwitchFilterOff();
    int rows = -1;
    const double cpu = ThreadSeconds();
    const double quick = TimeQuickSearch(*doc, QStringLiteral("müller"), rows);
    std::printf("action quicksearch %.6f %.6f\n", rows > 0 ? quick : 0.0, ThreadSeconds() - cpu);
    std::fprintf(stderr, "benchmark: the quick search listed %d records\n", rows);
    // Every telephone number begins with its zero: a list of every record, each checked against
    // its entry, so the file read once is its measure.
    const double cpuAll = ThreadSeconds();
    const double all = TimeQuickSearch(*doc, QStringLiteral("0"), rows, QStringLiteral("TELEFON"));
    std::printf("action quicksearch-all %.6f %.6f\n", rows > 0 ? all : 0.0,
                ThreadSeconds() - cpuAll);
    std::fprintf(stderr, "benchmark: the quick search by telephone listed %d records\n", rows);

    TimeMergeList(*doc, folder, command::MultipleLetter, "merge-list");
    TimeMergeList(*doc, folder, command::SerialEMail, "email-list");

    Timed("table", [&] { PressF7(*doc); });
    FensterTabelle* grid = doc->Grid();
    if (!grid)
        return true;
    TimeMoves(*doc, "table-");
    Timed("scroll-end", [&] {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        Paint(*doc);
    });
    Timed("scroll-top", [&] {
        grid->verticalScrollBar()->setValue(0);
        Paint(*doc);
    });
    if (sorts.size() > 1) {
        Timed("table-sort", [&] {
            doc->OnSortEntry(other);
            Paint(*doc);
        });
        Timed("table-sort-back", [&] {
            doc->OnSortEntry(original);
            Paint(*doc);
        });
    }
    TimeMarkedRows(*doc, sorts.size() > 1 ? other : -1, original);
    doc->SetTableMode(false, false);
    Timed("duplicates", [&] {
        doc->ShowDuplicates(true);
        Paint(*doc);
    });
    doc->SetTableMode(false, false);

    // F7 on the last record: the grid opens at its end.
    doc->OnLastRecord();
    Timed("table-at-end", [&] { PressF7(*doc); });
    doc->SetTableMode(false, false);

    // The file opened again, on the record and in the sort it was left with.
    doc->OnSortEntry(other);
    doc->OnLastRecord();
    doc->CloseFile(false);
    QApplication::processEvents();
    Timed("reopen", [&] {
        OpenFile(path);
        doc = dynamic_cast<FensterDoc*>(CMainFrame::Instance()->ActiveDocument());
        if (doc)
            Paint(*doc);
    });
    return true;
}

bool RunDeleteMarked(const std::string& folder, const QString& path, int every, bool second)
{
    TellMessages();
    CMainApp app;
    FensterDoc* doc = StartProgramOn(folder, path, app);
    if (!doc)
        return false;
    PressF7(*doc);
    FensterTabelle* grid = doc->Grid();
    if (!grid)
        return false;
    // Ctrl+A, or every tenth row marked as a user marks them.
    if (every <= 1) {
        grid->selectAll();
    } else {
        std::vector<std::uint32_t> recNos;
        const std::uint32_t records = doc->Table()->Table().RecCount();
        for (std::uint32_t recNo = 1; recNo <= records; recNo += std::uint32_t(every))
            recNos.push_back(recNo);
        grid->MarkRecords(KeptMarks(recNos));
    }
    Paint(*doc);
    // A second user on the same file, in a process of its own, for as long as the delete runs.
    QProcess other;
    if (second) {
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("1"), QStringLiteral("second-user"), path});
        if (!other.waitForReadyRead(-1))
            return false;
        other.readLine(); // ready
    }
    Timed(every <= 1 ? "delete-marked" : "delete-tenth", [&] {
        CommandRouter::Instance().UpdateStates();
        doc->OnDeleteRecord();
        Paint(*doc);
    });
    if (second) {
        other.closeWriteChannel();
        if (!other.waitForFinished(-1) || other.exitCode() != 0)
            return false;
        std::fputs(other.readAllStandardOutput().constData(), stdout);
    }
    return true;
}

namespace {

// Each action's wall seconds over the runs of one file, in the order first met.
struct Runs
{
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> wall, cpu;
};

bool RunChild(const QString& path, Runs& runs)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("1000"), QStringLiteral("actions-child"), path});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return false;
    std::istringstream out(child.readAllStandardOutput().toStdString());
    std::string word, name;
    double wall = 0, cpu = 0;
    while (out >> word) {
        if (word != "action")
            continue;
        out >> name >> wall >> cpu;
        if (!runs.wall.count(name))
            runs.order.push_back(name);
        runs.wall[name].push_back(wall);
        runs.cpu[name].push_back(cpu);
    }
    return true;
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

void CompareWindowActions(const QString& large, const QString& small, int repeats,
                          const JobLine& line)
{
    Runs onLarge, onSmall;
    for (int run = 0; run < repeats; ++run) {
        if (!RunChild(large, onLarge) || !RunChild(small, onSmall)) {
            line("actions", "1,000 records", 0, 0, false);
            return;
        }
    }
    std::printf("%-22s %9s %9s %7s  %-21s %s   (medians of %d runs, a process each)\n", "action",
                "large", "1,000", "ratio", "processor s, l / s", "target", repeats);
    const double plain = Median(onLarge.wall["plain-read"]);
    for (const std::string& name : onLarge.order) {
        if (name == "plain-read")
            continue;
        const double ours = Median(onLarge.wall[name]);
        const double small = Median(onSmall.wall[name]);
        // A search or merge that reads every record is held against the file read once instead.
        const bool readsAll = name == "fulltext" || name == "merge-list" || name == "email-list" ||
                              name == "quicksearch-all";
        const double peer = readsAll ? plain : small;
        const bool met = readsAll ? ours <= 2 * plain : ours <= 2 * small || ours < 0.5;
        char cpu[64];
        std::snprintf(cpu, sizeof cpu, "%.3f / %.3f", Median(onLarge.cpu[name]),
                      Median(onSmall.cpu[name]));
        std::printf("%-22s %9.3f %9.3f %7.2f  %-21s %s%s\n", name.c_str(), ours, small,
                    peer > 0 ? ours / peer : 0.0, cpu,
                    readsAll ? "<= 2 x plain read " : "<= 2 x or < 0.5 s ", met ? "met" : "MISSED");
    }
    std::printf("%-22s %9.3f %9s %7s  the large table file read once from start to end\n",
                "plain-read", plain, "", "");
    if (onSmall.order.size() != onLarge.order.size())
        line("actions", "1,000 records", 0, 0, false);
}

} // namespace benchmark
