// A damaged tree in the production index beside an address table, as a reader of the running
// program meets it. A raised change counter, as after another user's change, drops the pages
// held.
#pragma once

#include "foundation/LString.h"
#include "resources/texts/AddressFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>

#include <functional>
#include <gtest/gtest.h>

// The index file beside an address table, as the program names it.
inline QString IndexFileOf(const QString& tablePath)
{
    const QFileInfo table(tablePath);
    return table.path() + u'/' + table.completeBaseName() + QStringLiteral(".mdx");
}

// What the program says of the table's index found damaged and built anew.
inline QString IndexRebuiltMessage(const QString& tablePath)
{
    return LString::Format(text::IndexRebuiltDamaged, IndexFileOf(tablePath));
}

// The index file's bytes, changed by the caller and written back with the counter raised.
inline void ChangeIndexFile(const QString& tablePath,
                            const std::function<void(QByteArray&)>& change)
{
    QFile file(IndexFileOf(tablePath));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    change(bytes);
    bytes[48] = char(bytes[48] + 1);
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The root of a tag claims more entries than a page holds.
inline void DamageTagRoot(const QString& tablePath, int tag)
{
    ChangeIndexFile(tablePath, [&](QByteArray& bytes) {
        const auto u32 = [&](qsizetype at) {
            return qFromLittleEndian<quint32>(bytes.data() + at);
        };
        const qsizetype header = qsizetype(u32(544 + 32 * tag)) * 512;
        qToLittleEndian<quint32>(0xFFFF, bytes.data() + qsizetype(u32(header)) * 512);
    });
}

// The key of the first entry in the tag's first leaf that equals the key before it is
// overwritten with one that sorts after every other: the tree's order no longer holds.
inline void OverwriteRepeatedKey(const QString& tablePath, int tag)
{
    ChangeIndexFile(tablePath, [&](QByteArray& bytes) {
        const auto u32 = [&](qsizetype at) {
            return qFromLittleEndian<quint32>(bytes.data() + at);
        };
        const qsizetype header = qsizetype(u32(544 + 32 * tag)) * 512;
        const int keyLength = qFromLittleEndian<quint16>(bytes.data() + header + 12);
        const int item = qFromLittleEndian<quint16>(bytes.data() + header + 18);
        qsizetype page = qsizetype(u32(header)) * 512;
        // Down the first pointers to the leaf, whose pointer after its last entry is 0.
        while (u32(page + 8 + qsizetype(u32(page)) * item) != 0)
            page = qsizetype(u32(page + 8)) * 512;
        const auto keyAt = [&](quint32 slot) { return page + 8 + qsizetype(slot) * item + 4; };
        quint32 slot = 1;
        while (slot < u32(page) &&
               bytes.mid(keyAt(slot), keyLength) != bytes.mid(keyAt(slot - 1), keyLength))
            ++slot;
        ASSERT_LT(slot, u32(page));
        bytes.replace(keyAt(slot), keyLength, QByteArray(keyLength, '~'));
    });
}
