// One table of the directory data, opened read-only with its production index: the tag in use,
// seeks and steps in its order, and the texts of the record it stands on. The directory data
// are never written; only their index files are built here.
#pragma once

#include "dbase/Table.h"
#include "dbase/TableRecords.h"
#include "dbase/TagCursor.h"
#include "dbase/TagDefinition.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AuskunftTabelle
{
public:
    enum class Zustand
    {
        Missing, // no table file
        Failed,  // the file is not a table, or cannot be opened
        NoIndex, // open, without a usable index file
        Ready,
    };

    // Opens the table file; a missing or damaged index file leaves the table open without one.
    static Zustand Open(const QString& path, std::unique_ptr<AuskunftTabelle>& table);
    ~AuskunftTabelle();

    bool HasIndex() const;
    // Builds the index file beside the table from the definitions; false on an error, and the
    // table stays open without an index.
    bool BuildIndex(const std::vector<dbase::TagDefinition>& tags);

    // Selects a tag by name; false when the index has none of that name.
    bool Select(const char* tag);
    // Prefix seek in the order of the tag: true when an entry begins with the key. The table
    // then stands on it; otherwise on the entry after it, or at the end.
    bool Seek(std::string_view key);
    // n records on in tag order; false when that runs past the end or the beginning.
    bool Skip(long n);
    bool Top();
    bool Bottom();
    bool Go(std::uint32_t recNo);
    bool AtEnd() const { return m_cursor->Eof(); }
    std::uint32_t RecNo() const { return m_cursor->RecNo(); }

    // The stored bytes of a field of the current record, blanks and all; empty for a field the
    // table lacks.
    std::string Bytes(const char* field) const;
    // The text of a field, trimmed at the right.
    QString Text(const char* field) const;
    // The width of a field; 0 when the table lacks it.
    int Width(const char* field) const;

private:
    AuskunftTabelle(std::unique_ptr<dbase::Table> table);
    void Attach();
    // Reads the record the cursor stands on into the table's buffer.
    void Load();

    std::unique_ptr<dbase::Table> m_table;
    std::unique_ptr<dbase::TableRecords> m_records;
    std::unique_ptr<dbase::TagCursor> m_cursor;
};
