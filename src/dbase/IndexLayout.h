// Offsets and limits of the production index file (dBASE IV multiple-index layout). A file stays
// within the standard layout unless it holds more than 47 tags, keys over 100 bytes or
// expressions too long for a 1024-byte tag header; only then do page size and tag table grow.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dbase {

inline constexpr int kStandardPageSize = 1024;
inline constexpr int kMaxPageSize = 32768;
inline constexpr int kStandardMaxKeyLength = 100;
inline constexpr int kMaxKeyLength = 4096;
inline constexpr int kMinKeysPerPage = 8;
inline constexpr std::size_t kTagNameLength = 11;
inline constexpr int kStandardTagSlots = 48; // the first slot is never used: 47 tags
inline constexpr int kMaxTagSlots = 255;

// File header, block 0.
inline constexpr int kHeaderVersion = 0;
inline constexpr int kHeaderCreated = 1;
inline constexpr int kHeaderTableName = 4;
inline constexpr int kHeaderBlocksPerPage = 20;
inline constexpr int kHeaderPageSize = 22;
inline constexpr int kHeaderProduction = 24;
inline constexpr int kHeaderTagSlots = 25;
inline constexpr int kHeaderSlotLength = 26;
inline constexpr int kHeaderTagCount = 28;
inline constexpr int kHeaderTotalBlocks = 32;
inline constexpr int kHeaderFirstFree = 36;
inline constexpr int kHeaderUpdated = 44;
// Our own words in the reserved part of the header: a counter that every change cycle raises,
// so that other users drop their cached pages, and the mark that a change is under way.
inline constexpr int kHeaderChangeCounter = 48;
inline constexpr int kHeaderInChange = 56;
// Set in a file before a rebuild renames its successor over it, while the rebuild holds it
// exclusively: whoever still has the old file open takes up the new one at its next lock, and
// asks the file system whether the path names another file only then.
inline constexpr int kHeaderReplaced = 57;
// The stamp of the table (modified, in nanoseconds, and its length) when we last wrote either:
// a table written by a program that does not keep it is noticed when it is opened.
inline constexpr int kHeaderTableStamp = 64;
inline constexpr int kHeaderTableStampLength = 16;
inline constexpr int kHeaderSize = 512;

// Tag table entries.
inline constexpr int kTagTableStart = 544;
inline constexpr int kSlotLength = 32;
inline constexpr int kSlotHeaderBlock = 0;
inline constexpr int kSlotName = 4;
inline constexpr int kSlotKeyFormat = 15;
inline constexpr int kSlotLeftThread = 16;
inline constexpr int kSlotRightThread = 17;
inline constexpr int kSlotBackThread = 18;
inline constexpr int kSlotReserved = 19;
inline constexpr int kSlotKeyType = 20;

// Tag header page.
inline constexpr int kTagRoot = 0;
inline constexpr int kTagFileBlocks = 4;
inline constexpr int kTagKeyFormat = 8;
inline constexpr int kTagKeyType = 9;
inline constexpr int kTagKeyLength = 12;
inline constexpr int kTagMaxKeys = 14;
inline constexpr int kTagItemLength = 18;
inline constexpr int kTagUnique = 23;
inline constexpr int kTagExpressionOffset = 24;
// dBASE IV keeps the key expression from byte 24 and the FOR expression from byte 762, each in 220
// bytes with its closing zero, and marks in byte 245 that a FOR expression is there and in byte
// 246 that the key expression is. Expressions too long for that make the pages grow; a grown page
// keeps the key in its first half and the FOR expression in its second, as files of ours written
// before the standard places were taken do on every page size.
inline constexpr std::size_t kTagExpressionRoom = 220;
inline constexpr int kTagHasFilter = 245;
inline constexpr int kTagHasKey = 246;
inline constexpr int kTagFilterOffset = 762;

struct TagTextPlaces
{
    std::size_t keyRoom; // bytes for the key expression and its closing zero
    int filterAt;
    std::size_t filterRoom;
};

inline TagTextPlaces TagTextsFor(int pageSize)
{
    if (pageSize == kStandardPageSize)
        return {kTagExpressionRoom, kTagFilterOffset, kTagExpressionRoom};
    const auto half = static_cast<std::size_t>(pageSize / 2);
    return {half - kTagExpressionOffset, pageSize / 2, half};
}

inline constexpr std::uint8_t kFormatDescending = 0x08;
inline constexpr std::uint8_t kFormatUnique = 0x40;

inline std::uint32_t FirstPageBlock(int slots)
{
    const int end = kTagTableStart + (slots - 1) * kSlotLength;
    return static_cast<std::uint32_t>((end + 511) / 512);
}

} // namespace dbase
