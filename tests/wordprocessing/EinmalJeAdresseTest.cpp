// The serial e-mail gives each address one letter, to the first record of the range with it, the
// same whether the records were read in the range's order one by one or in pieces side by side.
#include "wordprocessing/merge/EinmalJeAdresse.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace {

using Liste = std::vector<std::pair<std::uint32_t, std::string>>;

TEST(EinmalJeAdresse, PiecesReadSideBySideGiveWhatOneReadingInTheRangesOrderGave)
{
    // Record n's address; many repeat, near and far apart, some differing only in case or in
    // a last letter, and some records have none.
    constexpr std::uint32_t kRecords = 30000;
    std::mt19937 random(31);
    std::vector<std::string> adresse(kRecords + 1);
    for (std::uint32_t recNo = 1; recNo <= kRecords; ++recNo) {
        const unsigned which = random() % 9000;
        if (which % 10 == 0)
            continue;
        adresse[recNo] = std::to_string(which) + (which % 7 == 0 ? "@EXAMPLE.ORG" : "@example.org");
        if (which % 11 == 0)
            adresse[recNo] += "\xdf";
    }
    // The range in a sort order of its own, leaving some records out.
    std::vector<std::uint32_t> range(kRecords);
    std::iota(range.begin(), range.end(), 1);
    std::shuffle(range.begin(), range.end(), random);
    range.resize(kRecords - 1000);
    std::vector<bool> inRange(kRecords + 1, false);
    for (const std::uint32_t recNo : range)
        inRange[recNo] = true;

    Liste expected;
    std::set<std::string> taken;
    for (const std::uint32_t recNo : range)
        if (!adresse[recNo].empty() && taken.insert(adresse[recNo]).second)
            expected.emplace_back(recNo, adresse[recNo]);
    ASSERT_GT(range.size(), 3 * expected.size()) << "the addresses repeat";

    for (const std::uint32_t size : {kRecords, 1u, 7u, 256u, 16384u}) {
        const std::uint32_t teile = (kRecords + size - 1) / size;
        EinmalJeAdresse einmal(kRecords, size);
        // The pieces on four threads, each taking every fourth, from the last one back.
        std::vector<std::thread> threads;
        for (std::uint32_t thread = 0; thread < 4; ++thread)
            threads.emplace_back([&, thread] {
                for (std::uint32_t teil = teile - 1 - thread; teil < teile; teil -= 4) {
                    for (std::uint32_t recNo = teil * size + 1;
                         recNo <= std::min(kRecords, (teil + 1) * size); ++recNo)
                        if (inRange[recNo] && !adresse[recNo].empty() && recNo % 13 != 0)
                            einmal.Nimm(teil, adresse[recNo], recNo);
                    // A piece left untold counts at the end.
                    if (teil % 5 != 0)
                        einmal.Gelesen(teil);
                    // Records the piece could not read at once, read one by one after it.
                    for (std::uint32_t recNo = teil * size + 1;
                         recNo <= std::min(kRecords, (teil + 1) * size); ++recNo)
                        if (inRange[recNo] && !adresse[recNo].empty() && recNo % 13 == 0)
                            einmal.Nimm(teil, adresse[recNo], recNo);
                }
            });
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_LE(einmal.Anzahl(), qint64(expected.size())) << "pieces of " << size;
        Liste got;
        einmal.Erste(range, [&](std::uint32_t recNo, std::string_view first) {
            got.emplace_back(recNo, std::string(first));
        });
        EXPECT_EQ(einmal.Anzahl(), qint64(expected.size())) << "pieces of " << size;
        EXPECT_EQ(got, expected) << "pieces of " << size;
    }
}

} // namespace
