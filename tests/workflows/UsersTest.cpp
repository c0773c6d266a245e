/*
 * Checks who may use the program and how its user table comes about. The first test runs inside
 * the test process: it creates an administrator and a second user through the dialogs, stops,
 * starts again on the same file and logs in as the second user, whose rights then decide which
 * commands are enabled. The FirstStart tests launch the built program as a process of its own in a
 * temporary home folder, kill it once its files appear, and read the user table it left.
 */
#include "resources/texts/Users.h"

#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "shell/users/AnmeldungDialog.h"
#include "shell/users/BenutzerBogen.h"
#include "shell/users/BenutzerListe.h"
#include "shell/users/UserTable.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidgetItem>

#include <functional>

using Users = AppFixture;

namespace {

// Fills the user sheet and finishes it; rights lists what the user may do besides reading.
void CreateUser(BenutzerBogen& sheet, const QString& first, const QString& surname,
                const QString& id, const QString& password, std::initializer_list<Right> rights)
{
    sheet.FirstNameEdit()->setText(first);
    sheet.SurnameEdit()->setText(surname);
    sheet.SalutationBox()->setCurrentIndex(1);
    sheet.IdEdit()->setText(id);
    sheet.PasswordEdit()->setText(password);
    sheet.next();
    // An administrator's rights are left as the sheet sets them, so the list passed for one has no
    // effect.
    if (!sheet.AdministratorBox()->isChecked()) {
        // Every right is cleared first, so the outcome rests on the list alone and not on what the
        // sheet ticks by default. Counting starts at 1, which leaves Right(0) as it is.
        for (int i = 1; i < kRightCount; ++i)
            sheet.RightItem(Right(i))->setCheckState(0, Qt::Unchecked);
        for (Right right : rights)
            sheet.RightItem(right)->setCheckState(0, Qt::Checked);
    }
    sheet.accept();
}

// A command without an action counts as not greyed, so an EXPECT_FALSE on this also passes when
// the command is not found at all.
bool Greyed(const Command& command)
{
    // The enabled state is brought up to date before it is read; otherwise it could still reflect
    // the user or record of an earlier step.
    CommandRouter::Instance().UpdateStates();
    QAction* action = CommandRouter::Instance().Find(command.id);
    return action && !action->isEnabled();
}

} // namespace

TEST_F(Users, AFreshProgramNeedsNoLoginUntilAnAdministratorCreatesUsers)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path})) << "the first start asks nothing";
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral("@"));
    EXPECT_FALSE(Greyed(command::Users));

    // Each handler is set before the call that opens its dialog, and the inner ones from within
    // the list's handler, because the dialogs are served while Trigger is still running.
    WhenShown<BenutzerListe>([](BenutzerListe& list) {
        WhenShown<BenutzerBogen>([](BenutzerBogen& sheet) {
            EXPECT_TRUE(sheet.AdministratorBox()->isChecked()) << "the first user administers";
            CreateUser(sheet, QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("eva"),
                       QStringLiteral("chefin"), {});
        });
        list.OnNew();
        WhenShown<BenutzerBogen>([](BenutzerBogen& sheet) {
            CreateUser(sheet, QStringLiteral("Udo"), QStringLiteral("Brandt"),
                       QStringLiteral("udo"), QStringLiteral("kasse"), {Right::Change});
        });
        list.OnNew();
        list.accept();
    });
    ASSERT_TRUE(Trigger(command::Users));
    // The session passes from "@" to the new administrator at once, without a restart.
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral("Eva Roth"));
    Stop();

    Settings settings;
    // Settings are filed under the full name that UserName() returns, not under the id "udo".
    settings.SetValue(u"Udo Brandt", u"TipsTricks", 0);
    settings.Sync();
    bool asked = false;
    WhenShown<AnmeldungDialog>([&asked](AnmeldungDialog& dialog) {
        asked = true;
        // The id was created as "udo"; typed in capitals it must still log in.
        dialog.IdEdit()->setText(QStringLiteral("UDO"));
        dialog.PasswordEdit()->setText(QStringLiteral("kasse"));
        dialog.PasswordEdit()->setFocus();
        dialog.OkButton()->click();
    });
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(asked);
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral("Udo Brandt"));
    EXPECT_TRUE(Greyed(command::Users)) << "only administrators manage users";
    EXPECT_TRUE(Greyed(command::NewRecord)) << "Udo may not add records";
    // Change is the only right Udo was given, so adding is refused with this message while
    // changing stays enabled.
    Messages().Expect(text::NotAllowedToAdd);
    EXPECT_FALSE(Trigger(command::NewRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(Greyed(command::ChangeRecord));
}

TEST(FirstStart, ANewProgramFolderGetsAnEmptyUserTable)
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOLVARIN_HOME"), home.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/tolvarin"), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    const QString users = home.path() + QStringLiteral("/DBUSER.DAT");
    // Looks every 50 ms for at most 5 seconds. Running out of time is no failure here; opening the
    // table below reports it.
    for (int waited = 0; waited < 5000 && !QFileInfo::exists(users); waited += 50)
        QThread::msleep(50);
    // Give the start-up the time to reach its login.
    QThread::msleep(300);
    program.kill();
    program.waitForFinished(5000);

    auto table = UserTable::Open(users);
    ASSERT_TRUE(table.Ok()) << "the first start creates the user table";
    std::vector<Benutzer> live;
    // LiveUsers returns something that tests true on failure, so ASSERT_FALSE means the table was
    // read.
    ASSERT_FALSE((*table)->LiveUsers(live));
    EXPECT_TRUE(live.empty()) << "so nobody is asked for a password";
}

// A first start that cannot make its user table (the disk full, say; here its name is taken by
// a link to nowhere) stays a first start: the next one makes the table, and nobody is locked out
// of a program that asks for the installation's access code to make it again.
TEST(FirstStart, AUserTableThatCouldNotBeMadeIsMadeByTheNextStart)
{
    QTemporaryDir home;
    const QString users = home.path() + QStringLiteral("/DBUSER.DAT");
    // The folder "fehlt" does not exist, so creating a file through the link fails.
    ASSERT_TRUE(QFile::link(home.path() + QStringLiteral("/fehlt/DBUSER.DAT"), users));
    const auto start = [&](const std::function<bool()>& until) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TOLVARIN_HOME"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/tolvarin"),
                      {});
        EXPECT_TRUE(program.waitForStarted(5000));
        for (int waited = 0; waited < 5000 && !until(); waited += 50)
            QThread::msleep(50);
        // Give the start-up the time to get past its user table.
        QThread::msleep(500);
        program.kill();
        program.waitForFinished(5000);
    };
    // QFileInfo::exists follows links and is false for this one, so the first start is awaited by
    // another entry it makes in the home folder.
    start([&] { return QFileInfo::exists(home.path() + QStringLiteral("/Beispieldateien")); });
    // This removes the link itself, and fails if the first start had already taken it away. From
    // here on the name can only exist because the second start made the table.
    ASSERT_TRUE(QFile::remove(users));
    start([&] { return QFileInfo::exists(users); });
    auto table = UserTable::Open(users);
    ASSERT_TRUE(table.Ok()) << "the next start creates the user table";
    std::vector<Benutzer> live;
    ASSERT_FALSE((*table)->LiveUsers(live));
    EXPECT_TRUE(live.empty());
}
