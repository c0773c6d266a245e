// The roles a mask gives its fields (the mask's EIGENSCH) that the address window reads by number.
#pragma once

namespace role {

inline constexpr int Name1 = 1;        // "Name/Firma1"
inline constexpr int Name2 = 2;        // "Name/Firma2"
inline constexpr int Surname = 3;      // "Nachname"
inline constexpr int FirstName = 4;    // "Vorname"
inline constexpr int Addressee = 5;    // "Kurzanrede"
inline constexpr int Salutation = 6;   // "Briefanrede"
inline constexpr int CountryCode = 9;  // "LKZ"
inline constexpr int Country = 10;     // "Land"
inline constexpr int Place = 11;       // "Ort"
inline constexpr int Street = 12;      // "Strasse"
inline constexpr int HouseNumber = 13; // "Haus-Nr"
inline constexpr int PostBox = 14;     // "Postfach"
inline constexpr int PostalCode = 15;  // "PLZ"
inline constexpr int PostBoxCode = 16; // "PPZ"
inline constexpr int DialPrefix = 17;  // "Intern. Vorwahl-Nr"
inline constexpr int AreaCode = 18;    // "Nation. Vorwahl-Nr"
inline constexpr int Phone = 19;       // "Telefon"
inline constexpr int Mobile = 20;      // "Handy"
inline constexpr int Fax = 21;         // "Telefax"
inline constexpr int EMail = 22;       // "E-Mail"
inline constexpr int Internet = 23;    // "Internet"
inline constexpr int Bank = 24;        // "Bank"
inline constexpr int BankCode = 25;    // "BLZ"
inline constexpr int BankPlace = 26;   // "Ort" of a bank

} // namespace role
