// Lotus 1-2-3 sheets: reads the first sheet of a WK1, WK3 or WK4 file (its first row names the
// fields), and writes a WK1 sheet. Texts go in the DOS code page as label cells, never as
// formulas; a WK1 sheet holds at most 8191 rows besides the names and 256 columns, and a label at
// most 240 characters.
#pragma once

#include "exchange/dao/DaoTabelle.h"

#include <QByteArray>

class LotusTabelle : public DaoTabelle
{
public:
    bool OpenTable(const QString& path) override;

    bool CreateTable(const QString& path, const QString& table,
                     const std::vector<DaoSpalte>& columns) override;
    bool AddRow(const std::vector<QVariant>& values) override;
    bool Finish() override;

private:
    QString m_path;
    std::vector<DaoSpalte> m_columns;
    QByteArray m_cells;
    int m_nextRow = 0;
};
