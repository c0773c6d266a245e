#include "foundation/LUpperCaseEdit.h"

#include "foundation/GermanText.h"
#include "foundation/controls/DigitFilter.h"

LUpperCaseEdit::LUpperCaseEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
    , m_maxLength(maxLength)
{
    setMaxLength(maxLength);
    connect(this, &QLineEdit::textEdited, this, &LUpperCaseEdit::OnEdited);
}

void LUpperCaseEdit::SetDigitsOnly(bool digitsOnly)
{
    // The filter keeps to the length itself, so that a paste longer than the box keeps its
    // digits rather than its first characters.
    setValidator(digitsOnly ? new DigitFilter(this, {}, m_maxLength) : nullptr);
    setMaxLength(digitsOnly ? 32767 : m_maxLength);
}

void LUpperCaseEdit::OnEdited(const QString& text)
{
    const QString upper = MakeUpperGerman(text);
    if (upper == text)
        return;
    const int cursor = cursorPosition();
    setText(upper);
    setCursorPosition(cursor);
}
