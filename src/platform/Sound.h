// Sounds from wave files: the reminder's chime, the telephone's ring and its keys. A file is
// played to its end before the call returns, through the system's sound library (ALSA), which
// is loaded on the first sound; without it, or without a sound device, nothing is heard.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace sound {

// The samples of a wave file in 16-bit PCM, the only kind the program ships and plays.
struct Wave
{
    int rate = 0;
    int channels = 0;
    QByteArray samples; // interleaved, little-endian
};

// Reads a RIFF wave file's bytes; none for another kind of file or a damaged one.
std::optional<Wave> ReadWave(const QByteArray& bytes);

// Writes samples as a RIFF wave file.
QByteArray WriteWave(const Wave& wave);

// Plays the file and returns when it has been heard; false when it cannot be read or played.
bool PlayFile(const QString& path);

} // namespace sound
