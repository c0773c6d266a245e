/*
 * Converts between wave files and raw samples, and plays a file while the caller waits. PlayFile
 * passes the file's bytes through ReadWave, which admits only 16-bit PCM with one or two channels,
 * and hands the samples to the functions that Alsa::Get looked up. Numbers are read and written as
 * little-endian on any machine.
 */
#include "platform/Sound.h"

#include <QFile>
#include <QLibrary>
#include <QtEndian>

#include <cstdint>

namespace sound {
namespace {

// Does not check the range: the caller makes sure that four bytes exist at the position.
std::uint32_t U32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

std::uint16_t U16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

void PutU32(QByteArray& bytes, std::uint32_t value)
{
    char b[4];
    qToLittleEndian(value, b);
    bytes.append(b, 4);
}

void PutU16(QByteArray& bytes, std::uint16_t value)
{
    char b[2];
    qToLittleEndian(value, b);
    bytes.append(b, 2);
}

// The few calls of the sound library that playing a file needs, with the library's own
// numbers for 16-bit little-endian samples and interleaved access.
struct Alsa
{
    using Open = int (*)(void**, const char*, int, int);
    using SetParams = int (*)(void*, int, int, unsigned, unsigned, int, unsigned);
    using WriteFrames = long (*)(void*, const void*, unsigned long);
    using Recover = int (*)(void*, int, int);
    using Simple = int (*)(void*);
    static constexpr int kPlayback = 0;
    static constexpr int kS16Le = 2;
    static constexpr int kInterleaved = 3;

    Open open = nullptr;
    SetParams setParams = nullptr;
    WriteFrames writeFrames = nullptr;
    Recover recover = nullptr;
    Simple drain = nullptr;
    Simple close = nullptr;

    static const Alsa* Get()
    {
        // Runs once, so a failed load is not tried again. The library stays loaded after the
        // QLibrary object is gone, which keeps the pointers valid.
        static const Alsa alsa = [] {
            Alsa a;
            QLibrary library(QStringLiteral("asound"), 2);
            if (!library.load())
                return a;
            a.open = reinterpret_cast<Open>(library.resolve("snd_pcm_open"));
            a.setParams = reinterpret_cast<SetParams>(library.resolve("snd_pcm_set_params"));
            a.writeFrames = reinterpret_cast<WriteFrames>(library.resolve("snd_pcm_writei"));
            a.recover = reinterpret_cast<Recover>(library.resolve("snd_pcm_recover"));
            a.drain = reinterpret_cast<Simple>(library.resolve("snd_pcm_drain"));
            a.close = reinterpret_cast<Simple>(library.resolve("snd_pcm_close"));
            return a;
        }();
        // One missing function rules out the whole table, so users of it need not test single
        // pointers.
        const bool complete = alsa.open && alsa.setParams && alsa.writeFrames && alsa.recover &&
                              alsa.drain && alsa.close;
        return complete ? &alsa : nullptr;
    }
};

} // namespace

std::optional<Wave> ReadWave(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    Wave wave;
    int bits = 0;
    bool format = false;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        // Held in 64 bits, so that a large length stays positive in the comparison below.
        const qint64 length = U32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (length > bytes.size() - body)
            return std::nullopt;
        if (id == "fmt ") {
            // The 16 bytes cover every field read below, up to the sample size at offset 14.
            if (length < 16 || U16(bytes, body) != 1) // plain PCM only
                return std::nullopt;
            wave.channels = U16(bytes, body + 2);
            wave.rate = int(U32(bytes, body + 4));
            bits = U16(bytes, body + 14);
            format = true;
        } else if (id == "data") {
            // The format has to come before the data. At least one channel also keeps the
            // remainder below from dividing by zero.
            if (!format || bits != 16 || wave.channels < 1 || wave.channels > 2 ||
                wave.rate < 1000 || wave.rate > 192000)
                return std::nullopt;
            // Cuts an incomplete last frame: 10 bytes of stereo, at 4 bytes a frame, become 8.
            wave.samples = bytes.mid(body, length - length % (2 * wave.channels));
            return wave;
        }
        // Chunks start at even offsets: a body at 20 with 5 bytes puts the next header at 26.
        // Unknown chunks are skipped this way.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

QByteArray WriteWave(const Wave& wave)
{
    QByteArray bytes("RIFF");
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the data
    // header, then the samples. 100 bytes of samples give 136.
    PutU32(bytes, std::uint32_t(36 + wave.samples.size()));
    bytes.append("WAVEfmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1);
    PutU16(bytes, std::uint16_t(wave.channels));
    PutU32(bytes, std::uint32_t(wave.rate));
    // Bytes per second, then bytes per frame: 44100 Hz in stereo gives 176400 and 4.
    PutU32(bytes, std::uint32_t(wave.rate * wave.channels * 2));
    PutU16(bytes, std::uint16_t(wave.channels * 2));
    PutU16(bytes, 16);
    bytes.append("data");
    PutU32(bytes, std::uint32_t(wave.samples.size()));
    bytes.append(wave.samples);
    return bytes;
}

bool PlayFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const std::optional<Wave> wave = ReadWave(file.readAll());
    const Alsa* alsa = wave ? Alsa::Get() : nullptr;
    if (!alsa)
        return false;
    void* pcm = nullptr;
    if (alsa->open(&pcm, "default", Alsa::kPlayback, 0) < 0)
        return false;
    // Lets ALSA resample when the device lacks the rate, with a latency of 200000 microseconds.
    bool played = alsa->setParams(pcm, Alsa::kS16Le, Alsa::kInterleaved, unsigned(wave->channels),
                                  unsigned(wave->rate), 1, 200000) >= 0;
    const unsigned long frameBytes = 2ul * unsigned(wave->channels);
    const char* data = wave->samples.constData();
    // ALSA counts frames, not bytes: 8000 bytes of stereo are 2000 frames.
    unsigned long left = static_cast<unsigned long>(wave->samples.size()) / frameBytes;
    while (played && left > 0) {
        long written = alsa->writeFrames(pcm, data, left);
        // A successful recovery, after an underrun for instance, returns 0, so the position stays
        // and the same frames are offered again.
        if (written < 0)
            written = alsa->recover(pcm, int(written), 1);
        if (written < 0) {
            played = false;
            break;
        }
        // A write may take fewer frames than offered; the loop goes on with the rest.
        data += static_cast<unsigned long>(written) * frameBytes;
        left -= static_cast<unsigned long>(written);
    }
    // Waits until the buffered frames are heard; closing at once would cut off the end.
    if (played)
        alsa->drain(pcm);
    alsa->close(pcm);
    return played;
}

} // namespace sound
