#include "wordprocessing/merge/BreitesteTexte.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

// The length of the field's bytes without the blanks at their end, or at most from: the bytes
// before from are not looked at, eight at a time from the end otherwise.
std::size_t TextEnd(std::string_view bytes, std::size_t from)
{
    std::size_t end = bytes.size();
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
    while (end >= from + 8 && end >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + end - 8, 8);
        if (word != kBlanks)
            break;
        end -= 8;
    }
    while (end > from && bytes[end - 1] == ' ')
        --end;
    return end;
}

} // namespace

BreitesteTexte::BreitesteTexte(const CharacterWidths& breite,
                               std::vector<std::pair<std::size_t, std::size_t>> spalten)
    : m_breite(breite)
    // The widest letter, digit or sign of addresses bounds a text's width (a rare wider symbol
    // at most leaves its text unmeasured).
    , m_breiteste(std::size_t(breite.Widest()))
    , m_spalten(std::move(spalten))
{}

void BreitesteTexte::Beginn(std::size_t teile)
{
    m_teile.assign(teile, Teil{std::vector<std::vector<std::size_t>>(m_spalten.size()),
                               std::vector<std::size_t>(m_spalten.size(), 0),
                               {}});
}

void BreitesteTexte::Gelesen(std::size_t teil, std::uint32_t recNo, std::string_view stored)
{
    // A text no wider than the narrowest of the kMeasured widest of its piece so far is no
    // wider than the narrowest kept by the whole reading at that point either, which has read
    // those texts and perhaps wider ones: it can be left out. A text is kept by the whole reading
    // only when both its width and the bound by its length outgrow the narrowest kept, so the
    // smaller of the two is what the piece compares.
    Teil& piece = m_teile[teil];
    const auto kleiner = std::greater<std::size_t>();
    for (std::size_t column = 0; column < m_spalten.size(); ++column) {
        std::vector<std::size_t>& grenzen = piece.grenzen[column];
        const bool full = grenzen.size() >= kMeasured;
        const std::size_t grenze = full ? grenzen.front() : 0;
        const std::string_view bytes =
            stored.substr(m_spalten[column].first, m_spalten[column].second);
        const std::size_t end = TextEnd(bytes, piece.ab[column]);
        const std::size_t schranke = end * m_breiteste;
        if (full && schranke <= grenze)
            continue;
        const std::size_t breite = m_breite.Of(bytes.substr(0, end));
        const std::size_t kleinere = std::min(schranke, breite);
        if (!full) {
            grenzen.push_back(kleinere);
            std::push_heap(grenzen.begin(), grenzen.end(), kleiner);
        } else if (kleinere > grenze) {
            std::pop_heap(grenzen.begin(), grenzen.end(), kleiner);
            grenzen.back() = kleinere;
            std::push_heap(grenzen.begin(), grenzen.end(), kleiner);
        } else {
            continue;
        }
        if (grenzen.size() >= kMeasured)
            piece.ab[column] = grenzen.front() / m_breiteste;
        piece.kandidaten.push_back({recNo, std::uint32_t(column), breite, schranke});
    }
}

std::vector<std::vector<BreitesteTexte::Text>> BreitesteTexte::Ergebnis() const
{
    // As one reading from start to end would keep them: only a text that outgrows the narrowest
    // kept in both its width and its bound by length is measured and may take its place.
    std::vector<std::vector<Text>> laengste(m_spalten.size());
    const auto schmaler = std::greater<Text>();
    for (const Teil& piece : m_teile)
        for (const Kandidat& text : piece.kandidaten) {
            auto& widest = laengste[text.spalte];
            const bool full = widest.size() >= kMeasured;
            const std::size_t kept = full ? widest.front().first : 0;
            if (full && text.schranke <= kept)
                continue;
            if (!full) {
                widest.emplace_back(text.breite, text.recNo);
                std::push_heap(widest.begin(), widest.end(), schmaler);
            } else if (text.breite > kept) {
                std::pop_heap(widest.begin(), widest.end(), schmaler);
                widest.back() = {text.breite, text.recNo};
                std::push_heap(widest.begin(), widest.end(), schmaler);
            }
        }
    return laengste;
}
