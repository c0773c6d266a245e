/*
 * Owns its combo box through the destructor at first, and hands it to the bar once PositionCombo
 * has placed it.
 */
#include "foundation/controls/LComboToolBar.h"

#include "foundation/controls/LToolBarCombo.h"

LComboToolBar::LComboToolBar(const QString& title, QComboBox* combo, int width, QWidget* parent)
    : QToolBar(title, parent)
    , m_combo(combo ? combo : new LToolBarCombo)
{
    m_combo->setFixedWidth(width);
}

LComboToolBar::~LComboToolBar()
{
    // Until it is placed, the bar does not own the combo box.
    if (!m_comboAction)
        delete m_combo;
}

void LComboToolBar::PositionCombo(QAction* command)
{
    if (m_comboAction) {
        removeAction(m_comboAction);
        m_comboAction = nullptr;
    }
    // With no command, or one from another bar, the combo box goes to the end.
    if (!command || !actions().contains(command)) {
        m_comboAction = addWidget(m_combo);
    } else {
        // The command marks the place, so it is removed only afterwards.
        m_comboAction = insertWidget(command, m_combo);
        removeAction(command);
    }
    m_combo->setToolTip(command ? command->toolTip() : QString());
}
