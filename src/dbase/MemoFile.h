// A memo file beside a table: dBASE IV blocks (marker, full length, binary-safe), dBASE III
// blocks (text closed by 0x1A 0x1A) or FoxPro blocks (kind and length in big-endian order, the
// header's block size and next free block likewise). New text always goes into new blocks at the
// end, so a text that was written stays whole until compression rewrites the file; a reader checks
// every block number and length against the file before it reads.
#pragma once

#include "dbase/File.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dbase {

enum class MemoFormat
{
    DBase3,
    DBase4,
    FoxPro,
};

class MemoFile
{
public:
    static constexpr std::uint32_t DefaultBlockSize = 512;
    static constexpr std::uint32_t FoxProBlockSize = 64;

    static Result<std::unique_ptr<MemoFile>> Create(FileSystem& fs, const std::string& path,
                                                    MemoFormat format, std::uint32_t blockSize,
                                                    std::string_view tableName);
    static Result<std::unique_ptr<MemoFile>> Open(FileSystem& fs, const std::string& path,
                                                  MemoFormat format, bool writable);

    // The text that starts at block; block 0 stands for none.
    Result<std::string> Read(std::uint64_t block);
    // Whether the text at block was lost with the end of a file cut short: its block lies beyond
    // the end or in the hole the file has grown past since, or the text runs into either.
    Result<bool> LostWithTheEnd(std::uint64_t block);
    // Whether the file ends before its last block: cut within its header, or shorter than the
    // header's next free block says it is.
    Result<bool> CutShort();
    // Writes text into new blocks at the end and returns the first. Writers are serialised by the
    // caller; with reuseEnd the end found by the previous call is trusted (the caller held its lock
    // since).
    Result<std::uint64_t> Append(std::string_view text, bool reuseEnd = false);
    Error Sync() { return m_file->Sync(); }

    // Where the file ended before a record's texts were written. A record that could not be
    // stored gives its blocks back (and a full disk its room), so that failed tries leave no
    // orphaned blocks behind; only the writer holding the memo lock since the mark may do so.
    struct Mark
    {
        std::uint64_t size = 0;
        char word[4] = {};
        bool headerLost = false;
    };
    Result<Mark> MarkEnd();
    Error RollBack(const Mark& mark);

    // The highest block number from `from` on and below `below` that a record of the table holds,
    // 0 for none. Asked for only when the file was cut short so far that the header's next free
    // block is not believed, so that a new text never goes where a lost one was.
    using HeldBlocks =
        std::function<Result<std::uint64_t>(std::uint64_t from, std::uint64_t below)>;
    void SetHeldBlocks(HeldBlocks held) { m_held = std::move(held); }

    MemoFormat Format() const { return m_format; }
    std::uint32_t BlockSize() const { return m_blockSize; }
    File& Storage() { return *m_file; }
    const std::string& Path() const { return m_file->Path(); }

private:
    MemoFile(std::unique_ptr<File> file, MemoFormat format, std::uint32_t blockSize);
    Result<std::uint64_t> FindEnd();
    // Read, saying whether a failure is a text lost with the end of a file cut short.
    Result<std::string> ReadChecked(std::uint64_t block, bool& lost);

    std::unique_ptr<File> m_file;
    MemoFormat m_format;
    std::uint32_t m_blockSize;
    std::uint64_t m_end = 0;   // first free block, as last seen
    bool m_headerLost = false; // the file was cut within its header: the next note writes it
    HeldBlocks m_held;
};

// The block number kept in a memo field: ten digits or blanks; nullopt when it is neither.
std::optional<std::uint64_t> ParseMemoBlock(std::string_view field);
std::string FormatMemoBlock(std::uint64_t block);

} // namespace dbase
