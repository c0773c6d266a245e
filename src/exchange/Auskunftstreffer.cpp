/*
 * Lays the twelve texts of a hit out as a fixed-length record: one table of names and lengths
 * yields the field list, the record length, the display columns and the cut that Fill makes.
 */
#include "exchange/Auskunftstreffer.h"

#include "foundation/GermanText.h"
#include "platform/Windows1252.h"

namespace Auskunftstreffer {

namespace {

struct Spalte
{
    const char* name;
    int length;
};
// The order must match the Column enum, since a hit's texts, the fields and this table share one
// index.
constexpr Spalte kColumns[kColumnCount] = {
    {"NAME", 254},  {"VORNAME", 170}, {"ZUSATZ", 134},    {"TITEL", 90},
    {"BERUF", 120}, {"STRASSE", 40},  {"HAUSNUMMER", 16}, {"PLZ", 5},
    {"ORT", 45},    {"VORWAHL", 10},  {"TELEFON", 24},    {"ANSCHLUSS", 10},
};

} // namespace

const std::vector<dbase::Field>& Fields()
{
    static const std::vector<dbase::Field> fields = [] {
        std::vector<dbase::Field> list;
        int offset = 1; // after the deletion flag
        for (const Spalte& column : kColumns) {
            list.push_back({.name = column.name,
                            .type = dbase::FieldType::Character,
                            .length = column.length,
                            .decimals = 0,
                            .offset = offset});
            // NAME starts at 1, VORNAME at 1 + 254 = 255 and ZUSATZ at 255 + 170 = 425.
            offset += column.length;
        }
        return list;
    }();
    return fields;
}

int RecordLength()
{
    // The last field starts at 909 and is 10 long, which makes 919 bytes with the deletion flag.
    const dbase::Field& last = Fields().back();
    return last.offset + last.length;
}

std::vector<ExportSpalte> Columns()
{
    std::vector<ExportSpalte> columns;
    for (int i = 0; i < kColumnCount; ++i) {
        const dbase::Field& field = Fields()[std::size_t(i)];
        columns.push_back({.name = FieldNameToDisplayName(QString::fromStdString(field.name)),
                           .field = i,
                           .source = field,
                           .hitColumn = i});
    }
    return columns;
}

void Fill(dbase::RecordBuffer& record, const Hit& hit)
{
    // The record must have been built on Fields(). Each text is cut after encoding, so the limit
    // counts Windows-1252 bytes.
    record.Blank();
    for (int i = 0; i < kColumnCount; ++i)
        record.SetText(
            i, cp1252::Encode(hit[std::size_t(i)]).substr(0, std::size_t(kColumns[i].length)));
}

} // namespace Auskunftstreffer
