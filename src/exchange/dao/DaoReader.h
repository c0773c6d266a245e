// Reads a table of an outside source through its back end, one list of texts per row:
// numbers in their shortest stored form ("12345", "12.5"), dates as "yyyyMMdd", truth values as
// "Ja"/"Nein", binary data as empty. With the ASCII choice the German letters of texts are taken
// from the DOS code page.
#pragma once

#include "exchange/ImportReader.h"
#include "exchange/dao/DaoTabelle.h"

#include <memory>

class DaoReader : public ImportReader
{
public:
    DaoReader(std::unique_ptr<DaoTabelle> table, bool ascii);

    bool Open(const QString& path) override;
    QStringList Tables(const QString& path, bool& ok) override
    {
        return m_table->TableNames(path, ok);
    }
    void ChooseTable(const QString& table) override { m_table->ChooseTable(table); }
    const std::vector<Quellfeld>& Fields() const override { return m_table->Fields(); }
    Step Next(QStringList& values) override;
    qint64 Done() const override { return m_next; }
    qint64 Total() const override { return m_open ? m_table->RecordCount() : 0; }

    // A value of the source as the import takes it.
    static QString Text(const QVariant& value);

private:
    std::unique_ptr<DaoTabelle> m_table;
    bool m_ascii;
    bool m_open = false;
    qint64 m_next = 0;
};
