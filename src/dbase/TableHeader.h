// The header of a dBASE table: version, date of the last change, record count and layout, and the
// field descriptors. Parsing checks every length and offset before anything relies on it.
#pragma once

#include "dbase/Field.h"
#include "dbase/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbase {

namespace version {
inline constexpr std::uint8_t Plain = 0x03;
inline constexpr std::uint8_t DBase3Memo = 0x83;
inline constexpr std::uint8_t DBase4Memo = 0x8B;
} // namespace version

inline constexpr std::uint8_t AnsiLanguageDriver = 0x57; // Windows-1252
inline constexpr int MaxRecordLength = 30511;
inline constexpr std::size_t HeaderPrefix = 32;

struct TableHeader
{
    std::uint8_t version = version::Plain;
    std::uint8_t year = 0; // since 1900
    std::uint8_t month = 1;
    std::uint8_t day = 1;
    std::uint32_t recordCount = 0;
    std::uint16_t headerLength = 0;
    std::uint16_t recordLength = 0;
    std::uint8_t productionIndex = 0;
    std::uint8_t language = AnsiLanguageDriver;
    std::vector<Field> fields;

    bool HasMemo() const;

    // The first 32 bytes tell how long the whole header is.
    static Result<std::uint16_t> HeaderLength(std::string_view prefix, const std::string& path);
    // Why a header is longer than its file of the bytes present: cut short inside it when they
    // hold no end of its descriptors, otherwise its length is damaged.
    static Damage BeyondFile(std::string_view present);
    // Parses a whole header of a file of fileSize bytes.
    static Result<TableHeader> Parse(std::string_view bytes, std::uint64_t fileSize,
                                     const std::string& path);
    // Builds a header for a new table; fills in offsets, lengths and the version byte.
    static Result<TableHeader> ForFields(std::vector<Field> fields, bool dbase3Memo,
                                         std::uint8_t language);

    std::string Serialise() const;
    // Bytes 1 to 7: date of the last change and the record count, written together.
    std::string DateAndCount() const;
    std::uint64_t RecordOffset(std::uint64_t recNo) const
    {
        return headerLength + (recNo - 1) * recordLength;
    }
};

} // namespace dbase
