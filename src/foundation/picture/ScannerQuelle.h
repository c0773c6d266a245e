// Which scanner or camera a scan uses: every scan of the program (picture fields, the picture
// window, the designers' background, the fax window) goes through here, so all of them take the
// device the user chose.
#pragma once

#include "platform/Scanner.h"

#include <QImage>

#include <vector>

class QWidget;

namespace scannerquelle {

// Lets the user choose the device; false when there is none (after a message that says so) or
// the user cancelled.
bool Choose(QWidget* parent);
// The same among the devices given.
bool ChooseAmong(std::vector<scanner::Device> devices, QWidget* parent);

// Acquires one image from the chosen device. Without a choice the first device scans; when the
// chosen one is gone, the only other device scans, or with several the user is asked. A null
// image when there is no device or the device failed (after a message that says so) or the user
// cancelled.
QImage Acquire(QWidget* parent);
// The same among the devices given.
QImage AcquireAmong(std::vector<scanner::Device> devices, QWidget* parent);

} // namespace scannerquelle
