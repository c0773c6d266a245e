// A temporary folder with a small address file "Kunden.tvn" (name, place, amount, date, flag,
// a customer number, notes) and a way to run Debian's Python on the files the tests write.
#pragma once

#include "addressfile/AdressTabelle.h"
#include "exchange/ExportSpalte.h"
#include "support/MessageScript.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <memory>

// A Paradox table of two rows written by the library's own writer, not by this program.
bool WriteParadox(const QString& path);

class ExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override { EXPECT_TRUE(messages.Done()); }

    QString PathOf(const QString& name) const { return m_dir.filePath(name); }
    // Appends a record: name, place, amount (stored form), date (yyyyMMdd), flag, notes.
    void Add(const char* name, const char* place, const char* amount, const char* date,
             const char* flag, const QString& notes = {});
    // The export columns of every user field and the notes.
    std::vector<ExportSpalte> Columns() const;
    // Runs the script with Debian's interpreter; false (and the test skipped) without it.
    static bool Python(const QString& script, const QStringList& arguments, QString& output);

    QTemporaryDir m_dir;
    MessageScript messages;
    std::vector<MaskObject> mask;
    std::unique_ptr<AdressTabelle> table;
};
