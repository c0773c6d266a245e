// A decimal box whose arrows stay within a range while typing takes any number of the same
// decimals, for a dialog that checks the number when OK is pressed and says what is allowed. A
// plain spin box refuses the keystroke that leaves its range: 50 typed into a box up to 30
// silently becomes 5, and OK takes it.
#pragma once

#include <QDoubleSpinBox>

class CheckedDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit CheckedDoubleSpinBox(QWidget* parent = nullptr);

    // The arrows go from minimum to maximum; typing goes beyond both, to any number below
    // 100000 not below 0 (or below -100000, when the minimum is negative). Set the decimals
    // first.
    void SetArrowRange(double minimum, double maximum);
    // Shows a number that was stored, brought into the range the arrows go through.
    void SetValueInRange(double stored);
    // Whether the number shown lies in the range the arrows go through.
    bool InArrowRange() const;
    // Says what is allowed and puts the focus on the number, when it lies outside that range;
    // false then.
    bool CheckArrowRange();

    double ArrowMinimum() const { return m_arrowMinimum; }
    double ArrowMaximum() const { return m_arrowMaximum; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    QSize Narrowed(QSize size) const;

    double m_arrowMinimum = 0;
    double m_arrowMaximum = 99.99;
};
