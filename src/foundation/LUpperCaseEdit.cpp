#include "foundation/LUpperCaseEdit.h"

#include "foundation/GermanText.h"
#include "foundation/controls/DigitFilter.h"

LUpperCaseEdit::LUpperCaseEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    UpperCaseFilter::Apply(this);
    connect(this, &QLineEdit::textEdited, this, &LUpperCaseEdit::OnEdited);
}

void LUpperCaseEdit::SetDigitsOnly(bool digitsOnly)
{
    if (digitsOnly == (qobject_cast<const DigitFilter*>(validator()) != nullptr))
        return;
    delete validator();
    if (digitsOnly)
        DigitFilter::Apply(this);
    else
        UpperCaseFilter::Apply(this);
}

void LUpperCaseEdit::OnEdited(const QString& text)
{
    // Whatever came in without the filter is put into upper case still, at the cost of the
    // undo steps.
    const QString upper = MakeUpperGerman(text);
    if (upper == text)
        return;
    const int cursor = cursorPosition();
    setText(upper);
    setCursorPosition(cursor);
}
