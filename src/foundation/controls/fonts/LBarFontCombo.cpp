/*
 * Reports the end of the user's work in the box through one signal, whether it came from the list
 * or from a key.
 */
#include "foundation/controls/fonts/LBarFontCombo.h"

#include <QKeyEvent>

LBarFontCombo::LBarFontCombo(QWidget* parent)
    : LFontCombo(parent)
{
    connect(this, qOverload<int>(&QComboBox::activated), this, &LBarFontCombo::Returned);
}

void LBarFontCombo::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The base class handles Enter first, because the receiver of Returned may move the focus
        // away.
        LFontCombo::keyPressEvent(event);
        emit Returned();
        return;
    case Qt::Key_Escape:
        emit Returned();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            showPopup();
            return;
        }
        break;
    default:
        break;
    }
    LFontCombo::keyPressEvent(event);
}
