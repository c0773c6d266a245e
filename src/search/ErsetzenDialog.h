// The dialog of search and replace: what to replace by what, in which records and fields, and
// the run itself when the user confirms.
#pragma once

#include "addressfile/range/RecordRange.h"
#include "foundation/dialogs/LDialog.h"

class FensterDoc;
class FelderTabelle;
class LDialogExpander;
class LHistoryCombo;
class QCheckBox;
class QPushButton;
class QRadioButton;

class ErsetzenDialog : public LDialog
{
    Q_OBJECT

public:
    ErsetzenDialog(FensterDoc& doc, const QString& presetText, const QString& presetField,
                   bool presetNotes, QWidget* parent);
    ~ErsetzenDialog() override;

    // The fields the user may change here: those of the form, each once, without hidden,
    // read-only and address-number fields while the mask's protection is locked.
    static QStringList ReplaceableFields(const FensterDoc& doc);

    void accept() override;
    void UpdateControls() override;

private:
    Datenbereich Choice() const;

    FensterDoc& m_doc;
    LHistoryCombo* m_search = nullptr;
    LHistoryCombo* m_replacement = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_found = nullptr;
    QRadioButton* m_marked = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QCheckBox* m_wholeField = nullptr;
    QCheckBox* m_notes = nullptr;
    FelderTabelle* m_fields = nullptr;
    LDialogExpander* m_expander = nullptr;
    QPushButton* m_ok = nullptr;
};
