#include "foundation/LUpperCaseEdit.h"

#include "foundation/GermanText.h"

#include <QRegularExpressionValidator>

LUpperCaseEdit::LUpperCaseEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    connect(this, &QLineEdit::textEdited, this, &LUpperCaseEdit::OnEdited);
}

void LUpperCaseEdit::SetDigitsOnly(bool digitsOnly)
{
    setValidator(digitsOnly ? new QRegularExpressionValidator(
                                  QRegularExpression(QStringLiteral("[0-9]*")), this)
                            : nullptr);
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
