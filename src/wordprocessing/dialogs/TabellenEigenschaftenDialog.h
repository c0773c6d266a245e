// The border, cell padding, width and alignment of the table at the caret.
#pragma once

#include "foundation/controls/numbers/CheckedDoubleSpinBox.h"
#include "foundation/controls/numbers/CheckedSpinBox.h"

#include <QDialog>
#include <QTextTableFormat>

class QComboBox;

class TabellenEigenschaftenDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TabellenEigenschaftenDialog(const QTextTableFormat& format, QWidget* parent = nullptr);

    QTextTableFormat Result() const;
    // Whether the user chose anything else than what the dialog showed.
    bool Changed() const { return Result() != m_opened; }
    // A border, padding or width typed outside its range is refused, and the dialog stays open.
    void accept() override;
    QDoubleSpinBox* PaddingBox() const { return m_padding; }
    QSpinBox* WidthBox() const { return m_width; }

private:
    QTextTableFormat m_format;
    QTextTableFormat m_opened;
    CheckedDoubleSpinBox* m_border;
    CheckedDoubleSpinBox* m_padding;
    CheckedSpinBox* m_width;
    QComboBox* m_alignment;
};
