// Four processes append and change records of one shared table at once; afterwards every append
// is there exactly once, no change is lost and every memo reads back.
#include "TableFixture.h"

#include <QFile>

#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace dbase;
using dbasetest::TableTest;

namespace {

constexpr int Processes = 4;
// Every third append is followed by one increment, so a process makes 40 of them and the four
// together 160 among 480 records.
constexpr int Appends = 120;

// Names are unique across processes, as in "P2-17", and hold no '+', which the memo check relies
// on to find where the marks begin.
std::string NameOf(int process, int i)
{
    std::string name = "P";
    name += std::to_string(process);
    name += "-";
    name += std::to_string(i);
    return name;
}

// Retries an operation that another process may hold up for a moment.
template <typename Operation>
Error Retrying(Operation operation)
{
    // Only Locked is tried again, up to 201 attempts in all; any other error, or success, returns
    // at once.
    for (int attempt = 0;; ++attempt) {
        Error error = operation();
        if (error.kind != ErrorKind::Locked || attempt == 200)
            return error;
    }
}

// The work of one process; returns the number of increments it made, or -1.
int Work(const std::string& path, int process)
{
    // Each process opens the table for itself after the fork, so no handle is shared between them.
    auto opened = Table::Open(path);
    if (!opened)
        return -1;
    Table& table = **opened;
    std::mt19937 random(unsigned(process) * 7919u);
    int increments = 0;
    for (int i = 0; i < Appends; ++i) {
        table.Blank();
        table.Record().SetText(0, NameOf(process, i));
        table.Record().SetNumber(1, 0);
        table.Record().SetMemo(4, "Notiz " + NameOf(process, i));
        if (Retrying([&] { return table.Append(); }))
            return -1;
        if (i % 3 != 0)
            continue;
        // Record numbers start at 1, and the count covers whatever the table holds by then, so the
        // pick may be a record another process appended.
        const std::uint32_t n = std::uint32_t(random() % table.RecCount() + 1);
        Error error = Retrying([&]() -> Error {
            if (Error locked = table.LockRecord(n))
                return locked;
            // Read under the lock, so that the increment builds on the latest value.
            Error changed = table.Go(n);
            if (!changed) {
                // Number and memo change together: a record incremented twice holds 2 and a memo
                // ending in "++".
                table.Record().SetNumber(1, table.Record().Number(1).value_or(0) + 1);
                table.Record().SetMemo(4, table.Record().Memo(4) + "+");
                changed = table.Change();
            }
            // Reached also when Go or Change failed, so that a retry does not start with the
            // record still locked.
            table.UnlockRecord(n);
            return changed;
        });
        if (error)
            return -1;
        ++increments;
    }
    return increments;
}

} // namespace

TEST_F(TableTest, FourProcessesShareOneTable)
{
    const auto path = PathOf("geteilt.dbf");
    // The creating handle is closed before the forks, so the children inherit no open table.
    CreateTable(path).reset();
    std::vector<pid_t> children;
    for (int p = 0; p < Processes; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int increments = Work(path, p);
            QFile out(m_dir.filePath(QString("count%1").arg(p)));
            if (increments >= 0 && out.open(QIODevice::WriteOnly))
                out.write(QByteArray::number(increments));
            // Closed by hand because _exit runs no destructors, which would otherwise write out
            // the buffered count; the fixture's cleanup is thereby left to the parent.
            out.close();
            ::_exit(increments >= 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    int expectedIncrements = 0;
    for (int p = 0; p < Processes; ++p) {
        int status = 0;
        ASSERT_EQ(::waitpid(children[p], &status, 0), children[p]);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "process " << p;
        QFile in(m_dir.filePath(QString("count%1").arg(p)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        expectedIncrements += in.readAll().toInt();
    }

    auto table = OpenTable(path, {.readOnly = true});
    ASSERT_EQ(table->RecCount(), std::uint32_t(Processes * Appends));
    std::set<std::string> names;
    double increments = 0;
    for (std::uint32_t n = 1; n <= table->RecCount(); ++n) {
        ASSERT_FALSE(table->Go(n));
        const std::string name = table->Record().Text(0);
        names.insert(name);
        // An unreadable number counts as -1000, which throws the total off instead of passing as
        // zero.
        increments += table->Record().Number(1).value_or(-1000);
        auto memo = table->Record().ReadMemo(4);
        ASSERT_TRUE(memo) << memo.GetError().detail;
        // "Notiz P0-3++" gives "Notiz P0-3" and two marks, which must equal the number field;
        // without a '+' the whole memo is taken.
        const std::string plain = memo->substr(0, memo->find('+'));
        EXPECT_EQ(plain, "Notiz " + name);
        EXPECT_EQ(double(memo->size() - plain.size()), table->Record().Number(1).value_or(-1));
    }
    // With 480 records counted, 480 distinct names mean that none was appended twice or
    // overwritten.
    EXPECT_EQ(names.size(), std::size_t(Processes * Appends));
    EXPECT_EQ(increments, expectedIncrements);
}
