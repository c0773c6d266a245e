/*
 * Stores a byte string behind a length prefix of one, three or seven bytes, where the values 255
 * and 65535 announce that a wider length follows.
 */
#include "designer/ArchiveString.h"

#include <QIODevice>

namespace {

void PutLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// On a short read the value is left unchanged.
bool GetLittleEndian(QIODevice& in, int bytes, quint32& value)
{
    const QByteArray raw = in.read(bytes);
    if (raw.size() != bytes)
        return false;
    value = 0;
    // Without the quint8 cast a byte from 128 up could be sign-extended and set all higher bits.
    for (int i = 0; i < bytes; ++i)
        value |= quint32(quint8(raw[i])) << (8 * i);
    return true;
}

} // namespace

bool WriteArchiveString(QIODevice& archive, const QByteArray& text)
{
    QByteArray prefix;
    const auto length = quint32(text.size());
    if (length < 255) {
        PutLittleEndian(prefix, length, 1);
    } else if (length < 65534) {
        // A length of 300 is written as 255, 44, 1; a length of 255 also takes this form, since
        // the single byte 255 is the marker.
        PutLittleEndian(prefix, 255, 1);
        PutLittleEndian(prefix, length, 2);
    } else {
        PutLittleEndian(prefix, 255, 1);
        PutLittleEndian(prefix, 65535, 2);
        PutLittleEndian(prefix, length, 4);
    }
    return archive.write(prefix) == prefix.size() && archive.write(text) == text.size();
}

bool ReadArchiveString(QIODevice& archive, QByteArray& text)
{
    quint32 length = 0;
    if (!GetLittleEndian(archive, 1, length))
        return false;
    if (length == 255) {
        if (!GetLittleEndian(archive, 2, length))
            return false;
        if (length == 65535 && !GetLittleEndian(archive, 4, length))
            return false;
    }
    // The text is overwritten even when too few bytes arrive and the result is false.
    text = archive.read(qint64(length));
    return text.size() == qsizetype(length);
}
