/*
 * Lays out a new table and fills it from front to back. Create checks the fields, gives each its
 * place in the record and writes a first header with a count of zero. Append encodes the values to
 * fixed widths and writes the record behind the last one, and Finish adds the end mark and writes
 * the header again. The running count links them: it places the next record and goes into the
 * header, so without Finish the table claims no records.
 */
#include "dbase/FoxProWriter.h"

#include "dbase/Bytes.h"
#include "dbase/Names.h"

#include <cmath>
#include <cstring>
#include <ctime>

namespace dbase {
namespace {

constexpr int kBacklink = 263; // the 3.0 header's room for the name of a database container
constexpr char kWindowsAnsi = 0x03;

void Put16(std::string& bytes, std::size_t at, std::uint32_t value)
{
    PutU16(reinterpret_cast<std::uint8_t*>(bytes.data() + at), std::uint16_t(value));
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    PutU32(reinterpret_cast<std::uint8_t*>(bytes.data() + at), value);
}

std::string Le32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    Put32(bytes, 0, value);
    return bytes;
}

Error Refused(const FoxProField& field, const char* why)
{
    return {ErrorKind::Invalid, {}, std::string(why) + ": " + field.name};
}

} // namespace

Result<std::unique_ptr<FoxProWriter>> FoxProWriter::Create(FileSystem& fs, const std::string& path,
                                                           const std::string& memoPath,
                                                           FoxProVersion version,
                                                           std::vector<FoxProField> fields)
{
    const bool foxPro3 = version == FoxProVersion::FoxPro3;
    int offset = 1;
    bool memo = false;
    for (FoxProField& field : fields) {
        if (!IsFieldName(field.name))
            return Refused(field, "field name not allowed");
        switch (field.type) {
        case 'C':
            field.decimals = 0;
            if (field.length < 1 || field.length > 254)
                return Refused(field, "text length");
            break;
        case 'N':
            // Decimals need room for the point and one digit before it: length 5 allows at most 3
            // decimals, as in 1.234.
            if (field.length < 1 || field.length > 20 || field.decimals < 0 ||
                (field.decimals > 0 && field.decimals > field.length - 2))
                return Refused(field, "number length");
            break;
        case 'D':
            field.length = 8;
            field.decimals = 0;
            break;
        case 'L':
            field.length = 1;
            field.decimals = 0;
            break;
        case 'M':
            // A 3.0 record holds the memo's block number as four binary bytes, a 2.x record as ten
            // characters.
            field.length = foxPro3 ? 4 : 10;
            field.decimals = 0;
            memo = true;
            break;
        case 'I':
        case 'B':
            if (!foxPro3)
                return Refused(field, "type of FoxPro 3.0 only");
            field.length = field.type == 'I' ? 4 : 8;
            if (field.type == 'I')
                field.decimals = 0;
            break;
        default:
            return Refused(field, "type not written");
        }
        field.offset = offset;
        offset += field.length;
    }
    // Whole and binary numbers hold no blank; 3.0 marks their empty values in the null flags.
    int nullBits = 0;
    for (FoxProField& field : fields)
        if (field.type == 'I' || field.type == 'B')
            field.nullBit = nullBits++;
    if (nullBits > 0) {
        fields.push_back({"_NullFlags", '0', (nullBits + 7) / 8, 0, offset});
        offset += fields.back().length;
    }
    // The limits count the null flags too and keep both lengths within the 16 bits the header has
    // for them; 255 fields in 3.0 give a header of 32 + 8160 + 1 + 263 = 8456 bytes.
    if (fields.empty() || offset > 65500 || fields.size() > 255)
        return Error{ErrorKind::Invalid, path, "no fields or record too long"};

    std::unique_ptr<FoxProWriter> writer(new FoxProWriter);
    writer->m_version = version;
    writer->m_fields = std::move(fields);
    writer->m_recordLength = std::uint16_t(offset);
    writer->m_headerLength =
        std::uint16_t(32 + 32 * writer->m_fields.size() + 1 + (foxPro3 ? kBacklink : 0));
    // The fields have passed every check by now, so a refused field leaves no file behind.
    auto file = fs.Open(path, OpenMode::CreateNew);
    if (!file)
        return file.GetError();
    writer->m_file = std::move(*file);
    if (memo) {
        auto memoFile =
            MemoFile::Create(fs, memoPath, MemoFormat::FoxPro, MemoFile::FoxProBlockSize, {});
        if (!memoFile)
            return memoFile.GetError();
        writer->m_memo = std::move(*memoFile);
    }
    if (Error error = writer->m_file->WriteAt(0, writer->Header()))
        return error;
    return writer;
}

std::string FoxProWriter::Header() const
{
    const bool foxPro3 = m_version == FoxProVersion::FoxPro3;
    std::string bytes(m_headerLength, '\0');
    bytes[0] = char(foxPro3 ? 0x30 : m_memo ? 0xF5 : 0x03);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 2024 is 124 and is stored as 24.
    bytes[1] = char(local.tm_year % 100);
    bytes[2] = char(local.tm_mon + 1);
    bytes[3] = char(local.tm_mday);
    Put32(bytes, 4, m_count);
    Put16(bytes, 8, m_headerLength);
    Put16(bytes, 10, m_recordLength);
    bytes[28] = char(foxPro3 && m_memo ? 0x02 : 0x00);
    bytes[29] = kWindowsAnsi;
    std::size_t at = 32;
    for (const FoxProField& field : m_fields) {
        bytes.replace(at, field.name.size(), field.name);
        bytes[at + 11] = field.type;
        if (foxPro3)
            Put32(bytes, at + 12, std::uint32_t(field.offset));
        bytes[at + 16] = char(field.length);
        bytes[at + 17] = char(field.decimals);
        if (field.type == '0')
            bytes[at + 18] = char(0x05); // a hidden system field of binary bytes
        else if (field.nullBit >= 0)
            bytes[at + 18] = char(0x02); // may be null
        at += 32;
    }
    bytes[at] = '\x0D';
    return bytes;
}

Result<std::string> FoxProWriter::Encode(const FoxProField& field, const FoxProValue& value)
{
    using Kind = FoxProValue::Kind;
    const bool null = value.kind == Kind::Null;
    const std::size_t length = std::size_t(field.length);
    switch (field.type) {
    case 'C':
        if (!null && value.kind != Kind::Text)
            return Refused(field, "not a text");
        if (value.text.size() > length)
            return Refused(field, "text longer than its field");
        return value.text + std::string(length - value.text.size(), ' ');
    case 'N': {
        if (null)
            return std::string(length, ' ');
        double number = value.number;
        if (value.kind == Kind::Whole)
            number = double(value.whole);
        else if (value.kind != Kind::Number)
            return Refused(field, "not a number");
        char text[64];
        // The width pads on the left: 3.14159 in a field of 8 with 2 decimals becomes four blanks
        // and 3.14. snprintf returns the full length even when the buffer cuts the text, so
        // 12345678.9 in the same field gives 11 and is refused.
        const int written =
            std::snprintf(text, sizeof text, "%*.*f", field.length, field.decimals, number);
        if (!std::isfinite(number) || written < 0 || std::size_t(written) > length)
            return Refused(field, "number too long for its field");
        return std::string(text);
    }
    case 'D':
        if (null)
            return std::string(8, ' ');
        if (value.kind != Kind::Date || value.text.size() != 8 ||
            value.text.find_first_not_of("0123456789") != std::string::npos)
            return Refused(field, "not a date");
        return value.text;
    case 'L':
        if (null)
            return std::string(" ");
        if (value.kind != Kind::Logical)
            return Refused(field, "not a truth value");
        return std::string(value.truth ? "T" : "F");
    case 'I': {
        if (null)
            return Le32(0);
        const double number = value.kind == Kind::Whole ? double(value.whole) : value.number;
        // NaN differs from its own floor and infinity falls outside the range, so both are
        // refused. So is -2147483648, although 32 bits could hold it.
        if ((value.kind != Kind::Whole && value.kind != Kind::Number) ||
            number != std::floor(number) || number < -2147483647.0 || number > 2147483647.0)
            return Refused(field, "not a whole number of 32 bits");
        return Le32(std::uint32_t(std::int32_t(number)));
    }
    case 'B': {
        double number = value.kind == Kind::Whole ? double(value.whole) : value.number;
        if (null)
            number = 0.0;
        else if (value.kind != Kind::Whole && value.kind != Kind::Number)
            return Refused(field, "not a number");
        // The double goes out as two halves, the low one first: 1.0 has the bits
        // 0x3FF0000000000000 and gives 0, then 0x3FF00000.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        return Le32(std::uint32_t(bits)) + Le32(std::uint32_t(bits >> 32));
    }
    default: { // M
        const bool foxPro3 = m_version == FoxProVersion::FoxPro3;
        // Block number 0 stands for an empty memo, and nothing is added to the memo file.
        if (null || value.text.empty())
            return foxPro3 ? Le32(0) : FormatMemoBlock(0);
        if (value.kind != Kind::Text && value.kind != Kind::Binary)
            return Refused(field, "not a text");
        auto block = m_memo->Append(value.text, true);
        if (!block)
            return block.GetError();
        if (*block > 0xFFFFFFFFull)
            return Error{ErrorKind::DiskFull, m_memo->Path(), "memo file full"};
        return foxPro3 ? Le32(std::uint32_t(*block)) : FormatMemoBlock(*block);
    }
    }
}

Error FoxProWriter::Append(const std::vector<FoxProValue>& values)
{
    // Create refuses type '0' from its caller, so a last field of that type is the one it added
    // itself.
    const bool flags = !m_fields.empty() && m_fields.back().type == '0';
    if (values.size() != m_fields.size() - (flags ? 1 : 0))
        return {ErrorKind::Invalid, m_file->Path(), "one value per field"};
    if (m_count == 0xFFFFFFFFu)
        return {ErrorKind::DiskFull, m_file->Path(), "record count"};
    std::string record(1, ' ');
    record.reserve(m_recordLength);
    std::string nulls(flags ? std::size_t(m_fields.back().length) : 0, '\0');
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const FoxProField& field = m_fields[i];
        if (field.type == '0') {
            record += nulls;
            continue;
        }
        if (field.nullBit >= 0) {
            // Bit 10, for example, is bit 2 of byte 1 and sets 0x04.
            if (values[i].kind == FoxProValue::Kind::Null)
                nulls[std::size_t(field.nullBit / 8)] |= char(1 << (field.nullBit % 8));
        }
        auto bytes = Encode(field, values[i]);
        if (!bytes)
            return bytes.GetError();
        record += *bytes;
    }
    // The product is taken in 64 bits, as a large table passes 4 GB. The count rises only after
    // the write has succeeded, so the next Append writes over a record that failed.
    if (Error error =
            m_file->WriteAt(m_headerLength + std::uint64_t(m_count) * m_recordLength, record))
        return error;
    ++m_count;
    return {};
}

Error FoxProWriter::Finish()
{
    const std::uint64_t end = m_headerLength + std::uint64_t(m_count) * m_recordLength;
    // The mark lies where the next record would go, so an Append after this overwrites it and
    // needs another Finish.
    if (Error error = m_file->WriteAt(end, std::string(1, '\x1A')))
        return error;
    if (Error error = m_file->WriteAt(0, Header()))
        return error;
    if (Error error = m_file->Sync())
        return error;
    if (m_memo)
        if (Error error = m_memo->Sync())
            return error;
    return {};
}

} // namespace dbase
