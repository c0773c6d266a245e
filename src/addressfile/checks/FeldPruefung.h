// The checks a record passes before it is saved, apart from the form that shows it: address-number
// fields cleaned and tested for uniqueness through their "$" tag, and the duplicate check, whose
// key is computed by DBL_TAG's own expression from the record about to be stored, so that it
// always agrees with the keys in the tag.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/RecordAccess.h"
#include "dbase/Table.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The highest number an address-number field holds; it is also the last one proposed, so it is
// kept when typed.
inline constexpr qint64 HighestAddressNumber = 999999999;

// The digits of the text read as one number; nothing when it is not within 1 to 999999999.
std::optional<qint64> CleanAddressNumber(const QString& typed);
// The number as an address-number field shows it: nine digits with leading zeros, or plain.
QString AddressNumberText(qint64 number, bool leadingZeros);

// True when another record than ownRecNo (0 for a new record) holds the number in the field's
// "$" tag and is not deleted. A field without such a tag is never taken.
dbase::Error AddressNumberTaken(dbase::Table& table, const QString& field, qint64 number,
                                std::uint32_t ownRecNo, bool& taken);

// One entry of the duplicate definition: a field and the number of leading characters compared.
struct DublettenEintrag
{
    QString field;
    int count = 0;
};
// The mask's duplicate definition in mask order; entries that compare 0 characters are left out.
std::vector<DublettenEintrag> DuplicateDefinition(const std::vector<MaskObject>& mask);

// The records whose duplicate key equals that of the record about to be stored, other than
// ownRecNo (0 for a new record), in tag order. Empty without DBL_TAG. With ignoreEmpty, a record
// whose fields of the definition are all blank is not checked.
dbase::Error FindDuplicates(dbase::Table& table, const dbase::RecordAccess& record,
                            const std::vector<DublettenEintrag>& definition, std::uint32_t ownRecNo,
                            bool ignoreEmpty, std::vector<std::uint32_t>& duplicates);

// The title of the duplicate list: "Dublette? (" and the texts of the definition's fields (each cut
// to its count, empty ones left out) joined by ", ", then ")".
QString DuplicateListTitle(const std::vector<DublettenEintrag>& definition,
                           const std::vector<QString>& texts);
