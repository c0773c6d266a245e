// The fields of an address form that hold names and numbers, by role and address group, and
// their values in the record on which the table stands: what the telephone, the fax and the
// caller search read, for the shown record as for every record of a walk.
#pragma once

#include "communication/telephony/Rufnummer.h"

#include <vector>

class AdressTabelle;
class FensterDoc;
class FensterView;

struct Rollenfeld
{
    int role = 0;
    int group = 0;
    int field = -1; // index in the address table
};

// The form's fields with one of the roles, in form order.
std::vector<Rollenfeld> RoleFields(const FensterView& view, const AdressTabelle& table,
                                   const std::vector<int>& roles);
// Their values in the table's current record, trimmed at the right.
std::vector<rufnummer::Feld> ReadRoleFields(const std::vector<Rollenfeld>& fields,
                                            AdressTabelle& table);
// The first non-empty value of the role; empty when none.
QString FirstOfRole(const std::vector<rufnummer::Feld>& values, int role);

// The numbers of the roles that the current record's secondary addresses hold, in the order of
// their numbers, each with a slash form rewritten (no codes are put in front).
QStringList SecondaryNumbers(FensterDoc& doc, const std::vector<int>& roles);
