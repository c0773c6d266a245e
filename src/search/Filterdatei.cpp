/*
 * Converts between the bytes of a filter file and its parts. Parse and Write mirror each other:
 * the address file in upper case, then fields, keywords, documents and, optionally, secondary
 * addresses.
 */
#include "search/Filterdatei.h"

#include "foundation/GermanText.h"
#include "platform/Windows1252.h"

#include <QStringList>

namespace {

const QChar kPart{char16_t(28)};

} // namespace

std::optional<Filterdatei> Filterdatei::Parse(const QByteArray& bytes)
{
    QString text = cp1252::Decode(std::string_view(bytes.constData(), size_t(bytes.size())));
    // Drops a line break or blanks after the last part. Character 28 is no white space to Qt, so
    // empty parts at the end still count: a name followed by three separators gives four parts.
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    const QStringList parts = text.split(kPart);
    if (parts.size() < 4 || parts[0].isEmpty())
        return std::nullopt;
    Filterdatei file;
    file.adressdatei = MakeUpperGerman(parts[0]);
    file.beschreibung = {.felder = parts[1],
                         .stichwoerter = parts[2],
                         .dokumente = parts[3],
                         .nebenadressen = parts.size() == 5 ? parts[4] : QString()};
    file.fuenfTeile = parts.size() == 5;
    return file;
}

std::optional<QByteArray> Filterdatei::Write(const QString& addressFile,
                                             const Suchbeschreibung& description, bool fifthPart)
{
    QString text = MakeUpperGerman(addressFile) + kPart + description.felder + kPart +
                   description.stichwoerter + kPart + description.dokumente;
    // Asked for but empty, the fifth part is a lone separator at the end, from which Parse again
    // counts five parts.
    if (fifthPart || !description.nebenadressen.isEmpty())
        text += kPart + description.nebenadressen;
    qsizetype bad = -1;
    const std::string bytes = cp1252::Encode(text, &bad);
    // One character outside Windows-1252 refuses the whole text, so no altered criterion is
    // stored.
    if (bad >= 0)
        return std::nullopt;
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}
