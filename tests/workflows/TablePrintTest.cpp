// Printing the table view over many rows: the progress window from the laying out on, its
// counter, and its Cancel in either phase.

#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/FensterTabelle.h"
#include "foundation/printing/LPrintPreview.h"
#include "foundation/printing/LPrintable.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LProgressDialog.h"
#include "foundation/progress/LongRun.h"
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
    EXPECT_TRUE(layingOut.contains(QStringLiteral("0 (Seiten werden eingeteilt)")))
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
