#include "foundation/printing/LPrintable.h"
#include "platform/TempFolder.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

class Pages : public LPrintable
{
public:
    void BeginPrinting(QPainter&, PrintInfo& info) override
    {
        info.firstPage = 1;
        info.lastPage = 3;
        ++begun;
    }
    void PrintPage(QPainter& painter, PrintInfo& info) override
    {
        painter.drawText(info.pageRect.topLeft() + QPoint(0, 200),
                         QStringLiteral("Seite %1 für Müller").arg(info.page));
    }
    void EndPrinting(QPainter&, PrintInfo&) override { ++ended; }
    int begun = 0, ended = 0;
};

QString PdfText(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(LPrintable, PrintsEveryPageToPdf)
{
    const QString pdf = TempFolder::Path() + QStringLiteral("/seiten.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    Pages pages;
    ASSERT_TRUE(pages.PrintTo(printer));
    EXPECT_EQ(pages.begun, 1);
    EXPECT_EQ(pages.ended, 1);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 1 für Müller")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 3 für Müller")));
    EXPECT_EQ(text.count(QChar(u'\f')), 3);
}

TEST(LPrintable, FailsWhenThePrinterCannotStart)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
    Pages pages;
    EXPECT_FALSE(pages.PrintTo(printer));
}
