// A temporary folder for companion files of an address file "Kunden.tvn", with scripted answers to
// the messages the code under test shows.
#pragma once

#include "support/MessageScript.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class AddressFileTest : public ::testing::Test
{
protected:
    QString AddressFile() const { return m_dir.filePath(QStringLiteral("Kunden.tvn")); }
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    QStringList Files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    void TearDown() override { EXPECT_TRUE(messages.Done()); }

    QTemporaryDir m_dir;
    MessageScript messages;
};
