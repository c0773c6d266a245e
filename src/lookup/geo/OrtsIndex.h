// The name lists of "idx.bin": the places, the postal codes and the first street list, which
// the coordinates are looked up by. The file is read whole; every list's count and entries are
// checked against the file before use.
#pragma once

#include "lookup/geo/SbDatei.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class NamensListe
{
public:
    enum class Art
    {
        Namen,    // 8-bit entry length, packed name
        Strassen, // the same; a length byte of 0 occupies 4 bytes
        Orte,     // 16-bit entry length, 7 bytes, packed name
        Plz,      // 8-bit count c, 24-bit code, c 16-bit values
    };

    // Binds the list to its offset in the file; false when it does not fit in the file.
    bool Attach(const std::string& file, std::uint32_t offset, Art art, const SbDatei& sb);
    int Count() const { return int(m_entries.size()); }
    std::string Name(int index) const;
    // The position of a name in the list's order; -1 when there is none.
    int Find(const std::string& name) const;
    // Find, and the name there must equal the given one ignoring case.
    int FindExact(const std::string& name) const;

private:
    int SparseFind(const std::string& name) const;

    const std::string* m_file = nullptr;
    const SbDatei* m_sb = nullptr;
    Art m_art = Art::Namen;
    std::vector<std::uint32_t> m_entries; // offset of every entry
};

class OrtsIndex
{
public:
    // 0 loaded; 1 file missing, short or foreign; 2 out of memory; 3 a list does not fit.
    int Load(const SbDatei& sb, const QString& folder);
    // The index of a place, also one given with an addition in brackets; -1 when unknown.
    int FindPlace(const std::string& name) const;

    const NamensListe& Places() const { return m_places; }
    const NamensListe& PostalCodes() const { return m_postalCodes; }
    const NamensListe& Streets() const { return m_streets; }

private:
    std::string m_file;
    NamensListe m_places, m_postalCodes, m_streets;
};
