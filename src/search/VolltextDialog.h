// The dialog of the full-text search: the text, where to look for it (the character fields of
// the form, the notes, the keywords and linked documents) and whether case matters.
#pragma once

#include "foundation/dialogs/LDialog.h"

#include <QStringList>

class FensterDoc;
class QCheckBox;
class LHistoryCombo;
class FelderTabelle;
class LDialogExpander;
class QPushButton;

class VolltextDialog : public LDialog
{
    Q_OBJECT

public:
    // With notes preset (a selection in the notes), no field is chosen at first.
    VolltextDialog(FensterDoc& doc, const QString& presetText, const QString& presetField,
                   bool presetNotes, QWidget* parent);
    ~VolltextDialog() override;

    // After OK: the text (upper case unless case matters) and the operands to search.
    QString SearchText() const { return m_text; }
    bool MatchCase() const;
    // The chosen fields row by row, then MEMO1 and MEMO2 when they are included.
    QStringList Operands() const;
    // The secondary addresses' fields are to be searched too.
    bool IncludeSecondary() const;

    void accept() override;
    void UpdateControls() override;

private:
    FensterDoc& m_doc;
    QString m_text;
    LHistoryCombo* m_search = nullptr;
    QCheckBox* m_matchCase = nullptr;
    QCheckBox* m_notes = nullptr;
    QCheckBox* m_keywords = nullptr;
    QCheckBox* m_secondary = nullptr;
    FelderTabelle* m_fields = nullptr;
    LDialogExpander* m_expander = nullptr;
    QPushButton* m_ok = nullptr;
};
