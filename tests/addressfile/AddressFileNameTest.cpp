/*
 * Checks which names an address file may take, first as problem codes over a table of cases, then
 * through the call that also shows the user a message.
 */
#include "addressfile/AddressFileName.h"

#include "resources/texts/AddressFile.h"
#include "support/MessageScript.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AddressFileName, MemoFilesAndCompanionExtensionsAreRefused)
{
    QTemporaryDir dir;
    // An empty file is enough, and its capital extension shows that the search ignores case.
    QFile memo(dir.filePath("kunden.DBT"));
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    memo.close();
    // "kunden.msk" has both problems and reports the memo file, so that check outranks the
    // reserved extension, which "neu.Msk" meets alone.
    const struct
    {
        const char* name;
        FileNameProblem expected;
    } cases[] = {
        {"kunden.tvn", FileNameProblem::None},
        {"kunden.TVS", FileNameProblem::None},
        {"kunden.dat", FileNameProblem::MemoFileExists},
        {"kunden.msk", FileNameProblem::MemoFileExists},
        {"neu.dok", FileNameProblem::ReservedExtension},
        {"neu.Msk", FileNameProblem::ReservedExtension},
        {"neu.dbt", FileNameProblem::ReservedExtension},
        {"neu.dat", FileNameProblem::None},
        {"neu", FileNameProblem::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindFileNameProblem(dir.filePath(c.name)), c.expected) << c.name;

    MessageScript messages;
    messages.Expect(text::FileNameTaken);
    EXPECT_FALSE(CheckAddressFileName(dir.filePath("kunden.dat")));
    messages.Expect(text::ExtensionReserved);
    EXPECT_FALSE(CheckAddressFileName(dir.filePath("neu.STW")));
    EXPECT_TRUE(CheckAddressFileName(dir.filePath("kunden.tvn")));
    EXPECT_TRUE(messages.Done());
}
