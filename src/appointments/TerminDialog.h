// Enters or changes one appointment: whom it is with, what and where, begin and end (or the
// whole day), whether it is reminded, how the person is reached, and its note.
#pragma once

#include "appointments/Termin.h"
#include "foundation/dialogs/LDialog.h"

#include <functional>

class QCheckBox;
class QDateTime;
class QDateTimeEdit;
class QLineEdit;
class TerminNotizEdit;

class TerminDialog : public LDialog
{
    Q_OBJECT

public:
    TerminDialog(const Termin& termin, QWidget* parent = nullptr);

    // The appointment as entered; valid after the dialog was accepted.
    const Termin& Result() const { return m_termin; }
    // Stores the appointment as entered on OK, before the dialog closes; where it says false
    // (after its message), the dialog stays open with what was typed.
    void SetStore(std::function<bool(Termin&)> store) { m_store = std::move(store); }
    void accept() override;

private:
    void OnAllDay(bool allDay);
    void OnStartChanged(const QDateTime& start);
    void OnEndChanged(const QDateTime& end);

    Termin m_termin;
    std::function<bool(Termin&)> m_store;
    QLineEdit* m_person;
    QLineEdit* m_subject;
    QLineEdit* m_place;
    QDateTimeEdit* m_start;
    QDateTimeEdit* m_end;
    QCheckBox* m_allDay;
    QCheckBox* m_remind;
    QLineEdit* m_phone;
    QLineEdit* m_email;
    TerminNotizEdit* m_note;
    // Seconds from begin to end, kept when the begin moves.
    qint64 m_length = 0;
};
