// What the arrows of a number box still offer when typing may go beyond the range they step
// through, and the width such a box needs: that of the range, not of the largest typed number.
#pragma once

#include <QAbstractSpinBox>
#include <QFontMetrics>

#include <algorithm>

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

// The size less the width the largest typed number needs beyond the widest number of the range.
inline QSize Narrowed(QSize size, const QFontMetrics& metrics, const QString& largestTyped,
                      const QString& widestInRange)
{
    size.rwidth() -= std::max(0, metrics.horizontalAdvance(largestTyped) -
                                     metrics.horizontalAdvance(widestInRange));
    return size;
}

} // namespace arrowrange
