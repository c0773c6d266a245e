// The addresses of a serial e-mail, each given one letter: to the first record of the range that
// has it. The records may be read in pieces side by side and in any order: each address keeps the
// record of the lowest place in the range met so far, so that the letters are the same however
// the reading was shared out. Each piece gathers its own addresses, and the count of distinct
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
#include <unordered_map>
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
    struct Hash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>()(text);
        }
    };
    using Adressen = std::unordered_map<std::string, Erster, Hash, std::equal_to<>>;
    static void Dazu(Adressen& in, std::string_view adresse, Erster erster);

    std::vector<Adressen> m_teile;
    std::mutex m_lock; // over m_alle
    Adressen m_alle;
    std::atomic<qint64> m_anzahl{0};
};
