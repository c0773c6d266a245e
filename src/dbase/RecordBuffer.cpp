/*
 * Keeps one record as a single run of characters and translates between slices of it and typed
 * values. A getter finds the field's slice by offset and length and parses it; setters for text,
 * numbers, dates and logicals check first, then end in SetBytes, which rewrites the field's whole
 * width. Memos take another path: the slice holds only a block number, and new text waits in
 * m_pending, one slot per field, leaving the slice untouched. Memo reads therefore look in
 * m_pending first and go to the memo file only when nothing waits there.
 */
#include "dbase/RecordBuffer.h"

#include "dbase/MemoFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dbase {
namespace {

std::string_view TrimEnd(std::string_view text)
{
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

std::string_view Trim(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string_view() : TrimEnd(text.substr(start));
}

// The character filter comes first because from_chars would also take "1e5", "inf" or "nan". The
// end check then catches what the filter lets through: "1-2" parses as 1 and stops at the minus,
// so it is refused. Empty text fails too, so SetText tests for it beforehand.
bool IsNumberText(std::string_view text)
{
    if (text.find_first_not_of("0123456789.-") != std::string_view::npos)
        return false;
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

} // namespace

// Only a pointer to the field list is kept, so the list must outlive the buffer, and its length
// must not grow past the m_pending slots made here.
RecordBuffer::RecordBuffer(const std::vector<Field>& fields, int recordLength, MemoFile* memo)
    : m_fields(&fields)
    , m_memo(memo)
    , m_bytes(std::size_t(recordLength), ' ')
    , m_pending(fields.size())
{}

// An empty type list accepts a field of whatever type; the index is still checked.
Error RecordBuffer::Check(int field, std::initializer_list<FieldType> types) const
{
    if (field < 0 || std::size_t(field) >= m_fields->size())
        return {ErrorKind::Invalid, {}, "no such field"};
    const FieldType type = (*m_fields)[field].type;
    if (types.size() && std::find(types.begin(), types.end(), type) == types.end())
        return {ErrorKind::Invalid, {}, "field " + (*m_fields)[field].name + " has another type"};
    return {};
}

// The view points into m_bytes, so a later SetBytes on the field shows through it. Copy it to keep
// the old value.
std::string_view RecordBuffer::Bytes(int field) const
{
    if (Check(field, {}))
        return {};
    const Field& f = (*m_fields)[field];
    return std::string_view(m_bytes).substr(std::size_t(f.offset), std::size_t(f.length));
}

Error RecordBuffer::SetBytes(int field, std::string_view bytes)
{
    if (Error error = Check(field, {}))
        return error;
    const Field& f = (*m_fields)[field];
    if (bytes.size() > std::size_t(f.length))
        return {ErrorKind::Invalid, {}, "value longer than field " + f.name};
    auto target = m_bytes.begin() + f.offset;
    std::copy(bytes.begin(), bytes.end(), target);
    // Blanks out the rest of the old value: "ab" written over "hello" in a field of 5 leaves "ab"
    // and three blanks.
    std::fill(target + std::ptrdiff_t(bytes.size()), target + f.length, ' ');
    return {};
}

std::string RecordBuffer::Text(int field) const
{
    if (Check(field, {}))
        return {};
    // Numbers are stored right-aligned and so lose blanks on both sides, while leading blanks in
    // character fields are content and stay.
    switch ((*m_fields)[field].type) {
    case FieldType::Character:
    case FieldType::Logical:
        return std::string(TrimEnd(Bytes(field)));
    case FieldType::Numeric:
    case FieldType::Float:
    case FieldType::Date:
        return std::string(Trim(Bytes(field)));
    case FieldType::Memo:
        return Memo(field);
    }
    return {};
}

Error RecordBuffer::SetText(int field, std::string_view text)
{
    if (Error error = Check(field, {}))
        return error;
    const Field& f = (*m_fields)[field];
    switch (f.type) {
    case FieldType::Character:
        return SetBytes(field, text);
    case FieldType::Numeric:
    case FieldType::Float: {
        const std::string_view number = Trim(text);
        // Empty text passes and leaves the field blank, which Number reads as no value, not as
        // zero.
        if (!number.empty() && !IsNumberText(number))
            return {ErrorKind::Invalid, {}, "not a number for field " + f.name};
        if (number.size() > std::size_t(f.length))
            return {ErrorKind::Invalid, {}, "number too long for field " + f.name};
        // Right-aligns the number: "12.5" in a field of 8 gets four blanks in front.
        return SetBytes(field, std::string(std::size_t(f.length) - number.size(), ' ') +
                                   std::string(number));
    }
    case FieldType::Date: {
        const std::string_view digits = Trim(text);
        if (digits.empty())
            return SetDate(field, std::nullopt);
        const auto date = Date::Parse(digits);
        if (!date)
            return {ErrorKind::Invalid, {}, "not a date for field " + f.name};
        return SetDate(field, date);
    }
    case FieldType::Logical: {
        const std::string_view value = Trim(text);
        // Blank text is let through as well and stores a blank, which Logical reports as no value,
        // as it does for "?".
        if (value.size() > 1 ||
            (value.size() == 1 &&
             std::string_view("TtYyFfNn?").find(value[0]) == std::string_view::npos))
            return {ErrorKind::Invalid, {}, "not a logical for field " + f.name};
        return SetBytes(field, value);
    }
    case FieldType::Memo:
        return SetMemo(field, text);
    }
    return {};
}

std::optional<double> RecordBuffer::Number(int field) const
{
    if (Check(field, {FieldType::Numeric, FieldType::Float}))
        return std::nullopt;
    const std::string_view text = Trim(Bytes(field));
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc())
        return std::nullopt;
    return value;
}

Error RecordBuffer::SetNumber(int field, double value)
{
    if (Error error = Check(field, {FieldType::Numeric, FieldType::Float}))
        return error;
    const Field& f = (*m_fields)[field];
    if (!std::isfinite(value))
        return {ErrorKind::Invalid, {}, "no finite number for field " + f.name};
    // The longest finite double in fixed notation has 309 digits before the point; with sign and
    // point that leaves room for 89 decimals.
    char text[400];
    auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, f.decimals);
    if (result.ec != std::errc())
        return {ErrorKind::Invalid, {}, "number out of range for field " + f.name};
    std::string_view digits(text, std::size_t(result.ptr - text));
    // Rounding can leave a minus on zero: -0.004 with two decimals becomes "-0.00", stored as
    // "0.00".
    if (digits.starts_with('-') && digits.find_first_not_of("-0.") == std::string_view::npos)
        digits.remove_prefix(1);
    // The decimals are never shortened to fit: 1234.5 with two decimals is "1234.50", seven
    // characters, and a field of 6 refuses it.
    if (digits.size() > std::size_t(f.length))
        return {ErrorKind::Invalid, {}, "number too wide for field " + f.name};
    return SetBytes(field,
                    std::string(std::size_t(f.length) - digits.size(), ' ') + std::string(digits));
}

std::optional<Date> RecordBuffer::DateValue(int field) const
{
    if (Check(field, {FieldType::Date}))
        return std::nullopt;
    return Date::Parse(Bytes(field));
}

Error RecordBuffer::SetDate(int field, std::optional<Date> date)
{
    if (Error error = Check(field, {FieldType::Date}))
        return error;
    return SetBytes(field, date && date->Valid() ? date->Digits() : std::string());
}

std::optional<bool> RecordBuffer::Logical(int field) const
{
    if (Check(field, {FieldType::Logical}))
        return std::nullopt;
    switch (Bytes(field)[0]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return false;
    default:
        return std::nullopt;
    }
}

Error RecordBuffer::SetLogical(int field, bool value)
{
    if (Error error = Check(field, {FieldType::Logical}))
        return error;
    return SetBytes(field, value ? "Y" : "N");
}

std::optional<std::uint64_t> RecordBuffer::MemoBlock(int field) const
{
    if (Check(field, {FieldType::Memo}))
        return std::nullopt;
    return ParseMemoBlock(Bytes(field));
}

// Pending text wins even when it is empty, so a memo just cleared reads as empty instead of
// showing its stored text.
Result<std::string> RecordBuffer::ReadMemo(int field) const
{
    if (Error error = Check(field, {FieldType::Memo}))
        return error;
    if (m_pending[field])
        return *m_pending[field];
    return ReadStoredMemo(field);
}

Result<std::string> RecordBuffer::ReadStoredMemo(int field) const
{
    if (Error error = Check(field, {FieldType::Memo}))
        return error;
    const auto block = MemoBlock(field);
    if (!block)
        return Error{ErrorKind::Damaged, {}, "memo field holds no block number"};
    // Block 0 means no memo, and is answered before the memo file is needed, so such records read
    // well without one.
    if (*block == 0)
        return std::string();
    if (!m_memo)
        return Error{ErrorKind::Damaged, {}, "memo file missing"};
    return m_memo->Read(*block);
}

// A failed read also comes back as empty text; call ReadMemo where the difference matters.
std::string RecordBuffer::Memo(int field) const
{
    auto text = ReadMemo(field);
    return text ? std::move(*text) : std::string();
}

// The block number in the record stays as it was, so ReadStoredMemo still finds the old text until
// the record's bytes are changed.
Error RecordBuffer::SetMemo(int field, std::string_view text)
{
    if (Error error = Check(field, {FieldType::Memo}))
        return error;
    m_pending[field] = std::string(text);
    return {};
}

// The fill covers the first byte too, which removes the deletion mark. The record number is kept.
void RecordBuffer::Blank()
{
    std::fill(m_bytes.begin(), m_bytes.end(), ' ');
    ClearPending();
}

// Empties the slots but keeps them, since they are indexed by field number.
void RecordBuffer::ClearPending()
{
    for (auto& pending : m_pending)
        pending.reset();
}

// A slot holding empty text counts as pending: clearing a memo is a change to be written.
bool RecordBuffer::HasPending() const
{
    return std::any_of(m_pending.begin(), m_pending.end(),
                       [](const auto& pending) { return pending.has_value(); });
}

} // namespace dbase
