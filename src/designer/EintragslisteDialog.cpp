/*
 * Edits an ordered list of texts held in the tree widget, which is the working state while the
 * dialog is open. Adding, changing and deleting read the texts out as a string list, alter that
 * and hand it back whole through SetTexts. The joined string in m_entries is written only when OK
 * is pressed, so after Cancel it still holds what the constructor received.
 */
#include "designer/EintragslisteDialog.h"

#include "designer/ListenEintraege.h"
#include "designer/ListeneintragDialog.h"
#include "designer/SortierListe.h"
#include "foundation/Messages.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/DesignerDialogs.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

EintragslisteDialog::EintragslisteDialog(QWidget* parent, const QString& entries)
    : LResizableDialog(6002, parent)
    , m_entries(entries)
    , m_list(new SortierListe(this))
{
    setWindowTitle(text::EntryListTitle);
    m_list->setHeaderLabels({text::EntryColumn});
    m_list->SetTexts(ListenEintraege::Split(entries));
    m_list->installEventFilter(this);
    if (m_list->topLevelItemCount() > 0) {
        m_list->setCurrentItem(m_list->topLevelItem(0));
        m_list->topLevelItem(0)->setSelected(true);
    }
    // A double click changes the entry when exactly one row is selected; with none or several it
    // starts a new entry.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_list->SelectedRows().size() == 1)
            OnChange();
        else
            OnNew();
    });

    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, Qt::Vertical, this);
    auto* add = buttons->addButton(text::EntryNew, QDialogButtonBox::ActionRole);
    m_change = buttons->addButton(text::EntryChange, QDialogButtonBox::ActionRole);
    m_delete = buttons->addButton(text::EntryDelete, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, &EintragslisteDialog::OnNew);
    connect(m_change, &QPushButton::clicked, this, &EintragslisteDialog::OnChange);
    connect(m_delete, &QPushButton::clicked, this, &EintragslisteDialog::OnDelete);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(400, 320);
    m_list->setFocus();
}

// The widget is asked rather than m_entries, because m_entries stays at its initial value until
// accept. Letter case is ignored: with "Firma" listed, "FIRMA" counts as held.
bool EintragslisteDialog::Holds(const QString& text) const
{
    return m_list->Texts().contains(text, Qt::CaseInsensitive);
}

void EintragslisteDialog::OnNew()
{
    ListeneintragDialog dialog(this, {});
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (Holds(dialog.Entry())) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QStringList texts = m_list->Texts();
    texts << dialog.Entry();
    m_list->SetTexts(texts);
    // The new entry went to the end, so its row is the new count less one: a fourth entry sits in
    // row 3.
    m_list->setCurrentItem(m_list->topLevelItem(int(texts.size()) - 1));
    ScheduleUpdate();
}

void EintragslisteDialog::OnChange()
{
    // Checked here as well as in UpdateControls, since this slot is public and can be called
    // without the button.
    const std::vector<int> selected = m_list->SelectedRows();
    if (selected.size() != 1) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const int row = selected.front();
    QStringList texts = m_list->Texts();
    ListeneintragDialog dialog(this, texts[row]);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.Entry() == texts[row] || Holds(dialog.Entry())) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    texts[row] = dialog.Entry();
    m_list->SetTexts(texts);
    m_list->setCurrentItem(m_list->topLevelItem(row));
}

void EintragslisteDialog::OnDelete()
{
    std::vector<int> selected = m_list->SelectedRows();
    if (selected.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (ShowMessageById(text::ReallyDelete, Buttons::YesNo, Icon::Question) != Answer::Yes)
        return;
    QStringList texts = m_list->Texts();
    // Removal runs from the last selected row to the first, so that the rows still to go keep
    // their numbers: of rows 1 and 3, row 3 goes first and row 1 stays valid. This needs
    // SelectedRows in ascending order.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        texts.removeAt(*it);
    m_list->SetTexts(texts);
    ScheduleUpdate();
}

void EintragslisteDialog::UpdateControls()
{
    const std::size_t selected = m_list->SelectedRows().size();
    m_change->setEnabled(selected == 1);
    m_delete->setEnabled(selected >= 1);
}

bool EintragslisteDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The Delete key takes the same path as the button, question included, and is consumed so that
    // the list does not handle it too.
    if (watched == m_list && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        OnDelete();
        return true;
    }
    return LResizableDialog::eventFilter(watched, event);
}

void EintragslisteDialog::accept()
{
    // The texts are joined before the base class closes the dialog, so Entries() is current once
    // exec() returns.
    m_entries = ListenEintraege::Join(m_list->Texts());
    LResizableDialog::accept();
}
