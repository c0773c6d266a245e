#include "dbase/FileSetReplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
