#include "exchange/AustauschZiel.h"

#include "ExchangeFixture.h"
#include "exchange/Austauschformat.h"
#include "exchange/DbaseWriter.h"

using AustauschZiel = ExchangeTest;

TEST_F(AustauschZiel, TargetsOfAnAddressFileAreRefusedWithTheirCompanions)
{
    // The fixture's folder holds Kunden.tvn with its memo file and index.
    DbaseWriter withMemo(6, false, false);
    DbaseWriter withoutMemo(5, false, false);
    const QString beside = PathOf(QStringLiteral("kunden.dbf"));
    EXPECT_TRUE(BelongsToAddressFile(beside, withMemo.Companions(beside, Columns())));
    EXPECT_FALSE(BelongsToAddressFile(beside, withoutMemo.Companions(beside, Columns())));
    EXPECT_TRUE(BelongsToAddressFile(PathOf(QStringLiteral("Kunden.tvn"))));
    EXPECT_TRUE(BelongsToAddressFile(PathOf(QStringLiteral("KUNDEN.MSK"))));
    EXPECT_TRUE(BelongsToAddressFile(PathOf(QStringLiteral("Kunden_.tvs"))));
    EXPECT_FALSE(BelongsToAddressFile(PathOf(QStringLiteral("Kunden.txt"))));
    EXPECT_FALSE(BelongsToAddressFile(PathOf(QStringLiteral("Andere.dbt"))));
}

TEST(Austauschformate, TheWizardsListThePresentFormatsInTheirFixedOrder)
{
    const auto codes = [](const std::vector<const Austauschformat*>& formats) {
        std::vector<int> list;
        for (const Austauschformat* format : formats)
            list.push_back(format->code);
        return list;
    };
    EXPECT_EQ(codes(Austauschformate::ForExport(true)), (std::vector<int>{23, 21, 25, 24}));
    // Each format only in the direction in which it works.
    EXPECT_EQ(codes(Austauschformate::ForExport(false)),
              (std::vector<int>{23, 27, 1,  2,  3,  4,  26, 5,  6,  7, 8,
                                9,  10, 11, 16, 17, 18, 19, 21, 25, 24}));
    EXPECT_EQ(codes(Austauschformate::ForImport()),
              (std::vector<int>{23, 27, 0,  1,  2,  3,  4,  26, 5,  6,  7,  8,  9, 10,
                                11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 25, 24, 22}));
    // Text with separators is found as .txt and as .csv, and any other file (".tab", ".asc", a
    // name without a dot) through "Alle Dateien", in either direction.
    for (const int code : {21, 24, 25})
        EXPECT_EQ(Austauschformate::Find(code)->Filters(),
                  (QStringList{u"Textdatei (*.txt *.csv)"_qs, u"Alle Dateien (*)"_qs}));
}
