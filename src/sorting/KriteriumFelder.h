// The part that the sort-criteria editor and the duplicate definition share: the form's fields
// not in use on one side, the chosen fields (at most three) on the other, the count of leading
// characters of the selected chosen field, and what the selected field is. Entries move by the
// lists' keys, by drag and drop and by the owner's commands.
#pragma once

#include "foundation/controls/lists/FieldListOwner.h"
#include "foundation/controls/lists/LFieldListCtrl.h"
#include "sorting/Sortierkriterium.h"

#include <QWidget>

#include <functional>
#include <map>

class QLabel;
class QLineEdit;

// The hint beneath the lists: dark blue on pale yellow in a frame, as in both editors.
QLabel* MakeHint(const QString& text, QWidget* parent);

class KriteriumFelder : public QWidget, public FieldListOwner
{
    Q_OBJECT

public:
    // The form's fields in form order, named as the table names them.
    KriteriumFelder(FieldListKind kind, const QString& chosenLabel, const QString& countLabel,
                    std::vector<dbase::Field> formFields, QWidget* parent = nullptr);

    // Shows the chosen fields with their counts (at most 30); all others are available, each
    // with its full count.
    void ShowFields(const std::vector<SortierFeld>& chosen);
    std::vector<SortierFeld> Chosen() const;

    bool CanInsert() const;
    bool CanRemove() const;
    void InsertField();
    void RemoveField();
    void SetListsEnabled(bool on);

    LFieldListCtrl& AvailableList() const { return *m_available; }
    LFieldListCtrl& ChosenList() const { return *m_chosen; }
    QLineEdit& CountEdit() const { return *m_count; }

    // Asked before the user changes the chosen fields or a count; false drops the change.
    std::function<bool()> beforeChange;
    // Told after the chosen fields or a count changed.
    std::function<void()> changed;

    // FieldListOwner
    void OnFieldSelChanged(int role, int selectedCount) override;
    void OnEntriesMoved() override;
    void BeginEditing() override;
    QString FieldToolTip(int role, int row) override;

private:
    const dbase::Field* SelectedField(int role) const;
    void OnCountEdited();

    std::vector<dbase::Field> m_fields;
    std::map<int, int> m_counts; // per form field
    LFieldListCtrl* m_available;
    LFieldListCtrl* m_chosen;
    QLineEdit* m_count;
    QLabel* m_type;
    QLabel* m_length;
    QLabel* m_decimals;
    bool m_refused = false;
    std::vector<SortierFeld> m_before;
};
