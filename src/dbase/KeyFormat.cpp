/*
 * Converts expression values to the fixed-length bytes stored in an index and orders those bytes.
 * ForValue picks type and length from the expression's result, and Encode and Compare then switch
 * on that type, so both must work from the same format. Numbers become a biased exponent byte, a
 * byte with sign and digit count, and ten bytes of packed decimal digits. Neither numeric nor date
 * keys sort correctly as raw bytes, which is why Compare interprets them.
 */
#include "dbase/KeyFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace dbase {
namespace {

constexpr int kNumericKeyLength = 12;
constexpr int kMantissaBytes = 10;
constexpr int kExponentBias = 0x34;

// -1, 0 or 1 for a numeric key.
int SignOf(const unsigned char* key)
{
    // Looks at the digits alone, because a zero key still has its exponent and sign bytes filled.
    for (int i = 2; i < kNumericKeyLength; ++i) {
        if (key[i] != 0)
            return (key[1] & 0x80) ? -1 : 1;
    }
    return 0;
}

} // namespace

// Example: -12.5 prints as 1.250000000000000e+01, leaving digits 125 and exponent 1. Byte 0 is
// 0x34 + 2 = 0x36, byte 1 is 0x80 | 3 << 2 | 1 = 0x8D, and the digits follow as 0x12 0x50 and
// zeros.
std::string EncodeNumericKey(double number)
{
    std::string key(kNumericKeyLength, '\0');
    key[0] = static_cast<char>(kExponentBias);
    key[1] = 0x01;
    // Zero, infinities and NaN all get the key without digits, which Compare treats as zero.
    if (!std::isfinite(number) || number == 0)
        return key;
    char text[64];
    std::snprintf(text, sizeof text, "%.15e", std::fabs(number)); // d.ddddddddddddddde+XX
    std::string digits;
    for (const char* p = text; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            digits += *p;
    }
    const int exponent = std::atoi(std::strchr(text, 'e') + 1);
    // Trailing zeros go so that the count in byte 1 covers significant digits only; one digit is
    // kept at least.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // The number of digits before the decimal point, held to -52 through 203 so that the biased
    // sum fits one byte.
    const int before = std::clamp(exponent + 1, -kExponentBias, 255 - kExponentBias);
    key[0] = static_cast<char>(kExponentBias + before);
    key[1] =
        static_cast<char>((number < 0 ? 0x80 : 0) | (static_cast<int>(digits.size()) << 2) | 0x01);
    for (std::size_t i = 0; i < digits.size() && i < 2 * kMantissaBytes; ++i) {
        const int nibble = digits[i] - '0';
        auto& byte = reinterpret_cast<unsigned char&>(key[2 + i / 2]);
        byte |= static_cast<unsigned char>(i % 2 == 0 ? nibble << 4 : nibble);
    }
    return key;
}

// Reads all 20 digits as one integer and scales it back: for 12.5 that is 125 followed by 17
// zeros, times 10 to the power 2 - 20. A key that is too short gives 0.
double DecodeNumericKey(std::string_view key)
{
    if (key.size() < kNumericKeyLength)
        return 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    double mantissa = 0;
    for (int i = 0; i < 2 * kMantissaBytes; ++i) {
        const int nibble = i % 2 == 0 ? k[2 + i / 2] >> 4 : k[2 + i / 2] & 0x0F;
        mantissa = mantissa * 10 + nibble;
    }
    const int before = static_cast<int>(k[0]) - kExponentBias;
    const double value = mantissa * std::pow(10.0, before - 2 * kMantissaBytes);
    return (k[1] & 0x80) ? -value : value;
}

KeyFormat KeyFormat::ForValue(ValueType type, int characterLength)
{
    KeyFormat format;
    switch (type) {
    case ValueType::Character:
        format.type = KeyType::Character;
        format.length = characterLength;
        break;
    case ValueType::Number:
        format.type = KeyType::Numeric;
        format.length = kNumericKeyLength;
        break;
    case ValueType::Date:
        format.type = KeyType::Date;
        format.length = 8;
        break;
    case ValueType::Logical:
        format.type = KeyType::Character;
        format.length = 1;
        format.logical = true;
        break;
    }
    return format;
}

std::string KeyFormat::SearchKey(const Value& value) const
{
    // The result may be shorter than a key, so Compare must get a prefixLength no larger than its
    // size. "AB" with prefix 2 then equals every key beginning with AB.
    if (type == KeyType::Character && !logical && value.type == ValueType::Character)
        return value.text.substr(0, static_cast<std::size_t>(length));
    return Encode(value);
}

std::string KeyFormat::Encode(const Value& value) const
{
    switch (type) {
    case KeyType::Character: {
        if (logical)
            return value.logical ? "T" : "F";
        std::string key = value.text;
        key.resize(static_cast<std::size_t>(length), ' ');
        return key;
    }
    case KeyType::Numeric:
        return EncodeNumericKey(value.number);
    case KeyType::Date: {
        const double day = value.number;
        std::string key(8, '\0');
        std::memcpy(key.data(), &day, 8); // little-endian, as the file format has it
        return key;
    }
    }
    return {};
}

int KeyFormat::Compare(const char* a, const char* b, int prefixLength) const
{
    switch (type) {
    case KeyType::Character:
        return std::memcmp(a, b, static_cast<std::size_t>(std::min(prefixLength, length)));
    case KeyType::Numeric: {
        const auto* x = reinterpret_cast<const unsigned char*>(a);
        const auto* y = reinterpret_cast<const unsigned char*>(b);
        const int sx = SignOf(x), sy = SignOf(y);
        if (sx != sy)
            return sx < sy ? -1 : 1;
        if (sx == 0)
            return 0;
        // With equal signs the exponent decides first: 2 has 0x35 and 10 has 0x36, though the
        // digits of 2 are larger. The digit count in byte 1 is left out of the comparison.
        int c = static_cast<int>(x[0]) - static_cast<int>(y[0]);
        if (c == 0)
            c = std::memcmp(x + 2, y + 2, kMantissaBytes);
        // For two negative numbers the larger magnitude is the smaller value, so the order is
        // reversed.
        return sx < 0 ? -c : c;
    }
    case KeyType::Date: {
        double x, y;
        // Copied out because a key inside a page need not be aligned for a double.
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
    return 0;
}

} // namespace dbase
