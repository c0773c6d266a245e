// A small set of directory tables for tests: a few countries, places, streets with house-number
// ranges, post-office boxes, a large recipient and banks, written below a folder as the
// directory data are laid out ("INFO_D/DBCTY_D.DAT" and its companions), without indexes.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace testdaten {

// Writes the tables below root; false when a table could not be written.
bool WriteDirectoryTables(const QString& root);

// Writes a small place-name database into folder: sb.bin, idx.bin, geo.bin (and DATAIDX.BIN)
// with Hamburg (20095 with the Mönckebergstr., 22043 with the Zollweg, whose name is kept in
// geo.bin itself), Bad Kreuznach (55543) and München (80331 with the Marienplatz).
bool WritePlaceNameDatabase(const QString& folder);
// Packs a Windows-1252 name as the place-name database stores it.
std::string PackName(std::string_view name);

} // namespace testdaten
