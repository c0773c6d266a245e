// One internet search service as the services table keeps it: the name shown in lists and
// titles, the address text that the search words are appended to, and whether the user has
// ticked it for searching.
#pragma once

#include <QString>

struct Suchdienst
{
    QString name;
    QString address;
    bool active = false;

    bool operator==(const Suchdienst&) const = default;
};
