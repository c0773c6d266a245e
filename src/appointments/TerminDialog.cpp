/*
 * Builds the form for one appointment, keeps begin and end the same distance apart while the begin
 * moves, and on OK checks the input before handing it on. The constructor copies the appointment
 * into m_termin and fills the controls from it; the slots for changed times are connected only
 * once m_length is known. accept writes the controls back into that copy, so whatever the form
 * does not show keeps its value, and it closes the dialog only when the store callback, if one is
 * set, agrees.
 */
#include "appointments/TerminDialog.h"

#include "appointments/TerminNotizEdit.h"
#include "foundation/Messages.h"
#include "foundation/controls/StorableText.h"
#include "foundation/controls/dates/CalendarMonthArrow.h"
#include "foundation/controls/dates/WholeDateTyping.h"
#include "foundation/dialogs/LButtonBox.h"
#include "resources/texts/Appointments.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// The lengths passed in equal the widths of the matching fields in TerminTabelle::Fields (254 for
// person and subject, 100 for the place, 35 for the phone, 45 for the e-mail), so nothing typed is
// too long for its field.
QLineEdit* LineEdit(const QString& text, int length, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setMaxLength(length);
    return edit;
}

// Without a valid time the control starts at 09:00 on the given date.
QDateTimeEdit* WhenEdit(const QDate& date, const QTime& time, QWidget* parent)
{
    auto* edit = new QDateTimeEdit(QDateTime(date, time.isValid() ? time : QTime(9, 0)), parent);
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm"));
    edit->setCalendarPopup(true);
    ShowMonthArrow(*edit->calendarWidget());
    TypeDatesAsAWhole(*edit);
    return edit;
}

} // namespace

TerminDialog::TerminDialog(const Termin& termin, QWidget* parent)
    : LDialog(parent)
    , m_termin(termin)
{
    setWindowTitle(text::AppointmentTitle);
    const QDate start = termin.startDate.isValid() ? termin.startDate : QDate::currentDate();
    m_person = LineEdit(termin.person, 254, this);
    m_subject = LineEdit(termin.subject, 254, this);
    m_place = LineEdit(termin.place, 100, this);
    m_start = WhenEdit(start, termin.startTime, this);
    // Only an appointment with neither end date nor end time gets a proposed end: a begin at 09:00
    // proposes 10:00.
    QTime endTime = termin.endTime;
    if (!termin.endDate.isValid() && !endTime.isValid())
        endTime = m_start->time().addSecs(3600);
    m_end = WhenEdit(termin.endDate.isValid() ? termin.endDate : start, endTime, this);
    m_allDay = new QCheckBox(text::AppointmentAllDay, this);
    m_allDay->setChecked(termin.allDay);
    m_remind = new QCheckBox(text::AppointmentRemind, this);
    m_remind->setChecked(termin.remind);
    m_phone = LineEdit(termin.phone, 35, this);
    m_email = LineEdit(termin.email, 45, this);
    m_note = new TerminNotizEdit(termin.note, this);
    m_note->setTabChangesFocus(true);
    m_person->setObjectName(QStringLiteral("Person"));
    m_subject->setObjectName(QStringLiteral("Betreff"));
    m_start->setObjectName(QStringLiteral("Beginn"));
    m_end->setObjectName(QStringLiteral("Ende"));
    m_remind->setObjectName(QStringLiteral("Erinnern"));

    auto* form = new QFormLayout;
    form->addRow(text::AppointmentWith, m_person);
    form->addRow(text::AppointmentSubject, m_subject);
    form->addRow(text::AppointmentPlace, m_place);
    form->addRow(text::AppointmentStart, m_start);
    form->addRow(text::AppointmentEnd, m_end);
    auto* flags = new QHBoxLayout;
    flags->addWidget(m_allDay);
    flags->addWidget(m_remind);
    flags->addStretch();
    form->addRow(QString(), flags);
    form->addRow(text::AppointmentPhone, m_phone);
    form->addRow(text::AppointmentEmail, m_email);
    form->addRow(text::AppointmentNote, m_note);
    auto* buttons = new LButtonBox(LButtonBox::Kind::OkCancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TerminDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_allDay, &QCheckBox::toggled, this, &TerminDialog::OnAllDay);
    // An end stored before its begin counts as length 0; a negative length would put the end
    // before the begin again at each move.
    m_length = std::max<qint64>(0, m_start->dateTime().secsTo(m_end->dateTime()));
    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, &TerminDialog::OnStartChanged);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, &TerminDialog::OnEndChanged);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The box was ticked before its signal was connected, so the format has to be set once by
    // hand.
    OnAllDay(termin.allDay);
    resize(460, sizeHint().height());
}

void TerminDialog::OnAllDay(bool allDay)
{
    const QString format =
        allDay ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd.MM.yyyy hh:mm");
    m_start->setDisplayFormat(format);
    m_end->setDisplayFormat(format);
}

// With 09:00 to 10:00 entered, m_length is 3600, and a begin moved to 14:00 puts the end at 15:00.
// Setting the end calls OnEndChanged, which works out the same length again.
void TerminDialog::OnStartChanged(const QDateTime& start)
{
    m_end->setDateTime(start.addSecs(m_length));
}

void TerminDialog::OnEndChanged(const QDateTime& end)
{
    // An end before the begin is refused on OK; until then the length given last stays.
    const qint64 length = m_start->dateTime().secsTo(end);
    if (length >= 0)
        m_length = length;
}

void TerminDialog::accept()
{
    // Every check comes before the first write to m_termin, so a refusal leaves the copy as it
    // was.
    for (const QString& typed : {m_person->text(), m_subject->text(), m_place->text(),
                                 m_phone->text(), m_email->text(), m_note->toPlainText()}) {
        if (RefuseUnstorable(typed))
            return;
    }
    const bool allDay = m_allDay->isChecked();
    const QDateTime start = m_start->dateTime();
    const QDateTime end = m_end->dateTime();
    // All-day appointments compare dates alone, so one that begins and ends on the same day
    // passes; with times, an end equal to the begin passes too.
    if (allDay ? end.date() < start.date() : end < start) {
        ShowMessageById(text::AppointmentEndBeforeStart);
        m_end->setFocus();
        return;
    }
    m_termin.person = m_person->text().trimmed();
    m_termin.subject = m_subject->text().trimmed();
    m_termin.place = m_place->text().trimmed();
    m_termin.startDate = start.date();
    m_termin.startTime = allDay ? QTime() : start.time();
    m_termin.endDate = end.date();
    m_termin.endTime = allDay ? QTime() : end.time();
    m_termin.allDay = allDay;
    m_termin.remind = m_remind->isChecked();
    m_termin.phone = m_phone->text().trimmed();
    m_termin.email = m_email->text().trimmed();
    m_termin.note = m_note->toPlainText();
    // The callback receives m_termin itself, so what it changes there is seen by Result and by a
    // further OK.
    if (m_store && !m_store(m_termin))
        return;
    LDialog::accept();
}
