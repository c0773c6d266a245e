// Reads of a file whose length is held, served from a mapping: a copy interrupted by a signal
// whose handler reads again or takes the length anew, a bus error sent by another process, a
// file cut within a page under a read that ends in zeros, and a mapping the address space
// refuses.
#include "dbase/File.h"

#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <thread>
#include <unistd.h>

using namespace dbase;

namespace {

constexpr std::size_t kPage = 4096;

std::string Pattern(std::size_t length)
{
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = char('a' + i % 26);
    return bytes;
}

struct Range
{
    char* start = nullptr;
    std::size_t length = 0;
};

// Where this process maps the file now.
Range MappingOf(const std::string& path)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.size() < path.size() ||
            line.compare(line.size() - path.size(), path.size(), path) != 0)
            continue;
        const std::size_t dash = line.find('-');
        const auto start = std::stoull(line.substr(0, dash), nullptr, 16);
        const auto end = std::stoull(line.substr(dash + 1), nullptr, 16);
        return {reinterpret_cast<char*>(start), std::size_t(end - start)};
    }
    return {};
}

int Mappings(const std::string& path)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    int count = 0;
    while (std::getline(maps, line))
        count += line.size() >= path.size() &&
                 line.compare(line.size() - path.size(), path.size(), path) == 0;
    return count;
}

// Makes the next copy from the file's mapping stop at once on an access fault, runs what is given
// there with the mapping readable again, and lets the copy go on. A second fault ends the process
// with code 90.
struct Trap
{
    Range mapping;
    std::function<void()> then;
    int faults = 0;
};
Trap g_trap;

void OnAccessFault(int, siginfo_t*, void*)
{
    if (++g_trap.faults > 1)
        _exit(90);
    ::mprotect(g_trap.mapping.start, g_trap.mapping.length, PROT_READ);
    g_trap.then();
}

bool Arm(const std::string& path, std::function<void()> then)
{
    g_trap.mapping = MappingOf(path);
    g_trap.then = std::move(then);
    g_trap.faults = 0;
    struct sigaction action
    {};
    action.sa_sigaction = OnAccessFault;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return g_trap.mapping.start && ::sigaction(SIGSEGV, &action, nullptr) == 0 &&
           ::mprotect(g_trap.mapping.start, g_trap.mapping.length, PROT_NONE) == 0;
}

// Limits the address space of this process to room above what it uses now.
bool LimitAddressSpace(std::uint64_t room)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    std::uint64_t size = 0;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            size = std::stoull(line.substr(7)) << 10;
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = size + room;
    return size != 0 && ::setrlimit(RLIMIT_AS, &limit) == 0;
}

class MappedRead : public ::testing::Test
{
protected:
    // A death test's child runs the test anew and ends without tidying up: its own folder goes
    // inside this one, which the parent removes.
    void SetUp() override
    {
        m_tempPath = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_dir.path().toLocal8Bit());
        struct statfs info
        {};
        if (::statfs(m_dir.path().toLocal8Bit().constData(), &info) != 0 ||
            (info.f_type != EXT4_SUPER_MAGIC && info.f_type != TMPFS_MAGIC))
            GTEST_SKIP() << "no mapped reads on this file system";
    }

    void TearDown() override
    {
        if (m_tempPath.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tempPath);
    }

    std::unique_ptr<File> Make(const char* name, std::string_view bytes)
    {
        m_path = m_dir.filePath(name).toStdString();
        auto file = FileSystem::Posix().Open(m_path, OpenMode::CreateNew);
        EXPECT_TRUE(file);
        if (!file)
            return nullptr;
        EXPECT_FALSE((*file)->WriteAt(0, bytes));
        return std::move(*file);
    }

    std::string Read(File& file, std::uint64_t offset, std::size_t length)
    {
        std::string bytes(length, '#');
        auto read = file.ReadAt(offset, bytes.data(), length);
        if (!read)
            return "error";
        bytes.resize(*read);
        return bytes;
    }

    QTemporaryDir m_dir;
    QByteArray m_tempPath;
    std::string m_path;
};

} // namespace

// Taking the length anew while a copy runs (the file grew a lot) maps the file anew; the copy
// still reads the mapping it started with, which goes once nothing reads from it, and the new
// one stays for the next lock.
TEST_F(MappedRead, ACopyOutlivesTheMappingReplacedUnderIt)
{
    EXPECT_EXIT(
        {
            const std::string bytes = Pattern(4 * kPage);
            auto file = Make("wachsend", bytes);
            file->HoldLength();
            if (!Arm(m_path, [&] {
                    if (file->WriteAt(4 * kPage, Pattern(64 * kPage)))
                        _exit(2);
                    file->HoldLength();
                }))
                _exit(3);
            if (Read(*file, 100, 3 * kPage) != bytes.substr(100, 3 * kPage))
                _exit(4);
            if (Mappings(m_path) != 2)
                _exit(5);
            file->ReleaseLength();
            _exit(Mappings(m_path) == 1 ? 0 : 6);
        },
        ::testing::ExitedWithCode(0), "");
}

// Another thread reads all the while that the file grows and its length is taken anew: each read
// gives the file's bytes, whichever mapping it met.
TEST_F(MappedRead, ReadsOnOtherThreadsSurviveEveryNewMapping)
{
    const std::string bytes = Pattern(kPage);
    auto file = Make("geteilt", bytes);
    ASSERT_TRUE(file);
    file->HoldLength();
    std::atomic<bool> done{false};
    std::atomic<long> reads{0}, wrong{0};
    std::thread reader([&] {
        std::string got(kPage, '\0');
        for (std::size_t n = 0; !done.load(); ++n) {
            const std::size_t offset = n * 97 % (kPage - 200);
            auto read = file->ReadAt(offset, got.data(), 200);
            if (!read || *read != 200 || got.compare(0, 200, bytes, offset, 200) != 0)
                ++wrong;
            ++reads;
        }
    });
    std::uint64_t size = kPage;
    for (int n = 0; n < 60; ++n) {
        size += size / 5 + kPage;
        ASSERT_EQ(::truncate(m_path.c_str(), off_t(size)), 0);
        file->HoldLength();
        const long now = reads.load();
        while (reads.load() < now + 20)
            std::this_thread::yield();
    }
    done = true;
    reader.join();
    file->ReleaseLength();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(Mappings(m_path), 1);
}

// A signal handler that reads from a mapping while a copy runs leaves the interrupted copy
// able to give up on a file cut short meanwhile.
TEST_F(MappedRead, ACopyInsideACopyKeepsTheOuterOnesWayOut)
{
    EXPECT_EXIT(
        {
            const std::string bytes = Pattern(4 * kPage);
            auto file = Make("verschachtelt", bytes);
            file->HoldLength();
            std::string inner;
            if (!Arm(m_path, [&] {
                    if (::truncate(m_path.c_str(), kPage + 100) != 0)
                        _exit(2);
                    inner = Read(*file, 10, 20);
                }))
                _exit(3);
            const std::string outer = Read(*file, 0, 3 * kPage);
            if (inner != bytes.substr(10, 20))
                _exit(4);
            _exit(outer == bytes.substr(0, kPage + 100) ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

// A bus error that a process sends is no fault of a copy, whenever it comes: it goes where it went
// before the mapped reads took the signal (ignored stays ignored, a handler gets it as sent, the
// default ends the process), and the copy it met reads on.
TEST_F(MappedRead, ASentBusErrorKeepsItsEarlierHandling)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    enum class Before
    {
        Ignored,
        Handled,
        Default,
    };
    enum class Sender
    {
        Kill,
        Queue,
        Thread,
    };
    static int handled = 0;
    static int handledCode = 1;
    static int handledValue = 0;
    const auto send = [](Sender sender) {
        switch (sender) {
        case Sender::Kill:
            ::kill(::getpid(), SIGBUS);
            break;
        case Sender::Queue:
            ::sigqueue(::getpid(), SIGBUS, sigval{.sival_int = 31});
            break;
        case Sender::Thread:
            ::syscall(SYS_tgkill, ::getpid(), ::gettid(), SIGBUS);
            break;
        }
    };
    for (const Before before : {Before::Ignored, Before::Handled, Before::Default}) {
        for (const Sender sender : {Sender::Kill, Sender::Queue, Sender::Thread}) {
            for (const bool copying : {true, false}) {
                const auto run = [&] {
                    struct sigaction earlier
                    {};
                    sigemptyset(&earlier.sa_mask);
                    if (before == Before::Handled) {
                        earlier.sa_flags = SA_SIGINFO;
                        earlier.sa_sigaction = [](int, siginfo_t* info, void*) {
                            ++handled;
                            handledCode = info->si_code;
                            handledValue = info->si_value.sival_int;
                        };
                    } else {
                        earlier.sa_handler = before == Before::Ignored ? SIG_IGN : SIG_DFL;
                    }
                    ::sigaction(SIGBUS, &earlier, nullptr);
                    const std::string bytes = Pattern(4 * kPage);
                    auto file = Make(copying ? "gesendet-beim-kopieren" : "gesendet", bytes);
                    file->HoldLength();
                    if (copying && !Arm(m_path, [&] { send(sender); }))
                        _exit(3);
                    if (!copying && Read(*file, 0, 10) == bytes.substr(0, 10))
                        send(sender);
                    if (Read(*file, 100, 3 * kPage) != bytes.substr(100, 3 * kPage))
                        _exit(4);
                    if (before == Before::Handled) {
                        const int code = sender == Sender::Kill    ? SI_USER
                                         : sender == Sender::Queue ? SI_QUEUE
                                                                   : SI_TKILL;
                        if (handled != 1 || handledCode != code ||
                            (sender == Sender::Queue && handledValue != 31))
                            _exit(5);
                    }
                    _exit(0);
                };
                const std::string what = std::to_string(int(before)) + "/" +
                                         std::to_string(int(sender)) + "/" +
                                         std::to_string(copying);
                if (before == Before::Default) {
                    EXPECT_EXIT(run(), ::testing::KilledBySignal(SIGBUS), "") << what;
                } else {
                    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "") << what;
                }
            }
        }
    }
}

// Reads that end in a zero byte, from a file cut short within a page under the held length, read
// what the system reads: never the zeros past the new end.
TEST_F(MappedRead, ReadsEndingInZerosSeeACutWithinAPage)
{
    std::string bytes = Pattern(6 * kPage);
    // "Records" of 64 bytes whose last byte is zero, the last one the file's last byte.
    for (std::size_t i = 63; i < bytes.size(); i += 64)
        bytes[i] = '\0';
    const std::uint64_t reads[][2] = {
        {kPage + 64, 64},     {2 * kPage - 64, 64}, {3 * kPage + 640, 64},
        {5 * kPage + 64, 64}, {6 * kPage - 64, 64}, {6 * kPage - 128, 64},
    };
    const std::uint64_t cuts[] = {6 * kPage, 6 * kPage - 32,  6 * kPage - 100, 5 * kPage + 100,
                                  4 * kPage, 3 * kPage + 650, 2 * kPage - 10,  kPage + 100};
    int round = 0;
    for (const std::uint64_t cut : cuts) {
        for (const auto& read : reads) {
            const std::string name = "kurz" + std::to_string(round++);
            auto file = Make(name.c_str(), bytes);
            ASSERT_TRUE(file);
            file->HoldLength();
            ASSERT_EQ(::truncate(m_path.c_str(), off_t(cut)), 0);
            const std::size_t whole =
                read[0] >= cut ? 0 : std::size_t(std::min(read[1], cut - read[0]));
            EXPECT_EQ(Read(*file, read[0], std::size_t(read[1])), bytes.substr(read[0], whole))
                << "cut at " << cut << ", read at " << read[0];
        }
    }
}

// Under a limit of the address space a mapping lasts only while the length is held, and where
// the limit leaves no room for it, reads go to the system.
TEST_F(MappedRead, AMappingTheAddressSpaceRefusesReadsThroughTheSystem)
{
    EXPECT_EXIT(
        {
            auto small = Make("klein", Pattern(kPage));
            const std::string smallPath = m_path;
            auto file = Make("gross", "Anfang");
            if (!small || !file || file->WriteAt(256 << 20, "Ende"))
                _exit(2);
            if (!LimitAddressSpace(32 << 20))
                _exit(3);
            small->HoldLength();
            if (Mappings(smallPath) != 1 || Read(*small, 10, 20) != Pattern(30).substr(10))
                _exit(7);
            small->ReleaseLength();
            if (Mappings(smallPath) != 0)
                _exit(8);
            file->HoldLength();
            if (MappingOf(m_path).start != nullptr)
                _exit(4);
            if (Read(*file, 0, 6) != "Anfang" || Read(*file, 256 << 20, 4) != "Ende")
                _exit(5);
            file->ReleaseLength();
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A file that would take much of the room a limit of the address space leaves is read through
// the system, so that what runs while its length is held (a sort, a rebuild) can still allocate:
// here a file of 64 MB under a limit 160 MB above what the process uses, and 120 MB allocated
// while it is held.
TEST_F(MappedRead, AFileTakingMuchOfTheRoomALimitLeavesIsReadThroughTheSystem)
{
    EXPECT_EXIT(
        {
            auto file = Make("gross", "Anfang");
            if (!file || file->WriteAt(64 << 20, "Ende"))
                _exit(2);
            if (!LimitAddressSpace(160 << 20))
                _exit(3);
            file->HoldLength();
            if (MappingOf(m_path).start != nullptr)
                _exit(4);
            void* work = std::malloc(120 << 20);
            if (work == nullptr)
                _exit(5);
            std::free(work);
            if (Read(*file, 0, 6) != "Anfang" || Read(*file, 64 << 20, 4) != "Ende")
                _exit(6);
            file->ReleaseLength();
            _exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
