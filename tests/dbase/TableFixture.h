// A temporary folder and a small address-like layout for the table tests.
#pragma once

#include "dbase/Table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dbasetest {

// The order matters: tests address fields by position, such as 0 for NAME, 4 for NOTIZ and 5 for
// NUMER. Add new fields at the end.
inline std::vector<dbase::Field> SampleFields()
{
    using dbase::FieldType;
    return {
        {"NAME", FieldType::Character, 30}, {"BETRAG", FieldType::Numeric, 10, 2},
        {"GEBOREN", FieldType::Date, 8},    {"AKTIV", FieldType::Logical, 1},
        {"NOTIZ", FieldType::Memo, 10},     {"NUMER", FieldType::Character, 8},
    };
}

class TableTest : public ::testing::Test
{
protected:
    std::string PathOf(const char* name) const { return m_dir.filePath(name).toStdString(); }

    std::unique_ptr<dbase::Table> CreateTable(const std::string& path,
                                              std::vector<dbase::Field> fields = SampleFields(),
                                              dbase::CreateOptions options = {})
    {
        // A failure is recorded with its detail and gives a null pointer. The test goes on, so
        // callers check the pointer before using it.
        auto table = dbase::Table::Create(path, std::move(fields), options);
        EXPECT_TRUE(table) << table.GetError().detail;
        return table ? std::move(*table) : nullptr;
    }

    std::unique_ptr<dbase::Table> OpenTable(const std::string& path,
                                            dbase::OpenOptions options = {})
    {
        auto table = dbase::Table::Open(path, options);
        EXPECT_TRUE(table) << table.GetError().detail;
        return table ? std::move(*table) : nullptr;
    }

    // Google Test makes a new fixture object for each test, so each has an empty folder of its
    // own, removed with its files when the object goes.
    QTemporaryDir m_dir;
};

} // namespace dbasetest
