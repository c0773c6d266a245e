#include "foundation/dialogs/LDialogExpander.h"

#include "foundation/DialogPlacement.h"

#include <QAbstractButton>
#include <QLayout>
#include <QWidget>

LDialogExpander::LDialogExpander(QWidget* dialog, QWidget* extra, QAbstractButton* toggle,
                                 const QString& expandedCaption, bool startExpanded)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_extra(extra)
    , m_toggle(toggle)
    , m_compactCaption(toggle ? toggle->text() : QString())
    , m_expandedCaption(expandedCaption)
    , m_expanded(startExpanded)
{
    if (m_toggle)
        connect(m_toggle, &QAbstractButton::clicked, this, &LDialogExpander::Toggle);
    // Folding out or in leaves the dialog where it stands, so that the button just clicked stays
    // under the mouse.
    KeepPlaceWhenGrown(*m_dialog);
    Apply();
}

void LDialogExpander::Toggle()
{
    m_expanded = !m_expanded;
    Apply();
}

void LDialogExpander::Apply()
{
    m_extra->setVisible(m_expanded);
    if (m_toggle)
        m_toggle->setText(m_expanded ? m_expandedCaption : m_compactCaption);
    // A dialog not shown yet takes its size as it shows, from its controls as they are then: one
    // fixed now would keep room for a control its owner hides before showing it.
    if (!m_dialog->isVisible())
        return;
    if (m_dialog->layout())
        m_dialog->layout()->activate();
    m_dialog->adjustSize();
}
