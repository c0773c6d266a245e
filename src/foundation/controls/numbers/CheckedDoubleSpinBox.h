// A decimal box whose arrows stay within a range while typing takes any number of the same
// decimals, for a dialog that checks the number when OK is pressed and says what is allowed. A
// plain spin box refuses the keystroke that leaves its range: 50 typed into a box up to 30
// silently becomes 5, and OK takes it.
#pragma once

#include "foundation/controls/numbers/ArrowRangeBox.h"

#include <QDoubleSpinBox>

class CheckedDoubleSpinBox : public ArrowRangeBox<QDoubleSpinBox, double>
{
public:
    explicit CheckedDoubleSpinBox(QWidget* parent = nullptr);

    // The arrows go from minimum to maximum; typing goes beyond both, to any number below
    // 100000 not below 0 (or below -100000, when the minimum is negative). Set the decimals
    // first.
    void SetArrowRange(double minimum, double maximum);
    // The number as shown, so that 30,0 counts as 30 whatever the rounding of the decimals.
    bool InArrowRange() const override;

protected:
    void stepBy(int steps) override;
    QString RangeText() const override;
    QSize Narrowed(QSize size) const override;
};
