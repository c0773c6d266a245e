#include "addresswindow/fields/KontrollFeld.h"

#include "addresswindow/fields/FieldKeys.h"
#include "addresswindow/fields/FieldStyle.h"
#include "foundation/Messages.h"
#include "resources/texts/AddressWindow.h"

#include <QKeyEvent>

KontrollFeld::KontrollFeld(const MaskObject& object, int index, bool readOnly, QWidget* parent)
    : QCheckBox(object.text.trimmed(), parent)
    , m_index(index)
    , m_readOnly(readOnly)
{
    setObjectName(QStringLiteral("Feld%1").arg(5000 + index));
    FieldStyle::Apply(*this, object);
    setAutoFillBackground(false);
    connect(this, &QCheckBox::stateChanged, this, [this](int) {
        if (m_settingState)
            return;
        if (m_readOnly) {
            // Tested before anything else, in any state: the refused tick goes at once.
            SetState(m_stored);
            ShowMessageById(text::NotAllowedToChangeTyped);
            return;
        }
        emit Edited(m_index);
    });
}

void KontrollFeld::SetState(Qt::CheckState state)
{
    m_settingState = true;
    // The third state belongs to criteria entry, which switches it on and off for the whole
    // form; a preset tick there must not take away the way back to "no criterion".
    if (state == Qt::PartiallyChecked)
        setTristate(true);
    setCheckState(state);
    m_stored = state;
    m_settingState = false;
}

bool KontrollFeld::event(QEvent* event)
{
    // Tab reaches the widget's event() before keyPressEvent.
    if (event->type() == QEvent::KeyPress) {
        const FieldKeys::Action action =
            FieldKeys::For(*static_cast<QKeyEvent*>(event), FieldKeys::Kind::CheckBox);
        if (action == FieldKeys::Action::NextField || action == FieldKeys::Action::PreviousField) {
            emit Navigate(m_index, action == FieldKeys::Action::NextField);
            return true;
        }
    }
    return QCheckBox::event(event);
}
