// The reminder: the due appointments of today with whom, what, begin and end; "Gehe zu" shows
// the address of the chosen one and closes the reminder.
#pragma once

#include "appointments/Termin.h"
#include "foundation/dialogs/LResizableDialog.h"

#include <vector>

class LListCtrl;
class QPushButton;

class ErinnerungDialog : public LResizableDialog
{
    Q_OBJECT

public:
    // The appointment of the number comes first and is selected.
    ErinnerungDialog(std::vector<Termin> due, int number, QWidget* parent = nullptr);

    const std::vector<Termin>& Due() const { return m_due; }
    LListCtrl& List() const { return *m_list; }

private:
    void OnGoTo();

    std::vector<Termin> m_due;
    LListCtrl* m_list;
    QPushButton* m_goTo;
};
