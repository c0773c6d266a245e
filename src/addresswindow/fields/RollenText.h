// What an address is called and how it is reached, read from the values of its fields by their
// roles: the first value of a role, the display name, the telephone number with its area code.
// The values come in field order, each with the role of its field.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Table.h"

#include <QString>

#include <utility>
#include <vector>

using RollenWerte = std::vector<std::pair<int, QString>>;

// The first non-empty value of the role, trimmed; an e-mail value counts only with an "@".
QString RoleFieldText(const RollenWerte& values, int role);
// "Name/Firma1" and "Name/Firma2", else "Vorname" and "Nachname", each pair joined by a blank.
QString DisplayName(const RollenWerte& values);
// The display name of the table's current record, by the roles of the mask's text fields: those
// of the address, or (secondary) those of the secondary-address dialog for a record of the
// secondary-address table.
QString RecordDisplayName(const dbase::Table& table, const std::vector<MaskObject>& mask,
                          bool secondary = false);
// "Telefon" as "(area code) number": from "0711/123456", or with "Nation. Vorwahl-Nr" in front
// of a number without one; a number already written with brackets stays as it is.
QString PhoneWithAreaCode(const RollenWerte& values);
