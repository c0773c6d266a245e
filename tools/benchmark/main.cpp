// benchmark [N] [engine|window|merge|backup [FILE]]: makes N address-like records (default
// 1,000,000) and runs each job on our engine and on SQLite, checking that both give the same
// answers; then times opening and browsing the sample address file of N records against one of
// 1,000, backs it up against gzip -6, imports up to 100,000 lines of text and prints 1,000 merged
// letters against 100. One line per job: name, our seconds, the peer's seconds, and the ratio of
// the two.
#include "AddressData.h"
#include "AddressFileJobs.h"
#include "BackupJob.h"
#include "ImportJob.h"
#include "MergeJob.h"
#include "SqlitePeer.h"
#include "TableJobs.h"
#include "dbase/CaseMap.h"
#include "dbase/Query.h"
#include "dbase/Table.h"
#include "dbase/TableIndex.h"
#include "dbase/TableRecords.h"

#include <QApplication>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <unistd.h>

using namespace benchmark;

namespace {

double Seconds(const std::function<void()>& job)
{
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

void Line(const char* job, double ours, double peer, bool same)
{
    std::printf("%-10s %9.3f %9.3f %7.2f%s\n", job, ours, peer, peer > 0 ? ours / peer : 0.0,
                same ? "" : "  ANSWERS DIFFER");
    std::fflush(stdout);
    g_mismatch = g_mismatch || !same;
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
    std::printf("%-9s %9s %9s %7s   (%u records)\n", "job", "ours", "sqlite", "ratio", count);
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

    // "benchmark N engine" runs only the engine's jobs against SQLite, from append to fulltext.
    const bool engineOnly = argc > 2 && std::string(argv[2]) == "engine";

    // append: a batch of appends with five tags kept in place.
    std::unique_ptr<dbase::Table> table;
    const double oursAppend = Seconds([&] {
        dbase::CreateOptions options;
        options.productionIndex = dbase::BuildProductionIndex(AddressTags());
        auto created = dbase::Table::Create(tablePath, AddressFields(), options);
        if (!created)
            Fail("create table", created.GetError());
        table = std::move(*created);
        Check(table->BeginBatch(), "batch");
        for (std::uint32_t r = 1; r <= count; ++r) {
            const AddressRow row = MakeRow(r, count);
            table->Blank();
            for (int i = 0; i < kFieldCount; ++i)
                Check(table->Record().SetBytes(i, row.values[i]), "field");
            Check(table->Append(), "append");
        }
        Check(table->EndBatch(), "end batch");
    });
    SqlitePeer peer(folder + "/peer.db");
    peer.CreateTable(true);
    const double peerAppend = Seconds([&] { peer.Append(count); });
    Line("append", oursAppend, peerAppend, table->RecCount() == count);

    // index: the five tags built over the table that exists.
    table->SetIndex(nullptr);
    const double oursIndex = Seconds([&] {
        auto index = dbase::BuildProductionIndex(AddressTags())(*table);
        if (!index)
            Fail("index", index.GetError());
        table->SetIndex(std::move(*index));
    });
    SqlitePeer bare(folder + "/bare.db");
    bare.CreateTable(false);
    bare.Append(count);
    const double peerIndex = Seconds([&] { bare.CreateIndexes(); });
    dbase::ProductionIndex* index = dbase::ProductionIndexOf(*table);
    std::uint64_t entries = 0;
    Check(index->Walk(1, false, [&](std::string_view, std::uint32_t) { return ++entries, true; }),
          "walk");
    Line("index", oursIndex, peerIndex, entries == count);

    // seek: 100,000 keyed reads under one lock.
    std::mt19937 random(5);
    std::vector<std::string> numbers;
    for (int i = 0; i < 100000; ++i)
        numbers.push_back(NumberOf(1 + random() % count, count));
    std::vector<std::string> ourNames;
    const double oursSeek = Seconds([&] {
        Check(table->LockAll(), "lock");
        std::optional<dbase::ProductionIndex::ReadHold> hold;
        Check(index->HoldForReading(hold), "hold");
        for (const std::string& number : numbers) {
            dbase::SeekResult result;
            std::optional<dbase::IndexEntry> entry;
            Check(index->Seek(0, number, result, entry), "seek");
            if (result != dbase::SeekResult::Found) {
                ourNames.emplace_back();
                continue;
            }
            Check(table->Go(entry->recNo), "go");
            ourNames.push_back(table->Record().Text(1));
        }
        hold.reset();
        table->Unlock();
    });
    std::vector<std::string> peerNames;
    const double peerSeek = Seconds([&] { peerNames = peer.Seek(numbers); });
    Line("seek", oursSeek, peerSeek, ourNames == peerNames);

    // filter: a text in one field, any case.
    std::vector<std::uint32_t> ours, theirs;
    const double oursFilter =
        Seconds([&] { ours = RunQuery(*table, ContainsFilter({"NAME"}, "ZIMMER")); });
    const double peerFilter = Seconds([&] { theirs = peer.Contains({"name"}, "zimmer"); });
    Line("filter", oursFilter, peerFilter, ours == theirs && !ours.empty());

    // fulltext: the same over all twenty fields.
    std::vector<std::string> ourFields, peerFields;
    for (const auto& field : AddressFields()) {
        ourFields.push_back(field.name);
        std::string lower = field.name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        peerFields.push_back(lower);
    }
    const double oursFull =
        Seconds([&] { ours = RunQuery(*table, ContainsFilter(ourFields, "ZEBRAFINK")); });
    const double peerFull = Seconds([&] { theirs = peer.Contains(peerFields, "zebrafink"); });
    Line("fulltext", oursFull, peerFull, ours == theirs && !ours.empty());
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
