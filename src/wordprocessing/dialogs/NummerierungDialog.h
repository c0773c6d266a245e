// The numbering or bullets of the selected paragraphs: the style, the text before and after the
// number.
#pragma once

#include <QDialog>
#include <QTextListFormat>

class QComboBox;
class QLineEdit;

class NummerierungDialog : public QDialog
{
    Q_OBJECT

public:
    // `format` is the list of the caret's paragraph, or one without a style for none.
    explicit NummerierungDialog(const QTextListFormat& format, QWidget* parent = nullptr);

    // The list format chosen; one without a style means no list.
    QTextListFormat Result() const;
    // Whether the user chose anything else than what the dialog showed.
    bool Changed() const { return Result() != m_opened; }

private:
    void UpdateControls();

    QComboBox* m_style;
    QLineEdit* m_prefix;
    QLineEdit* m_suffix;
    QTextListFormat m_opened;
};
