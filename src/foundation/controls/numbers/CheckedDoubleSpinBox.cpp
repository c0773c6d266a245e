#include "foundation/controls/numbers/CheckedDoubleSpinBox.h"

#include "resources/texts/WordProcessor.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTypedLimit = 100000;
// Far below every number that may be typed, and shown exactly at every number of decimals.
constexpr double kNotANumber = -1e12;

} // namespace

CheckedDoubleSpinBox::CheckedDoubleSpinBox(QWidget* parent)
    : ArrowRangeBox(99.99, kNotANumber, parent)
{
    setRange(kNotANumber, kTypedLimit);
}

void CheckedDoubleSpinBox::SetArrowRange(double minimum, double maximum)
{
    m_arrowMinimum = minimum;
    m_arrowMaximum = maximum;
    // The size hints are computed from the arrow range.
    updateGeometry();
}

bool CheckedDoubleSpinBox::InArrowRange() const
{
    // Half a unit of the last decimal: at two decimals a bound of 29.996 is shown as 30,00, and
    // 30.00 passes because the slack is 0.005.
    const double slack = std::pow(10.0, -decimals()) / 2;
    return IsNumber() && value() >= m_arrowMinimum - slack && value() <= m_arrowMaximum + slack;
}

std::optional<double> CheckedDoubleSpinBox::Parse(const QString& typed) const
{
    const QString point = QRegularExpression::escape(locale().decimalPoint());
    // Grouping is refused: with a decimal comma "1.000" is no number, while "2," and ",5" are.
    const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]{1,6}(%1[0-9]*)?|%1[0-9]+)$").arg(point));
    if (!number.match(typed).hasMatch())
        return std::nullopt;
    QString plain = typed;
    plain.replace(locale().decimalPoint(), QStringLiteral("."));
    if (plain.endsWith(u'.'))
        plain.chop(1);
    bool ok = false;
    const double parsed = plain.toDouble(&ok);
    if (!ok || std::abs(parsed) >= kTypedLimit)
        return std::nullopt;
    return parsed;
}

QString CheckedDoubleSpinBox::RangeText() const
{
    return text::EnterDecimalBetween.Str().arg(locale().toString(m_arrowMinimum, 'f', decimals()),
                                               locale().toString(m_arrowMaximum, 'f', decimals()));
}

void CheckedDoubleSpinBox::stepBy(int steps)
{
    // Without a number, either direction lands on the minimum: the step added below cancels the
    // one taken off here.
    const double from = IsNumber() ? value() : m_arrowMinimum - steps * singleStep();
    setValue(std::clamp(from + steps * singleStep(), m_arrowMinimum, Top()));
    selectAll();
}
