// The addresses of a serial e-mail, each given one letter: to the first record of the range that
// has it. The records may be read in pieces side by side and in any order: each record read notes
// the number of its address, and once all are read one walk in the range's order gives each
// address to the first record with it, so that the letters are the same however the reading was
// shared out. Each piece gathers its own addresses without a lock, and the count of distinct
// addresses grows as the pieces are read. An address is the stored text, compared byte by byte.
#pragma once

#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class EinmalJeAdresse
{
public:
    // Before the first record: the records of the file (numbered from 1) and how many of them,
    // one after another, make a piece; piece n begins with record n * groesse + 1.
    EinmalJeAdresse(std::uint32_t saetze, std::uint32_t groesse);
    // A record of the piece with its address; the pieces may be told from several threads at
    // once, each piece from one thread, and a piece again after it was read.
    void Nimm(std::size_t teil, std::string_view adresse, std::uint32_t recNo);
    // The piece has been read: its addresses count.
    void Gelesen(std::size_t teil);
    // The distinct addresses of the pieces read so far.
    qint64 Anzahl() const { return m_anzahl.load(std::memory_order_relaxed); }
    // Once every record is taken: in the range's order each record that is the first of the range
    // with its address, with that address (valid during the call).
    void Erste(const std::vector<std::uint32_t>& bereich,
               const std::function<void(std::uint32_t recNo, std::string_view adresse)>& erster);

private:
    // Distinct addresses in open addressing: each slot keeps part of its address's hash, so that
    // the bytes are compared only where the hashes agree; the texts lie one after another.
    class Tafel
    {
    public:
        // The address's number in the table, from 0; a new one gets the next.
        std::uint32_t Dazu(std::string_view adresse, std::uint64_t hash);
        // The other's addresses taken in; per number there the number here.
        std::vector<std::uint32_t> DazuAlle(const Tafel& andere);
        std::size_t Size() const { return m_eintraege.size(); }
        std::string_view Adresse(std::uint32_t nummer) const
        {
            const Eintrag& eintrag = m_eintraege[nummer];
            return std::string_view(m_text).substr(eintrag.anfang, eintrag.laenge);
        }

    private:
        struct Eintrag
        {
            std::uint64_t hash;
            std::size_t anfang;
            std::size_t laenge;
        };
        struct Platz
        {
            std::uint32_t hash;    // the hash's high half
            std::uint32_t eintrag; // + 1; 0 for a free slot
        };
        void Wachsen();

        std::vector<Platz> m_plaetze;
        std::vector<Eintrag> m_eintraege;
        std::string m_text;
    };

    // Per record its address's number + 1: in its piece's own table until the piece is read
    // (kGelesen clear), in m_alle after (kGelesen set); 0 for a record without one.
    static constexpr std::uint32_t kGelesen = 0x80000000U;
    std::vector<std::uint32_t> m_nummer;
    std::uint32_t m_groesse;
    std::vector<Tafel> m_teile;
    std::mutex m_lock; // over m_alle
    Tafel m_alle;
    std::atomic<qint64> m_anzahl{0};
};
