// The shown control of a check-box field; the value lives in the companion edit as "Y" or "N".
// A read-only one goes back to its stored state when clicked.
#pragma once

#include "addressfile/MaskObject.h"

#include <QCheckBox>

class KontrollFeld : public QCheckBox
{
    Q_OBJECT

public:
    KontrollFeld(const MaskObject& object, int index, bool readOnly, QWidget* parent);

    int Index() const { return m_index; }
    bool IsReadOnly() const { return m_readOnly; }
    // Sets the state without counting it as the user's change; the third state makes the box
    // three-state, the others leave that as it is.
    void SetState(Qt::CheckState state);

signals:
    void Edited(int index);
    // Tab, Enter or an arrow key asks for the next or the previous field of the card.
    void Navigate(int index, bool forward);

protected:
    bool event(QEvent* event) override;

private:
    int m_index;
    bool m_readOnly;
    bool m_settingState = false;
    Qt::CheckState m_stored = Qt::Unchecked;
};
