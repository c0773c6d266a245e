// Writes the export's columns into a new table through the back end of a format, one row per
// record: dates as dates, truth values, whole and decimal numbers as numbers, everything else as
// text cut to its column; with the ASCII choice the German letters of texts go in the DOS code
// page. The file is written beside the target and replaces it only once
// complete (or cut short by Cancel), so a failed export leaves an older file whole.
#pragma once

#include "dbase/FileSetReplacement.h"
#include "exchange/ExportWriter.h"
#include "exchange/dao/DaoTabelle.h"

#include <memory>

class DaoWriter : public ExportWriter
{
public:
    DaoWriter(std::unique_ptr<DaoTabelle> table, bool ascii, bool leadingZeros);

    QStringList Companions(const QString& path,
                           const std::vector<ExportSpalte>& columns) const override;
    void NameTable(const QString& table) override { m_tableName = table; }
    bool Open(const QString& path, const std::vector<ExportSpalte>& columns) override;
    bool Write(const dbase::RecordAccess& record) override;
    bool Close() override;

    // The columns of the new table, one per export column.
    static std::vector<DaoSpalte> Definitions(const std::vector<ExportSpalte>& columns);
    // The values of a record, one per column; null where nothing is written.
    std::vector<QVariant> Values(const dbase::RecordAccess& record) const;

private:
    QString Converted(const QString& text) const;

    std::unique_ptr<DaoTabelle> m_table;
    bool m_ascii;
    bool m_leadingZeros;
    std::vector<ExportSpalte> m_columns;
    QString m_target;
    QString m_tableName;
    ExportVorher m_before;
    bool m_replacing = false; // the target existed: what its table had beside it goes too
    std::unique_ptr<dbase::FileSetReplacement> m_replacement;
    bool m_open = false;
    bool m_failed = false;
};
