/*
 * Builds 16-bit waves in memory, takes them through sound::WriteWave and sound::ReadWave, and
 * checks that damaged or foreign data gives no wave, and that PlayFile refuses text and a missing
 * file.
 */
#include "platform/Sound.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Gives 16-bit values 0, 1, 2 and so on, low byte first, so that a lost or swapped byte shows: 400
// values are 800 bytes.
QByteArray Samples(int count)
{
    QByteArray samples;
    for (int i = 0; i < count; ++i) {
        samples.append(char(i & 0xFF));
        samples.append(char((i >> 8) & 0xFF));
    }
    return samples;
}

} // namespace

TEST(Sound, WaveFilesReadBackAndStrangersAreRefused)
{
    const sound::Wave wave{.rate = 22050, .channels = 2, .samples = Samples(400)};
    const QByteArray bytes = sound::WriteWave(wave);
    const auto read = sound::ReadWave(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rate, 22050);
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->samples, wave.samples);

    // A chunk the reader does not know is passed over.
    QByteArray extra = bytes.left(12) + QByteArray("LIST\x03\0\0\0abc\0", 12) + bytes.mid(12);
    // The chunk states 3 bytes but takes 4, as RIFF pads odd lengths; skipping just 3 would
    // misplace the next chunk.
    ASSERT_TRUE(sound::ReadWave(extra));
    EXPECT_EQ(sound::ReadWave(extra)->samples, wave.samples);

    // The offsets hold while WriteWave puts its format chunk first and the data chunk right after
    // it. The last entry claims far more data than follows.
    const QByteArray broken[] = {
        QByteArray("RIFF"),
        QByteArray(bytes).replace(8, 4, "AVI "),
        bytes.left(bytes.size() - 10),                             // data cut short
        QByteArray(bytes).replace(20, 2, QByteArray("\x03\0", 2)), // not PCM
        QByteArray(bytes).replace(34, 2, QByteArray("\x08\0", 2)), // 8-bit samples
        QByteArray(bytes).replace(40, 4, QByteArray("\xff\xff\xff\x7f", 4)),
    };
    for (const QByteArray& bad : broken)
        EXPECT_FALSE(sound::ReadWave(bad)) << bad.left(48).toHex().toStdString();
}

TEST(Sound, AFileThatIsNoSoundIsNotPlayed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("TERMIN.WAV");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no sound");
    file.close();
    EXPECT_FALSE(sound::PlayFile(path));
    EXPECT_FALSE(sound::PlayFile(dir.filePath("fehlt.wav")));
}
