#include "UserFixture.h"
#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "foundation/LApplication.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/Users.h"
#include "shell/EarlyKeys.h"
#include "shell/StartBild.h"
#include "shell/users/Anmeldung.h"
#include "shell/users/AnmeldungDialog.h"
#include "support/DiskRoom.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <tuple>

namespace {

// Types into the dialog and presses OK, as a user would after moving to the password.
void TypeAndConfirm(AnmeldungDialog& dialog, const QString& id, const QString& password)
{
    dialog.IdEdit()->setText(id);
    dialog.PasswordEdit()->setText(password);
    dialog.PasswordEdit()->setFocus();
    dialog.OkButton()->setEnabled(true);
    dialog.OkButton()->click();
}

} // namespace

class LoginTest : public UserFixture
{
protected:
    void AddUsers()
    {
        auto table = CreateAndOpen();
        Benutzer admin = User(QStringLiteral("Eva"), QStringLiteral("Roth"), QStringLiteral("EVA"),
                              QStringLiteral("chefin"), true);
        Benutzer clerk = User(QString(), QStringLiteral("Brandt"), QStringLiteral("UDO"),
                              QStringLiteral("udo1"));
        clerk.shortCode = QStringLiteral("U");
        ASSERT_FALSE(table->Add(admin));
        ASSERT_FALSE(table->Add(clerk));
    }
};

TEST_F(LoginTest, AnEmptyTableLogsNobodyInWithEveryRight)
{
    CreateAndOpen();
    MessageScript messages;
    EXPECT_TRUE(Anmeldung().Run());
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral("@"));
    EXPECT_TRUE(Session::Current().AllRights().all());
}

TEST_F(LoginTest, OnlyDeletedUsersCountAsAnEmptyTable)
{
    {
        auto table = CreateAndOpen();
        Benutzer gone = User(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"),
                             QStringLiteral("a"));
        ASSERT_FALSE(table->Add(gone));
        ASSERT_FALSE(table->Remove(gone.recNo));
    }
    MessageScript messages;
    EXPECT_TRUE(Anmeldung().Run());
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral("@"));
}

TEST_F(LoginTest, AUserLogsInWithTheRightsOfTheTableAndTheIdIsRemembered)
{
    AddUsers();
    WhenShown<AnmeldungDialog>([](AnmeldungDialog& dialog) {
        TypeAndConfirm(dialog, QStringLiteral("UDO"), QStringLiteral("udo1"));
    });
    EXPECT_TRUE(Anmeldung().Run());
    const Session& session = Session::Current();
    EXPECT_EQ(session.UserName(), QStringLiteral(" Brandt"));
    EXPECT_EQ(session.UserNumber(), 2);
    EXPECT_EQ(session.ShortCode(), QStringLiteral("U"));
    EXPECT_TRUE(session.Has(Right::Add));
    EXPECT_TRUE(session.Has(Right::Change));
    EXPECT_FALSE(session.Has(Right::Delete));
    EXPECT_FALSE(session.Has(Right::Administrator));
    EXPECT_EQ(Settings().String(u"Allgemein", u"Benutzer-ID"), QStringLiteral("UDO"));

    QString prefilled;
    bool passwordFocused = false;
    WhenShown<AnmeldungDialog>([&](AnmeldungDialog& dialog) {
        prefilled = dialog.IdEdit()->text();
        passwordFocused = dialog.focusWidget() == dialog.PasswordEdit();
        TypeAndConfirm(dialog, QStringLiteral("EVA"), QStringLiteral("chefin"));
    });
    EXPECT_TRUE(Anmeldung().Run());
    EXPECT_EQ(prefilled, QStringLiteral("UDO"));
    EXPECT_TRUE(passwordFocused);
    EXPECT_TRUE(Session::Current().AllRights().all()) << "an administrator has every right";
}

// What is typed while the program starts comes to the splash, which has the keyboard; the login
// gets it once it has the keyboard, in the order it was typed: the ID, Tab, the password and
// Enter log in.
TEST_F(LoginTest, KeysTypedAtTheSplashReachTheLoginsFieldsInOrder)
{
    AddUsers();
    Settings().SetValue(u"Allgemein", u"Benutzer-ID", QString());
    QWidget splash;
    splash.show();
    EarlyKeys keys(&splash);
    QTest::keyClicks(&splash, QStringLiteral("udo"));
    QTest::keyClick(&splash, Qt::Key_Tab);
    QTest::keyClicks(&splash, QStringLiteral("udo1"));
    QTest::keyClick(&splash, Qt::Key_Return);
    EXPECT_TRUE(splash.isVisible()) << "a key kept does not close the splash";
    // The keys log in by themselves; a dialog still asking is answered with Abbrechen.
    WhenShown<AnmeldungDialog>([&](AnmeldungDialog& dialog) {
        if (!QTest::qWaitFor([&] { return !dialog.isVisible(); }, 3000))
            dialog.reject();
    });
    EXPECT_TRUE(Anmeldung().Run());
    EXPECT_EQ(Session::Current().UserName(), QStringLiteral(" Brandt"));
    EXPECT_FALSE(splash.isVisible()) << "the login has taken the splash's place";
}

TEST_F(LoginTest, ThreeWrongPasswordsEndTheProgram)
{
    AddUsers();
    MessageScript messages;
    messages.Expect(text::WrongPassword).Expect(text::WrongPasswordLastLogin);
    WhenShown<AnmeldungDialog>([](AnmeldungDialog& dialog) {
        for (int n = 0; n < 3; ++n)
            TypeAndConfirm(dialog, QStringLiteral("UDO"), QStringLiteral("UDO1"));
    });
    Anmeldung login;
    EXPECT_FALSE(login.Run());
    EXPECT_TRUE(login.Aborted()) << "the program ends with an error code";
    // Abbrechen is the user's own end.
    WhenShown<AnmeldungDialog>([](AnmeldungDialog& dialog) { dialog.reject(); });
    Anmeldung cancelled;
    EXPECT_FALSE(cancelled.Run());
    EXPECT_FALSE(cancelled.Aborted());
}

TEST_F(LoginTest, AVanishedTableNeedsTheInstallationsAccessCode)
{
    // The messages name the table that is gone on a line of their own after the first sentence.
    const QString gone = u"Benutzerdatei wurde inzwischen gelöscht!\n"_qs +
                         QDir::toNativeSeparators(TablePath()) + u'\n';
    {
        MessageScript messages;
        messages.ExpectContaining(gone);
        Anmeldung login;
        EXPECT_FALSE(login.Run()) << "without an access code nothing opens the program";
        EXPECT_TRUE(login.Aborted());
        ASSERT_EQ(messages.Shown().size(), 1u);
        EXPECT_EQ(messages.Shown().front().text,
                  gone + u"Für diese Installation ist kein Werkpasswort eingerichtet, die "
                         u"Benutzerdatei kann daher nicht neu angelegt werden. Bitte wenden Sie "
                         u"sich an den Systemverwalter. Das Programm wird abgebrochen."_qs);
    }
    Settings installation(Settings::Scope::Installation);
    installation.SetValue(u"Sicherheit", u"Verwalter-ID", QStringLiteral("Verwalter"));
    installation.SetValue(
        u"Sicherheit", u"Werkpasswort",
        QStringLiteral("sha256:") +
            QString::fromLatin1(
                QCryptographicHash::hash("richtig", QCryptographicHash::Sha256).toHex()));
    installation.Sync();

    MessageScript messages;
    messages
        .ExpectContaining(gone +
                          u"Um eine neue Datei anzulegen, geben Sie das Werkpasswort ein."_qs)
        .Expect(text::WrongAccessCode)
        .Expect(text::UserTableRecreated);
    WhenShown<AnmeldungDialog>([](AnmeldungDialog& dialog) {
        TypeAndConfirm(dialog, QStringLiteral("Verwalter"), QStringLiteral("falsch"));
        TypeAndConfirm(dialog, QStringLiteral("Verwalter"), QStringLiteral("richtig"));
    });
    EXPECT_TRUE(Anmeldung().Run());
    EXPECT_TRUE(QFileInfo::exists(TablePath()));
    EXPECT_TRUE(Session::Current().AllRights().all());
    // The loss of the users is an error: the new table brings none of them back.
    EXPECT_EQ(messages.Shown().front().icon, Icon::Error);
}

TEST_F(LoginTest, AStaleOrMissingIndexNeitherSkipsTheLoginNorStopsIt)
{
    AddUsers();
    const QString index = m_dir.path() + QStringLiteral("/DBUSER.MDX");
    ASSERT_TRUE(QFileInfo::exists(index));

    // The index of an empty user table in place of the real one.
    QTemporaryDir other;
    ASSERT_FALSE(UserTable::Create(other.path() + QStringLiteral("/DBUSER.DAT")));
    ASSERT_TRUE(QFile::remove(index));
    ASSERT_TRUE(QFile::copy(other.path() + QStringLiteral("/DBUSER.MDX"), index));
    bool asked = false;
    WhenShown<AnmeldungDialog>([&](AnmeldungDialog& dialog) {
        asked = true;
        TypeAndConfirm(dialog, QStringLiteral("UDO"), QStringLiteral("udo1"));
    });
    EXPECT_TRUE(Anmeldung().Run());
    EXPECT_TRUE(asked);

    // Without its index the table gets a new one, silently.
    ASSERT_TRUE(QFile::remove(index));
    WhenShown<AnmeldungDialog>([](AnmeldungDialog& dialog) {
        TypeAndConfirm(dialog, QStringLiteral("EVA"), QStringLiteral("chefin"));
    });
    MessageScript messages;
    EXPECT_TRUE(Anmeldung().Run());
    EXPECT_TRUE(QFileInfo::exists(index));
}

// A user file whose first bytes are overwritten is told as damaged, with its path and what to do,
// not as a file another user holds; the program then ends, as with a file that cannot be read.
TEST_F(LoginTest, ADamagedHeaderIsToldAsDamaged)
{
    AddUsers();
    const QString path = UserTable::PathIn(m_dir.path());
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(16, '\0')), 16);
    }
    MessageScript messages;
    messages.ExpectContaining(
        QStringLiteral("Die Benutzerdatei kann nicht gelesen werden.\n") + path +
        QStringLiteral("\nDie Datei ist beschädigt: Der Dateikopf kann nicht gelesen werden. "
                       "Bitte stellen Sie die Datei aus einer Datensicherung wieder her. Das "
                       "Programm wird abgebrochen."));
    EXPECT_FALSE(Anmeldung().Run());
    EXPECT_TRUE(messages.Done());
}

// A user file that another program holds, or whose index cannot be built, ends the program with
// exit code 1: the message says so, and names the file on a line of its own.
TEST_F(LoginTest, AUserFileThatCannotBeOpenedOrIndexedSaysTheProgramEnds)
{
    const QString path = UserTable::PathIn(m_dir.path());
    const QString index = m_dir.path() + QStringLiteral("/DBUSER.MDX");
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held elsewhere" : "index not built");
        AddUsers();
        ASSERT_TRUE(QFile::remove(index));
        std::unique_ptr<dbase::Table> holder;
        std::optional<DiskRoom> full;
        if (held) {
            auto opened =
                dbase::Table::Open(QFile::encodeName(path).toStdString(), {.exclusive = true});
            ASSERT_TRUE(opened);
            holder = std::move(*opened);
        } else {
            full.emplace(100);
        }
        const auto [first, rest] =
            SplitFirstSentence(held ? text::CannotOpenExclusively : text::IndexingFailed);
        const QString told = first + u'\n' + QDir::toNativeSeparators(path) + u'\n' + rest + u' ' +
                             text::ProgramAborted.Str();
        MessageScript messages;
        messages.ExpectContaining(told);
        Anmeldung login;
        EXPECT_FALSE(login.Run());
        EXPECT_TRUE(login.Aborted());
        ASSERT_TRUE(messages.Done());
        EXPECT_EQ(messages.Shown().back().text, told);
        EXPECT_EQ(messages.Shown().back().icon, Icon::Error);
        holder.reset();
        full.reset();
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(name));
    }
}

// A folder in place of the user file's index was told as a file another user holds: the index's
// path, that a folder bears its name and what to do, and the program ends.
TEST_F(LoginTest, AFolderInPlaceOfTheIndexIsToldAsSuch)
{
    AddUsers();
    const QString index = m_dir.path() + QStringLiteral("/DBUSER.MDX");
    ASSERT_TRUE(QFile::remove(index));
    ASSERT_TRUE(QDir().mkdir(index));
    const QString told = SplitFirstSentence(text::IndexingFailed).first + u'\n' +
                         QDir::toNativeSeparators(index) + u'\n' + text::NameTakenByFolder.Str() +
                         u' ' + SplitFirstSentence(text::IndexingFailed).second + u' ' +
                         text::UserIndexFolderAdvice.Str() + u' ' + text::ProgramAborted.Str();
    MessageScript messages;
    messages.ExpectContaining(SplitFirstSentence(text::IndexingFailed).first);
    Anmeldung login;
    EXPECT_FALSE(login.Run());
    EXPECT_TRUE(login.Aborted());
    ASSERT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().back().text.toStdString(), told.toStdString());
    // The program ends after it: an error, though the user can mend it for the next start.
    EXPECT_EQ(messages.Shown().back().icon, Icon::Error);
    EXPECT_TRUE(QFileInfo(index).isDir()) << "the folder is left as it was";
}

// The message of a damaged user file comes while the splash is up: the splash goes as the message
// shows and is deleted while the message still asks. The message, which the splash owned, went
// with it and the program died ("double free") before the user could read it.
TEST_F(LoginTest, TheMessageOfADamagedFileOutlivesTheSplash)
{
    QTemporaryDir folder;
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString picture = folder.filePath(QStringLiteral("TOLVDAT.LOG"));
    ASSERT_TRUE(image.save(picture, "PNG"));
    struct Case
    {
        int at;
        QByteArray bytes;
    };
    for (const Case& damage :
         {Case{8, "\xff\xff"}, Case{10, QByteArray("\x01\x00", 2)}, Case{10, "\xff\xff"}}) {
        SCOPED_TRACE(damage.at);
        AddUsers();
        const QString path = UserTable::PathIn(m_dir.path());
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.seek(damage.at));
            ASSERT_EQ(file.write(damage.bytes), 2);
        }
        QPointer<StartBild> splash = new StartBild(StartBild::Mode::Splash);
        ASSERT_TRUE(splash->Load(picture));
        splash->Show();
        QApplication::setActiveWindow(splash);
        auto keys = std::make_unique<EarlyKeys>(splash);
        QString shown;
        bool outlived = false;
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            const QPointer<QMessageBox> asking = &box;
            // Deleted, the splash takes nothing along that still asks.
            outlived = QTest::qWaitFor([&] { return splash.isNull(); }, 3000) && asking &&
                       asking->isVisible();
            if (!asking)
                return;
            shown = asking->text();
            asking->accept();
        });
        EXPECT_FALSE(Anmeldung().Run());
        keys.reset();
        DropPendingDialogActions();
        EXPECT_TRUE(outlived);
        EXPECT_TRUE(shown.startsWith(u"Die Benutzerdatei kann nicht gelesen werden."))
            << shown.toStdString();
        delete splash.data();
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(name));
    }
}

TEST_F(LoginTest, TheLoginsHintReadsOnOneLine)
{
    AnmeldungDialog dialog(AnmeldungDialog::Mode::Login, nullptr);
    dialog.show();
    QLabel* hint = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text::LoginHint.Str())
            hint = label;
    ASSERT_NE(hint, nullptr);
    QApplication::processEvents();
    EXPECT_LT(hint->height(), 2 * hint->fontMetrics().lineSpacing());
    EXPECT_LE(hint->fontMetrics().horizontalAdvance(hint->text()), hint->width());
}

// Nothing in the login grows with it: in either mode it keeps one size, fixed before it shows (no
// resize strip under its buttons), wide enough for its hint, which wraps within it where it is the
// longer one for the access code.
TEST_F(LoginTest, TheLoginKeepsOneSizeWithItsHintWithin)
{
    using Mode = AnmeldungDialog::Mode;
    for (const auto& [mode, hintText, lines] : {std::tuple{Mode::Login, text::LoginHint, 1},
                                                {Mode::AccessCode, text::LoginAccessCodeHint, 2}}) {
        SCOPED_TRACE(hintText.Str().toStdString());
        AnmeldungDialog dialog(mode, nullptr);
        dialog.show();
        QApplication::processEvents();
        EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
        // Under a window manager the window may pass through a stale size as it is mapped.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.size() == dialog.maximumSize(); }, 2000));
        QLabel* hint = nullptr;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text() == hintText.Str())
                hint = label;
        ASSERT_NE(hint, nullptr);
        EXPECT_LE(hint->geometry().right(), dialog.width());
        const int height = hint->hasHeightForWidth() ? hint->heightForWidth(hint->width())
                                                     : hint->sizeHint().height();
        EXPECT_GE(hint->height(), height) << "the hint is shown whole";
        EXPECT_EQ(hint->height() / hint->fontMetrics().lineSpacing(), lines);
        EXPECT_GE(dialog.width(), LApplication::TitleWidth(dialog.windowTitle()));
    }
}

TEST_F(LoginTest, EnterInTheIdGoesOnToThePassword)
{
    AnmeldungDialog dialog(AnmeldungDialog::Mode::Login, nullptr);
    dialog.show();
    QApplication::processEvents();
    dialog.IdEdit()->setFocus();
    QTest::keyClicks(dialog.IdEdit(), QStringLiteral("eva"));
    ASSERT_FALSE(dialog.OkButton()->isEnabled());
    QTest::keyClick(dialog.IdEdit(), Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.PasswordEdit());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(LoginTest, TheLoginTakesTheKeyboardFromTheWindowTheUserWorkedIn)
{
    // Only a window manager decides where the keys go; offscreen every window has them.
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a display with a window manager";
    AddUsers();
    QWidget elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
    elsewhere.resize(300, 200);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    QTest::mouseClick(&elsewhere, Qt::LeftButton);

    auto table = UserTable::Open(UserTable::PathIn(Session::Current().DataFolder()));
    ASSERT_TRUE(table);
    AnmeldungDialog dialog(AnmeldungDialog::Mode::Login, table->get());
    dialog.IdEdit()->setText(QStringLiteral("EVA"));
    bool active = false;
    QWidget* focus = nullptr;
    WhenShown<AnmeldungDialog>([&](AnmeldungDialog& shown) {
        active = QTest::qWaitForWindowActive(&shown, 3000);
        focus = QApplication::focusWidget();
        shown.reject();
    });
    dialog.Run();
    EXPECT_TRUE(active);
    EXPECT_EQ(focus, dialog.PasswordEdit());
}
