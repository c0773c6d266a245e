/*
 * Builds the fixed part of an address table's structure and derives its index tags from the mask.
 * TagCatalogue collects the tags in a fixed order: base tags, duplicate tag, quick-search tags,
 * address-number tags, sort orders. The order matters, because the tags derived from single mask
 * objects and sort definitions pass through AddUnique, where the first holder of a name wins.
 * Names from the mask are normalised by NameOf and looked up among the table's fields before they
 * enter an expression.
 */
#include "addressfile/SystemFields.h"

#include "addressfile/checks/FeldPruefung.h"
#include "dbase/Names.h"

#include <algorithm>
#include <set>

namespace SystemFields {
namespace {

using dbase::Field;
using dbase::FieldType;
using dbase::TagDefinition;

const Field* Find(const std::vector<Field>& fields, const std::string& name)
{
    const auto it = std::find_if(fields.begin(), fields.end(),
                                 [&](const Field& field) { return field.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

// Mask text enters a tag expression only as the name of a field the table has.
const Field* ExistingField(const std::vector<Field>& fields, const std::string& name)
{
    return dbase::IsFieldName(name) ? Find(fields, name) : nullptr;
}

// Field names are compared exactly, so mask text is trimmed and put in upper case before any
// lookup.
std::string NameOf(const QString& text)
{
    return text.trimmed().toUpper().toStdString();
}

// Drops a tag silently when its name is invalid or already taken, so one bad mask entry costs its
// own tag and not the rest of the catalogue.
void AddUnique(std::vector<TagDefinition>& tags, TagDefinition tag)
{
    if (!dbase::IsTagName(tag.name))
        return;
    for (const TagDefinition& existing : tags) {
        if (existing.name == tag.name)
            return;
    }
    tags.push_back(std::move(tag));
}

} // namespace

// Each form yields text, so parts can be joined with "+" into one key. A text field NAME of length
// 30 with count 5 gives UPPER(SUBSTR(NAME,1,5)), with count 30 UPPER(NAME); a numeric BETRAG with
// 2 decimals and count 10 gives STR(BETRAG,10,2).
std::string KeyPart(const Field& field, int count)
{
    const std::string& name = field.name;
    switch (field.type) {
    case FieldType::Date:
        // DTOS writes year, month and day in that order, so the order of the text is the order of
        // the dates.
        return "DTOS(" + name + ")";
    case FieldType::Logical:
        // True becomes A and false B, so records with a yes sort before the others in an ascending
        // order.
        return "IIF(" + name + ",'A','B')";
    case FieldType::Numeric:
    case FieldType::Float:
        return "STR(" + name + "," + std::to_string(count) + "," + std::to_string(field.decimals) +
               ")";
    default:
        if (count >= field.length)
            return "UPPER(" + name + ")";
        return "UPPER(SUBSTR(" + name + ",1," + std::to_string(count) + "))";
    }
}

std::vector<Field> Definitions()
{
    const auto text = [](const char* name, int length) {
        return Field{name, FieldType::Character, length, 0, 0};
    };
    return {text("NUMER", 8),
            text("CTY_NR1", 8),
            text("CTY_PL1", 1),
            text("CTY_PP1", 1),
            text("CTY_NR2", 8),
            text("CTY_PL2", 1),
            text("CTY_PP2", 1),
            text("SE_NAME", 35),
            Field{"SE_DATE", FieldType::Date, 8, 0, 0},
            text("SA_NAME", 35),
            Field{"SA_DATE", FieldType::Date, 8, 0, 0},
            Field{"MEMO1", FieldType::Memo, 10, 0, 0},
            Field{"MEMO2", FieldType::Memo, 10, 0, 0},
            Field{"MEMO3", FieldType::Memo, 10, 0, 0}};
}

void AddSystemFields(std::vector<Field>& fields)
{
    for (Field& field : Definitions())
        fields.push_back(std::move(field));
}

// Compares names only; a field with the right name but another type or length counts as present.
std::string FirstMissing(const std::vector<Field>& fields)
{
    for (const Field& wanted : Definitions()) {
        if (!Find(fields, wanted.name))
            return wanted.name;
    }
    return {};
}

// The two filters exclude each other: a record marked deleted is found by its number under
// DEL_TAG, any other under NR_TAG.
void AddBaseTags(std::vector<TagDefinition>& tags)
{
    tags.push_back({kDeletedTag, kNumber, "DELETED()", false, false});
    tags.push_back({kNumberTag, kNumber, ".NOT.DELETED()", false, false});
}

std::string DuplicateKey(const std::vector<MaskObject>& mask, const std::vector<Field>& fields)
{
    std::string key;
    for (const DublettenEintrag& entry : ::DuplicateDefinition(mask)) {
        const std::string name = NameOf(entry.field);
        const int count = entry.count;
        const Field* field = ExistingField(fields, name);
        if (!field)
            continue;
        // The plus is set only once a part is there, so skipped entries leave no stray operator.
        if (!key.empty())
            key += "+";
        key += KeyPart(*field, count);
    }
    return key;
}

std::vector<TagDefinition> TagCatalogue(const std::vector<MaskObject>& mask,
                                        const std::vector<Field>& fields)
{
    std::vector<TagDefinition> tags;
    AddBaseTags(tags);
    const std::string duplicateKey = DuplicateKey(mask, fields);
    if (!duplicateKey.empty())
        tags.push_back({kDuplicateTag, duplicateKey, ".NOT.DELETED()", false, false});

    for (const MaskObject& object : mask) {
        const bool searchable =
            object.kind == MaskKind::Edit || object.kind == MaskKind::AddressNumber;
        if (!searchable || object.InSecondaryDialog() || !object.quickSearch)
            continue;
        const std::string name = NameOf(object.field);
        const Field* field = ExistingField(fields, name);
        if (!field)
            continue;
        // Search keys take at most 30 characters: a length of 30 stays, 31 or 50 becomes 30.
        const int length = object.length < 31 ? object.length : 30;
        // A field that the table keeps as no text is searched by its own value, whatever the
        // mask says of it: a text key over it would stop the whole index.
        const bool text = field->type == FieldType::Character && object.type == 0;
        const std::string expression =
            !text ? name : "UPPER(SUBSTR(" + name + ",0," + std::to_string(length) + "))";
        AddUnique(tags, {name + "_", expression, ".NOT.DELETED()", false, false});
    }
    for (const MaskObject& object : mask) {
        if (object.kind != MaskKind::AddressNumber || object.InSecondaryDialog())
            continue;
        const std::string name = NameOf(object.field);
        // This tag has no filter, so the numbers of deleted records are in it too. The "$" keeps
        // its name apart from the quick-search tag, which ends in "_".
        if (ExistingField(fields, name))
            AddUnique(tags, {name + "$", name, "", false, false});
    }

    // Sort orders: the first run of sort-definition records, grouped by their name. Every record
    // counts, the first of the mask included.
    std::string current;
    TagDefinition sort;
    bool inRun = false, runEnded = false;
    // Closes the sort order collected so far. One in which no part named an existing field has an
    // empty expression and gets no tag.
    const auto finish = [&] {
        if (!sort.expression.empty())
            AddUnique(tags, sort);
        sort = {};
    };
    for (const MaskObject& object : mask) {
        if (object.kind != MaskKind::SortDefinition) {
            if (inRun)
                runEnded = true;
            continue;
        }
        // Sort records that come after another kind of object has ended the first run are ignored.
        if (runEnded)
            break;
        inRun = true;
        const std::string name = NameOf(object.text);
        // A new name closes the order before it. Two records named ORTNAME, for ORT with 20 and
        // NAME with 10 characters of longer text fields, become one tag over
        // UPPER(SUBSTR(ORT,1,20))+UPPER(SUBSTR(NAME,1,10)).
        if (name != current) {
            finish();
            current = name;
            sort.name = name;
            sort.filter = ".NOT.DELETED()";
        }
        const std::string fieldName = NameOf(object.field);
        const Field* field = ExistingField(fields, fieldName);
        if (!field)
            continue;
        if (!sort.expression.empty())
            sort.expression += "+";
        // A sort record carries its character count in the width of its rectangle. The direction
        // is overwritten with each part, so the last part with an existing field decides it for
        // the whole tag.
        sort.expression += KeyPart(*field, object.rect.width());
        sort.descending = object.type >= 1;
    }
    // The last order has no following name to close it.
    finish();
    return tags;
}

} // namespace SystemFields
