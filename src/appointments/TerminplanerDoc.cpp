#include "appointments/TerminplanerDoc.h"

#include "addressfile/TableHelpers.h"
#include "appointments/TerminAdresse.h"
#include "appointments/TerminBearbeitung.h"
#include "appointments/TerminRechte.h"
#include "appointments/TerminTabelle.h"
#include "foundation/Messages.h"
#include "foundation/controls/StorableText.h"
#include "foundation/controls/dates/CalendarMonthArrow.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/Application.h"
#include "resources/commands/Appointments.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Appointments.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

TerminplanerDoc* TerminplanerDoc::Open()
{
    for (Document* open : Documents::OfKind(DocumentKind::Planner)) {
        CMainFrame::Instance()->Activate(*open);
        return static_cast<TerminplanerDoc*>(open);
    }
    if (!MayUseAppointments())
        return nullptr;
    const auto table = TerminTabelle::Shared();
    if (!table)
        return nullptr;
    // Appointments that a file cut short lost are not shown: the user learns it, and what to do.
    ReportIncompleteTable(table->Table(), TerminTabelle::DefaultPath(), text::TableDamagedAdvice);
    auto* planner = new TerminplanerDoc;
    Documents::Add(planner);
    CMainFrame::Instance()->AddWindow(*planner);
    planner->ShowDay(QDate::currentDate());
    return planner;
}

TerminplanerDoc::TerminplanerDoc()
    : m_calendar(new QCalendarWidget(this))
    , m_allUsers(new QCheckBox(text::PlannerAllUsers, this))
    , m_dayLabel(new QLabel(this))
    , m_list(new LListCtrl(this))
    , m_noteLabel(new QLabel(text::PlannerNoteOf, this))
    , m_note(new TerminNotizEdit(this))
{
    setWindowTitle(text::PlannerTitle);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("view-calendar-day")));
    m_calendar->setGridVisible(true);
    m_calendar->setMinimumWidth(300);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    ShowMonthArrow(*m_calendar);
    m_allUsers->setEnabled(MaySeeOthers());
    m_allUsers->setObjectName(QStringLiteral("AlleBenutzer"));
    auto* today = new QPushButton(text::PlannerToday, this);
    QFont bold = m_dayLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_dayLabel->setFont(bold);
    m_list->setObjectName(QStringLiteral("Planerliste"));
    m_list->InsertColumn(0, text::ColumnStart);
    m_list->InsertColumn(1, text::ColumnEnd);
    m_list->InsertColumn(2, text::ColumnWith);
    m_list->InsertColumn(3, text::ColumnSubject);
    m_list->InsertColumn(4, text::ColumnPlace);
    // The times take what they need at the font's size; "Termin mit", "Betreff" and "Ort" share
    // the rest by what they show, so that no column leaves the list however large the program
    // is drawn; room beyond that gives each of them its part, the subject twice the others', so
    // that the place never stands squeezed against the list's edge.
    m_list->FitColumnsToWidth({0, 1}, 3, {{2, 1}, {3, 2}, {4, 1}});
    m_list->SetGridLines(true, false);
    m_note->setObjectName(QStringLiteral("Planernotiz"));
    m_note->setEnabled(false);
    m_noteLabel->setBuddy(m_note);

    auto* left = new QVBoxLayout;
    left->addWidget(m_calendar);
    left->addWidget(today, 0, Qt::AlignLeft);
    left->addWidget(m_allUsers);
    left->addStretch();
    auto* dayPane = new QWidget(this);
    auto* dayLayout = new QVBoxLayout(dayPane);
    dayLayout->setContentsMargins(0, 0, 0, 0);
    dayLayout->addWidget(m_dayLabel);
    dayLayout->addWidget(m_list);
    auto* notePane = new QWidget(this);
    auto* noteLayout = new QVBoxLayout(notePane);
    noteLayout->setContentsMargins(0, 0, 0, 0);
    noteLayout->addWidget(m_noteLabel);
    noteLayout->addWidget(m_note);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(dayPane);
    split->addWidget(notePane);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    // Neither pane is pushed out of sight under the other: the window keeps the room of the day's
    // heading, a row of its list, the note's label and a line of the note, and the window area
    // scrolls to it when it is smaller.
    split->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(split, 1);
    resize(900, 560);

    m_editing.parent = this;
    m_editing.selected = [this] { return Selected(); };
    m_editing.reload = [this] { Refresh(); };
    m_editing.preset = [this] {
        Termin t;
        t.startDate = Day();
        return t;
    };
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, [this] { ShowDay(Day()); });
    connect(today, &QPushButton::clicked, this, [this] { ShowDay(QDate::currentDate()); });
    connect(m_allUsers, &QCheckBox::toggled, this, &TerminplanerDoc::Refresh);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TerminplanerDoc::OnSelectionChanged);
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { m_editing.Change(); });
    InstallCommands();
}

TerminplanerDoc::~TerminplanerDoc()
{
    Documents::Remove(this);
}

QDate TerminplanerDoc::Day() const
{
    return m_calendar->selectedDate();
}

void TerminplanerDoc::ShowDay(const QDate& day)
{
    if (!StorePendingNote(NoteKept::UntilChosenAway)) {
        // The calendar goes back to the day whose appointment keeps the note.
        if (m_shownDay.isValid() && m_calendar->selectedDate() != m_shownDay) {
            const QSignalBlocker quiet(m_calendar);
            m_calendar->setSelectedDate(m_shownDay);
        }
        return;
    }
    if (m_calendar->selectedDate() != day)
        m_calendar->setSelectedDate(day); // comes back here through the signal
    Refresh();
}

void TerminplanerDoc::Refresh()
{
    m_filling = true;
    const QDate day = Day();
    m_shownDay = day;
    m_dayLabel->setText(QLocale().toString(day, QStringLiteral("dddd, d. MMMM yyyy")));
    m_list->EnableRedraw(false);
    m_list->DeleteAllItems();
    m_shown.clear();
    if (auto table = TerminTabelle::Shared()) {
        const bool all = m_allUsers->isChecked() && MaySeeOthers();
        m_shown = table->OfDay(day, all ? -1 : Session::Current().UserNumber());
    }
    // On the day shown its time says enough; another day's date stands before it. That leaves
    // the person, the subject and the place room to be read, at 200 % too.
    const auto when = [&](const QDate& date, const QTime& time, const QString& full) {
        return date == day && time.isValid() ? time.toString(QStringLiteral("hh:mm")) : full;
    };
    const auto key = [](const QDate& date, const QTime& time) {
        return date.toString(QStringLiteral("yyyyMMdd")) +
               (time.isValid() ? time.toString(QStringLiteral("hhmm")) : QStringLiteral("0000"));
    };
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        const Termin& t = m_shown[i];
        const int row = m_list->AddItem(
            {t.allDay ? text::AllDayMark.Str() : when(t.startDate, t.startTime, t.StartText()),
             t.allDay ? QString() : when(t.endDate, t.endTime, t.EndText()), t.person, t.subject,
             t.place});
        m_list->SetItemData(row, qint64(i));
        m_list->SetItemSortKey(row, 0, key(t.startDate, t.startTime));
        m_list->SetItemSortKey(row, 1, key(t.endDate, t.endTime));
    }
    m_list->EnableRedraw(true);
    m_noteOf = -1;
    m_note->clear();
    m_note->setEnabled(false);
    m_filling = false;
    if (!m_shown.empty())
        m_list->SelectRow(0);
}

std::vector<Termin> TerminplanerDoc::Selected() const
{
    return SelectedAppointments(*m_list, m_shown);
}

void TerminplanerDoc::OnSelectionChanged()
{
    if (m_filling)
        return;
    // A note that found no room stays in the editor, pending, and its appointment chosen.
    if (!StorePendingNote(NoteKept::UntilChosenAway) && m_note->document()->isModified()) {
        m_filling = true;
        for (int row = 0; row < m_list->GetItemCount(); ++row) {
            if (m_list->GetItemData(row) == m_noteOf)
                m_list->SelectRow(row);
        }
        m_filling = false;
        return;
    }
    const std::vector<int> rows = m_list->SelectedRows();
    m_noteOf = rows.size() == 1 ? int(m_list->GetItemData(rows.front())) : -1;
    const bool unreadable = m_noteOf >= 0 && m_shown[std::size_t(m_noteOf)].noteUnreadable;
    m_filling = true;
    m_note->setPlainText(m_noteOf >= 0 ? m_shown[std::size_t(m_noteOf)].note : QString());
    m_note->document()->setModified(false);
    m_note->setEnabled(m_noteOf >= 0);
    // A note that could not be read shows empty and takes nothing typed: the user is told once,
    // with the memo file and what to do, rather than left to think it was never written.
    m_note->setReadOnly(unreadable);
    m_filling = false;
    if (unreadable && !m_noteDamageTold) {
        m_noteDamageTold = true;
        if (auto table = TerminTabelle::Shared())
            ShowMessageText(text::AppointmentNoteUnreadable.Str() + MemoPathOf(table->Table()) +
                                u'\n' + text::AppointmentNoteUnreadableAdvice.Str(),
                            Buttons::Ok, Icon::Error);
    }
}

bool TerminplanerDoc::StorePendingNote(NoteKept kept)
{
    if (m_noteOf < 0 || !m_note->document()->isModified())
        return true;
    Termin& termin = m_shown[std::size_t(m_noteOf)];
    m_note->document()->setModified(false);
    const QString typed = m_note->toPlainText();
    if (typed == termin.note)
        return true;
    if (RefuseUnstorable(typed) || !MayTouch(termin))
        return false;
    Termin changed = termin;
    changed.note = typed;
    auto table = TerminTabelle::Shared();
    const bool staying = kept != NoteKept::No;
    // Closed as the program ends, the planner stays and so does the program.
    const bool ending = kept == NoteKept::UntilClosedAgain && Documents::ProgramEnds();
    const RecordWriteFailure failure =
        staying ? RecordWriteFailure{.kept = ending ? text::AppointmentNoteKept.Str() + u' ' +
                                                          text::ProgramNotEnded.Str()
                                                    : text::AppointmentNoteKept.Str(),
                                     .then = ending ? text::AppointmentNoteEndAgain
                                             : kept == NoteKept::UntilClosedAgain
                                                 ? text::AppointmentNoteCloseAgain
                                                 : text::AppointmentNoteSaveAgain}
                : RecordWriteFailure{};
    if (!table || !table->Store(changed, failure)) {
        // Kept for another try where the appointment is still there to take it.
        if (staying && table && !termin.noteUnreadable && table->Read(termin.recNo))
            m_note->document()->setModified(true);
        return false;
    }
    termin = changed;
    return true;
}

void TerminplanerDoc::GoToAddress()
{
    const std::vector<Termin> rows = Selected();
    if (!rows.empty() && StorePendingNote(NoteKept::UntilChosenAway))
        GoToAddressOf(rows.front());
}

bool TerminplanerDoc::NoteStaysUnsaved()
{
    return !StorePendingNote(NoteKept::UntilClosedAgain) && m_note->document()->isModified();
}

bool TerminplanerDoc::CloseFile(bool ask)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    if (!ask)
        StorePendingNote();
    else if (NoteStaysUnsaved())
        return false;
    CMainFrame::Instance()->RemoveWindow(*this);
    Documents::Remove(this);
    deleteLater();
    return true;
}

void TerminplanerDoc::closeEvent(QCloseEvent* event)
{
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        event->ignore();
        return;
    }
    if (NoteStaysUnsaved()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TerminplanerDoc::InstallCommands()
{
    namespace c = command;
    const auto chosen = [this] { return !m_list->SelectedRows().empty(); };
    m_commands.Add(c::NewAppointment,
                   {.run = [this] { m_editing.New(); }, .needs = Right::Appointments});
    m_commands.Add(
        c::ChangeAppointment,
        {.run = [this] { m_editing.Change(); }, .enabled = chosen, .needs = Right::Appointments});
    m_commands.Add(c::DeleteAppointment, {.run = [this] { m_editing.Delete(true); },
                                          .enabled = chosen,
                                          .needs = Right::Appointments});
    m_commands.Add(
        c::CopyAppointment,
        {.run = [this] { m_editing.Copy(); }, .enabled = chosen, .needs = Right::Appointments});
    m_commands.Add(c::PasteAppointment, {.run = [this] { m_editing.Paste(); },
                                         .enabled = [] { return TerminBearbeitung::CanPaste(); },
                                         .needs = Right::Appointments});
    m_commands.Add(c::GoToAppointmentAddress,
                   {.run = [this] { GoToAddress(); }, .enabled = chosen});
    m_commands.Add(c::Close, {.run = [this] { CloseFile(true); }});
}
