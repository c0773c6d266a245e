// A table double for the index tests: records held in memory, read through RecordAccess and
// RecordSource like the real table's.
#pragma once

#include "dbase/RecordAccess.h"
#include "dbase/RecordSource.h"

#include <map>
#include <string>
#include <vector>

namespace dbase::test {

// A record is one string, a deletion mark in byte 0 followed by the fields, and it points to the
// field list inside the table that made it. Blank() hands out a record numbered 0, Set() fills it,
// Store() numbers and appends it, and Scan() shows the stored ones by number from 1. The table
// must therefore outlive its records and stay at its address while they are in use.
class MemoryRecord : public RecordAccess
{
public:
    MemoryRecord(const std::vector<Field>* fields, std::string bytes, std::uint32_t recNo)
        : m_fields(fields)
        , m_bytes(std::move(bytes))
        , m_recNo(recNo)
    {}

    const std::vector<Field>& Fields() const override { return *m_fields; }
    std::string_view Bytes(int field) const override
    {
        // The 1 skips the deletion mark: offset 10 and length 8 give bytes 11 to 18. The view
        // points into this record's own string.
        const Field& f = (*m_fields)[field];
        return std::string_view(m_bytes).substr(1 + f.offset, f.length);
    }
    std::string Memo(int field) const override
    {
        auto found = memos.find(field);
        return found == memos.end() ? std::string() : found->second;
    }
    bool Deleted() const override { return m_bytes[0] == '*'; }
    std::uint32_t RecNo() const override { return m_recNo; }

    // Sets a field, blank-padded or cut to its length.
    void Set(const std::string& name, std::string value)
    {
        for (const Field& f : *m_fields) {
            if (f.name == name) {
                // With the value at exactly the field's length, the replacement keeps the record's
                // size and the later fields stay in place. An unknown name changes nothing.
                value.resize(f.length, ' ');
                m_bytes.replace(1 + f.offset, f.length, value);
            }
        }
    }
    void SetDeleted(bool deleted) { m_bytes[0] = deleted ? '*' : ' '; }
    void SetRecNo(std::uint32_t recNo) { m_recNo = recNo; }

    std::map<int, std::string> memos;

private:
    const std::vector<Field>* m_fields;
    std::string m_bytes;
    std::uint32_t m_recNo;
};

class MemoryTable : public RecordSource
{
public:
    explicit MemoryTable(std::vector<Field> fields)
        : m_fields(std::move(fields))
    {
        // Lengths 10 and 8 give offsets 0 and 10 and a record of 19 bytes.
        int offset = 0;
        for (Field& f : m_fields) {
            f.offset = offset;
            offset += f.length;
        }
        m_length = 1 + offset;
    }

    const std::vector<Field>& Fields() const override { return m_fields; }
    std::uint32_t RecordCount() const override
    {
        return static_cast<std::uint32_t>(records.size());
    }
    Error Scan(std::uint32_t first, std::uint32_t last,
               const std::function<bool(const RecordAccess&)>& visit) const override
    {
        // Both ends are included and a last past the end is cut off; first must be at least 1,
        // because record r lies at index r - 1.
        for (std::uint32_t r = first; r <= last && r <= records.size(); ++r) {
            if (!visit(records[r - 1]))
                break;
        }
        return {};
    }
    bool ConcurrentScans() const override { return true; }

    // A blank record not yet stored.
    MemoryRecord Blank() const { return MemoryRecord(&m_fields, std::string(m_length, ' '), 0); }
    // Stores a record as the next one and returns its number.
    std::uint32_t Store(MemoryRecord record)
    {
        record.SetRecNo(RecordCount() + 1);
        records.push_back(std::move(record));
        return RecordCount();
    }

    std::vector<MemoryRecord> records;

private:
    std::vector<Field> m_fields;
    int m_length = 0;
};

} // namespace dbase::test
