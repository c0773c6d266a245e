#include "platform/Scanner.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QProcess>

#include <sane/sane.h>
#include <vector>

namespace scanner {

namespace {

// The helper's time to close SANE once it answered.
constexpr int kEndMs = 2000;
// Looking for devices on the buses and the network takes a while, and no more.
constexpr int kListMs = 30000;
// A scanner warms up or waits for its paper before the first line, and then sends lines.
constexpr int kScanMs = 120000;

// Where the helper is; empty until set or first asked for.
QString& HelperPath()
{
    static QString path;
    return path;
}

QString Helper()
{
    if (HelperPath().isEmpty())
        HelperPath() = QCoreApplication::applicationDirPath() +
                       QStringLiteral("/../lib/tolvarin/tolvarin-scan");
    return HelperPath();
}

// The library and the helper are both there; looked at once.
bool Installed()
{
    static const bool installed = QLibrary(QStringLiteral("sane"), 1).load();
    return installed && QFileInfo(Helper()).isExecutable();
}

// The length of a complete answer to a look for devices: its lines up to the empty one; 0 while
// it is incomplete.
qsizetype ListLength(const QByteArray& answer)
{
    if (answer.startsWith('\n'))
        return 1;
    const qsizetype end = answer.indexOf("\n\n");
    return end < 0 ? 0 : end + 2;
}

// The length of a complete answer to a scan: its first line, and the frame's bytes after it
// that this line announces; 0 while it is incomplete, -1 when it makes no sense.
qsizetype ScanLength(const QByteArray& answer)
{
    const qsizetype end = answer.indexOf('\n');
    if (end < 0)
        return answer.size() > 200 ? -1 : 0;
    if (answer.startsWith("E "))
        return end + 1;
    const QList<QByteArray> head = answer.left(end).split(' ');
    bool ok = head.size() == 6 && head[0] == "F";
    const qint64 bytesPerLine = ok ? head[4].toLongLong(&ok) : 0;
    const qint64 lines = ok ? head[5].toLongLong(&ok) : 0;
    if (!ok || bytesPerLine <= 0 || lines <= 0 || bytesPerLine * lines > (qint64(1) << 31))
        return -1;
    const qsizetype length = end + 1 + bytesPerLine * lines;
    return answer.size() >= length ? length : 0;
}

// Runs the helper and gives its answer once complete, or nothing when the helper gave up, or
// wrote nothing for the time given. The helper closes SANE after its answer; it is ended when
// that takes more than a moment, for a driver may never let it end at all.
QByteArray Ask(const QStringList& arguments, int quietMs, qsizetype (*complete)(const QByteArray&))
{
    if (!Installed())
        return {};
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    helper.start(Helper(), arguments, QIODevice::ReadOnly);
    QByteArray answer;
    qsizetype length = 0;
    if (helper.waitForStarted(quietMs)) {
        for (;;) {
            answer += helper.readAllStandardOutput();
            length = complete(answer);
            if (length != 0 || helper.state() != QProcess::Running ||
                !helper.waitForReadyRead(quietMs))
                break;
        }
        answer += helper.readAllStandardOutput();
        length = complete(answer);
    }
    if (helper.state() != QProcess::NotRunning && !helper.waitForFinished(kEndMs)) {
        helper.kill();
        helper.waitForFinished(kEndMs);
    }
    return length > 0 ? answer.left(length) : QByteArray();
}

// The frame's bytes as an image: grey or colour, 1, 8 or 16 bits a sample.
QImage ToImage(const SANE_Parameters& p, const QByteArray& data)
{
    const int width = p.pixels_per_line;
    const int lines = p.bytes_per_line > 0 ? int(data.size() / std::size_t(p.bytes_per_line)) : 0;
    if (width <= 0 || lines <= 0)
        return {};
    const bool colour = p.format == SANE_FRAME_RGB;
    if (!colour && p.format != SANE_FRAME_GRAY)
        return {};
    const qint64 samples = qint64(width) * (colour ? 3 : 1);
    const qint64 needed = (samples * (p.depth == 1 ? 1 : p.depth == 16 ? 16 : 8) + 7) / 8;
    if (needed > p.bytes_per_line)
        return {};
    QImage image(width, lines, colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    if (image.isNull())
        return {};
    for (int y = 0; y < lines; ++y) {
        const auto* in = reinterpret_cast<const unsigned char*>(data.constData()) +
                         std::size_t(y) * std::size_t(p.bytes_per_line);
        uchar* out = image.scanLine(y);
        for (qint64 i = 0; i < samples; ++i) {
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
// found a device. A look may run beside the window that asks whether to offer the scan.
QElapsedTimer& LastLookFoundNone()
{
    static QElapsedTimer since;
    return since;
}
QMutex& LastLookLock()
{
    static QMutex lock;
    return lock;
}

// A device plugged in later is looked for again after this while.
constexpr qint64 kLookAgainMs = 10000;

const QString kSection = QStringLiteral("Scanner");
const QString kChosen = QStringLiteral("Quelle");

} // namespace

std::vector<Device> DeviceList()
{
    std::vector<Device> list;
    const QList<QByteArray> lines = Ask({QStringLiteral("list")}, kListMs, ListLength).split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 4 && !fields[0].isEmpty())
            list.push_back({QString::fromLocal8Bit(fields[0]), QString::fromLocal8Bit(fields[1]),
                            QString::fromLocal8Bit(fields[2]), QString::fromLocal8Bit(fields[3])});
    }
    const QMutexLocker locked(&LastLookLock());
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
    if (!Installed())
        return false;
    const QMutexLocker locked(&LastLookLock());
    const QElapsedTimer& none = LastLookFoundNone();
    return !none.isValid() || none.hasExpired(kLookAgainMs);
}

void SetHelper(const QString& path)
{
    HelperPath() = path;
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
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    const QString name =
        device.isEmpty() ? [] { const auto list = DeviceList(); return list.empty() ? QString() : list.front().name; }() : device;
    if (name.isEmpty())
        return fail(QStringLiteral("SANE"));
    const QByteArray answer = Ask({QStringLiteral("scan"), name}, kScanMs, ScanLength);
    const qsizetype end = answer.indexOf('\n');
    const QList<QByteArray> head = answer.left(end).split(' ');
    if (end < 0 || head.isEmpty())
        return fail(QStringLiteral("SANE"));
    if (head[0] == "E")
        return fail(QString::fromLocal8Bit(answer.mid(2, end - 2)));
    bool ok = head[0] == "F" && head.size() == 6;
    int numbers[5] = {};
    for (int i = 0; ok && i < 5; ++i)
        numbers[i] = head[i + 1].toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("SANE"));
    SANE_Parameters parameters{};
    parameters.format = SANE_Frame(numbers[0]);
    parameters.depth = numbers[1];
    parameters.pixels_per_line = numbers[2];
    parameters.bytes_per_line = numbers[3];
    parameters.lines = numbers[4];
    const QByteArray bytes = answer.mid(end + 1);
    // A frame cut short is no picture.
    if (parameters.bytes_per_line <= 0 || parameters.lines <= 0 ||
        bytes.size() != qsizetype(parameters.lines) * parameters.bytes_per_line)
        return fail(QStringLiteral("SANE"));
    QImage image = ToImage(parameters, bytes);
    if (image.isNull())
        return fail(QStringLiteral("SANE"));
    return image;
}

} // namespace scanner
