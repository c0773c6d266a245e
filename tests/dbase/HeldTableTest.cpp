// A table held under its whole lock reads its records without a system call each, from a mapping
// of the file: what other users wrote between two locks is seen at the next one, a file that grew
// or shrank is read as it is, and a file cut short under the lock by a program that ignores the
// locks reads as it would without the mapping, never past its end.
#include "TableFixture.h"

#include <QFile>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dbase;
using dbasetest::TableTest;

namespace {

std::vector<Field> Fields()
{
    return {{"NAME", FieldType::Character, 40}, {"NUMER", FieldType::Character, 8}};
}

std::string NameOf(std::uint32_t n)
{
    return "Name " + std::to_string(n);
}

void AppendNames(Table& table, std::uint32_t from, std::uint32_t to)
{
    for (std::uint32_t n = from; n <= to; ++n) {
        table.Blank();
        ASSERT_FALSE(table.Record().SetText(0, NameOf(n)));
        ASSERT_FALSE(table.Append());
    }
}

std::string NameAt(Table& table, std::uint32_t recNo)
{
    if (Error error = table.Go(recNo))
        return "error " + std::to_string(int(error.kind));
    return table.Record().Text(0);
}

// Whether this process maps the file now.
bool Mapped(const std::string& path)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.size() >= path.size() &&
            line.compare(line.size() - path.size(), path.size(), path) == 0)
            return true;
    }
    return false;
}

// The file systems where reads under the lock must come from a mapping.
bool MapsHere(const std::string& path)
{
    struct statfs info
    {};
    return ::statfs(path.c_str(), &info) == 0 &&
           (info.f_type == EXT4_SUPER_MAGIC || info.f_type == TMPFS_MAGIC);
}

} // namespace

TEST_F(TableTest, HeldReadsSeeWhatOthersWroteBetweenTwoLocks)
{
    const std::string path = PathOf("geteilt.dbf");
    AppendNames(*CreateTable(path, Fields()), 1, 200);
    auto reader = OpenTable(path);
    auto writer = OpenTable(path);

    ASSERT_FALSE(reader->LockAll());
    EXPECT_EQ(NameAt(*reader, 5), NameOf(5));
    if (MapsHere(path)) {
        EXPECT_TRUE(Mapped(path));
    }
    // Nobody else writes a record meanwhile.
    EXPECT_EQ(writer->LockRecord(5).kind, ErrorKind::Locked);
    reader->Unlock();

    // A change, and appends that take the file far beyond what was mapped.
    ASSERT_FALSE(writer->LockRecord(5));
    ASSERT_FALSE(writer->Go(5));
    ASSERT_FALSE(writer->Record().SetText(0, "Geändert"));
    ASSERT_FALSE(writer->Change());
    writer->UnlockRecord(5);
    AppendNames(*writer, 201, 2200);

    ASSERT_FALSE(reader->LockAll());
    EXPECT_EQ(reader->RecCount(), 2200u);
    EXPECT_EQ(NameAt(*reader, 5), "Geändert");
    EXPECT_EQ(NameAt(*reader, 2200), NameOf(2200));
    reader->Unlock();

    // Another process packs the file: it shrinks while the reader keeps it open and mapped.
    const pid_t child = fork();
    if (child == 0) {
        auto packer = Table::Open(path);
        bool ok = bool(packer);
        for (std::uint32_t n = 1; ok && n <= 100; ++n)
            ok = !(*packer)->Go(n) && !(*packer)->Delete();
        ok = ok && !(*packer)->Pack();
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    ASSERT_FALSE(reader->LockAll());
    EXPECT_EQ(reader->RecCount(), 2100u);
    EXPECT_EQ(NameAt(*reader, 1), NameOf(101));
    EXPECT_EQ(NameAt(*reader, 2100), NameOf(2200));
    EXPECT_EQ(reader->Go(2101).kind, ErrorKind::NotFound);
    reader->Unlock();

    // Appends after the pack land where the packed file ended.
    AppendNames(*writer, 3001, 3010);
    ASSERT_FALSE(reader->LockAll());
    EXPECT_EQ(NameAt(*reader, 2110), NameOf(3010));
    reader->Unlock();
}

TEST_F(TableTest, AFileCutShortUnderTheLockReadsAsWithoutTheLock)
{
    const std::string original = PathOf("ganz.dbf");
    std::uint64_t headerLength = 0, recordLength = 0;
    {
        auto made = CreateTable(original, Fields());
        AppendNames(*made, 1, 500);
        recordLength = std::uint64_t(made->RecordLength());
    }
    const std::uint64_t size = std::uint64_t(QFile(QString::fromStdString(original)).size());
    headerLength = size - 1 - 500 * recordLength;
    const auto offsetOf = [&](std::uint64_t recNo) {
        return headerLength + (recNo - 1) * recordLength;
    };
    // Cuts in the middle of a record, at the end of a system page, and pages before the end.
    const std::uint64_t cuts[] = {offsetOf(300) + recordLength / 2, 3 * 4096, offsetOf(100) + 3};
    for (const std::uint64_t cut : cuts) {
        std::vector<std::string> seen[2];
        for (const bool held : {false, true}) {
            const std::string path = PathOf("kurz.dbf");
            QFile::remove(QString::fromStdString(path));
            ASSERT_TRUE(
                QFile::copy(QString::fromStdString(original), QString::fromStdString(path)));
            auto table = OpenTable(path);
            if (held) {
                ASSERT_FALSE(table->LockAll());
            }
            ASSERT_EQ(NameAt(*table, 500), NameOf(500));
            ASSERT_TRUE(QFile::resize(QString::fromStdString(path), qint64(cut)));
            for (std::uint32_t n = 1; n <= 500; ++n)
                seen[held].push_back(NameAt(*table, n));
            // Taken again, the lock reads the file as it is now.
            if (held) {
                table->Unlock();
                ASSERT_FALSE(table->LockAll());
            }
            seen[held].push_back(NameAt(*table, 1));
            seen[held].push_back(NameAt(*table, 500));
        }
        EXPECT_EQ(seen[true], seen[false]) << "cut at " << cut;
        const std::uint64_t whole = (cut - headerLength) / recordLength;
        EXPECT_EQ(seen[true][whole - 1], NameOf(std::uint32_t(whole)));
        EXPECT_EQ(seen[true][whole], "error " + std::to_string(int(ErrorKind::Damaged)));
        EXPECT_EQ(seen[true][499], "error " + std::to_string(int(ErrorKind::Damaged)));
        EXPECT_EQ(seen[true].back(), "error " + std::to_string(int(ErrorKind::Damaged)));
    }
}

// The table's reads catch the bus error of a mapping whose file was cut short; any other still
// ends the process.
TEST_F(TableTest, OtherBusErrorsStillEndTheProcess)
{
    const std::string path = PathOf("bus.dbf");
    AppendNames(*CreateTable(path, Fields()), 1, 10);
    EXPECT_EXIT(
        {
            auto table = Table::Open(path);
            if (!table || (*table)->LockAll() || (*table)->Go(1))
                _exit(2);
            const std::string other = PathOf("anderes");
            const int fd = ::open(other.c_str(), O_RDWR | O_CREAT, 0600);
            if (fd < 0 || ::ftruncate(fd, 8192) != 0)
                _exit(3);
            auto* bytes =
                static_cast<volatile char*>(::mmap(nullptr, 8192, PROT_READ, MAP_SHARED, fd, 0));
            if (bytes == MAP_FAILED || ::ftruncate(fd, 0) != 0)
                _exit(4);
            const char byte = bytes[4096];
            _exit(byte == 0 ? 5 : 6);
        },
        ::testing::KilledBySignal(SIGBUS), "");
}

// A library that puts back the handling of bus errors it found before ours (or installs its own
// later) takes the signal from the table's copies: a file cut short under the lock then still
// reads as without the mapping instead of ending the process.
TEST_F(TableTest, AFileCutShortAfterAnotherHandlerTookBusErrorsStillReadsAsWithoutTheLock)
{
    const std::string path = PathOf("andere.dbf");
    AppendNames(*CreateTable(path, Fields()), 1, 500);
    EXPECT_EXIT(
        {
            auto table = Table::Open(path);
            if (!table || (*table)->LockAll() || (*table)->Go(1))
                _exit(2);
            (*table)->Unlock();
            struct sigaction plain
            {};
            plain.sa_handler = SIG_DFL;
            ::sigaction(SIGBUS, &plain, nullptr);
            if ((*table)->LockAll() || ::truncate(path.c_str(), 4096) != 0)
                _exit(3);
            const Error error = (*table)->Go(400);
            _exit(error.kind == ErrorKind::Damaged ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}
