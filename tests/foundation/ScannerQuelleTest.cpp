// Which device a scan takes: the chosen one, the first without a choice, and a question when the
// chosen one is gone and there are others to choose from.
#include "foundation/picture/ScannerQuelle.h"

#include "foundation/picture/ScannerQuelleDialog.h"
#include "foundation/progress/StatusProgress.h"
#include "platform/Scanner.h"
#include "resources/texts/Pictures.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/SaneTestDevices.h"
#include "support/StandInScanHelper.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Picks the row of the device in the dialog, then OK or Cancel; remembers how many rows and
// which columns it showed.
struct Picker
{
    QString device;
    bool ok = true;
    int shown = -1;
    QStringList firstRow;

    void Arm(int timeoutMs = 5000)
    {
        WhenShown<ScannerQuelleDialog>(
            [this](ScannerQuelleDialog& dialog) {
                auto* list = dialog.findChild<QTreeWidget*>();
                shown = list->topLevelItemCount();
                for (int c = 0; c < list->columnCount(); ++c)
                    firstRow << list->topLevelItem(0)->text(c);
                const auto rows = list->findItems(device, Qt::MatchExactly, 2);
                if (!rows.isEmpty())
                    list->setCurrentItem(rows.front());
                ok ? dialog.accept() : dialog.reject();
            },
            timeoutMs);
    }
};

} // namespace

TEST(ScannerQuelle, TheChoiceIsStoredAndAGoneDeviceIsAskedFor)
{
    const SaneTestDevices sane;
    if (!sane.Missing().isEmpty())
        GTEST_SKIP() << sane.Missing().toStdString();

    // Without a choice the first device scans, and nobody is asked.
    Picker none;
    none.Arm(300);
    EXPECT_FALSE(scannerquelle::Acquire(nullptr).isNull());
    QTest::qWait(400);
    EXPECT_EQ(none.shown, -1);
    EXPECT_EQ(scanner::ChosenDevice(), QString());

    // The choice lists vendor, model and name, and what is picked is kept.
    Picker pick{QStringLiteral("test:1")};
    pick.Arm();
    ASSERT_TRUE(scannerquelle::Choose(nullptr));
    EXPECT_GE(pick.shown, 2);
    ASSERT_EQ(pick.firstRow.size(), 3);
    EXPECT_FALSE(pick.firstRow[0].isEmpty());
    EXPECT_EQ(pick.firstRow[2], u"test:0");
    EXPECT_EQ(scanner::ChosenDevice(), u"test:1");

    // Cancelling keeps the old choice.
    Picker cancel{QStringLiteral("test:0"), false};
    cancel.Arm();
    EXPECT_FALSE(scannerquelle::Choose(nullptr));
    EXPECT_EQ(scanner::ChosenDevice(), u"test:1");

    // A chosen device that is there scans without a question.
    Picker quiet;
    quiet.Arm(300);
    EXPECT_FALSE(scannerquelle::Acquire(nullptr).isNull());
    QTest::qWait(400);
    EXPECT_EQ(quiet.shown, -1);

    // A device that went: the user is asked, and cancelling scans nothing.
    scanner::SetChosenDevice(QStringLiteral("gone:3"));
    Picker refuse{QStringLiteral("test:0"), false};
    refuse.Arm();
    EXPECT_TRUE(scannerquelle::Acquire(nullptr).isNull());
    EXPECT_GE(refuse.shown, 2);
    EXPECT_EQ(scanner::ChosenDevice(), u"gone:3");
    Picker replace{QStringLiteral("test:0")};
    replace.Arm();
    EXPECT_FALSE(scannerquelle::Acquire(nullptr).isNull());
    EXPECT_EQ(scanner::ChosenDevice(), u"test:0");
}

// Asked for the devices when there are none, the choice says so in words and with the icon of a
// search that found nothing, rather than with a beep alone.
TEST(ScannerQuelle, WithoutADeviceTheChoiceSaysSo)
{
    MessageScript messages;
    messages.ExpectContaining(text::ScannerSourceNone.Str());
    EXPECT_FALSE(scannerquelle::ChooseAmong({}, nullptr));
    ASSERT_TRUE(messages.Done());
    EXPECT_EQ(messages.Shown().front().icon, Icon::Information);
}

// A scan that finds no device, or whose device yields no picture, says so in words and leaves
// nothing scanned.
TEST(ScannerQuelle, AScanWithoutADeviceOrAPictureSaysSo)
{
    struct Case
    {
        const char* name;
        std::vector<scanner::Device> devices;
        QString saying;
        Icon icon;
    };
    const Case cases[] = {
        {"no device", {}, text::ScanNoDevice.Str(), Icon::Information},
        {"a device that fails",
         {{QStringLiteral("nosuchdevice:7"), {}, {}, {}}},
         text::ScanFailed.Str().arg(u"nosuchdevice:7"),
         Icon::Warning},
    };
    for (const Case& scan : cases) {
        SCOPED_TRACE(scan.name);
        MessageScript messages;
        messages.ExpectContaining(scan.saying);
        EXPECT_TRUE(scannerquelle::AcquireAmong(scan.devices, nullptr).isNull());
        ASSERT_TRUE(messages.Done());
        EXPECT_EQ(messages.Shown().front().icon, scan.icon);
    }
}

// The look for devices takes seconds without an event: the pop-up that asked for it is gone and
// the wait cursor shows before the look starts.
TEST(ScannerQuelle, ThePopUpClosesAndTheWaitCursorShowsBeforeTheLook)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString started = folder.filePath(QStringLiteral("started"));
    // Notes when the look begins, in milliseconds, and finds nothing.
    const QString script =
        WriteStandInScanHelper(folder, QStringLiteral("date +%s%3N > '%1'\n").arg(started));
    ASSERT_FALSE(script.isEmpty());
    scanner::SetHelper(script);
    QMenu menu;
    menu.addAction(QStringLiteral("Scannen"));
    menu.popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    qint64 closed = 0;
    bool waitCursor = false;
    QObject::connect(&menu, &QMenu::aboutToHide,
                     [&] { closed = QDateTime::currentMSecsSinceEpoch(); });
    QWidget below;
    below.resize(100, 100);
    below.show();
    QApplication::processEvents();
    below.update();
    struct Watch : QObject
    {
        bool* waitCursor;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && QApplication::overrideCursor())
                *waitCursor = QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            return false;
        }
    } watch;
    watch.waitCursor = &waitCursor;
    below.installEventFilter(&watch);
    MessageScript messages;
    messages.ExpectContaining(text::ScannerSourceNone.Str());
    EXPECT_FALSE(scannerquelle::Choose(nullptr));
    EXPECT_TRUE(messages.Done());
    QFile file(started);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 look = file.readAll().trimmed().toLongLong();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_GT(closed, 0);
    EXPECT_LE(closed, look);
    EXPECT_TRUE(waitCursor);
    scanner::SetHelper({});
}

// While the devices are looked for, the status bar says so and the program takes no input: a
// menu clicked or a key typed meanwhile is not taken over once the look has ended.
TEST(ScannerQuelle, TheLookIsShownAndTakesNoInput)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString script = WriteStandInScanHelper(folder, QStringLiteral("sleep 1\n"));
    ASSERT_FALSE(script.isEmpty());
    scanner::SetHelper(script);
    struct Bar : StatusProgress
    {
        QString shown;
        int maximum = -1;
        void Begin(int, const QString& message, int, int most) override
        {
            shown = message;
            maximum = most;
        }
        void SetPosition(int) override {}
        void End() override { shown.clear(); }
    } bar;
    StatusProgress* before = StatusProgress::Current();
    StatusProgress::SetCurrent(&bar);
    QWidget window;
    auto* menuBar = new QMenuBar(&window);
    QMenu* menu = menuBar->addMenu(QStringLiteral("Bild"));
    menu->addAction(QStringLiteral("Scannen"));
    auto* typed = new QLineEdit(&window);
    typed->move(0, 40);
    window.resize(300, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QString during;
    int maximum = -1;
    QTimer::singleShot(300, [&] {
        during = bar.shown;
        maximum = bar.maximum;
        QTest::mouseClick(menuBar, Qt::LeftButton, {},
                          menuBar->actionGeometry(menu->menuAction()).center());
        typed->setFocus();
        QTest::keyClicks(typed, QStringLiteral("abc"));
    });
    MessageScript messages;
    messages.ExpectContaining(text::ScannerSourceNone.Str());
    EXPECT_FALSE(scannerquelle::Choose(nullptr));
    EXPECT_TRUE(messages.Done());
    QApplication::processEvents();
    EXPECT_EQ(during, text::ScannerLooking.Str());
    EXPECT_EQ(maximum, 0);
    EXPECT_TRUE(bar.shown.isEmpty());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(typed->text().isEmpty());
    StatusProgress::SetCurrent(before);
    scanner::SetHelper({});
}
