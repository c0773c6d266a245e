// The two ways the address assistant settles on one record when a typed text does not name
// exactly one: a pick list of the records that share a key, and a search that shortens the key
// until records begin with it, then lists them or asks about the single one.
#pragma once

#include "lookup/directory/AuskunftRueckfrage.h"
#include "lookup/directory/AuskunftTabelle.h"
#include "resources/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace auswahl {

// The columns of a pick list.
enum class Spalten
{
    Countries,       // Lfd., LKZ, Land
    PlacesOfCode,    // Ort
    Places,          // PLZ, Ort, Bundesland
    Streets,         // PLZ, Straße, Ortsteil
    StreetsOfName,   // PLZ, Ortsteil
    StreetRanges,    // Straße, Haus-Nr., Ortsteil
    LargeRecipients, // PLZ, Name, Straße, Ort
    Banks,           // BLZ, Bank, Ort
};

// Upper-cased as the tags' keys are, in the stored code page.
std::string Key(const QString& text);
// The trimmed text of a field, upper-cased like a key.
std::string UpperField(const AuskunftTabelle& table, const char* field);

// Lists the records from the table's position onward while belongs() holds (and an extra
// record of the same table as the last row, when given), and leaves the table on the one
// picked. False when the user cancelled.
bool Pick(AuskunftRueckfrage& ask, AuskunftTabelle& table, Spalten columns, const QString& title,
          const std::function<bool()>& belongs, std::uint32_t extra = 0);

struct Shortening
{
    const char* tag;
    std::string prefix; // kept whole at the front of the key (a place number)
    QString typed;      // the text as typed: its beginning goes into the list's title
    const char* field;  // the field whose beginning must match
    Spalten columns;
    Text titleLabel;
    Text before, picked, notPicked;          // several matches
    Text question, take, accepted, declined; // a single match; no question when id is 0
    Text noMatch;
    bool noMatchAsBox = false;
    // A single match is taken without a question, with the accepted text.
    bool takeSingle = false;
};

// Seeks the key while it shortens it from the right, then lists the matches or asks about the
// one. True when the table stands on the record to take over.
bool Shorten(AuskunftRueckfrage& ask, AuskunftTabelle& table, const Shortening& setup);

// The house-number kinds of a street record fit a number: "1" even, "2" odd, within the range.
bool HouseNumberFits(const AuskunftTabelle& streets, int number);
// The leading digits of a trimmed text, after dropping trailing non-digits; -1 when none.
int LeadingNumber(const QString& text);
// Only digits, and at least one.
bool Digits(const QString& text);

} // namespace auswahl
