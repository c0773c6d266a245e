// The transfer file of secondary addresses, damaged: its blocks or nothing, never a crash, a hang
// or a huge allocation.
#include "sidewindows/secondary/NebenadressTransfer.h"
#include "support/Mutationen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MutatedSecondaryTransfer, TheFileGivesBlocksOrNothing)
{
    const QByteArray valid("N\x1e"
                           "NAME\x1dMeier\x1cORT\x1dK\xf6ln\x1c\x1e"
                           "NAME\x1dOtt\x1c"
                           "DATUM\x1d"
                           "20010803\x1c\x1e");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neben.dat"));
    ASSERT_TRUE(ReadSecondaryTransfer([&] {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(valid);
        return path;
    }()));
    EXPECT_GT(mutationen::PruefeDatei(valid, path,
                                      [](const QString& file) { ReadSecondaryTransfer(file); }),
              100);
}
