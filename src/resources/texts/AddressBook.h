// Texts of the e-mail address book: its list, the contact dialog, adding records to it and its
// exchange format.
#pragma once

#include "resources/Text.h"

#include <array>

namespace text {

inline constexpr Text AddressBookNoAccess{
    20458, u"Kein Zugriff zum Eintrag im Adressbuch! Die Änderungen können nicht zurückgeschrieben "
           u"werden."};
inline constexpr Text AddressBookEntryChanged{
    20459, u"Der Eintrag im Adressbuch wurde dazwischen geändert!"};
inline constexpr Text AddressBookEntryDeleted{
    20460, u"Der Eintrag im Adressbuch wurde dazwischen gelöscht!"};
inline constexpr Text AddressBookWrongEntry{20461, u"Falscher Eintrag im Adressbuch!"};
inline constexpr Text AddressBookUnusable{
    20462, u"Adressbuch ist leer oder kann nicht bearbeitet werden."};
// The address book file could not be written: the path, why, that the file stays as it was, and
// what to do follow.
inline constexpr Text AddressBookNotSaved{0, u"Das Adressbuch konnte nicht gespeichert werden!"};
inline constexpr Text AddressBookKept{0, u"Das Adressbuch bleibt unverändert."};
// An address book file, opened or imported, that holds no whole vCard entries; the path follows.
inline constexpr Text VCardNotWhole{
    0, u"Die Datei kann nicht gelesen werden: Sie ist keine vCard-Datei, oder sie ist "
       u"unvollständig oder beschädigt.\n"};

// The list.
inline constexpr Text AddressBookDialogTitle{0, u"E-Mail-Adressbuch"};
inline constexpr Text AddressBookTitle{12493, u"Adressbuch: "};
inline constexpr Text AddressBookColumnName{12490, u"Name"};
inline constexpr Text AddressBookColumnEMail{12237, u"E-Mail-Adresse"};
inline constexpr Text AddressBookColumnPhone{12484, u"Telefon"};
inline constexpr Text FilterAddressBook{12491, u"Adressbuch (*.vcf)"};
inline constexpr Text MenuContact{0, u"&Bearbeiten"};

// Adding records.
inline constexpr Text AddingToAddressBook{12496, u"Zufügen..."};
inline constexpr Text NoRecordAdded{20470, u"Kein Datensatz zugefügt."};
inline constexpr Text DuplicatesIgnored{20523,
                                        u"%d Dubletten oder ungültige Einträge wurden ignoriert."};
inline constexpr Text OneDuplicateIgnored{
    20524, u"Eine Dublette oder ein ungültiger Eintrag wurde ignoriert."};

// The contact dialog.
inline constexpr Text ContactTitle{0, u"Eigenschaften des Kontakts"};
inline constexpr Text NewContactTitle{0, u"Neuer Kontakt"};
inline constexpr Text ContactPageName{0, u"Na&me und E-Mail"};
inline constexpr Text ContactPageHome{0, u"Pr&ivat"};
inline constexpr Text ContactPageBusiness{0, u"Ges&chäftlich"};
inline constexpr Text ContactNeedsName{
    0, u"Bitte geben Sie einen Anzeigenamen, einen Nachnamen oder eine Firma ein."};
inline constexpr Text ContactNameTaken{
    0, u"Im Adressbuch gibt es schon einen Kontakt mit diesem Anzeigenamen."};
// The labels of the 21 values, in their order.
inline constexpr std::array<Text, 21> ContactLabels{{
    {0, u"Anzei&gename:"},
    {0, u"&Vorname:"},
    {0, u"&Nachname:"},
    {0, u"&Titel:"},
    {0, u"&E-Mail-Adresse:"},
    {0, u"&Straße:"},
    {0, u"O&rt:"},
    {0, u"&PLZ:"},
    {0, u"&Land:"},
    {0, u"&Telefon:"},
    {0, u"Tele&fax:"},
    {0, u"&Handy:"},
    {0, u"&Webseite:"},
    {0, u"&Firma:"},
    {0, u"&Straße:"},
    {0, u"O&rt:"},
    {0, u"&PLZ:"},
    {0, u"&Land:"},
    {0, u"&Telefon:"},
    {0, u"Tele&fax:"},
    {0, u"&Webseite:"},
}};

// The hyperlink dialog's mail page.
inline constexpr Text HyperlinkAddressBook{0, u"Adressbu&ch"};

// The exchange format.
inline constexpr Text FormatAddressBook{10426, u"E-Mail-Adressbuch"};
// Where the import takes the address book from when no file is chosen.
inline constexpr Text StandardAddressBook{12497, u" Standard - Adressbuch"};
// The source fields of an import, one per value in the values' order.
inline constexpr std::array<Text, 21> AddressBookSourceFields{{
    {0, u"Name"},           {0, u"Vorname"},     {0, u"Nachname"},      {0, u"Titel"},
    {0, u"E-Mail"},         {0, u"Strasse"},     {0, u"Ort"},           {0, u"PLZ"},
    {0, u"Land"},           {0, u"Telefon"},     {0, u"Fax"},           {0, u"Handy"},
    {0, u"Webseite"},       {0, u"Gesch.Firma"}, {0, u"Gesch.Straße"},  {0, u"Gesch.Ort"},
    {0, u"Gesch.PLZ"},      {0, u"Gesch.Land"},  {0, u"Gesch.Telefon"}, {0, u"Gesch.Fax"},
    {0, u"Gesch.Webseite"},
}};

} // namespace text
