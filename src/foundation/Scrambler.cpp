/*
 * Hides bytes by exclusive-or with a key drawn from the text's length and an addend, which is why
 * the same call also restores them.
 */
#include "foundation/Scrambler.h"

#include "platform/Settings.h"

std::string ScrambleText(const std::string& bytes, unsigned char addend)
{
    const auto key = static_cast<unsigned char>((bytes.size() / 2 + addend) % 256);
    std::string out = bytes;
    for (char& c : out)
        c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
    return out;
}

std::string ScramblePassword(const std::string& bytes, unsigned char addend)
{
    long key = long(bytes.size() / 2) + addend;
    std::string out = bytes;
    for (size_t i = 0; i < out.size(); ++i) {
        const long sign = i % 2 == 0 ? 1 : -1;
        // The key depends on length and position, not on the bytes, so a second pass rebuilds the
        // same sequence. Four bytes with addend 1 start at 3 and use 2, 3, 6, 7.
        key = (key + long(i) * sign) ^ long(i + 1);
        out[i] = static_cast<char>(static_cast<unsigned char>(out[i]) ^ (key & 0xFF));
    }
    return out;
}

unsigned char ScramblerAddend()
{
    const Settings installation(Settings::Scope::Installation);
    return static_cast<unsigned char>(installation.Int(u"Sicherheit", u"Schluessel", 0x5A) & 0xFF);
}
