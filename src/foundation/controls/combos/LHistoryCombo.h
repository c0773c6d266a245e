// A combo box that remembers what the user confirmed: its list holds the newest entries first
// and is kept in the settings under "HistoryCombo" between runs. Dialogs that share a value name
// share a history; the last one to close wins.
#pragma once

#include "foundation/controls/combos/LAutoCompleteCombo.h"

class LHistoryCombo : public LAutoCompleteCombo
{
    Q_OBJECT

public:
    explicit LHistoryCombo(QWidget* parent = nullptr);
    // Stores the history, with the text in the field on top.
    ~LHistoryCombo() override;

    // Keeps the first maximum entries.
    void SetMaxItems(int maximum);
    int MaxItems() const { return m_maximum; }
    // Names the stored history and loads it; false for an empty name.
    bool SetHistoryKey(const QString& valueName);

    bool LoadHistory();
    // Puts the text (the field's text when empty) on top; true when it was new, false when an
    // equal entry (in any letter case) moved up or there was no text.
    bool AddToHistory(const QString& text = {});
    // Removes the entry (-1: the current one) and selects the one that took its place, else the
    // one before; false when nothing was removed.
    bool DeleteHistoryItem(int index = -1);
    // Writes the list; an empty list removes the stored value.
    bool SaveHistory(bool addCurrentText);

private:
    void Trim();

    int m_maximum = 20;
    QString m_valueName;
};
