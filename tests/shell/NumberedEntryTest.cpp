// The numbered entries of the window list and the last files stay on the screen and read as the
// file they stand for.
#include "shell/CMainFrame.h"

#include <QApplication>

#include <gtest/gtest.h>

// The width bounds the path alone. Its middle gives way, so the root folder and the file's name
// both stay readable.
TEST(NumberedEntry, ALongPathLosesItsMiddleAndAnAmpersandShowsAsItself)
{
    const QFontMetrics metrics(QApplication::font());
    const QString folder = QStringLiteral("/daten/Kundenverwaltung_Niederlassung_Sueddeutschland_"
                                          "Bereich_Vertrieb_Innendienst/Archiv_der_Jahre_2019_bis_"
                                          "2026_mit_allen_Ansprechpartnern");
    const int width = 400;

    // This path fits in 400 pixels and comes back whole behind its number.
    const QString shortName = QStringLiteral("/daten/Kunden.tvn");
    EXPECT_EQ(CMainFrame::NumberedEntry(1, shortName, metrics, width), u"&1 /daten/Kunden.tvn");

    const QString longName = folder + QStringLiteral("/Nord/Kunden.tvn");
    const QString entry = CMainFrame::NumberedEntry(2, longName, metrics, width);
    EXPECT_TRUE(entry.startsWith(u"&2 /daten/")) << entry.toStdString();
    EXPECT_TRUE(entry.endsWith(u"Nord/Kunden.tvn")) << entry.toStdString();
    // The first three characters, "&2 ", are the number with its access key and do not count
    // towards the width.
    EXPECT_LE(metrics.horizontalAdvance(entry.mid(3)), width) << entry.toStdString();

    // A single "&" in a menu text marks the access key, so the one in the path is doubled, while
    // the one before the 3 stays single.
    EXPECT_EQ(
        CMainFrame::NumberedEntry(3, QStringLiteral("/daten/Müller & Söhne.tvn"), metrics, width),
        u"&3 /daten/Müller && Söhne.tvn");
}
