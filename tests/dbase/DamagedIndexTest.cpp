#include "IndexFixture.h"

#include <QFile>

using namespace dbase;
using namespace dbase::test;

namespace {

QByteArray ReadAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class DamagedIndex : public IndexFixture
{};

// Mutated files either open and answer or give an error; none may crash, hang or allocate
// without bound. Run under the sanitizers too.
TEST_F(DamagedIndex, MutatedFilesGiveErrorsNotCrashes)
{
    std::mt19937 random(31);
    StoreRandom(random, 1500);
    std::unique_ptr<ProductionIndex> index;
    ASSERT_FALSE(CreateInto(Path(), table, AddressTags(), index));
    index.reset();
    const QByteArray original = ReadAll(Path());
    const std::string victim = Path("kaputt.mdx");
    int opened = 0, refused = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = original;
        const int kind = round % 4;
        if (kind == 0) {
            bytes.truncate(static_cast<int>(random() % bytes.size()));
        } else {
            // Flip bytes, mostly in the header, the tag table and the first pages.
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int f = 0; f < flips; ++f) {
                const int span = kind == 1 ? 2048 : (kind == 2 ? 8192 : bytes.size());
                const int at = static_cast<int>(random() % std::min<int>(span, bytes.size()));
                bytes[at] = static_cast<char>(random() % 2 ? random() : 0xFF);
            }
        }
        WriteAll(victim, bytes);
        std::unique_ptr<ProductionIndex> damaged;
        if (OpenInto(victim, table, damaged)) {
            ++refused;
            continue;
        }
        ++opened;
        for (int t = 0; t < damaged->TagCount(); ++t) {
            std::size_t count = 0;
            damaged->Walk(t, round % 2 == 1,
                          [&](std::string_view, std::uint32_t) { return ++count < 100000; });
            SeekResult result;
            std::optional<IndexEntry> entry;
            damaged->Seek(t, "M", result, entry);
            std::optional<IndexEntry> step;
            damaged->Step(t, entry, 3, step);
            damaged->Step(t, entry, -3, step);
        }
        MemoryRecord r = RandomRecord(random, 9999);
        if (!damaged->Appending(table.RecordCount() + 1, r))
            damaged->Flush();
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}
