#include "addresswindow/fields/KontrollFeld.h"

#include "addresswindow/fields/FieldStyle.h"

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
            SetState(m_stored);
            return;
        }
        emit Edited(m_index);
    });
}

void KontrollFeld::SetState(Qt::CheckState state)
{
    m_settingState = true;
    setTristate(state == Qt::PartiallyChecked);
    setCheckState(state);
    m_stored = state;
    m_settingState = false;
}
