/*
 * Lays down the closing fields of an address table, tests a field list for them, and vets the name
 * of a new file against the companions lying beside it. The field names appear both here and in
 * SystemFieldNames, and the two must agree, or a list just extended would fail HasSystemFields.
 */
#include "dbase/AddressLayout.h"

#include "dbase/Companion.h"

#include <algorithm>
#include <cctype>
#include <unistd.h>

namespace dbase {

// Appends without looking for fields already there, so a second call would double them. The
// fourteen lengths add up to 144 bytes per record.
void AddSystemFields(std::vector<Field>& fields)
{
    const auto add = [&](std::string_view name, FieldType type, int length) {
        fields.push_back({std::string(name), type, length, 0, 0});
    };
    add("NUMER", FieldType::Character, 8);
    add("CTY_NR1", FieldType::Character, 8);
    add("CTY_PL1", FieldType::Character, 1);
    add("CTY_PP1", FieldType::Character, 1);
    add("CTY_NR2", FieldType::Character, 8);
    add("CTY_PL2", FieldType::Character, 1);
    add("CTY_PP2", FieldType::Character, 1);
    add("SE_NAME", FieldType::Character, 35);
    add("SE_DATE", FieldType::Date, 8);
    add("SA_NAME", FieldType::Character, 35);
    add("SA_DATE", FieldType::Date, 8);
    add("MEMO1", FieldType::Memo, 10);
    add("MEMO2", FieldType::Memo, 10);
    add("MEMO3", FieldType::Memo, 10);
}

// Compares names exactly, letter case included; type, length and position are not looked at.
bool HasSystemFields(const std::vector<Field>& fields)
{
    return std::all_of(
        SystemFieldNames.begin(), SystemFieldNames.end(), [&](std::string_view name) {
            return std::any_of(fields.begin(), fields.end(),
                               [&](const Field& field) { return field.name == name; });
        });
}

FileNameCheck CheckAddressFileName(const std::string& path)
{
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    std::string extension;
    // A dot inside a folder name is no extension: "a.b/kunden" has none.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        extension = path.substr(dot + 1);
    for (char& c : extension)
        c = char(std::toupper(static_cast<unsigned char>(c)));

    const auto is = [&](std::initializer_list<const char*> list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const char* candidate) { return extension == candidate; });
    };
    // This test comes first, so a reserved extension whose base name also has a memo file is
    // reported as MemoFileExists.
    if (!is({"TVN", "TVS", "FLT", "SAV"}) &&
        ::access(CompanionPath(path, "DBT").c_str(), F_OK) == 0)
        return FileNameCheck::MemoFileExists;
    if (is({"MSK", "STW", "TAB", "ETK", "LST", "KRT", "MDX", "DOK"}))
        return FileNameCheck::ReservedExtension;
    return FileNameCheck::Ok;
}

} // namespace dbase
