/*
 * Passes lookup entries to the exchange's text writer by way of a dBASE record laid out here, with
 * eight character fields. Fields, headings and the values of an entry share one index, so their
 * order has to agree. A missing right or a failed open, write or close ends in false.
 */
#include "lookup/EintragsExport.h"

#include "dbase/RecordBuffer.h"
#include "exchange/TextWriter.h"
#include "exchange/Textoptionen.h"
#include "foundation/Messages.h"
#include "platform/Windows1252.h"
#include "resources/texts/Exchange.h"
#include "shell/Session.h"

namespace {

constexpr int kTextFormat = 21; // delimited text
constexpr int kWidth = 60;

} // namespace

bool ExportLookupEntries(const std::vector<Teilnehmer>& entries, const QString& path)
{
    if (!Session::Current().Has(Right::Export)) {
        ShowMessageById(text::NoRightToExport);
        return false;
    }
    const QStringList names = {QStringLiteral("Name"),    QStringLiteral("Vorname"),
                               QStringLiteral("Straße"),  QStringLiteral("Hausnummer"),
                               QStringLiteral("PLZ"),     QStringLiteral("Ort"),
                               QStringLiteral("Vorwahl"), QStringLiteral("Telefon")};
    std::vector<dbase::Field> fields;
    std::vector<ExportSpalte> columns;
    // The first byte of a dBASE record is its deletion mark, so the fields begin at 1. After eight
    // fields of 60 bytes offset is 481, which then serves as the record length.
    int offset = 1;
    for (int i = 0; i < names.size(); ++i) {
        std::string name = "SPALTE0";
        // One digit covers SPALTE0 to SPALTE7; more than ten columns would need longer names.
        name.back() = char('0' + i);
        const dbase::Field field{.name = name,
                                 .type = dbase::FieldType::Character,
                                 .length = kWidth,
                                 .decimals = 0,
                                 .offset = offset};
        offset += kWidth;
        fields.push_back(field);
        columns.push_back({.name = names[i], .field = i, .source = field});
    }
    TextWriter writer(kTextFormat, Textoptionen::PresetFor(kTextFormat), false);
    if (!writer.Open(path, columns))
        return false;
    dbase::RecordBuffer record(fields, offset, nullptr);
    for (const Teilnehmer& entry : entries) {
        record.Blank();
        const QString values[] = {entry.name,        entry.firstName,  entry.street,
                                  entry.houseNumber, entry.postalCode, entry.place,
                                  entry.areaCode,    entry.phone};
        // Encoding comes before cutting: Windows-1252 has one byte per character, so the cut at 60
        // bytes cannot split one.
        for (int i = 0; i < names.size(); ++i)
            record.SetText(i, cp1252::Encode(values[i]).substr(0, kWidth));
        if (!writer.Write(record)) {
            writer.Close();
            return false;
        }
    }
    return writer.Close();
}
