#include "exchange/AustauschZiel.h"

#include "ExchangeFixture.h"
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
