// benchmark [N] [engine|seek|window|actions|merge|backup [FILE]]: makes N address-like records
// (default 1,000,000) and runs each job on our engine and on SQLite, checking that both give the
// same answers; then times opening and browsing the sample address file of N records against one of
// 1,000, backs it up against gzip -6, imports up to 100,000 lines of text and prints 1,000 merged
// letters against 100. One line per job: name, our seconds, the peer's seconds, the ratio of the
// two and what the peer is; the engine's lines add the processor seconds of both (all threads).
// The engine's jobs run once more on one core ("-1core"), beside a single-threaded plain read of
// the table with a substring search ("rawscan").
#include "AddressData.h"
#include "AddressFileJobs.h"
#include "BackupJob.h"
#include "ImportJob.h"
#include "MergeJob.h"
#include "SampleFile.h"
#include "SecondUser.h"
#include "SortCriteriaJob.h"
#include "SqlitePeer.h"
#include "TableJobs.h"
#include "WindowActions.h"
#include "dbase/CaseMap.h"
#include "dbase/Query.h"
#include "dbase/Table.h"
#include "dbase/TableIndex.h"
#include "dbase/TableRecords.h"

#include <QApplication>
#include <QProcess>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <random>
#include <sched.h>
#include <string>
#include <unistd.h>

using namespace benchmark;

namespace {

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The processor time of the process (all its threads) in the last job Seconds timed.
double g_lastProcessor = 0;

double Seconds(const std::function<void()>& job)
{
    const double processor = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    job();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    g_lastProcessor = ProcessorSeconds() - processor;
    return wall;
}

// A job timed by Seconds, with the processor time it took.
struct Timed
{
    double wall = 0;
    double processor = 0;
};

Timed Time(const std::function<void()>& job)
{
    const double wall = Seconds(job);
    return {wall, g_lastProcessor};
}

std::string LoadAverage()
{
    double load[3] = {};
    if (getloadavg(load, 3) != 3)
        return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

[[noreturn]] void Fail(const std::string& what, const dbase::Error& error = {})
{
    std::fprintf(stderr, "benchmark: %s %s %s\n", what.c_str(), error.path.c_str(),
                 error.detail.c_str());
    std::exit(1);
}

void Check(const dbase::Error& error, const char* what)
{
    if (error)
        Fail(what, error);
}

bool g_mismatch = false;

// An engine job: besides the wall times, the processor seconds of both (all threads).
void EngineLine(const std::string& job, const char* against, Timed ours, Timed peer, bool same)
{
    std::printf("%-17s %9.3f %9.3f %7.2f  %-31s cpu %7.3f %7.3f%s\n", job.c_str(), ours.wall,
                peer.wall, peer.wall > 0 ? ours.wall / peer.wall : 0.0, against, ours.processor,
                peer.processor, same ? "" : "  ANSWERS DIFFER");
    std::fflush(stdout);
    g_mismatch = g_mismatch || !same;
}

void Line(const char* job, const char* against, double ours, double peer, bool same)
{
    std::printf("%-17s %9.3f %9.3f %7.2f  %s%s\n", job, ours, peer, peer > 0 ? ours / peer : 0.0,
                against, same ? "" : "  ANSWERS DIFFER");
    std::fflush(stdout);
    g_mismatch = g_mismatch || !same;
}

// Keeps this thread, and the threads it starts from now on, on the core it runs on; the cores
// it had before.
cpu_set_t PinToOneCore()
{
    cpu_set_t before;
    CPU_ZERO(&before);
    sched_getaffinity(0, sizeof before, &before);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        Fail("cannot pin the benchmark to one core");
    return before;
}

// The records of the table file that hold the text (capitals, Windows-1252) in any case: the file
// read once in large pieces, each record folded to capitals and searched, on one thread.
std::uint64_t RawScan(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        Fail("rawscan: cannot open " + path);
    unsigned char head[12];
    if (std::fread(head, 1, sizeof head, file) != sizeof head)
        Fail("rawscan: no header");
    const std::uint32_t records =
        head[4] | head[5] << 8 | head[6] << 16 | std::uint32_t(head[7]) << 24;
    const std::size_t headerLength = head[8] | head[9] << 8;
    const std::size_t recordLength = head[10] | head[11] << 8;
    std::fseek(file, long(headerLength), SEEK_SET);
    std::array<unsigned char, 256> upper;
    for (int c = 0; c < 256; ++c)
        upper[std::size_t(c)] = (c >= 'a' && c <= 'z') || (c >= 0xe0 && c <= 0xfe && c != 0xf7)
                                    ? static_cast<unsigned char>(c - 32)
                                    : static_cast<unsigned char>(c);
    const std::size_t perPiece = (1u << 20) / recordLength;
    std::vector<unsigned char> piece(perPiece * recordLength);
    std::uint64_t hits = 0;
    for (std::uint32_t done = 0; done < records;) {
        const std::size_t want = std::min<std::size_t>(perPiece, records - done);
        if (std::fread(piece.data(), recordLength, want, file) != want)
            Fail("rawscan: short read");
        for (std::size_t r = 0; r < want; ++r) {
            unsigned char* record = piece.data() + r * recordLength;
            for (std::size_t i = 1; i < recordLength; ++i)
                record[i] = upper[record[i]];
            if (record[0] != '*' &&
                ::memmem(record + 1, recordLength - 1, text.data(), text.size()) != nullptr)
                ++hits;
        }
        done += std::uint32_t(want);
    }
    std::fclose(file);
    return hits;
}

std::string ContainsFilter(const std::vector<std::string>& fields, const std::string& text)
{
    std::string filter;
    for (const std::string& field : fields)
        filter +=
            (filter.empty() ? "" : ".OR.") + std::string("'") + text + "'$UPPER(" + field + ")";
    return filter;
}

std::vector<std::uint32_t> RunQuery(dbase::Table& table, const std::string& filter)
{
    dbase::TableRecords records(table);
    dbase::QueryRequest request;
    request.table = &records;
    request.filter = filter;
    std::vector<std::uint32_t> result;
    Check(dbase::Query::Run(request, {}, result), "query");
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // The table view's jobs run the program's own window, drawn off the screen, and the import
    // shows its progress as in the program.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's own icons and pictures, as the program has them.
    Q_INIT_RESOURCE(resources);
    QApplication application(argc, argv);
    const std::uint32_t count = argc > 1 ? static_cast<std::uint32_t>(std::atol(argv[1])) : 1000000;
    if (count < 1)
        Fail("the number of records must be at least 1");
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolvarin-benchmark-XXXXXX";
    if (!::mkdtemp(folder.data()))
        Fail("cannot make a private folder");
    struct Cleanup
    {
        std::string folder;
        ~Cleanup() { std::filesystem::remove_all(folder); }
    } cleanup{folder};

    // "benchmark N table FILE": the table view's jobs on the file, alone in their process, so that
    // the memory it reports is the program's and not what earlier jobs left behind.
    if (argc > 3 && std::string(argv[2]) == "table") {
        RunTableJobs(folder, QString::fromLocal8Bit(argv[3]), Line);
        return g_mismatch ? 1 : 0;
    }
    // "benchmark N actions-child FILE": the address window's actions on the file, one line each.
    if (argc > 3 && std::string(argv[2]) == "actions-child") {
        return RunWindowActions(folder, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    // "benchmark N delete-child FILE EVERY": the marked rows deleted in the table view of FILE (a
    // copy: it is changed), all rows (EVERY 1) or every tenth record (EVERY 10); with "second"
    // after them, a second user reads, searches and saves in the file meanwhile and tells its
    // waits (second-user FILE, below).
    if (argc > 4 && std::string(argv[2]) == "delete-child") {
        const bool second = argc > 5 && std::string(argv[5]) == "second";
        return RunDeleteMarked(folder, QString::fromLocal8Bit(argv[3]), std::atoi(argv[4]), second)
                   ? 0
                   : 1;
    }
    // "benchmark N sort-criteria FILE": a sort criterion added, changed and removed in FILE (a
    // copy: it is changed).
    if (argc > 3 && std::string(argv[2]) == "sort-criteria")
        return RunSortCriteriaJob(folder, QString::fromLocal8Bit(argv[3]), Line) && !g_mismatch ? 0
                                                                                                : 1;
    if (argc > 3 && std::string(argv[2]) == "second-user")
        return RunSecondUser(QString::fromLocal8Bit(argv[3]));
    // "benchmark N actions [LARGE SMALL]": the address window's actions on a sample of N records
    // (or the address file LARGE) against one of 1,000 (or SMALL), medians of three runs.
    if (argc > 2 && std::string(argv[2]) == "actions") {
        QString large, small;
        if (argc > 4) {
            large = QString::fromLocal8Bit(argv[3]);
            small = QString::fromLocal8Bit(argv[4]);
        } else {
            large = QString::fromStdString(WriteLargeSample(folder, count));
            small = WriteSampleFile(QString::fromStdString(folder + "/klein"), 1000);
        }
        CompareWindowActions(large, small, 3, Line);
        return g_mismatch ? 1 : 0;
    }
    std::printf("%-17s %9s %9s %7s  %s   (%u records, load average %s)\n", "job", "ours", "peer",
                "ratio", "peer is", count, LoadAverage().c_str());
    const std::string tablePath = folder + "/adressen.dbf";
    // "benchmark N window" runs only the address window's jobs, "benchmark N backup" only the
    // backup of the sample of N records, or of the address file FILE after it.
    if (argc > 2 && std::string(argv[2]) == "window") {
        RunAddressFileJobs(folder, count, Line);
        return g_mismatch ? 1 : 0;
    }
    // "benchmark N merge": the mail merge alone, in the running program.
    if (argc > 2 && std::string(argv[2]) == "merge") {
        RunMergeJob(folder, Line);
        return g_mismatch ? 1 : 0;
    }
    if (argc > 2 && std::string(argv[2]) == "backup") {
        RunBackupJob(folder, argc > 3 ? std::string(argv[3]) : WriteLargeSample(folder, count),
                     Line);
        return g_mismatch ? 1 : 0;
    }

    // "benchmark N engine" runs only the engine's jobs against SQLite, from append to fulltext;
    // "benchmark N seek" the same up to the seeks with the machine's cores, and stops there.
    const bool engineOnly = argc > 2 && std::string(argv[2]) == "engine";
    const bool seekOnly = argc > 2 && std::string(argv[2]) == "seek";

    // append: a batch of appends with five tags kept in place.
    const auto append = [&](const std::string& path) {
        std::unique_ptr<dbase::Table> made;
        const Timed timed = Time([&] {
            dbase::CreateOptions options;
            options.productionIndex = dbase::BuildProductionIndex(AddressTags());
            auto created = dbase::Table::Create(path, AddressFields(), options);
            if (!created)
                Fail("create table", created.GetError());
            made = std::move(*created);
            Check(made->BeginBatch(), "batch");
            for (std::uint32_t r = 1; r <= count; ++r) {
                const AddressRow row = MakeRow(r, count);
                made->Blank();
                for (int i = 0; i < kFieldCount; ++i)
                    Check(made->Record().SetBytes(i, row.values[i]), "field");
                Check(made->Append(), "append");
            }
            Check(made->EndBatch(), "end batch");
        });
        return std::make_pair(std::move(made), timed);
    };
    auto appended = append(tablePath);
    std::unique_ptr<dbase::Table> table = std::move(appended.first);
    const Timed oursAppend = appended.second;
    SqlitePeer peer(folder + "/peer.db");
    peer.CreateTable(true);
    const Timed peerAppend = Time([&] { peer.Append(count); });
    EngineLine("append", "SQLite", oursAppend, peerAppend, table->RecCount() == count);

    std::vector<std::string> ourFields, peerFields;
    for (const auto& field : AddressFields()) {
        ourFields.push_back(field.name);
        std::string lower = field.name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        peerFields.push_back(lower);
    }
    SqlitePeer bare(folder + "/bare.db");
    bare.CreateTable(false);
    bare.Append(count);
    std::mt19937 random(5);
    std::vector<std::string> numbers;
    for (int i = 0; i < 100000; ++i)
        numbers.push_back(NumberOf(1 + random() % count, count));

    // The engine's jobs with the machine's cores, then once more on one core (the process is
    // pinned to it, the peer's too).
    std::optional<cpu_set_t> cores;
    for (const bool oneCore : {false, true}) {
        if (oneCore)
            cores = PinToOneCore();
        const auto name = [&](const char* job) {
            return std::string(job) + (oneCore ? "-1core" : "");
        };

        // append once more, into a table of its own, and SQLite into a file of its own.
        if (oneCore) {
            const std::string path = folder + "/einzeln.dbf";
            auto single = append(path);
            const bool same = single.first->RecCount() == count;
            const Timed timed = single.second;
            single.first.reset();
            Timed peerTimed;
            {
                SqlitePeer alone(folder + "/einzeln.db");
                alone.CreateTable(true);
                peerTimed = Time([&] { alone.Append(count); });
            }
            for (const char* name : {"einzeln.dbf", "einzeln.mdx", "einzeln.db"})
                std::filesystem::remove(folder + "/" + name);
            EngineLine(name("append"), "SQLite", timed, peerTimed, same);
        }

        // index: the five tags built over the table that exists.
        table->SetIndex(nullptr);
        const Timed oursIndex = Time([&] {
            auto index = dbase::BuildProductionIndex(AddressTags())(*table);
            if (!index)
                Fail("index", index.GetError());
            table->SetIndex(std::move(*index));
        });
        if (oneCore)
            bare.DropIndexes();
        const Timed peerIndex = Time([&] { bare.CreateIndexes(); });
        dbase::ProductionIndex* index = dbase::ProductionIndexOf(*table);
        std::uint64_t entries = 0;
        Check(
            index->Walk(1, false, [&](std::string_view, std::uint32_t) { return ++entries, true; }),
            "walk");
        EngineLine(name("index"), "SQLite", oursIndex, peerIndex, entries == count);

        // seek: 100,000 keyed reads under one lock, and each under its own lock as the
        // program's searches take them (SQLite: one transaction, and one per read).
        for (const bool locked : {false, true}) {
            std::vector<std::string> ourNames;
            const Timed oursSeek = Time([&] {
                std::optional<dbase::ProductionIndex::ReadHold> hold;
                if (!locked) {
                    Check(table->LockAll(), "lock");
                    Check(index->HoldForReading(hold), "hold");
                }
                for (const std::string& number : numbers) {
                    dbase::SeekResult result;
                    std::optional<dbase::IndexEntry> entry;
                    Check(index->Seek(0, number, result, entry), "seek");
                    if (result != dbase::SeekResult::Found) {
                        ourNames.emplace_back();
                        continue;
                    }
                    Check(table->Go(entry->recNo), "go");
                    ourNames.push_back(Utf8(table->Record().Text(1)));
                }
                hold.reset();
                if (!locked)
                    table->Unlock();
            });
            std::vector<std::string> peerNames;
            const Timed peerSeek = Time([&] { peerNames = peer.Seek(numbers, !locked); });
            EngineLine(name(locked ? "seek-locked" : "seek"), "SQLite", oursSeek, peerSeek,
                       ourNames == peerNames);
        }
        if (seekOnly)
            return g_mismatch ? 1 : 0;

        // filter: a text in one field, any case; the text has an umlaut.
        std::vector<std::uint32_t> ours, theirs;
        const Timed oursFilter =
            Time([&] { ours = RunQuery(*table, ContainsFilter({"NAME"}, "M\xdcLLER")); });
        const Timed peerFilter = Time([&] { theirs = peer.Contains({"name"}, "müller"); });
        EngineLine(name("filter"), "SQLite", oursFilter, peerFilter,
                   ours == theirs && !ours.empty());

        // fulltext: the same over all twenty fields, a text with ß.
        const Timed oursFull = Time([&] {
            ours = RunQuery(*table, ContainsFilter(ourFields, "STRA\xdf"
                                                              "E 17"));
        });
        const Timed peerFull = Time([&] { theirs = peer.Contains(peerFields, "straße 17"); });
        EngineLine(name("fulltext"), "SQLite", oursFull, peerFull, ours == theirs && !ours.empty());

        // rawscan: our full-text search against the file read once, single-threaded, each
        // record folded to capitals and searched for the same text.
        std::uint64_t rawHits = 0;
        const Timed raw = Time([&] {
            rawHits = RawScan(tablePath, "STRA\xdf"
                                         "E 17");
        });
        EngineLine(name("rawscan"), "plain read on one thread", oursFull, raw,
                   rawHits == ours.size());
    }
    sched_setaffinity(0, sizeof *cores, &*cores);
    std::printf("(load average %s)\n", LoadAverage().c_str());
    if (engineOnly)
        return g_mismatch ? 1 : 0;

    // open and browse: the address window's own jobs; the peer column holds the same job on a
    // file of 1,000 records.
    table.reset();
    RunAddressFileJobs(folder, count, Line);
    RunBackupJob(folder, folder + "/gross/Kunden.tvn", Line);
    RunImportJob(folder, std::min<std::uint32_t>(count, 100000), Line);
    // The mail merge starts the program, so it runs in a process of its own.
    std::fflush(stdout);
    QProcess merge;
    merge.setProcessChannelMode(QProcess::ForwardedChannels);
    merge.start(QCoreApplication::applicationFilePath(),
                {QString::number(count), QStringLiteral("merge")});
    if (!merge.waitForFinished(-1) || merge.exitStatus() != QProcess::NormalExit ||
        merge.exitCode() != 0)
        g_mismatch = true;
    return g_mismatch ? 1 : 0;
}
