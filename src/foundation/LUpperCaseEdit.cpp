#include "foundation/LUpperCaseEdit.h"

#include "foundation/GermanText.h"
#include "foundation/controls/DigitFilter.h"

LUpperCaseEdit::LUpperCaseEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    connect(this, &QLineEdit::textEdited, this, &LUpperCaseEdit::OnEdited);
}

void LUpperCaseEdit::SetDigitsOnly(bool digitsOnly)
{
    if (digitsOnly == (qobject_cast<const DigitFilter*>(validator()) != nullptr))
        return;
    if (digitsOnly)
        DigitFilter::Apply(this);
    else
        delete qobject_cast<const DigitFilter*>(validator());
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
