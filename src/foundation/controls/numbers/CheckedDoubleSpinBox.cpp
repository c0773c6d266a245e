#include "foundation/controls/numbers/CheckedDoubleSpinBox.h"

#include "resources/texts/WordProcessor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTypedLimit = 100000;

} // namespace

CheckedDoubleSpinBox::CheckedDoubleSpinBox(QWidget* parent)
    : ArrowRangeBox(99.99, parent)
{}

void CheckedDoubleSpinBox::SetArrowRange(double minimum, double maximum)
{
    m_arrowMinimum = minimum;
    m_arrowMaximum = maximum;
    const double largest = kTypedLimit - std::pow(10.0, -decimals());
    setRange(minimum < 0 ? -largest : 0, largest);
}

bool CheckedDoubleSpinBox::InArrowRange() const
{
    const double slack = std::pow(10.0, -decimals()) / 2;
    return value() >= m_arrowMinimum - slack && value() <= m_arrowMaximum + slack;
}

QString CheckedDoubleSpinBox::RangeText() const
{
    return text::EnterDecimalBetween.Str().arg(locale().toString(m_arrowMinimum, 'f', decimals()),
                                               locale().toString(m_arrowMaximum, 'f', decimals()));
}

void CheckedDoubleSpinBox::stepBy(int steps)
{
    setValue(std::clamp(value() + steps * singleStep(), m_arrowMinimum, Top()));
    selectAll();
}

// The widest numbers the arrows reach and that may be typed.
QSize CheckedDoubleSpinBox::Narrowed(QSize size) const
{
    const double widest = std::max(std::abs(m_arrowMinimum), std::abs(m_arrowMaximum));
    return arrowrange::Narrowed(size, fontMetrics(),
                                textFromValue(minimum() < 0 ? minimum() : maximum()),
                                textFromValue(m_arrowMinimum < 0 ? -widest : widest));
}
