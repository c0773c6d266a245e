/*
 * Turns the bytes at the front of a table file into a checked TableHeader and back. Parse gets the
 * length from HeaderLength, then walks the 32-byte descriptors, adding up field lengths into
 * offsets, and accepts the header only when the end marker and the record length agree with that
 * walk. ForFields builds a header from definitions under the same limits on field lengths, and
 * Serialise writes each value at the position Parse reads it from. Errors tell apart files of
 * another kind (NotDataFile), broken headers (Damaged) and unusable definitions (Invalid).
 */
#include "dbase/TableHeader.h"

#include "dbase/Names.h"

#include <algorithm>
#include <cstring>

namespace dbase {
namespace {

std::uint16_t Get16(std::string_view bytes, std::size_t at)
{
    // Low byte first: 41 01 in hex gives 0x0141, or 321. The casts to uint8_t keep a byte of 0x80
    // or more from being sign-extended where char is signed.
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

std::uint32_t Get32(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(Get16(bytes, at)) | std::uint32_t(Get16(bytes, at + 2)) << 16;
}

void Put16(std::string& bytes, std::size_t at, std::uint32_t value)
{
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8 & 0xFF);
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    Put16(bytes, at, value & 0xFFFF);
    Put16(bytes, at + 2, value >> 16);
}

Error Damaged(const std::string& path, Damage damage, std::string detail)
{
    return {
        .kind = ErrorKind::Damaged, .path = path, .detail = std::move(detail), .damage = damage};
}

// What a writer may leave between the descriptors' end marker and the records: zero bytes only
// (some dBASE III writers pad with one, others reserve a block). A header whose length reaches
// past the marker into anything else would read every record shifted.
bool HeaderEndsAt(std::string_view bytes, std::size_t marker, std::size_t headerLength)
{
    // The range test comes first, because a walk that found no marker can end at headerLength
    // itself, one past the header's last byte.
    if (marker >= headerLength || bytes[marker] != '\x0D')
        return false;
    for (std::size_t at = marker + 1; at < headerLength; ++at) {
        if (bytes[at] != '\0')
            return false;
    }
    return true;
}

bool KnownVersion(std::uint8_t version)
{
    return version == version::Plain || version == version::DBase3Memo ||
           version == version::DBase4Memo || version == 0x8E;
}

// The lengths each type allows; a descriptor outside them is damage, not a layout to guess at.
bool LengthFits(FieldType type, int length, int decimals)
{
    switch (type) {
    case FieldType::Character:
        return length >= 1 && length <= 254 && decimals == 0;
    case FieldType::Numeric:
    case FieldType::Float:
        // Decimals need room for the point and a digit before it: length 5 allows up to 3 decimals
        // (9.999), while lengths 1 and 2 allow none.
        return length >= 1 && length <= 20 && decimals >= 0 &&
               (decimals == 0 || decimals <= length - 2);
    case FieldType::Date:
        return length == 8;
    case FieldType::Logical:
        return length == 1;
    case FieldType::Memo:
        return length == 10;
    }
    return false;
}

bool KnownType(char type)
{
    // strchr also finds the closing zero of its string, so a type byte of zero has to be ruled out
    // separately.
    return std::strchr("CNFDLM", type) != nullptr && type != 0;
}

// Types that other writers of these versions give fields (binary, general, picture): such a
// table is another program's, not a damaged one of ours.
bool ForeignType(char type)
{
    return std::strchr("BGP", type) != nullptr && type != 0;
}

// Where the descriptors' end marker stands when the header is read in steps of 32 from the
// first descriptor; the header's length when there is none.
std::size_t MarkerAt(std::string_view bytes, std::size_t headerLength)
{
    std::size_t at = HeaderPrefix;
    // Types are not looked at, so this gets past a descriptor Parse has to stop at. With a length
    // of 97 and no marker at 32 or 64 it returns 96, the last byte of the header, which
    // HeaderEndsAt then tests.
    while (at + 32 <= headerLength && bytes[at] != '\x0D')
        at += 32;
    return at;
}

} // namespace

bool TableHeader::HasMemo() const
{
    return std::any_of(fields.begin(), fields.end(),
                       [](const Field& field) { return field.type == FieldType::Memo; });
}

Result<std::uint16_t> TableHeader::HeaderLength(std::string_view prefix, const std::string& path)
{
    if (prefix.size() < HeaderPrefix)
        return Error{ErrorKind::NotDataFile, path, "shorter than a table header"};
    if (!KnownVersion(std::uint8_t(prefix[0])))
        return Error{ErrorKind::NotDataFile, path, "unknown version byte"};
    const std::uint16_t length = Get16(prefix, 8);
    // The least is 32 + 32 + 1 = 65 bytes: the prefix, one descriptor and the end marker.
    if (length < HeaderPrefix + 32 + 1)
        return Damaged(path, Damage::HeaderLength, "header too short for one field");
    return length;
}

Damage TableHeader::BeyondFile(std::string_view present)
{
    // Only places where a descriptor could start are tested, so a 0x0D within one, such as a field
    // length of 13, does not pass for the marker.
    for (std::size_t at = HeaderPrefix; at < present.size(); at += 32)
        if (present[at] == '\x0D')
            return Damage::HeaderBeyondFile;
    return Damage::HeaderCut;
}

Result<TableHeader> TableHeader::Parse(std::string_view bytes, std::uint64_t fileSize,
                                       const std::string& path)
{
    auto length = HeaderLength(bytes, path);
    if (!length)
        return length.GetError();
    // Past this test every position below the header length can be read from bytes, which the walk
    // and HeaderEndsAt rely on.
    if (bytes.size() < *length || fileSize < *length)
        return Damaged(path,
                       BeyondFile(bytes.substr(
                           0, std::size_t(std::min<std::uint64_t>(bytes.size(), fileSize)))),
                       "header longer than the file");
    TableHeader header;
    header.version = std::uint8_t(bytes[0]);
    header.year = std::uint8_t(bytes[1]);
    header.month = std::uint8_t(bytes[2]);
    header.day = std::uint8_t(bytes[3]);
    header.recordCount = Get32(bytes, 4);
    header.headerLength = *length;
    header.recordLength = Get16(bytes, 10);
    header.productionIndex = std::uint8_t(bytes[28]);
    header.language = std::uint8_t(bytes[29]);
    if (header.recordLength < 2 || header.recordLength > MaxRecordLength + 1)
        return Damaged(path, Damage::RecordLength, "record length out of range");

    // Byte 0 of a record is the deletion mark, so the first field starts at 1; after the loop
    // offset is the record length the fields need.
    int offset = 1;
    std::size_t at = HeaderPrefix;
    for (; at + 32 <= header.headerLength && bytes[at] != '\x0D'; at += 32) {
        const std::string_view descriptor = bytes.substr(at, 32);
        Field field;
        // A name that fills all 11 bytes has no zero: find then gives npos and min cuts it to 11.
        const std::size_t nameEnd = std::min(descriptor.substr(0, 11).find('\0'), std::size_t(11));
        field.name = std::string(descriptor.substr(0, nameEnd));
        const char type = descriptor[11];
        if (!KnownType(type)) {
            // A header of a known version whose length fits its descriptors is ours with a
            // descriptor broken; anything else is another program's file.
            if (!ForeignType(type) &&
                HeaderEndsAt(bytes, MarkerAt(bytes, header.headerLength), header.headerLength))
                return Damaged(path, Damage::FieldType, "unknown field type in " + field.name);
            return Error{ErrorKind::NotDataFile, path, "unknown field type in " + field.name};
        }
        field.type = FieldType(type);
        field.length = std::uint8_t(descriptor[16]);
        field.decimals = std::uint8_t(descriptor[17]);
        field.offset = offset;
        if (field.name.empty() || !LengthFits(field.type, field.length, field.decimals))
            return Damaged(path, Damage::FieldLength,
                           "field descriptor out of range: " + field.name);
        offset += field.length;
        // With a record length of 20, fields of 10 and 12 bytes take offset from 1 to 11 to 23 and
        // fail here; fields of 10 and 8 end at 19 and fail in the test after the loop.
        if (offset > header.recordLength)
            return Damaged(path, Damage::RecordLength, "fields longer than the record");
        header.fields.push_back(std::move(field));
    }
    if (header.fields.empty())
        return Damaged(path, Damage::HeaderLength, "no fields");
    // A header longer or shorter than its descriptors would put the records at other places
    // than the writer did: every field read and written would be shifted.
    if (!HeaderEndsAt(bytes, at, header.headerLength))
        return Damaged(path, Damage::HeaderLength, "header length disagrees with the descriptors");
    if (offset != header.recordLength)
        return Damaged(path, Damage::RecordLength,
                       "record length differs from the sum of the fields");
    return header;
}

Result<TableHeader> TableHeader::ForFields(std::vector<Field> fields, bool dbase3Memo,
                                           std::uint8_t language)
{
    TableHeader header;
    header.language = language;
    int offset = 1;
    for (auto& field : fields) {
        if (!IsFieldName(field.name))
            return Error{ErrorKind::Invalid, {}, "field name not allowed: " + field.name};
        // Types of fixed size get their length here whatever the caller passed. Decimals are then
        // cleared for types without them, since LengthFits would refuse a character field that has
        // some.
        if (field.type == FieldType::Date)
            field.length = 8;
        else if (field.type == FieldType::Logical)
            field.length = 1;
        else if (field.type == FieldType::Memo)
            field.length = 10;
        if (field.type != FieldType::Numeric && field.type != FieldType::Float)
            field.decimals = 0;
        if (!LengthFits(field.type, field.length, field.decimals))
            return Error{ErrorKind::Invalid, {}, "field length not allowed: " + field.name};
        field.offset = offset;
        offset += field.length;
    }
    // Both sums are tested before they are narrowed to 16 bits, where they could wrap. 2046 fields
    // give a header of 65505 bytes; one more gives 65537 and is refused.
    if (fields.empty() || offset > MaxRecordLength + 1 ||
        HeaderPrefix + 32 * fields.size() + 1 > 0xFFFF)
        return Error{ErrorKind::Invalid, {}, "no fields or record too long"};
    header.recordLength = std::uint16_t(offset);
    header.headerLength = std::uint16_t(HeaderPrefix + 32 * fields.size() + 1);
    header.fields = std::move(fields);
    // HasMemo reads header.fields, so it must come after the move. Without a memo field the
    // version stays Plain and dbase3Memo has no effect.
    if (header.HasMemo())
        header.version = dbase3Memo ? version::DBase3Memo : version::DBase4Memo;
    return header;
}

std::string TableHeader::DateAndCount() const
{
    std::string bytes(7, '\0');
    bytes[0] = char(year);
    bytes[1] = char(month);
    bytes[2] = char(day);
    Put32(bytes, 3, recordCount);
    return bytes;
}

std::string TableHeader::Serialise() const
{
    // The zero fill ends and pads the names and fills what follows the marker. headerLength must
    // already have room for all descriptors and the marker, as Parse and ForFields make sure.
    std::string bytes(headerLength, '\0');
    bytes[0] = char(version);
    bytes.replace(1, 7, DateAndCount());
    Put16(bytes, 8, headerLength);
    Put16(bytes, 10, recordLength);
    bytes[28] = char(productionIndex);
    bytes[29] = char(language);
    std::size_t at = HeaderPrefix;
    for (const auto& field : fields) {
        bytes.replace(at, field.name.size(), field.name);
        bytes[at + 11] = char(field.type);
        bytes[at + 16] = char(field.length);
        bytes[at + 17] = char(field.decimals);
        at += 32;
    }
    bytes[at] = '\x0D';
    return bytes;
}

} // namespace dbase
