/*
 * Prints list controls to PDF files and checks what reaches the paper. Each test fills a list and
 * prints it through PrintToPdf; the file is then read back either as text per page by PdfPages or
 * as the position of a single word by PdfWordBox. The tests cover titles and footers, selection,
 * wrapping, hidden columns, cancelling and column widths that must not depend on the size on
 * screen. The cancel tests go through the BusyState instance shared by the whole process, so they
 * set it before printing and clear it afterwards.
 */
#include "foundation/LLocale.h"
#include "foundation/controls/lists/ColumnProportions.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LProgressDialog.h"
#include "platform/TempFolder.h"
#include "support/Printed.h"

#include <QApplication>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Lets pdftotext write to its standard output ("-") with the layout kept, so that cells of one row
// stay on one text line. If the tool gives no output, the result is an empty list, and the page
// count checks of the callers fail.
QStringList PdfPages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar(u'\f'));
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Two pages give "one\ftwo\f" and three pieces; without this the page counts would be
    // one too high.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString PrintToPdf(LListCtrl& list, const QString& name)
{
    const QString pdf = TempFolder::Path() + u'/' + name;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. The path is returned even when printing fails.
    EXPECT_TRUE(list.PrintTo(printer));
    return pdf;
}

// Three columns of long contact texts, rows of them.
void FillContacts(LListCtrl& list, int rows)
{
    // The widths stand in the ratio 3:2:1 and add up to 600; the two tests on list width rely on
    // these numbers.
    list.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 300);
    list.InsertColumn(1, QStringLiteral("Funktion im Unternehmen"), Qt::AlignLeft, 200);
    list.InsertColumn(2, QStringLiteral("Telefon"), Qt::AlignLeft, 100);
    for (int i = 0; i < rows; ++i)
        list.AddItem({QStringLiteral("Steuerbüro Bauer und Partner %1 Gesellschaft mit "
                                     "beschränkter Haftung")
                          .arg(i),
                      QStringLiteral("Leitung des Einkaufs und der Buchhaltung"),
                      QStringLiteral("0511 55569%1").arg(i)});
}

// The text of the list's printout, shown at the width given, without the time of printing.
QString PrintedAtWidth(LListCtrl& list, int width, const QString& name)
{
    list.resize(width, 300);
    list.show();
    // Lets the pending resize and layout events run, so that the columns have taken their widths
    // for the new size before printing.
    QApplication::processEvents();
    // The time is cut out because two printouts that are compared may fall into different minutes.
    // The pages are joined, so a different page break alone shows only through the headings and
    // footers it moves.
    return PdfPages(PrintToPdf(list, name))
        .join(QString())
        .remove(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d")));
}

} // namespace

TEST(ListPrinting, SortedListPrintsHeadingsAndFooterOnEveryPage)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Nachname"), Qt::AlignLeft, 150);
    list.InsertColumn(1, QStringLiteral("Ort"), Qt::AlignLeft, 150);
    list.InsertColumn(2, QStringLiteral("Nummer"), Qt::AlignRight, 60);
    // Without this the column would be compared as text, where "99" comes before "149" in
    // descending order.
    list.AddNumericColumn(2);
    for (int i = 0; i < 150; ++i)
        list.AddItem({QStringLiteral("Kunde%1").arg(i, 3, 10, QChar(u'0')),
                      i % 2 ? QStringLiteral("Köln") : QStringLiteral("Düsseldorf"),
                      QString::number(i)});
    list.SortByColumn(2, false); // descending: 149 first
    list.SetPrintTitles(QStringLiteral("Kundenliste"), QStringLiteral("Alle Kunden"));

    const QStringList pages = PdfPages(PrintToPdf(list, QStringLiteral("liste.pdf")));
    // At least three pages give a first, a middle and a last one, so the loop also covers a page
    // that is neither start nor end.
    ASSERT_GE(pages.size(), 3);
    const QString today = LLocale::CurrentDateText();
    for (int page = 0; page < pages.size(); ++page) {
        const QString& text = pages[page];
        EXPECT_TRUE(text.contains(QStringLiteral("Kundenliste"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Nachname"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Nummer"))) << page;
        EXPECT_TRUE(
            text.contains(QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages.size())))
            << page;
        EXPECT_TRUE(text.contains(today)) << page;
    }
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Alle Kunden")));
    EXPECT_LT(pages[0].indexOf(QStringLiteral("Kunde149")),
              pages[0].indexOf(QStringLiteral("Kunde148")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Kunde000")));
    // Every row is printed exactly once.
    const QString all = pages.join(QString());
    // The first, a middle and the last number stand for all rows; a row repeated or lost at a page
    // break would give a count other than 1.
    for (int i : {0, 57, 149})
        EXPECT_EQ(all.count(QStringLiteral("Kunde%1").arg(i, 3, 10, QChar(u'0'))), 1) << i;
}

TEST(ListPrinting, SelectedRowsOnlyAndTheParentsTitle)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Nebenadressen"));
    // The window is the parent and deletes the list, so there is no delete here. No print titles
    // are set, which makes the window title the heading of the page.
    auto* list = new LListCtrl(&window);
    list->InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 200);
    for (const char16_t* name : {u"Abel", u"Brandt", u"Christ", u"Dorn"})
        list->AddItem({QString::fromUtf16(name)});
    list->SelectRow(1);
    // The second argument adds row 3 to the selection, so that row 1 stays selected too.
    list->SelectRow(3, true);

    const QStringList pages = PdfPages(PrintToPdf(*list, QStringLiteral("auswahl.pdf")));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Nebenadressen")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Brandt")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Dorn")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Abel")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Seite 1 von 1")));
}

TEST(ListPrinting, LongCellTextsWrapIntoTallerRows)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Notiz"), Qt::AlignLeft, 100);
    list.InsertColumn(1, QStringLiteral("Name"), Qt::AlignLeft, 400);
    list.AddItem({QStringLiteral("Anruf wegen der Rechnung vom Dienstag zurück"),
                  QStringLiteral("Schmidt")});
    const QStringList pages = PdfPages(PrintToPdf(list, QStringLiteral("umbruch.pdf")));
    ASSERT_EQ(pages.size(), 1);
    // The words are all there, on more than one line.
    const QStringList lines = pages[0].split(u'\n');
    // "Anruf" is the first word of the cell and "zurück" the last. On one unwrapped line they
    // would count once, giving 1; wrapped they stand on different lines and give 2.
    int wordLines = 0;
    for (const QString& line : lines)
        if (line.contains(QStringLiteral("Anruf")) || line.contains(QStringLiteral("zurück")))
            ++wordLines;
    EXPECT_EQ(wordLines, 2);
}

// A title wrapped in a narrow column stands whole in the heading row, above the first row.
TEST(ListPrinting, AWrappedTitleKeepsItsSecondLineAboveTheRows)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 300);
    list.InsertColumn(1, QStringLiteral("Kontakt seit"), Qt::AlignLeft, 35);
    list.AddItem({QStringLiteral("Bauer"), QStringLiteral("15.10.2021")});
    const QString pdf = PrintToPdf(list, QStringLiteral("titel.pdf"));
    const QRectF second = PdfWordBox(pdf, QStringLiteral("seit"));
    const QRectF row = PdfWordBox(pdf, QStringLiteral("Bauer"));
    // Both words must have been found first, since comparing the edges of an empty box would say
    // nothing about the layout.
    ASSERT_FALSE(second.isEmpty());
    ASSERT_FALSE(row.isEmpty());
    // Positions grow downwards on the page, so the lower edge of the title's second line may at
    // most touch the upper edge of the row.
    EXPECT_LE(second.bottom(), row.top());
}

TEST(ListPrinting, HiddenColumnsLeaveNothingOnThePaper)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Favorit"), Qt::AlignLeft, 300);
    list.InsertColumn(1, QStringLiteral("Pfad"), Qt::AlignLeft, 0);
    list.setColumnHidden(1, true);
    for (int i = 0; i < 20; ++i)
        list.AddItem({QStringLiteral("Eintrag%1").arg(i),
                      QStringLiteral("/home/anna/Adressen/Kunden/Nord/Archiv-%1.tvn").arg(i)});
    const QStringList pages = PdfPages(PrintToPdf(list, QStringLiteral("versteckt.pdf")));
    // One page for 20 rows also shows that the long hidden paths do not wrap and make the rows
    // taller.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Eintrag19")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Pfad")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Archiv")));
}

TEST(ListPrinting, CancelStopsBeforeTheNextPageAndKeepsThePagesPrinted)
{
    // Cancel in the progress window clears the busy flag; here the second footer does it.
    class CancelledList : public LListCtrl
    {
    protected:
        void PrintFooter(QPainter& painter, const QRect& block, const PrintInfo& info) override
        {
            // The footer is drawn before the flag is cleared, so page 2 is complete when printing
            // stops. Pages count from 1.
            LListCtrl::PrintFooter(painter, block, info);
            if (info.page == 2)
                BusyState::Instance().SetBusy(false);
        }
    } list;
    list.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 200);
    for (int i = 0; i < 300; ++i)
        list.AddItem({QStringLiteral("Eintrag %1").arg(i)});
    BusyState::Instance().SetBusy(true);
    const QStringList pages = PdfPages(PrintToPdf(list, QStringLiteral("abbruch.pdf")));
    BusyState::Instance().SetBusy(false);
    // In the sorted list test 150 rows already fill three pages or more, so two pages for 300 rows
    // mean that printing stopped early. PrintTo still returns true, as PrintToPdf expects.
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Seite 2 von ")));
}

TEST(ListPrinting, TheProgressWindowShowsWhileTheRowsAreLaidOutAndCancelThereStopsBeforeAPage)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 200);
    for (int i = 0; i < 300; ++i)
        list.AddItem({QStringLiteral("Eintrag %1").arg(i)});
    // Cancel as soon as the progress window lets events through.
    QString counter;
    QTimer cancel;
    // PrintTo runs without returning to an event loop here, so this timer can only fire when the
    // printing code itself processes events. The label texts are collected before the flag is
    // cleared, to show which stage was running.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<LProgressDialog*>(widget);
                window && window->isVisible()) {
                for (const QLabel* label : window->findChildren<QLabel*>())
                    counter += label->text() + u'|';
                BusyState::Instance().SetBusy(false);
                // One hit is enough; stopping keeps the labels from being collected again on later
                // events.
                cancel.stop();
            }
        }
    });
    // An interval of 0 fires each time events are processed. It has to start before PrintToPdf,
    // which blocks until printing ends.
    cancel.start(0);
    BusyState::Instance().SetBusy(true);
    const QStringList pages = PdfPages(PrintToPdf(list, QStringLiteral("vorher.pdf")));
    // Needed when no progress window appeared, as the callback would then still be active.
    cancel.stop();
    BusyState::Instance().SetBusy(false);
    EXPECT_TRUE(counter.contains(QStringLiteral("Seiten werden eingeteilt")))
        << counter.toStdString();
    // The check is for row texts and not for a page count, so a page without rows would not
    // matter.
    EXPECT_FALSE(pages.join(QString()).contains(QStringLiteral("Eintrag")));
}

// Narrow columns on the screen: where the page has the room, a postal code, a date, a number and
// a short code are printed whole, never cut with "...", and the wide column keeps the rest.
TEST(ListPrinting, DatesNumbersAndCodesOfNarrowColumnsStayWhole)
{
    LListCtrl list;
    list.InsertColumn(0, QStringLiteral("Name"), Qt::AlignLeft, 600);
    list.InsertColumn(1, QStringLiteral("PLZ"), Qt::AlignLeft, 12);
    list.InsertColumn(2, QStringLiteral("Kontakt seit"), Qt::AlignLeft, 12);
    list.InsertColumn(3, QStringLiteral("Betrag"), Qt::AlignRight, 12);
    list.InsertColumn(4, QStringLiteral("Land"), Qt::AlignLeft, 12);
    list.AddItem({QStringLiteral("Bauer"), QStringLiteral("30159"), QStringLiteral("15.10.2021"),
                  QStringLiteral("-1.234,50"), QStringLiteral("CH")});
    // An empty date and shorter values in the second row make sure that the widths follow the
    // longest value of a column and not its last.
    list.AddItem({QStringLiteral("Meier"), QStringLiteral("8001"), QString(), QStringLiteral("7"),
                  QStringLiteral("D")});
    const QString pdf = PrintToPdf(list, QStringLiteral("schmal.pdf"));
    const QString paper = PdfPages(pdf).join(QString());
    // PdfWordBox looks for the value as one word, so a date broken into "15.10." and "2021" would
    // count as missing. "Kontakt" checks that the heading is not broken inside a word either.
    for (const char16_t* value : {u"30159", u"15.10.2021", u"-1.234,50", u"CH", u"Kontakt"})
        EXPECT_FALSE(PdfWordBox(pdf, QString::fromUtf16(value)).isEmpty())
            << QString::fromUtf16(value).toStdString() << "\n"
            << paper.toStdString();
    // Looks for a cut marked by three dots as well as by the single ellipsis character.
    EXPECT_FALSE(paper.contains(QStringLiteral("...")) || paper.contains(QChar(0x2026)))
        << paper.toStdString();
    // The rows take one line each: "Bauer" and "30159" stand side by side.
    EXPECT_NEAR(PdfWordBox(pdf, QStringLiteral("Bauer")).top(),
                PdfWordBox(pdf, QStringLiteral("30159")).top(), 1);
}

// A list whose columns follow its width prints the same pages however wide it is shown: at 200 %
// a side bar is narrower, and its columns keep what their headings need beyond their share.
TEST(ListPrinting, AListFollowingItsWidthPrintsTheSameAtAnyWidth)
{
    LListCtrl list;
    FillContacts(list, 60);
    new ColumnProportions(list, *list.horizontalHeader(), {300, 200, 100}, 600);
    const auto print = [&](int width, const QString& name) {
        return PrintedAtWidth(list, width, name);
    };
    const QString wide = print(640, QStringLiteral("breit.pdf"));
    const int shown = list.columnWidth(1);
    const QString narrow = print(200, QStringLiteral("schmal.pdf"));
    // Shown narrower, its middle heading taking more than its share.
    ASSERT_LT(list.columnWidth(1), shown);
    // At its plain share the middle column would have 200 for every 300 of the first, so 200 * 3 =
    // 300 * 2. A larger left side proves that it takes more than its share; without this the two
    // printouts would be equal for a trivial reason.
    ASSERT_GT(list.columnWidth(1) * 3, list.columnWidth(0) * 2);
    EXPECT_EQ(wide, narrow);
}

// The last column that fills a wide list to its edge prints at its own width: the paper is the
// same as that of a list just as wide as its columns.
TEST(ListPrinting, TheLastColumnPrintsAtItsOwnWidthWhateverRoomItFills)
{
    LListCtrl list;
    FillContacts(list, 30);
    // A scroll bar would take part of the width and upset the exact sums below.
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto print = [&](int width, const QString& name) {
        // The frame is added on both sides, so that width is the room left for the columns
        // themselves.
        return PrintedAtWidth(list, width + 2 * list.frameWidth(), name);
    };
    const QString fitting = print(600, QStringLiteral("passend.pdf"));
    const QString wide = print(1200, QStringLiteral("breit.pdf"));
    // The last column takes what the others leave: 1200 - 300 - 200 = 700, against its own 100.
    // This confirms that it was stretched on screen before the printouts are compared.
    ASSERT_EQ(list.columnWidth(2), 700);
    EXPECT_EQ(fitting, wide);
}
