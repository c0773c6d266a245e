// A damaged tree in the production index beside an address table, as a reader of the running
// program meets it: the root of a tag claims more entries than a page holds, and a raised change
// counter, as after another user's change, drops the pages held.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>

#include <gtest/gtest.h>

inline void DamageTagRoot(const QString& tablePath, int tag)
{
    const QFileInfo table(tablePath);
    QFile file(table.path() + u'/' + table.completeBaseName() + QStringLiteral(".mdx"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.data() + at); };
    const qsizetype header = qsizetype(u32(544 + 32 * tag)) * 512;
    qToLittleEndian<quint32>(0xFFFF, bytes.data() + qsizetype(u32(header)) * 512);
    bytes[48] = char(bytes[48] + 1);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
}
