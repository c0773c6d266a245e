// A temporary folder for companion files of an address file "Kunden.tvn", with scripted answers to
// the messages the code under test shows.
#pragma once

#include "dbase/IndexLayout.h"
#include "support/MessageScript.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

class AddressFileTest : public ::testing::Test
{
protected:
    QString AddressFile() const { return m_dir.filePath(QStringLiteral("Kunden.tvn")); }
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files); }
    // Where the header page of a tag lies in the bytes of an index file.
    static qsizetype TagHeaderOf(const QByteArray& index, int tag)
    {
        std::uint32_t block = 0;
        std::memcpy(&block, index.constData() + dbase::kTagTableStart + tag * dbase::kSlotLength,
                    4);
        return qsizetype(block) * 512;
    }

    void TearDown() override { EXPECT_TRUE(messages.Done()); }

    QTemporaryDir m_dir;
    MessageScript messages;
};
