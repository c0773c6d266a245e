// A position in a table, in the order of a tag of its production index or in record order:
// top, bottom, skip, go and seek. A filtered tag shows only the records its filter admits; a
// record that has just left the tag is skipped from where it stood. Beyond the last record
// the cursor is at the end (record number one past the last, whose fields read as blanks);
// before the first it is at the beginning, on the first record.
#pragma once

#include "dbase/Error.h"
#include "dbase/ProductionIndex.h"
#include "dbase/RecordSource.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dbase {

class TagCursor
{
public:
    // Without a tag (or without an index) the cursor walks in record order.
    TagCursor(const RecordSource& table, ProductionIndex* index, std::optional<int> tag);

    // Keeps the current record and takes up the order of another tag (or record order).
    Error SelectTag(std::optional<int> tag);
    std::optional<int> Tag() const { return m_tag; }

    Error Top();
    Error Bottom();
    // n records on (backward for negative n); stops at the end or the beginning.
    Error Skip(long n);
    // Positions on the record, also one that the tag's filter leaves out.
    Error Go(std::uint32_t recNo);
    // Prefix seek in tag order; an over-long key is cut to the key length. Record order has no
    // seek (Invalid).
    Error Seek(std::string_view key, SeekResult& result);

    std::uint32_t RecNo() const { return m_recNo; }
    bool Eof() const { return m_eof; }
    bool Bof() const { return m_bof; }

private:
    bool Ordered() const { return m_index && m_tag; }
    void SetEnd();
    Error SetEntry(const std::optional<IndexEntry>& entry, bool forward);
    // Makes a move in tag order (move fills the entry it lands on) and takes the entry up. An
    // entry whose record does not carry its key shows a damaged tree: the index is built anew
    // from the table and the move made once more.
    template <class Move>
    Error Checked(Move&& move, bool forward);

    const RecordSource& m_table;
    ProductionIndex* m_index;
    std::optional<int> m_tag;
    std::optional<IndexEntry> m_entry; // where the cursor stands in tag order
    IndexPlace m_place;                // and where that entry was found in the tree
    std::uint32_t m_recNo = 0;
    bool m_eof = true;
    bool m_bof = true;
};

} // namespace dbase
