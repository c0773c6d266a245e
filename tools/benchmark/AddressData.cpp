/*
 * Makes the benchmark's address records by calculation instead of storing them: the record number
 * seeds a small generator, and MakeRow draws the values from word lists and number ranges. Names,
 * widths and the values of a row belong together by position, so a field is added or moved in all
 * three. Permuted scatters the record numbers over 1..count and NumberOf writes the result as
 * text, so a key can be had without making its row. The texts are Windows-1252 until Utf8 converts
 * them.
 */
#include "AddressData.h"

#include <cstdio>

namespace benchmark {
namespace {

const char* const kNames[] = {
    "M\xfcller",  "Schmidt",  "Schneider", "Fischer", "Weber",    "Meyer", "Wagner",  "Becker",
    "Schulz",     "Hoffmann", "Koch",      "Richter", "Klein",    "Wolf",  "Neumann", "Schwarz",
    "Zimmermann", "Braun",    "Kr\xfcger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner"};
const char* const kFirst[] = {"Anna",  "Paul", "Marie", "Lukas", "Sophie", "Jonas", "Emma",
                              "Felix", "Lena", "Max",   "Laura", "Tim",    "Julia", "Jan"};
const char* const kPlaces[] = {
    "Berlin",   "Hamburg",  "M\xfcnchen", "K\xf6ln",   "Frankfurt", "Stuttgart", "D\xfcsseldorf",
    "Leipzig",  "Dortmund", "Essen",      "Bremen",    "Dresden",   "Hannover",  "N\xfcrnberg",
    "Duisburg", "Bochum",   "Wuppertal",  "Bielefeld", "Bonn",      "M\xfcnster"};
// The literals are split after \xdf because a hex escape takes in every hex digit that follows: in
// one piece, the e would become part of the escape.
const char* const kStreets[] = {"Hauptstra\xdf"
                                "e",
                                "Schulstra\xdf"
                                "e",
                                "Gartenweg",
                                "Bahnhofstra\xdf"
                                "e",
                                "Dorfstra\xdf"
                                "e",
                                "Bergstra\xdf"
                                "e",
                                "Lindenallee",
                                "Kirchweg"};

// Widths of the 20 fields: 599 bytes and the deletion mark make 600.
const int kWidths[kFieldCount] = {8,  30, 30, 40, 5,  30, 20, 20, 40, 40,
                                  30, 20, 10, 20, 60, 30, 20, 40, 30, 76};
const char* const kNamesOfFields[kFieldCount] = {
    "NUMER",     "NAME",     "VORNAME", "STRASSE",  "PLZ",     "ORT",     "TELEFON",
    "FAX",       "EMAIL",    "FIRMA",   "ABTEIL",   "LAND",    "ANREDE",  "TITEL",
    "BEMERKUNG", "POSITION", "MOBIL",   "INTERNET", "BRANCHE", "KUNDENNR"};

// A small, fast generator: seeding a Mersenne twister per record would cost more than storing it.
struct SplitMix
{
    std::uint64_t state;
    // The state moves by an odd step, so it meets every 64-bit value before repeating; the upper
    // half of the mixed copy is returned.
    std::uint32_t operator()()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
};

template <std::size_t N>
const char* Pick(SplitMix& random, const char* const (&list)[N])
{
    return list[random() % N];
}

// recNo counts from 1 and count must not be 0. With count 1000 the multiplier is 761, so record 1
// gets 12345 % 1000 + 1 = 346 and record 2 gets 13106 % 1000 + 1 = 107.
std::uint32_t Permuted(std::uint32_t recNo, std::uint32_t count)
{
    // An affine permutation of 0..count-1 with a multiplier prime to count.
    std::uint64_t multiplier = 2654435761u % count;
    auto gcd = [](std::uint64_t a, std::uint64_t b) {
        while (b) {
            const std::uint64_t t = a % b;
            a = b;
            b = t;
        }
        return a;
    };
    // Two records would share a number if the multiplier had a factor in common with count. A
    // count of 1 starts at 0 and ends at 1.
    while (multiplier == 0 || gcd(multiplier, count) != 1)
        ++multiplier;
    return static_cast<std::uint32_t>((std::uint64_t(recNo - 1) * multiplier + 12345) % count) + 1;
}

} // namespace

std::vector<dbase::Field> AddressFields()
{
    std::vector<dbase::Field> fields;
    for (int i = 0; i < kFieldCount; ++i)
        fields.push_back({kNamesOfFields[i], dbase::FieldType::Character, kWidths[i]});
    return fields;
}

std::vector<dbase::TagDefinition> AddressTags()
{
    return {{"NR_TAG", "NUMER"},
            {"NAME_", "UPPER(NAME)"},
            {"ORT_", "UPPER(ORT)"},
            {"PLZ_", "PLZ"},
            {"EMAIL_", "UPPER(EMAIL)"}};
}

std::vector<std::string> PeerIndexColumns()
{
    // Entry i is the SQL form of the key of tag i in AddressTags, so both lists change together.
    return {"numer", "upper(name)", "upper(ort)", "plz", "upper(email)"};
}

std::string Utf8(const std::string& text)
{
    std::string utf8;
    // With a signed char the bytes from 0x80 up would be negative and pass as ASCII.
    for (const unsigned char c : text) {
        if (c < 0x80) {
            utf8 += char(c);
        } else {
            // 0xfc (ü) becomes 0xc3 0xbc. This holds from 0xa0 up, where Windows-1252 and Latin-1
            // agree.
            utf8 += char(0xc0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3f));
        }
    }
    return utf8;
}

std::string NumberOf(std::uint32_t recNo, std::uint32_t count)
{
    char text[16];
    std::snprintf(text, sizeof text, "%08u", Permuted(recNo, count));
    return text;
}

AddressRow MakeRow(std::uint32_t recNo, std::uint32_t count)
{
    // Each draw moves the state on, so a draw added or removed changes the fields after it. v[9]
    // draws again only when there is a firm.
    SplitMix random{recNo * 2654435761ull + 7};
    AddressRow row;
    auto& v = row.values;
    v[0] = NumberOf(recNo, count);
    v[1] = std::string(Pick(random, kNames)) + std::to_string(random() % 1000);
    v[2] = Pick(random, kFirst);
    v[3] = std::string(Pick(random, kStreets)) + " " + std::to_string(1 + random() % 200);
    char plz[8];
    // Gives 01000 to 98999, with the leading zero kept.
    std::snprintf(plz, sizeof plz, "%05u", unsigned(1000 + random() % 98000));
    v[4] = plz;
    v[5] = Pick(random, kPlaces);
    v[6] = "0" + std::to_string(100000000 + random() % 900000000);
    v[7] = random() % 3 == 0 ? v[6] + "9" : std::string();
    v[8] = v[2] + "." + v[1] + "@example.org";
    v[9] = random() % 2 ? std::string(Pick(random, kNames)) + " GmbH" : std::string();
    v[10] = random() % 4 == 0 ? "Einkauf" : "Vertrieb";
    v[11] = "Deutschland";
    v[12] = random() % 2 ? "Herr" : "Frau";
    v[13] = random() % 10 == 0 ? "Dr." : "";
    v[14] = "Kunde seit " + std::to_string(1990 + random() % 35) +
            (random() % 50 == 0 ? " Sonderwunsch Zebrafink" : "");
    v[15] = random() % 3 == 0 ? "Leitung" : "Sachbearbeitung";
    v[16] = "01" + std::to_string(50000000 + random() % 49999999);
    v[17] = "www." + v[1] + ".example";
    v[18] = random() % 2 ? "Handel" : "Handwerk";
    v[19] = "K" + std::to_string(random() % 100000000);
    for (int i = 0; i < kFieldCount; ++i) {
        // A character is one byte here, so the cut cannot split one, as it could in UTF-8.
        if (static_cast<int>(v[i].size()) > kWidths[i])
            v[i].resize(kWidths[i]);
    }
    return row;
}

} // namespace benchmark
