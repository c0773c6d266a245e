// Lotus 1-2-3 sheets: reads a sheet (the first unless one is chosen) of a WK1, WK3 or WK4 file
// (its first row names the fields), and writes one sheet of any of them. Texts go as label cells,
// never as formulas: in the DOS code page for WK1, in Windows-1252 for WK3 and WK4, whose dates go
// as shown
// ("03.08.2001"); a WK1 sheet holds at most 8191 rows besides the names, a WK3 or WK4 sheet
// 65535, each 256 columns, and a label at most 240 characters.
#pragma once

#include "exchange/dao/DaoTabelle.h"

#include <QByteArray>

class LotusTabelle : public DaoTabelle
{
public:
    enum class Form
    {
        Wk1,
        Wk3,
        Wk4,
    };
    explicit LotusTabelle(Form form = Form::Wk1)
        : m_form(form)
    {}

    bool OpenTable(const QString& path) override;
    // The sheets as 1-2-3 names them: their own names, else the letters A, B, C ...
    QStringList TableNames(const QString& path, bool& ok) override;

    bool CreateTable(const QString& path, const QString& table,
                     const std::vector<DaoSpalte>& columns) override;
    bool AddRow(const std::vector<QVariant>& values) override;
    bool Finish() override;

private:
    // Release 3 and 4: cells carry a sheet, texts stay in Windows-1252, dates go as shown.
    bool AddRow34(const std::vector<QVariant>& values);

    Form m_form;
    QString m_path;
    std::vector<DaoSpalte> m_columns;
    QByteArray m_cells;
    int m_nextRow = 0;
};
