// The border, cell padding, width and alignment of the table at the caret.
#pragma once

#include <QDialog>
#include <QTextTableFormat>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

class TabellenEigenschaftenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TabellenEigenschaftenDialog(const QTextTableFormat& format, QWidget* parent = nullptr);

    QTextTableFormat Result() const;
    // Whether the user chose anything else than what the dialog showed.
    bool Changed() const { return Result() != m_opened; }

private:
    QTextTableFormat m_format;
    QTextTableFormat m_opened;
    QDoubleSpinBox* m_border;
    QDoubleSpinBox* m_padding;
    QSpinBox* m_width;
    QComboBox* m_alignment;
};
