// Random operations on a table agree with a plain list of records kept beside it; a second opening
// of the same file sees every change.
#include "TableFixture.h"

#include <random>

using namespace dbase;
using dbasetest::TableTest;

namespace {

// Each step draws an operation from a seeded generator and applies it to the table and to a vector
// of rows, which are compared at intervals. Record n corresponds to model[n - 1], so whatever
// renumbers records must shift the rows alike. The fixed seed of each access mode makes a failing
// step number repeatable.
struct Row
{
    std::string name;
    double amount = 0;
    std::string memo;
    bool deleted = false;
    bool operator==(const Row&) const = default;
};

std::string RandomText(std::mt19937& random, std::size_t maxLength)
{
    // The length runs from 0 to maxLength and the bytes take any value, zeros and blanks included.
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text)
        c = char(random() % 256);
    return text;
}

void Expect(Table& table, const std::vector<Row>& model, int step)
{
    ASSERT_EQ(table.RecCount(), model.size()) << "step " << step;
    for (std::uint32_t n = 1; n <= model.size(); ++n) {
        ASSERT_FALSE(table.Go(n));
        const auto& r = table.Record();
        const Row& row = model[n - 1];
        // Only as many bytes as the model's name has are compared, so the rest of the field goes
        // unchecked.
        ASSERT_EQ(r.Bytes(0).substr(0, row.name.size()), row.name) << "step " << step;
        ASSERT_EQ(r.Number(1).value_or(-1), row.amount) << "step " << step;
        ASSERT_EQ(r.Memo(4), row.memo) << "step " << step << " record " << n;
        ASSERT_EQ(r.Deleted(), row.deleted) << "step " << step;
    }
}

class RandomOperations : public TableTest, public ::testing::WithParamInterface<bool>
{};

} // namespace

TEST_P(RandomOperations, AgreeWithAPlainModel)
{
    const bool exclusive = GetParam();
    const auto path = PathOf("modell.dbf");
    std::mt19937 random(exclusive ? 7 : 11);
    std::vector<Row> model;
    auto table = CreateTable(path, dbasetest::SampleFields(), {.exclusive = exclusive});
    std::unique_ptr<Table> reader = exclusive ? nullptr : OpenTable(path, {.readOnly = true});

    auto fill = [&](Row& row) {
        row.name = RandomText(random, 30);
        while (!row.name.empty() && row.name.back() == ' ')
            row.name.pop_back();
        // Hundredths from -1000.00 to 999.99: a draw of 12345 gives -87655 and so -876.55.
        row.amount = double(int(random() % 200000) - 100000) / 100;
        // About a third of the rows get an empty memo, which also replaces an earlier one on a
        // change; one in five of the others may reach 3000 bytes.
        row.memo = random() % 3 ? RandomText(random, random() % 5 ? 100 : 3000) : std::string();
        ASSERT_FALSE(table->Record().SetText(0, row.name));
        ASSERT_FALSE(table->Record().SetNumber(1, row.amount));
        ASSERT_FALSE(table->Record().SetMemo(4, row.memo));
    };

    for (int step = 0; step < 400; ++step) {
        const int op = int(random() % 100);
        // Needs a model with rows, since it divides by the size; the append branch below takes
        // every step that finds it empty.
        const auto pick = [&] { return std::uint32_t(random() % model.size() + 1); };
        if (op < 35 || model.empty()) {
            Row row;
            table->Blank();
            fill(row);
            ASSERT_FALSE(table->Append());
            model.push_back(row);
        } else if (op < 60) {
            const std::uint32_t n = pick();
            ASSERT_FALSE(table->Go(n));
            fill(model[n - 1]);
            ASSERT_FALSE(table->Change());
        } else if (op < 72) {
            const std::uint32_t n = pick();
            ASSERT_FALSE(table->Go(n));
            const bool del = random() % 2;
            ASSERT_FALSE(del ? table->Delete() : table->Recall());
            model[n - 1].deleted = del;
        } else if (op < 77) {
            const std::uint32_t first = pick();
            // The range may end up to two past the last record. With 10 rows, first 9 and last 11,
            // the model loses indexes 8 and 9.
            const std::uint32_t last = first + random() % 3;
            ASSERT_FALSE(table->RemoveRecords(first, last));
            model.erase(model.begin() + first - 1,
                        model.begin() + std::min<std::size_t>(last, model.size()));
        } else if (op < 80) {
            ASSERT_FALSE(table->Pack());
            std::erase_if(model, [](const Row& row) { return row.deleted; });
        } else if (op < 83) {
            if (exclusive) {
                ASSERT_FALSE(table->CompressMemo());
            }
        } else if (op < 88) {
            ASSERT_FALSE(table->BeginBatch());
            // The bound is drawn anew on each pass, so a batch has 1 to 20 records and tends to be
            // short.
            for (int i = 0; i < 1 + int(random() % 20); ++i) {
                Row row;
                table->AppendStart();
                fill(row);
                ASSERT_FALSE(table->Append());
                model.push_back(row);
            }
            ASSERT_FALSE(table->EndBatch());
        } else if (op < 92) {
            // Closed first, because the assignment alone would open the file again while the old
            // table still held it.
            table.reset();
            table = OpenTable(path, {.exclusive = exclusive});
        }
        if (step % 10 == 0 || step == 399) {
            Expect(*table, model, step);
            if (reader)
                Expect(*reader, model, step);
        }
        // A failed assertion in fill or Expect leaves only that function, so the test itself has
        // to stop here.
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Access, RandomOperations, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Exclusive" : "Shared"; });
