#include "lookup/geo/OrtsIndex.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <new>

namespace {

std::uint32_t Read(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, size_t(size));
    return value;
}

bool CaseBlindEqual(const std::string& a, const std::string& b)
{
    return QString::fromLatin1(a).compare(QString::fromLatin1(b), Qt::CaseInsensitive) == 0;
}

} // namespace

bool NamensListe::Attach(const std::string& file, std::uint32_t offset, Art art, const SbDatei& sb)
{
    m_file = &file;
    m_sb = &sb;
    m_art = art;
    m_entries.clear();
    if (std::size_t(offset) + 4 > file.size())
        return false;
    const std::uint32_t count = Read(file, offset, 4);
    if (count > file.size())
        return false;
    std::size_t at = std::size_t(offset) + 4;
    m_entries.reserve(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        std::size_t length = 0;
        switch (art) {
        case Art::Namen:
        case Art::Strassen:
            if (at >= file.size())
                return false;
            length = static_cast<unsigned char>(file[at]);
            if (length == 0)
                length = art == Art::Strassen ? 4 : 1;
            break;
        case Art::Orte:
            if (at + 2 > file.size())
                return false;
            length = Read(file, at, 2);
            if (length < 9)
                return false;
            break;
        case Art::Plz:
            if (at >= file.size())
                return false;
            length = 2 * std::size_t(static_cast<unsigned char>(file[at])) + 4;
            break;
        }
        if (at + length > file.size())
            return false;
        m_entries.push_back(std::uint32_t(at));
        at += length;
    }
    return true;
}

std::string NamensListe::Name(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    const std::size_t at = m_entries[size_t(index)];
    const std::string& file = *m_file;
    std::string name;
    switch (m_art) {
    case Art::Plz: {
        const std::uint32_t code = Read(file, at + 1, 3);
        std::string digits = std::to_string(code);
        if (code < 10000)
            digits.insert(digits.begin(), '0');
        return digits;
    }
    case Art::Orte: {
        const std::size_t length = Read(file, at, 2);
        std::string packed = file.substr(at + 9, length - 9);
        packed = packed.substr(0, packed.find('\0'));
        m_sb->Unpack(packed, name);
        if (name.size() == 2 && name[0] == '.')
            return name; // the classes of numbers without a place
        return name;
    }
    default: {
        const std::size_t length = static_cast<unsigned char>(file[at]);
        if (length <= 1)
            return {};
        std::string packed = file.substr(at + 1, length - 1);
        packed = packed.substr(0, packed.find('\0'));
        m_sb->Unpack(packed, name);
        return name;
    }
    }
}

int NamensListe::Find(const std::string& name) const
{
    if (name.empty() || m_entries.empty())
        return -1;
    if (m_art == Art::Namen || m_art == Art::Strassen)
        return SparseFind(name);
    if (m_art == Art::Plz) {
        std::string key = name;
        while (key.size() < 5)
            key.insert(key.begin(), '0');
        int low = 0, high = Count();
        while (low < high) {
            const int mid = (low + high) / 2;
            std::string here = Name(mid);
            while (here.size() < 5)
                here.insert(here.begin(), '0');
            if (here < key)
                low = mid + 1;
            else
                high = mid;
        }
        return low < Count() ? low : -1;
    }
    // Places: a lower bound after the ten classes at the front.
    int low = std::min(10, Count()), high = Count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (NameCompare(Name(mid), name, false) < 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low < Count() ? low : -1;
}

int NamensListe::SparseFind(const std::string& name) const
{
    // Binary search over every tenth entry, then a scan of the window around it.
    int low = 0, high = (Count() - 1) / 10;
    int probe = 0;
    while (low <= high) {
        const int mid = (low + high) / 2;
        probe = mid;
        const int r = NameCompare(Name(mid * 10), name, false);
        if (r == 0)
            return mid * 10;
        if (r < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    const int start = std::max(0, (probe - 1) * 10);
    for (int i = start; i < Count() && i < start + 21; ++i) {
        if (NameCompare(Name(i), name, false) > 0)
            return i - 1;
    }
    // The list ended inside the window: its last entry is the one sought, not "none".
    if (start + 21 >= Count())
        return Count() - 1;
    return -1;
}

int NamensListe::FindExact(const std::string& name) const
{
    const int at = Find(name);
    return at >= 0 && CaseBlindEqual(Name(at), name) ? at : -1;
}

int OrtsIndex::Load(const SbDatei& sb, const QString& folder)
{
    const QString dir = folder.isEmpty() ? QDir::currentPath() : folder;
    QFile file(paths::Resolve(QDir(dir).filePath(QStringLiteral("idx.bin"))));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    try {
        const QByteArray bytes = file.readAll();
        m_file.assign(bytes.constData(), size_t(bytes.size()));
    } catch (const std::bad_alloc&) {
        return 2;
    }
    if (m_file.size() < 64 || m_file.compare(0, 4, "VDX3") != 0) {
        m_file.clear();
        return 1;
    }
    const std::uint32_t streetTable = Read(m_file, 56, 4);
    if (std::size_t(streetTable) + 4 > m_file.size())
        return 3;
    const std::uint32_t lists = Read(m_file, streetTable, 4);
    const std::size_t firstOffset = std::size_t(streetTable) + 4 + 2 * std::size_t(lists);
    if (lists == 0 || lists > 300 || firstOffset + 4 > m_file.size())
        return 3;
    const bool ok =
        m_places.Attach(m_file, Read(m_file, 8, 4), NamensListe::Art::Orte, sb) &&
        m_postalCodes.Attach(m_file, Read(m_file, 12, 4), NamensListe::Art::Plz, sb) &&
        m_streets.Attach(m_file, Read(m_file, firstOffset, 4), NamensListe::Art::Strassen, sb);
    return ok ? 0 : 3;
}

int OrtsIndex::FindPlace(const std::string& name) const
{
    const int exact = m_places.FindExact(name);
    if (exact >= 0)
        return exact;
    const int near = m_places.Find(name);
    if (near < 0)
        return -1;
    std::string found = m_places.Name(near);
    const std::size_t bracket = found.find(" (");
    if (bracket != std::string::npos)
        found.resize(bracket);
    return NameCompare(found, name, false) == 0 ? near : -1;
}
