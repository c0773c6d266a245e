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

    bool CreateTable(const QString& path, const QString& table,
                     const std::vector<DaoSpalte>& columns) override;
    bool AddRow(const std::vector<QVariant>& values) override;
    bool Finish() override;
    void Abandon() override
    {
        m_out.reset();
        m_file.reset();
    }

private:
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QTextStream> m_out;
    std::vector<DaoSpalte> m_columns;
};
