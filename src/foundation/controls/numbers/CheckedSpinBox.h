// A whole-number box whose arrows stay within a range while typing takes any whole number, for a
// dialog that checks the number when OK is pressed and says what is allowed. A plain spin box
// refuses the keystroke that leaves its range: 150 typed into a box up to 100 silently becomes
// 15, and OK takes it.
#pragma once

#include <QSpinBox>

class CheckedSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CheckedSpinBox(QWidget* parent = nullptr);

    // The arrows go from minimum to maximum; typing goes beyond the maximum.
    void SetArrowRange(int minimum, int maximum);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    // The width the box needs beyond that of its arrows' largest number.
    int WidthOfTypedRange() const;

    int m_arrowMaximum = 99;
};
