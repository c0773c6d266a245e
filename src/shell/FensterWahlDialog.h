// The window chooser: every visible window of the window area in a list; OK or a double click
// activates the chosen one.
#pragma once

#include "foundation/dialogs/LResizableDialog.h"

class QListWidget;

class FensterWahlDialog : public LResizableDialog
{
    Q_OBJECT

public:
    FensterWahlDialog(const QStringList& titles, QWidget* parent);

    // The chosen entry, or -1.
    int Chosen() const;

private:
    QListWidget* m_list;
};
