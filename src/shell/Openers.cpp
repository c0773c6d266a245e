/*
 * Keeps one opener per document kind in a shared table; a later Set replaces the earlier one.
 */
#include "shell/Openers.h"

#include <map>

namespace Openers {
namespace {

std::map<DocumentKind, Opener>& Table()
{
    static std::map<DocumentKind, Opener> openers;
    return openers;
}

} // namespace

void Set(DocumentKind kind, Opener opener)
{
    Table()[kind] = std::move(opener);
}

bool Has(DocumentKind kind)
{
    return Table().count(kind) != 0;
}

bool Open(DocumentKind kind, const QString& path)
{
    const auto it = Table().find(kind);
    // A kind without an opener gives false before anything is called.
    return it != Table().end() && it->second(path);
}

} // namespace Openers
