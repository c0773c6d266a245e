// A decimal box whose arrows stay within a range while typing takes any text, for a dialog that
// checks the number when OK is pressed and says what is allowed. A plain spin box refuses the
// keystroke that leaves its range or is no digit: 50 typed into a box up to 30 silently becomes
// 5, a letter or a second comma is dropped, and OK takes what is left.
#pragma once

#include "foundation/controls/numbers/ArrowRangeBox.h"

#include <QDoubleSpinBox>

class CheckedDoubleSpinBox : public ArrowRangeBox<QDoubleSpinBox, double>
{
public:
    explicit CheckedDoubleSpinBox(QWidget* parent = nullptr);

    // The arrows go from minimum to maximum; typing goes beyond both. Set the decimals first.
    void SetArrowRange(double minimum, double maximum);
    // The number as shown, so that 30,0 counts as 30 whatever the rounding of the decimals.
    bool InArrowRange() const override;

protected:
    void stepBy(int steps) override;
    // A number of the box's locale below 100000 either way; more decimals than shown are
    // rounded.
    std::optional<double> Parse(const QString& typed) const override;
    QString RangeText() const override;
};
