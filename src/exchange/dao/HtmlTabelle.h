// HTML documents: reads the first table of a page (its first row names the fields, line breaks
// in a cell become line ends), and writes a page holding one table whose every value is escaped
// text in its shown form.
#pragma once

#include "exchange/dao/DaoTabelle.h"

#include <QFile>
#include <QTextStream>

#include <memory>

class HtmlTabelle : public DaoTabelle
{
public:
    bool OpenTable(const QString& path) override;
    const std::vector<Quellfeld>& Fields() const override { return m_fields; }
    qint64 RecordCount() const override { return qint64(m_rows.size()); }
    std::vector<QVariant> Row(qint64 row) const override { return m_rows[std::size_t(row)]; }

    bool CreateTable(const QString& path, const QString& table,
                     const std::vector<DaoSpalte>& columns) override;
    bool AddRow(const std::vector<QVariant>& values) override;
    bool Finish() override;

private:
    std::vector<Quellfeld> m_fields;
    std::vector<std::vector<QVariant>> m_rows;

    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QTextStream> m_out;
    std::vector<DaoSpalte> m_columns;
};
