/*
 * Translates the field objects of a mask into table fields and tells whether a changed mask needs
 * its table or index rebuilt. Mask objects become descriptions with normalised names and types,
 * and descriptions become table fields with lengths forced into range. The comparisons run on
 * those finished fields, not on the raw mask values, so a difference that would not reach the
 * table causes no rebuild. Main and secondary fields are described separately, chosen by the same
 * flag.
 */
#include "addressfile/rebuild/FeldBeschreibung.h"

#include <QSet>

#include <algorithm>

namespace {

constexpr int MaxUserFields = 100;

bool Belongs(const MaskObject& object, bool secondary)
{
    return object.IsFieldObject() && object.InSecondaryDialog() == secondary;
}

QString NormalName(const QString& field)
{
    // "Plz Ort" becomes "PLZORT", so spelling a name with other case or blanks does not make it
    // another field.
    QString name = field.toUpper();
    name.remove(u' ');
    return name;
}

// The data type a field object gives its table field.
int TypeOf(const MaskObject& object)
{
    // The numbers are those MakeField reads: 1 numeric, 2 date, 3 logical, and 0 for character,
    // which also takes an edit's type outside 1 to 3.
    switch (object.kind) {
    case MaskKind::Edit:
        return object.type >= 1 && object.type <= 3 ? object.type : 0;
    case MaskKind::CheckBox:
        return 3;
    default:
        return 0;
    }
}

// A typed field of the secondary-address table has the length of its type.
int SecondaryLength(int type, int length)
{
    switch (type) {
    case 1:
        return 15;
    case 2:
        return 8;
    case 3:
        return 1;
    default:
        return length;
    }
}

dbase::Field MakeField(const QString& name, int type, int length, int decimals)
{
    using dbase::FieldType;
    // Starts as a character field of 1 to 254 characters; the typed cases below replace type and
    // length.
    dbase::Field field{name.toStdString(), FieldType::Character, std::clamp(length, 1, 254), 0};
    switch (type) {
    case 1:
        field.type = FieldType::Numeric;
        field.length = std::clamp(length, 1, 20);
        // Two places of the length stay free of decimals: length 10 with 12 decimals asked gives
        // 8, length 20 with 18 asked gives 15, and a length of 1 or 2 gives none.
        field.decimals =
            field.length > 2 ? std::clamp(decimals, 0, std::min(15, field.length - 2)) : 0;
        break;
    case 2:
        field.type = FieldType::Date;
        field.length = 8;
        break;
    case 3:
        field.type = FieldType::Logical;
        field.length = 1;
        break;
    default:
        break;
    }
    return field;
}

} // namespace

// Several objects may show the same field: the first one decides its type and length, and later
// ones are skipped, as are objects without a field name. Fields beyond the hundredth are left out,
// so a change to them alone is not seen by the comparisons either.
std::vector<dbase::Field> TableFields(const std::vector<FeldBeschreibung>& descriptions)
{
    std::vector<dbase::Field> fields;
    QSet<QString> names;
    for (const FeldBeschreibung& description : descriptions) {
        if (description.name.isEmpty() || names.contains(description.name))
            continue;
        if (int(fields.size()) >= MaxUserFields)
            break;
        names.insert(description.name);
        fields.push_back(TableField(description));
    }
    return fields;
}

// The order of the fields does not count: a table keeps its own, and every reader goes by name.
namespace {

// Takes both lists by value, because sorting must not disturb the caller's order.
bool SameFields(std::vector<dbase::Field> a, std::vector<dbase::Field> b)
{
    const auto byName = [](const dbase::Field& x, const dbase::Field& y) {
        return x.name < y.name;
    };
    std::sort(a.begin(), a.end(), byName);
    std::sort(b.begin(), b.end(), byName);
    // Given both ends, std::equal also returns false for lists of different size.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const dbase::Field& x, const dbase::Field& y) {
                          return x.name == y.name && x.type == y.type && x.length == y.length &&
                                 x.decimals == y.decimals;
                      });
}

// The suffix keeps the two uses apart: "NR" gives "NR_" for the search and "NR$" for the address
// number, so switching from one to the other changes the set although the name stays.
QSet<QString> IndexedNames(const std::vector<FeldBeschreibung>& descriptions)
{
    QSet<QString> names;
    for (const FeldBeschreibung& description : descriptions) {
        if (description.search)
            names.insert(description.name + u'_');
        if (description.addressNumber)
            names.insert(description.name + u'$');
    }
    return names;
}

} // namespace

std::vector<FeldBeschreibung> DescribeFields(const std::vector<MaskObject>& objects, bool secondary)
{
    std::vector<FeldBeschreibung> descriptions;
    for (const MaskObject& object : objects) {
        if (!Belongs(object, secondary))
            continue;
        FeldBeschreibung description;
        description.name = NormalName(object.field);
        description.type = TypeOf(object);
        description.length = object.length;
        description.decimals = object.decimals;
        // Secondary fields carry neither flag, so they add nothing to the indexed names.
        description.search = !secondary && object.quickSearch;
        description.addressNumber = !secondary && object.kind == MaskKind::AddressNumber;
        descriptions.push_back(description);
    }
    return descriptions;
}

dbase::Field TableField(const MaskObject& object)
{
    return MakeField(NormalName(object.field), TypeOf(object), object.length, object.decimals);
}

dbase::Field TableField(const FeldBeschreibung& description)
{
    return MakeField(description.name, description.type, description.length, description.decimals);
}

RebuildKind CompareFieldLists(const std::vector<FeldBeschreibung>& opened,
                              const std::vector<MaskObject>& objects)
{
    const std::vector<FeldBeschreibung> now = DescribeFields(objects, false);
    // Tested first, so when both fields and indexed names differ the answer is Fields.
    if (!SameFields(TableFields(opened), TableFields(now)))
        return RebuildKind::Fields;
    if (IndexedNames(opened) != IndexedNames(now))
        return RebuildKind::Index;
    return RebuildKind::None;
}

void NormaliseSecondaryLengths(std::vector<MaskObject>& objects)
{
    // Changes the caller's objects. Only edits need it: an edit of type 1 gets length 15, one of
    // type 0 keeps its own, and a check box gets length 1 from MakeField anyway.
    for (MaskObject& object : objects)
        if (Belongs(object, true) && object.kind == MaskKind::Edit)
            object.length = SecondaryLength(TypeOf(object), object.length);
}

bool CompareSecondaryFields(const std::vector<FeldBeschreibung>& opened,
                            std::vector<MaskObject>& objects)
{
    // The objects keep their normalised lengths after the call, whatever the answer is.
    NormaliseSecondaryLengths(objects);
    // A mask without any secondary field counts as unchanged, even if the opened one had some.
    if (DescribeFields(objects, true).empty())
        return false;
    // Both sides as they will be built, so that a length the table never had counts for nothing.
    std::vector<FeldBeschreibung> before = opened;
    // A numeric field described with length 10 is compared as 15, the length its object was just
    // given, and so is no difference.
    for (FeldBeschreibung& description : before)
        description.length = SecondaryLength(description.type, description.length);
    return !SameFields(TableFields(before), TableFields(DescribeFields(objects, true)));
}
