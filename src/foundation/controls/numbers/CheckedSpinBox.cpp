#include "foundation/controls/numbers/CheckedSpinBox.h"

#include "foundation/Messages.h"
#include "foundation/controls/numbers/ArrowRange.h"
#include "resources/texts/WordProcessor.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

CheckedSpinBox::CheckedSpinBox(QWidget* parent)
    : QSpinBox(parent)
{}

void CheckedSpinBox::SetArrowRange(int minimum, int maximum)
{
    m_arrowMinimum = minimum;
    m_arrowMaximum = maximum;
    setRange(std::min(0, minimum), std::numeric_limits<int>::max());
}

void CheckedSpinBox::SetValueInRange(int stored)
{
    setValue(std::clamp(stored, m_arrowMinimum, std::max(m_arrowMaximum, m_arrowMinimum)));
}

bool CheckedSpinBox::CheckArrowRange()
{
    if (InArrowRange())
        return true;
    ShowMessageText(text::EnterNumberBetween.Str().arg(m_arrowMinimum).arg(m_arrowMaximum),
                    Buttons::Ok, Icon::Warning);
    setFocus(Qt::OtherFocusReason);
    selectAll();
    return false;
}

void CheckedSpinBox::stepBy(int steps)
{
    const qlonglong target =
        std::clamp<qlonglong>(qlonglong(value()) + qlonglong(steps) * singleStep(), m_arrowMinimum,
                              std::max(m_arrowMaximum, m_arrowMinimum));
    QSpinBox::stepBy(int((target - value()) / std::max(1, singleStep())));
}

QAbstractSpinBox::StepEnabled CheckedSpinBox::stepEnabled() const
{
    return arrowrange::Steps(value(), m_arrowMinimum, m_arrowMaximum);
}

// Sized for the numbers the arrows reach, as a box of that range would be, not for the largest
// number that may be typed.
QSize CheckedSpinBox::sizeHint() const
{
    return arrowrange::Narrowed(QSpinBox::sizeHint(), fontMetrics(), textFromValue(maximum()),
                                textFromValue(m_arrowMaximum));
}

QSize CheckedSpinBox::minimumSizeHint() const
{
    return arrowrange::Narrowed(QSpinBox::minimumSizeHint(), fontMetrics(),
                                textFromValue(maximum()), textFromValue(m_arrowMaximum));
}
