// Asks for the number of rows and columns of a new table.
#pragma once

#include <QDialog>

class CheckedSpinBox;

class TabelleEinfuegenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TabelleEinfuegenDialog(QWidget* parent = nullptr);

    int rows = 2;    // 1 to 1000
    int columns = 2; // 1 to 50

    int exec() override;
    void accept() override;

private:
    CheckedSpinBox* m_rows;
    CheckedSpinBox* m_columns;
};
