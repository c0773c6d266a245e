// Commands of the e-mail address book's list.
#pragma once

#include "resources/Command.h"

namespace command {

// Ctrl+O is also the key of OpenFile, whose number is 18071. Qt triggers neither of two actions
// whose equal keys are active in the same context, so the two need separate contexts.
inline constexpr Command AddressBookOpen{18933, u"Ö&ffnen...\nAnderes Adressbuch öffnen", "Ctrl+O",
                                         "document-open"};
// The null holds the place of the keys, so that the icon's name does not land there.
inline constexpr Command AddressBookGoTo{18777, u"&Gehe zu\nKontakt übernehmen", nullptr,
                                         "go-jump"};
inline constexpr Command AddressBookClose{18774, u"&Schließen\nSchließen", nullptr, "window-close"};
inline constexpr Command AddressBookNew{18093, u"&Neu...\nNeuer Kontakt", "F2", "contact-new"};
inline constexpr Command AddressBookProperties{18938, u"&Eigenschaften...\nKontakt bearbeiten",
                                               nullptr, "document-properties"};
inline constexpr Command AddressBookDelete{18089, u"Lö&schen\nKontakt löschen", "Del",
                                           "edit-delete"};

} // namespace command
