// Excel workbooks: reads a sheet (the first unless one is chosen) of a workbook of any version (its
// first row names the fields), and writes a workbook of the 97-2000 or the Excel 5 form with one
// sheet. Texts are written as text cells, never as formulas, whatever they begin with; a workbook's
// sheet holds at most 65535 rows besides the names and 256 columns, and a text at most 255
// characters.
#pragma once

#include "exchange/dao/DaoTabelle.h"

#include <QByteArray>

class ExcelTabelle : public DaoTabelle
{
public:
    // biff5: writes the Excel 5 form (texts in Windows-1252) instead of the 97-2000 form.
    explicit ExcelTabelle(bool biff5 = false)
        : m_biff5(biff5)
    {}

    bool OpenTable(const QString& path) override;
    QStringList TableNames(const QString& path, bool& ok) override;

    bool CreateTable(const QString& path, const QString& table,
                     const std::vector<DaoSpalte>& columns) override;
    bool AddRow(const std::vector<QVariant>& values) override;
    bool Finish() override;

private:
    bool m_biff5;
    QString m_path, m_sheet;
    std::vector<DaoSpalte> m_columns;
    QByteArray m_cells; // the sheet's cell records
    int m_nextRow = 0;
};
