// The paragraph's alignment, indents, spacing and line spacing. Lengths travel in layout pixels
// (indents) and points (spacing), as the text's block format keeps them.
#pragma once

#include "foundation/controls/numbers/CheckedDoubleSpinBox.h"
#include "foundation/controls/numbers/CheckedSpinBox.h"

#include <QDialog>
#include <QTextBlockFormat>

class QComboBox;
class QCheckBox;

class AbsatzDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AbsatzDialog(const QTextBlockFormat& format, QWidget* parent = nullptr);

    // The format to merge into the selected paragraphs.
    QTextBlockFormat Result() const;
    // What the user changed of the format shown: empty for an OK without a change. The
    // dialog shows the caret's paragraph; others selected keep what was not changed.
    QTextBlockFormat Changes() const;
    // A length or spacing typed outside its range is refused, and the dialog stays open.
    void accept() override;
    QDoubleSpinBox* LeftBox() const { return m_left; }
    QSpinBox* BeforeBox() const { return m_before; }

private:
    QComboBox* m_alignment;
    CheckedDoubleSpinBox* m_left;
    CheckedDoubleSpinBox* m_right;
    CheckedDoubleSpinBox* m_first;
    CheckedSpinBox* m_before;
    CheckedSpinBox* m_after;
    QComboBox* m_lines;
    QCheckBox* m_pageBreak;
    QTextBlockFormat m_opened;
};
