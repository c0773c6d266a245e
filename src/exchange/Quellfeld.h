// One field of an import source as the field mapping shows and binds it.
#pragma once

#include <QString>

struct Quellfeld
{
    QString name;
    char type = 'C';
    int length = -1; // -1 when the source does not say
    int decimals = 0;
};
