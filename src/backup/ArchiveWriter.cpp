/*
 * Codes bytes into an archive as they arrive. Write extends the longest string known to the
 * dictionary and, when it can go no further, emits that string's code and defines a new one.
 * PutCode packs codes into m_out, and FlushOut moves the buffer to the file. BeginEntry leaves
 * room for the two lengths, which EndEntry fills in once they are known, so entries cannot nest
 * and Finish refuses while one is open.
 */
#include "backup/ArchiveWriter.h"

#include "backup/ArchiveFormat.h"

#include <cstring>

namespace {

constexpr std::size_t kFlushAt = 1 << 20;

void PutLength(std::string& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

} // namespace

ArchiveWriter::ArchiveWriter(std::unique_ptr<dbase::File> file)
    : m_file(std::move(file))
    , m_codes(archive::kDictionarySize)
    , m_prefixes(archive::kDictionarySize)
    , m_chars(archive::kDictionarySize)
{
    m_out.reserve(kFlushAt + 64);
}

// Flushes nothing: bytes still in m_out are lost unless Finish ran before.
ArchiveWriter::~ArchiveWriter() = default;

void ArchiveWriter::ResetDictionary()
{
    // Clearing the codes is enough, since Probe looks at prefix and character only in slots whose
    // code is not -1.
    std::fill(m_codes.begin(), m_codes.end(), -1);
    m_nextCode = archive::kFirstStringCode;
    m_width = archive::kFirstWidth;
    m_largestCode = (1u << archive::kFirstWidth) - 1;
}

std::uint32_t ArchiveWriter::Probe(std::uint32_t prefix, std::uint8_t c) const
{
    // A second, slot-dependent step through a table of prime size finds a free slot for every
    // string the code range can hold.
    std::int32_t h = std::int32_t(prefix ^ (std::uint32_t(c) << 7));
    // A start at 20000 gives step 15023, so the next slots are 4977 and then, wrapped round,
    // 24977. Slot 0 needs its own step because 35023 would lead back to it forever.
    const std::int32_t step = h == 0 ? 1 : std::int32_t(archive::kDictionarySize) - h;
    for (;;) {
        if (m_codes[std::size_t(h)] == -1 ||
            (m_prefixes[std::size_t(h)] == prefix && m_chars[std::size_t(h)] == c))
            return std::uint32_t(h);
        h -= step;
        if (h < 0)
            h += std::int32_t(archive::kDictionarySize);
    }
}

void ArchiveWriter::EmitByte(std::uint8_t byte)
{
    m_out += char(byte);
    ++m_stored;
}

void ArchiveWriter::PutCode(std::uint32_t code)
{
    // Up to 7 bits are left over from the code before, so with a 15-bit code at most 22 of the 32
    // bits are in use.
    m_bits = (m_bits << m_width) | code;
    m_bitCount += m_width;
    while (m_bitCount >= 8) {
        m_bitCount -= 8;
        EmitByte(std::uint8_t(m_bits >> m_bitCount));
    }
    m_bits &= (1u << m_bitCount) - 1;
}

dbase::Error ArchiveWriter::FlushOut()
{
    if (m_out.empty())
        return {};
    if (dbase::Error error = m_file->WriteAt(m_written, m_out))
        return error;
    // Counted only after the write succeeded; on failure the buffer and its offset stay as they
    // were.
    m_written += m_out.size();
    m_out.clear();
    return {};
}

dbase::Error ArchiveWriter::BeginEntry()
{
    if (m_inEntry)
        return {dbase::ErrorKind::Invalid, m_file->Path(), "an entry is open"};
    if (!m_started) {
        m_out.append(archive::kMagic[0], archive::kMagicLength);
        m_started = true;
    }
    // Length counts buffered bytes too, so this is the final file offset whether or not the buffer
    // is flushed before EndEntry.
    m_entryStart = Length();
    m_out.append(archive::kEntryHeaderLength, '\0');
    ResetDictionary();
    m_inEntry = true;
    m_haveFirst = false;
    m_prefix = 0;
    m_uncompressed = m_stored = 0;
    m_bits = 0;
    m_bitCount = 0;
    return {};
}

dbase::Error ArchiveWriter::Write(std::string_view bytes)
{
    if (!m_inEntry)
        return {dbase::ErrorKind::Invalid, m_file->Path(), "no entry is open"};
    if (bytes.empty())
        return {};
    m_uncompressed += bytes.size();
    if (m_uncompressed > archive::kMaxLength)
        return {dbase::ErrorKind::Invalid, m_file->Path(), "entry longer than 32 bits allow"};
    std::size_t n = 0;
    if (!m_haveFirst) {
        m_prefix = std::uint8_t(bytes[0]);
        m_haveFirst = true;
        n = 1;
    }
    for (; n < bytes.size(); ++n) {
        const auto c = std::uint8_t(bytes[n]);
        // m_prefix is the code of the string matched so far and lasts between calls, so the way
        // the input is split does not change the stream. "ababab" gives 97, 98, 259, and EndEntry
        // adds 259 and 256.
        const std::uint32_t h = Probe(m_prefix, c);
        if (m_codes[h] != -1) {
            m_prefix = std::uint32_t(m_codes[h]);
            continue;
        }
        m_codes[h] = std::int32_t(m_nextCode);
        m_prefixes[h] = m_prefix;
        m_chars[h] = c;
        ++m_nextCode;
        PutCode(m_prefix);
        m_prefix = c;
        // Control codes go out at the old width, which the reader still uses. When the next code
        // reaches 512, the wider code is sent in 9 bits and the following ones take 10.
        if (m_nextCode > archive::kLastCode) {
            PutCode(archive::kResetCode);
            ResetDictionary();
        } else if (m_nextCode > m_largestCode) {
            PutCode(archive::kWiderCode);
            m_largestCode = 2 * m_largestCode + 1;
            ++m_width;
        }
        if (m_out.size() >= kFlushAt)
            if (dbase::Error error = FlushOut())
                return error;
    }
    if (m_stored > archive::kMaxLength)
        return {dbase::ErrorKind::Invalid, m_file->Path(), "entry longer than 32 bits allow"};
    return {};
}

dbase::Error ArchiveWriter::EndEntry()
{
    if (!m_inEntry)
        return {dbase::ErrorKind::Invalid, m_file->Path(), "no entry is open"};
    m_inEntry = false;
    PutCode(m_prefix);
    PutCode(archive::kEndCode);
    if (m_bitCount > 0) {
        // Fills the last byte with zero bits, which the reader checks: five 9-bit codes make 45
        // bits, so 5 remain and are shifted up by 3.
        EmitByte(std::uint8_t(m_bits << (8 - m_bitCount)));
        m_bits = 0;
        m_bitCount = 0;
    }
    if (m_stored > archive::kMaxLength)
        return {dbase::ErrorKind::Invalid, m_file->Path(), "entry longer than 32 bits allow"};
    std::string lengths;
    PutLength(lengths, std::uint32_t(m_uncompressed));
    PutLength(lengths, std::uint32_t(m_stored));
    // FlushOut empties the whole buffer, so the eight length bytes are either all in it or all in
    // the file, never split.
    if (m_entryStart >= m_written) {
        // Still in the buffer.
        m_out.replace(std::size_t(m_entryStart - m_written), lengths.size(), lengths);
        return {};
    }
    if (dbase::Error error = FlushOut())
        return error;
    // Overwrites the zeros already in the file, so m_written does not change.
    return m_file->WriteAt(m_entryStart, lengths);
}

dbase::Error ArchiveWriter::Finish()
{
    if (m_inEntry)
        return {dbase::ErrorKind::Invalid, m_file->Path(), "an entry is open"};
    if (dbase::Error error = FlushOut())
        return error;
    return m_file->Sync();
}
