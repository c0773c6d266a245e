// The dialog of the quick search: a text and one of the form's quick-search fields, whose tag
// the address window then seeks the text in.
#pragma once

#include "addressfile/FeldSuche.h"
#include "foundation/dialogs/LDialog.h"

class FensterDoc;
class LHistoryCombo;
class QListWidget;
class QPushButton;

class SchnellsucheDialog : public LDialog
{
    Q_OBJECT

public:
    SchnellsucheDialog(FensterDoc& doc, QWidget* parent);

    // After OK: the text to seek (an address number as nine digits) and the field's index.
    QString SearchText() const { return m_text; }
    int FieldIndex() const { return m_index; }
    // What the text found, for the window to show.
    const FeldSuchErgebnis& Found() const { return m_found; }

    void accept() override;
    void UpdateControls() override;

private:
    FensterDoc& m_doc;
    QString m_text;
    int m_index = -1;
    FeldSuchErgebnis m_found;
    LHistoryCombo* m_search = nullptr;
    QListWidget* m_fields = nullptr;
    QPushButton* m_ok = nullptr;
};
