/*
 * Turns the header of a backup archive into one block of bytes and back, and ciphers that block.
 * Serialise writes a fixed first token, the password, recorder, date and remark, an empty token
 * and then one record per file; Parse splits the block at the same separators and relies on that
 * order. Stored keeps the separators out of the texts, without which the split would go wrong.
 * When writing, the block is serialised first and then passed through CipherHeader with the key
 * from ArchiveHeaderKey.
 */
#include "backup/Sicherungskopf.h"

#include "backup/Rc4.h"
#include "foundation/Separators.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"

namespace {

// The record separator stands between tokens and after each file record; the unit separator
// divides a record into path, date and size.
constexpr char kRecordSeparator = char(sep::BackupToken.unicode());
constexpr char kUnitSeparator = char(sep::BackupFilePart.unicode());
const QString kFirstToken = QStringLiteral("TVN Backup");
constexpr const char* kDefaultKey = "5c2e48d71b6f90e3c4a2587d1e0b3f62";

// Separators go first, so that spaces standing before a trailing one are then at the end and are
// cut too. Each character is encoded on its own, so one that Windows-1252 lacks becomes "_"
// without losing the rest.
std::string Stored(const QString& text)
{
    QString clean = text;
    clean.remove(sep::BackupToken);
    clean.remove(sep::BackupFilePart);
    while (clean.endsWith(u' '))
        clean.chop(1);
    std::string bytes;
    bytes.reserve(std::size_t(clean.size()));
    for (const QChar c : clean) {
        const std::string one = cp1252::Encode(QString(c));
        bytes += one.empty() ? std::string("_") : one;
    }
    return bytes;
}

// Gives one token more than there are separators, so an empty text yields one empty token. The
// tokens are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            tokens.push_back(text.substr(start));
            return tokens;
        }
        tokens.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<std::uint64_t> Number(std::string_view digits)
{
    // Nineteen digits at most reach 9999999999999999999, which still fits into 64 bits, so the sum
    // below cannot overflow.
    if (digits.empty() || digits.size() > 19)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + std::uint64_t(c - '0');
    }
    return value;
}

int HexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

std::optional<std::array<std::uint8_t, 16>> ParseKey(const QString& hex)
{
    if (hex.size() != 32)
        return std::nullopt;
    std::array<std::uint8_t, 16> key{};
    for (int i = 0; i < 16; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Two digits make a byte, the high one first: "3f" gives 3 * 16 + 15 = 63.
        key[std::size_t(i)] = std::uint8_t(high * 16 + low);
    }
    return key;
}

} // namespace

// 7 March 2024 becomes 20240307; 0 stands for no valid date, and Serialise writes it as an empty
// text.
long DateNumber(const QDate& date)
{
    return date.isValid() ? long(date.year()) * 10000 + date.month() * 100 + date.day() : 0;
}

// Does not check: 0 or 20240230 gives an invalid QDate, which Parse uses to find damaged dates.
QDate DateOfNumber(long yyyymmdd)
{
    return QDate(int(yyyymmdd / 10000), int(yyyymmdd / 100 % 100), int(yyyymmdd % 100));
}

std::string Sicherungskopf::Serialise() const
{
    std::string block = kFirstToken.toStdString();
    const auto token = [&](const std::string& text) {
        block += kRecordSeparator;
        block += text;
    };
    token(Stored(password));
    token(Stored(recorder));
    token(date ? std::to_string(date) : std::string());
    token(Stored(remark));
    // Token 5, left empty; Parse skips it and reads records from token 6 on.
    token({});
    block += kRecordSeparator;
    for (const Datei& file : files) {
        block += Stored(file.path);
        block += kUnitSeparator;
        if (file.date)
            block += std::to_string(file.date);
        block += kUnitSeparator;
        block += std::to_string(file.size);
        block += kRecordSeparator;
    }
    return block;
}

std::optional<Sicherungskopf> Sicherungskopf::Parse(std::string_view block)
{
    const std::vector<std::string_view> tokens = Split(block, kRecordSeparator);
    // With no files a block still splits into seven tokens: 0 to 5 and the empty one after the
    // last separator.
    if (tokens.size() < 7 || tokens[0] != "TVN Backup")
        return std::nullopt;
    Sicherungskopf header;
    header.password = cp1252::Decode(tokens[1]).trimmed();
    header.recorder = cp1252::Decode(tokens[2]);
    // An unreadable header date becomes 0 and does not reject the header.
    header.date = long(Number(tokens[3]).value_or(0));
    header.remark = cp1252::Decode(tokens[4]);
    // The records follow token 5; the block ends with a separator, so the last token is empty.
    for (std::size_t i = 6; i < tokens.size() && !tokens[i].empty(); ++i) {
        const std::vector<std::string_view> parts = Split(tokens[i], kUnitSeparator);
        // A record without exactly three parts, or without a readable size, rejects the whole
        // header; a bad date only marks its file.
        if (parts.size() != 3)
            return std::nullopt;
        const auto size = Number(parts[2]);
        if (!size)
            return std::nullopt;
        const auto date = Number(parts[1]);
        // An empty date is merely unknown, while 20240230 is damaged, and so is a written "0",
        // since Serialise leaves zero out. The upper bound is tested first, so the cast to long
        // stays in range.
        const bool dateDamaged = !parts[1].empty() && (!date || *date > 99999999 ||
                                                       !DateOfNumber(long(*date)).isValid());
        header.files.push_back(
            {cp1252::Decode(parts[0]), dateDamaged || !date ? 0 : long(*date), *size, dateDamaged});
    }
    return header;
}

std::array<std::uint8_t, 16> ArchiveHeaderKey()
{
    const QString section = QStringLiteral("Backup");
    const QString name = QStringLiteral("ArchiveHeaderKey");
    // The user's setting goes before the installation's. A value that is not 32 hex digits is
    // passed over like a missing one, and the built-in key comes last.
    for (const Settings::Scope scope : {Settings::Scope::User, Settings::Scope::Installation}) {
        const Settings settings(scope);
        if (settings.Contains(section, name))
            if (const auto key = ParseKey(settings.String(section, name).trimmed()))
                return *key;
    }
    // Dereferenced unchecked, so the built-in key must stay 32 hex digits.
    return *ParseKey(QString::fromLatin1(kDefaultKey));
}

// RC4 is symmetric: a second call with the same key restores the block. The state is set up afresh
// each time and the length does not change.
void CipherHeader(std::string& block, const std::array<std::uint8_t, 16>& key)
{
    Rc4State state;
    Rc4Init(key.data(), key.size(), state);
    Rc4Crypt(reinterpret_cast<std::uint8_t*>(block.data()), block.size(), state);
}
