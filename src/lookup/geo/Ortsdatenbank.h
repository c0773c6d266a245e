// The place-name database of the directory add-on's folder ("Vindrel" in the program folder):
// its character file, place index and coordinate file, loaded once and only read afterwards.
#pragma once

#include "lookup/geo/GeoDatei.h"

class Ortsdatenbank
{
public:
    static Ortsdatenbank& Instance();

    // Loads the files of the folder when all four are there; true when the database can be
    // used. Nothing is said either way.
    bool Load(const QString& folder);
    bool Available() const { return m_available; }
    const GeoDatei& Geo() const { return m_geo; }

private:
    SbDatei m_sb;
    OrtsIndex m_index;
    GeoDatei m_geo;
    bool m_available = false;
};
