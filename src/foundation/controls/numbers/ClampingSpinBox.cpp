#include "foundation/controls/numbers/ClampingSpinBox.h"

#include <algorithm>
#include <optional>

namespace {

// The digits typed, with a sign in front; none when the text holds anything else.
std::optional<qlonglong> TypedNumber(const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty() || typed.size() > 18)
        return std::nullopt;
    bool ok = false;
    const qlonglong number = typed.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

} // namespace

ClampingSpinBox::ClampingSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

QValidator::State ClampingSpinBox::validate(QString& text, int& position) const
{
    if (!specialValueText().isEmpty() && text == specialValueText())
        return QValidator::Acceptable;
    const QString typed = text.trimmed();
    if (typed.isEmpty() || typed == u'-' || typed == u'+')
        return QValidator::Intermediate;
    if (TypedNumber(typed))
        return QValidator::Acceptable;
    return QSpinBox::validate(text, position);
}

int ClampingSpinBox::valueFromText(const QString& text) const
{
    const std::optional<qlonglong> typed = TypedNumber(text);
    if (!typed)
        return QSpinBox::valueFromText(text);
    return int(std::clamp<qlonglong>(*typed, minimum(), maximum()));
}

void ClampingSpinBox::fixup(QString& text) const
{
    // A lone sign or an empty box keeps the value it had.
    if (!TypedNumber(text))
        text = textFromValue(value());
}
