/*
 * Drives the user sheet and the user list against a user table opened for each test, and checks
 * what ends up in the table, in the session's user name and on the screen. A test either fills a
 * sheet itself and finishes it with validateCurrentPage, or lets the list open one and fills it
 * from a WhenShown handler. Messages are scripted before the step that raises them. Stored users
 * are read back from the table, so a sheet that only looks right does not pass.
 */
#include "UserFixture.h"
#include "resources/texts/Common.h"
#include "resources/texts/Users.h"
#include "shell/users/BenutzerBogen.h"
#include "shell/users/BenutzerListe.h"
#include "support/AccessKeys.h"
#include "support/DesktopThemes.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/WriteProtectedFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdlib>

class UserAdministrationTest : public UserFixture
{
protected:
    // An override replaces the base's SetUp, so the base's is called by hand, and first.
    // googletest makes a new fixture object for each test, so m_table is never carried over from
    // one test to the next.
    void SetUp() override
    {
        UserFixture::SetUp();
        m_table = CreateAndOpen();
    }

    // Fills the three fields a new user cannot do without. The first name is left to the tests
    // that need it, as the page lets a user pass without one.
    static void FillGeneral(BenutzerBogen& sheet, const QString& surname, const QString& id,
                            const QString& password)
    {
        sheet.SurnameEdit()->setText(surname);
        sheet.IdEdit()->setText(id);
        sheet.PasswordEdit()->setText(password);
    }

    // The check box sits in column 0 of the right's tree item. A partly checked box counts as not
    // checked.
    static bool Checked(const BenutzerBogen& sheet, Right right)
    {
        return sheet.RightItem(right)->checkState(0) == Qt::Checked;
    }

    // Reads the table anew on each call, so a test sees what the sheet or the list has stored
    // since. LiveUsers returns something true on failure. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    std::vector<Benutzer> Users()
    {
        std::vector<Benutzer> users;
        EXPECT_FALSE(m_table->LiveUsers(users));
        return users;
    }

    // Returns a copy, as the vector it searches is gone after the loop. A missing name fails the
    // test but does not end it; the caller goes on with an empty user.
    Benutzer Named(const QString& name)
    {
        for (const Benutzer& user : Users()) {
            if (user.DisplayName() == name)
                return user;
        }
        ADD_FAILURE() << "no user " << name.toStdString();
        return {};
    }

    // Compares the tool tip, which holds the whole name on one line, while an item's text may
    // break between first name and surname. Returns -1 if no row matches, and setCurrentRow(-1)
    // then leaves no row current.
    static int RowOf(QListWidget& list, const QString& name)
    {
        for (int n = 0; n < list.count(); ++n) {
            if (list.item(n)->toolTip() == name)
                return n;
        }
        return -1;
    }

    // Sheets and lists are built on a reference to this table. They are locals of the tests, so
    // they go before the fixture releases it.
    std::unique_ptr<UserTable> m_table;
};

TEST_F(UserAdministrationTest, TheFirstUserIsAnAdministratorWithNumberOne)
{
    // The last argument says that this is the first user: the administrator box is then checked
    // and locked.
    BenutzerBogen sheet(BenutzerBogen::Mode::New, *m_table, Benutzer{}, true);
    sheet.show();
    EXPECT_TRUE(sheet.AdministratorBox()->isChecked());
    EXPECT_FALSE(sheet.AdministratorBox()->isEnabled());
    sheet.FirstNameEdit()->setText(QStringLiteral("Eva"));
    FillGeneral(sheet, QStringLiteral("Roth"), QStringLiteral("eva"), QStringLiteral("geheim"));
    sheet.next();
    EXPECT_TRUE(Checked(sheet, Right::OthersAppointments)) << "an administrator has every right";
    EXPECT_FALSE(sheet.RightItem(Right::Delete)->flags() & Qt::ItemIsEnabled);
    // QWizard calls this function for Next and Finish alike. On the last page it stores the user,
    // and the sheet stays open.
    ASSERT_TRUE(sheet.validateCurrentPage());

    const std::vector<Benutzer> users = Users();
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].number, 1);
    EXPECT_TRUE(users[0].administrator);
    // The id was typed as "eva" and is stored in capitals.
    EXPECT_EQ(users[0].id, QStringLiteral("EVA"));
    // Storing the first user also gives the session that user's name, made of first name and
    // surname.
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral("Eva Roth"));
}

// On both pages Alt and a letter reach each control, and both leave "&Abbrechen" its A.
TEST_F(UserAdministrationTest, EachPageGivesEveryButtonALetterOfItsOwn)
{
    BenutzerBogen sheet(BenutzerBogen::Mode::New, *m_table, Benutzer{}, false);
    sheet.show();
    // With one of these fields empty next() would stay on the general page, and the second check
    // of the letters would look at the first page again.
    FillGeneral(sheet, QStringLiteral("Roth"), QStringLiteral("eva"), QStringLiteral("geheim"));
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(KeyLetterFaults(sheet, u"Allgemein: "_qs), QStringList());
    EXPECT_EQ(sheet.button(QWizard::CancelButton)->text(), u"&Abbrechen");
    sheet.next();
    EXPECT_EQ(KeyLetterFaults(sheet, u"Rechte: "_qs), QStringList());
    EXPECT_EQ(sheet.button(QWizard::CancelButton)->text(), u"&Abbrechen");
}

TEST_F(UserAdministrationTest, TheGeneralPageNeedsSurnameIdAndPassword)
{
    BenutzerBogen sheet(BenutzerBogen::Mode::New, *m_table, Benutzer{}, true);
    sheet.show();
    MessageScript messages;
    messages.Expect(text::UserNameMissing)
        .Expect(text::UserIdMissing)
        .Expect(text::PasswordMissing);
    // Each of the three tries lacks exactly one field, so the message tells which one was missed.
    // Blanks alone count as nothing, both in the surname here and in the password of the third
    // try.
    FillGeneral(sheet, QStringLiteral("   "), QStringLiteral("A"), QStringLiteral("a"));
    EXPECT_FALSE(sheet.validateCurrentPage());
    FillGeneral(sheet, QStringLiteral("Roth"), QString(), QStringLiteral("a"));
    EXPECT_FALSE(sheet.validateCurrentPage());
    FillGeneral(sheet, QStringLiteral("Roth"), QStringLiteral("A"), QStringLiteral(" "));
    EXPECT_FALSE(sheet.validateCurrentPage());
}

TEST_F(UserAdministrationTest, RightsOfANewUserAndTheirRulesOnFinish)
{
    Benutzer admin = User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"),
                          QStringLiteral("x"), true);
    // With an administrator already in the table the sheet is for a second user, who starts
    // without the administrator's mark and gets number 2.
    ASSERT_FALSE(m_table->Add(admin));

    BenutzerBogen sheet(BenutzerBogen::Mode::New, *m_table, Benutzer{}, false);
    sheet.show();
    EXPECT_FALSE(sheet.AdministratorBox()->isChecked());
    FillGeneral(sheet, QStringLiteral("Brandt"), QStringLiteral("UDO"), QStringLiteral("u"));
    sheet.next();
    EXPECT_TRUE(Checked(sheet, Right::Templates));
    EXPECT_FALSE(Checked(sheet, Right::OthersAppointments)) << "every right but the seventh";

    // A user who may neither add, change nor delete is asked about; No keeps the sheet.
    for (Right right : {Right::Add, Right::Change, Right::Delete, Right::Appointments})
        sheet.RightItem(right)->setCheckState(0, Qt::Unchecked);
    // Others' appointments are now allowed while the user's own right to appointments is off, a
    // combination that finishing has to put right.
    sheet.RightItem(Right::OthersAppointments)->setCheckState(0, Qt::Checked);
    {
        // The block ends this script before the next one begins. After No the boxes stay as they
        // were set, so the second try asks the same question again.
        MessageScript messages;
        messages.Expect(text::ReadOnlyUser, Answer::No);
        EXPECT_FALSE(sheet.validateCurrentPage());
    }
    MessageScript messages;
    messages.Expect(text::ReadOnlyUser, Answer::Yes);
    ASSERT_TRUE(sheet.validateCurrentPage());
    const Benutzer& stored = sheet.Stored();
    EXPECT_EQ(stored.number, 2);
    EXPECT_TRUE(stored.rights.test(size_t(Right::Appointments)))
        << "showing others' appointments needs the appointment file";
    // Only the appointment right is added on finishing; the rights the user was knowingly refused
    // stay off.
    EXPECT_FALSE(stored.rights.test(size_t(Right::Add)));
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral("@"))
        << "only the first user renames the settings section";
}

namespace {

// Whether an icon drawn at that size is a bare box: inside its outline one colour and nothing
// else, as the theme's rectangle tool is, which a user takes for a missing picture.
bool BareBox(const QIcon& icon, int size)
{
    // An icon may come back smaller than asked for, so the loops below go by the image's own width
    // and height.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    // Grows into the smallest rectangle around all pixels that are not fully transparent; uniting
    // with the null rectangle it starts as gives the other one unchanged.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    // Cuts off the outline: a drawing 32 pixels wide loses 5 on each side and leaves 22, one 16
    // wide loses 2 and leaves 12. The floor of 2 keeps an outline out of small drawings too.
    const int inset = std::max(2, drawn.width() / 6);
    const QRect inside = drawn.adjusted(inset, inset, -inset, -inset);
    // A drawing of four pixels or fewer in width or height has nothing left inside, nor has an
    // entirely transparent icon. Both count as bare.
    if (inside.isEmpty())
        return true;
    // Every pixel is compared with this one, not with its neighbour, so a slow gradient counts as
    // a picture once it has moved far enough from the corner.
    const QRgb first = image.pixel(inside.topLeft());
    // Steps of up to 8 in a channel pass as the same colour: 200 and 208 are near, 200 and 209 are
    // not. Opacity is compared as well, so an outline around an empty middle is still a bare box.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!near(qRed(pixel), qRed(first)) || !near(qGreen(pixel), qGreen(first)) ||
                !near(qBlue(pixel), qBlue(first)) || !near(qAlpha(pixel), qAlpha(first)))
                return false;
        }
    }
    return true;
}

} // namespace

// Each group of the rights page shows a picture of its own that tells what it is, at 100 % and
// at 200 %; the designers' group showed a plain grey square.
TEST_F(UserAdministrationTest, EachGroupOfRightsShowsAPictureOfItsOwn)
{
    FindTheDesktopsThemes();
    BenutzerBogen sheet(BenutzerBogen::Mode::New, *m_table, Benutzer{}, true);
    sheet.show();
    FillGeneral(sheet, QStringLiteral("Roth"), QStringLiteral("eva"), QStringLiteral("geheim"));
    sheet.next();
    QStringList names;
    // One right stands for each group; its parent item in the tree carries the group's caption and
    // icon.
    for (Right right : {Right::Add, Right::Appointments, Right::Masks}) {
        const QTreeWidgetItem* group = sheet.RightItem(right)->parent();
        ASSERT_NE(group, nullptr);
        const QIcon icon = group->icon(0);
        const std::string caption = group->text(0).toStdString();
        ASSERT_FALSE(icon.isNull()) << caption;
        names << icon.name();
        // The sizes of a small icon at 100 % and at 200 %.
        for (const int size : {16, 32})
            EXPECT_FALSE(BareBox(icon, size)) << caption << " at " << size << " pixels";
    }
    // Two groups sharing a picture would leave fewer than three names. So would icons that do not
    // come from a theme, as their names are all empty.
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 3) << names.join(u", ").toStdString();
}

TEST_F(UserAdministrationTest, TheLastAdministratorStays)
{
    Benutzer admin = User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"),
                          QStringLiteral("x"), true);
    Benutzer clerk = User(QStringLiteral("Udo"), QStringLiteral("Brandt"), QStringLiteral("UDO"),
                          QStringLiteral("u"));
    ASSERT_FALSE(m_table->Add(admin));
    ASSERT_FALSE(m_table->Add(clerk));

    {
        // The sheet gets the user as read from the table, not the local admin, so it changes the
        // stored record.
        BenutzerBogen sheet(BenutzerBogen::Mode::Change, *m_table,
                            Named(QStringLiteral("Eva Roth")), false);
        sheet.show();
        sheet.AdministratorBox()->setChecked(false);
        sheet.next();
        MessageScript messages;
        // The sheet does not refuse to finish: it tells the user, puts the administrator's mark
        // back and checks the rights again, so the call still returns true.
        messages.Expect(text::LastAdministrator);
        ASSERT_TRUE(sheet.validateCurrentPage());
        EXPECT_TRUE(sheet.Stored().administrator);
        EXPECT_TRUE(Checked(sheet, Right::Masks));
    }

    BenutzerListe list(*m_table);
    list.List()->setCurrentRow(RowOf(*list.List(), QStringLiteral("Eva Roth")));
    {
        MessageScript messages;
        // Eva is the only administrator while Udo is still there, so the list gives this message
        // in place of the question whether to delete.
        messages.Expect(text::LastAdministrator);
        list.OnDelete();
    }
    EXPECT_EQ(Users().size(), 2u);

    // The last remaining user may go, administrator or not: the next start needs no login.
    list.List()->setCurrentRow(RowOf(*list.List(), QStringLiteral("Udo Brandt")));
    MessageScript messages;
    // Just the two questions, and no word about the last administrator: Udo goes first, and Eva is
    // then the only user left.
    messages.Expect(text::ReallyDeleteUser).Expect(text::ReallyDeleteUser);
    list.OnDelete();
    // After the first deletion Eva's is the only row, so no search by name is needed.
    list.List()->setCurrentRow(0);
    list.OnDelete();
    EXPECT_TRUE(Users().empty());
    EXPECT_EQ(list.List()->count(), 0);
    // With the last user gone the session falls back to the name it has without users.
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral("@"));
}

TEST_F(UserAdministrationTest, TheListShowsNamesAndAddsThroughTheSheet)
{
    Benutzer admin = User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"),
                          QStringLiteral("x"), true);
    ASSERT_FALSE(m_table->Add(admin));
    BenutzerListe list(*m_table);
    ASSERT_EQ(list.List()->count(), 1);

    // The handler is set up before OnNew, which shows the sheet and comes back only once it is
    // closed.
    WhenShown<BenutzerBogen>([this](BenutzerBogen& sheet) {
        sheet.FirstNameEdit()->setText(QStringLiteral("Ina"));
        FillGeneral(sheet, QStringLiteral("Wolf"), QStringLiteral("INA"), QStringLiteral("i"));
        sheet.SalutationBox()->setCurrentIndex(0);
        sheet.next();
        // Ends the sheet as its Finish button does, which lets OnNew return with the user stored
        // and the list filled again.
        sheet.accept();
    });
    list.OnNew();
    ASSERT_EQ(list.List()->count(), 2);
    QStringList names;
    for (int n = 0; n < list.List()->count(); ++n)
        names << list.List()->item(n)->text();
    EXPECT_TRUE(names.contains(QStringLiteral("Ina Wolf")));
}

// A user file that takes no writes is named with why, what stays (the sheet keeps the input; the
// user that was to be deleted stays) and what to do, with the warning icon: the user can mend it.
TEST_F(UserAdministrationTest, AUserFileThatTakesNoWritesIsNamedWithWhyAndWhatStays)
{
    Benutzer admin = User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"),
                          QStringLiteral("x"), true);
    Benutzer other = User(QStringLiteral("Ina"), QStringLiteral("Wolf"), QStringLiteral("INA"),
                          QStringLiteral("i"));
    // Both users are stored and the list is filled before the file is closed to writes, since Add
    // has to write to it.
    ASSERT_FALSE(m_table->Add(admin));
    ASSERT_FALSE(m_table->Add(other));
    BenutzerListe list(*m_table);
    ASSERT_EQ(list.List()->count(), 2);
    const WriteProtectedFolder file(WriteProtectedFolder::Kind::NoRight, TablePath());
    if (!file.Ready())
        GTEST_SKIP() << "no file closed to writes can be made here";
    // Both refusals, from the sheet and from the list, begin with this sentence and the file's
    // path on a line of its own; only what follows differs.
    const QString lead = u"Die Benutzerdaten konnten nicht gespeichert werden.\n"_qs +
                         QDir::toNativeSeparators(TablePath()) + u'\n';
    // Declared outside the handler, which holds it by reference, because the steps after OnNew go
    // on with the same script.
    MessageScript messages;
    WhenShown<BenutzerBogen>([&](BenutzerBogen& sheet) {
        sheet.FirstNameEdit()->setText(QStringLiteral("Jan"));
        FillGeneral(sheet, QStringLiteral("Berg"), QStringLiteral("JAN"), QStringLiteral("j"));
        sheet.next();
        messages.ExpectContaining(lead);
        EXPECT_FALSE(sheet.validateCurrentPage());
        // Asserted before the last message is read, as back() on an empty list is undefined.
        ASSERT_TRUE(messages.Done());
        const Message& told = messages.Shown().back();
        EXPECT_TRUE(told.text.contains(
            u"Ihre Eingaben bleiben im Assistenten, sind aber noch nicht gespeichert."_qs))
            << told.text.toStdString();
        EXPECT_TRUE(told.text.endsWith(u"Bitte lassen Sie sich das Schreibrecht für die Datei "
                                       u"geben. Klicken Sie dann erneut auf „Fertigstellen“."_qs))
            << told.text.toStdString();
        EXPECT_EQ(told.icon, Icon::Warning);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.SurnameEdit()->text(), QStringLiteral("Berg"));
        // The sheet stays open after the failed save, so it has to be closed here for OnNew to
        // return.
        sheet.reject();
    });
    list.OnNew();
    ASSERT_EQ(list.List()->count(), 2);
    list.List()->setCurrentRow(RowOf(*list.List(), QStringLiteral("Ina Wolf")));
    // The question is answered with Ok, so the deletion really is tried and it is the write that
    // fails. The row then stays in the list.
    messages.Expect(text::ReallyDeleteUser, Answer::Ok)
        .ExpectContaining(lead + text::FileAccessDenied.Str() + u' ' + text::UserNotDeleted.Str());
    list.OnDelete();
    ASSERT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
    EXPECT_EQ(list.List()->count(), 2);

    // Opened again, such a file was told as one another user holds, without its path.
    messages.ExpectContaining(u"Die Datei konnte nicht geöffnet werden:\n"_qs +
                              QDir::toNativeSeparators(TablePath()) + u'\n' +
                              text::FileAccessDenied.Str() + u' ');
    // Run opens the user file by itself instead of taking the open m_table, so the refusal comes
    // from opening this time. The blank at the end of the expected text shows that advice follows
    // in the same paragraph.
    BenutzerListe::Run(nullptr);
    ASSERT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().back().icon, Icon::Warning);
}

// Names at the fields' full lengths: first name and surname each stay whole on their line, the
// tool tip holds the whole name, and the list keeps more than one name to a row.
TEST_F(UserAdministrationTest, TheListShowsLongNamesWhole)
{
    // 20 and 25 characters, each broken off inside a word to use up its field.
    const QString first = QStringLiteral("Maximiliane-Friederi");
    const QString surname = QStringLiteral("Schwarzenberg-Hohenlohe-L");
    Benutzer admin = User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"),
                          QStringLiteral("x"), true);
    Benutzer user = User(first, surname, QStringLiteral("MAX"), QStringLiteral("m"));
    Benutzer shortFirst =
        User(QStringLiteral("Jo"), surname, QStringLiteral("JO"), QStringLiteral("j"));
    ASSERT_FALSE(m_table->Add(admin));
    ASSERT_FALSE(m_table->Add(user));
    ASSERT_FALSE(m_table->Add(shortFirst));
    BenutzerListe list(*m_table);
    const int row = RowOf(*list.List(), first + u' ' + surname);
    ASSERT_GE(row, 0);
    const QFontMetrics metrics = list.List()->fontMetrics();
    // The grid cell's width less an average character on either side, a cautious measure of the
    // room the text has.
    const int text = list.List()->gridSize().width() - 2 * metrics.averageCharWidth();
    EXPECT_GE(text, metrics.horizontalAdvance(surname));
    EXPECT_GE(text, metrics.horizontalAdvance(first));
    EXPECT_EQ(list.List()->item(row)->toolTip(), first + u' ' + surname);
    // A short first name keeps a long surname whole on the next line, as the view wraps it: at
    // the grid's width less the style's text margins.
    const int margin =
        list.List()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list.List()) + 1;
    const int jo = RowOf(*list.List(), QStringLiteral("Jo ") + surname);
    ASSERT_GE(jo, 0);
    // QTextLayout does not break at a line feed, only at the line separator character. text()
    // returns a copy, so the item itself keeps its text.
    QTextLayout layout(list.List()->item(jo)->text().replace(u'\n', QChar::LineSeparator),
                       list.List()->font());
    QTextOption wrap;
    // Word wrap may also break after a hyphen, so a surname too wide for the cell would show as a
    // third line.
    wrap.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(wrap);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(list.List()->gridSize().width() - 2 * margin);
        // Drops the blank or separator that ends a line, which would otherwise spoil the
        // comparison.
        lines << layout.text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    EXPECT_EQ(lines, QStringList({QStringLiteral("Jo"), surname}));

    // The names still stand side by side, not one under the other.
    list.show();
    // The view places its items only when shown and laid out, so their rectangles mean nothing
    // before this.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.List()->visualItemRect(list.List()->item(0)).top(),
              list.List()->visualItemRect(list.List()->item(1)).top());
}

// Weiter and Zurück leave the sheet as tall as it opened: its pages, heading and buttons keep
// their places.
// The rights' check boxes stand apart as a column of check boxes would, and the list shows every
// right without scrolling: at 100 % the rows were as tall as the boxes, which touched.
TEST_F(UserAdministrationTest, TheRightsStandApartAndAllShow)
{
    BenutzerBogen sheet(BenutzerBogen::Mode::New, *m_table, Benutzer{}, false);
    sheet.show();
    FillGeneral(sheet, QStringLiteral("Roth"), QStringLiteral("eva"), QStringLiteral("geheim"));
    sheet.next();
    // The tree needs its final size and row positions before any of them is measured.
    QApplication::processEvents();
    QTreeWidgetItem* first = sheet.RightItem(Right::Add);
    QTreeWidgetItem* second = sheet.RightItem(Right::Change);
    QTreeWidgetItem* last = sheet.RightItem(Right::Templates);
    ASSERT_TRUE(first && second && last);
    QTreeWidget* tree = first->treeWidget();
    // A check box on its own, never shown, gives the height that the style would allow each one in
    // a column.
    const QCheckBox box(u"Daten hinzufügen"_qs);
    // Measured from top to top, so it holds the row's height together with any gap below it.
    const int apart = tree->visualItemRect(second).top() - tree->visualItemRect(first).top();
    EXPECT_GE(apart, box.sizeHint().height());
    // The rectangle is in the viewport's coordinates, so a last row that ends within its height is
    // shown whole.
    EXPECT_LE(tree->visualItemRect(last).bottom(), tree->viewport()->height());
    EXPECT_FALSE(tree->verticalScrollBar()->isVisible());
}

TEST_F(UserAdministrationTest, TheSheetKeepsItsHeightFromPageToPage)
{
    BenutzerBogen sheet(BenutzerBogen::Mode::New, *m_table, Benutzer{}, false);
    sheet.show();
    QApplication::processEvents();
    // Taken after the events have run, as showing the sheet may still change its size.
    const int first = sheet.height();
    FillGeneral(sheet, QStringLiteral("Roth"), QStringLiteral("eva"), QStringLiteral("geheim"));
    sheet.next();
    QApplication::processEvents();
    EXPECT_EQ(sheet.height(), first);
    // Going back checks no fields, so the sheet turns the page whatever they hold.
    sheet.back();
    QApplication::processEvents();
    EXPECT_EQ(sheet.height(), first);
}
