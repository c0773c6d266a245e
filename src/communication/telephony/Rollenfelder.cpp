/*
 * Links the roles of form fields to columns of the address table and reads their values.
 * RoleFields looks the columns up once per form, and ReadRoleFields then uses the stored indexes
 * for whatever record the table stands on, so a walk over many records does no lookup by name.
 * SecondaryNumbers works apart from these two: it takes its fields from the document's mask and
 * opens the secondary-address table itself.
 */
#include "communication/telephony/Rollenfelder.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/FieldValue.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"

#include <algorithm>

std::vector<Rollenfeld> RoleFields(const FensterView& view, const AdressTabelle& table,
                                   const std::vector<int>& roles)
{
    std::vector<Rollenfeld> fields;
    for (const FensterView::Field& control : view.Fields()) {
        if (!control.edit ||
            std::find(roles.begin(), roles.end(), control.edit->Role()) == roles.end())
            continue;
        // A form field the table does not know is left out, so ReadRoleFields can use every index
        // unchecked, provided it gets the same table.
        const auto index = table.FieldIndex(control.edit->FieldName());
        if (index)
            fields.push_back({control.edit->Role(), control.edit->Group(), *index});
    }
    return fields;
}

// Each field gives one value, even an empty one, in the order of the fields.
std::vector<rufnummer::Feld> ReadRoleFields(const std::vector<Rollenfeld>& fields,
                                            AdressTabelle& table)
{
    std::vector<rufnummer::Feld> values;
    const dbase::RecordBuffer& record = table.Record();
    for (const Rollenfeld& field : fields) {
        const dbase::Field& column = table.Fields()[std::size_t(field.field)];
        QString text = FieldValue::Shown(column, record.Bytes(field.field));
        while (text.endsWith(u' '))
            text.chop(1);
        values.push_back({field.role, field.group, text});
    }
    return values;
}

QString FirstOfRole(const std::vector<rufnummer::Feld>& values, int role)
{
    // A field of blanks counts as empty, and a later field of the same role is taken instead.
    for (const rufnummer::Feld& value : values) {
        if (value.role == role && !value.text.trimmed().isEmpty())
            return value.text.trimmed();
    }
    return {};
}

QStringList SecondaryNumbers(FensterDoc& doc, const std::vector<int>& roles)
{
    QStringList numbers;
    // Only a positive number can be looked up; it is converted to unsigned below.
    if (!doc.HasSecondaryAddresses() || doc.CurrentNumber() <= 0)
        return numbers;
    // The secondary-address dialog's fields name their roles.
    std::vector<std::pair<int, QString>> fields;
    for (const MaskObject& object : doc.Mask()) {
        if (object.roleSet == 9 && !object.field.trimmed().isEmpty() &&
            std::find(roles.begin(), roles.end(), object.role) != roles.end())
            fields.emplace_back(object.role, object.field.trimmed().toUpper());
    }
    if (fields.empty())
        return numbers;
    const std::unique_ptr<NebenadressTabelle> table = NebenadressTabelle::Open(doc.Path());
    std::vector<std::uint32_t> recNos;
    if (!table || table->RecordsOf(unsigned(doc.CurrentNumber()), recNos))
        return numbers;
    dbase::Table& records = table->Table();
    for (std::uint32_t recNo : recNos) {
        // A record that cannot be reached ends the walk, and the numbers gathered so far are
        // returned.
        if (records.Go(recNo))
            break;
        for (const auto& [role, name] : fields) {
            const auto index = records.FieldIndex(name.toStdString());
            // A missing column costs only this field; the record's other fields are still read.
            if (!index)
                continue;
            QString text = FieldValue::Shown(records.Fields()[std::size_t(*index)],
                                             records.Record().Bytes(*index));
            while (text.endsWith(u' '))
                text.chop(1);
            // Rewriting comes before the duplicate check, so 0211/4711 and (0211) 4711 are listed
            // once.
            text = rufnummer::RewriteSlash(text);
            if (!text.isEmpty() && !numbers.contains(text))
                numbers << text;
        }
    }
    return numbers;
}
