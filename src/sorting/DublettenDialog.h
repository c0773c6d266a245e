// The duplicate definition of an address file: up to three fields and the number of leading
// characters of each that must agree for two addresses to count as duplicates, and whether the
// checks skip records whose compared fields are blank. Applying stores the definition and builds
// the index anew, so every change takes the right to change data, as in the sort-criteria editor.
#pragma once

#include "foundation/dialogs/LMenuDialog.h"
#include "sorting/Sortierkriterium.h"

class FensterDoc;
class KriteriumFelder;
class QCheckBox;

class DublettenDialog : public LMenuDialog
{
    Q_OBJECT

public:
    // Escape closes as the close command does: a changed definition is not dropped unasked.
    void reject() override;
    DublettenDialog(FensterDoc& doc, QWidget* parent);

    // Stores a changed definition; an unchanged one just ends the editor. Stays open on failure.
    void ApplyDefinition();
    bool Changed() const;

protected:
    void UpdateControls() override;
    void accept() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Closing: a changed definition is stored, dropped or kept open as the user answers.
    void OnCloseCommand();
    // While busy, or with nothing changed (the editor then ends), there is nothing to store.
    bool EndedUnchanged();

    FensterDoc& m_doc;
    std::vector<SortierFeld> m_stored;
    KriteriumFelder* m_fields;
    QCheckBox* m_ignoreEmpty;
    QAction* m_insert = nullptr;
    QAction* m_remove = nullptr;
    bool m_closing = false;
};
