#include "communication/telephony/Rollenfelder.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/FieldValue.h"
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
        const auto index = table.FieldIndex(control.edit->FieldName());
        if (index)
            fields.push_back({control.edit->Role(), control.edit->Group(), *index});
    }
    return fields;
}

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
    for (const rufnummer::Feld& value : values) {
        if (value.role == role && !value.text.trimmed().isEmpty())
            return value.text.trimmed();
    }
    return {};
}
