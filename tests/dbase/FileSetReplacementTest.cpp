/*
 * Replaces files as a set, on real files in a temporary folder, and checks what is left there.
 * Each test asks Add for a successor path per target, writes the new bytes to it itself, and then
 * either commits or lets the object go out of scope.
 */
#include "dbase/FileSetReplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The file is closed, and so flushed, on return. A failed assertion leaves only this helper, not
// the test that called it.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives a text no test writes, so it differs from an empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(FileSetReplacement, TargetsChangeOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.dbf"), b = dir.filePath("a.mdx");
    Write(a, "old a");
    Write(b, "old b");
    {
        dbase::FileSetReplacement replacement;
        Write(QString::fromStdString(replacement.Add(a.toStdString())), "new a");
        Write(QString::fromStdString(replacement.Add(b.toStdString())), "new b");
        EXPECT_EQ(Read(a), "old a");
        ASSERT_FALSE(replacement.Commit());
    }
    EXPECT_EQ(Read(a), "new a");
    EXPECT_EQ(Read(b), "new b");
    // Only the targets remain, with no successor or journal beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(FileSetReplacement, AbandonedSuccessorsAreRemoved)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.dbf");
    Write(a, "old a");
    {
        dbase::FileSetReplacement replacement;
        Write(QString::fromStdString(replacement.Add(a.toStdString())), "half");
    }
    EXPECT_EQ(Read(a), "old a");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.dbf"});
}

// What is synced is the successors and the targets' folder, never the current directory.
TEST(FileSetReplacement, SyncsOnlyTheSuccessorsAndTheirFolder)
{
    for (const int files : {1, 2}) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        std::vector<std::string> expected, synced;
        dbase::FileSetReplacement replacement;
        for (const char* name : {"a.dbf", "a.mdx"}) {
            if (int(expected.size()) == files)
                break;
            const QString target = dir.filePath(name);
            Write(target, "old");
            expected.push_back(replacement.Add(target.toStdString()));
            Write(QString::fromStdString(expected.back()), "new");
        }
        // Set after the Adds, so that only the syncs of Commit are recorded.
        dbase::FileSetReplacement::SetSyncWatch(
            [&](const std::string& path) { synced.push_back(path); });
        const dbase::Error error = replacement.Commit();
        // The watch refers to this round's synced, so it is taken off before an assertion can
        // leave the test.
        dbase::FileSetReplacement::SetSyncWatch({});
        ASSERT_FALSE(error);
        // A set syncs the folder once more for its journal, before the renames and after them.
        expected.insert(expected.end(), files == 1 ? 1 : 3, folder);
        // Order counts: two files give both successors as added, then the folder three times.
        EXPECT_EQ(synced, expected) << files << " file(s)";
    }
}
