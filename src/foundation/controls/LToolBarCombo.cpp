/*
 * Decides on keys before QComboBox sees them. What it does not claim goes to the base class, an
 * arrow key with Alt or Ctrl included.
 */
#include "foundation/controls/LToolBarCombo.h"

#include <QKeyEvent>

LToolBarCombo::LToolBarCombo(QWidget* parent)
    : QComboBox(parent)
{
    // Tab and click give the focus, the mouse wheel does not.
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void LToolBarCombo::SelectIfChanged(int index)
{
    if (currentIndex() != index)
        setCurrentIndex(index);
}

void LToolBarCombo::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit EnterPressed();
        event->accept();
        return;
    case Qt::Key_Escape:
        // Accepting the event without acting stops it from travelling on to the parent widget.
        event->accept();
        return;
    case Qt::Key_Tab:
        focusNextChild();
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            showPopup();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}
