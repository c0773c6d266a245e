#include "dbase/PageCache.h"

#include "dbase/IndexFile.h"

#include <QTemporaryDir>

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace dbase;

// Pages read through a cache far smaller than the file, trimmed as a run of searches trims it,
// hold the bytes of their own page, also where the memory of dropped pages serves again.
TEST(PageCache, PagesReadAgainAfterTrimsHoldTheirOwnBytes)
{
    constexpr int kPageSize = 1024;
    constexpr std::uint32_t kPages = 400;
    QTemporaryDir dir;
    const std::string path = dir.filePath("seiten.mdx").toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        std::vector<char> page(kPageSize);
        for (std::uint32_t p = 0; p < kPages; ++p) {
            for (int i = 0; i < kPageSize; ++i)
                page[std::size_t(i)] = char((p * 7 + std::uint32_t(i)) & 0xFF);
            std::memcpy(page.data(), &p, sizeof p);
            out.write(page.data(), kPageSize);
        }
    }
    IndexFile file;
    ASSERT_FALSE(file.Open(path, false));
    PageCache cache(file, kPageSize, 0);
    cache.totalBlocks = kPages * 2;
    const std::size_t budget = 40 * kPageSize;

    std::mt19937 random(3);
    for (int n = 0; n < 5000; ++n) {
        const std::uint32_t p = random() % kPages;
        const std::uint8_t* data = cache.Read(p * 2);
        std::uint32_t stored = 0;
        std::memcpy(&stored, data, sizeof stored);
        ASSERT_EQ(stored, p) << "read " << n;
        ASSERT_EQ(data[kPageSize - 1], std::uint8_t((p * 7 + kPageSize - 1) & 0xFF));
        cache.Trim(budget);
        ASSERT_LE(cache.HeldBytes(), budget);
    }
    // A page outside the file is refused also when dropped pages wait to be used again.
    EXPECT_THROW(cache.Read(kPages * 2), IndexDamaged);
    EXPECT_EQ(cache.Read(6)[0], 3);
}

// A damaged header whose length of the file ends within a page gives no new page at its end:
// the index is reported damaged instead of a page put where no page can be found again.
TEST(PageCache, ANewPageAfterALengthThatEndsWithinAPageIsRefused)
{
    constexpr int kPageSize = 1024;
    QTemporaryDir dir;
    const std::string path = dir.filePath("ungerade.mdx").toStdString();
    {
        std::ofstream out(path, std::ios::binary);
        const std::vector<char> zeros(8 * kPageSize);
        out.write(zeros.data(), std::streamsize(zeros.size()));
    }
    IndexFile file;
    ASSERT_FALSE(file.Open(path, false));
    PageCache cache(file, kPageSize, 4);
    cache.totalBlocks = 4 + 2 * 3 + 1;
    EXPECT_THROW(cache.Allocate(), IndexDamaged);
    EXPECT_EQ(cache.totalBlocks, 4u + 2 * 3 + 1);
    cache.totalBlocks = 4 + 2 * 3;
    EXPECT_EQ(cache.Allocate(), 4u + 2 * 3);
}
