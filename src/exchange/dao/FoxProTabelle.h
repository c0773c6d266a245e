// FoxPro tables, 2.x and 3.0, through our own engine: reads a table with its FPT memos and writes
// a new one, in 3.0 with its whole-number and double columns. A table has no table name of its
// own; the file is the table.
#pragma once

#include "dbase/FoxProField.h"
#include "dbase/FoxProWriter.h"
#include "exchange/dao/DaoTabelle.h"

#include <memory>

class FoxProTabelle : public DaoTabelle
{
public:
    explicit FoxProTabelle(dbase::FoxProVersion version)
        : m_version(version)
    {}

    bool OpenTable(const QString& path) override;

    QStringList Companions(const QString& path,
                           const std::vector<DaoSpalte>& columns) const override;
    QStringList Outdated(const QString& path) const override;
    bool CreateTable(const QString& path, const QString& table,
                     const std::vector<DaoSpalte>& columns) override;
    bool AddRow(const std::vector<QVariant>& values) override;
    bool Finish() override;
    void Abandon() override { m_writer.reset(); }

private:
    dbase::FoxProVersion m_version;
    std::unique_ptr<dbase::FoxProWriter> m_writer;
    QString m_written; // the file m_writer builds
};
