/*
 * Keeps reading, searching and saving records of an address file until standard input ends, noting
 * how long each attempt took and whether it was refused. The main thread makes these accesses; one
 * helper thread waits for the end of the input and another samples the lock byte of the index
 * file. The helpers signal through atomic flags, and the watcher's lists are read only after its
 * thread has been joined. The ready line is printed once the table is open and both threads are
 * started.
 */
#include "SecondUser.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/mask/MaskTable.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace benchmark {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The waits of one kind of access.
struct Waits
{
    // Refused attempts are in here too, so their waits count in the median and the longest.
    std::vector<double> seconds;
    int refused = 0;

    void Print(const char* name)
    {
        std::sort(seconds.begin(), seconds.end());
        // Needs the sorted list. With 200 waits, a share of 0.5 gives index 99 and 0.99 gives
        // index 197, both rounded down.
        const auto at = [&](double share) {
            return seconds.empty() ? 0.0 : seconds[std::size_t(share * double(seconds.size() - 1))];
        };
        std::printf("second-user %-8s %7zu times, %5d refused, median %.4f s, 99 %% %.4f s, "
                    "longest %.4f s\n",
                    name, seconds.size(), refused, at(0.5), at(0.99),
                    seconds.empty() ? 0.0 : seconds.back());
    }
};

template <class F>
void Time(Waits& waits, F&& access)
{
    const auto start = Clock::now();
    const bool done = access();
    waits.seconds.push_back(Seconds(Clock::now() - start));
    if (!done)
        ++waits.refused;
}

// Watches the byte the index's writers lock: the stretches in which another process holds it
// for writing, and the stretches between them.
class HoldWatch
{
public:
    explicit HoldWatch(const std::string& indexPath)
        : m_fd(::open(indexPath.c_str(), O_RDONLY | O_CLOEXEC))
    {
        // Started in the body rather than the initializer list, because the thread uses members
        // declared after m_fd. If the index cannot be opened there is no thread and both lists
        // stay empty.
        if (m_fd >= 0)
            m_thread = std::thread([this] { Watch(); });
    }
    ~HoldWatch() { Stop(); }
    HoldWatch(const HoldWatch&) = delete;
    HoldWatch& operator=(const HoldWatch&) = delete;

    // May be called twice, as the destructor does after an explicit call. The thread is joined
    // before the descriptor is closed, since it queries through it.
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    // Whether another process has held the lock since the watch began.
    bool SeenHeld() const { return m_seen; }

    // Sorts the lists without a lock, so Stop must have been called first.
    void Print()
    {
        for (auto* list : {&m_holds, &m_gaps}) {
            std::sort(list->begin(), list->end());
            const double median = list->empty() ? 0.0 : (*list)[list->size() / 2];
            std::printf("second-user %-8s %7zu times, shortest %.4f s, median %.4f s, "
                        "longest %.4f s\n",
                        list == &m_holds ? "holds" : "gaps", list->size(),
                        list->empty() ? 0.0 : list->front(), median,
                        list->empty() ? 0.0 : list->back());
        }
    }

private:
    bool Held() const
    {
        // The braces zero l_pid, without which F_OFD_GETLK fails.
        struct flock lock
        {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x7FFFFFF0; // the index's lock byte
        lock.l_len = 1;
        // The call only asks whether a read lock could be placed and takes none. A free byte comes
        // back as F_UNLCK; only a write lock stands in the way of a read lock and comes back as
        // F_WRLCK.
        return ::fcntl(m_fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_WRLCK;
    }

    // If the lock is taken at 10 ms, freed at 30 ms and taken again at 35 ms, the first 10 ms are
    // dropped, 20 ms go to the holds and 5 ms to the gaps. The stretch under way at the stop is
    // not recorded, and one shorter than the sampling pause can be missed.
    void Watch()
    {
        bool held = Held();
        Clock::time_point since = Clock::now();
        bool first = true; // the stretch under way when the watch began is not whole
        while (!m_stop) {
            const bool now = Held();
            if (now)
                m_seen = true;
            if (now != held) {
                const Clock::time_point at = Clock::now();
                // Here held is still the state that has just ended, so it may change only after
                // this line.
                if (!first)
                    (held ? m_holds : m_gaps).push_back(Seconds(at - since));
                first = false;
                since = at;
                held = now;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    int m_fd;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_seen{false};
    std::thread m_thread;
    std::vector<double> m_holds, m_gaps;
};

} // namespace

int RunSecondUser(const QString& path)
{
    std::unique_ptr<MaskTable> mask = MaskTable::Open(path);
    const auto objects = mask ? mask->Read() : std::nullopt;
    // The mask is needed only for its objects and is closed before the table is opened.
    mask.reset();
    if (!objects)
        return 1;
    AdressTabelle::Problem problem = AdressTabelle::Problem::None;
    std::unique_ptr<AdressTabelle> table = AdressTabelle::Open(path, *objects, problem);
    if (!table)
        return 1;
    const QFileInfo file(path);
    // Only the last suffix is replaced: a.b.tvn leads to a.b.mdx.
    HoldWatch watch(
        (file.path() + u'/' + file.completeBaseName() + QStringLiteral(".mdx")).toStdString());
    std::atomic<bool> ended{false};
    // fgetc blocks, so it needs a thread of its own; what arrives is ignored and only the end
    // counts.
    std::thread input([&] {
        while (std::fgetc(stdin) != EOF) {
        }
        ended = true;
    });
    std::printf("second-user ready\n");
    // Output to a pipe is buffered, and without the flush the starter would not see the line while
    // the loop runs.
    std::fflush(stdout);
    Waits reads, searches, saves;
    // The fixed seed gives the same sequence of draws in each run.
    std::mt19937 random(31);
    // At least 1, so that the modulo below never divides by zero on an empty table.
    const std::uint32_t count = std::max<std::uint32_t>(1, table->Table().RecCount());
    int highest = 0;
    table->HighestNumber(highest);
    // The other user's run begins first (a save under way would keep it from locking the
    // table); a run that never takes the index is waited for ten seconds at most.
    const auto start = Clock::now();
    while (!ended && !watch.SeenHeld() && Clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (!ended) {
        // A draw of 2500 with 1,000 records gives record 501.
        const std::uint32_t recNo = random() % count + 1;
        Time(reads, [&] { return !table->GoToRecNo(recNo); });
        Time(searches, [&] {
            dbase::Error error;
            // Only an error counts as a refusal; the result of the search itself is not looked at.
            table->GoToNumber(int(random() % std::uint32_t(std::max(1, highest))) + 1, &error);
            return !error;
        });
        Time(saves, [&] {
            dbase::Table& engine = table->Table();
            // The search may have moved the table, so it returns to the record first. If the lock
            // is refused there is nothing to release.
            if (table->GoToRecNo(recNo) || engine.LockRecord(recNo))
                return false;
            // The outcome is kept so that the record is unlocked whether or not the save
            // succeeded.
            const bool saved = !table->UpdateRecord(QStringLiteral("ZWEITER"));
            engine.UnlockRecord(recNo);
            return saved;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    input.join();
    watch.Stop();
    reads.Print("read");
    searches.Print("search");
    saves.Print("save");
    watch.Print();
    return 0;
}

} // namespace benchmark
