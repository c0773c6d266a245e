#include "foundation/controls/numbers/CheckedSpinBox.h"

#include "resources/texts/WordProcessor.h"

#include <algorithm>
#include <limits>

CheckedSpinBox::CheckedSpinBox(QWidget* parent)
    : ArrowRangeBox(99, parent)
{}

void CheckedSpinBox::SetArrowRange(int minimum, int maximum)
{
    m_arrowMinimum = minimum;
    m_arrowMaximum = maximum;
    setRange(std::min(0, minimum), std::numeric_limits<int>::max());
}

QString CheckedSpinBox::RangeText() const
{
    return text::EnterNumberBetween.Str().arg(m_arrowMinimum).arg(m_arrowMaximum);
}

void CheckedSpinBox::stepBy(int steps)
{
    const qlonglong target = std::clamp<qlonglong>(
        qlonglong(value()) + qlonglong(steps) * singleStep(), m_arrowMinimum, Top());
    QSpinBox::stepBy(int((target - value()) / std::max(1, singleStep())));
}

QSize CheckedSpinBox::Narrowed(QSize size) const
{
    return arrowrange::Narrowed(size, fontMetrics(), textFromValue(maximum()),
                                textFromValue(m_arrowMaximum));
}
