/*
 * Checks the closing message of an import against results made up by hand, so the wording is shown
 * to depend on the numbers and the cancel flag alone.
 */
#include "communication/addressbook/AdressbuchZufuegen.h"

#include <gtest/gtest.h>

TEST(AdressbuchZufuegen, SummaryCountsCarryThousandsPoints)
{
    using AdressbuchZufuegen::Ergebnis;
    struct Case
    {
        Ergebnis result;
        QString expected;
    };
    // Two cases share one result because each looks for another part of the same text. 1236912 -
    // 1234567 leaves 2345 passed over, which has four digits and takes no point.
    const Case cases[] = {
        {{.count = 1236912, .added = 1234567},
         u"Aktion erfolgreich beendet. Es wurden 1.234.567 Datensätze eingefügt."_qs},
        {{.count = 1236912, .added = 1234567}, u"\n2345 Dubletten oder"_qs},
        {{.count = 2345, .added = 0}, u"Kein Datensatz zugefügt. 2345 Dubletten"_qs},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(AdressbuchZufuegen::Summary(c.result).contains(c.expected))
            << AdressbuchZufuegen::Summary(c.result).toStdString();
    // A cancel passes over nothing: the records it left were not reached.
    EXPECT_EQ(AdressbuchZufuegen::Summary({.count = 5, .added = 0, .cancelled = true}),
              u"Aktion abgebrochen. Kein Datensatz zugefügt."_qs);
    EXPECT_EQ(AdressbuchZufuegen::Summary({.count = 0, .added = 0}),
              u"Kein Datensatz zugefügt."_qs);
}
