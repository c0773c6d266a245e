// Read access to one record, stored or still being edited: what expressions and index keys see.
#pragma once

#include "dbase/Field.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

class RecordAccess
{
public:
    virtual ~RecordAccess() = default;

    virtual const std::vector<Field>& Fields() const = 0;
    // The stored bytes of a field, exactly its length, in Windows-1252.
    virtual std::string_view Bytes(int field) const = 0;
    // The whole text of a memo field; empty when it has none.
    virtual std::string Memo(int field) const = 0;
    virtual bool Deleted() const = 0;
    // The record number, counted from 1; 0 for a record not yet stored.
    virtual std::uint32_t RecNo() const = 0;
    // The whole record as stored, its deletion mark first, when it is kept in one piece; empty
    // otherwise. Searches over many fields read it at once instead of field by field.
    virtual std::string_view Stored() const { return {}; }
};

} // namespace dbase
