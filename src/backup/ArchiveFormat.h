// What the writer and the reader of backup archives ("*.sav") agree on. An archive is the
// eight-byte kind magic followed by entries back to back: the uncompressed length and the stored
// length (32 bits each, little-endian), then the code stream of the dictionary coder. There is no
// directory: entries are found by walking the stored lengths.
#pragma once

#include <cstdint>

namespace archive {

// The kinds an archive may carry; the program writes the first and reads all three alike.
inline constexpr const char* kMagic[3] = {"**++HUFF", "**++LZSS", "**++TVN "};
inline constexpr int kMagicLength = 8;
inline constexpr int kEntryHeaderLength = 8;
// Both lengths of an entry are 32 bits: larger files cannot be stored.
inline constexpr std::uint64_t kMaxLength = 0xFFFFFFFFu;

// The code stream: 0-255 a byte, then the three control codes, then the dictionary strings.
inline constexpr std::uint32_t kEndCode = 256;
inline constexpr std::uint32_t kWiderCode = 257;
inline constexpr std::uint32_t kResetCode = 258;
inline constexpr std::uint32_t kFirstStringCode = 259;
inline constexpr int kFirstWidth = 9;
inline constexpr int kMaxWidth = 15;
// The highest code a stream defines before it must reset.
inline constexpr std::uint32_t kLastCode = 32767;
// The encoder's open-addressing table (a prime above the code range).
inline constexpr std::uint32_t kDictionarySize = 35023;

} // namespace archive
