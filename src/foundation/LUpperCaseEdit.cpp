#include "foundation/LUpperCaseEdit.h"

#include "foundation/GermanText.h"
#include "foundation/controls/DigitFilter.h"

#include <QKeyEvent>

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

void LUpperCaseEdit::keyPressEvent(QKeyEvent* event)
{
    // A typed letter goes in as its upper case at once, an ordinary insertion that Ctrl+Z takes
    // back; replacing the whole text afterwards would forget every undo step.
    const QString typed = event->text();
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        !typed.isEmpty() && typed.at(0).isPrint()) {
        const QString upper = MakeUpperGerman(typed);
        if (upper != typed) {
            insert(upper);
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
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
