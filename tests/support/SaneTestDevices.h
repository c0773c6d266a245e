// Points SANE at its "test" backend alone, whose two devices ("test:0", "test:1") draw a frame
// without any hardware, so that no real device is looked for. Call before the first scan.
#pragma once

#include <QString>
#include <QTemporaryDir>

class SaneTestDevices
{
public:
    SaneTestDevices();
    // Empty when the devices are there; else why the test cannot run here.
    QString Missing() const { return m_missing; }

private:
    QTemporaryDir m_config;
    QString m_missing;
};
