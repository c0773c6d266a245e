// A whole-number box whose arrows stay within a range while typing takes any text, for a dialog
// that checks the number when OK is pressed and says what is allowed. A plain spin box refuses
// the keystroke that leaves its range or is no digit: 150 typed into a box up to 100 silently
// becomes 15, "2,5" becomes 25, and OK takes it; 2 typed into a box from 3, or an emptied box,
// silently goes back to the number it had.
#pragma once

#include "foundation/controls/numbers/ArrowRangeBox.h"

#include <QSpinBox>

class CheckedSpinBox : public ArrowRangeBox<QSpinBox, int>
{
public:
    explicit CheckedSpinBox(QWidget* parent = nullptr);

    // The arrows go from minimum to maximum; typing goes beyond both.
    void SetArrowRange(int minimum, int maximum);

protected:
    void stepBy(int steps) override;
    std::optional<int> Parse(const QString& typed) const override;
    QString RangeText() const override;
};
