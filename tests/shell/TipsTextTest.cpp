// The shipped tips quote menus and switches as the program's messages do, with „…“.
#include "platform/ProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(TipsText, TheShippedTipsQuoteTheGermanWay)
{
    QFile file(ProgramFolder::InstalledData() + QStringLiteral("/tipps.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    int lines = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        ++lines;
        EXPECT_FALSE(line.contains(u'"')) << line.toStdString();
        EXPECT_EQ(line.count(u'„'), line.count(u'“')) << line.toStdString();
    }
    EXPECT_GT(lines, 3);
}
