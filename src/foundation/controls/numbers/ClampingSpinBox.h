// A whole-number box that takes every number typed and brings it into its range when the box
// commits: 2500 in a box up to 2000 becomes 2000, 5 in a box from 14 becomes 14. A plain spin
// box refuses the keystroke that leaves the range, so the user's number silently loses a digit
// or can't be typed at all.
#pragma once

#include <QSpinBox>

class ClampingSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit ClampingSpinBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& position) const override;
    int valueFromText(const QString& text) const override;
    void fixup(QString& text) const override;
};
