// The label print's start position: the first label used on the first sheet. What is typed is read
// as a number as one types: beyond the sheet it becomes the sheet's last position, 0, a negative
// number or a text that is no number its first; anything else stays as typed, and the print starts
// at its whole number ("2,5" at 2). An emptied box, or one holding only a minus, is left while
// typing and becomes 1 when the box is left.
#pragma once

#include <QSpinBox>

class StartPositionBox : public QSpinBox
{
public:
    explicit StartPositionBox(QWidget* parent = nullptr);

    // The labels a sheet holds; the arrows go from 1 to that.
    void SetSheet(int perSheet);
    // Shows a stored position, brought onto the sheet (beyond it: the first position).
    void SetStored(int position);
    // The position the print starts at.
    int Position() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;

private:
    void Correct(const QString& typed);
    void Replace(int position, bool select);
    int Sheet() const;

    int m_perSheet = 1;
};
