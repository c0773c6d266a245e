#include "foundation/picture/ScannerQuelle.h"

#include "foundation/EventsRefused.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/picture/ScannerQuelleDialog.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/StatusProgress.h"
#include "platform/Scanner.h"
#include "resources/texts/Pictures.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

#include <algorithm>
#include <thread>

namespace scannerquelle {

namespace {

std::vector<scanner::Device> LookForDevices()
{
    // The look takes seconds: the pop-up that asked for it closes, and meanwhile the status bar
    // says what goes on, the wait cursor shows and the program takes no input, as a modal
    // dialog's owner takes none. The windows go on drawing themselves.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    const BusyScope busy;
    const LWaitCursor wait;
    StatusProgress* status = StatusProgress::Current();
    if (status)
        status->Begin(0, text::ScannerLooking, 30, 0);
    std::vector<scanner::Device> devices;
    {
        // The keys and clicks meant for any window while the look goes on.
        EventsRefused refused({QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                               QEvent::MouseButtonDblClick, QEvent::KeyPress, QEvent::KeyRelease,
                               QEvent::ShortcutOverride, QEvent::Wheel, QEvent::ContextMenu});
        qApp->installEventFilter(&refused);
        QEventLoop looking;
        std::thread look([&] {
            devices = scanner::DeviceList();
            QMetaObject::invokeMethod(&looking, &QEventLoop::quit, Qt::QueuedConnection);
        });
        looking.exec();
        look.join();
        // What came in while the look ended is refused as well.
        QCoreApplication::processEvents();
    }
    if (status)
        status->End();
    return devices;
}

bool Ask(std::vector<scanner::Device> devices, const QString& note, QWidget* parent)
{
    ScannerQuelleDialog dialog(std::move(devices), note, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool Choose(QWidget* parent)
{
    return ChooseAmong(LookForDevices(), parent);
}

bool ChooseAmong(std::vector<scanner::Device> devices, QWidget* parent)
{
    // The user asked which devices there are: "none" is an answer in words, not a beep.
    if (devices.empty()) {
        ShowMessageById(text::ScannerSourceNone, Buttons::Ok, Icon::Information);
        return false;
    }
    return Ask(std::move(devices), {}, parent);
}

QImage Acquire(QWidget* parent)
{
    return AcquireAmong(LookForDevices(), parent);
}

QImage AcquireAmong(std::vector<scanner::Device> devices, QWidget* parent)
{
    // The menu offered the scan while a device might be there: finding none is said in words.
    if (devices.empty()) {
        ShowMessageById(text::ScanNoDevice, Buttons::Ok, Icon::Information);
        return {};
    }
    QString device = scanner::ChosenDevice();
    const bool present = std::any_of(devices.begin(), devices.end(),
                                     [&](const scanner::Device& d) { return d.name == device; });
    if (!present) {
        if (!device.isEmpty() && devices.size() > 1) {
            if (!Ask(devices, text::ScannerSourceGone.Str().arg(device), parent))
                return {};
            device = scanner::ChosenDevice();
        } else {
            device = devices.front().name;
        }
    }
    QImage image;
    {
        const LWaitCursor wait;
        image = scanner::Acquire(device);
    }
    if (image.isNull())
        ShowMessageText(text::ScanFailed.Str().arg(device), Buttons::Ok, Icon::Warning);
    return image;
}

} // namespace scannerquelle
