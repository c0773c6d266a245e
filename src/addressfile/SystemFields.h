// The fourteen system fields that follow the user's fields in every address table, and the index
// tags an address table carries: the two fixed ones and those its mask asks for.
#pragma once

#include "addressfile/MaskObject.h"
#include "dbase/Field.h"
#include "dbase/TagDefinition.h"

#include <vector>

namespace SystemFields {

inline constexpr const char* kNumber = "NUMER";
inline constexpr const char* kCreatedBy = "SE_NAME";
inline constexpr const char* kCreatedOn = "SE_DATE";
inline constexpr const char* kChangedBy = "SA_NAME";
inline constexpr const char* kChangedOn = "SA_DATE";
inline constexpr const char* kNotes = "MEMO1";
inline constexpr const char* kKeywords = "MEMO2";
inline constexpr const char* kEntries = "MEMO3";
inline constexpr const char* kNumberTag = "NR_TAG";
inline constexpr const char* kDeletedTag = "DEL_TAG";
inline constexpr const char* kDuplicateTag = "DBL_TAG";

// The fourteen definitions, in their order.
std::vector<dbase::Field> Definitions();
// Appends them to the user's fields.
void AddSystemFields(std::vector<dbase::Field>& fields);
// The name of the first system field the table lacks; empty when it has all of them.
std::string FirstMissing(const std::vector<dbase::Field>& fields);

// DEL_TAG and NR_TAG.
void AddBaseTags(std::vector<dbase::TagDefinition>& tags);

// One part of a sort or duplicate key over the field, formed by its type: DTOS for a date, IIF
// for a logical, STR with the count for a number, UPPER (of the first count characters when
// they are fewer than the field's length) for text.
std::string KeyPart(const dbase::Field& field, int count);

// The key expression of the duplicate definition over the table's fields; empty when no part
// names an existing field.
std::string DuplicateKey(const std::vector<MaskObject>& mask,
                         const std::vector<dbase::Field>& fields);

// Every tag of an address table with this mask: the base tags, the duplicate tag, one search
// tag per quick-search field, one per address-number field and one per sort definition. Text
// from the mask enters an expression only as the name of a field of the table, and a tag only
// under a valid tag name.
std::vector<dbase::TagDefinition> TagCatalogue(const std::vector<MaskObject>& mask,
                                               const std::vector<dbase::Field>& fields);

} // namespace SystemFields
