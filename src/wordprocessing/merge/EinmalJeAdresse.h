// The addresses of a serial e-mail, each given one letter: to the first record of the range that
// has it. The records may be read in pieces side by side and in any order: each address keeps the
// record of the lowest place in the range met so far, so that the letters are the same however
// the reading was shared out. Each piece gathers its own addresses without a lock, and the count
// of distinct addresses grows as the pieces are read. An address is the stored text, compared
// byte by byte.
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
    // Before the first record: the number of pieces the reading falls into.
    explicit EinmalJeAdresse(std::size_t teile);
    // A record of the piece with its address and its place in the range; the pieces may be told
    // from several threads at once, each piece from one thread.
    void Nimm(std::size_t teil, std::string_view adresse, std::uint32_t platz, std::uint32_t recNo);
    // The piece has been read: its addresses count.
    void Gelesen(std::size_t teil);
    // The distinct addresses of the pieces read so far.
    qint64 Anzahl() const { return m_anzahl.load(std::memory_order_relaxed); }
    // Once every record is taken: each address with the first record of the range that has it.
    void Erste(const std::function<void(std::uint32_t recNo, const std::string& adresse)>& erster);

private:
    struct Erster
    {
        std::uint32_t platz;
        std::uint32_t recNo;
    };
    // Distinct addresses in open addressing: each slot keeps part of its address's hash, so that
    // the bytes are compared only where the hashes agree; the texts lie one after another.
    class Tafel
    {
    public:
        void Dazu(std::string_view adresse, std::uint64_t hash, Erster erster);
        void DazuAlle(const Tafel& andere);
        std::size_t Size() const { return m_eintraege.size(); }
        template <typename F>
        void JedeAdresse(F&& f) const
        {
            for (const Eintrag& eintrag : m_eintraege)
                f(std::string_view(m_text).substr(eintrag.anfang, eintrag.laenge), eintrag.erster);
        }

    private:
        struct Eintrag
        {
            std::uint64_t hash;
            std::size_t anfang;
            std::size_t laenge;
            Erster erster;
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

    std::vector<Tafel> m_teile;
    std::mutex m_lock; // over m_alle
    Tafel m_alle;
    std::atomic<qint64> m_anzahl{0};
};
