// Scanning through SANE with its "test" device, which draws a frame without any hardware.
#include "platform/Scanner.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(Scanner, TheTestDeviceDeliversAnImage)
{
    // Only the test backend is enabled, so that no real device is looked for.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QFile list(config.filePath(QStringLiteral("dll.conf")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("test\n");
    list.close();
    qputenv("SANE_CONFIG_DIR", config.path().toLocal8Bit() + ':');
    if (!QLibrary(QStringLiteral("sane"), 1).load())
        GTEST_SKIP() << "the SANE library (libsane1) is not installed";
    const QStringList devices = scanner::Devices();
    if (!devices.contains(QStringLiteral("test:0")))
        GTEST_SKIP() << "SANE offers no test device here";
    QString error;
    const QImage image = scanner::Acquire(QStringLiteral("test:0"), &error);
    ASSERT_FALSE(image.isNull()) << error.toStdString();
    EXPECT_GT(image.width(), 10);
    EXPECT_GT(image.height(), 10);
    EXPECT_TRUE(scanner::Acquire(QStringLiteral("nosuchdevice:7"), &error).isNull());
    EXPECT_FALSE(error.isEmpty());
}
