/*
 * Collects the formats of the four families into one map keyed by code, and lists or classifies
 * them from there. The map is filled on the first call and not changed afterwards, so the pointers
 * that Find and the lists hand out stay valid. The wizard lists name their codes in a fixed order
 * and drop those without a writer or reader, while the group tests look at the number alone and
 * also answer for codes not in the map.
 */
#include "exchange/Austauschformat.h"

#include "exchange/DbaseExchange.h"
#include "exchange/TextExchange.h"
#include "exchange/VcfExchange.h"
#include "exchange/dao/DaoExchange.h"
#include "foundation/filedialogs/FileTypeFilters.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"

#include <algorithm>
#include <map>

namespace {

std::map<int, Austauschformat>& Formats()
{
    static std::map<int, Austauschformat> formats = [] {
        std::map<int, Austauschformat> built;
        for (Austauschformat& format : TextFormats())
            built[format.code] = std::move(format);
        for (Austauschformat& format : DbaseFormats())
            built[format.code] = std::move(format);
        for (Austauschformat& format : DaoFormats())
            built[format.code] = std::move(format);
        for (Austauschformat& format : AddressBookFormats())
            built[format.code] = std::move(format);
        return built;
    }();
    return formats;
}

std::vector<const Austauschformat*> Present(std::initializer_list<int> order, bool exporting)
{
    std::vector<const Austauschformat*> present;
    for (int code : order)
        if (const Austauschformat* format = Austauschformate::Find(code))
            if (exporting ? bool(format->writer) : bool(format->reader))
                present.push_back(format);
    return present;
}

} // namespace

QStringList Austauschformat::Filters() const
{
    // "Alle Dateien" lists every file, also one whose name has no dot or another extension.
    return {patterns.isEmpty() ? filter.Str() : filefilter::QtFilter(filter.Str(), patterns),
            filefilter::QtFilter(text::AllFiles.Str(), u"*.*")};
}

namespace Austauschformate {

const Austauschformat* Find(int code)
{
    const auto found = Formats().find(code);
    return found == Formats().end() ? nullptr : &found->second;
}

std::vector<const Austauschformat*> ForExport(bool mergeOnly)
{
    // With every format present, code 21 is at position 1 here but at 19 in the full list, so a
    // stored position has a meaning only together with the list it came from.
    if (mergeOnly)
        return Present({23, 21, 25, 24}, true);
    return Present({23, 27, 0, 1, 2, 3, 4, 26, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 21, 25, 24},
                   true);
}

std::vector<const Austauschformat*> ForImport()
{
    return Present({23, 27, 0,  1,  2,  3,  4,  26, 5,  6,  7,  8,  9, 10,
                    11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 25, 24, 22},
                   false);
}

bool IsText(int code)
{
    return code == 21 || IsMerge(code);
}
bool IsMerge(int code)
{
    return code == 23 || code == 24 || code == 25;
}
bool TextEditable(int code)
{
    // Code 25 is a text format as well, but it is left out here.
    return code == 21 || code == 23 || code == 24;
}
bool Unicode(int code)
{
    return code == 27;
}
bool ShortName(int code)
{
    return (code >= 5 && code <= 18) || code == 26;
}

} // namespace Austauschformate
