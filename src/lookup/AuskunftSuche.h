// The searches of the lookup window over the directory tables: postal codes and places, large
// recipients and banks, by the beginning of a code or a name. Each hit is a directory entry.
#pragma once

#include "lookup/AuskunftDienst.h"

#include <vector>

enum class AuskunftModus
{
    Postal = 0,
    LargeRecipients = 1,
    Banks = 2,
    Phone = 3, // the add-on's telephone directory, not installed here
};

// Up to limit hits; none when the tables cannot be used. A text of digits is sought as a code,
// any other as the beginning of a name.
std::vector<Teilnehmer> SearchDirectory(AuskunftModus mode, const QString& text, int limit = 1000);
