/*
 * Times work on address files: opening and browsing a large file against one of 1,000 records, and
 * a full-text search against SQLite holding the same records in memory. RunAddressFileJobs writes
 * both files, runs Time on each and TimeSearch on the large one, and last starts the same program
 * again for the table jobs. Results leave through the JobLine callback, whose last argument tells
 * whether the job succeeded; a sample that cannot be written ends the process instead.
 */
#include "AddressFileJobs.h"

#include "SampleFile.h"
#include "TableJobs.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/mask/MaskTable.h"
#include "dbase/Query.h"
#include "foundation/Messages.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace benchmark {
namespace {

// Seconds for one file. Time sets ok as its last step, so the figures count only when it is true.
struct Timing
{
    double open = 0;
    double browse = 0;
    bool ok = false;
};

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The opening time runs from the mask to the number of the first record in the order of the sort
// "Name". Top and Skip return a true value on failure, which leaves ok false.
Timing Time(const QString& path)
{
    Timing timing;
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<MaskTable> mask = MaskTable::Open(path);
    if (!mask)
        return timing;
    const auto objects = mask->Read();
    mask.reset();
    if (!objects)
        return timing;
    AdressTabelle::Problem problem = AdressTabelle::Problem::None;
    std::unique_ptr<AdressTabelle> table = AdressTabelle::Open(path, *objects, problem);
    if (!table || !table->SelectSort(QStringLiteral("Name")) || table->Top())
        return timing;
    const int first = table->CurrentNumber();
    timing.open = Since(start);

    const auto browse = std::chrono::steady_clock::now();
    int steps = 0;
    // AtEnd is asked before a step, so the last step may itself leave the last record; fewer than
    // 1,000 steps leave ok false.
    for (; steps < 1000 && !table->AtEnd(); ++steps) {
        if (table->Skip(1))
            return timing;
        table->CurrentNumber();
    }
    timing.browse = Since(browse);
    timing.ok = first > 0 && steps == 1000;
    return timing;
}

// Takes the same steps as Time up to the sort, but outside any clock, and gives nullptr when one
// of them fails.
std::unique_ptr<AdressTabelle> OpenSorted(const QString& path)
{
    std::unique_ptr<MaskTable> mask = MaskTable::Open(path);
    if (!mask)
        return nullptr;
    const auto objects = mask->Read();
    if (!objects)
        return nullptr;
    AdressTabelle::Problem problem = AdressTabelle::Problem::None;
    std::unique_ptr<AdressTabelle> table = AdressTabelle::Open(path, *objects, problem);
    if (!table || !table->SelectSort(QStringLiteral("Name")))
        return nullptr;
    return table;
}

// search: the full-text search of the address window over every character field of the user,
// from the query to the first hit read in the order of the sort "Name"; SQLite answers the same
// question from a table of the same records with an index on the same order.
void TimeSearch(const QString& path, const JobLine& line)
{
    std::unique_ptr<AdressTabelle> table = OpenSorted(path);
    if (!table) {
        line("search", "SQLite", 0, 0, false);
        return;
    }
    // The three grow together. For character fields NAME at position 1 and ORT at 5 they hold {1,
    // 5}, NAME+ORT and c1||' '||c5.
    std::vector<int> columns;
    std::string operands, concatenated;
    for (std::size_t i = 0; i < table->Fields().size(); ++i) {
        const dbase::Field& field = table->Fields()[i];
        const bool system = field.name == "NUMER" || field.name == "SE_NAME" ||
                            field.name == "SA_NAME" || field.name.rfind("CTY_", 0) == 0;
        if (field.type != dbase::FieldType::Character || system)
            continue;
        columns.push_back(int(i));
        if (!operands.empty()) {
            operands.append("+");
            // SQLite gets its values without padding, so a blank must part them: BE at the end of
            // one and RG at the start of the next would otherwise match BERG.
            concatenated.append("||' '||");
        }
        operands.append(field.name);
        concatenated.append("c").append(std::to_string(i));
    }
    // Has to be upper case, since both queries compare it with folded text, and free of quotes,
    // since it is pasted into both.
    const std::string text = "BERG";

    dbase::QueryRequest request;
    request.table = &table->Records();
    request.filter = ".NOT.DELETED().AND.('" + text + "'$UPPER(" + operands + "))";
    request.index = table->Index();
    request.tag = table->SortTag();
    std::vector<std::uint32_t> ours;
    std::string firstShown;
    const auto start = std::chrono::steady_clock::now();
    const bool ran =
        !dbase::Query::Run(request, {}, ours) && !ours.empty() && !table->GoToRecNo(ours.front());
    if (ran)
        firstShown = table->Record().Text(columns.front());
    const double oursSeconds = Since(start);

    // The same records in SQLite, with the sort's key as an indexed expression.
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    const auto exec = [&](const std::string& sql) {
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    };
    // The file must have both as character fields, because the index below names their columns.
    const int name = *table->FieldIndex(QStringLiteral("NACHNAME"));
    const int given = *table->FieldIndex(QStringLiteral("VORNAME"));
    std::string create = "CREATE TABLE a(id INTEGER PRIMARY KEY";
    for (int column : columns)
        create += ",c" + std::to_string(column) + " TEXT";
    exec(create + ")");
    exec("BEGIN");
    std::string insert = "INSERT INTO a VALUES(?";
    for (std::size_t i = 0; i < columns.size(); ++i)
        insert += ",?";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &statement, nullptr);
    const std::uint32_t count = table->Table().RecCount();
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        if (table->Table().Go(recNo))
            break;
        sqlite3_bind_int64(statement, 1, recNo);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            std::string value = table->Record().Text(columns[i]);
            while (!value.empty() && value.back() == ' ')
                value.pop_back();
            // Parameter 1 is the id, hence the 2. SQLITE_TRANSIENT makes SQLite copy the text, as
            // value is gone before the statement runs.
            sqlite3_bind_text(statement, int(i) + 2, value.c_str(), -1, SQLITE_TRANSIENT);
        }
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    exec("COMMIT");
    // One string serves the index and ORDER BY, because SQLite uses an index on expressions only
    // where the query has the same expressions.
    const std::string order = "upper(substr(c" + std::to_string(name) + ",1,20)),upper(substr(c" +
                              std::to_string(given) + ",1,15))";
    exec("CREATE INDEX sortkey ON a(" + order + ")");
    std::vector<std::uint32_t> theirs;
    // Filling and indexing stay outside the peer's time; preparing the query and fetching all the
    // ids are inside it.
    const auto peerStart = std::chrono::steady_clock::now();
    sqlite3_prepare_v2(db,
                       ("SELECT id FROM a WHERE upper(" + concatenated + ") LIKE '%" + text +
                        "%' ORDER BY " + order)
                           .c_str(),
                       -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
        theirs.push_back(std::uint32_t(sqlite3_column_int64(statement, 0)));
    sqlite3_finalize(statement);
    const double peerSeconds = Since(peerStart);
    sqlite3_close(db);

    // Equal keys may come in another order; the sets and the first key must agree.
    std::vector<std::uint32_t> a = ours, b = theirs;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b)
        std::fprintf(stderr, "search: %zu found, SQLite %zu\n", a.size(), b.size());
    line("search", "SQLite", oursSeconds, peerSeconds, ran && a == b && !firstShown.empty());
}

} // namespace

// Writes to the same name, gross, as RunAddressFileJobs does. The caller never gets an empty path:
// a failure ends the process.
std::string WriteLargeSample(const std::string& folder, std::uint32_t count)
{
    QString problem;
    const QString large =
        WriteSampleFile(QString::fromStdString(folder + "/gross"), int(count), &problem);
    if (large.isEmpty()) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(problem));
        std::exit(1);
    }
    return large.toStdString();
}

void RunAddressFileJobs(const std::string& folder, std::uint32_t count, const JobLine& line)
{
    // Messages go to stderr and are answered with Ok, so that no question waits for a user. The
    // hook is set before the first file is written and stays in place afterwards.
    SetMessageHook([](const Message& message) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(message.text));
        return Answer::Ok;
    });
    QString problem;
    const QString large =
        WriteSampleFile(QString::fromStdString(folder + "/gross"), int(count), &problem);
    const QString small =
        WriteSampleFile(QString::fromStdString(folder + "/klein"), 1000, &problem);
    if (large.isEmpty() || small.isEmpty()) {
        std::fprintf(stderr, "benchmark: %s\n", qPrintable(problem));
        std::exit(1);
    }
    const Timing onLarge = Time(large);
    const Timing onSmall = Time(small);
    // One flag serves both lines: a failure on either file marks open and browse alike.
    const bool same = onLarge.ok && onSmall.ok;
    line("open", "1,000 records", onLarge.open, onSmall.open, same);
    line("browse", "1,000 records", onLarge.browse, onSmall.browse, same);
    TimeSearch(large, line);
    // The table view's jobs run in a process of their own (benchmark N table FILE), whose memory
    // is then the program's alone.
    std::fflush(stdout);
    QProcess tableJobs;
    tableJobs.setProcessChannelMode(QProcess::ForwardedChannels);
    tableJobs.start(QCoreApplication::applicationFilePath(),
                    {QString::number(count), QStringLiteral("table"), large});
    // The wait has no time limit and fails if the child could not start. The exit code means
    // something only after a normal exit, so that is checked first.
    if (!tableJobs.waitForFinished(-1) || tableJobs.exitStatus() != QProcess::NormalExit ||
        tableJobs.exitCode() != 0)
        line("table", "plain read", 0, 0, false);
}

} // namespace benchmark
