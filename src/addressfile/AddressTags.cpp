/*
 * Turns mask objects into index tags, each with a key expression, a filter and a direction.
 * MaskTags makes three passes, for the duplicate key, the field tags and the sort orders, and
 * their sequence fixes the order of the result. Field names go through NameOf and FindField before
 * they enter an expression, KeyPart writes the pieces of compound keys, and AddOnce drops unusable
 * or repeated tag names.
 */
#include "addressfile/AddressTags.h"

#include "dbase/Names.h"

#include <algorithm>

namespace {

constexpr const char* NotDeleted = ".NOT.DELETED()";

// Joins the pieces; also keeps the compiler's string warnings quiet where operator+ would not.
std::string Join(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (auto piece : pieces)
        text.append(piece);
    return text;
}

// Names are compared exactly later on, so " ort " in the mask matches a field ORT only after this.
std::string NameOf(const QString& text)
{
    return text.trimmed().toUpper().toStdString();
}

// The result points into fields and is valid only while that vector is unchanged.
const dbase::Field* FindField(const std::vector<dbase::Field>& fields, const std::string& name)
{
    if (!dbase::IsFieldName(name))
        return nullptr;
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [&](const dbase::Field& field) { return field.name == name; });
    return found == fields.end() ? nullptr : &*found;
}

// One part of a duplicate or sort key: the field's first count characters, by its type.
std::string KeyPart(const dbase::Field& field, int count)
{
    const std::string& name = field.name;
    switch (field.type) {
    case dbase::FieldType::Date:
        return Join({"DTOS(", name, ")"});
    case dbase::FieldType::Logical:
        return Join({"IIF(", name, ",'A','B')"});
    case dbase::FieldType::Numeric:
        return Join(
            {"STR(", name, ",", std::to_string(count), ",", std::to_string(field.decimals), ")"});
    default:
        // For a character field ORT of length 30, count 10 gives UPPER(SUBSTR(ORT,1,10)) and count
        // 30 gives UPPER(ORT).
        if (count >= field.length)
            return Join({"UPPER(", name, ")"});
        return Join({"UPPER(SUBSTR(", name, ",1,", std::to_string(count), "))"});
    }
}

// The first tag of a name wins; a later one is dropped silently, even with another expression.
void AddOnce(std::vector<AddressTag>& tags, AddressTag tag)
{
    if (!dbase::IsTagName(tag.name))
        return;
    const bool known = std::any_of(tags.begin(), tags.end(),
                                   [&](const AddressTag& other) { return other.name == tag.name; });
    if (!known)
        tags.push_back(std::move(tag));
}

} // namespace

void AddBaseTags(std::vector<AddressTag>& tags)
{
    tags.push_back({"DEL_TAG", "NUMER", "DELETED()"});
    // The two filters are opposites, so a record is in exactly one of these tags.
    tags.push_back({"NR_TAG", "NUMER", NotDeleted});
}

std::vector<AddressTag> MaskTags(const std::vector<MaskObject>& mask,
                                 const std::vector<dbase::Field>& fields)
{
    std::vector<AddressTag> tags;

    std::string duplicateKey;
    for (const auto& object : mask) {
        if (object.kind != MaskKind::DuplicateDefinition || object.rect.width() <= 0)
            continue;
        if (const auto* field = FindField(fields, NameOf(object.text)))
            duplicateKey = Join({duplicateKey, duplicateKey.empty() ? "" : "+",
                                 KeyPart(*field, object.rect.width())});
    }
    if (!duplicateKey.empty())
        tags.push_back({"DBL_TAG", duplicateKey, NotDeleted});

    for (const auto& object : mask) {
        const bool edit = object.kind == MaskKind::Edit;
        const bool number = object.kind == MaskKind::AddressNumber;
        if ((!edit && !number) || object.InSecondaryDialog())
            continue;
        const std::string name = NameOf(object.field);
        if (!FindField(fields, name))
            continue;
        if (object.quickSearch) {
            // The start position 0 is kept as the stored expression has always had it.
            const int n = object.length < 31 ? object.length : 30;
            // With type 0 and length 40, ORT gets the tag ORT_ on its first 30 characters, in
            // upper case; any other type indexes the plain field.
            AddOnce(tags,
                    {name + "_",
                     object.type != 0 ? name
                                      : "UPPER(SUBSTR(" + name + ",0," + std::to_string(n) + "))",
                     NotDeleted});
        }
        // Without a filter the tag holds deleted records too. AdressTabelle::NextFieldNumber looks
        // it up by this "$" name and adds one to the number in its last record.
        if (number)
            AddOnce(tags, {Join({name, "$"}), name, ""});
    }

    // The first run of sort-definition records after the first record; consecutive records of
    // one name make one tag.
    std::size_t at = 1;
    while (at < mask.size() && mask[at].kind != MaskKind::SortDefinition)
        ++at;
    while (at < mask.size() && mask[at].kind == MaskKind::SortDefinition) {
        const std::string tagName = NameOf(mask[at].text);
        AddressTag tag{tagName, "", NotDeleted};
        // The first test always matches, as tagName comes from this same record, so at moves on
        // and the outer loop ends.
        for (; at < mask.size() && mask[at].kind == MaskKind::SortDefinition &&
               NameOf(mask[at].text) == tagName;
             ++at) {
            const auto* field = FindField(fields, NameOf(mask[at].field));
            if (!field)
                continue;
            tag.expression = Join({tag.expression, tag.expression.empty() ? "" : "+",
                                   KeyPart(*field, mask[at].rect.width())});
            // The last record with a known field sets the direction of the whole tag: types 1 then
            // 0 give ascending.
            tag.descending = mask[at].type >= 1;
        }
        if (!tag.expression.empty())
            AddOnce(tags, std::move(tag));
    }
    return tags;
}
