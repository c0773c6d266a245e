/*
 * Carries a record into another table's buffer and supplies the number keys written over it.
 * CopyRecordBytes only fills the buffer: the caller then sets the number fields with SetText and
 * NumberText and appends. Fields are paired by position, which is why SameLayout compares shapes
 * in order and not names.
 */
#include "filework/RecordBytes.h"

#include "addressfile/SystemFields.h"
#include "dbase/TableIndex.h"

bool SameLayout(const dbase::Table& a, const dbase::Table& b)
{
    if (a.RecordLength() != b.RecordLength() || a.Fields().size() != b.Fields().size())
        return false;
    for (std::size_t i = 0; i < a.Fields().size(); ++i) {
        const dbase::Field& x = a.Fields()[i];
        const dbase::Field& y = b.Fields()[i];
        if (x.type != y.type || x.length != y.length || x.decimals != y.decimals)
            return false;
    }
    return true;
}

dbase::Error CopyRecordBytes(const dbase::RecordBuffer& from, dbase::Table& to)
{
    // Blanking first leaves no value of the previous record in a target field that has no partner
    // in the source.
    to.Blank();
    dbase::RecordBuffer& record = to.Record();
    const auto& fields = to.Fields();
    for (int i = 0; i < int(fields.size()) && i < int(from.Fields().size()); ++i) {
        if (fields[size_t(i)].type == dbase::FieldType::Memo) {
            auto memo = from.ReadMemo(i);
            if (!memo)
                return memo.GetError();
            if (!memo->empty())
                if (dbase::Error error = record.SetMemo(i, *memo))
                    return error;
            continue;
        }
        if (dbase::Error error = record.SetBytes(i, from.Bytes(i)))
            return error;
    }
    return {};
}

void SetText(dbase::Table& table, const char* field, const std::string& text)
{
    if (const auto index = table.FieldIndex(field))
        table.Record().SetText(*index, text);
}

std::string NumberText(int number)
{
    std::string digits = std::to_string(number);
    // 42 becomes 00000042; a number of nine digits is not cut.
    if (digits.size() < 8)
        digits.insert(0, 8 - digits.size(), '0');
    return digits;
}

// The highest address number a live record holds; 0 in an empty file.
dbase::Error HighestNumber(AdressTabelle& table, int& highest)
{
    // Set before the check, so a file without the index or the tag leaves 0 here besides the
    // error.
    highest = 0;
    if (!dbase::ProductionIndexOf(table.Table()) ||
        !table.FindTag(QString::fromLatin1(SystemFields::kNumberTag)))
        return {dbase::ErrorKind::NotFound, {}, "no number tag"};
    return table.HighestNumber(highest);
}
