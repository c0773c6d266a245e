// Appointments as a user meets them: entered for an address they show in its bar and in the
// planner, and the reminder finds the next one of today for its owner only.
#include "resources/texts/Appointments.h"

#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/favourites/FavoritenTabelle.h"
#include "appointments/ErinnerungDialog.h"
#include "appointments/TerminDialog.h"
#include "appointments/TerminErinnerung.h"
#include "appointments/TerminFenster.h"
#include "appointments/TerminTabelle.h"
#include "appointments/TerminplanerDoc.h"
#include "foundation/FileHelpers.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/progress/BusyState.h"
#include "lookup/AuskunftFenster.h"
#include "platform/DiskSpace.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/ProgramSettings.h"
#include "shell/ReminderTimer.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "support/DiskRoom.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

const QDate kToday(2026, 3, 12);

Termin Appointment(int owner, const QDate& day, const QTime& start, bool remind, bool allDay)
{
    Termin t;
    t.ownerNumber = owner;
    t.person = QStringLiteral("Frau Ölmann");
    t.subject = QStringLiteral("Besprechung");
    t.startDate = day;
    t.startTime = start;
    t.endDate = day;
    t.endTime = start.isValid() ? start.addSecs(3600) : QTime();
    t.remind = remind;
    t.allDay = allDay;
    return t;
}

void RemoveTable()
{
    const QString path = TerminTabelle::DefaultPath();
    QDir(path).removeRecursively();
    for (const char* extension : {"DAT", "dbt", "mdx", "DBT", "MDX"})
        QFile::remove(path.chopped(3) + QString::fromLatin1(extension));
}

} // namespace

// The test program shares one program folder: each test leaves no appointments behind.
class Appointments : public AppFixture
{
protected:
    void TearDown() override
    {
        AppFixture::TearDown();
        RemoveTable();
    }
};

TEST_F(Appointments, TheReminderFindsTheNextAppointmentOfTodayOfItsOwnerOnly)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    auto table = TerminTabelle::Shared();
    ASSERT_TRUE(table);
    std::vector<Termin> stored = {
        Appointment(0, kToday, QTime(9, 0), true, false),             // reminded before 9:00
        Appointment(0, kToday, QTime(11, 0), false, false),           // asks for no reminder
        Appointment(0, kToday.addDays(1), QTime(10, 0), true, false), // tomorrow
        Appointment(7, kToday, QTime(10, 0), true, false),            // another user's
        Appointment(7, kToday, QTime(), true, true),                  // all day, first in order
    };
    for (Termin& t : stored)
        ASSERT_TRUE(table->Store(t));
    const int nine = stored[0].number;
    const int allDay = stored[4].number;
    ASSERT_GT(nine, 0);
    ASSERT_NE(nine, allDay);

    struct Case
    {
        QTime now;
        int user;
        int expected;
    } cases[] = {
        {QTime(8, 45), 0, nine},  {QTime(8, 59, 59), 0, nine}, {QTime(9, 0), 0, 0},
        {QTime(8, 0), 7, allDay}, {QTime(23, 59), 7, allDay},  {QTime(8, 0), 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindDueAppointment(*table, c.user, QDateTime(kToday, c.now)), c.expected)
            << c.now.toString().toStdString() << " user " << c.user;
    ASSERT_EQ(DueAppointments(*table, 7, QDateTime(kToday, QTime(8, 0))).size(), 2u);

    // One check: the owner is reminded once, and the clock runs again.
    TerminErinnerung reminder;
    reminder.now = [] { return QDateTime(kToday, QTime(8, 30)); };
    std::vector<int> reminded;
    reminder.remind = [&](std::vector<Termin> list, int number) {
        reminded.push_back(number);
        EXPECT_FALSE(list.empty());
    };
    reminder.Check();
    EXPECT_EQ(reminded, std::vector<int>{nine});
    EXPECT_EQ(CMainFrame::Instance()->Reminder().Period(),
              std::chrono::minutes(ProgramSettings::Current().reminderMinutes));
}

// A reminder due while a run lets events through (and may hold an index's lock that other users
// wait for) is shown once the run has ended, never inside it.
TEST_F(Appointments, TheReminderWaitsForTheRunThatGoesOn)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    auto table = TerminTabelle::Shared();
    ASSERT_TRUE(table);
    Termin due = Appointment(0, kToday, QTime(9, 0), true, false);
    ASSERT_TRUE(table->Store(due));
    TerminErinnerung reminder;
    reminder.now = [] { return QDateTime(kToday, QTime(8, 30)); };
    int reminded = 0;
    bool busyWhenShown = false;
    reminder.remind = [&](std::vector<Termin>, int) {
        ++reminded;
        busyWhenShown = BusyState::Instance().IsBusy();
    };
    {
        BusyScope run;
        reminder.Check();
        QTest::qWait(500);
        EXPECT_EQ(reminded, 0);
    }
    for (int wait = 0; wait < 20 && reminded == 0; ++wait)
        QTest::qWait(50);
    EXPECT_EQ(reminded, 1);
    EXPECT_FALSE(busyWhenShown);
}

TEST_F(Appointments, ATableThatCannotBeOpenedStopsRemindersForThisRunOnly)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    // A folder where the table should be: it exists and cannot be read.
    RemoveTable();
    ASSERT_TRUE(QDir().mkpath(TerminTabelle::DefaultPath()));
    TerminErinnerung reminder;
    int reminded = 0;
    reminder.remind = [&](std::vector<Termin>, int) { ++reminded; };
    Messages().ExpectContaining(text::FileBuildFailed.Str().trimmed());
    reminder.Check();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(CMainFrame::Instance()->Reminder().Period(), std::chrono::milliseconds(0));
    reminder.Check(); // no further message
    EXPECT_EQ(reminded, 0);
    EXPECT_TRUE(ProgramSettings::Current().reminderActive) << "later runs remind again";
}

// An appointments file whose first bytes are overwritten is told as damaged, with the path, that
// the addresses are not affected and what to do, not as a file that could not be built; it is
// left as it is.
TEST_F(Appointments, ADamagedHeaderIsToldAsDamaged)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString path = TerminTabelle::DefaultPath();
    ASSERT_TRUE(TerminTabelle::Open(path));
    QByteArray bytes;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(16, '\0')), 16);
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        bytes = file.readAll();
    }
    Messages().ExpectContaining(text::TableHeaderUnreadable.Str() + path + u'\n' +
                                text::AppointmentsDamagedNotShown.Str() + u' ' +
                                text::TableDamagedAdvice.Str());
    EXPECT_FALSE(TerminTabelle::Open(path));
    EXPECT_TRUE(Messages().Done());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(Appointments, AnAppointmentOfAnAddressShowsInItsBarAndInThePlannerAndLeadsBack)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    const int address = doc.CurrentNumber();
    ASSERT_GT(address, 0);
    auto* bar = doc.Window()->findChild<TerminFenster*>();
    ASSERT_TRUE(bar);
    if (!bar->isVisible()) {
        ASSERT_TRUE(Trigger(command::ViewAppointments));
    }
    EXPECT_EQ(bar->List().GetItemCount(), 0);

    // The dialog opens centred over the windows, whole on the screen: it opened low, its foot
    // over the status bar.
    QRect opened;
    WhenShown<QDialog>([&opened](QDialog& dialog) {
        opened = dialog.frameGeometry();
        dialog.accept();
    });
    bar->Editing().New();
    const QWidget& area = CMainFrame::Instance()->WindowArea();
    const QRect windows(area.mapToGlobal(QPoint(0, 0)), area.size());
    EXPECT_TRUE(windows.contains(opened))
        << opened.y() << "+" << opened.height() << " in " << windows.y() << "+" << windows.height();
    // Within the height of a title bar the window system may give it.
    const int title = area.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    EXPECT_LE(std::abs(opened.center().y() - windows.center().y()), title);
    EXPECT_LE(std::abs(opened.center().x() - windows.center().x()), 2);
    ASSERT_EQ(bar->List().GetItemCount(), 1);
    const Termin shown = bar->Shown().front();
    EXPECT_EQ(shown.addressNumber, address);
    EXPECT_EQ(shown.ownerNumber, Session::Current().UserNumber());
    // The address's telephone and e-mail come with it.
    EXPECT_EQ(shown.phone, doc.View().GetPhoneWithAreaCode());
    const QString email = Shown(QStringLiteral("EMAIL")).trimmed();
    ASSERT_TRUE(email.contains(u'@'));
    EXPECT_EQ(shown.email, email);

    // Another address has none; back on the first, the bar shows it again.
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_EQ(bar->List().GetItemCount(), 0);

    StatusPanes& status = CMainFrame::Instance()->Status();
    const QString browsing = status.Text(2);
    EXPECT_FALSE(browsing.isEmpty());
    ASSERT_TRUE(Trigger(command::Planner));
    auto* planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    // The address window's texts do not stand in the status bar under the planner.
    EXPECT_TRUE(status.Text(2).isEmpty());
    planner->ShowDay(shown.startDate);
    ASSERT_EQ(planner->Shown().size(), 1u);
    planner->List().SelectRow(0);
    planner->Note().setPlainText(QStringLiteral("Unterlagen mitbringen"));
    planner->Note().document()->setModified(true);
    planner->GoToAddress();
    EXPECT_EQ(Doc().CurrentNumber(), address);
    EXPECT_EQ(status.Text(2), browsing) << "the address window shows its own texts again";
    ASSERT_EQ(bar->List().GetItemCount(), 1);
    EXPECT_EQ(bar->Shown().front().note, QStringLiteral("Unterlagen mitbringen"))
        << "the planner's note is stored before it goes to the address";
    EXPECT_TRUE(planner->CloseFile(true));
}

// A new Beginn moves the Ende with it and keeps the appointment's length, the length the user
// gave it by a new Ende too; an Ende put before the Beginn is refused and leaves the length.
TEST_F(Appointments, TheEndFollowsTheBeginKeepingTheLength)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    Termin termin = Appointment(1, kToday, QTime(10, 0), false, false);
    termin.endTime = QTime(11, 30);
    for (const bool allDay : {false, true}) {
        termin.allDay = allDay;
        termin.endDate = allDay ? kToday.addDays(2) : kToday;
        TerminDialog dialog(termin);
        auto* start = dialog.findChild<QDateTimeEdit*>(QStringLiteral("Beginn"));
        auto* end = dialog.findChild<QDateTimeEdit*>(QStringLiteral("Ende"));
        ASSERT_TRUE(start && end);
        // A whole-day appointment lasts whole days; its times are not shown.
        const auto length = [&] {
            return allDay ? start->date().daysTo(end->date()) * 86400
                          : start->dateTime().secsTo(end->dateTime());
        };
        const QDateTime begun = start->dateTime();
        EXPECT_EQ(length(), allDay ? 2 * 86400 : 5400);
        start->setDateTime(begun.addDays(1).addSecs(4 * 3600));
        EXPECT_EQ(length(), allDay ? 2 * 86400 : 5400);
        end->setDateTime(start->dateTime().addDays(3));
        start->setDateTime(start->dateTime().addDays(-5));
        EXPECT_EQ(length(), 3 * 86400) << allDay;
        end->setDateTime(start->dateTime().addDays(-1));
        start->setDateTime(start->dateTime().addDays(1));
        EXPECT_EQ(length(), 3 * 86400) << allDay;
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted) << allDay;
        EXPECT_EQ(dialog.Result().endDate, dialog.Result().startDate.addDays(3)) << allDay;
    }
}

// The lookup's key holds in the planner as it does in the address window, though the planner's
// menu does not list the lookup.
TEST_F(Appointments, F9InThePlannerOpensTheLookup)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Trigger(command::Planner));
    auto* planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    ASSERT_TRUE(!AuskunftFenster::Current() || !AuskunftFenster::Current()->isVisible());
    CMainFrame::Instance()->activateWindow();
    QApplication::processEvents();
    QWidget* typedInto = QApplication::focusWidget();
    ASSERT_TRUE(typedInto && planner->isAncestorOf(typedInto));
    QTest::keyClick(typedInto, Qt::Key_F9);
    QApplication::processEvents();
    const QPointer<AuskunftFenster> lookup = AuskunftFenster::Current();
    ASSERT_TRUE(lookup);
    EXPECT_TRUE(lookup->isVisible());
    lookup->close();
    EXPECT_TRUE(planner->CloseFile(true));
}

// Appointments and favourites of an address lost with its file's end (or deleted and packed) stay
// linked to its number: a new address never takes it over and shows them as its own.
TEST_F(Appointments, ANewAddressLiesBeyondTheNumbersAppointmentsAndFavouritesLinkTo)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto table = TerminTabelle::Shared();
    ASSERT_TRUE(table);
    Termin ours = Appointment(0, kToday, QTime(9, 0), false, false);
    ours.addressFile = path;
    ours.addressNumber = 7;
    Termin another = ours;
    another.addressFile = QFileInfo(path).path() + u"/Andere.tvn"_qs;
    another.addressNumber = 20;
    ASSERT_TRUE(table->Store(ours));
    ASSERT_TRUE(table->Store(another));
    int highest = 0;
    ASSERT_FALSE(Doc().Table()->HighestNumber(highest));
    EXPECT_EQ(highest, 7);
    {
        auto favourites = FavoritenTabelle::Open();
        ASSERT_TRUE(favourites);
        ASSERT_TRUE(favourites->Add({u"Verloren"_qs, u"00000011"_qs, path}));
    }
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Neumann"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    QFile::remove(FavoritenTabelle::Path());
    EXPECT_EQ(Doc().CurrentNumber(), 12);
    EXPECT_TRUE(table->OfAddress(path, 12).empty());
}

// A damaged favourites file is the favourites manager's to tell: storing a new address says
// nothing of it, and the new number still lies beyond the favourites the damaged file holds, in
// case a backup of it is put back. A header cut away with the favourites leaves none to heed.
TEST_F(Appointments, ADamagedFavouritesFileNeitherStopsNorMisnumbersANewAddress)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    struct Case
    {
        const char* name;
        std::function<bool(QFile&)> damage;
        int number; // of the new address
    };
    const Case cases[] = {
        {"field type", [](QFile& file) { return file.seek(32 + 11) && file.write("X", 1) == 1; },
         12},
        {"header cut", [](QFile& file) { return file.resize(60); }, 13},
    };
    for (const Case& c : cases) {
        QFile::remove(FavoritenTabelle::Path());
        ASSERT_TRUE(FavoritenTabelle::Save(
            {{u"Verloren"_qs, u"00000011"_qs, path},
             {u"Andere 00000040"_qs, u"00000050"_qs, QFileInfo(path).path() + u"/Andere.tvn"_qs}}));
        QFile file(FavoritenTabelle::Path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && c.damage(file)) << c.name;
        file.close();
        ASSERT_FALSE(FavoritenTabelle::DamagedText().isEmpty()) << c.name;
        ASSERT_TRUE(Trigger(command::NewRecord)) << c.name;
        Type(QStringLiteral("NACHNAME"), QStringLiteral("Neumann"));
        const size_t before = Messages().Shown().size();
        ASSERT_TRUE(Trigger(command::SaveRecord)) << c.name;
        EXPECT_EQ(Messages().Shown().size(), before) << c.name;
        EXPECT_EQ(Doc().CurrentNumber(), c.number) << c.name;
    }
    QFile::remove(FavoritenTabelle::Path());
}

// A damaged appointments file is the planner's to tell, in its words and with its advice:
// storing a new address says nothing of it, and the new number still lies beyond the address its
// appointments link to, whether the header is damaged or the file is cut within its last one.
TEST_F(Appointments, ADamagedAppointmentsFileNeitherStopsNorMisnumbersANewAddress)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    struct Case
    {
        const char* name;
        std::function<bool(QFile&)> damage;
        int linked;   // the highest address the appointments link to
        QString told; // by the planner, after the path
    };
    const auto cutInLast = [](QFile& file) {
        const QByteArray head = file.read(12);
        const int header = quint8(head[8]) | quint8(head[9]) << 8;
        const int record = quint8(head[10]) | quint8(head[11]) << 8;
        return file.resize(header + 2 * record + record / 2);
    };
    const Case cases[] = {
        {"field type", [](QFile& file) { return file.seek(32 + 11) && file.write("X", 1) == 1; },
         20, text::TableFieldTypeWrong.Str()},
        {"cut in the last", cutInLast, 30,
         text::TableIncomplete.Str().replace(u"%2"_qs, u"3"_qs).replace(u"%1"_qs, u"2"_qs)},
    };
    for (const Case& c : cases) {
        RemoveTable();
        {
            auto table = TerminTabelle::Shared();
            ASSERT_TRUE(table) << c.name;
            Termin ours = Appointment(0, kToday, QTime(9, 0), false, false);
            ours.addressFile = path;
            ours.addressNumber = c.linked;
            Termin another = ours;
            another.addressFile = QFileInfo(path).path() + u"/Andere.tvn"_qs;
            another.addressNumber = c.linked + 50;
            Termin lower = ours;
            lower.addressNumber = 2;
            ASSERT_TRUE(table->Store(ours) && table->Store(another) && table->Store(lower));
        }
        QFile file(TerminTabelle::DefaultPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && c.damage(file)) << c.name;
        file.close();
        const QString told = c.told + QDir::toNativeSeparators(TerminTabelle::DefaultPath()) +
                             u'\n' + text::AppointmentsDamagedNotShown.Str() + u' ' +
                             text::TableDamagedAdvice.Str();
        // The appointments bar tells a damage that keeps it empty once, not for every address.
        if (c.linked == 20)
            Messages().ExpectContaining(told);
        ASSERT_TRUE(Trigger(command::NextRecord)) << c.name;
        ASSERT_TRUE(Trigger(command::PreviousRecord)) << c.name;
        EXPECT_TRUE(Messages().Done()) << c.name;
        ASSERT_TRUE(Trigger(command::NewRecord)) << c.name;
        Type(QStringLiteral("NACHNAME"), QStringLiteral("Neumann"));
        const size_t before = Messages().Shown().size();
        ASSERT_TRUE(Trigger(command::SaveRecord)) << c.name;
        EXPECT_EQ(Messages().Shown().size(), before) << c.name;
        EXPECT_EQ(Doc().CurrentNumber(), c.linked + 1) << c.name;

        // A file cut short still shows the appointments it holds.
        Messages().ExpectContaining(
            c.linked == 20 ? told
                           : c.told + QDir::toNativeSeparators(TerminTabelle::DefaultPath()) +
                                 u'\n' + text::TableDamagedAdvice.Str());
        Trigger(command::Planner);
        EXPECT_TRUE(Messages().Done()) << c.name;
        EXPECT_FALSE(Messages().Shown().back().text.contains(text::FileBuildFailed.Str()))
            << c.name;
        for (Document* planner : Documents::OfKind(DocumentKind::Planner))
            planner->CloseFile(false);
        QApplication::processEvents();
    }
}

// The arrow of the calendar's month menu is drawn as any button's arrow beside its words: light
// on the blue bar as the month's name is, at the middle of its height, apart from the name
// ("Dezember" and every other month). The style's own mark sat dark on the blue bar's baseline, an
// underscore. The planner's calendar and the calendar of every date field look alike.
static void ExpectTheMonthArrowBesideTheName(QCalendarWidget& calendar)
{
    auto* month = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_TRUE(month);
    for (const int shown : {12, 5, 9}) {
        calendar.setCurrentPage(2026, shown);
        QCoreApplication::processEvents();
        const int line = month->fontMetrics().height();
        EXPECT_GE(month->width(), month->sizeHint().width() + line) << shown;
        // Where the arrow stands, right of the name: the rows drawn on the bar.
        // On the bar it stands on, whose blue is the button's background.
        const QImage image = month->parentWidget()->grab(month->geometry()).toImage();
        const QColor bar = image.pixelColor(0, 0);
        int top = image.height();
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = image.width() - line; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() > bar.lightness() + 40) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        ASSERT_GE(bottom, 0) << shown;
        EXPECT_GE(top, image.height() / 4) << shown;
        EXPECT_LE(bottom, image.height() * 3 / 4) << shown;
    }
}

TEST_F(Appointments, TheMonthMenusArrowStandsBesideTheMonthsName)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Trigger(command::Planner));
    auto* planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    auto* calendar = planner->findChild<QCalendarWidget*>();
    ASSERT_TRUE(calendar);
    {
        SCOPED_TRACE("planner");
        ExpectTheMonthArrowBesideTheName(*calendar);
    }
    EXPECT_TRUE(planner->CloseFile(true));

    TerminDialog dialog(Appointment(1, kToday, QTime(10, 0), false, false));
    auto* start = dialog.findChild<QDateTimeEdit*>(QStringLiteral("Beginn"));
    ASSERT_TRUE(start && start->calendarWidget());
    QWidget* popup = start->calendarWidget()->window();
    popup->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    {
        SCOPED_TRACE("date field");
        ExpectTheMonthArrowBesideTheName(*start->calendarWidget());
    }
    popup->hide();
}

// At 200 % a screen of 1600 × 1000 pixels holds a planner of at most 800 × 500: its list shows
// every column within its width, the times whole (a time of the day shown without its date); a
// column is cut only while no other holds more than it needs. Where the list has room for every
// text, "Termin mit", "Betreff" and "Ort" share what is over, the subject taking two parts: the
// place shows whole with room beside it instead of standing squeezed at the list's edge.
TEST_F(Appointments, ThePlannersColumnsFitItsListAtAnySize)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    auto table = TerminTabelle::Shared();
    ASSERT_TRUE(table);
    Termin t = Appointment(0, kToday, QTime(10, 30), false, false);
    t.endDate = kToday.addDays(1);
    t.subject = QStringLiteral("Jahresgespräch über die Verträge der Niederlassung");
    t.place = QStringLiteral("Hamburg");
    ASSERT_TRUE(table->Store(t));
    ASSERT_TRUE(Trigger(command::Planner));
    auto* planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    planner->ShowDay(kToday);
    ASSERT_EQ(planner->Shown().size(), 1u);
    LListCtrl& list = planner->List();
    // The day shown needs no date; the end on the next day does.
    EXPECT_EQ(list.GetItemText(0, 0), QStringLiteral("10:30"));
    EXPECT_EQ(list.GetItemText(0, 1), t.EndText());
    auto* frame = qobject_cast<QMdiSubWindow*>(planner->parentWidget());
    const auto need = [&](int column) { return list.ColumnNeed(column); };
    for (const QSize size : {QSize(780, 440), QSize(1200, 700)}) {
        if (frame)
            frame->showNormal();
        (frame ? static_cast<QWidget*>(frame) : planner)->resize(size);
        QCoreApplication::processEvents();
        const int room = list.viewport()->width();
        int right = 0;
        for (int column = 0; column < list.ColumnCount(); ++column)
            right += list.columnWidth(column);
        EXPECT_LE(right, room) << size.width() << " wide";
        for (const int time : {0, 1})
            EXPECT_GE(list.columnWidth(time),
                      list.fontMetrics().horizontalAdvance(list.GetItemText(0, time)))
                << time;
        bool cut = false, spare = false;
        for (const int column : {2, 3, 4}) {
            cut = cut || list.columnWidth(column) < need(column);
            spare = spare || list.columnWidth(column) > need(column);
        }
        EXPECT_FALSE(cut && spare) << size.width() << " wide";
        const int shared = room - list.columnWidth(0) - list.columnWidth(1);
        if (shared >= need(2) + need(3) + need(4)) {
            EXPECT_GE(list.columnWidth(3), need(3)) << size.width() << " wide: the subject whole";
            // A quarter each, or half of what a longer subject leaves.
            const int part = need(3) <= shared / 2 ? shared / 4 : (shared - need(3)) / 2;
            EXPECT_GE(list.columnWidth(4), part - 1) << size.width() << " wide: the place";
            EXPECT_GE(list.columnWidth(2), part - 1) << size.width() << " wide: the person";
        }
    }
    EXPECT_GE(list.columnWidth(3), need(3)) << "the subject whole at the large size";
    EXPECT_TRUE(planner->CloseFile(true));
}

// The reminder names the day in German, shows the times whole and gives the person and the
// subject the rest of its width, the one that needs less keeping no more than that.
TEST_F(Appointments, TheReminderNamesTheDayInGermanAndShowsItsTextsWhole)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    Termin t = Appointment(0, QDate::currentDate(), QTime(17, 0), true, false);
    t.person = QStringLiteral("Herr Dr. Hans-Joachim Meyer-Hohenstein");
    t.subject = QStringLiteral("Jahresgespräch über die Verträge der Niederlassung");
    ErinnerungDialog reminder({t}, t.number, nullptr);
    EXPECT_EQ(reminder.windowTitle(),
              u"Erinnerung - "_qs +
                  QLocale(QLocale::German).toString(QDate::currentDate(), u"dddd, dd.MM.yyyy"_qs));
    reminder.show();
    QCoreApplication::processEvents();
    LListCtrl& list = reminder.List();
    int right = 0, wanted = 0;
    for (int column = 0; column < list.ColumnCount(); ++column) {
        right += list.columnWidth(column);
        wanted += list.ColumnNeed(column);
    }
    EXPECT_LE(right, list.viewport()->width());
    for (const int time : {2, 3})
        EXPECT_GE(list.columnWidth(time), list.ColumnNeed(time));
    if (wanted <= list.viewport()->width()) {
        for (const int words : {0, 1})
            EXPECT_GE(list.columnWidth(words), list.ColumnNeed(words));
    } else {
        // As wide as the screen allows, the two sharing evenly what the times leave.
        EXPECT_GE(reminder.width(), reminder.screen()->availableGeometry().width() * 9 / 10 - 1);
        EXPECT_LE(std::abs(list.columnWidth(0) - list.columnWidth(1)), 1);
    }
}

// An appointment whose note cannot be read (its memo file cut short) shows the note empty: the
// planner names the memo file once and takes nothing typed into the note, the dialog is refused,
// and no store writes the empty note over what a backup of the memo file brings back.
TEST_F(Appointments, ANoteThatCannotBeReadIsNeverWrittenOver)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const int user = Session::Current().UserNumber();
    Termin noted = Appointment(user, kToday, QTime(9, 0), false, false);
    noted.note = QStringLiteral("Vertrag mitbringen");
    Termin plain = Appointment(user, kToday, QTime(11, 0), false, false);
    QString memo;
    {
        auto table = TerminTabelle::Shared();
        ASSERT_TRUE(table && table->Store(noted) && table->Store(plain));
        memo = MemoPathOf(table->Table());
    }
    ASSERT_TRUE(QFile::resize(memo, 512)); // its header alone
    const auto bytesOf = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const QByteArray stored = bytesOf(TerminTabelle::DefaultPath());

    Messages().ExpectContaining(text::AppointmentNoteUnreadable.Str() + memo + u'\n' +
                                text::AppointmentNoteUnreadableAdvice.Str());
    auto* planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    planner->ShowDay(kToday);
    ASSERT_EQ(planner->Shown().size(), 2u);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Error);
    EXPECT_TRUE(planner->Shown()[0].noteUnreadable);
    EXPECT_TRUE(planner->Note().toPlainText().isEmpty());
    EXPECT_TRUE(planner->Note().isReadOnly());
    // Once: the other appointment and back say nothing more.
    planner->List().SelectRow(1);
    EXPECT_FALSE(planner->Note().isReadOnly());
    planner->List().SelectRow(0);

    const QString refused = RefusalWithPathText(text::AppointmentNoteUnreadableNoChange, memo);
    ASSERT_TRUE(refused.startsWith(u"Der Termin kann nicht geändert werden:\n"_qs + memo +
                                   u"\nSeine Notiz"_qs))
        << refused.toStdString();
    bool opened = false;
    WhenShown<TerminDialog>(
        [&opened](TerminDialog& dialog) {
            opened = true;
            dialog.accept();
        },
        1000);
    Messages().ExpectContaining(refused);
    planner->Editing().Change();
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(opened);
    // What reaches the note all the same is not stored over it.
    planner->Note().setPlainText(QStringLiteral("Neu"));
    planner->Note().document()->setModified(true);
    Messages().ExpectContaining(refused);
    planner->List().SelectRow(1);
    EXPECT_TRUE(Messages().Done());
    Termin changed = planner->Shown()[0];
    changed.subject = QStringLiteral("Verschoben");
    changed.noteUnreadable = false;
    Messages().ExpectContaining(refused);
    EXPECT_FALSE(TerminTabelle::Shared()->Store(changed));
    EXPECT_TRUE(Messages().Done());
    // Nor is it copied, to be pasted with an empty note.
    const bool couldPaste = planner->Editing().CanPaste();
    planner->List().SelectRow(0);
    Messages().ExpectContaining(RefusalWithPathText(text::AppointmentNoteUnreadableNoCopy, memo));
    planner->Editing().Copy();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(planner->Editing().CanPaste(), couldPaste);
    EXPECT_TRUE(planner->CloseFile(true));
    EXPECT_EQ(bytesOf(TerminTabelle::DefaultPath()), stored);
    EXPECT_EQ(QFileInfo(memo).size(), 512);
}

// A new or changed appointment that finds no room on the disk is not lost: the dialog stays open
// with what was typed, the message names the table and says that the input stays in the dialog,
// and OK once room is free stores it.
TEST_F(Appointments, AnAppointmentThatFindsNoRoomStaysInItsDialog)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    auto* planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    planner->ShowDay(QDate::currentDate());
    ASSERT_TRUE(planner->Shown().empty());
    const QString table = QDir::toNativeSeparators(TerminTabelle::DefaultPath());
    const auto restoreRoom = qScopeGuard([] { disk::SetFreeBytes(std::nullopt); });
    const QString kept = text::DialogInputKept.Str() + u' ';
    const QString noRoom = u"Fehler beim Schreiben des Datensatzes!\n"_qs + table +
                           u"\nAuf dem Datenträger ist kein Platz mehr. "_qs + kept;

    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "Ändern" : "Neu");
        bool stayed = false, stored = false;
        WhenShown<TerminDialog>([&](TerminDialog& dialog) {
            auto* person = dialog.findChild<QLineEdit*>(QStringLiteral("Person"));
            auto* subject = dialog.findChild<QLineEdit*>(QStringLiteral("Betreff"));
            ASSERT_TRUE(person && subject);
            person->setText(u"Frau Platz"_qs);
            subject->setText(change ? u"Besprechung verschoben"_qs : u"Besprechung voll"_qs);
            // The room check before a new record; a change is written in place.
            if (!change) {
                disk::SetFreeBytes(0);
                Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs + table +
                                            u"\nNötig sind mindestens 13 KB, frei sind 0 KB. "_qs +
                                            kept);
                dialog.accept();
                disk::SetFreeBytes(std::nullopt);
                EXPECT_TRUE(Messages().Done());
                EXPECT_TRUE(
                    Messages().Shown().back().text.endsWith(FreeRoomAdvice(text::DialogSaveAgain)))
                    << Messages().Shown().back().text.toStdString();
                EXPECT_TRUE(dialog.isVisible());
            }
            {
                DiskRoom room(1);
                Messages().ExpectContaining(noRoom);
                dialog.accept();
            }
            EXPECT_TRUE(Messages().Done());
            EXPECT_TRUE(
                Messages().Shown().back().text.endsWith(FreeRoomAdvice(text::DialogSaveAgain)));
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
            stayed = dialog.isVisible() && person->text() == u"Frau Platz"_qs;
            dialog.accept();
            stored = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        });
        if (change) {
            planner->List().SelectRow(0);
            planner->Editing().Change();
        } else {
            planner->Editing().New();
        }
        EXPECT_TRUE(stayed);
        EXPECT_TRUE(stored);
        planner->ShowDay(QDate::currentDate());
        ASSERT_EQ(planner->Shown().size(), 1u);
        EXPECT_EQ(planner->Shown().front().person, u"Frau Platz"_qs);
        EXPECT_EQ(planner->Shown().front().subject,
                  change ? u"Besprechung verschoben"_qs : u"Besprechung voll"_qs);
    }
    EXPECT_TRUE(planner->CloseFile(true));
}

// A note typed in the planner that finds no room as another appointment is chosen stays in the
// editor, its appointment still chosen, and the message says so; chosen away with room again,
// it is stored. (The other appointment's note took its place, and it was lost.)
TEST_F(Appointments, APlannerNoteThatFindsNoRoomStaysInTheEditor)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const int user = Session::Current().UserNumber();
    {
        auto table = TerminTabelle::Shared();
        Termin first = Appointment(user, kToday, QTime(9, 0), false, false);
        Termin second = Appointment(user, kToday, QTime(11, 0), false, false);
        ASSERT_TRUE(table && table->Store(first) && table->Store(second));
    }
    auto* planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    planner->ShowDay(kToday);
    ASSERT_EQ(planner->Shown().size(), 2u);
    planner->List().SelectRow(0);
    const QString typed = u"Unterlagen mitbringen, "_qs.repeated(40);
    planner->Note().setPlainText(typed);
    planner->Note().document()->setModified(true);
    {
        DiskRoom full(1);
        Messages().ExpectContaining(text::AppointmentNoteKept.Str());
        planner->List().SelectRow(1);
    }
    ASSERT_TRUE(Messages().Done());
    EXPECT_TRUE(
        Messages().Shown().back().text.endsWith(FreeRoomAdvice(text::AppointmentNoteSaveAgain)));
    EXPECT_EQ(planner->List().SelectedRows(), std::vector<int>{0});
    EXPECT_EQ(planner->Note().toPlainText(), typed);
    // So does another day chosen in the calendar, which goes back to the day shown.
    {
        DiskRoom full(1);
        Messages().ExpectContaining(text::AppointmentNoteKept.Str());
        auto* calendar = planner->findChild<QCalendarWidget*>();
        ASSERT_TRUE(calendar);
        calendar->setSelectedDate(kToday.addDays(1));
    }
    ASSERT_TRUE(Messages().Done());
    EXPECT_EQ(planner->Day(), kToday);
    ASSERT_EQ(planner->Shown().size(), 2u);
    EXPECT_EQ(planner->Note().toPlainText(), typed);

    planner->List().SelectRow(1);
    EXPECT_TRUE(Messages().Done());
    planner->ShowDay(kToday);
    ASSERT_EQ(planner->Shown().size(), 2u);
    EXPECT_EQ(planner->Shown()[0].note, typed);
    EXPECT_TRUE(planner->CloseFile(true));
}

// Nor is it lost as the planner closes, whichever way: the planner stays open with the note, the
// message says to close it again, and closed again with room, the note is stored. (It closed
// after the message, and the note was gone.)
TEST_F(Appointments, APlannerNoteThatFindsNoRoomKeepsThePlannerOpen)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    {
        auto table = TerminTabelle::Shared();
        Termin only =
            Appointment(Session::Current().UserNumber(), kToday, QTime(9, 0), false, false);
        ASSERT_TRUE(table && table->Store(only));
    }
    QPointer<TerminplanerDoc> planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    planner->ShowDay(kToday);
    ASSERT_EQ(planner->Shown().size(), 1u);
    planner->List().SelectRow(0);
    const QString typed = u"Unterlagen mitbringen, "_qs.repeated(200);
    planner->Note().setPlainText(typed);
    planner->Note().document()->setModified(true);
    auto* window = qobject_cast<QMdiSubWindow*>(planner->parentWidget());
    ASSERT_TRUE(window);
    const QString memo = QDir::toNativeSeparators(
        QFile::decodeName(TerminTabelle::Shared()->Table().MemoPath().c_str()));
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut = {
        {"file menu", [&] { Trigger(command::Close); }},
        {"window menu", [&] { Trigger(command::CloseWindow); }},
        {"close all", [&] { Trigger(command::CloseAll); }},
        {"window's own button", [&] { window->close(); }},
        {"program exit", [&] { CMainFrame::Instance()->close(); }},
    };
    for (const auto& [way, leave] : waysOut) {
        {
            DiskRoom full(1);
            if (way == std::string_view("program exit"))
                Messages().Expect(text::QuitProgram);
            Messages().ExpectContaining(text::AppointmentNoteKept.Str());
            leave();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ASSERT_TRUE(Messages().Done()) << way;
        // The note goes into the appointments' memo file, which the message names; as the
        // program ends, it says that it goes on and to end it again.
        const QString& told = Messages().Shown().back().text;
        EXPECT_TRUE(told.startsWith(u"Fehler beim Schreiben des Datensatzes!\n"_qs + memo + u'\n'))
            << told.toStdString();
        const bool ends = way == std::string_view("program exit");
        EXPECT_EQ(told.contains(text::ProgramNotEnded.Str()), ends) << way;
        EXPECT_TRUE(told.endsWith(
            FreeRoomAdvice(ends ? text::AppointmentNoteEndAgain : text::AppointmentNoteCloseAgain)))
            << told.toStdString();
        ASSERT_TRUE(planner) << way;
        EXPECT_TRUE(window->isVisible()) << way;
        EXPECT_EQ(planner->List().SelectedRows(), std::vector<int>{0}) << way;
        EXPECT_EQ(planner->Note().toPlainText(), typed) << way;
    }

    ASSERT_TRUE(Trigger(command::Close));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(planner);
    planner = TerminplanerDoc::Open();
    ASSERT_TRUE(planner);
    planner->ShowDay(kToday);
    ASSERT_EQ(planner->Shown().size(), 1u);
    EXPECT_EQ(planner->Shown().front().note, typed);
    EXPECT_TRUE(planner->CloseFile(true));
}
