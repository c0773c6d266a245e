#include "platform/Scanner.h"

#include "platform/Settings.h"

#include <QElapsedTimer>
#include <QLibrary>

#include <sane/sane.h>
#include <vector>

namespace scanner {

namespace {

// The entry points of the library, resolved once; all null when it is missing.
struct Sane
{
    decltype(&sane_init) init = nullptr;
    decltype(&sane_exit) exit = nullptr;
    decltype(&sane_get_devices) getDevices = nullptr;
    decltype(&sane_open) open = nullptr;
    decltype(&sane_close) close = nullptr;
    decltype(&sane_start) start = nullptr;
    decltype(&sane_get_parameters) getParameters = nullptr;
    decltype(&sane_read) read = nullptr;
    decltype(&sane_cancel) cancel = nullptr;
    decltype(&sane_strstatus) strstatus = nullptr;
    bool ready = false;
};

Sane& Library()
{
    static Sane sane = [] {
        Sane s;
        static QLibrary library(QStringLiteral("sane"), 1);
        if (!library.load())
            return s;
        s.init = reinterpret_cast<decltype(s.init)>(library.resolve("sane_init"));
        s.exit = reinterpret_cast<decltype(s.exit)>(library.resolve("sane_exit"));
        s.getDevices =
            reinterpret_cast<decltype(s.getDevices)>(library.resolve("sane_get_devices"));
        s.open = reinterpret_cast<decltype(s.open)>(library.resolve("sane_open"));
        s.close = reinterpret_cast<decltype(s.close)>(library.resolve("sane_close"));
        s.start = reinterpret_cast<decltype(s.start)>(library.resolve("sane_start"));
        s.getParameters =
            reinterpret_cast<decltype(s.getParameters)>(library.resolve("sane_get_parameters"));
        s.read = reinterpret_cast<decltype(s.read)>(library.resolve("sane_read"));
        s.cancel = reinterpret_cast<decltype(s.cancel)>(library.resolve("sane_cancel"));
        s.strstatus = reinterpret_cast<decltype(s.strstatus)>(library.resolve("sane_strstatus"));
        SANE_Int version = 0;
        s.ready = s.init && s.exit && s.getDevices && s.open && s.close && s.start &&
                  s.getParameters && s.read && s.cancel && s.strstatus &&
                  s.init(&version, nullptr) == SANE_STATUS_GOOD;
        return s;
    }();
    return sane;
}

QString Reason(const Sane& sane, SANE_Status status)
{
    return QString::fromLocal8Bit(sane.strstatus(status));
}

// The frame's bytes as an image: grey or colour, 1, 8 or 16 bits a sample.
QImage ToImage(const SANE_Parameters& p, const std::vector<unsigned char>& data)
{
    const int width = p.pixels_per_line;
    const int lines = p.bytes_per_line > 0 ? int(data.size() / std::size_t(p.bytes_per_line)) : 0;
    if (width <= 0 || lines <= 0)
        return {};
    const bool colour = p.format == SANE_FRAME_RGB;
    if (!colour && p.format != SANE_FRAME_GRAY)
        return {};
    QImage image(width, lines, colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    for (int y = 0; y < lines; ++y) {
        const unsigned char* in = data.data() + std::size_t(y) * std::size_t(p.bytes_per_line);
        uchar* out = image.scanLine(y);
        const int samples = width * (colour ? 3 : 1);
        for (int i = 0; i < samples; ++i) {
            switch (p.depth) {
            case 1: // line art: a set bit is black
                out[i] = (in[i / 8] & (0x80 >> (i % 8))) ? 0 : 255;
                break;
            case 16:
                out[i] = in[2 * i + 1];
                break;
            default:
                out[i] = in[i];
            }
        }
    }
    return image;
}

// When the last look for devices found none; invalid before the first look and after one that
// found a device.
QElapsedTimer& LastLookFoundNone()
{
    static QElapsedTimer since;
    return since;
}

// A device plugged in later is looked for again after this while.
constexpr qint64 kLookAgainMs = 10000;

const QString kSection = QStringLiteral("Scanner");
const QString kChosen = QStringLiteral("Quelle");

} // namespace

std::vector<Device> DeviceList()
{
    std::vector<Device> list;
    Sane& sane = Library();
    const SANE_Device** devices = nullptr;
    if (sane.ready && sane.getDevices(&devices, SANE_FALSE) == SANE_STATUS_GOOD && devices) {
        const auto text = [](const char* s) { return s ? QString::fromLocal8Bit(s) : QString(); };
        for (int i = 0; devices[i]; ++i)
            list.push_back({text(devices[i]->name), text(devices[i]->vendor),
                            text(devices[i]->model), text(devices[i]->type)});
    }
    if (list.empty())
        LastLookFoundNone().start();
    else
        LastLookFoundNone().invalidate();
    return list;
}

bool Available()
{
    return !DeviceList().empty();
}

bool MayBeAvailable()
{
    const QElapsedTimer& none = LastLookFoundNone();
    return Library().ready && (!none.isValid() || none.hasExpired(kLookAgainMs));
}

QString ChosenDevice()
{
    return Settings().String(kSection, kChosen).trimmed();
}

void SetChosenDevice(const QString& name)
{
    Settings settings;
    settings.SetValue(kSection, kChosen, name);
    settings.Sync();
}

QImage Acquire(const QString& device, QString* error)
{
    Sane& sane = Library();
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (!sane.ready)
        return fail(QStringLiteral("SANE"));
    const QString name =
        device.isEmpty() ? [] { const auto list = DeviceList(); return list.empty() ? QString() : list.front().name; }() : device;
    if (name.isEmpty())
        return fail(QStringLiteral("SANE"));
    SANE_Handle handle = nullptr;
    if (const SANE_Status status = sane.open(name.toLocal8Bit().constData(), &handle);
        status != SANE_STATUS_GOOD)
        return fail(Reason(sane, status));
    std::vector<unsigned char> data;
    SANE_Parameters parameters{};
    SANE_Status status = sane.start(handle);
    if (status == SANE_STATUS_GOOD)
        status = sane.getParameters(handle, &parameters);
    // A frame of unknown length is read to its end; a known one is bounded by its size.
    const std::size_t limit = parameters.lines > 0 ? std::size_t(parameters.lines) *
                                                         std::size_t(parameters.bytes_per_line)
                                                   : std::size_t(512) << 20;
    unsigned char buffer[32768];
    while (status == SANE_STATUS_GOOD && data.size() < limit) {
        SANE_Int length = 0;
        status = sane.read(handle, buffer, sizeof buffer, &length);
        if (status == SANE_STATUS_GOOD)
            data.insert(data.end(), buffer, buffer + length);
    }
    sane.cancel(handle);
    sane.close(handle);
    if (status != SANE_STATUS_EOF && status != SANE_STATUS_GOOD)
        return fail(Reason(sane, status));
    QImage image = ToImage(parameters, data);
    if (image.isNull())
        return fail(QStringLiteral("SANE"));
    return image;
}

} // namespace scanner
