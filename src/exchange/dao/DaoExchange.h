// The formats reached through a table back end, as the format table registers them: Access
// (code 0, read only), Excel (codes 1 to 4), Paradox (12 to 15, read only), Lotus
// (16 written, 16 to 18 read) and HTML (19 for export,
// 20 for import).
#pragma once

#include <vector>

struct Austauschformat;

std::vector<Austauschformat> DaoFormats();
