// Printing the table view over many rows: the progress window from the laying out on, its
// counter, and its Cancel in either phase; the rows laid out side by side break the pages as one
// thread breaks them.

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "foundation/printing/LPrintPreview.h"
#include "foundation/printing/LPrintable.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LProgressDialog.h"
#include "foundation/progress/LongRun.h"
#include "platform/Windows1252.h"
#include "resources/commands/Application.h"
#include "resources/commands/Table.h"
#include "resources/texts/Common.h"
#include "shell/ApplicationPrinter.h"
#include "support/ModalDriver.h"
#include "support/Printed.h"
#include "support/ProgressWindows.h"
#include "support/app/AppFixture.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <sched.h>

namespace {

class TablePrint : public AppFixture
{
protected:
    FensterTabelle& Grid() { return *Doc().Grid(); }

    // The table view of a few hundred records, and a page of 600 dots per inch to print it on:
    // the rows fill several.
    void OpenTable()
    {
        ASSERT_TRUE(Start({WriteSample(400)}));
        ASSERT_TRUE(Trigger(command::Table));
        m_page = QImage(2480, 3508, QImage::Format_RGB32);
        m_page.setDotsPerMeterX(23622);
        m_page.setDotsPerMeterY(23622);
        m_page.fill(Qt::white);
        painter.begin(&m_page);
        info.pageRect = m_page.rect();
    }

private:
    QImage m_page;

protected:
    QPainter painter;
    PrintInfo info;
};

} // namespace

TEST_F(TablePrint, TheProgressCountsThePagesLaidOutThenThePagesPrintedAndCancelStopsThePrintout)
{
    ASSERT_NO_FATAL_FAILURE(OpenTable());
    BusyScope busy;
    // What the progress window says the first time the laying out lets events through.
    QStringList layingOut;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (LProgressDialog* window = ShownProgressWindow(); window && layingOut.isEmpty())
            layingOut = ProgressLines(*window);
    });
    look.start(0);
    Grid().BeginPrinting(painter, info);
    look.stop();
    ASSERT_GT(info.lastPage, 3);
    EXPECT_TRUE(layingOut.contains(QStringLiteral("Bisher Seiten:")))
        << layingOut.join(u'|').toStdString();
    // No page is known while the widest words give the columns' widths.
    EXPECT_TRUE(layingOut.contains(QStringLiteral("0 (Spaltenbreiten werden ermittelt)")))
        << layingOut.join(u'|').toStdString();

    // The same window goes on with the pages printed so far.
    for (info.page = 1; info.page <= 2; ++info.page) {
        QThread::msleep(LongRun::kEventIntervalMs + 10);
        Grid().PrintPage(painter, info);
        EXPECT_FALSE(info.stop);
    }
    ASSERT_NE(ShownProgressWindow(), nullptr);
    EXPECT_TRUE(ProgressLines(*ShownProgressWindow()).contains(QStringLiteral("2")))
        << ProgressLines(*ShownProgressWindow()).join(u'|').toStdString();
    // Cancel clears the busy flag: the page being printed is the last.
    BusyState::Instance().SetBusy(false);
    Grid().PrintPage(painter, info);
    EXPECT_TRUE(info.stop);
    Grid().EndPrinting(painter, info);
    EXPECT_EQ(ShownProgressWindow(), nullptr);
}

TEST_F(TablePrint, CancelWhileThePagesAreLaidOutPrintsNone)
{
    ASSERT_NO_FATAL_FAILURE(OpenTable());
    BusyScope busy;
    Messages().Expect(text::CancelAction, Answer::Yes);
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (LProgressDialog* window = ShownProgressWindow()) {
            press.stop();
            window->findChild<QDialogButtonBox*>()->buttons().first()->click();
        }
    });
    press.start(0);
    Grid().BeginPrinting(painter, info);
    press.stop();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(info.lastPage, 0);
    EXPECT_EQ(ShownProgressWindow(), nullptr);
    Grid().EndPrinting(painter, info);
}

// The table is printed, and previewed, on the paper of the page setup: landscape here.
TEST_F(TablePrint, ThePaperIsThatOfThePageSetup)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    ASSERT_TRUE(Trigger(command::Table));
    QPrinter& program = ApplicationPrinter::Printer();
    const QPageLayout before = program.pageLayout();
    program.setPageOrientation(QPageLayout::Landscape);
    QRect preview;
    MeasureNextPreviewsPaper(preview);
    EXPECT_TRUE(Trigger(command::PrintPreview));
    const QString pdf = Folder() + QStringLiteral("/quer.pdf");
    SaveAsPdf(pdf);
    EXPECT_TRUE(Trigger(command::PrintDirect));
    program.setPageLayout(before);
    EXPECT_GT(preview.width(), preview.height()) << preview.width() << " x " << preview.height();
    const QSizeF paper = PdfPageSize(pdf);
    EXPECT_GT(paper.width(), paper.height()) << paper.width() << " x " << paper.height();
}

// The rows' heights found side by side break the pages exactly where one thread breaks them:
// firms wrapped over several lines of a narrow column (kerned pairs and umlauts among them),
// pages filled to their last pixel (the page's height goes through more than a line's), firms
// taller than a page, and the firms' widest word, which gives their column its width, at the
// edge of two pieces read apart.
TEST_F(TablePrint, RowsLaidOutSideBySideBreakThePagesWhereOneThreadBreaksThem)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "one core: nothing is laid out side by side";
    // More rows than a piece of the file read at once, in more than one piece.
    const QString path = WriteSample(4600);
    {
        AdressTabelle::Problem problem{};
        auto table = AdressTabelle::Open(path, {}, problem);
        ASSERT_TRUE(table);
        const std::optional<int> field = table->Table().FieldIndex("FIRMA");
        ASSERT_TRUE(field);
        const auto length = size_t(table->Fields()[size_t(*field)].length);
        const QStringList firms = {
            u"AVATAR Tours GmbH & Co. KG Weinhaus Vogt"_qs,
            u"Bäckerei Bauer AG / Thomas Bauer"_qs,
            u"WAWAWA TYTYTY VAVAVA Straßenbau Öl"_qs,
            u"a b c d e f g h i j k l m n o p q r s t"_qs,
        };
        for (std::uint32_t recNo = 5; recNo <= table->Table().RecCount(); recNo += 17) {
            ASSERT_FALSE(table->Table().LockRecord(recNo));
            ASSERT_FALSE(table->GoToRecNo(recNo));
            std::string bytes = cp1252::Encode(firms[recNo % firms.size()]);
            bytes.resize(length, ' ');
            ASSERT_FALSE(table->Record().SetBytes(*field, bytes));
            ASSERT_FALSE(table->UpdateRecord(u"Test"_qs));
            table->Table().UnlockRecord(recNo);
        }
        // The widest word of the firms, which gives their column its width, on the last record
        // of the first piece read and, of the same letters, on the first of the next one.
        for (const std::uint32_t recNo : {4096u, 4097u}) {
            ASSERT_FALSE(table->Table().LockRecord(recNo));
            ASSERT_FALSE(table->GoToRecNo(recNo));
            std::string bytes = recNo == 4096 ? "maschinenvermietungsgesellschaft AG"
                                              : "vermietungsmaschinengesellschaft AG";
            bytes.resize(length, ' ');
            ASSERT_FALSE(table->Record().SetBytes(*field, bytes));
            ASSERT_FALSE(table->UpdateRecord(u"Test"_qs));
            table->Table().UnlockRecord(recNo);
        }
    }
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    // The firms' column narrow; columns hidden print nothing, and need not be measured.
    for (int c = 0; c < Grid().model()->columnCount(); ++c) {
        const QString title = Grid().model()->headerData(c, Qt::Horizontal).toString();
        if (title == u"Firma"_qs)
            Grid().setColumnWidth(c, 8);
        if (title == u"Kategorie"_qs || title == u"Umsatz"_qs || title == u"Newsletter"_qs)
            Grid().setColumnHidden(c, true);
    }
    BusyScope busy;
    cpu_set_t first;
    CPU_ZERO(&first);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &all)) {
            CPU_SET(cpu, &first);
            break;
        }
    // Pages of 150 dots per inch this high: their count, and a print of each page up to its
    // footer (which has the time).
    const auto laidOut = [&](int height, bool alone, bool drawn) {
        EXPECT_EQ(sched_setaffinity(0, sizeof(cpu_set_t), alone ? &first : &all), 0);
        QImage page(1240, height, QImage::Format_RGB32);
        page.setDotsPerMeterX(5906);
        page.setDotsPerMeterY(5906);
        QPainter painter(&page);
        PrintInfo info;
        info.preview = true;
        info.pageRect = page.rect();
        Grid().BeginPrinting(painter, info);
        EXPECT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
        std::vector<size_t> pages(size_t(qMax(0, info.lastPage)));
        const int rows = height - 2 * painter.fontMetrics().height();
        for (info.page = 1; drawn && info.page <= info.lastPage; ++info.page) {
            page.fill(Qt::white);
            Grid().PrintPage(painter, info);
            pages[size_t(info.page - 1)] = qHashBits(page.constBits(), page.bytesPerLine() * rows);
        }
        Grid().EndPrinting(painter, info);
        return pages;
    };
    // Pages a few rows high, some rows taller than them, through more than a line's height.
    for (int height = 262; height < 286; height += 2) {
        const size_t pages = laidOut(height, true, false).size();
        ASSERT_GT(pages, 1500u) << height;
        EXPECT_EQ(laidOut(height, false, false).size(), pages) << height;
    }
    const std::vector<size_t> single = laidOut(1754, true, true);
    const std::vector<size_t> several = laidOut(1754, false, true);
    ASSERT_GT(single.size(), 50u);
    ASSERT_EQ(single.size(), several.size());
    for (size_t p = 0; p < single.size(); ++p)
        ASSERT_EQ(single[p], several[p]) << "page " << p + 1;
}
