// The appointments bar of an address window: the appointments of the address shown, in the
// order of their start (only the user's own without the right to see the others'). They are
// entered, changed, deleted, copied and pasted here; each is written to the appointment table
// at once and does not wait for the record's save.
#pragma once

#include "appointments/Termin.h"
#include "appointments/TerminBearbeitung.h"

#include <QDockWidget>
#include <QPointer>

#include <vector>

class FensterDoc;
class LListCtrl;

class TerminFenster : public QDockWidget
{
    Q_OBJECT

public:
    explicit TerminFenster(FensterDoc& doc);

    static TerminFenster* Install(FensterDoc& doc);

    LListCtrl& List() const { return *m_list; }
    const std::vector<Termin>& Shown() const { return m_shown; }
    TerminBearbeitung& Editing() { return m_editing; }

    // Fills the list again from the table.
    void Refresh();

private:
    void InstallCommands();
    void ShowContextMenu(const QPoint& at);
    std::vector<Termin> Selected() const;
    bool HasAddress() const;

    FensterDoc& m_doc;
    LListCtrl* m_list;
    std::vector<Termin> m_shown;
    // The appointment file's path, size and time when it last failed to open; empty otherwise.
    QString m_unopened;
    TerminBearbeitung m_editing;
};
