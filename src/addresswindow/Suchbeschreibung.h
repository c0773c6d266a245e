// What describes the search filter in force: the four parts that a filter file stores and that
// the searches write (field terms, keyword entries, document entries, secondary-address terms).
#pragma once

#include <QString>

struct Suchbeschreibung
{
    QString felder;        // terms of the fields, CR LF before each connector
    QString stichwoerter;  // entries "text<31>mark" joined by character 30
    QString dokumente;     // the same for linked documents
    QString nebenadressen; // terms of the secondary-address fields

    bool Empty() const
    {
        return felder.isEmpty() && stichwoerter.isEmpty() && dokumente.isEmpty() &&
               nebenadressen.isEmpty();
    }
};
