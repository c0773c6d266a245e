/*
 * Reads what was typed on Enter or on leaving, and marks for the length of a focus-out event
 * whether another control takes the focus.
 */
#include "designer/BarNumberBox.h"

#include "foundation/Numbers.h"
#include "resources/texts/Designer.h"

#include <QLineEdit>

BarNumberBox::BarNumberBox(int minimum, int maximum, QWidget* parent)
    : CheckedSpinBox(parent)
{
    SetArrowRange(minimum, maximum);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setKeyboardTracking(false);
}

void BarNumberBox::ShowEmpty()
{
    valueFromText(QString());
    setValue(m_notANumber);
    // Cleared last, because setValue writes the text of its value into the edit.
    lineEdit()->clear();
}

bool BarNumberBox::CheckOnEnter()
{
    // The box reads what was typed only as it is left or Enter is pressed.
    interpretText();
    return CheckArrowRange();
}

QString BarNumberBox::PutBackText() const
{
    return text::BarNumberPutBack.Str().arg(GroupedNumber(m_arrowMinimum),
                                            GroupedNumber(m_arrowMaximum));
}

void BarNumberBox::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    // The popup, menu-bar and active-window reasons are left out, so a menu or a switch of windows
    // does not count as leaving.
    m_leavingForGood = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                       reason == Qt::MouseFocusReason || reason == Qt::OtherFocusReason ||
                       reason == Qt::ShortcutFocusReason;
    CheckedSpinBox::focusOutEvent(event);
    // The flag holds only while the base class handles the event, so LeavingForGood must be asked
    // from there.
    m_leavingForGood = false;
}
