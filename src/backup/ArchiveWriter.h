// Writes a backup archive as a stream, entry by entry: the magic first, then for each entry two
// zero lengths, the code stream of the dictionary coder as the bytes come, and at the entry's end
// its two lengths in place. Memory stays the same whatever the size of the files: the dictionary
// and one output buffer.
//
//     ArchiveWriter writer(std::move(file));
//     writer.BeginEntry();
//     writer.Write(bytes);        // as often as needed
//     writer.EndEntry();
//     writer.Finish();            // flushes and syncs; the archive is complete only then
#pragma once

#include "dbase/Error.h"
#include "dbase/File.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ArchiveWriter
{
public:
    // The file is new and empty; the writer owns it from here on.
    explicit ArchiveWriter(std::unique_ptr<dbase::File> file);
    ~ArchiveWriter();
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    dbase::Error BeginEntry();
    // Adds bytes to the current entry; Invalid once the entry's lengths no longer fit 32 bits.
    dbase::Error Write(std::string_view bytes);
    dbase::Error EndEntry();
    // Writes what is buffered and syncs the file.
    dbase::Error Finish();

    // Bytes of the archive so far.
    std::uint64_t Length() const { return m_written + m_out.size(); }

private:
    void ResetDictionary();
    std::uint32_t Probe(std::uint32_t prefix, std::uint8_t c) const;
    void PutCode(std::uint32_t code);
    void EmitByte(std::uint8_t byte);
    dbase::Error FlushOut();

    std::unique_ptr<dbase::File> m_file;
    std::uint64_t m_written = 0; // bytes already in the file
    std::string m_out;           // bytes not yet written

    // The dictionary: code, prefix and character per slot; code -1 marks an empty slot.
    std::vector<std::int32_t> m_codes;
    std::vector<std::uint32_t> m_prefixes;
    std::vector<std::uint8_t> m_chars;
    std::uint32_t m_nextCode = 0;
    int m_width = 0;
    std::uint32_t m_largestCode = 0;

    // The current entry.
    bool m_inEntry = false;
    bool m_haveFirst = false;
    std::uint32_t m_prefix = 0;
    std::uint64_t m_entryStart = 0; // offset of the entry's two lengths
    std::uint64_t m_uncompressed = 0;
    std::uint64_t m_stored = 0;
    std::uint32_t m_bits = 0; // pending bits, most significant first
    int m_bitCount = 0;
    bool m_started = false;
};
