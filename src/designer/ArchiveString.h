// The designers' snapshot text carried through a byte stream as one archived string: a length
// prefix (one byte below 255; else 255 and 16 bits below 65534; else 255, 65535 and 32 bits,
// little-endian) followed by the bytes without terminator.
#pragma once

#include <QByteArray>

class QIODevice;

bool WriteArchiveString(QIODevice& archive, const QByteArray& text);
// False when the stream ends before the length or the text is complete.
bool ReadArchiveString(QIODevice& archive, QByteArray& text);
