// The first table layout of a new address file, written into its catalogue of table layouts so
// that the table view has columns at once: one column per visible field of the main mask that
// has a role (property group 0), in object order.
#pragma once

#include "addressfile/MaskObject.h"
#include "addressfile/formats/TabellenFormat.h"

#include <QString>

#include <vector>

// The layout "Tabelle1" for the mask; no columns when no field qualifies.
TabellenFormat FirstTableLayout(const std::vector<MaskObject>& objects);

// The width of a column for a field of the length: five pixels a character up to 50, four up to
// 150, three beyond; at least 50.
int FirstColumnWidth(int length);
// The width a column heading needs to show the title whole, in the program's font.
int HeadingWidth(const QString& title);

// Replaces the catalogue beside the address file by one holding the first layout. A mask without
// a qualifying field writes nothing and leaves an existing catalogue alone. Messages: 20005 too
// little space, 20127 / 20115 the catalogue cannot be made, the append messages.
bool WriteTableLayout(const QString& addressFile, const std::vector<MaskObject>& objects);
