/*
 * The whole-number counterpart: typed text becomes an int or the smallest int, which stands for
 * "no number". Steps are clamped to the arrow range, while the box itself accepts the full range
 * of int.
 */
#include "foundation/controls/numbers/CheckedSpinBox.h"

#include "foundation/Numbers.h"
#include "resources/texts/WordProcessor.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

CheckedSpinBox::CheckedSpinBox(QWidget* parent)
    : ArrowRangeBox(99, std::numeric_limits<int>::min(), parent)
{
    setRange(m_notANumber, std::numeric_limits<int>::max());
}

void CheckedSpinBox::SetArrowRange(int minimum, int maximum)
{
    m_arrowMinimum = minimum;
    m_arrowMaximum = maximum;
    updateGeometry();
}

std::optional<int> CheckedSpinBox::Parse(const QString& typed) const
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]{1,10}$"));
    if (!wholeNumber.match(typed).hasMatch())
        return std::nullopt;
    // Ten digits fit in 64 bits, so 3000000000 is read correctly and then refused instead of
    // wrapping in the cast.
    const qlonglong number = typed.toLongLong();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

QString CheckedSpinBox::RangeText() const
{
    return text::EnterNumberBetween.Str().arg(GroupedNumber(m_arrowMinimum),
                                              GroupedNumber(m_arrowMaximum));
}

void CheckedSpinBox::stepBy(int steps)
{
    // Computed in 64 bits because a typed 2147483647 plus a step would overflow int; the clamp
    // brings the result back before the cast.
    const qlonglong from = IsNumber() ? value() : m_arrowMinimum - qlonglong(steps) * singleStep();
    setValue(
        int(std::clamp<qlonglong>(from + qlonglong(steps) * singleStep(), m_arrowMinimum, Top())));
    selectAll();
}
