/*
 * Reads the dialling codes line by line as Windows-1252 text and groups place lines under the
 * country line before them.
 */
#include "lookup/NationNr.h"

#include "platform/Windows1252.h"

#include <QIODevice>
#include <QRegularExpression>

std::vector<VorwahlLand> ReadNationNr(QIODevice& file)
{
    std::vector<VorwahlLand> countries;
    // Line ends count as separators too, so none sticks to the last field.
    static const QRegularExpression separators(QStringLiteral("[;\\r\\n]"));
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine(4096);
        const QStringList read =
            cp1252::Decode(std::string_view(bytes.constData(), size_t(bytes.size())))
                .split(separators, Qt::SkipEmptyParts);
        if (read.isEmpty())
            continue;
        // A short line leaves the rest empty: no code of the line before reaches another row.
        QStringList fields(5);
        for (qsizetype i = 0; i < read.size() && i < 5; ++i)
            fields[i] = read[i].trimmed();
        // A place line needs a blank as its first field: an empty one would be dropped by the
        // split and shift the others.
        const bool countryLine = !fields[0].isEmpty();
        if (countryLine) {
            countries.push_back(
                {.country = {fields[0], fields[1], fields[3], fields[4]}, .places = {}});
        } else if (!countries.empty()) {
            // Places take their name from the third field; those before the first country are
            // dropped.
            countries.back().places.push_back({fields[2], fields[1], fields[3], fields[4]});
        }
    }
    return countries;
}
