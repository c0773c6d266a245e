// Copying a record between two tables of one layout, byte for byte with its memo texts, as saving
// records into a new file and merging files do.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "dbase/Table.h"

#include <string>

// The same fields in the same order, each of the same type, width and decimals, and the same
// record width.
bool SameLayout(const dbase::Table& a, const dbase::Table& b);

// Prepares the buffer of `to` as a new record holding the record of `from`, the memo texts read
// whole (never the block numbers of the other memo file).
dbase::Error CopyRecordBytes(const dbase::RecordBuffer& from, dbase::Table& to);

// Sets a character field by name; nothing happens when the table lacks it.
void SetText(dbase::Table& table, const char* field, const std::string& text);

// The record key of an address number: eight digits with leading zeros.
std::string NumberText(int number);

// The address number a new record must lie beyond (AdressTabelle::HighestNumber); an error
// when the file has no number tag.
dbase::Error HighestNumber(AdressTabelle& table, int& highest);
