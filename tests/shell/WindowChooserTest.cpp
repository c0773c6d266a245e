// The window chooser lists the windows' titles; a path too long for the list loses its middle,
// so that the folder's start and the file name both stay in sight, with no scroll bar beside.
#include "shell/FensterWahlDialog.h"

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

TEST(WindowChooser, APathTooLongForTheListLosesItsMiddle)
{
    QStringList titles;
    for (int n = 0; n < 12; ++n)
        titles << QStringLiteral("/home/anna/Dokumente/Adressen/Kunden und Lieferanten %1/"
                                 "Adressbuch der Firma Bauer und Söhne.tvn")
                      .arg(n);
    FensterWahlDialog chooser(titles, nullptr);
    chooser.show();
    QApplication::processEvents();
    auto* list = chooser.findChild<QListWidget*>();
    ASSERT_TRUE(list);
    ASSERT_GT(list->fontMetrics().horizontalAdvance(titles.front()), list->viewport()->width());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(list->textElideMode(), Qt::ElideMiddle);
}
