// A whole-number box whose arrows stay within a range while typing takes any whole number, for a
// dialog that checks the number when OK is pressed and says what is allowed. A plain spin box
// refuses the keystroke that leaves its range: 150 typed into a box up to 100 silently becomes
// 15, and OK takes it; 2 typed into a box from 3 silently goes back to the number it had.
#pragma once

#include <QSpinBox>

class CheckedSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CheckedSpinBox(QWidget* parent = nullptr);

    // The arrows go from minimum to maximum; typing goes beyond both, to any whole number not
    // below 0 (or below the minimum, when that is negative).
    void SetArrowRange(int minimum, int maximum);
    // Shows a number that was stored, brought into the range the arrows go through.
    void SetValueInRange(int stored);
    // Whether the number shown lies in the range the arrows go through.
    bool InArrowRange() const { return value() >= m_arrowMinimum && value() <= m_arrowMaximum; }
    // Says what is allowed and puts the focus on the number, when it lies outside that range;
    // false then.
    bool CheckArrowRange();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    int m_arrowMinimum = 0;
    int m_arrowMaximum = 99;
};
