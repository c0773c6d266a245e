/*
 * Packs the page size and margins into little-endian 32-bit numbers and takes them out again. The
 * first twelve bytes end with the total length; after them each record gives its type, the size of
 * its content and the content. Read checks the start through Length and then walks the records up
 * to that length.
 */
#include "wordprocessing/formats/PageSettingsHeader.h"

#include <QtEndian>

namespace {

constexpr quint32 PageSizeRecord = 3;
constexpr quint32 MarginsRecord = 4;

void Append(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint32 At(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

} // namespace

namespace PageSettingsHeader {

QByteArray Write(const TextSeite& page)
{
    QByteArray out;
    Append(out, Magic);
    Append(out, 1);
    Append(out, 0); // the length, set below
    Append(out, PageSizeRecord);
    Append(out, 8);
    Append(out, static_cast<quint32>(page.breite));
    Append(out, static_cast<quint32>(page.hoehe));
    Append(out, MarginsRecord);
    Append(out, 16);
    for (const int margin : {page.links, page.oben, page.rechts, page.unten})
        Append(out, static_cast<quint32>(margin));
    // The size is final only here: 12 bytes of start, 8 + 8 for the page size and 8 + 16 for the
    // margins make 52.
    qToLittleEndian(static_cast<quint32>(out.size()), out.data() + 8);
    return out;
}

std::optional<quint32> Length(const QByteArray& start)
{
    if (start.size() < 12 || At(start, 0) != Magic || At(start, 8) < 12)
        return std::nullopt;
    return At(start, 8);
}

std::optional<quint32> Read(const QByteArray& bytes, TextSeite& page)
{
    const auto length = Length(bytes);
    if (!length || *length > static_cast<quint64>(bytes.size()))
        return std::nullopt;
    qint64 at = 12;
    while (at + 8 <= *length) {
        const quint32 type = At(bytes, at);
        const quint32 size = At(bytes, at + 4);
        at += 8;
        // A record that claims more than the header has left ends the walk, so no value comes from
        // behind it.
        if (static_cast<qint64>(size) > *length - at)
            break;
        const auto value = [&](int i) { return static_cast<int>(At(bytes, at + 4 * i)); };
        // A zero or negative side leaves the size as it was.
        if (type == PageSizeRecord && size == 8 && value(0) > 0 && value(1) > 0) {
            page.breite = value(0);
            page.hoehe = value(1);
        } else if (type == MarginsRecord && size == 16) {
            page.links = value(0);
            page.oben = value(1);
            page.rechts = value(2);
            page.unten = value(3);
        }
        at += size;
    }
    page.Normalize();
    return length;
}

} // namespace PageSettingsHeader
