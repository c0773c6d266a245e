#include "formats/designer/VorlageTextEdit.h"

#include "formats/designer/VorlageDesignerView.h"

#include <QKeyEvent>
#include <QTimer>

VorlageTextEdit::VorlageTextEdit(VorlageDesignerView& view, int index)
    : QLineEdit(&view)
    , m_view(view)
    , m_index(index)
{
    setFrame(false);
    setTextMargins(2, 0, 2, 0);
}

bool VorlageTextEdit::event(QEvent* event)
{
    // Tab belongs to the designer here, not to the focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            emit Next(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QLineEdit::event(event);
}

void VorlageTextEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_view.EndInPlaceEdit(true);
        return;
    case Qt::Key_Escape:
        m_view.EndInPlaceEdit(false);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void VorlageTextEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Closing the editor inside its own focus handling would delete it under Qt's feet.
    QTimer::singleShot(0, &m_view, [view = &m_view] { view->EndInPlaceEdit(true); });
}
