#include "lookup/geo/SbDatei.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>

#include <cstring>

namespace {

std::uint32_t Word(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value; // little-endian on every platform we build for
}

constexpr std::size_t kMaxName = 399;

} // namespace

bool SbDatei::Open(const QString& folder)
{
    const QString dir = folder.isEmpty() ? QDir::currentPath() : folder;
    return MapFile(paths::Resolve(QDir(dir).filePath(QStringLiteral("sb.bin"))));
}

bool SbDatei::MapFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return Load(std::string_view(bytes.constData(), size_t(bytes.size())));
}

bool SbDatei::Load(std::string_view bytes)
{
    m_frequent.clear();
    m_table.clear();
    m_fragments.clear();
    if (bytes.size() < 272 || Word(bytes, 0) != Signature)
        return false;
    const std::uint32_t count = Word(bytes, 8);
    // The count is the file's claim; the entries must be there.
    if (count > bytes.size() - 272)
        return false;
    m_table.assign(bytes.substr(16, 256));
    std::size_t at = 272;
    std::vector<std::string> entries;
    entries.reserve(count);
    for (std::uint32_t k = 0; k < count; ++k) {
        if (at >= bytes.size())
            return false;
        if (bytes[at] == 0) {
            entries.emplace_back();
            ++at;
            continue;
        }
        const std::size_t end = bytes.find('\0', at + 1);
        if (end == std::string_view::npos)
            return false;
        entries.emplace_back(bytes.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    if (!entries.empty())
        m_frequent = entries.front();
    m_fragments.assign(entries.begin() + (entries.empty() ? 0 : 1), entries.end());
    return true;
}

char SbDatei::Character(int i) const
{
    if (i < 12)
        return i < int(m_frequent.size()) ? m_frequent[size_t(i)] : '?';
    const int v = i - 12;
    return v < int(m_table.size()) ? m_table[size_t(v)] : '?';
}

bool SbDatei::Unpack(std::string_view packed, std::string& name) const
{
    name.clear();
    return UnpackCodes(packed, name, false, 0);
}

bool SbDatei::UnpackCodes(std::string_view packed, std::string& out, bool fragment, int depth) const
{
    const std::size_t codes = packed.size() * 2;
    std::size_t i = 0;
    const auto code = [&](std::size_t n) {
        const auto byte = static_cast<unsigned char>(packed[n / 2]);
        return n % 2 == 0 ? byte >> 4 : byte & 0x0F;
    };
    while (i < codes) {
        if (out.size() > kMaxName)
            return false;
        const int c = code(i++);
        if (c >= 1 && c <= 13) {
            out += Character(c - 1);
        } else if (c == 14) {
            if (i >= codes)
                return false;
            out += Character(12 + code(i++));
        } else if (c == 15) {
            if (i + 1 >= codes)
                return false;
            const int a = code(i++);
            const int b = code(i++);
            out += Character(12 + a + 16 * b);
        } else {
            if (fragment)
                return true; // a fragment ends at its first code 0
            if (i >= codes)
                return false;
            const int k = code(i++);
            if (k == 0)
                return true;
            if (depth > 0 || k > 7 || i + size_t(k) > codes)
                return false;
            long base = 0, power = 1;
            for (int n = 1; n < k; ++n) {
                power *= 15;
                base += power;
            }
            long value = 0;
            for (int n = 0; n < k; ++n) {
                const int d = code(i++);
                if (d < 1)
                    return false;
                value = value * 15 + (d - 1);
            }
            const long number = base + value;
            if (number < 0 || number >= long(m_fragments.size()))
                return false;
            if (!UnpackCodes(m_fragments[size_t(number)], out, true, depth + 1))
                return false;
        }
    }
    // Ran out of codes before the end code.
    return fragment;
}

std::string NormalisedName(std::string_view name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size() && out.size() < kMaxName; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c >= 'a' && c <= 'z')
            out += char(c - 32);
        else if (c == '-' || c == '!')
            out += ' ';
        else if ((c == '\'' || c == '"' || c == '(') && i == 0)
            continue;
        else if (c == ')')
            continue;
        else if (c == 0xC4 || c == 0xE4)
            out += "AE";
        else if (c == 0xD6 || c == 0xF6)
            out += "OE";
        else if (c == 0xDC || c == 0xFC)
            out += "UE";
        else if (c == 0xDF)
            out += "SS";
        else if (c == 0xE0 || c == 0xE1 || c == 0xE2)
            out += 'A';
        else if (c == 0xE8 || c == 0xE9 || c == 0xEA)
            out += 'E';
        else if (c == 0xEC || c == 0xED || c == 0xEE)
            out += 'I';
        else if (c == 0xF2 || c == 0xF3 || c == 0xF4)
            out += 'O';
        else if (c == 0xF9 || c == 0xFA || c == 0xFB)
            out += 'U';
        else
            out += char(c);
    }
    return out;
}

int NameCompare(std::string_view a, std::string_view b, bool prefix)
{
    std::string na = NormalisedName(a);
    const std::string nb = NormalisedName(b);
    if (prefix && na.size() > nb.size())
        na.resize(nb.size());
    const int r = na.compare(nb);
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}
