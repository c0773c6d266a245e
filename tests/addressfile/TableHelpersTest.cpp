#include "addressfile/TableHelpers.h"

#include "dbase/FaultyFileSystem.h"
#include "resources/texts/Application.h"
#include "resources/texts/Tables.h"
#include "support/MessageScript.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dbase;

namespace {

class RefusingIndex final : public IndexHooks
{
public:
    Error Appending(std::uint32_t, const RecordAccess&) override
    {
        return {ErrorKind::DuplicateKey, "", "NR_TAG"};
    }
    Error Changing(std::uint32_t, const RecordAccess&, const RecordAccess&) override { return {}; }
    Error Rebuild() override { return {}; }
    Error Flush() override { return {}; }
};

class TableHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_path = m_dir.filePath("adressen.tvn");
        auto table = Table::Create(m_path.toStdString(), {{"NAME", FieldType::Character, 20},
                                                          {"NOTIZ", FieldType::Memo, 10}});
        ASSERT_TRUE(table);
    }

    std::unique_ptr<Table> Open(FileSystem* fs = nullptr)
    {
        std::unique_ptr<Table> table;
        auto opened = Table::Open(m_path.toStdString(),
                                  {.fileSystem = fs, .lockWait = std::chrono::milliseconds(20)});
        EXPECT_TRUE(opened);
        return opened ? std::move(*opened) : nullptr;
    }

    QTemporaryDir m_dir;
    QString m_path;
    MessageScript m_messages;
};

} // namespace

TEST_F(TableHelpers, OpenTableNamesTheProblem)
{
    std::unique_ptr<Table> table;
    EXPECT_EQ(OpenTable(table, m_path, 2), OpenResult::Opened);
    EXPECT_TRUE(table);

    m_messages.ExpectContaining(m_path);
    EXPECT_EQ(OpenTable(table, m_path, 3), OpenResult::Failed);
    EXPECT_FALSE(table);
    EXPECT_TRUE(m_messages.Shown().back().text.startsWith(text::NotATolvarinFile.Str()));

    const QString missing = m_dir.filePath("fehlt.tvn");
    m_messages.ExpectContaining(missing);
    EXPECT_EQ(OpenTable(table, missing, 0), OpenResult::Missing);
    EXPECT_TRUE(m_messages.Shown().back().text.startsWith(text::FileDoesNotExistColon.Str()));

    const QString other = m_dir.filePath("text.tvn");
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein dBASE");
    file.close();
    m_messages.Expect(text::NotADbfFile);
    EXPECT_EQ(OpenTable(table, other, 0), OpenResult::Failed);
    EXPECT_TRUE(m_messages.Done());
}

TEST_F(TableHelpers, LockAndWriteFailuresHaveTheirMessages)
{
    auto mine = Open();
    auto theirs = Open();
    ASSERT_TRUE(LockTable(*theirs, true));
    m_messages.Expect(text::TableLockFailed);
    EXPECT_FALSE(LockTable(*mine, true));
    m_messages.Expect(text::TableLockFailed);
    EXPECT_FALSE(BeginAppendRecord(*mine, m_path, false));
    ASSERT_TRUE(LockTable(*theirs, false));

    ASSERT_TRUE(BeginAppendRecord(*mine, m_path, true));
    ASSERT_FALSE(mine->Record().SetText(0, "Erster"));
    ASSERT_TRUE(FinishAppendRecord(*mine, true));

    ASSERT_FALSE(theirs->LockRecord(1));
    m_messages.Expect(text::RecordLockedForWrite);
    EXPECT_FALSE(FlushTable(*mine, true));
    theirs->Unlock();
    EXPECT_TRUE(FlushTable(*mine, true));

    mine->SetIndex(std::make_unique<RefusingIndex>());
    ASSERT_TRUE(BeginAppendRecord(*mine, "", true));
    m_messages.Expect(text::RecordExists);
    EXPECT_FALSE(FinishAppendRecord(*mine, true));
    EXPECT_TRUE(m_messages.Done());
}

TEST_F(TableHelpers, AFullDiskIsToldApart)
{
    // Each of the append's writes in turn finds the disk full.
    for (long n = 1; n <= 4; ++n) {
        dbasetest::FaultyFileSystem fs(n, dbasetest::FaultyFileSystem::Fault::DiskFull);
        auto table = Open(&fs);
        ASSERT_TRUE(BeginAppendRecord(*table, "", true));
        ASSERT_FALSE(table->Record().SetMemo(1, "Notiz"));
        m_messages.Expect(text::RecordWriteDiskFull);
        EXPECT_FALSE(FinishAppendRecord(*table, true)) << n;
    }
    EXPECT_TRUE(m_messages.Done());
}

TEST(AddressFileName, RefusedNamesAreTold)
{
    QTemporaryDir dir;
    QFile memo(dir.filePath("kunden.DBT"));
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    memo.close();
    MessageScript messages;
    EXPECT_TRUE(CheckAddressFileName(dir.filePath("kunden.tvn")));
    messages.Expect(text::FileNameTaken);
    EXPECT_FALSE(CheckAddressFileName(dir.filePath("kunden.dat")));
    messages.Expect(text::ReservedExtension);
    EXPECT_FALSE(CheckAddressFileName(dir.filePath("neu.STW")));
    EXPECT_TRUE(messages.Done());
}
