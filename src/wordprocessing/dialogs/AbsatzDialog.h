// The paragraph's alignment, indents, spacing and line spacing. Lengths travel in layout pixels
// (indents) and points (spacing), as the text's block format keeps them.
#pragma once

#include <QDialog>
#include <QTextBlockFormat>

class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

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

private:
    QComboBox* m_alignment;
    QDoubleSpinBox* m_left;
    QDoubleSpinBox* m_right;
    QDoubleSpinBox* m_first;
    QSpinBox* m_before;
    QSpinBox* m_after;
    QComboBox* m_lines;
    QCheckBox* m_pageBreak;
    QTextBlockFormat m_opened;
};
