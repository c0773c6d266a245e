// A small set of directory tables for tests: a few countries, places, streets with house-number
// ranges, post-office boxes, a large recipient and banks, written below a folder as the
// directory data are laid out ("INFO_D/DBCTY_D.DAT" and its companions), without indexes.
#pragma once

#include <QString>

namespace testdaten {

// Writes the tables below root; false when a table could not be written.
bool WriteDirectoryTables(const QString& root);

} // namespace testdaten
