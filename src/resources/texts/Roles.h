// The names of the field roles by which other features find a record's name, address or
// number, in the order of their codes (0 is no role).
#pragma once

#include "resources/Text.h"

#include <array>

namespace text {

inline constexpr std::array<Text, 27> FieldRoles{{
    {0, u""},
    {10205, u"Name/Firma1"},
    {10206, u"Name/Firma2"},
    {10207, u"Nachname"},
    {10208, u"Vorname"},
    {10209, u"Kurzanrede"},
    {10210, u"Briefanrede"},
    {10228, u"Titel"},
    {10229, u"Beruf"},
    {10211, u"LKZ"},
    {10212, u"Land"},
    {10213, u"Ort"},
    {10214, u"Straße"},
    {10215, u"Haus-Nr."},
    {10216, u"Postfach"},
    {10217, u"PLZ"},
    {10218, u"PPZ"},
    {10219, u"Intern. Vorwahl-Nr."},
    {10220, u"Nation. Vorwahl-Nr."},
    {10224, u"Telefon"},
    {10230, u"Handy"},
    {10225, u"Telefax"},
    {10226, u"E-Mail"},
    {10227, u"Internet"},
    {10221, u"Bank"},
    {10222, u"BLZ"},
    {10223, u"Ort"},
}};

} // namespace text
