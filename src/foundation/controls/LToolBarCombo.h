// A drop-down list that sits in a tool bar: Enter and Escape are reported to the owner instead
// of reaching the bar, the arrow keys open the list, and Tab moves on to the next control.
#pragma once

#include <QComboBox>

class LToolBarCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit LToolBarCombo(QWidget* parent = nullptr);

    // Selects the index only when it is not selected already, so no change is reported.
    void SelectIfChanged(int index);

    void showPopup() override;
    void hidePopup() override;

signals:
    void EnterPressed();
    void EscapePressed();
    void DroppedDown();
    void ClosedUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
