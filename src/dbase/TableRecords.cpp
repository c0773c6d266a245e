#include "dbase/TableRecords.h"

#include <algorithm>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace dbase {
namespace {

constexpr std::uint32_t kRun = 2048;
// The most a thread keeps of the bytes of a run between its scans (the runs of wider records are
// made anew each time).
constexpr std::size_t kMostKept = std::size_t(4) << 20;

} // namespace

// One record inside a run just read; memo texts are read through a copy of the table's record
// buffer, under the same turn-taking as the record reads.
class StoredRecord final : public RecordAccess
{
public:
    StoredRecord(const TableRecords& owner, std::mutex& mutex)
        : m_owner(owner)
        , m_mutex(mutex)
    {}

    void Point(std::string_view bytes, std::uint32_t recNo)
    {
        m_bytes = bytes;
        m_recNo = recNo;
    }

    const std::vector<Field>& Fields() const override { return m_owner.Fields(); }
    std::string_view Bytes(int field) const override
    {
        const Field& f = Fields()[field];
        // Offsets count the deletion mark.
        return m_bytes.substr(static_cast<std::size_t>(f.offset),
                              static_cast<std::size_t>(f.length));
    }
    std::string Memo(int field) const override
    {
        std::lock_guard lock(m_mutex);
        if (!m_probe) {
            m_probe.emplace(m_owner.m_table->Record());
            m_probe->ClearPending();
        }
        m_probe->Raw().assign(m_bytes);
        m_probe->SetRecNo(m_recNo);
        return m_probe->Memo(field);
    }
    bool Deleted() const override { return !m_bytes.empty() && m_bytes[0] == '*'; }
    std::uint32_t RecNo() const override { return m_recNo; }
    std::string_view Stored() const override { return m_bytes; }

private:
    const TableRecords& m_owner;
    std::mutex& m_mutex;
    std::string_view m_bytes;
    std::uint32_t m_recNo = 0;
    mutable std::optional<RecordBuffer> m_probe;
};

std::uint32_t TableRecords::RecordCount() const
{
    std::lock_guard lock(m_mutex);
    return m_table->RecCount();
}

Error TableRecords::BeginRun(std::uint32_t first, std::uint32_t last) const
{
    std::unique_lock lock(m_mutex);
    m_runEnded.wait(lock, [&] {
        return std::none_of(m_reading.begin(), m_reading.end(), [&](const auto& run) {
            return run.first <= last && first <= run.second;
        });
    });
    if (Error error = m_table->CheckRecords(first, last - first + 1))
        return error;
    m_reading.emplace_back(first, last);
    return {};
}

void TableRecords::EndRun(std::uint32_t first, std::uint32_t last) const
{
    {
        std::lock_guard lock(m_mutex);
        m_reading.erase(std::find(m_reading.begin(), m_reading.end(), std::pair(first, last)));
    }
    m_runEnded.notify_all();
}

Error TableRecords::Scan(std::uint32_t first, std::uint32_t last,
                         const std::function<bool(const RecordAccess&)>& visit) const
{
    // The bytes of a run, kept on the thread from scan to scan: a buffer of a megabyte made anew
    // for each scan is mapped, cleared and given back each time, which costs more than reading
    // into it. A scan begun while visiting another one on the same thread takes a buffer of its
    // own.
    thread_local std::string kept;
    struct Keeping
    {
        std::string bytes;
        ~Keeping()
        {
            if (bytes.capacity() <= kMostKept && bytes.capacity() >= kept.capacity())
                kept = std::move(bytes);
        }
    } run{std::exchange(kept, {})};
    std::string& bytes = run.bytes;
    StoredRecord record(*this, m_mutex);
    const std::size_t length = static_cast<std::size_t>(m_table->RecordLength());
    for (std::uint32_t at = std::max(first, 1u); at <= last;) {
        const std::uint32_t count = std::min(kRun, last - at + 1);
        if (Error error = BeginRun(at, at + count - 1))
            return error;
        const Error error = m_table->FetchRecords(at, count, bytes);
        EndRun(at, at + count - 1);
        ++m_reads;
        if (error)
            return error;
        for (std::uint32_t i = 0; i < count; ++i) {
            record.Point(std::string_view(bytes).substr(i * length, length), at + i);
            if (!visit(record))
                return {};
        }
        at += count;
    }
    return {};
}

std::optional<TableStamp> TableRecords::Stamp() const
{
    struct stat st
    {};
    if (::stat(m_table->Path().c_str(), &st) != 0)
        return std::nullopt;
    return TableStamp{std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                      std::uint64_t(st.st_size)};
}

} // namespace dbase
