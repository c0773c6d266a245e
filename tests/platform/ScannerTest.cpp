// Scanning through SANE with its "test" devices, which draw a frame without any hardware.
#include "platform/Scanner.h"

#include "support/SaneTestDevices.h"
#include "support/StandInScanHelper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Scanner, TheTestDeviceDeliversAnImageAndTheChoiceIsKept)
{
    const SaneTestDevices sane;
    if (!sane.Missing().isEmpty())
        GTEST_SKIP() << sane.Missing().toStdString();
    EXPECT_TRUE(scanner::MayBeAvailable());
    const std::vector<scanner::Device> devices = scanner::DeviceList();
    ASSERT_GE(devices.size(), 2u);
    EXPECT_FALSE(devices[0].vendor.isEmpty());
    EXPECT_FALSE(devices[0].model.isEmpty());

    QString error;
    const QImage image = scanner::Acquire(QStringLiteral("test:1"), &error);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    EXPECT_GT(image.width(), 10);
    EXPECT_GT(image.height(), 10);
    EXPECT_TRUE(scanner::Acquire(QStringLiteral("nosuchdevice:7"), &error).isNull());
    EXPECT_FALSE(error.isEmpty());

    EXPECT_EQ(scanner::ChosenDevice(), QString());
    scanner::SetChosenDevice(QStringLiteral("test:1"));
    EXPECT_EQ(scanner::ChosenDevice(), u"test:1");
}

// A driver may never let its process end once the scan is done: the answer counts, and the
// process is ended after a moment, so that neither the scan nor the program's end waits for it.
TEST(Scanner, AHelperThatNeverEndsAfterItsAnswerHoldsNothingUp)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pid = folder.filePath(QStringLiteral("pid"));
    // A grey frame of 2 × 2 pixels, or one device, then output closed and no end.
    const QString script = WriteStandInScanHelper(
        folder, QStringLiteral("echo $$ > '%1'\n"
                               "if [ \"$1\" = list ]; then printf "
                               "'test:9\\tNorvex\\tFrame\\tvirtual device\\n\\n'\n"
                               "else printf 'F 0 8 2 2 2\\n\\000\\377\\377\\000'; fi\n"
                               "exec >&-\n"
                               "while :; do sleep 1; done\n")
                    .arg(pid));
    ASSERT_FALSE(script.isEmpty());
    scanner::SetHelper(script);
    const auto gone = [&] {
        QFile file(pid);
        return file.open(QIODevice::ReadOnly) &&
               !QFileInfo::exists(QStringLiteral("/proc/") + file.readAll().trimmed());
    };

    QElapsedTimer clock;
    clock.start();
    const std::vector<scanner::Device> devices = scanner::DeviceList();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].name, u"test:9");
    EXPECT_EQ(devices[0].type, u"virtual device");
    EXPECT_TRUE(gone());

    QString error;
    const QImage image = scanner::Acquire(QStringLiteral("test:9"), &error);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    EXPECT_EQ(image.size(), QSize(2, 2));
    EXPECT_EQ(qGray(image.pixel(1, 0)), 255);
    EXPECT_EQ(qGray(image.pixel(0, 0)), 0);
    EXPECT_TRUE(gone());
    EXPECT_LT(clock.elapsed(), 15000);
    scanner::SetHelper({});
}
