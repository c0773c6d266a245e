// A dialog that keeps its position and size between showings, under "Dialogs\" and its number in
// hexadecimal, and never shrinks below the size it was built with. The placement is stored only
// once the user has resized the dialog after it opened (or it came from the store) and not while
// it is maximised or minimised.
#pragma once

#include "foundation/dialogs/LDialog.h"

class LResizableDialog : public LDialog
{
    Q_OBJECT

public:
    // Stores the placement as the dialog ends.
    void done(int result) override;
    LResizableDialog(int dialogId, QWidget* parent = nullptr);

    void ShowSizeGrip(bool show) { setSizeGripEnabled(show); }
    void SetSavePlacement(bool save) { m_savePlacement = save; }

protected:
    // The settings section of the placement; derived dialogs may name another.
    virtual QString GetProfileSection() const;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void StorePlacement();

    int m_dialogId;
    bool m_savePlacement = true;
    bool m_placed = false;
    bool m_opened = false;
    bool m_resized = false;
};
