// Writes the sounds that ship with the program into a folder: the appointment reminder's chime
// (TERMIN.WAV), the telephone's ring (TELEFON.WAV) and the tones of its keys (KEY_0.WAV to
// KEY_9.WAV, the pairs of frequencies that telephone keys send).
//
//     make-sounds FOLDER

#include "platform/Sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;

struct Tone
{
    double frequency;
    double level; // of full scale
};

// Sums the tones for the given seconds; a decay shapes a struck bell, without one the tone
// holds. Every sound fades in and out over 10 ms so that it starts and stops without a click.
std::vector<double> Sound(const std::vector<Tone>& tones, double seconds, double decay)
{
    const int count = int(seconds * kRate);
    std::vector<double> samples(std::size_t(count), 0.0);
    const double fade = 0.010 * kRate;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        double value = 0;
        for (const Tone& tone : tones)
            value += tone.level * std::sin(2 * std::numbers::pi * tone.frequency * t);
        double envelope = decay > 0 ? std::exp(-t * decay) : 1.0;
        envelope *= std::min({1.0, i / fade, (count - i) / fade});
        samples[std::size_t(i)] = value * envelope;
    }
    return samples;
}

void Append(std::vector<double>& to, const std::vector<double>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

bool Write(const QString& path, const std::vector<double>& samples)
{
    sound::Wave wave{.rate = kRate, .channels = 1, .samples = {}};
    wave.samples.reserve(qsizetype(samples.size() * 2));
    for (const double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32000));
        wave.samples.append(char(value & 0xFF));
        wave.samples.append(char((value >> 8) & 0xFF));
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(sound::WriteWave(wave)) > 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: make-sounds FOLDER\n");
        return 1;
    }
    const QDir folder(arguments[1]);
    if (!QDir().mkpath(folder.path()))
        return 1;

    // A soft two-note chime, as a small bell gives it, with a quiet upper partial.
    std::vector<double> chime = Sound({{659.3, 0.35}, {1318.5, 0.06}}, 0.45, 6.0);
    Append(chime, Sound({{523.3, 0.35}, {1046.5, 0.06}}, 0.9, 4.0));

    // Two short bursts of a ringing bell: a tone beating against its neighbour.
    std::vector<double> ring;
    for (int burst = 0; burst < 2; ++burst) {
        Append(ring, Sound({{425.0, 0.25}, {450.0, 0.25}}, 0.4, 0.0));
        Append(ring, std::vector<double>(std::size_t(0.2 * kRate), 0.0));
    }

    // The keys: a row frequency and a column frequency each.
    const double rows[] = {697, 770, 852, 941};
    const double columns[] = {1209, 1336, 1477};
    bool ok = Write(folder.filePath(QStringLiteral("TERMIN.WAV")), chime) &&
              Write(folder.filePath(QStringLiteral("TELEFON.WAV")), ring);
    for (int digit = 0; digit <= 9 && ok; ++digit) {
        const int row = digit == 0 ? 3 : (digit - 1) / 3;
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        ok = Write(folder.filePath(QStringLiteral("KEY_%1.WAV").arg(digit)),
                   Sound({{rows[row], 0.3}, {columns[column], 0.3}}, 0.12, 0.0));
    }
    if (!ok)
        std::fprintf(stderr, "make-sounds: cannot write into %s\n", qPrintable(folder.path()));
    return ok ? 0 : 1;
}
