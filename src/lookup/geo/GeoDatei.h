// The coordinates of "geo.bin": one point per postal code and, per street of a place, its
// offset from the postal code's point. Together with the place index it turns an address into
// map coordinates. The header's counts are checked against the file's size.
#pragma once

#include "lookup/geo/OrtsIndex.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class GeoDatei
{
public:
    static constexpr std::uint32_t Magic = 0x3F0E0B09;

    // Reads folder/geo.bin; false when it is missing, short or foreign.
    bool Open(const OrtsIndex& places, const SbDatei& sb, const QString& folder);
    void Close();
    bool IsOpen() const { return m_places != nullptr; }

    std::optional<QPoint> FindPostalCode(std::uint32_t code) const;
    // The postal code's point, with the street's offset added when the street is found: the
    // result says whether it was. None without the postal code.
    struct Treffer
    {
        QPoint point;
        bool street = false;
    };
    std::optional<Treffer> FindCoordinates(const QString& place, const QString& postalCode,
                                           const QString& street) const;
    // Every postal code's point, for drawing the plane.
    std::vector<std::pair<std::uint32_t, QPoint>> AllPoints() const;

private:
    std::uint32_t Word(std::size_t at) const;
    std::string StreetName(std::size_t record) const;

    const OrtsIndex* m_places = nullptr;
    const SbDatei* m_sb = nullptr;
    std::string m_file;
    std::uint32_t m_streets = 0, m_codes = 0;
};
