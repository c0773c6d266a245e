/*
 * Turns the stored code streams of an archive back into bytes. Open walks the entry headers once
 * and notes where each stream lies. Decode then draws codes from a BitSource over one entry,
 * rebuilds each string from its prefix and character tables and hands the output to the sink. Code
 * width, next free code and resets must follow the same rules as in ArchiveWriter, because the two
 * sides never exchange their tables. Decode keeps its state in local variables, so entries can be
 * decoded in any order and more than once.
 */
#include "backup/ArchiveReader.h"

#include "backup/ArchiveFormat.h"

#include <cstring>
#include <string>

namespace {

constexpr std::size_t kChunk = 1 << 16;

// Starts at the highest byte, so the result does not depend on the machine's byte order: the bytes
// 10 27 00 00 (hex) give 0x2710, which is 10000.
std::uint32_t ReadLength(const char* bytes)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[i]);
    return value;
}

dbase::Error Damaged(const dbase::File& file, const char* detail)
{
    return {dbase::ErrorKind::Damaged, file.Path(), detail};
}

// The code stream of one entry, read most significant bit first from the stored bytes only.
class BitSource
{
public:
    BitSource(dbase::File& file, const ArchiveReader::Entry& entry)
        : m_file(file)
        , m_offset(entry.offset)
        , m_left(entry.stored)
    {}

    // False when the stored bytes are used up before width bits.
    bool Get(int width, std::uint32_t& code, dbase::Error& error)
    {
        // At most 14 bits are pending when a byte is added, so no more than 22 are ever held.
        while (m_bitCount < width) {
            if (m_pos == m_buffer.size() && !Refill(error))
                return false;
            m_bits = (m_bits << 8) | std::uint8_t(m_buffer[m_pos++]);
            m_bitCount += 8;
        }
        m_bitCount -= width;
        // The oldest bits are the highest: with 16 bits pending and width 9, the upper 9 form the
        // code and 7 stay for the next one.
        code = std::uint32_t(m_bits >> m_bitCount) & ((1u << width) - 1);
        // Dropping the bits already used is what lets EndsCleanly test the padding by comparing
        // m_bits with zero.
        m_bits &= (std::uint64_t(1) << m_bitCount) - 1;
        return true;
    }

    // After the end code: every stored byte was taken and the padding is zero.
    bool EndsCleanly() const { return m_left == 0 && m_pos == m_buffer.size() && m_bits == 0; }

private:
    // Returns false and leaves error untouched when the stored bytes are used up. Decode relies on
    // this to tell a missing end code from a failed read.
    bool Refill(dbase::Error& error)
    {
        if (m_left == 0)
            return false;
        const std::size_t n = std::size_t(std::min<std::uint64_t>(kChunk, m_left));
        m_buffer.resize(n);
        auto read = m_file.ReadAt(m_offset, m_buffer.data(), n);
        if (!read) {
            error = read.GetError();
            return false;
        }
        // A short read must stop here, since the rest of the buffer would hold zeros or bytes of
        // the previous chunk and be decoded as codes.
        if (*read != n) {
            error = Damaged(m_file, "archive ends inside an entry");
            return false;
        }
        m_offset += n;
        m_left -= n;
        m_pos = 0;
        return true;
    }

    dbase::File& m_file;
    std::uint64_t m_offset;
    // Stored bytes not yet loaded from the file; those waiting in m_buffer are no longer counted.
    std::uint64_t m_left;
    std::string m_buffer;
    std::size_t m_pos = 0;
    std::uint64_t m_bits = 0;
    int m_bitCount = 0;
};

} // namespace

int DetectArchiveKind(std::string_view firstBytes)
{
    // Keeps memcmp from reading past the end of a short view.
    if (firstBytes.size() < std::size_t(archive::kMagicLength))
        return -1;
    for (int kind = 0; kind < 3; ++kind)
        if (std::memcmp(firstBytes.data(), archive::kMagic[kind], archive::kMagicLength) == 0)
            return kind;
    return -1;
}

ArchiveReader::ArchiveReader(std::unique_ptr<dbase::File> file, int kind,
                             std::vector<Entry> entries)
    : m_file(std::move(file))
    , m_kind(kind)
    , m_entries(std::move(entries))
{}

ArchiveReader::~ArchiveReader() = default;

dbase::Result<std::unique_ptr<ArchiveReader>> ArchiveReader::Open(std::unique_ptr<dbase::File> file,
                                                                  std::size_t maxEntries,
                                                                  std::size_t* endsInEntry)
{
    // Only faults that cut an entry short go through here and set endsInEntry; the other errors
    // leave it as the caller had it.
    const auto endsInside = [&](std::size_t entry, const char* detail) {
        if (endsInEntry)
            *endsInEntry = entry;
        return Damaged(*file, detail);
    };
    auto size = file->Size();
    if (!size)
        return size.GetError();
    char head[archive::kEntryHeaderLength];
    if (*size < std::uint64_t(archive::kMagicLength))
        return Damaged(*file, "shorter than the magic");
    auto read = file->ReadAt(0, head, archive::kMagicLength);
    if (!read)
        return read.GetError();
    const int kind = DetectArchiveKind(std::string_view(head, *read));
    std::vector<Entry> entries;
    std::uint64_t pos = archive::kMagicLength;
    // pos never passes the file size, so the subtraction below cannot wrap. A file holding just
    // the magic opens with no entries.
    while (pos < *size) {
        if (entries.size() == maxEntries)
            return Damaged(*file, "too many entries");
        if (*size - pos < std::uint64_t(archive::kEntryHeaderLength))
            return endsInside(entries.size() + 1, "archive ends inside an entry header");
        read = file->ReadAt(pos, head, archive::kEntryHeaderLength);
        if (!read)
            return read.GetError();
        if (*read != std::size_t(archive::kEntryHeaderLength))
            return endsInside(entries.size() + 1, "archive ends inside an entry header");
        Entry entry{pos + archive::kEntryHeaderLength, ReadLength(head), ReadLength(head + 4)};
        // Compares with the room left instead of adding up an end position. In a file of 100
        // bytes, a header at 80 puts the stream at 88, so a stored length of 12 passes and 13 is
        // refused.
        if (entry.stored > *size - entry.offset)
            return endsInside(entries.size() + 1, "stored length beyond the end of the archive");
        entries.push_back(entry);
        // Moves on by at least the eight header bytes even when the stored length is 0, so the
        // walk ends.
        pos = entry.offset + entry.stored;
    }
    // The file is moved only here because endsInside and the errors above still use it.
    return std::unique_ptr<ArchiveReader>(new ArchiveReader(std::move(file), kind, entries));
}

dbase::Error ArchiveReader::Decode(std::size_t index, const Sink& sink)
{
    if (index >= m_entries.size())
        return {dbase::ErrorKind::NotFound, m_file->Path(), "no such entry"};
    const Entry& entry = m_entries[index];
    BitSource source(*m_file, entry);
    // The decoder uses the slot whose number is the code: its prefix and its last character.
    std::vector<std::uint16_t> prefixes(archive::kLastCode + 1);
    std::vector<std::uint8_t> chars(archive::kLastCode + 1);
    // Every prefix is a lower code than its slot, so a chain only descends and its string fits in
    // this stack.
    std::vector<std::uint8_t> stack(archive::kLastCode + 1);
    std::string out;
    out.reserve(kChunk);
    std::uint64_t left = entry.uncompressed;
    dbase::Error error;

    int width = archive::kFirstWidth;
    std::uint32_t next = archive::kFirstStringCode;
    // True at the start and after a reset. The next code must then be a plain byte, and it defines
    // no string because there is no previous one to extend.
    bool fresh = true;
    std::uint32_t previous = 0;
    std::uint8_t first = 0;
    std::uint32_t code = 0;

    const auto flush = [&]() -> dbase::Error {
        if (out.empty())
            return {};
        dbase::Error result = sink(out);
        out.clear();
        return result;
    };

    for (;;) {
        // An unset error here means that the stored bytes ran out.
        if (!source.Get(width, code, error))
            return error ? error : Damaged(*m_file, "entry ends before its end code");
        if (code == archive::kEndCode)
            break;
        // Once all bytes are out, only the end code may follow; even a reset or wider code is
        // refused.
        if (left == 0)
            return Damaged(*m_file, "entry holds more than its length");
        if (fresh) {
            if (code > 255)
                return Damaged(*m_file, "stream starts with a control code");
            out += char(code);
            --left;
            previous = code;
            first = std::uint8_t(code);
            fresh = false;
        } else if (code == archive::kResetCode) {
            width = archive::kFirstWidth;
            next = archive::kFirstStringCode;
            fresh = true;
            continue;
        } else if (code == archive::kWiderCode) {
            // The stream itself says when codes grow by a bit; the decoder does not derive it from
            // next.
            if (++width > archive::kMaxWidth)
                return Damaged(*m_file, "codes wider than 15 bits");
            continue;
        } else {
            // A code equal to next is allowed, as the writer can use a string right after defining
            // it. The second test keeps next inside the tables.
            if (code > next || next > archive::kLastCode)
                return Damaged(*m_file, "code not yet defined");
            // The string comes out of the stack first byte first.
            std::size_t top = 0;
            std::uint32_t x = code;
            // The string being defined now is the previous one followed by its own first byte. For
            // "aaa" the codes are 97 and 259: at 259 nothing is in the slot yet, so "a" plus "a"
            // gives "aa".
            if (code == next) {
                stack[top++] = first;
                x = previous;
            }
            while (x >= archive::kFirstStringCode) {
                stack[top++] = chars[x];
                x = prefixes[x];
            }
            stack[top++] = std::uint8_t(x);
            first = std::uint8_t(x);
            // Checked before anything is appended, so left cannot wrap below zero.
            if (top > left)
                return Damaged(*m_file, "entry holds more than its length");
            left -= top;
            while (top > 0)
                out += char(stack[--top]);
            // Completes the string the writer defined one code earlier: the previous string plus
            // the first byte of this one.
            prefixes[next] = std::uint16_t(previous);
            chars[next] = first;
            ++next;
            previous = code;
        }
        if (out.size() >= kChunk)
            if (dbase::Error sunk = flush())
                return sunk;
    }
    if (dbase::Error sunk = flush())
        return sunk;
    if (left != 0)
        return Damaged(*m_file, "entry shorter than its length");
    if (!source.EndsCleanly())
        return Damaged(*m_file, "bytes after the end code");
    return {};
}
