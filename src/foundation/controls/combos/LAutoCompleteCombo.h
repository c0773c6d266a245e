// An editable combo box that completes the typed text to the longest beginning that all matching
// entries share, and widens its list to the longest entry, within the screen. Deleting never
// completes.
#pragma once

#include <QComboBox>

class LAutoCompleteCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit LAutoCompleteCombo(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Complete(const QString& typed);

    bool m_complete = true;
};
