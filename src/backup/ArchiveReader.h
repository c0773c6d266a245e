// Reads a backup archive as a stream. Opening walks the entries and checks that every length
// lies inside the file; decoding an entry hands its bytes on in pieces and checks that the code
// stream is sound and yields exactly the entry's uncompressed length, followed by its end code.
// A damaged archive gives Damaged, never a read outside the file or an endless loop.
#pragma once

#include "dbase/Error.h"
#include "dbase/File.h"
#include "dbase/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class ArchiveReader
{
public:
    struct Entry
    {
        std::uint64_t offset = 0; // of the code stream
        std::uint32_t uncompressed = 0;
        std::uint32_t stored = 0;
    };

    // Receives the decoded bytes piece by piece; an error stops the decoding and is returned.
    using Sink = std::function<dbase::Error(std::string_view)>;

    // Walks the archive; more than maxEntries entries count as damage. An archive that ends
    // inside an entry gives Damaged with the entry's number, counted from 1, in endsInEntry.
    static dbase::Result<std::unique_ptr<ArchiveReader>> Open(std::unique_ptr<dbase::File> file,
                                                              std::size_t maxEntries = 64,
                                                              std::size_t* endsInEntry = nullptr);
    ~ArchiveReader();

    // The index of the magic found (0-2), -1 for none: such a file is read all the same.
    int Kind() const { return m_kind; }
    const std::vector<Entry>& Entries() const { return m_entries; }

    dbase::Error Decode(std::size_t entry, const Sink& sink);

private:
    ArchiveReader(std::unique_ptr<dbase::File> file, int kind, std::vector<Entry> entries);

    std::unique_ptr<dbase::File> m_file;
    int m_kind = -1;
    std::vector<Entry> m_entries;
};

// The kind of an archive from its first eight bytes: 0-2, or -1.
int DetectArchiveKind(std::string_view firstBytes);
