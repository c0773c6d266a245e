// What the arrows of a number box still offer when typing may go beyond the range they step
// through.
#pragma once

#include <QAbstractSpinBox>

namespace arrowrange {

inline QAbstractSpinBox::StepEnabled Steps(double value, double low, double high)
{
    QAbstractSpinBox::StepEnabled enabled = QAbstractSpinBox::StepNone;
    if (value > low)
        enabled |= QAbstractSpinBox::StepDownEnabled;
    if (value < high)
        enabled |= QAbstractSpinBox::StepUpEnabled;
    return enabled;
}

} // namespace arrowrange
