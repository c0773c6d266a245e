/*
 * Reads a binary file of coordinates into memory and answers from it where a postal code lies and,
 * if possible, where a street lies within it. A 16-byte header holds the magic word and two
 * counts; 12-byte street records follow, then 12-byte postal-code records, then packed street
 * names. Open must succeed before a search can find anything. FindCoordinates starts from the
 * point of the postal code and refines it by a street record, whose name comes from the shared
 * place index or the file's own name area.
 */
#include "lookup/geo/GeoDatei.h"

#include "platform/Paths.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <limits>

// Copies the bytes because an offset need not be aligned. There is no range check here, so callers
// keep at + 4 within the file.
std::uint32_t GeoDatei::Word(std::size_t at) const
{
    std::uint32_t value = 0;
    std::memcpy(&value, m_file.data() + at, 4);
    return value;
}

bool GeoDatei::Open(const OrtsIndex& places, const SbDatei& sb, const QString& folder)
{
    // Closing first means that a failed opening leaves no data of an earlier file behind.
    Close();
    const QString dir = folder.isEmpty() ? QDir::currentPath() : folder;
    QFile file(paths::Resolve(QDir(dir).filePath(QStringLiteral("geo.bin"))));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    m_file.assign(bytes.constData(), size_t(bytes.size()));
    if (m_file.size() < 16 || Word(0) != Magic) {
        m_file.clear();
        return false;
    }
    // The counts fix where each block begins: 2 streets and 3 codes need 16 + 12 * 5 = 76 bytes.
    m_streets = Word(4);
    m_codes = Word(8);
    // The records must lie inside the file.
    if (16 + 12 * (std::uint64_t(m_streets) + m_codes) > m_file.size()) {
        m_file.clear();
        return false;
    }
    // Only the addresses are kept, so both objects must outlive the use of this one until Close.
    m_places = &places;
    m_sb = &sb;
    return true;
}

void GeoDatei::Close()
{
    m_file.clear();
    m_places = nullptr;
    m_sb = nullptr;
    m_streets = m_codes = 0;
}

// Binary search, which relies on the records ascending by code.
std::optional<QPoint> GeoDatei::FindPostalCode(std::uint32_t code) const
{
    if (!IsOpen())
        return std::nullopt;
    const std::size_t base = 16 + 12 * std::size_t(m_streets);
    std::uint32_t low = 0, high = m_codes;
    while (low < high) {
        const std::uint32_t mid = (low + high) / 2;
        const std::uint32_t here = Word(base + 12 * std::size_t(mid));
        if (here < code)
            low = mid + 1;
        else
            high = mid;
    }
    if (low >= m_codes || Word(base + 12 * std::size_t(low)) != code)
        return std::nullopt;
    const std::size_t at = base + 12 * std::size_t(low);
    return QPoint(std::int32_t(Word(at + 4)), std::int32_t(Word(at + 8)));
}

std::string GeoDatei::StreetName(std::size_t record) const
{
    // The top bit chooses the source of the name: 5 is entry 5 of the shared street names,
    // 0x80000010 is byte 16 of the area behind the records.
    const std::uint32_t reference = Word(16 + 12 * record + 4);
    if ((reference & 0x80000000u) == 0)
        return m_places->Streets().Name(int(reference));
    const std::size_t area = 16 + 12 * (std::size_t(m_streets) + m_codes);
    const std::size_t at = area + (reference & 0x7FFFFFFFu);
    if (at >= m_file.size())
        return {};
    const std::size_t end = std::min(m_file.find('\0', at), m_file.size());
    std::string name;
    m_sb->Unpack(std::string_view(m_file).substr(at, std::min<std::size_t>(end - at, 256)), name);
    return name;
}

std::optional<GeoDatei::Treffer> GeoDatei::FindCoordinates(const QString& place,
                                                           const QString& postalCode,
                                                           const QString& street) const
{
    if (!IsOpen())
        return std::nullopt;
    bool ok = false;
    // The number drops leading zeros, "01067" becoming 1067, while the index look-up below takes
    // the code as text.
    const std::uint32_t code = postalCode.trimmed().toUInt(&ok);
    const std::optional<QPoint> point = ok ? FindPostalCode(code) : std::nullopt;
    if (!point)
        return std::nullopt;
    // From here on a failed step still returns the postal code's point, with the street flag
    // false.
    Treffer hit{*point, false};
    QString name = place.trimmed();
    if (const qsizetype bracket = name.indexOf(QStringLiteral(" (")); bracket >= 0)
        name.truncate(bracket);
    const int placeIndex = m_places->FindPlace(cp1252::Encode(name));
    const int codeIndex = m_places->PostalCodes().FindExact(cp1252::Encode(postalCode.trimmed()));
    if (placeIndex < 0 || codeIndex < 0 || street.trimmed().isEmpty())
        return hit;
    // Code index 3 and place index 5 give 3 * 65536 + 5 = 196613.
    const std::uint32_t key =
        (std::uint32_t(codeIndex) % 65536) * 65536 + std::uint32_t(placeIndex) % 65536;
    const std::string wanted = cp1252::Encode(street.trimmed());
    // The records of the place, by their key, then by name.
    std::uint32_t low = 0, high = m_streets;
    while (low < high) {
        const std::uint32_t mid = (low + high) / 2;
        if (Word(16 + 12 * std::size_t(mid)) < key)
            low = mid + 1;
        else
            high = mid;
    }
    for (std::uint32_t r = low; r < m_streets && Word(16 + 12 * std::size_t(r)) == key; ++r) {
        if (NameCompare(StreetName(r), wanted, false) == 0) {
            // The offsets are unsigned and added to the code's point: x 1000 with dx 25 gives
            // 1025.
            std::uint16_t dx = 0, dy = 0;
            std::memcpy(&dx, m_file.data() + 16 + 12 * std::size_t(r) + 8, 2);
            std::memcpy(&dy, m_file.data() + 16 + 12 * std::size_t(r) + 10, 2);
            // A damaged point near the largest number has no street beside it.
            const qint64 x = qint64(hit.point.x()) + dx, y = qint64(hit.point.y()) + dy;
            if (x > std::numeric_limits<int>::max() || y > std::numeric_limits<int>::max())
                return hit;
            hit.point = QPoint(int(x), int(y));
            hit.street = true;
            return hit;
        }
    }
    return hit;
}

std::vector<std::pair<std::uint32_t, QPoint>> GeoDatei::AllPoints() const
{
    std::vector<std::pair<std::uint32_t, QPoint>> points;
    if (!IsOpen())
        return points;
    const std::size_t base = 16 + 12 * std::size_t(m_streets);
    for (std::uint32_t i = 0; i < m_codes; ++i) {
        const std::size_t at = base + 12 * std::size_t(i);
        points.emplace_back(Word(at),
                            QPoint(std::int32_t(Word(at + 4)), std::int32_t(Word(at + 8))));
    }
    return points;
}
