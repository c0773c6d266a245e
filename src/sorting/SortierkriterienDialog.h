// The editor of an address file's sort criteria: up to ten named orders, each of one to three
// fields with a count of leading characters and a direction. New, Duplicate, Change and Delete,
// and every change of a shown criterion, need the right to change data. The criteria change in
// the editor only; closing with a confirmed change stores them and builds the index anew.
#pragma once

#include "foundation/dialogs/LMenuDialog.h"
#include "sorting/Sortierkriterium.h"

class FensterDoc;
class KriteriumFelder;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QStackedWidget;

class SortierkriterienDialog : public LMenuDialog
{
    Q_OBJECT

public:
    // Escape closes as the close command does: a changed definition is not dropped unasked.
    void reject() override;
    enum class Mode
    {
        None,
        New,
        Duplicate,
        Change,
    };
    enum class State
    {
        Nothing,
        Browse,
        Edit,
    };

    SortierkriterienDialog(FensterDoc& doc, QWidget* parent);

    void OnNew();
    void OnDuplicate();
    void OnChange();
    void OnDelete();
    // Takes the criterion being edited into the editor's list; false after a message.
    bool ApplyCriterion();
    void RestoreCriterion();
    // Ends the editor, storing changed criteria when the user confirms.
    void CloseAndRebuild();

    const std::vector<Sortierkriterium>& Criteria() const { return m_criteria; }
    State EditorState() const { return m_state; }
    QLineEdit& NameEdit() const { return *m_name; }
    QComboBox& Chooser() const { return *m_chooser; }
    KriteriumFelder& Fields() const { return *m_fields; }

protected:
    void UpdateControls() override;
    void accept() override;
    void closeEvent(QCloseEvent* event) override;

private:
    int IndexOf(const QString& name) const;
    void ShowCriterion(const QString& name);
    void ClearCriterion();
    void EnterBrowse();
    void StartEditing();
    // Before a change of the shown criterion: editing begins, or the change is refused.
    bool BeginChange();
    // A pending edit before another action: true when the action may go on.
    bool QuerySave();
    void FillChooser(const QString& select);
    bool RefusedWithoutRight();

    FensterDoc& m_doc;
    std::vector<Sortierkriterium> m_criteria;
    std::vector<Sortierkriterium> m_original;
    QString m_current;
    Mode m_mode = Mode::None;
    State m_state = State::Nothing;
    bool m_refused = false;
    bool m_closing = false;

    QStackedWidget* m_nameStack;
    QComboBox* m_chooser;
    QLineEdit* m_name;
    KriteriumFelder* m_fields;
    QRadioButton* m_ascending;
    QRadioButton* m_descending;
    QAction* m_new = nullptr;
    QAction* m_duplicate = nullptr;
    QAction* m_change = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_apply = nullptr;
    QAction* m_restore = nullptr;
    QAction* m_insert = nullptr;
    QAction* m_remove = nullptr;
};
