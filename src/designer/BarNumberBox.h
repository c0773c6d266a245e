// A whole-number box of a designer's property bar, which has no OK to refuse a number at: any
// text stays as typed (a comma, a letter, a minus, an emptied box), Enter with a text that is no
// number of the range says what is allowed and keeps the focus, and the bar puts back the number
// it showed when the box is left with such a text. A plain spin box drops the keystroke instead,
// so that "2,5" becomes 25 and is stored without a word.
#pragma once

#include "foundation/controls/numbers/CheckedSpinBox.h"

class BarNumberBox : public CheckedSpinBox
{
public:
    BarNumberBox(int minimum, int maximum, QWidget* parent);

    // Shows no number, as for no object; the box holds none until one is set.
    void ShowEmpty();
    // Says what is allowed and keeps the focus when the text is no number of the range; true
    // when it is one.
    bool CheckOnEnter();
    // The focus is going to another control of the program's window, by Tab, a click or Enter;
    // not to a message, a menu or another window, after which the box is still being typed in.
    bool LeavingForGood() const { return m_leavingForGood; }
    // For pane 0 when a text that is no number of the range was left: the number shown stays.
    QString PutBackText() const;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_leavingForGood = false;
};
