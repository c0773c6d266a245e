// What a tag of a production index is made of, as its creator gives it and the file keeps it.
#pragma once

#include <string>

namespace dbase {

struct TagDefinition
{
    std::string name;       // up to eleven letters, digits, "_" and "$"; kept in upper case
    std::string expression; // the key, kept verbatim
    std::string filter;     // empty: every record has a key
    bool unique = false;
    bool descending = false;

    bool operator==(const TagDefinition&) const = default;
};

} // namespace dbase
