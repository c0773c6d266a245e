// The records of the widest texts in each column of the mail merge's address list, noted while
// the records are read, so that the list fits its columns to them: Qt fits a column to the rows
// it samples, which leaves a longer name further down cut. A text's width is the sum of its
// characters' widths, so the widest in pixels are found, not the longest (among many names of
// one length, "Steuerbüro" outgrows "Tischlerei").
//
// The reading may fall into pieces read side by side. Each piece keeps, as it goes, every text
// that could still be among the widest of the whole reading; Ergebnis then goes through those in
// the reading's order, so that the texts kept, of many of one width too, are the same however
// the reading was shared out.
#pragma once

#include "foundation/CharacterWidths.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

class BreitesteTexte
{
public:
    // How many texts are kept per column.
    static constexpr std::size_t kMeasured = 8;
    // A text's width and its record.
    using Text = std::pair<std::size_t, std::uint32_t>;

    // Each column's field by its offset and length in the stored record.
    BreitesteTexte(const CharacterWidths& breite,
                   std::vector<std::pair<std::size_t, std::size_t>> spalten);

    // Before the first record: the number of pieces the reading falls into.
    void Beginn(std::size_t teile);
    // A record read, in its piece; the pieces may be told from several threads at once, each
    // piece from one thread, its records in the reading's order.
    void Gelesen(std::size_t teil, std::uint32_t recNo, std::string_view stored);
    // Once the reading is done: per column the widest texts, as many as kMeasured.
    std::vector<std::vector<Text>> Ergebnis() const;

private:
    // A text of a piece that may be among the widest of the whole reading: its column, its
    // width, and up to where a text may reach by the widest character's width.
    struct Kandidat
    {
        std::uint32_t recNo;
        std::uint32_t spalte;
        std::size_t breite;
        std::size_t schranke;
    };
    struct Teil
    {
        // Per column the largest "surely no wider than" values of the piece so far, a heap.
        std::vector<std::vector<std::size_t>> grenzen;
        // Per column the characters a text must have to outgrow the narrowest of grenzen once
        // they are full: its front divided by the widest character's width, kept so as not to
        // divide for every record.
        std::vector<std::size_t> ab;
        std::vector<Kandidat> kandidaten;
    };

    CharacterWidths m_breite;
    std::size_t m_breiteste;
    std::vector<std::pair<std::size_t, std::size_t>> m_spalten;
    std::vector<Teil> m_teile;
};
