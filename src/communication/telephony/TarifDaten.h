// The tariff tables of the tariff comparison, plain text files the user supplies: "Fern.txt"
// lists the countries with their rate files (and is the rate file of the own country), a rate
// file names the providers by day type and hour, and "Anbieter.txt" gives their names. Fields
// are separated by ";" and trimmed; keys are compared exactly.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace tarif {

struct Land
{
    QString code; // "0043"
    QString name; // the rate file's name before its first "."
};

struct Anbieter
{
    QString name;
    QString accessCode;
    QString info;
};

// The countries of the rate-file list, in file order; none when it cannot be read.
std::vector<Land> ReadCountries(const QString& rateList);

// The providers for a call to the country on that day and hour, in the order of the rate file;
// none when the rate file or the provider file is missing.
std::optional<std::vector<Anbieter>> Providers(const QString& rateList, const QString& country,
                                               const QDate& day, int hour);

} // namespace tarif
