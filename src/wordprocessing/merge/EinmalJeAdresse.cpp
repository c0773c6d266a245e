/*
 * Numbers the distinct addresses of records read in pieces and then picks, for each address, the
 * first record of a range that has it. Nimm puts an address into the table of its piece, which
 * only that piece's thread touches; Gelesen merges that table into the common one under the lock
 * and rewrites the piece's record numbers to common ones. Erste merges what is left and walks the
 * range, on one thread or, where it is long, in two passes over stretches. It must not run while
 * records are still being taken.
 */
#include "wordprocessing/merge/EinmalJeAdresse.h"

#include "wordprocessing/merge/Nebeneinander.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Folds the high bits into the low ones and back: the table takes the slot from the low bits and
// keeps the high half for comparison, so both must depend on the whole text.
std::uint64_t Mische(std::uint64_t h)
{
    h ^= h >> 32;
    h *= 0xd6e8feb86659fd93ULL;
    h ^= h >> 32;
    return h;
}

// A quick hash of the address's bytes, eight at a time.
std::uint64_t HashDer(std::string_view text)
{
    // The length is part of the start value, since short texts can load the same last bytes: "a",
    // "aa" and "aaa" all give the same wort below.
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ text.size();
    const char* p = text.data();
    std::size_t n = text.size();
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t wort;
        std::memcpy(&wort, p, 8);
        h = (h ^ wort) * 0xbf58476d1ce4e5b9ULL;
        h ^= h >> 31;
    }
    if (n > 0) {
        // The last bytes in at most two loads, which may overlap: a word put together byte by
        // byte on the stack and read back at once waits for the bytes to be stored.
        std::uint64_t wort;
        // With 6 bytes left these are bytes 0 to 3 and 2 to 5. With fewer than 4, the first,
        // middle and last are taken: for 2 bytes that is 0, 1 and 1.
        if (n >= 4) {
            std::uint32_t vorn, hinten;
            std::memcpy(&vorn, p, 4);
            std::memcpy(&hinten, p + n - 4, 4);
            wort = vorn | std::uint64_t(hinten) << 32;
        } else {
            wort = std::uint64_t(std::uint8_t(p[0])) | std::uint64_t(std::uint8_t(p[n / 2])) << 8 |
                   std::uint64_t(std::uint8_t(p[n - 1])) << 16;
        }
        h = (h ^ wort) * 0x94d049bb133111ebULL;
        h ^= h >> 29;
    }
    return Mische(h);
}

} // namespace

// Goes from the hash's slot to the next ones until it meets the address or a free slot. It ends
// because at least half of the slots stay free.
std::uint32_t EinmalJeAdresse::Tafel::Dazu(std::string_view adresse, std::uint64_t hash)
{
    // Grown before the search, as growing moves the slots: 64 slots hold 32 addresses, and the
    // next call doubles them to 128, even if its address turns out to be known.
    if (m_plaetze.empty() || 2 * (m_eintraege.size() + 1) > m_plaetze.size())
        Wachsen();
    // The number of slots is a power of two, so the mask does the work of a remainder.
    const std::size_t maske = m_plaetze.size() - 1;
    const auto oben = std::uint32_t(hash >> 32);
    for (std::size_t i = std::size_t(hash) & maske;; i = (i + 1) & maske) {
        Platz& platz = m_plaetze[i];
        if (platz.eintrag == 0) {
            platz = {oben, std::uint32_t(m_eintraege.size() + 1)};
            m_eintraege.push_back({hash, m_text.size(), adresse.size()});
            m_text.append(adresse);
            return platz.eintrag - 1;
        }
        if (platz.hash != oben)
            continue;
        const Eintrag& eintrag = m_eintraege[platz.eintrag - 1];
        // The slot holds only half of the hash; the whole hash and the length are compared before
        // the bytes.
        if (eintrag.hash == hash && eintrag.laenge == adresse.size() &&
            std::memcmp(m_text.data() + eintrag.anfang, adresse.data(), adresse.size()) == 0)
            return platz.eintrag - 1;
    }
}

// The hashes stored in the other table are used again, so no text is hashed twice. If the other
// holds two addresses, and this table of five has the second as number 4, the result is {5, 4}.
std::vector<std::uint32_t> EinmalJeAdresse::Tafel::DazuAlle(const Tafel& andere)
{
    std::vector<std::uint32_t> hier;
    hier.reserve(andere.m_eintraege.size());
    for (const Eintrag& eintrag : andere.m_eintraege)
        hier.push_back(Dazu(std::string_view(andere.m_text).substr(eintrag.anfang, eintrag.laenge),
                            eintrag.hash));
    return hier;
}

// Only the slots are laid out anew. The entries and their numbers stay, so numbers handed out
// before remain valid; as the entries are distinct, no texts are compared.
void EinmalJeAdresse::Tafel::Wachsen()
{
    m_plaetze.assign(m_plaetze.empty() ? 64 : 2 * m_plaetze.size(), Platz{0, 0});
    const std::size_t maske = m_plaetze.size() - 1;
    for (std::size_t n = 0; n < m_eintraege.size(); ++n) {
        std::size_t i = std::size_t(m_eintraege[n].hash) & maske;
        while (m_plaetze[i].eintrag != 0)
            i = (i + 1) & maske;
        m_plaetze[i] = {std::uint32_t(m_eintraege[n].hash >> 32), std::uint32_t(n + 1)};
    }
}

// The pieces are rounded up: 40000 records in pieces of 16384 make 3. groesse must not be 0.
// Element 0 of m_nummer stays unused, as records count from 1.
EinmalJeAdresse::EinmalJeAdresse(std::uint32_t saetze, std::uint32_t groesse)
    : m_nummer(std::size_t(saetze) + 1, 0)
    , m_groesse(groesse)
    , m_teile((std::size_t(saetze) + groesse - 1) / groesse)
{}

// Needs no lock, as each record's element belongs to one piece. Taking a record again overwrites
// its number and clears kGelesen, so the next Gelesen translates it anew.
void EinmalJeAdresse::Nimm(std::size_t teil, std::string_view adresse, std::uint32_t recNo)
{
    m_nummer[recNo] = m_teile[teil].Dazu(adresse, HashDer(adresse)) + 1;
}

void EinmalJeAdresse::Gelesen(std::size_t teil)
{
    // The table is moved out, leaving an empty one: a second call with nothing new returns at
    // once, and the piece's texts are freed on leaving.
    const Tafel adressen = std::exchange(m_teile[teil], {});
    if (adressen.Size() == 0)
        return;
    std::vector<std::uint32_t> alle;
    {
        // Held for the merge alone; the renumbering below touches only this piece's records, and
        // alle is local.
        const std::lock_guard<std::mutex> hold(m_lock);
        alle = m_alle.DazuAlle(adressen);
        m_anzahl.store(qint64(m_alle.Size()), std::memory_order_relaxed);
    }
    // The piece's records from their table's numbers to those of all; a record taken before an
    // earlier reading of the piece has its number already.
    const std::size_t first = teil * m_groesse + 1;
    const std::size_t last = std::min(m_nummer.size() - 1, first + m_groesse - 1);
    for (std::size_t recNo = first; recNo <= last; ++recNo)
        if (const std::uint32_t nummer = m_nummer[recNo]; nummer != 0 && !(nummer & kGelesen))
            m_nummer[recNo] = (alle[nummer - 1] + 1) | kGelesen;
}

// Pieces not yet reported are merged first, so that every number refers to m_alle. erster is
// called on the calling thread.
void EinmalJeAdresse::Erste(
    const std::vector<std::uint32_t>& bereich,
    const std::function<void(std::uint32_t recNo, std::string_view adresse)>& erster)
{
    for (std::size_t teil = 0; teil < m_teile.size(); ++teil)
        Gelesen(teil);
    // The address's number in m_alle, or -1 for a record outside the file or without an address.
    const auto nummerDes = [&](std::uint32_t recNo) -> std::int64_t {
        if (recNo == 0 || recNo >= m_nummer.size() || m_nummer[recNo] == 0)
            return -1;
        return std::int64_t((m_nummer[recNo] & ~kGelesen) - 1);
    };
    const std::size_t strecken = nebeneinander::StreckenVon(bereich.size());
    if (strecken <= 1) {
        std::vector<bool> vergeben(m_alle.Size(), false);
        for (const std::uint32_t recNo : bereich)
            if (const std::int64_t nummer = nummerDes(recNo);
                nummer >= 0 && !vergeben[std::size_t(nummer)]) {
                vergeben[std::size_t(nummer)] = true;
                erster(recNo, m_alle.Adresse(std::uint32_t(nummer)));
            }
        return;
    }
    // A long range side by side: each address notes the first place of the range that has it,
    // as the highest of the places counted down from the end (0 where none has it yet).
    std::vector<std::atomic<std::uint32_t>> zuerst(m_alle.Size());
    // Of 10 places, place 2 counts as 8 and place 5 as 5, so the highest is the earliest. The last
    // place still gives 1, which keeps 0 free for "none yet".
    const auto vonHinten = [&](std::size_t platz) { return std::uint32_t(bereich.size() - platz); };
    nebeneinander::Durchgehen(bereich.size(), [&](std::size_t, std::size_t von, std::size_t bis) {
        for (std::size_t platz = von; platz < bis; ++platz) {
            const std::int64_t nummer = nummerDes(bereich[platz]);
            if (nummer < 0)
                continue;
            std::atomic<std::uint32_t>& stelle = zuerst[std::size_t(nummer)];
            const std::uint32_t hier = vonHinten(platz);
            // A failed exchange loads the current value into bisher, so the loop goes on only
            // while this place is still the earlier one.
            for (std::uint32_t bisher = stelle.load(std::memory_order_relaxed);
                 bisher < hier &&
                 !stelle.compare_exchange_weak(bisher, hier, std::memory_order_relaxed);) {
            }
        }
    });
    // Each stretch's first places, then all of them in the range's order.
    std::vector<std::vector<std::uint32_t>> erste(strecken);
    // Runs after the first pass, as it needs the final values of zuerst. Each stretch writes only
    // its own list, and a record that the range names twice still counts once, by its place.
    nebeneinander::Durchgehen(
        bereich.size(), [&](std::size_t strecke, std::size_t von, std::size_t bis) {
            for (std::size_t platz = von; platz < bis; ++platz)
                if (const std::int64_t nummer = nummerDes(bereich[platz]);
                    nummer >= 0 &&
                    zuerst[std::size_t(nummer)].load(std::memory_order_relaxed) == vonHinten(platz))
                    erste[strecke].push_back(std::uint32_t(platz));
        });
    for (const std::vector<std::uint32_t>& plaetze : erste)
        for (const std::uint32_t platz : plaetze)
            erster(bereich[platz], m_alle.Adresse(std::uint32_t(nummerDes(bereich[platz]))));
}
