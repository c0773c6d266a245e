// Scanning through SANE with its "test" devices, which draw a frame without any hardware.
#include "platform/Scanner.h"

#include "support/SaneTestDevices.h"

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
