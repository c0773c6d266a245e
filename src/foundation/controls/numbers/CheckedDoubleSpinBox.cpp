#include "foundation/controls/numbers/CheckedDoubleSpinBox.h"

#include "foundation/Messages.h"
#include "foundation/controls/numbers/ArrowRange.h"
#include "resources/texts/WordProcessor.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTypedLimit = 100000;

} // namespace

CheckedDoubleSpinBox::CheckedDoubleSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{}

void CheckedDoubleSpinBox::SetArrowRange(double minimum, double maximum)
{
    m_arrowMinimum = minimum;
    m_arrowMaximum = maximum;
    const double largest = kTypedLimit - std::pow(10.0, -decimals());
    setRange(minimum < 0 ? -largest : 0, largest);
}

void CheckedDoubleSpinBox::SetValueInRange(double stored)
{
    setValue(std::clamp(stored, m_arrowMinimum, std::max(m_arrowMaximum, m_arrowMinimum)));
}

bool CheckedDoubleSpinBox::InArrowRange() const
{
    // The number as shown, so that 30,0 counts as 30 whatever the rounding of the decimals.
    const double slack = std::pow(10.0, -decimals()) / 2;
    return value() >= m_arrowMinimum - slack && value() <= m_arrowMaximum + slack;
}

bool CheckedDoubleSpinBox::CheckArrowRange()
{
    if (InArrowRange())
        return true;
    ShowMessageText(
        text::EnterDecimalBetween.Str().arg(locale().toString(m_arrowMinimum, 'f', decimals()),
                                            locale().toString(m_arrowMaximum, 'f', decimals())),
        Buttons::Ok, Icon::Warning);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

void CheckedDoubleSpinBox::stepBy(int steps)
{
    const double target = std::clamp(value() + steps * singleStep(), m_arrowMinimum,
                                     std::max(m_arrowMaximum, m_arrowMinimum));
    setValue(target);
    selectAll();
}

QAbstractSpinBox::StepEnabled CheckedDoubleSpinBox::stepEnabled() const
{
    return arrowrange::Steps(value(), m_arrowMinimum, m_arrowMaximum);
}

// The widest numbers the arrows reach and that may be typed.
QSize CheckedDoubleSpinBox::Narrowed(QSize size) const
{
    const double widest = std::max(std::abs(m_arrowMinimum), std::abs(m_arrowMaximum));
    return arrowrange::Narrowed(size, fontMetrics(),
                                textFromValue(minimum() < 0 ? minimum() : maximum()),
                                textFromValue(m_arrowMinimum < 0 ? -widest : widest));
}

// Sized for the numbers the arrows reach, as a box of that range would be, not for the largest
// number that may be typed.
QSize CheckedDoubleSpinBox::sizeHint() const
{
    return Narrowed(QDoubleSpinBox::sizeHint());
}

QSize CheckedDoubleSpinBox::minimumSizeHint() const
{
    return Narrowed(QDoubleSpinBox::minimumSizeHint());
}
