/*
 * Shows the rows handed over and gives back the index of the one chosen. Double click and OK both
 * go through the overridden accept, which closes the dialog only with exactly one row selected.
 * Pick can therefore hand on PickedRow without checking for -1.
 */
#include "lookup/AuswahlListeDialog.h"

#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "shell/CMainFrame.h"
#include "shell/StatusPanes.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

AuswahlListeDialog::AuswahlListeDialog(const AuskunftRueckfrage::Liste& list, QWidget* parent)
    : LDialog(parent)
    , m_rows(new QTreeWidget(this))
{
    setWindowTitle(list.title);
    m_rows->setObjectName(QStringLiteral("rows"));
    m_rows->setRootIsDecorated(false);
    m_rows->setAlternatingRowColors(true);
    m_rows->setUniformRowHeights(true);
    m_rows->setHeaderLabels(list.columns);
    for (const QStringList& row : list.rows)
        m_rows->addTopLevelItem(new QTreeWidgetItem(row));
    for (int c = 0; c < list.columns.size(); ++c)
        m_rows->resizeColumnToContents(c);
    m_rows->header()->setStretchLastSection(true);
    // The first row starts as the current one, so OK works at once. With no rows nothing is
    // selected and accept refuses.
    if (m_rows->topLevelItemCount() > 0)
        m_rows->setCurrentItem(m_rows->topLevelItem(0));
    connect(m_rows, &QTreeWidget::itemDoubleClicked, this, &AuswahlListeDialog::accept);

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AuswahlListeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AuswahlListeDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_rows);
    layout->addWidget(buttons);
    int width = 40;
    for (int c = 0; c < list.columns.size(); ++c)
        width += m_rows->columnWidth(c);
    // Two columns of 100 and 120 pixels give 260, which is raised to 360; wide lists end at 900.
    resize(std::clamp(width, 360, 900), 320);
}

int AuswahlListeDialog::PickedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_rows->selectedItems();
    // The index is also the index into list.rows, because the rows are added in that order and
    // sorting is not turned on.
    return selected.size() == 1 ? m_rows->indexOfTopLevelItem(selected.front()) : -1;
}

void AuswahlListeDialog::accept()
{
    // Exactly one row, or OK only refuses.
    if (PickedRow() < 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    LDialog::accept();
}

std::optional<int> DialogRueckfrage::Pick(const Liste& list)
{
    AuswahlListeDialog dialog(list, m_parent);
    // Cancelling gives no value, which stays distinct from row 0.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.PickedRow();
}

void DialogRueckfrage::Status(const QString& text)
{
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->Status().SetText(0, text);
}
