// A drop-down list that sits in a tool bar: Enter is reported to the owner and Escape is kept
// from the bar, the arrow keys open the list, and Tab moves on to the next control.
#pragma once

#include <QComboBox>

class LToolBarCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit LToolBarCombo(QWidget* parent = nullptr);

    // Selects the index only when it is not selected already, so no change is reported.
    void SelectIfChanged(int index);

signals:
    void EnterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
