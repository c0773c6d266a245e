/*
 * Builds fixture files for tests: dBASE tables of a small directory, and a binary place-name
 * database put together byte by byte. Both public writers stop at the first file that fails and
 * return false, leaving the files before it in place. The tables go through one helper that turns
 * literal columns and rows into Character fields. The database is composed in strings and written
 * at the end; its parts refer to each other by list position and byte offset, so the order of
 * places, postal codes and streets is part of the data.
 */
#include "support/AuskunftTestdaten.h"

#include "dbase/Table.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QPoint>

#include <cstring>
#include <initializer_list>
#include <vector>

namespace testdaten {

namespace {

// The width counts Windows-1252 bytes, one for each character: "ÖSTERREICH" takes 10 of its 30.
struct Spalte
{
    const char* name;
    int width;
};

// Values meet columns by position; the fields beyond a shorter row stay as Blank() left them.
bool Write(const QString& path, std::initializer_list<Spalte> columns,
           std::initializer_list<std::vector<QString>> rows)
{
    std::vector<dbase::Field> fields;
    for (const Spalte& c : columns)
        fields.push_back({.name = c.name, .type = dbase::FieldType::Character, .length = c.width});
    auto table = dbase::Table::Create(QDir::toNativeSeparators(path).toStdString(), fields);
    if (!table)
        return false;
    for (const auto& row : rows) {
        (*table)->Blank();
        for (size_t i = 0; i < row.size(); ++i)
            (*table)->Record().SetText(int(i), cp1252::Encode(row[i]));
        // Append() yields something true on failure, the reverse of the test after Create().
        if ((*table)->Append())
            return false;
    }
    return true;
}

} // namespace

bool WriteDirectoryTables(const QString& root)
{
    const QDir dir(root);
    if (!dir.mkpath(QStringLiteral("INFO_D")))
        return false;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    // NR joins the tables: 1 is Hamburg and 6 München, and the street, box and recipient rows use
    // the same numbers. In the street rows HNR_KNZ 1 goes with even bounds (2 to 98), 2 with odd
    // ones (1 to 99) and 0 with none.
    return Write(at("INFO_D/DBCTR_D.DAT"), {{"LND_LKZ", 3}, {"LND_LAND", 30}, {"LND_VORW", 6}},
                 {{"D", "DEUTSCHLAND", "0049"},
                  {"A", "ÖSTERREICH", "0043"},
                  {"CH", "SCHWEIZ", "0041"}}) &&
           Write(at("INFO_D/DBCTY_D.DAT"),
                 {{"NR", 6},
                  {"ORT1", 40},
                  {"ORT2", 30},
                  {"BUND_LAND", 20},
                  {"PLZ_NEU", 5},
                  {"PLZ_PF", 5},
                  {"VORWAHL", 8}},
                 {{"1", "Hamburg", "", "Hamburg", "", "", "040"},
                  {"2", "Bad Homburg", "v. d. Höhe", "Hessen", "61348", "61343", "06172"},
                  {"3", "Bad Kreuznach", "", "Rheinland-Pfalz", "55543", "", "0671"},
                  {"4", "Neustadt", "an der Weinstraße", "Rheinland-Pfalz", "67433", "", "06321"},
                  {"5", "Neustadt", "in Holstein", "Schleswig-Holstein", "23730", "", "04561"},
                  {"6", "München", "", "Bayern", "", "", "089"},
                  {"7", "Kleindorf", "", "Niedersachsen", "20095", "", "04101"}}) &&
           Write(at("INFO_D/DBSTR_D.DAT"),
                 {{"NR", 6},
                  {"STR", 40},
                  {"HNR_KNZ", 1},
                  {"HNR_VON", 5},
                  {"HNR_BIS", 5},
                  {"PLZ_NEU", 5},
                  {"ORTSTEIL", 30}},
                 {{"1", "Mönckebergstr.", "0", "", "", "20095", "Altstadt"},
                  {"1", "Hauptstr.", "0", "", "", "", "Wandsbek"},
                  {"1", "Hauptstr.", "1", "2", "98", "22041", "Wandsbek"},
                  {"1", "Hauptstr.", "2", "1", "99", "22043", "Wandsbek"},
                  {"1", "Hauptstr.", "1", "100", "", "22045", "Wandsbek"},
                  {"1", "Zollweg", "0", "", "", "", "Harburg"},
                  {"1", "Zollweg", "1", "2", "20", "21073", "Harburg"},
                  {"6", "Zollweg", "0", "", "", "", "Pasing"},
                  {"6", "Zollweg", "2", "1", "99", "81241", "Pasing"},
                  {"6", "Marienplatz", "0", "", "", "80331", "Altstadt"},
                  // One postal code for streets of two places.
                  {"1", "Bahnhofstr.", "0", "", "", "85000", "Mitte"},
                  {"6", "Bahnhofstr.", "0", "", "", "85000", "Laim"}}) &&
           Write(at("INFO_D/DBPBX_D.DAT"), {{"NR", 6}, {"PLZ_PF", 5}, {"PF_VON", 6}, {"PF_BIS", 6}},
                 {{"1", "20002", "1", "1000"}, {"1", "20003", "1001", "0"}}) &&
           Write(at("INFO_D/DBGE_D.DAT"),
                 {{"NR", 6}, {"NAME", 80}, {"ORT1", 40}, {"ORT2", 30}, {"STR", 40}, {"PLZ_GE", 5}},
                 {{"1", "Nordbank AG", "Hamburg", "", "Gerhart-Hauptmann-Platz 50a", "20079"},
                  // A name longer than a name line.
                  {"1", "Landesbetrieb Straßen, Brücken und Gewässer der Freien und Hansestadt",
                   "Hamburg", "", "Sachsenfeld 3", "20097"}}) &&
           Write(at("INFO_D/DBBNK_D.DAT"), {{"BLZ", 8}, {"BANK", 40}, {"ORT1", 30}, {"ORT2", 30}},
                 {{"20050550", "Hamburger Sparkasse", "Hamburg", ""},
                  {"20070000", "Deutsche Bank", "Hamburg", ""},
                  {"20070000", "Deutsche Bank", "Hamburg", "Altona"},
                  {"70150000", "Stadtsparkasse München", "München", ""}});
}

namespace {

// The order matters: a character's code is its position plus one, so E is 1 and the space 12. The
// same array goes into sb.bin, which keeps the database in step with PackName.
constexpr char kFrequent[] = "EANRSTIHLOU "; // the twelve characters with a code of their own

// Appends the lowest bytes of the value, low byte first, and drops the rest: 20095 (0x4E7F) in 3
// bytes becomes 7F 4E 00.
void Put(std::string& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

bool WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

} // namespace

// Turns the name into four-bit codes and packs two to a byte, the first in the high half. Code 0
// ends the name, 1 to 12 are the frequent characters and 15 starts an escape.
std::string PackName(std::string_view name)
{
    std::vector<int> codes;
    for (const char c : name) {
        const char* at = std::strchr(kFrequent, c);
        // strchr also finds the array's closing zero, so a zero character must be kept out here or
        // it would get code 13.
        if (c != 0 && at) {
            codes.push_back(int(at - kFrequent) + 1);
        } else {
            // An escape; the test's substitution table maps every value to itself.
            const auto v = static_cast<unsigned char>(c);
            // Low half first: "a" (0x61) gives 15, 1, 6. The unsigned value keeps v >> 4 within 0
            // to 15 for umlauts too.
            codes.insert(codes.end(), {15, v & 15, v >> 4});
        }
    }
    // Two end codes, and a third after an odd count, make the last byte zero in either case: "E"
    // packs to 10 00, "EA" to 12 00.
    codes.insert(codes.end(), {0, 0});
    if (codes.size() % 2)
        codes.push_back(0);
    std::string packed;
    for (size_t i = 0; i < codes.size(); i += 2)
        packed += char((codes[i] << 4) | codes[i + 1]);
    return packed;
}

bool WritePlaceNameDatabase(const QString& folder)
{
    // A folder that cannot be made shows as a failed WriteFile at the end.
    QDir().mkpath(folder);
    const QDir dir(folder);
    // sb.bin: the frequent characters and one fragment, "str.".
    std::string sb;
    Put(sb, 0x3F1A2C55, 4);
    Put(sb, 0, 4);
    Put(sb, 2, 4);
    Put(sb, 0, 4);
    for (int v = 0; v < 256; ++v)
        sb += char(v);
    sb += '\x01';
    sb += kFrequent;
    // Appending the array stops before its closing zero, so the zero is added by hand.
    sb += '\0';
    // Lower-case letters have no short code, so this packs to F3 7F 47 F2 7F E2 00, and the byte
    // removed is the 00.
    std::string fragment = PackName("str.");
    fragment.pop_back(); // the end code stays; the text's own zero ends it
    sb += '\x01';
    sb += fragment;
    sb += '\0';

    // idx.bin: places (ten classes first), postal codes, one street list.
    std::string idx(64, '\0');
    idx.replace(0, 4, "VDX3");
    // Stores the present end of idx in a header slot, so it must run just before its section is
    // appended.
    const auto at = [&](std::size_t header) {
        const std::uint32_t offset = std::uint32_t(idx.size());
        idx.replace(header, 4, std::string(reinterpret_cast<const char*>(&offset), 4));
    };
    at(8);
    // The position is the place index in geo.bin's keys: Hamburg is 11 and München 12. A place put
    // in before them shifts both.
    const std::vector<std::string> places = {".0",
                                             ".1",
                                             ".2",
                                             ".3",
                                             ".4",
                                             ".5",
                                             ".6",
                                             ".7",
                                             ".8",
                                             ".9",
                                             "Bad Kreuznach",
                                             "Hamburg",
                                             cp1252::Encode(QStringLiteral("München"))};
    Put(idx, std::uint32_t(places.size()), 4);
    for (const std::string& place : places) {
        const std::string packed = PackName(place);
        // The length counts its own two bytes, the seven zeros and the packed name.
        Put(idx, std::uint32_t(9 + packed.size()), 2);
        idx += std::string(7, '\0');
        idx += packed;
    }
    at(12);
    const std::uint32_t codes[] = {20095, 22043, 55543, 80331};
    // The count is written by hand and must match the array, whose positions also go into
    // geo.bin's keys.
    Put(idx, 4, 4);
    for (const std::uint32_t code : codes) {
        Put(idx, 0, 1);
        Put(idx, code, 3);
    }
    for (const std::size_t header : {16, 24, 28, 32, 36, 40, 44, 48, 52, 60}) {
        at(header);
        Put(idx, 0, 4); // an empty list
    }
    at(20);
    Put(idx, 0, 2);
    at(56);
    Put(idx, 1, 4);
    Put(idx, 0, 2);
    // The size is taken before these four bytes are added, so the 4 steps over them to the street
    // count that follows.
    Put(idx, std::uint32_t(idx.size() + 4), 4);
    const std::vector<std::string> streets = {"Hauptstr.", "Marienplatz",
                                              cp1252::Encode(QStringLiteral("Mönckebergstr."))};
    Put(idx, std::uint32_t(streets.size()), 4);
    for (const std::string& street : streets) {
        const std::string packed = PackName(street);
        // One byte holds the length, itself included, so a packed name may have at most 254 bytes;
        // "Mönckebergstr." needs 22.
        Put(idx, std::uint32_t(1 + packed.size()), 1);
        idx += packed;
    }

    // geo.bin: streets by place key (postal-code index * 65536 + place index), then the codes.
    std::string geo;
    const std::string zollweg = PackName("Zollweg");
    Put(geo, 0x3F0E0B09, 4);
    // Three streets and four postal codes: both counts must follow the records appended below.
    Put(geo, 3, 4);
    Put(geo, 4, 4);
    Put(geo, 0, 4);
    const auto street = [&](std::uint32_t key, std::uint32_t reference, int dx, int dy) {
        Put(geo, key, 4);
        Put(geo, reference, 4);
        Put(geo, std::uint32_t(dx), 2);
        Put(geo, std::uint32_t(dy), 2);
    };
    // Key 11 is postal code 0 (20095) with place 11 (Hamburg); reference 2 is the third name in
    // the street list.
    street((0u << 16) | 11, 2, 120, 40);           // Mönckebergstr. from the street list
    // The top bit sets this apart from a list number; the other bits are 0, and Zollweg is the
    // first name after the point records.
    street((1u << 16) | 11, 0x80000000u, 300, 90); // Zollweg by its packed name
    street((3u << 16) | 12, 1, 50, 50);            // Marienplatz
    const std::pair<std::uint32_t, QPoint> points[] = {{20095, {3566000, 5935000}},
                                                       {22043, {3572000, 5937000}},
                                                       {55543, {3418000, 5522000}},
                                                       {80331, {4468000, 5334000}}};
    for (const auto& [code, point] : points) {
        Put(geo, code, 4);
        Put(geo, std::uint32_t(point.x()), 4);
        Put(geo, std::uint32_t(point.y()), 4);
    }
    geo += zollweg;
    return WriteFile(dir.filePath(QStringLiteral("sb.bin")), sb) &&
           WriteFile(dir.filePath(QStringLiteral("idx.bin")), idx) &&
           WriteFile(dir.filePath(QStringLiteral("geo.bin")), geo) &&
           WriteFile(dir.filePath(QStringLiteral("DATAIDX.BIN")), std::string());
}

} // namespace testdaten
