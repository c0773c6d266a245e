// A temporary folder with an address-like table double and its production index, plus what the
// index tests compare against: every tag's entries computed from the records alone.
#pragma once

#include "MemoryTable.h"
#include "dbase/IndexFile.h"
#include "dbase/ProductionIndex.h"

#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace dbase {

// GoogleTest finds this by the namespace of IndexEntry, so it has to stay in dbase. A failed
// comparison then shows entries as "key"/7 instead of raw bytes.
inline void PrintTo(const IndexEntry& entry, std::ostream* out)
{
    *out << '"' << entry.key << "\"/" << entry.recNo;
}

} // namespace dbase

namespace dbase::test {

// Ends this process at its n-th index write, before the write, as a kill would; writes counts
// them (n = 0: never).
inline void DieAtIndexWrite(int n, int& writes)
{
    // The gate keeps a reference to writes, so the counter must live as long as the gate is set.
    // With n = 3 and a counter starting at 0, two writes go through and the third ends the
    // process.
    IndexFile::SetWriteGate([n, &writes] {
        // _exit runs no destructors, so no index can tidy up or flush on the way out. A parent
        // process reads the exit code 0 as "died at write n".
        if (++writes == n)
            ::_exit(0);
        return true;
    });
}

inline std::vector<Field> AddressFields()
{
    return {{"NUMER", FieldType::Character, 8}, {"NAME", FieldType::Character, 20},
            {"ORT", FieldType::Character, 15},  {"BETRAG", FieldType::Numeric, 10, 2},
            {"SE_DATE", FieldType::Date, 8},    {"AKTIV", FieldType::Logical, 1},
            {"MEMO1", FieldType::Memo, 10}};
}

inline std::vector<TagDefinition> AddressTags()
{
    // Tests name tags by their position here: tag 1 is NR_TAG, sought with keys such as
    // "00000401". Its filter leaves out deleted records, so a record to be found there must not be
    // deleted. DBL_TAG joins 20 + 8 + 1 + 10 characters into a key of 39.
    return {
        {"DEL_TAG", "NUMER", "DELETED()"},
        {"NR_TAG", "NUMER", ".NOT.DELETED()", true},
        {"NAME_", "UPPER(SUBSTR(NAME,0,30))", ".NOT.DELETED()"},
        {"ORT_AB", "UPPER(ORT)", "", false, true},
        {"BETRAG$", "BETRAG"},
        {"DATUM", "SE_DATE", "", false, true},
        {"AKTIV", "AKTIV"},
        {"DBL_TAG", "UPPER(NAME)+DTOS(SE_DATE)+IIF(AKTIV,'A','B')+STR(BETRAG,10,2)",
         ".NOT.DELETED()"},
    };
}

// Turns a result that holds an index or an error into a plain Error, which tests can assert on. On
// failure, out keeps what it held.
inline Error CreateInto(const std::string& path, const RecordSource& source,
                        const std::vector<TagDefinition>& tags,
                        std::unique_ptr<ProductionIndex>& out)
{
    auto index = ProductionIndex::Create(path, source, tags);
    if (!index)
        return index.GetError();
    out = std::move(*index);
    return {};
}

inline Error OpenInto(const std::string& path, const RecordSource& source,
                      std::unique_ptr<ProductionIndex>& out)
{
    auto index = ProductionIndex::Open(path, source);
    if (!index)
        return index.GetError();
    // An index that out held before is let go only here, after the new one has been opened.
    out = std::move(*index);
    return {};
}

// Tests make each change twice, in the index and in table; the comparison holds only once both are
// done.
class IndexFixture : public ::testing::Test
{
protected:
    IndexFixture()
        : table(AddressFields())
    {}

    std::string Path(const char* name = "adressen.mdx") const
    {
        return dir.filePath(name).toStdString();
    }

    // The values come only from the generator and the number given, so equal seeds and equal calls
    // give equal records. Tests that replay a workload in another process rely on this.
    MemoryRecord RandomRecord(std::mt19937& random, std::uint32_t number)
    {
        // The names are single-byte text. Some literals are split because a hex escape takes in
        // all hex digits that follow: "\xc4" would swallow the "be" of "bel". "Meier" and "meier"
        // become equal keys under UPPER.
        static const char* names[] = {"M\xfcller",
                                      "Meier",
                                      "Schmidt",
                                      "\xc4"
                                      "bel",
                                      "Zander",
                                      "meier",
                                      "Stra\xdf"
                                      "er",
                                      ""};
        // With only six places, many records share a key, which puts the order among equal keys to
        // the test.
        static const char* places[] = {"Berlin", "Bonn", "K\xf6ln", "", "Aachen", "Zwickau"};
        MemoryRecord r = table.Blank();
        char numer[16];
        std::snprintf(numer, sizeof numer, "%08u", number);
        r.Set("NUMER", numer);
        r.Set("NAME", std::string(names[random() % 8]) + std::to_string(random() % 40));
        r.Set("ORT", places[random() % 6]);
        // Whole cents from -1000000 to 999999 give -10000.00 to 9999.99, which fits the field's
        // width of 10 with two decimals.
        const int cents = static_cast<int>(random() % 2000000) - 1000000;
        char betrag[32];
        std::snprintf(betrag, sizeof betrag, "%10.2f", cents / 100.0);
        r.Set("BETRAG", random() % 10 == 0 ? std::string() : std::string(betrag));
        char date[16];
        // Days stop at 28, so each date is valid in any month.
        std::snprintf(date, sizeof date, "%04u%02u%02u", unsigned(1950 + random() % 80),
                      unsigned(1 + random() % 12), unsigned(1 + random() % 28));
        r.Set("SE_DATE", random() % 10 == 0 ? std::string() : std::string(date));
        r.Set("AKTIV", random() % 3 == 0 ? "N" : (random() % 2 ? "Y" : " "));
        r.SetDeleted(random() % 7 == 0);
        return r;
    }

    // Stores count random records numbered from 1 on.
    void StoreRandom(std::mt19937& random, std::uint32_t count)
    {
        for (std::uint32_t i = 1; i <= count; ++i)
            table.Store(RandomRecord(random, i));
    }

    // The entries a tag must hold, from the records alone, in tag order.
    std::vector<IndexEntry> Expected(const ProductionIndex& index, int tag) const
    {
        std::vector<IndexEntry> entries;
        for (const MemoryRecord& r : table.records) {
            // A record that the tag's filter leaves out has no key and gives no entry.
            if (auto key = index.KeyOf(tag, r))
                entries.push_back({*key, r.RecNo()});
        }
        const KeyFormat& format = index.Format(tag);
        const bool descending = index.Definition(tag).descending;
        // Descending turns round only the order of keys; equal keys stay in rising record order.
        // BONN in records 2 and 5 and BERLIN in 3 give 2, 5, 3.
        std::stable_sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) {
            int c = format.Compare(a.key.data(), b.key.data(), format.length);
            if (descending)
                c = -c;
            return c != 0 ? c < 0 : a.recNo < b.recNo;
        });
        // Needs the sorted list: equal keys are then neighbours, and the one kept has the lowest
        // record number.
        if (index.Definition(tag).unique) {
            std::vector<IndexEntry> kept;
            for (const auto& e : entries) {
                if (kept.empty() ||
                    format.Compare(kept.back().key.data(), e.key.data(), format.length) != 0)
                    kept.push_back(e);
            }
            entries = kept;
        }
        return entries;
    }

    static std::vector<IndexEntry> Walked(ProductionIndex& index, int tag, bool reverse = false)
    {
        std::vector<IndexEntry> entries;
        const Error error = index.Walk(tag, reverse, [&](std::string_view key, std::uint32_t r) {
            entries.push_back({std::string(key), r});
            return true;
        });
        EXPECT_FALSE(error) << error.detail;
        // Turned back so that both directions can be compared with the same expected list.
        if (reverse)
            std::reverse(entries.begin(), entries.end());
        return entries;
    }

    // Walks each tag both ways, since a broken link between leaves might show in one direction
    // only.
    void ExpectTagsAgree(ProductionIndex& index)
    {
        for (int t = 0; t < index.TagCount(); ++t) {
            const auto expected = Expected(index, t);
            EXPECT_EQ(Walked(index, t), expected) << index.Definition(t).name;
            EXPECT_EQ(Walked(index, t, true), expected) << index.Definition(t).name;
        }
    }

    // Indexes held by a derived fixture are destroyed before this folder, so their files are
    // closed when it is removed.
    QTemporaryDir dir;
    MemoryTable table;
};

} // namespace dbase::test
