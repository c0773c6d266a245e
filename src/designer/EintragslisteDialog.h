// "Liste...": the entries a list box of the mask offers, in their order: add, change, delete and
// reorder them by dragging. Entries are unique without regard to letter case.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"

class QPushButton;
class SortierListe;

class EintragslisteDialog : public LResizableDialog
{
    Q_OBJECT

public:
    // The entries joined by character 29, as the list box's label holds them.
    EintragslisteDialog(QWidget* parent, const QString& entries);

    // After OK, the entries in their new order, joined by character 29.
    const QString& Entries() const { return m_entries; }
    SortierListe* List() const { return m_list; }

    void OnNew();
    void OnChange();
    void OnDelete();

    void accept() override;

protected:
    void UpdateControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Holds(const QString& text) const;

    QString m_entries;
    SortierListe* m_list;
    QPushButton* m_change;
    QPushButton* m_delete;
};
