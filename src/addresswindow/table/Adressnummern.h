// The address number of every record of an address file, read from the index of the numbers
// alone: the records themselves are not read, so the table view and the duplicate search learn
// which record carries which number for a million records at the cost of their keys.
#pragma once

#include "dbase/Error.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <vector>

class AdressTabelle;

// numberOf[recNo] is the record's address number, 0 for a deleted record. step is told the
// entries done now and then and stops the walk by returning false.
dbase::Error NumbersByRecord(AdressTabelle& table, std::vector<std::uint32_t>& numberOf,
                             const std::function<bool(qint64)>& step);
