/*
 * Reads FoxPro tables: checks a header against the size of its file, then turns records into typed
 * values. Open must succeed first; it computes the field offsets, null bits and memo file that
 * later reads rely on without checking again. Read fetches one record by its number, settles the
 * null flags itself and hands the bytes of the other fields to Value. Value decodes by field type
 * and follows memo block numbers into the memo file. Blank or undecodable contents mostly become
 * Null, while damage to the structure is reported as an error.
 */
#include "dbase/FoxProReader.h"

#include "dbase/Bytes.h"
#include "dbase/Companion.h"

#include <charconv>
#include <cstring>

namespace dbase {
namespace {

// No bounds are checked here: the bytes wanted must lie inside the view. The 32-byte prefix and
// the field lengths enforced by LengthFits see to that.
const std::uint8_t* At(std::string_view bytes, std::size_t at)
{
    return reinterpret_cast<const std::uint8_t*>(bytes.data() + at);
}

std::uint32_t Le16(std::string_view bytes, std::size_t at)
{
    return GetU16(At(bytes, at));
}

std::uint32_t Le32(std::string_view bytes, std::size_t at)
{
    return GetU32(At(bytes, at));
}

std::int64_t Le64(std::string_view bytes, std::size_t at)
{
    return std::int64_t(GetU64(At(bytes, at)));
}

Error Damaged(const std::string& path, std::string detail)
{
    return {ErrorKind::Damaged, path, std::move(detail)};
}

// The answer also settles how memo block numbers are stored, whether null flags count, and whether
// the types I, Y, T, B and 0 are accepted.
bool IsFoxPro3(std::uint8_t version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

bool KnownVersion(std::uint8_t version)
{
    return version == 0x03 || version == 0xF5 || version == 0xFB || IsFoxPro3(version);
}

// The lengths each type allows; memo kinds hold ten digits (2.x) or four binary bytes (3.0).
bool LengthFits(char type, int length, int decimals, bool foxPro3)
{
    switch (type) {
    case 'C':
        return length >= 1 && length <= 254;
    case 'N':
    case 'F':
        return length >= 1 && length <= 20 && decimals <= length;
    case 'D':
        return length == 8;
    case 'L':
        return length == 1;
    case 'M':
    case 'G':
    case 'P':
        return length == (foxPro3 ? 4 : 10);
    case 'I':
        return foxPro3 && length == 4;
    case 'Y':
    case 'T':
    case 'B':
        return foxPro3 && length == 8;
    case '0':
        return foxPro3 && length >= 1;
    }
    // A type not listed fits no length, so Open refuses the table. Value relies on this: its
    // default branch is reached only by M, G and P.
    return false;
}

std::string TrimmedRight(std::string_view bytes)
{
    std::size_t end = bytes.size();
    while (end > 0 && (bytes[end - 1] == ' ' || bytes[end - 1] == '\0'))
        --end;
    return std::string(bytes.substr(0, end));
}

// The Gregorian date of a Julian day number, "yyyyMMdd"; empty outside the years 1 to 9999.
std::string DateOfJulianDay(std::int64_t day)
{
    // Counts days from a 1 March, which puts the leap day at the end of the year: b is whole
    // centuries, d the years within one, e the day of that year and m the month with March as 0.
    // Day 2451545 gives b = 67, d = 99, e = 306 and m = 10.
    const std::int64_t a = day + 32044;
    const std::int64_t b = (4 * a + 3) / 146097;
    const std::int64_t c = a - 146097 * b / 4;
    const std::int64_t d = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * d / 4;
    const std::int64_t m = (5 * e + 2) / 153;
    const std::int64_t dayOfMonth = e - (153 * m + 2) / 5 + 1;
    // January and February (m of 10 and 11) belong to the next calendar year, which m / 10 carries
    // over. With m = 10 the month is 1 and the year 6700 + 99 - 4800 + 1 = 2000, so the text is
    // "20000101".
    const std::int64_t month = m + 3 - 12 * (m / 10);
    const std::int64_t year = 100 * b + d - 4800 + m / 10;
    if (year < 1 || year > 9999)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", int(year), int(month), int(dayOfMonth));
    return text;
}

} // namespace

Result<std::unique_ptr<FoxProReader>> FoxProReader::Open(FileSystem& fs, const std::string& path)
{
    auto file = fs.Open(path, OpenMode::Read);
    if (!file)
        return file.GetError();
    auto size = (*file)->Size();
    if (!size)
        return size.GetError();
    std::string prefix(32, '\0');
    auto read = (*file)->ReadAt(0, prefix.data(), prefix.size());
    if (!read)
        return read.GetError();
    // A short file or an unknown version byte is NotDataFile, not Damaged: nothing yet says that
    // this is a table at all.
    if (*read < prefix.size() || !KnownVersion(std::uint8_t(prefix[0])))
        return Error{ErrorKind::NotDataFile, path, "no FoxPro table"};
    const bool foxPro3 = IsFoxPro3(std::uint8_t(prefix[0]));

    std::unique_ptr<FoxProReader> reader(new FoxProReader);
    reader->m_count = Le32(prefix, 4);
    reader->m_codePage = std::uint8_t(prefix[29]);
    reader->m_headerLength = std::uint16_t(Le16(prefix, 8));
    reader->m_recordLength = std::uint16_t(Le16(prefix, 10));
    reader->m_binaryMemo = foxPro3;
    // The least header is 32 fixed bytes, one descriptor of 32 and the closing byte; the least
    // record is a deletion mark and one byte of data.
    if (reader->m_headerLength < 32 + 32 + 1 || reader->m_headerLength > *size ||
        reader->m_recordLength < 2)
        return Damaged(path, "header out of range");
    // Computed in 64 bits, since count times record length can exceed 32. A header of 97 bytes and
    // 10 records of 20 need 297 bytes; a longer file is accepted.
    if (std::uint64_t(reader->m_headerLength) +
            std::uint64_t(reader->m_count) * reader->m_recordLength >
        *size)
        return Damaged(path, "fewer records than the header counts");

    std::string header(reader->m_headerLength, '\0');
    read = (*file)->ReadAt(0, header.data(), header.size());
    if (!read)
        return read.GetError();
    if (*read < header.size())
        return Damaged(path, "header longer than the file");
    int offset = 1;
    int nullBits = 0;
    bool memo = false;
    bool closed = false;
    // The closing byte may be the last of the header, so one remaining byte is enough to enter the
    // loop; a full descriptor is checked for separately.
    for (std::size_t at = 32; at + 1 <= header.size(); at += 32) {
        if (header[at] == '\x0D') {
            closed = true;
            break;
        }
        if (at + 32 > header.size())
            break;
        const std::string_view descriptor = std::string_view(header).substr(at, 32);
        FoxProField field;
        // Without a zero byte find gives npos, and the name then takes all eleven bytes before the
        // type.
        field.name = std::string(descriptor.substr(0, std::min(descriptor.find('\0'), 11ul)));
        field.type = descriptor[11];
        field.length = std::uint8_t(descriptor[16]);
        field.decimals = std::uint8_t(descriptor[17]);
        if (field.type == 'C' && foxPro3)
            field.decimals = 0; // 3.0 keeps the high byte of a long text's length there
        field.offset = offset;
        if (field.name.empty() || !LengthFits(field.type, field.length, field.decimals, foxPro3))
            return Error{ErrorKind::NotDataFile, path, "field descriptor: " + field.name};
        offset += field.length;
        if (offset > reader->m_recordLength)
            return Damaged(path, "fields longer than the record");
        memo = memo || field.type == 'M' || field.type == 'G' || field.type == 'P';
        // Bits are numbered in descriptor order over the nullable fields alone: if only the first
        // and third fields may be null, they get bits 0 and 1.
        if (foxPro3 && (std::uint8_t(descriptor[18]) & 0x02) && field.type != '0')
            field.nullBit = nullBits++;
        // The null flags take up room in the record but are no field for the caller, so only their
        // place is kept.
        if (field.type == '0') {
            reader->m_nullFlagsOffset = field.offset;
            reader->m_nullFlagsLength = field.length;
        } else {
            reader->m_fields.push_back(std::move(field));
        }
    }
    if (!closed || reader->m_fields.empty())
        return Damaged(path, "field descriptors not closed");
    // The sum starts at 1 for the deletion mark: fields of 10 and 8 bytes need a record length of
    // 19.
    if (offset != reader->m_recordLength)
        return Damaged(path, "record length differs from the sum of the fields");
    if (nullBits > reader->m_nullFlagsLength * 8)
        return Damaged(path, "more fields may be null than the null flags hold");
    // A table with a memo field does not open without its memo file, so Value can use m_memo
    // unchecked for such fields.
    if (memo) {
        const std::string memoPath = CompanionPath(path, "FPT");
        if (!fs.Exists(memoPath))
            return Error{ErrorKind::NotFound, memoPath, "memo file missing"};
        auto memoFile = MemoFile::Open(fs, memoPath, MemoFormat::FoxPro, false);
        if (!memoFile)
            return memoFile.GetError();
        reader->m_memo = std::move(*memoFile);
    }
    reader->m_file = std::move(*file);
    return reader;
}

Result<std::vector<FoxProValue>> FoxProReader::Read(std::uint32_t n, bool& deleted)
{
    // Record numbers start at 0. Deleted records are returned like others, with the flag set.
    if (n >= m_count)
        return Error{ErrorKind::NotFound, m_file->Path(), "record beyond the end"};
    std::string record(m_recordLength, '\0');
    auto read = m_file->ReadAt(m_headerLength + std::uint64_t(n) * m_recordLength, record.data(),
                               record.size());
    if (!read)
        return read.GetError();
    // The size was checked only in Open; the file may have been shortened since.
    if (*read < record.size())
        return Damaged(m_file->Path(), "table shrank while reading");
    deleted = record[0] == '*';
    std::vector<FoxProValue> values;
    values.reserve(m_fields.size());
    for (const FoxProField& field : m_fields) {
        // Bit 9 is bit 1 of the second flag byte. A set bit wins over whatever bytes the field
        // holds, and the empty value keeps the list in step with the fields.
        if (field.nullBit >= 0 &&
            std::uint8_t(record[std::size_t(m_nullFlagsOffset + field.nullBit / 8)]) >>
                    (field.nullBit % 8) &
                1) {
            values.emplace_back();
            continue;
        }
        Error error;
        values.push_back(
            Value(field, std::string_view(record).substr(std::size_t(field.offset), field.length),
                  error));
        if (error)
            return error;
    }
    return values;
}

// The value starts as Null, so a branch that breaks early reports a blank. Only the memo branch
// sets the error.
FoxProValue FoxProReader::Value(const FoxProField& field, std::string_view bytes, Error& error)
{
    FoxProValue value;
    switch (field.type) {
    case 'C':
        value.text = TrimmedRight(bytes);
        value.kind = value.text.empty() ? FoxProValue::Kind::Null : FoxProValue::Kind::Text;
        break;
    case 'N':
    case 'F': {
        const std::string text = TrimmedRight(bytes);
        std::size_t start = text.find_first_not_of(' ');
        if (start == std::string::npos)
            break;
        // from_chars does not skip blanks, so the padding at the left is passed over first: "
        // 12.50" reads as 12.5.
        const char* first = text.data() + start;
        const char* last = text.data() + text.size();
        double number = 0.0;
        const auto [end, fault] = std::from_chars(first, last, number);
        if (fault == std::errc() && end == last) { // an overflow's asterisks read as none
            value.kind = FoxProValue::Kind::Number;
            value.number = number;
        }
        break;
    }
    case 'D': {
        const std::string text(bytes);
        // A blank date holds spaces and so fails the digit test, leaving Null.
        if (text.find_first_not_of("0123456789") == std::string::npos && text != "00000000") {
            value.kind = FoxProValue::Kind::Date;
            value.text = text;
        }
        break;
    }
    case 'L':
        // strchr also finds the terminating zero of its list, so a zero byte would count as true
        // without the second test.
        if (std::strchr("TtYy", bytes[0]) && bytes[0]) {
            value.kind = FoxProValue::Kind::Logical;
            value.truth = true;
        } else if (std::strchr("FfNn", bytes[0]) && bytes[0]) {
            value.kind = FoxProValue::Kind::Logical;
        }
        break;
    case 'I':
        value.kind = FoxProValue::Kind::Whole;
        // Narrowing to 32 signed bits first keeps the sign: FFFFFFFF becomes -1, not 4294967295.
        value.whole = std::int32_t(Le32(bytes, 0));
        break;
    case 'Y':
        value.kind = FoxProValue::Kind::Number;
        // Currency is stored as a whole number of ten-thousandths: 123456 is 12.3456.
        value.number = double(Le64(bytes, 0)) / 10000.0;
        break;
    case 'B': {
        const std::uint64_t bits = std::uint64_t(Le64(bytes, 0));
        std::memcpy(&value.number, &bits, sizeof bits);
        value.kind = FoxProValue::Kind::Number;
        break;
    }
    case 'T': {
        // The day number is in the first four bytes; the other four are not read, so the value is
        // a plain date.
        const std::uint32_t day = Le32(bytes, 0);
        if (day == 0)
            break;
        value.text = DateOfJulianDay(day);
        if (!value.text.empty())
            value.kind = FoxProValue::Kind::Date;
        break;
    }
    default: { // M, G, P: a block of the memo file
        std::uint64_t block = 0;
        if (m_binaryMemo) {
            block = Le32(bytes, 0);
        } else {
            const auto parsed = ParseMemoBlock(bytes);
            if (!parsed) {
                error = Damaged(m_file->Path(), "memo block number of " + field.name);
                break;
            }
            block = *parsed;
        }
        // Block 0 means that the record has no memo, and the memo file is not touched.
        if (block == 0)
            break;
        auto text = m_memo->Read(block);
        if (!text) {
            error = text.GetError();
            break;
        }
        value.kind = field.type == 'M' ? FoxProValue::Kind::Text : FoxProValue::Kind::Binary;
        value.text = std::move(*text);
        // An empty memo counts as Null, just as a blank C field does.
        if (value.text.empty())
            value.kind = FoxProValue::Kind::Null;
    }
    }
    return value;
}

} // namespace dbase
