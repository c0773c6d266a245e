// All letters of a mail merge in one document, each beginning on a new page, written to a file
// in one of the word processor's formats. The file is replaced only once it is complete.
#pragma once

#include <QString>

class Mehrfachbrief;

// False with the reason (also when cancelled or when there is no letter).
bool BriefeZusammenfassen(const Mehrfachbrief& merge, const QString& ziel, int format,
                          QString& fehler);
