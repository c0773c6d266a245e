/*
 * Looks up countries and call providers in semicolon-separated text files, which are read anew on
 * each call. Providers goes through up to three tables: the list names the country's rate file,
 * the rate file gives access codes for a day type and hour, and the provider file turns each code
 * into a name. Missing fields are mostly read through value(), which gives an empty string instead
 * of failing.
 */
#include "communication/telephony/TarifDaten.h"

#include "platform/Paths.h"
#include "platform/Windows1252.h"

#include <QFile>
#include <QFileInfo>

namespace tarif {

namespace {

constexpr qsizetype kLineLength = 511;

// The lines of a file, each cut to the length the tables allow; none when it cannot be read.
std::optional<std::vector<QStringList>> ReadFields(const QString& path)
{
    QFile file(paths::Resolve(path));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<QStringList> lines;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine(64 * 1024);
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        // The cut counts bytes before decoding; Windows-1252 has one byte per character, so no
        // character is split.
        bytes.truncate(kLineLength);
        QStringList fields = cp1252::Decode(bytes.toStdString()).split(u';');
        for (QString& field : fields)
            field = field.trimmed();
        lines.push_back(fields);
    }
    return lines;
}

} // namespace

std::vector<Land> ReadCountries(const QString& rateList)
{
    std::vector<Land> countries;
    const auto lines = ReadFields(rateList);
    if (!lines)
        return countries;
    for (const QStringList& fields : *lines) {
        // Lines whose first field is no code, such as blank ones, are passed over.
        if (!fields.value(0).startsWith(QStringLiteral("00")))
            continue;
        countries.push_back({fields[0].left(4), fields.value(1).section(u'.', 0, 0).left(50)});
    }
    return countries;
}

std::optional<std::vector<Anbieter>> Providers(const QString& rateList, const QString& country,
                                               const QDate& day, int hour)
{
    const QString folder = QFileInfo(rateList).path();
    // The list itself serves as rate file when no line names another one for the country.
    QString rateFile = QFileInfo(rateList).fileName();
    if (const auto lines = ReadFields(rateList)) {
        for (const QStringList& fields : *lines) {
            if (fields.value(0) == country && !fields.value(1).isEmpty()) {
                rateFile = fields[1];
                break;
            }
        }
    }
    const auto rates = ReadFields(folder + u'/' + rateFile);
    const auto names = ReadFields(folder + QStringLiteral("/Anbieter.txt"));
    // A missing file gives no value, while files without a matching line give an empty list; the
    // dialog tells the two apart.
    if (!rates || !names)
        return std::nullopt;
    // Saturday and Sunday are day type 2, Monday to Friday type 1.
    const int dayType = day.dayOfWeek() >= 6 ? 2 : 1;
    std::vector<Anbieter> providers;
    for (const QStringList& fields : *rates) {
        if (fields.size() < 3)
            continue;
        bool dayOk = false, hourOk = false;
        const int lineDay = fields[0].toInt(&dayOk);
        const int lineHour = fields[1].toInt(&hourOk);
        // -1 stands for every day type or every hour. For a Wednesday at 14, lines with 1 and 14
        // or with -1 and 14 match, one with 2 and 14 does not. The flags matter because a text
        // that is no number converts to 0, which would pass as midnight.
        if (!dayOk || !hourOk || (lineDay != dayType && lineDay != -1) ||
            (lineHour != hour && lineHour != -1))
            continue;
        // A code without an entry in the provider file is left out; of several entries the first
        // counts.
        for (const QStringList& provider : *names) {
            if (provider.value(0) == fields[2]) {
                providers.push_back({provider.value(1), fields[2], fields.value(3)});
                break;
            }
        }
    }
    return providers;
}

} // namespace tarif
