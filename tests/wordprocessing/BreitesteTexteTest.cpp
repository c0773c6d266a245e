// The widest texts of the mail merge's address list are the same whether the records were read
// from start to end or in pieces side by side, of many texts of one width too.
#include "wordprocessing/merge/BreitesteTexte.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>

namespace {

using Spalten = std::vector<std::pair<std::size_t, std::size_t>>;
using Ergebnis = std::vector<std::vector<BreitesteTexte::Text>>;

// What one reading from start to end kept before the reading was shared out: every text that
// outgrows the narrowest kept in both its width and its length times the widest character.
Ergebnis VonAnfangBisEnde(const CharacterWidths& breite, const Spalten& spalten,
                          const std::vector<std::string>& records)
{
    Ergebnis laengste(spalten.size());
    const auto breiteste = std::size_t(breite.Widest());
    const auto schmaler = std::greater<BreitesteTexte::Text>();
    for (std::size_t i = 0; i < records.size(); ++i)
        for (std::size_t column = 0; column < spalten.size(); ++column) {
            auto& widest = laengste[column];
            const bool full = widest.size() >= BreitesteTexte::kMeasured;
            const std::size_t kept = full ? widest.front().first : 0;
            std::string_view bytes =
                std::string_view(records[i]).substr(spalten[column].first, spalten[column].second);
            while (!bytes.empty() && bytes.back() == ' ')
                bytes.remove_suffix(1);
            if (full && bytes.size() * breiteste <= kept)
                continue;
            const std::size_t width = breite.Of(bytes);
            const BreitesteTexte::Text text{width, std::uint32_t(i + 1)};
            if (!full) {
                widest.push_back(text);
                std::push_heap(widest.begin(), widest.end(), schmaler);
            } else if (width > kept) {
                std::pop_heap(widest.begin(), widest.end(), schmaler);
                widest.back() = text;
                std::push_heap(widest.begin(), widest.end(), schmaler);
            }
        }
    for (auto& column : laengste)
        std::sort(column.begin(), column.end());
    return laengste;
}

TEST(BreitesteTexte, PiecesReadSideBySideKeepWhatOneReadingKept)
{
    const CharacterWidths breite{QFontMetricsF(QFont(QStringLiteral("Liberation Sans"), 9))};
    const Spalten spalten{{1, 20}, {21, 10}, {31, 5}};
    // Names of a few letters in every order, so that many are of one width, some with a sign
    // ("€", "‰", a tab) and some blank; postal codes all of one width.
    std::mt19937 random(31);
    const std::string letters = "aeimrstuWB\xd6\xdf";
    const std::string signs = "\t\x80\x89@";
    std::vector<std::string> records;
    for (int i = 0; i < 20000; ++i) {
        std::string record(36, ' ');
        for (std::size_t column = 0; column < 2; ++column) {
            const std::size_t length = random() % (spalten[column].second + 1);
            for (std::size_t at = 0; at < length; ++at)
                record[spalten[column].first + at] = random() % 40 == 0
                                                         ? signs[random() % signs.size()]
                                                         : letters[random() % letters.size()];
        }
        const std::string plz = std::to_string(10000 + random() % 90000);
        std::memcpy(record.data() + 31, plz.data(), 5);
        records.push_back(record);
    }
    // The widest texts come late and early, and in runs of equal width; a tab, far wider than
    // any letter, makes two shorter ones wider still, yet one reading left them out by their
    // length alone.
    for (const std::size_t at : {5u, 6u, 7u, 8u, 17000u, 17001u, 19998u, 19999u})
        records[at].replace(1, 20, std::string(20, 'W'));
    for (const std::size_t at : {9000u, 18000u})
        records[at].replace(1, 20, "\t" + std::string(16, 'a') + "   ");
    const Ergebnis expected = VonAnfangBisEnde(breite, spalten, records);
    ASSERT_EQ(expected[0].size(), BreitesteTexte::kMeasured);

    for (const std::size_t size :
         {records.size(), std::size_t(1), std::size_t(7), std::size_t(256), std::size_t(4096)}) {
        const std::size_t teile = (records.size() + size - 1) / size;
        BreitesteTexte breiteste(breite, spalten);
        breiteste.Beginn(teile);
        // The pieces on four threads, each taking every fourth, from the last one back.
        std::vector<std::thread> threads;
        for (std::size_t thread = 0; thread < 4; ++thread)
            threads.emplace_back([&, thread] {
                for (std::size_t teil = teile - 1 - thread; teil < teile; teil -= 4)
                    for (std::size_t i = teil * size;
                         i < std::min(records.size(), (teil + 1) * size); ++i)
                        breiteste.Gelesen(teil, std::uint32_t(i + 1), records[i]);
            });
        for (std::thread& thread : threads)
            thread.join();
        Ergebnis got = breiteste.Ergebnis();
        for (auto& column : got)
            std::sort(column.begin(), column.end());
        EXPECT_EQ(got, expected) << "pieces of " << size << " records";
    }
}

} // namespace
