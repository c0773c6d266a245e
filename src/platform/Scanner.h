// The scanners and cameras of the desktop, reached through SANE. The library is loaded on first
// use; without it (or without a device) scanning is simply not available.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace scanner {

// True when the library is there and names at least one device.
bool Available();
// The devices' names, as the library gives them.
QStringList Devices();
// Acquires one image from the device (the first one when the name is empty); a null image when
// that failed, with the reason in error.
QImage Acquire(const QString& device, QString* error = nullptr);

} // namespace scanner
