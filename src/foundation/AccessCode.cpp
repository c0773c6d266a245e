/*
 * Checks a typed code against the SHA-256 digest from the settings; StoredDigest turns an entry
 * without the prefix, or without 64 characters after it, into an empty string, which both checks
 * read as no code set up.
 */
#include "foundation/AccessCode.h"

#include "platform/Settings.h"

#include <QCryptographicHash>

namespace installation {
namespace {

const QString kSection = QStringLiteral("Sicherheit");
const QString kDigestPrefix = QStringLiteral("sha256:");

QString StoredDigest()
{
    const QString stored =
        Settings(Settings::Scope::Installation).String(kSection, u"Werkpasswort").trimmed();
    if (!stored.startsWith(kDigestPrefix, Qt::CaseInsensitive))
        return {};
    // Lower case like the output of toHex, since IsAccessCode compares exactly.
    const QString digest = stored.mid(kDigestPrefix.size()).toLower();
    return digest.size() == 64 ? digest : QString();
}

} // namespace

QString RecoveryId()
{
    return Settings(Settings::Scope::Installation).String(kSection, u"Verwalter-ID").trimmed();
}

bool HasAccessCode()
{
    return !RecoveryId().isEmpty() && !StoredDigest().isEmpty();
}

bool IsAccessCode(const QString& code)
{
    const QString digest = StoredDigest();
    // Empty input is refused before hashing, as even empty text has a digest.
    if (digest.isEmpty() || code.isEmpty())
        return false;
    const QByteArray typed =
        QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(typed) == digest;
}

} // namespace installation
