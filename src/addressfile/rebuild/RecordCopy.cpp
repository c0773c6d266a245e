/*
 * Pairs the fields of two tables once, then carries the records over one at a time through the new
 * table's record buffer. Numbers pass through ConvertNumber, which works on the decimal digits as
 * text, so no binary floating point can alter a value. One batch spans the whole run, and once it
 * has begun each return ends it first. The result starts as Failed, so the error paths return it
 * unchanged.
 */
#include "addressfile/rebuild/RecordCopy.h"

#include "addressfile/TableHelpers.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Rebuild.h"

#include <algorithm>
#include <vector>

namespace {

// The two numeric types count as one here, so a change between them still carries the values over.
bool IsNumber(dbase::FieldType type)
{
    return type == dbase::FieldType::Numeric || type == dbase::FieldType::Float;
}

// Adds one to the digit string at its last place, carrying; "99" becomes "100".
void Increment(std::string& digits)
{
    // "199" becomes "200". An empty string becomes "1", which rounding ".5" to no decimals relies
    // on.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// How a field of the new table is filled from the old one.
struct FieldMap
{
    int to;
    int from;
    bool number;
    bool memo;
};

// Goes by the new table's fields. One without an old namesake, or whose type changed other than
// between the numeric types, gets no entry, and the copy leaves it blank.
std::vector<FieldMap> MapFields(const dbase::Table& from, const dbase::Table& to)
{
    std::vector<FieldMap> map;
    const auto& fields = to.Fields();
    for (int i = 0; i < int(fields.size()); ++i) {
        const auto old = from.FieldIndex(fields[i].name);
        if (!old)
            continue;
        const dbase::FieldType oldType = from.Fields()[*old].type;
        const bool number = IsNumber(fields[i].type) && IsNumber(oldType);
        if (!number && oldType != fields[i].type)
            continue;
        map.push_back({i, *old, number, fields[i].type == dbase::FieldType::Memo});
    }
    return map;
}

} // namespace

// For length 6 and 2 decimals, "12.345" splits into "12" and "345"; the third decimal rounds 1234
// up to 1235, and the result is " 12.35", padded on the left to the full width.
std::optional<std::string> ConvertNumber(std::string_view stored, const dbase::Field& field)
{
    std::string text(stored);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    if (text.empty())
        return std::string(std::size_t(field.length), ' ');
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        text.erase(0, 1);
    }
    const auto point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    // A second point ends up in the fraction and is refused here, as are exponents and any other
    // character that is no digit.
    if ((whole + fraction).find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;

    const auto decimals = std::size_t(std::max(field.decimals, 0));
    // Must be read before the resize below cuts the deciding digit off. The sign is already set
    // aside, so rounding up the digits means away from zero.
    const bool roundUp = fraction.size() > decimals && fraction[decimals] >= '5';
    fraction.resize(decimals, '0');
    std::string digits = whole + fraction;
    if (roundUp)
        Increment(digits);
    // Split from the end, since a carry may have lengthened the whole part: "9.99" with one
    // decimal becomes 99, then 100, and so "10" and "0".
    whole = digits.substr(0, digits.size() - decimals);
    fraction = digits.substr(digits.size() - decimals);
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.empty())
        whole.push_back('0');
    // A value rounded to zero loses its sign: "-0.004" with two decimals gives "0.00".
    if (digits.find_first_not_of('0') == std::string::npos)
        negative = false;

    std::string result;
    if (negative)
        result.push_back('-');
    result.append(whole);
    if (decimals > 0) {
        result.push_back('.');
        result.append(fraction);
    }
    const auto width = std::size_t(std::max(field.length, 0));
    // The sign and the point take up width too: "-12.50" needs 6. A number too wide is refused, as
    // cutting digits would make it another number.
    if (result.size() > width)
        return std::nullopt;
    result.insert(result.begin(), width - result.size(), ' ');
    return result;
}

RecordCopyResult CopyRecords(dbase::Table& from, dbase::Table& to, const QString& title)
{
    RecordCopyResult result;
    const std::uint32_t count = from.RecCount();
    const std::vector<FieldMap> map = MapFields(from, to);
    if (dbase::Error error = to.BeginBatch()) {
        ReportWriteError(error);
        return result;
    }
    LongRun run({.kind = ProgressKind::Copy, .title = title, .label = title, .total = count});
    for (std::uint32_t recNo = 1; recNo <= count; ++recNo) {
        if (!run.Step(recNo - 1)) {
            to.EndBatch();
            ShowMessageById(text::RebuildCancelled, Buttons::Ok, Icon::Information);
            result.outcome = RecordCopyResult::Outcome::Cancelled;
            return result;
        }
        if (from.Go(recNo)) {
            to.EndBatch();
            ShowMessageById(text::TableLockedForReading, Buttons::Ok, Icon::Error);
            return result;
        }
        const dbase::RecordBuffer& old = from.Record();
        // Skipped records leave no gap, so later ones get lower record numbers in the new table.
        if (old.Deleted())
            continue;
        // Clears what the previous record left in the buffer; unmapped fields, empty memos and
        // refused numbers are not written below and rely on this.
        to.Blank();
        dbase::RecordBuffer& record = to.Record();
        dbase::Error error;
        for (const FieldMap& field : map) {
            const dbase::Field& target = to.Fields()[field.to];
            if (field.memo) {
                auto memo = old.ReadMemo(field.from);
                if (!memo) {
                    error = memo.GetError();
                    break;
                }
                if (!memo->empty())
                    error = record.SetMemo(field.to, *memo);
            } else if (field.number) {
                // Counts values, not records: two refused numbers in one record add two, and the
                // record is still copied.
                if (auto converted = ConvertNumber(old.Bytes(field.from), target))
                    error = record.SetBytes(field.to, *converted);
                else
                    ++result.droppedValues;
            } else {
                const std::string_view bytes = old.Bytes(field.from);
                error = record.SetBytes(field.to, bytes.substr(0, std::size_t(target.length)));
            }
            if (error)
                break;
        }
        // The breaks above leave just the field loop, so this test keeps a half-filled record from
        // being appended.
        if (!error)
            error = to.Append();
        if (error) {
            to.EndBatch();
            ReportWriteError(error);
            return result;
        }
        ++result.copied;
        run.SetCounter(GroupedNumber(result.copied) + QStringLiteral(" von ") +
                       GroupedNumber(count));
    }
    // Ending the batch can still fail, so Done is set only afterwards; Rebuild puts the new table
    // in place on no other outcome.
    if (dbase::Error error = to.EndBatch()) {
        ReportWriteError(error);
        return result;
    }
    result.outcome = RecordCopyResult::Outcome::Done;
    return result;
}
