// The postal parts of one address group as the address assistant reads and fills them: the
// look-ups never write into the form; the address window copies between these entries and its
// fields by the fields' roles. Texts are kept without trailing blanks.
#pragma once

#include <QString>

#include <array>

struct AdressTeile
{
    enum Eintrag
    {
        LndLkz = 0,   // country code
        LndLand = 1,  // country name
        Nr = 2,       // place number in the directory tables
        Ort1 = 3,     // place
        Str = 4,      // street
        Hnr = 5,      // house number
        PlzKnz = 6,   // where the postal code came from: O place, S street, H house number,
                      // G large recipient, M not found
        PlzNeu = 7,   // postal code
        PfKnz = 8,    // post-box mark: O with the place, P from a post-box look-up, M not found
        PlzPf = 9,    // postal code for post-office boxes
        PfNr = 10,    // post-office box number
        LndVorw = 11, // international dialling prefix
        Vorwahl = 12, // area code
        GeName = 13,  // name of a large recipient
    };
    static constexpr int Count = 14;

    QString& operator[](int entry) { return entries[size_t(entry)]; }
    const QString& operator[](int entry) const { return entries[size_t(entry)]; }

    int assistant = 1;
    std::array<QString, Count> entries;
};

// One bank connection: entry 1 the bank code, 2 the bank, 3 its place; entry 0 is unused.
struct BankTeile
{
    enum Eintrag
    {
        Blz = 1,
        Bank = 2,
        Ort1 = 3,
    };
    static constexpr int Count = 4;

    QString& operator[](int entry) { return entries[size_t(entry)]; }
    const QString& operator[](int entry) const { return entries[size_t(entry)]; }

    int assistant = 1;
    std::array<QString, Count> entries;
};
