// The MEMO2 lists (keywords, documents) of the record in the table's buffer, as the bars that
// show them read them and, for a record being entered, put them back before its save.
#pragma once

#include "addressfile/memo/Memo2.h"

#include <functional>

class AdressTabelle;

// The lists of the buffered record; empty lists when the table has no MEMO2.
Memo2 BufferedMemo2(AdressTabelle& table);
// Lets change edit the buffered record's lists and puts them back; false after a message when
// they cannot be stored.
bool ChangeBufferedMemo2(AdressTabelle& table, const std::function<void(Memo2&)>& change);
