/*
 * Finds the file beside a table that shares its base name under another extension. The exact
 * spelling is tried first with a single access call; only when that misses is the folder read for
 * a name differing in letter case. The result is a path in every case, so a caller who needs the
 * file must still test for it.
 */
#include "dbase/Companion.h"

#include <cctype>
#include <dirent.h>
#include <unistd.h>

namespace dbase {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

std::string CompanionPath(const std::string& tablePath, std::string_view extension)
{
    const auto slash = tablePath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    auto dot = tablePath.rfind('.');
    // Without an extension of its own, "a.b/kunden" keeps its whole name as base and gets
    // "a.b/kunden.DBT".
    if (dot == std::string::npos || dot < nameStart)
        dot = tablePath.size();
    const std::string base = tablePath.substr(0, dot);
    const std::string ownExtension = dot < tablePath.size() ? tablePath.substr(dot + 1) : "";
    // The first letter decides for the whole extension: "dbf" leads to "dbt", while "Dbf" and
    // "DBF" lead to "DBT".
    const bool lower =
        !ownExtension.empty() && std::islower(static_cast<unsigned char>(ownExtension[0]));
    std::string wanted(extension);
    for (char& c : wanted)
        c = char(lower ? std::tolower(static_cast<unsigned char>(c))
                       : std::toupper(static_cast<unsigned char>(c)));
    const std::string preferred = base + "." + wanted;
    if (::access(preferred.c_str(), F_OK) == 0)
        return preferred;

    const std::string folder = nameStart == 0 ? "." : tablePath.substr(0, nameStart);
    // The base name is compared without regard to case too, so "KUNDEN.DBT" is found for
    // "kunden.dbf". If several names match, the first one the folder yields wins.
    const std::string name = base.substr(nameStart) + "." + std::string(extension);
    if (DIR* dir = ::opendir(folder.c_str())) {
        std::string found;
        while (const dirent* entry = ::readdir(dir)) {
            if (SameIgnoringCase(entry->d_name, name)) {
                found = tablePath.substr(0, nameStart) + entry->d_name;
                break;
            }
        }
        ::closedir(dir);
        if (!found.empty())
            return found;
    }
    return preferred;
}

} // namespace dbase
