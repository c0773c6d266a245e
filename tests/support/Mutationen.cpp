/*
 * Builds damaged copies of one valid input and runs a reader over them under guard. Varianten
 * derives the list from the bytes, the options and a seeded generator; Lauf then gives each
 * variant's name to the watchdog thread and the crash handler before it calls the reader. Pruefe
 * passes the bytes directly, PruefeDatei by way of a file. A standard exception becomes a test
 * failure and the run goes on, while a hang or a crash ends the process with the variant's name on
 * the error output. The name buffer, the saved signal actions and the message hook are shared by
 * the process, so runs must not overlap.
 */
#include "support/Mutationen.h"

#include "foundation/Messages.h"
#include "support/AddressSanitizer.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <mutex>
#include <new>
#include <random>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace mutationen {

// The variant being read, for the line a crash leaves on the error output.
char g_current[512];

namespace {

QString Hex(std::uint32_t value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

// Writes value over size bytes at at, low byte first or (bigEndian) high byte first.
void Put(QByteArray& bytes, qsizetype at, int size, std::uint32_t value, bool bigEndian)
{
    // A field that begins near the end is written only as far as the bytes reach. For size 4 the
    // shifts run 0, 8, 16, 24, or 24, 16, 8, 0 with bigEndian.
    for (int i = 0; i < size && at + i < bytes.size(); ++i) {
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        bytes[at + i] = char(value >> shift & 0xFF);
    }
}

// The huge values a length, a count or an offset may be spoilt to.
constexpr std::uint32_t kHuge[] = {0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x0000FFFF, 0x00FFFFFF};

// Ends the process with the variant's name when one reader call takes past the bound: a hang
// cannot be interrupted from inside, and waiting for the test's own timeout would not say which
// input it was.
class Wachhund
{
public:
    explicit Wachhund(std::chrono::milliseconds bound)
        : m_bound(bound)
        , m_thread([this] { Watch(); })
    {}
    ~Wachhund()
    {
        {
            // The lock ends with this block: Watch must take the mutex again to leave its wait, so
            // a join with the mutex held would never return.
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void Begin(const QString& what)
    {
        // Name, start and flag change under one lock, so Watch cannot measure a new variant
        // against the start of the one before.
        std::lock_guard lock(m_mutex);
        m_what = what.toStdString();
        m_since = std::chrono::steady_clock::now();
        m_running = true;
    }
    void End()
    {
        std::lock_guard lock(m_mutex);
        m_running = false;
    }

private:
    void Watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            // The mutex is free during the wait, which lets Begin and End in. The check comes
            // about every 100 ms, so with a bound of 8000 ms a hang is reported at roughly 8100 ms
            // at the latest.
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
            if (m_running && std::chrono::steady_clock::now() - m_since > m_bound) {
                std::fprintf(stderr, "reader still busy after %lld ms on: %s\n",
                             static_cast<long long>(m_bound.count()), m_what.c_str());
                std::fflush(stderr);
                // SIGABRT is not among kSignals, so the line just printed is what names the
                // variant.
                std::abort();
            }
        }
    }

    std::chrono::milliseconds m_bound;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false, m_running = false;
    std::string m_what;
    std::chrono::steady_clock::time_point m_since;
    // Declared last because members are initialised in this order: the thread starts at once and
    // uses the mutex, the condition and the flags above.
    std::thread m_thread;
};

// Caps the data segment at what is in use plus the allowance while it lives, so that an
// allocation without bound fails as std::bad_alloc instead of taking the machine. The address
// sanitizer reserves its shadow memory as data, and bounds allocations itself.
class Speichergrenze
{
public:
    explicit Speichergrenze(qint64 allowance)
    {
#ifndef TOLVARIN_ASAN
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly) || getrlimit(RLIMIT_DATA, &m_old) != 0)
            return;
        qint64 used = 0;
        // The kernel gives the figure in kB: "VmData: 50000 kB" becomes 50000 * 1024 = 51200000
        // bytes, and the default allowance of 1 << 30 then puts the cap at 1124941824.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmData:"))
                used = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        rlimit limit = m_old;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limit.rlim_cur = rlim_t(used + allowance);
        // setrlimit refuses a soft limit above the hard one.
        if (m_old.rlim_max != RLIM_INFINITY && limit.rlim_cur > m_old.rlim_max)
            limit.rlim_cur = m_old.rlim_max;
        // Without a VmData line used is still 0, and a cap of the bare allowance could lie below
        // what the process already holds; no cap is set then.
        m_set = used > 0 && setrlimit(RLIMIT_DATA, &limit) == 0;
#else
        (void)allowance;
#endif
    }
    ~Speichergrenze()
    {
        if (m_set)
            setrlimit(RLIMIT_DATA, &m_old);
    }

private:
    rlimit m_old{};
    bool m_set = false;
};

// A signal's place here is also the place of its former action in g_old.
constexpr int kSignals[3] = {SIGSEGV, SIGBUS, SIGFPE};
struct sigaction g_old[3];

// Says the variant, then hands the signal to whoever had it before (the sanitizer's report).
void SayVariantAndDie(int signal, siginfo_t* info, void* context)
{
    // A crash can come in the middle of malloc or stdio, which a signal handler must not enter
    // again. Hence plain write calls and a name that already lies ready in g_current.
    static const char intro[] = "\nreader crashed on: ";
    (void)!write(STDERR_FILENO, intro, sizeof intro - 1);
    (void)!write(STDERR_FILENO, g_current, std::strlen(g_current));
    (void)!write(STDERR_FILENO, "\n", 1);
    for (int i = 0; i < 3; ++i)
        if (kSignals[i] == signal) {
            // The former action goes back first, so that another fault of this kind does not lead
            // here again.
            sigaction(signal, &g_old[i], nullptr);
            if (g_old[i].sa_flags & SA_SIGINFO && g_old[i].sa_sigaction) {
                g_old[i].sa_sigaction(signal, info, context);
                return;
            }
        }
    // Reached when the former action was no three-argument handler. The signal is blocked while
    // its own handler runs, so the raised one stays pending until the return and then ends the
    // process by the default action.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

} // namespace mutationen

// The address sanitizer calls this before its report, which ends the process.
extern "C" void __asan_on_error();
// C linkage gives it the plain name by which the sanitizer's runtime finds it.
extern "C" void __asan_on_error()
{
    static const char intro[] = "\nsanitizer report on: ";
    (void)!write(STDERR_FILENO, intro, sizeof intro - 1);
    (void)!write(STDERR_FILENO, mutationen::g_current, std::strlen(mutationen::g_current));
    (void)!write(STDERR_FILENO, "\n", 1);
}

namespace mutationen {

namespace {

// Names the variant when the reader crashes.
class Absturzmeldung
{
public:
    Absturzmeldung()
    {
        struct sigaction action
        {};
        action.sa_sigaction = SayVariantAndDie;
        // SA_SIGINFO makes the system pass info and context, which the handler hands on to the
        // former one.
        action.sa_flags = SA_SIGINFO;
        for (int i = 0; i < 3; ++i)
            sigaction(kSignals[i], &action, &g_old[i]);
    }
    ~Absturzmeldung()
    {
        for (int i = 0; i < 3; ++i)
            sigaction(kSignals[i], &g_old[i], nullptr);
    }
    static void Current(const QString& what)
    {
        const QByteArray text = what.toUtf8();
        // At most 511 bytes, so that the closing zero fits, on which strlen in the handlers
        // relies; a longer name is cut.
        const std::size_t length =
            std::min<std::size_t>(std::size_t(text.size()), sizeof g_current - 1);
        std::memcpy(g_current, text.constData(), length);
        g_current[length] = '\0';
    }
};

// The message hook during a run: nobody is there to click, so a question gets its refusing answer
// at once and the reader goes on.
Answer Cancelling(const Message& message)
{
    switch (message.buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

} // namespace

namespace {

// The groups of the text: every span from an opening brace to its closing one (an escaped brace
// is text), and every tag of markup from "<" to ">".
std::vector<std::pair<qsizetype, qsizetype>> Groups(const QByteArray& text)
{
    // Spans are half open, and inner groups come before the ones around them: "{a{b}}" gives 2-5,
    // then 0-6. For markup the tags count, not the elements: "<b>x</b>" gives 0-3 and 4-8. A brace
    // without its partner gives no group.
    std::vector<std::pair<qsizetype, qsizetype>> groups;
    std::vector<qsizetype> open;
    qsizetype tag = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            // Steps over the escaped character, so "\{" opens nothing and "\\" does not escape
            // what follows it.
            ++i;
        } else if (c == '{') {
            open.push_back(i);
        } else if (c == '}' && !open.empty()) {
            groups.push_back({open.back(), i + 1});
            open.pop_back();
        } else if (c == '<') {
            // A later "<" replaces an earlier one that was never closed, so "a < b <i>" gives only
            // the tag "<i>".
            tag = i;
        } else if (c == '>' && tag >= 0) {
            groups.push_back({tag, i + 1});
            tag = -1;
        }
    }
    return groups;
}

} // namespace

// The four kinds take turns by n % 4, so gruppen = 8 gives each twice. Text without groups adds no
// variants.
static void AddGroupVariants(const QByteArray& valid, const Optionen& options, std::mt19937& random,
                             std::vector<Variante>& variants)
{
    const auto groups = Groups(valid);
    if (groups.empty())
        return;
    for (int n = 0; n < options.gruppen; ++n) {
        const auto [from, to] =
            groups[std::uniform_int_distribution<std::size_t>(0, groups.size() - 1)(random)];
        const QByteArray group = valid.mid(from, to - from);
        QByteArray bytes = valid;
        QString how;
        switch (n % 4) {
        case 0:
            bytes.insert(to, group);
            how = QStringLiteral("Gruppe %1-%2 wiederholt").arg(from).arg(to);
            break;
        case 1:
            bytes.remove(from, to - from);
            how = QStringLiteral("Gruppe %1-%2 entfernt").arg(from).arg(to);
            break;
        case 2: { // moved before another group
            const auto other =
                groups[std::uniform_int_distribution<std::size_t>(0, groups.size() - 1)(random)];
            bytes.remove(from, to - from);
            // other was measured in the valid bytes; after the removal, what lay behind the group
            // has moved left by its length. Group 10-15 before 40 goes in at 35. If other begins
            // inside the group, the result can be negative (group 2-10, other at 5: -3), and
            // qBound makes it 0.
            const qsizetype at = other.first > from ? other.first - (to - from) : other.first;
            bytes.insert(qBound(qsizetype(0), at, bytes.size()), group);
            how =
                QStringLiteral("Gruppe %1-%2 vor %3 verschoben").arg(from).arg(to).arg(other.first);
            break;
        }
        default: // repeated three times in a row, as a careless merge leaves it
            // The copies go in behind the original, so four stand in a row.
            bytes.insert(to, group + group + group);
            how = QStringLiteral("Gruppe %1-%2 dreimal wiederholt").arg(from).arg(to);
            break;
        }
        variants.push_back({QStringLiteral("Gruppenvariante %1 (Startwert %2): %3")
                                .arg(n)
                                .arg(options.seed)
                                .arg(how),
                            bytes});
    }
}

std::vector<Variante> Varianten(const QByteArray& valid, const Optionen& options)
{
    std::vector<Variante> variants;
    const qsizetype size = valid.size();
    // Every truncation of the start, then evenly spaced ones through the rest.
    const qsizetype every = std::min<qsizetype>(size, options.kuerzungenBis);
    // Starts at length 0, so the empty input is tried too; the uncut input is not among the
    // truncations.
    for (qsizetype length = 0; length < every; ++length)
        variants.push_back(
            {QStringLiteral("gekürzt auf %1 Bytes").arg(length), valid.left(length)});
    if (size > every)
        for (int step = 0; step < 32; ++step) {
            // With size 1256 and every = 256 the lengths are 256, 287 and so on up to 1224. A rest
            // shorter than 32 bytes gives some lengths more than once.
            const qsizetype length = every + (size - every) * step / 32;
            variants.push_back(
                {QStringLiteral("gekürzt auf %1 Bytes").arg(length), valid.left(length)});
        }
    // Lengths, counts and offsets of the header spoilt to huge values.
    const qsizetype header = std::min<qsizetype>(size, 128);
    // Steps through even offsets, where a field of two bytes would usually lie; a full 128 bytes
    // give 64 variants here and 64 more in the next loop.
    for (qsizetype at = 0; at + 2 <= header; at += 2) {
        QByteArray bytes = valid;
        Put(bytes, at, 2, 0xFFFF, false);
        variants.push_back({QStringLiteral("Bytes %1-%2 = 0xffff").arg(at).arg(at + 1), bytes});
    }
    for (qsizetype at = 0; at + 4 <= header; at += 4)
        for (std::uint32_t value : {kHuge[0], kHuge[1]}) {
            QByteArray bytes = valid;
            // As signed numbers, low byte first, the two values are -1 and the largest positive
            // one, which fail different range checks.
            Put(bytes, at, 4, value, false);
            variants.push_back(
                {QStringLiteral("Bytes %1-%2 = %3").arg(at).arg(at + 3).arg(Hex(value)), bytes});
        }

    // All random choices, those of AddGroupVariants included, come from this generator in a fixed
    // order. A draw added or dropped changes every variant after it, and a start value from an old
    // failure message no longer leads to the same bytes.
    std::mt19937 random(options.seed);
    // Gives 0 to bound - 1. A bound of 0 or less gives 0 without a draw, since the distribution
    // needs a range that is not empty.
    const auto below = [&](qsizetype bound) {
        return bound <= 0
                   ? qsizetype(0)
                   : qsizetype(std::uniform_int_distribution<qsizetype>(0, bound - 1)(random));
    };
    // The kinds take turns by n % 5, so the default of 300 gives 60 of each. Empty input is left
    // out because there is no byte to change.
    for (int n = 0; n < options.zufaellige && size > 0; ++n) {
        QByteArray bytes = valid;
        QStringList how;
        switch (n % 5) {
        case 0: // bytes set to random values
            for (int i = 0, count = 1 + int(below(4)); i < count; ++i) {
                const qsizetype at = below(size);
                bytes[at] = char(below(256));
                how << QStringLiteral("Byte %1 = %2").arg(at).arg(Hex(std::uint8_t(bytes[at])));
            }
            break;
        case 1: { // a length or count anywhere set to a huge value
            const int width = below(2) ? 4 : 2;
            // Rounds down to a multiple of the width: 7 becomes 4 for four bytes and 6 for two.
            const qsizetype at = below(size) & ~qsizetype(width - 1);
            const std::uint32_t value = kHuge[below(std::size(kHuge))];
            const bool bigEndian = below(4) == 0;
            Put(bytes, at, width, value, bigEndian);
            how << QStringLiteral("%1 Bytes ab %2 = %3%4")
                       .arg(width)
                       .arg(at)
                       .arg(Hex(value), bigEndian ? QStringLiteral(" (big endian)") : QString());
            break;
        }
        case 2: { // cut and a random tail
            const qsizetype at = below(size);
            // The tail is 1 to 512 bytes long, so the variant can end up longer than the valid
            // input.
            const qsizetype tail = 1 + below(512);
            bytes.truncate(at);
            for (qsizetype i = 0; i < tail; ++i)
                bytes.append(char(below(256)));
            how << QStringLiteral("ab %1 %2 zufällige Bytes").arg(at).arg(tail);
            break;
        }
        case 3: // single bits flipped
            for (int i = 0, count = 1 + int(below(8)); i < count; ++i) {
                const qsizetype at = below(size);
                const int bit = int(below(8));
                bytes[at] = char(bytes[at] ^ (1 << bit));
                how << QStringLiteral("Bit %1 von Byte %2").arg(bit).arg(at);
            }
            break;
        default: { // a piece removed or repeated
            const qsizetype at = below(size);
            // The piece may reach past the end; remove and mid then stop there. With size 100, at
            // = 90 and length 64, ten bytes are affected.
            const qsizetype length = 1 + below(64);
            if (below(2)) {
                bytes.remove(at, length);
                how << QStringLiteral("%1 Bytes ab %2 entfernt").arg(length).arg(at);
            } else {
                bytes.insert(at, valid.mid(at, length));
                how << QStringLiteral("%1 Bytes ab %2 wiederholt").arg(length).arg(at);
            }
            break;
        }
        }
        variants.push_back({QStringLiteral("Variante %1 (Startwert %2): %3")
                                .arg(n)
                                .arg(options.seed)
                                .arg(how.join(QStringLiteral(", "))),
                            bytes});
    }
    // Comes last, so turning groups on leaves the random variants above as they were for the same
    // start value.
    AddGroupVariants(valid, options, random, variants);
    return variants;
}

namespace {

// Runs the reader on the variants, each named after what for the failure messages.
int Lauf(const QByteArray& valid, const std::function<void(const QByteArray&)>& reader,
         const Optionen& options, const QString& what)
{
    // Must stay unchanged during the run, as slowestVariant points into it.
    std::vector<Variante> variants = Varianten(valid, options);
    if (!what.isEmpty())
        for (Variante& variant : variants)
            variant.wie = what + QStringLiteral(", ") + variant.wie;
    SetMessageHook(Cancelling);
    {
#ifdef TOLVARIN_ASAN
        // The address sanitizer makes every reader a few times slower.
        Wachhund watchdog(options.schranke * 4);
#else
        Wachhund watchdog(options.schranke);
#endif
        // Set after the variants are built, so their memory counts as in use and not against the
        // reader's allowance.
        Speichergrenze memory(options.speicher);
        Absturzmeldung crashes;
        std::chrono::steady_clock::duration slowest{};
        const Variante* slowestVariant = nullptr;
        for (const Variante& variant : variants) {
            const auto start = std::chrono::steady_clock::now();
            // Both guards get the name before the reader starts; otherwise a hang or crash would
            // be laid to the variant before.
            watchdog.Begin(variant.wie);
            Absturzmeldung::Current(variant.wie);
            try {
                reader(variant.bytes);
            } catch (const std::bad_alloc&) {
                // std::bad_alloc is a std::exception too, so its handler has to stand first to be
                // reached.
                ADD_FAILURE() << "allocation without bound on: " << variant.wie.toStdString();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "exception " << error.what()
                              << " on: " << variant.wie.toStdString();
            }
            // Also reached after a caught exception, so the watchdog does not go on timing a
            // reader that has ended.
            watchdog.End();
            if (const auto took = std::chrono::steady_clock::now() - start; took > slowest) {
                slowest = took;
                slowestVariant = &variant;
            }
        }
        if (slowestVariant)
            std::printf("%d variants, slowest %lld ms: %s\n", int(variants.size()),
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()),
                        slowestVariant->wie.toUtf8().constData());
    }
    SetMessageHook({});
    return int(variants.size());
}

} // namespace

int Pruefe(const QByteArray& valid, const std::function<void(const QByteArray&)>& reader,
           const Optionen& options)
{
    return Lauf(valid, reader, options, {});
}

int PruefeDatei(const QByteArray& valid, const QString& path,
                const std::function<void(const QString&)>& reader, const Optionen& options)
{
    // The file's name is put before each variant's, which tells runs over several files apart in
    // the messages.
    return Lauf(
        valid,
        [&](const QByteArray& bytes) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(bytes) != bytes.size()) {
                // Without the complete variant on disk the reader would be tried on other bytes
                // than the message names, so it is not called.
                ADD_FAILURE() << "cannot write " << path.toStdString();
                return;
            }
            // Writes out what QFile still buffers before the reader opens the path itself.
            file.close();
            reader(path);
        },
        options, QFileInfo(path).fileName());
}

} // namespace mutationen
