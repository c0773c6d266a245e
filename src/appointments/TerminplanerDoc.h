// The appointment planner (F8): a calendar, the appointments of the chosen day in the order of
// their start with the note of the one selected, and the commands to enter, change, delete,
// copy and paste them and to go to an appointment's address. Without the right to see the
// other users' appointments it lists only the user's own.
#pragma once

#include "appointments/Termin.h"
#include "appointments/TerminBearbeitung.h"
#include "appointments/TerminNotizEdit.h"
#include "shell/Document.h"
#include "shell/commands/CommandTable.h"

#include <QWidget>

#include <vector>

class LListCtrl;
class QCalendarWidget;
class QCheckBox;
class QLabel;

class TerminplanerDoc : public QWidget, public Document
{
    Q_OBJECT

public:
    // Brings the open planner to the front, or opens one; null when the user may not.
    static TerminplanerDoc* Open();

    ~TerminplanerDoc() override;

    DocumentKind Kind() const override { return DocumentKind::Planner; }
    QString Path() const override { return {}; }
    CommandTable& Commands() override { return m_commands; }
    QWidget* Window() override { return this; }
    bool CloseFile(bool ask) override;

    void ShowDay(const QDate& day);
    QDate Day() const;
    const std::vector<Termin>& Shown() const { return m_shown; }
    LListCtrl& List() const { return *m_list; }
    TerminNotizEdit& Note() const { return *m_note; }
    TerminBearbeitung& Editing() { return m_editing; }
    void Refresh();
    void GoToAddress();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TerminplanerDoc();
    void InstallCommands();
    void OnSelectionChanged();
    // What becomes of a typed note that finds no room: lost where the planner goes without asking,
    // else it stays in the editor, pending, and the message says what stores it once room is free.
    enum class NoteKept
    {
        No,
        UntilChosenAway,
        UntilClosedAgain
    };
    // Stores the note typed for the appointment shown; false after a message.
    bool StorePendingNote(NoteKept kept = NoteKept::No);
    // A note that found no room as the planner closes keeps it open, with the note in the editor.
    bool NoteStaysUnsaved();
    std::vector<Termin> Selected() const;

    CommandTable m_commands;
    QCalendarWidget* m_calendar;
    QCheckBox* m_allUsers;
    QLabel* m_dayLabel;
    QDate m_shownDay; // the day the list shows
    LListCtrl* m_list;
    QLabel* m_noteLabel;
    TerminNotizEdit* m_note;
    std::vector<Termin> m_shown;
    TerminBearbeitung m_editing;
    int m_noteOf = -1; // index in m_shown whose note the editor shows
    bool m_filling = false;
    bool m_noteDamageTold = false; // a note that could not be read was named to the user
};
