#include "foundation/Messages.h"
#include "lookup/AuskunftFenster.h"
#include "lookup/KartenFenster.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/texts/Application.h"
#include "shell/CMainFrame.h"
#include "support/DiskRoom.h"
#include "support/app/AppFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using ProgramEnd = AppFixture;

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the settings file holds on the disk, read from a copy: the program's own store may still
// hold what it could not write.
QString StoredValue(const QString& file, const QString& key)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    if (!QFile::copy(file, copy))
        return {};
    return QSettings(copy, QSettings::IniFormat).value(key).toString();
}

// Whether a window frame stands in the main window's area with nothing in it: a window closed
// whose frame stayed on the screen.
bool AnEmptyFrameShows()
{
    for (const QMdiSubWindow* sub : CMainFrame::Instance()->findChildren<QMdiSubWindow*>())
        if (sub->isVisible() && !sub->widget())
            return true;
    return false;
}

} // namespace

// Ending the program on a full disk says that its settings (the open files, the window's place,
// what a window stored during the run) could not be written; the earlier ones stay whole, and
// once there is room again a retry writes them. Leaving anyway ends the program with the earlier
// settings as they were. So it is however the program is left, and also on a disk with room for
// part of the file. Behind the question the windows that were closed are gone, frame and all.
TEST_F(ProgramEnd, SettingsThatCannotBeWrittenAreSaidAndWrittenWhenTriedAgain)
{
    enum class Way
    {
        Close,    // the window's close, as the program calls it
        TitleBar, // the window system's close: the title bar's X, Alt+F4 in the desktop
        Menu,     // "Datei > Beenden"
    };
    struct Case
    {
        Way way;
        bool someRoom; // room for half the file, not for all of it
        Answer answer;
    };
    const Case cases[] = {
        {Way::Close, false, Answer::Retry},     {Way::TitleBar, true, Answer::Retry},
        {Way::TitleBar, false, Answer::Cancel}, {Way::Menu, true, Answer::Retry},
        {Way::Menu, false, Answer::Cancel},
    };
    const QString path = WriteSample(3);
    const QString file = Settings::FileName(Settings::Scope::User);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.way) * 10 + int(c.someRoom));
        ASSERT_TRUE(Start({path}));
        ASSERT_TRUE(Settings::Flush());
        const QByteArray before = Contents(file);
        ASSERT_FALSE(before.isEmpty());
        DiskRoom room(c.someRoom ? before.size() / 2 : 0);
        {
            // A window stores a choice while the disk is full.
            Settings store;
            store.SetValue(u"Dialogs\\2bc", u"Breite über alles", 321);
            EXPECT_FALSE(store.Sync());
        }
        std::vector<QString> said;
        std::vector<Icon> icons;
        bool whole = false;
        bool emptyFrame = false;
        SetMessageHook([&](const Message& message) {
            said.push_back(message.text);
            icons.push_back(message.icon);
            whole = Contents(file) == before;
            emptyFrame = AnEmptyFrameShows();
            if (c.answer == Answer::Retry)
                room.Free();
            return c.answer;
        });
        switch (c.way) {
        case Way::Close:
            EXPECT_TRUE(CMainFrame::Instance()->close()) << "the program ends either way";
            break;
        case Way::TitleBar:
            EXPECT_TRUE(CMainFrame::Instance()->windowHandle()->close());
            break;
        case Way::Menu:
            Trigger(command::Exit);
            break;
        }
        EXPECT_FALSE(CMainFrame::Instance()->isVisible());
        const QByteArray after = Contents(file);
        room.Free();
        Messages().Install();
        Stop();
        ASSERT_EQ(said.size(), 1u) << "told once";
        // The user can act on it: the warning icon.
        EXPECT_EQ(icons[0], Icon::Warning);
        EXPECT_TRUE(
            said[0].startsWith(text::SettingsNotSaved.Str().arg(QDir::toNativeSeparators(file))));
        // The file on a line of its own, then why and what to do in one paragraph.
        EXPECT_EQ(said[0].count(u'\n'), text::SettingsNotSaved.Str().count(u'\n') + 1)
            << said[0].toStdString();
        EXPECT_TRUE(whole) << "the earlier settings stay whole";
        EXPECT_FALSE(emptyFrame) << "an empty window frame behind the question";
        if (c.answer == Answer::Cancel) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(StoredValue(file, QStringLiteral("OpenFiles/Datei_1")), path);
            EXPECT_FALSE(StoredValue(file, QStringLiteral("@/HauptFenster")).isEmpty());
            EXPECT_EQ(StoredValue(file, QStringLiteral("Dialogs/2bc/Breite über alles")),
                      QStringLiteral("321"));
        }
    }
}

// The lookup and its map are windows of their own beside the main window. Ending the program
// with one open asks first, as with any window other than an address window; Cancel keeps all
// of it, OK closes them with the main window, and the program ends. So does any other window
// of the program left on the screen.
TEST_F(ProgramEnd, TheWindowsBesideTheMainWindowEndWithIt)
{
    QPointer<AuskunftFenster> lookup;
    QPointer<KartenFenster> map;
    ASSERT_TRUE(StartWithLookupAndMap(lookup, map));
    QWidget stray;
    stray.show();

    Messages().Expect(text::QuitProgram, Answer::Cancel);
    Trigger(command::Exit);
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(CMainFrame::Instance()->isVisible());
    ASSERT_TRUE(lookup && map);
    EXPECT_TRUE(lookup->isVisible() && map->isVisible());

    Messages().Expect(text::QuitProgram, Answer::Ok);
    Trigger(command::Exit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(lookup) << "the lookup closed";
    EXPECT_FALSE(map) << "the map closed";
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className() << " stays";
}

// The lookup and its map close by keyboard: Escape that the control with the focus leaves alone
// closes the window, the search line's as the list's; Escape in an open list box only closes the
// list.
TEST_F(ProgramEnd, EscapeClosesTheLookupAndItsMap)
{
    QPointer<AuskunftFenster> lookup;
    QPointer<KartenFenster> map;
    ASSERT_TRUE(StartWithLookupAndMap(lookup, map));
    map->activateWindow();
    QTest::keyClick(map->focusWidget() ? map->focusWidget() : map.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!map || !map->isVisible());

    auto* combo = lookup->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    combo->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }, 2000));
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !combo->view()->isVisible(); }, 2000));
    ASSERT_TRUE(lookup && lookup->isVisible()) << "Escape closed the list box only";

    auto* line = lookup->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("Berlin"));
    QTest::keyClick(line, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!lookup || !lookup->isVisible());
    EXPECT_EQ(AuskunftFenster::Current(), nullptr);
}

// A settings file that can be read but not written (made unchangeable, or without the write
// right) is said to be unwritable, not unreadable as well.
TEST_F(ProgramEnd, ASettingsFileThatCanOnlyBeReadIsSaidNotToBeWritable)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    ASSERT_TRUE(Settings::Flush());
    const QString file = Settings::FileName(Settings::Scope::User);
    // The administrator writes whatever the rights say; an unchangeable file he cannot.
    const auto setUnchangeable = [&](bool on) {
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    };
    const bool admin = ::geteuid() == 0;
    const bool locked =
        admin ? setUnchangeable(true) : QFile::setPermissions(file, QFile::ReadOwner);
    const auto unlock = qScopeGuard([&] {
        if (admin)
            setUnchangeable(false);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    });
    if (!locked)
        GTEST_SKIP() << "the file system cannot make the file unchangeable";
    ASSERT_TRUE(QFileInfo(file).isReadable());
    Settings().SetValue(u"Dialogs\\2bc", u"Breite", 123);
    std::vector<QString> said;
    SetMessageHook([&](const Message& message) {
        said.push_back(message.text);
        return Answer::Cancel;
    });
    EXPECT_TRUE(CMainFrame::Instance()->close());
    Messages().Install();
    Stop();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].contains(text::SettingsFileWriteRight.Str())) << said[0].toStdString();
    EXPECT_FALSE(said[0].contains(u"zu lesen"_qs)) << said[0].toStdString();
}
