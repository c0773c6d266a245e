// Commands of the documents bar.
#pragma once

#include "resources/Command.h"

namespace command {

inline constexpr Command NewDocument{18705, u"Dokument &hinzufügen...", nullptr, "list-add"};
inline constexpr Command OpenDocument{18706, u"Dokument ö&ffnen", nullptr, "document-open"};
// The only one of the three whose name is plural, though its menu text reads the same for one
// document or several.
inline constexpr Command RemoveDocuments{18707, u"Dokument &entfernen", nullptr, "list-remove"};

} // namespace command
