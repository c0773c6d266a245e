// A tool bar with a combo box in the place of one of its commands: the search services of the
// main frame (an LToolBarCombo) and the zoom of the picture and text windows.
#pragma once

#include <QToolBar>

class QComboBox;

class LComboToolBar : public QToolBar
{
    Q_OBJECT

public:
    // Takes the combo box (a new LToolBarCombo when none is given), as wide as width.
    LComboToolBar(const QString& title, QComboBox* combo = nullptr, int width = 250,
                  QWidget* parent = nullptr);
    ~LComboToolBar() override;

    QComboBox* Combo() const { return m_combo; }
    // Puts the combo box where the command's button is; the button goes.
    void PositionCombo(QAction* command);

private:
    QComboBox* m_combo;
    QAction* m_comboAction = nullptr;
};
