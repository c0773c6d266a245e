// A record of the fields a letter names, held in memory: what a template is filled from.
#pragma once

#include "dbase/RecordAccess.h"

#include <string>
#include <vector>

class MemoryRecord final : public dbase::RecordAccess
{
public:
    // The bytes as the table stores them: Windows-1252, padded as the field is long.
    void Add(const char* name, std::string bytes,
             dbase::FieldType type = dbase::FieldType::Character, int decimals = 0)
    {
        m_fields.push_back({name, type, static_cast<int>(bytes.size()), decimals, 0});
        m_bytes.push_back(std::move(bytes));
    }
    const std::vector<dbase::Field>& Fields() const override { return m_fields; }
    std::string_view Bytes(int field) const override { return m_bytes[static_cast<size_t>(field)]; }
    std::string Memo(int) const override { return {}; }
    bool Deleted() const override { return false; }
    std::uint32_t RecNo() const override { return 1; }

private:
    std::vector<dbase::Field> m_fields;
    std::vector<std::string> m_bytes;
};
