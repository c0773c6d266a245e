#include "dbase/MemoFile.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace dbase {
namespace {

constexpr char DBase4Marker[4] = {'\xFF', '\xFF', '\x08', '\x00'};
constexpr std::uint32_t HeaderBytes = 512;

std::uint32_t Get32(const char* bytes)
{
    return std::uint32_t(std::uint8_t(bytes[0])) | std::uint32_t(std::uint8_t(bytes[1])) << 8 |
           std::uint32_t(std::uint8_t(bytes[2])) << 16 |
           std::uint32_t(std::uint8_t(bytes[3])) << 24;
}

std::string Le32(std::uint64_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i) & 0xFF);
    return bytes;
}

std::uint32_t Be32(const char* bytes)
{
    return std::uint32_t(std::uint8_t(bytes[0])) << 24 |
           std::uint32_t(std::uint8_t(bytes[1])) << 16 |
           std::uint32_t(std::uint8_t(bytes[2])) << 8 | std::uint32_t(std::uint8_t(bytes[3]));
}

std::string ToBe32(std::uint64_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * (3 - i)) & 0xFF);
    return bytes;
}

// Where the header keeps the next free block, in the byte order of the format.
std::string EndWord(MemoFormat format, std::uint64_t block)
{
    return format == MemoFormat::FoxPro ? ToBe32(block) : Le32(block);
}

// The first block of a dBASE III or IV memo file, whose next free block is end.
std::string DBaseHeader(MemoFormat format, std::uint32_t blockSize, std::uint64_t end,
                        std::string_view tableName)
{
    std::string header(std::max(blockSize, HeaderBytes), '\0');
    header.replace(0, 4, Le32(end));
    if (format == MemoFormat::DBase3) {
        header[16] = '\x03';
    } else {
        const std::string name(tableName.substr(0, 8));
        header.replace(8, name.size(), name);
        header[20] = char(blockSize & 0xFF);
        header[21] = char(blockSize >> 8 & 0xFF);
    }
    header.resize(blockSize);
    return header;
}

Error Damaged(const std::string& path, std::string detail)
{
    return {ErrorKind::Damaged, path, std::move(detail)};
}

// The text of a block whose length the caller has checked against the file.
Result<std::string> ReadText(File& file, std::uint64_t at, std::uint32_t length)
{
    std::string text(length, '\0');
    auto body = file.ReadAt(at, text.data(), text.size());
    if (!body)
        return body.GetError();
    if (*body < text.size())
        return Damaged(file.Path(), "memo file shrank while reading");
    return text;
}

// Whether bytes, read from the file at offset, hold before end a zero byte whose run of zeros
// reaches the end of its block or end itself.
bool IntoAHole(std::string_view bytes, std::size_t end, std::uint64_t offset,
               std::uint32_t blockSize)
{
    for (std::size_t zero = bytes.find('\0'); zero < end; zero = bytes.find('\0', zero + 1)) {
        const std::uint64_t blockEnd = ((offset + zero) / blockSize + 1) * blockSize;
        const std::size_t upTo = std::size_t(std::min<std::uint64_t>(blockEnd - offset, end));
        const auto rest = bytes.substr(zero, upTo - zero);
        if (rest.find_first_not_of('\0') == std::string_view::npos)
            return true;
        zero += rest.find_first_not_of('\0');
    }
    return false;
}

bool SensibleBlockSize(std::uint32_t size)
{
    return size >= 64 && size <= 32768 && size % 64 == 0;
}

// FoxPro allows any block size from 1 on; the header always takes 512 bytes.
bool SensibleFoxProBlockSize(std::uint32_t size)
{
    return size >= 1 && size <= 32768;
}

} // namespace

MemoFile::MemoFile(std::unique_ptr<File> file, MemoFormat format, std::uint32_t blockSize)
    : m_file(std::move(file))
    , m_format(format)
    , m_blockSize(blockSize)
{}

Result<std::unique_ptr<MemoFile>> MemoFile::Create(FileSystem& fs, const std::string& path,
                                                   MemoFormat format, std::uint32_t blockSize,
                                                   std::string_view tableName)
{
    if (format == MemoFormat::DBase3)
        blockSize = 512;
    if (format == MemoFormat::FoxPro ? !SensibleFoxProBlockSize(blockSize)
                                     : !SensibleBlockSize(blockSize))
        return Error{ErrorKind::Invalid, path, "memo block size"};
    auto file = fs.Open(path, OpenMode::CreateNew);
    if (!file)
        return file.GetError();
    if (format == MemoFormat::FoxPro) {
        std::string header(HeaderBytes, '\0');
        header.replace(0, 4, ToBe32((HeaderBytes + blockSize - 1) / blockSize));
        header[6] = char(blockSize >> 8 & 0xFF);
        header[7] = char(blockSize & 0xFF);
        if (Error error = (*file)->WriteAt(0, header))
            return error;
        return std::unique_ptr<MemoFile>(new MemoFile(std::move(*file), format, blockSize));
    }
    if (Error error = (*file)->WriteAt(0, DBaseHeader(format, blockSize, 1, tableName)))
        return error;
    return std::unique_ptr<MemoFile>(new MemoFile(std::move(*file), format, blockSize));
}

Result<std::unique_ptr<MemoFile>> MemoFile::Open(FileSystem& fs, const std::string& path,
                                                 MemoFormat format, bool writable)
{
    auto file = fs.Open(path, writable ? OpenMode::ReadWrite : OpenMode::Read);
    if (!file)
        return file.GetError();
    char header[22] = {};
    auto read = (*file)->ReadAt(0, header, sizeof header);
    if (!read)
        return read.GetError();
    if (*read < sizeof header) {
        if (format == MemoFormat::FoxPro)
            return Damaged(path, "memo header too short");
        // A dBASE file cut within its header (to nothing, say) has lost every note, and all its
        // header said is known again: the blocks are read as of the default size, whose header
        // the next note writes, and the records' notes are lost. Only the table's file is kept
        // from opening by no more than that.
        auto memo = std::unique_ptr<MemoFile>(new MemoFile(std::move(*file), format, 512));
        memo->m_headerLost = true;
        return memo;
    }
    std::uint32_t blockSize = 512;
    if (format == MemoFormat::FoxPro) {
        blockSize = std::uint32_t(std::uint8_t(header[6])) << 8 | std::uint8_t(header[7]);
        if (!SensibleFoxProBlockSize(blockSize))
            return Damaged(path, "memo block size out of range");
    } else if (format == MemoFormat::DBase4) {
        const std::uint32_t atTwenty =
            std::uint32_t(std::uint8_t(header[20])) | std::uint32_t(std::uint8_t(header[21])) << 8;
        const std::uint32_t atFour = Get32(header + 4);
        if (SensibleBlockSize(atTwenty))
            blockSize = atTwenty;
        else if (SensibleBlockSize(atFour))
            blockSize = atFour;
    }
    return std::unique_ptr<MemoFile>(new MemoFile(std::move(*file), format, blockSize));
}

Result<std::string> MemoFile::Read(std::uint64_t block)
{
    bool lost = false;
    return ReadChecked(block, lost);
}

Result<bool> MemoFile::LostWithTheEnd(std::uint64_t block)
{
    bool lost = false;
    auto text = ReadChecked(block, lost);
    if (!text && !lost && text.GetError().kind != ErrorKind::Damaged)
        return text.GetError();
    return lost;
}

Result<bool> MemoFile::CutShort()
{
    auto size = m_file->Size();
    if (!size)
        return size.GetError();
    if (m_headerLost || *size < HeaderBytes)
        return true;
    char head[4];
    auto read = m_file->ReadAt(0, head, sizeof head);
    if (!read)
        return read.GetError();
    if (*read < sizeof head)
        return true;
    const std::uint64_t word = m_format == MemoFormat::FoxPro ? Be32(head) : Get32(head);
    return word > (*size + m_blockSize - 1) / m_blockSize;
}

Result<std::string> MemoFile::ReadChecked(std::uint64_t block, bool& lost)
{
    lost = false;
    if (block == 0)
        return std::string();
    auto size = m_file->Size();
    if (!size)
        return size.GetError();
    const std::uint64_t start = block * m_blockSize;
    if (block > *size / m_blockSize || start >= *size) {
        lost = true;
        return Damaged(Path(), "memo block beyond the end of the file");
    }
    const std::uint64_t available = *size - start;

    if (m_format == MemoFormat::FoxPro) {
        char head[8];
        auto read = m_file->ReadAt(start, head, sizeof head);
        if (!read)
            return read.GetError();
        if (*read < sizeof head) {
            lost = true;
            return Damaged(Path(), "memo block header beyond the end of the file");
        }
        if (start < HeaderBytes)
            return Damaged(Path(), "memo block inside the header");
        const std::uint32_t length = Be32(head + 4);
        if (length > available - 8) {
            lost = true;
            return Damaged(Path(), "memo length beyond the end of the file");
        }
        return ReadText(*m_file, start + 8, length);
    }

    // A text is read a few blocks at a time, so that a damaged length or a missing end mark never
    // takes more memory than the blocks up to the damage. A dBASE III text that runs into zero
    // bytes reaching the end of a block, or its end mark, ran into the hole where the end of a file
    // cut short was lost and that the file has grown past since: it would run on through it into
    // the note written after it. (A dBASE IV text may hold any byte; its length stops it, and it
    // runs on into another text's blocks only across that text's marker.)
    const std::uint64_t step = std::max<std::uint64_t>(1, 64 * 1024 / m_blockSize) * m_blockSize;
    std::uint64_t at = start;
    std::uint64_t stop = *size; // where the text ends at the latest
    std::string text;
    if (m_format == MemoFormat::DBase3 && block > 1) {
        // A text begins after the end mark of the one before it, or after zeros (a block left
        // free, a hole): a block before it full of text without its end is a block number
        // pointing into the midst of another text, which must never be shown as this record's.
        std::string before(m_blockSize, '\0');
        auto read = m_file->ReadAt(start - m_blockSize, before.data(), before.size());
        if (!read)
            return read.GetError();
        if (*read == before.size() && before.back() != '\0' &&
            before.find('\x1A') == std::string::npos)
            return Damaged(Path(), "memo block in the midst of another text");
    }
    if (m_format == MemoFormat::DBase4) {
        char head[8];
        auto read = m_file->ReadAt(start, head, sizeof head);
        if (!read)
            return read.GetError();
        if (*read < sizeof head || !std::equal(head, head + 4, DBase4Marker)) {
            lost = *read < sizeof head ||
                   std::all_of(head, head + *read, [](char c) { return c == 0; });
            return Damaged(Path(), "memo block without its marker");
        }
        const std::uint32_t length = Get32(head + 4);
        if (length < 8)
            return Damaged(Path(), "memo length beyond the end of the file");
        if (length > available) {
            lost = true;
            return Damaged(Path(), "memo length beyond the end of the file");
        }
        stop = start + length;
        at = start + 8;
    }
    std::string chunk;
    while (at < stop) {
        const std::uint64_t next = std::min(stop, (at / step + 1) * step);
        chunk.resize(std::size_t(next - at));
        auto read = m_file->ReadAt(at, chunk.data(), chunk.size());
        if (!read)
            return read.GetError();
        if (*read < chunk.size())
            return Damaged(Path(), "memo file shrank while reading");
        const std::size_t end = m_format == MemoFormat::DBase3
                                    ? std::min(chunk.size(), chunk.find('\x1A'))
                                    : chunk.size();
        if (m_format == MemoFormat::DBase3 && IntoAHole(chunk, end, at, m_blockSize)) {
            lost = true;
            return Damaged(Path(), "memo text running into a hole");
        }
        if (m_format == MemoFormat::DBase4) {
            for (std::uint64_t boundary = std::max(
                     start + m_blockSize, (at + m_blockSize - 1) / m_blockSize * m_blockSize);
                 boundary + 4 <= next; boundary += m_blockSize)
                if (std::equal(DBase4Marker, DBase4Marker + 4,
                               chunk.begin() + std::ptrdiff_t(boundary - at)))
                    return Damaged(Path(), "memo length running into another text");
        }
        text.append(chunk, 0, end);
        if (end < chunk.size())
            return text;
        at = next;
    }
    if (m_format == MemoFormat::DBase4)
        return text;
    // A dBASE III text that the file ends in before its mark was cut short with the file.
    lost = true;
    return Damaged(Path(), "memo text without its end mark");
}

Result<std::uint64_t> MemoFile::FindEnd()
{
    auto size = m_file->Size();
    if (!size)
        return size.GetError();
    if (m_headerLost && *size < HeaderBytes) {
        // With the header, the next free block was lost: the next note goes after every block
        // the records still point to, or a record whose note was lost would show it as its own.
        auto held = m_held ? m_held(1, std::uint64_t(1) << 32) : Result<std::uint64_t>(0);
        if (!held)
            return held.GetError();
        return std::max<std::uint64_t>(*held + 1, 1);
    }
    char head[4];
    auto read = m_file->ReadAt(0, head, sizeof head);
    if (!read)
        return read.GetError();
    if (*read < sizeof head)
        return Damaged(Path(), "memo header too short");
    // Blocks written by a writer that stopped before it updated the header's word are skipped,
    // not overwritten: the file's end counts at least. A word beyond the end is a file cut short,
    // whose lost blocks the records still point to: the next text goes after them, or a record
    // whose note was lost would show that text as its own. Only a word that leaves a hole larger
    // than the file itself is not believed, as it would put the next text far out, behind a
    // hole of gigabytes, or where no block number reaches: then the records say how far the
    // lost texts reached, as far as the word agrees (a file cut to a fraction by a copy broken
    // off keeps its true word).
    const std::uint64_t bySize = (*size + m_blockSize - 1) / m_blockSize;
    const std::uint64_t word = m_format == MemoFormat::FoxPro ? Be32(head) : Get32(head);
    std::uint64_t end = bySize;
    if (word > bySize && word - bySize <= bySize) {
        end = word;
    } else if (word > bySize && m_held) {
        auto held = m_held(bySize, word);
        if (!held)
            return held.GetError();
        // With no record beyond the end, a note the cut ran through may still go on: a block
        // left free keeps it from running on into the next note.
        end = *held ? *held + 1 : bySize + 1;
    }
    if (m_format == MemoFormat::FoxPro)
        return std::max<std::uint64_t>(end, (HeaderBytes + m_blockSize - 1) / m_blockSize);
    return std::max<std::uint64_t>(end, 1);
}

Result<std::uint64_t> MemoFile::Append(std::string_view text, bool reuseEnd)
{
    if (m_format == MemoFormat::DBase3 && text.find('\x1A') != std::string_view::npos)
        return Error{ErrorKind::Invalid, Path(), "dBASE III memo text cannot hold byte 0x1A"};
    if (text.size() > 0xFFFFFFFFull - 8)
        return Error{ErrorKind::Invalid, Path(), "memo text too long"};
    if (!reuseEnd || m_end == 0) {
        auto end = FindEnd();
        if (!end)
            return end.GetError();
        m_end = *end;
    }
    std::string bytes;
    if (m_format == MemoFormat::DBase4) {
        bytes.reserve(text.size() + 8 + m_blockSize);
        bytes.append(DBase4Marker, 4);
        bytes += Le32(text.size() + 8);
        bytes += text;
    } else if (m_format == MemoFormat::FoxPro) {
        bytes.reserve(text.size() + 8 + m_blockSize);
        bytes += ToBe32(1); // text, not a picture
        bytes += ToBe32(text.size());
        bytes += text;
    } else {
        bytes.reserve(text.size() + 2 + m_blockSize);
        bytes += text;
        bytes += "\x1A\x1A";
    }
    const std::uint64_t blocks = (bytes.size() + m_blockSize - 1) / m_blockSize;
    bytes.resize(blocks * m_blockSize, '\0');
    const std::uint64_t first = m_end;
    if (first + blocks > 0xFFFFFFFFull)
        return Error{ErrorKind::DiskFull, Path(), "memo file full"};
    if (Error error = m_file->WriteAt(first * m_blockSize, bytes))
        return error;
    m_end = first + blocks;
    if (Error error =
            m_file->WriteAt(0, m_headerLost ? DBaseHeader(m_format, m_blockSize, m_end, {})
                                            : EndWord(m_format, m_end)))
        return error;
    m_headerLost = false;
    return first;
}

Result<MemoFile::Mark> MemoFile::MarkEnd()
{
    Mark mark;
    auto size = m_file->Size();
    if (!size)
        return size.GetError();
    mark.size = *size;
    auto read = m_file->ReadAt(0, mark.word, sizeof mark.word);
    if (!read)
        return read.GetError();
    mark.headerLost = m_headerLost;
    if (*read < sizeof mark.word && !m_headerLost)
        return Damaged(Path(), "memo header too short");
    return mark;
}

Error MemoFile::RollBack(const Mark& mark)
{
    // The end is found again from the file by the next append.
    m_end = 0;
    if (Error error = m_file->Truncate(mark.size))
        return error;
    if (mark.headerLost) {
        m_headerLost = true;
        return {};
    }
    return m_file->WriteAt(0, std::string_view(mark.word, sizeof mark.word));
}

std::optional<std::uint64_t> ParseMemoBlock(std::string_view field)
{
    enum
    {
        Leading,
        Digits,
        Trailing
    } state = Leading;
    std::uint64_t block = 0;
    for (char c : field) {
        if (c >= '0' && c <= '9') {
            if (state == Trailing)
                return std::nullopt;
            state = Digits;
            block = block * 10 + std::uint64_t(c - '0');
        } else if (c == ' ' || c == '\0') {
            if (state == Digits)
                state = Trailing;
        } else {
            return std::nullopt;
        }
    }
    return block;
}

std::string FormatMemoBlock(std::uint64_t block)
{
    if (block == 0)
        return std::string(10, ' ');
    std::string digits = std::to_string(block);
    return std::string(10 - std::min<std::size_t>(digits.size(), 10), ' ') + digits;
}

} // namespace dbase
