// The scanners and cameras of the desktop, reached through SANE. The program's scanner helper
// (lib/tolvarin/tolvarin-scan beside the program's bin folder) talks to the library in a process
// of its own, started for each look and each scan, so that no driver stays in the program;
// without the library or the helper (or without a device) scanning is simply not available. The
// device that scans is the user's choice, kept as a setting.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace scanner {

struct Device
{
    QString name; // what the library opens, e.g. "test:0"
    QString vendor;
    QString model;
    QString type;
};

// The devices the library names now; none without the library. Asking takes its time (the
// library looks on the buses and the network), so it happens only when a scan or the choice
// needs it; it may run beside the window, in a thread of its own.
std::vector<Device> DeviceList();
// True when the library is there and names at least one device.
bool Available();
// Cheap enough for a menu rule: the library is there, and the last look for devices found one,
// or was long enough ago that one may have been plugged in since.
bool MayBeAvailable();

// Another helper than the one beside the program.
void SetHelper(const QString& path);

// The device the user chose; empty when none was chosen.
QString ChosenDevice();
void SetChosenDevice(const QString& name);

// Acquires one image from the device (the first one when the name is empty); a null image when
// that failed, with the reason in error.
QImage Acquire(const QString& device, QString* error = nullptr);

} // namespace scanner
