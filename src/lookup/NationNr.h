// The foreign dialling codes of "NATIONNR.TXT" in the program folder: country lines (a name,
// the time difference, the country code and its area code) each followed by the lines of its
// places (first field blank). Fields are separated by ";" (runs of separators count as one);
// a line with fewer than five fields has the rest empty.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

struct VorwahlZeile
{
    QString name; // country or place
    QString timeDifference;
    QString countryCode;
    QString areaCode;
};

struct VorwahlLand
{
    VorwahlZeile country;
    std::vector<VorwahlZeile> places;
};

std::vector<VorwahlLand> ReadNationNr(QIODevice& file);
