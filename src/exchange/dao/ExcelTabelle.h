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
    // The form written: 8 the 97-2000 workbook; 5 the Excel 5 workbook (texts in
    // Windows-1252); 3 and 4 a worksheet file of Excel 3 or 4, which names no sheet.
    explicit ExcelTabelle(int biff = 8)
        : m_biff(biff)
        , m_biff5(biff == 5)
    {}

    bool OpenTable(const QString& path) override;
    QStringList TableNames(const QString& path, bool& ok) override;

    bool CreateTable(const QString& path, const QString& table,
                     const std::vector<DaoSpalte>& columns) override;
    bool AddRow(const std::vector<QVariant>& values) override;
    bool Finish() override;

private:
    int m_biff;
    bool m_biff5;
    // Excel 3 and 4: one stream of a worksheet, without a container.
    bool Finish34();
    // The format record of a plain cell; a date's follows it.
    quint16 CellXf() const { return m_biff == 3 || m_biff == 4 ? 1 : 15; }
    QString m_path, m_sheet;
    std::vector<DaoSpalte> m_columns;
    QByteArray m_cells; // the sheet's cell records
    int m_nextRow = 0;
};
