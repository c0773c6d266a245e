// The tariff tables, damaged: countries and providers or none, never a crash, a hang or a huge
// allocation.
#include "communication/telephony/TarifDaten.h"
#include "support/Mutationen.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MutatedTariffs, EachFileGivesProvidersOrNone)
{
    QTemporaryDir folder;
    // The tables belong together: Fern.txt names Oesterreich.txt for 0043, and Anbieter.txt gives
    // names to the codes used in both.
    const std::pair<const char*, QByteArray> files[] = {
        {"Fern.txt", "0043;Oesterreich.txt\r\n1;-1;01011;4,9 ct\r\n-1;-1;01088;7 ct\r\n"},
        {"Oesterreich.txt", "2;10;01013;12 ct\r\n-1;-1;01088;9 ct\r\n"},
        {"Anbieter.txt", "01011;Erster\r\n01088;Zweiter;Info\r\n01013;Dritter\r\n"},
    };
    for (const auto& [name, content] : files) {
        // The file is closed at the end of each pass, which writes its content out before anything
        // reads it.
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString list = folder.filePath(QStringLiteral("Fern.txt"));
    for (const auto& [name, content] : files) {
        SCOPED_TRACE(name);
        const QString path = folder.filePath(QString::fromLatin1(name));
        EXPECT_GT(mutationen::PruefeDatei(
                      content, path,
                      [&](const QString&) {
                          // Reading starts from the list whichever table is damaged, and the
                          // results are ignored: returning at all is what counts. The two dates
                          // are a Sunday and a Monday, and 0049 has no row in the list.
                          tarif::ReadCountries(list);
                          tarif::Providers(list, QStringLiteral("0043"), QDate(2026, 12, 27), 10);
                          tarif::Providers(list, QStringLiteral("0049"), QDate(2026, 12, 28), 3);
                      }),
                  100);
        // The next round must find only its own table damaged, so this one gets its content back.
        QFile restore(path);
        ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
        restore.write(content);
    }
}
