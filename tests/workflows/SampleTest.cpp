#include "SampleFile.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/Memo3.h"
#include "dbase/Table.h"
#include "foundation/Separators.h"
#include "platform/Windows1252.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The sample is written beside the program's own code: its memo lists must read as the form and
// the keyword search read them, every keyword framed and every category among its combo entries.
TEST(Sample, MemoListsAreStoredAsTheFormStoresThem)
{
    QTemporaryDir folder;
    const QString path = WriteSampleFile(folder.path(), 60);
    ASSERT_FALSE(path.isEmpty());
    auto opened = dbase::Table::Open(path.toStdString());
    ASSERT_TRUE(opened);
    dbase::Table& table = **opened;
    const int memo2 = *table.FieldIndex("MEMO2"), memo3 = *table.FieldIndex("MEMO3");
    const int category = *table.FieldIndex("KATEGORIE");
    int keywords = 0;
    for (std::uint32_t recNo = 1; recNo <= table.RecCount(); ++recNo) {
        ASSERT_FALSE(table.Go(recNo));
        const QString stored = cp1252::Decode(table.Record().Memo(memo2));
        const Memo2 list = Memo2::Parse(stored);
        for (const QString& keyword : list.keywords.Entries()) {
            EXPECT_TRUE(stored.contains(sep::Keyword + keyword + sep::Keyword)) << recNo;
            ++keywords;
        }
        const QString kind = cp1252::Decode(table.Record().Text(category));
        EXPECT_TRUE(Memo3::Parse(cp1252::Decode(table.Record().Memo(memo3)))
                        .ComboEntries(QStringLiteral("KATEGORIE"))
                        .contains(kind))
            << recNo;
    }
    EXPECT_GT(keywords, 10);
}
