// The hits of the directory lookup as the export wizard writes them: twelve texts per hit, held
// as a record of twelve character fields named after the lookup's columns, so that every writer
// takes them as it takes the records of an address file.
#pragma once

#include "dbase/Field.h"
#include "dbase/RecordBuffer.h"
#include "exchange/ExportSpalte.h"

#include <QString>

#include <array>
#include <vector>

namespace Auskunftstreffer {

// The columns by index: name, first name, addition, title, profession, street, house number,
// postal code, place, area code, number and the kind of the number.
inline constexpr int kColumnCount = 12;
enum Column : int
{
    Name,
    FirstName,
    Addition,
    Title,
    Profession,
    Street,
    HouseNumber,
    PostalCode,
    Place,
    AreaCode,
    Number,
    Kind, // "Fax" or "Handy" in it for a fax or mobile number
};
using Hit = std::array<QString, kColumnCount>;

// The fields of the record, each as long as the directory's column ("NAME", 254 and so on).
const std::vector<dbase::Field>& Fields();
int RecordLength();
// The columns as the field lists offer them, by index, under their display names.
std::vector<ExportSpalte> Columns();
// Puts a hit into the record, each text cut to its field.
void Fill(dbase::RecordBuffer& record, const Hit& hit);

} // namespace Auskunftstreffer
