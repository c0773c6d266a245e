// Filter files, damaged: the filter for its address file or the message that says why not,
// never a crash, a hang or a huge allocation.
#include "search/FilterDateiWahl.h"
#include "search/Filterdatei.h"
#include "support/Mutationen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MutatedFilterFile, GivesTheFilterOrAMessage)
{
    const Suchbeschreibung description{.felder = QStringLiteral("'MÜLLER'$UPPER(NAME)"),
                                       .stichwoerter = QStringLiteral("VIP\x1F"
                                                                      "1"),
                                       .dokumente = QStringLiteral("Brief\x1F"
                                                                   "0"),
                                       .nebenadressen = QStringLiteral("ORT='Köln'")};
    const auto bytes = Filterdatei::Write(QStringLiteral("/daten/kunden.tvn"), description, true);
    ASSERT_TRUE(bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("filter.flt"));
    const int run = mutationen::PruefeDatei(*bytes, path, [](const QString& file) {
        ReadFilterFileFor(file, QStringLiteral("/daten/kunden.tvn"));
    });
    EXPECT_GT(run, 200);
}
