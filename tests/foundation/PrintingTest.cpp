#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/printing/LPrintPreview.h"
#include "foundation/printing/LPrintable.h"
#include "foundation/printing/PageLayout.h"
#include "foundation/printing/PageSetupDialog.h"
#include "foundation/printing/PreviewPages.h"
#include "foundation/printing/PrintSettings.h"
#include "foundation/printing/PrinterChoice.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/LongRun.h"
#include "platform/TempFolder.h"
#include "resources/texts/Common.h"
#include "support/DiskRoom.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/ProgressWindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class Pages : public LPrintable
{
public:
    void BeginPrinting(QPainter&, PrintInfo& info) override
    {
        info.firstPage = 1;
        info.lastPage = count;
        ++begun;
    }
    void PrintPage(QPainter& painter, PrintInfo& info) override
    {
        painter.drawText(info.pageRect.topLeft() + QPoint(0, 200),
                         QStringLiteral("Seite %1 für Müller").arg(info.page));
    }
    void EndPrinting(QPainter&, PrintInfo&) override { ++ended; }
    int begun = 0, ended = 0, count = 3;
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

TEST(LPrintable, ACancelledPrintoutKeepsItsPagesAndSaysHowManyOfHowManyTheyAre)
{
    if (PrinterChoice::HasPrinter())
        GTEST_SKIP() << "a printer is installed";
    // Cancel in the progress window clears the busy flag; here the laying out (page 0) or a
    // page does it.
    class Cancelled : public Pages
    {
    public:
        void BeginPrinting(QPainter& painter, PrintInfo& info) override
        {
            Pages::BeginPrinting(painter, info);
            if (at == 0) {
                BusyState::Instance().SetBusy(false);
                info.lastPage = 0;
            }
        }
        void PrintPage(QPainter& painter, PrintInfo& info) override
        {
            Pages::PrintPage(painter, info);
            if (info.page == at) {
                BusyState::Instance().SetBusy(false);
                info.stop = true;
            }
        }
        int at = 0;
    };
    for (const int at : {2, 0}) {
        Cancelled pages;
        pages.count = 5;
        pages.at = at;
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("abbruch.pdf"));
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            ChooseFile(dialog, pdf);
            static_cast<QDialog&>(dialog).accept();
        });
        MessageScript script;
        if (at == 2)
            script.ExpectContaining(QStringLiteral("abgebrochen: nur 2 von 5 Seiten"));
        else
            script.Expect(text::PrintCancelledBeforeAPage);
        QPrinter printer;
        EXPECT_FALSE(pages.PrintOn(printer, nullptr));
        EXPECT_TRUE(script.Done());
        if (at == 2)
            EXPECT_EQ(PdfText(pdf).count(QChar(u'\f')), 2);
        else
            EXPECT_FALSE(QFile::exists(pdf)) << "a file without a page of the printout";
    }
}

TEST(LPrintable, FailsWhenThePrinterCannotStart)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder/x.pdf"));
    Pages pages;
    EXPECT_FALSE(pages.PrintTo(printer));
}

TEST(LPrintable, FailsAndLeavesNoBrokenFileWhenTheDiskFillsUp)
{
    // A limit on the size of files written stands in for a full disk: writing past it fails.
    struct FileSizeLimit
    {
        rlimit before{};
        explicit FileSizeLimit(rlim_t bytes)
        {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit limit = before;
            limit.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
    };
    // Full before the last page, and full only when the end of the file is written.
    for (const int count : {400, 1}) {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("voll.pdf"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        Pages pages;
        pages.count = count;
        bool printed = true;
        {
            const FileSizeLimit full(count == 1 ? 2000 : 20000);
            printed = pages.PrintTo(printer);
        }
        EXPECT_FALSE(printed) << count << " pages";
        EXPECT_FALSE(QFile::exists(pdf)) << count << " pages";
    }
}

// A printout to a file that cannot be written names the file and why, and the next printout of
// the document offers the name the user typed, not one of its own.
TEST(LPrintable, AFileThatCannotBeWrittenIsNamedWithTheReasonAndOfferedAgain)
{
    if (PrinterChoice::HasPrinter())
        GTEST_SKIP() << "a printer is installed";
    enum class Cause
    {
        Full,
        NoFolder,
        NoRight
    };
    const struct
    {
        Cause cause;
        const Text& reason;
    } cases[] = {
        {Cause::Full, text::NoRoomLeft},
        {Cause::NoFolder, text::FolderMissing},
        {Cause::NoRight, text::FolderNoRight},
    };
    for (const auto& item : cases) {
        if (item.cause == Cause::NoRight && ::geteuid() == 0)
            continue; // the superuser writes anywhere
        QTemporaryDir folder;
        const QString sub = folder.filePath(QStringLiteral("voll"));
        QDir().mkdir(sub);
        const QString pdf = QDir(sub).filePath(QStringLiteral("Liste.pdf"));
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            ChooseFile(dialog, pdf);
            static_cast<QDialog&>(dialog).accept();
            // The folder goes, or is closed to the user, after it was chosen.
            if (item.cause == Cause::NoFolder)
                QDir(sub).removeRecursively();
            else if (item.cause == Cause::NoRight)
                QFile::setPermissions(sub, QFile::ReadOwner | QFile::ExeOwner);
        });
        MessageScript script;
        QString shown;
        script.ExpectContaining(text::PrintFileFailed.Str() + pdf).WhileShown([&] {
            shown = script.Shown().back().text;
        });
        Pages pages;
        pages.count = 400;
        QPrinter printer;
        {
            const DiskRoom full(item.cause == Cause::Full ? 20000 : RLIM_INFINITY);
            EXPECT_FALSE(pages.PrintOn(printer, nullptr));
        }
        QFile::setPermissions(sub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_TRUE(script.Done());
        // Laid out as every file problem: the file, then the reason and what to do.
        EXPECT_EQ(shown, text::PrintFileFailed.Str() + pdf + u'\n' + item.reason.Str() + u' ' +
                             (item.cause == Cause::Full ? text::PrintFileMakeRoom.Str()
                                                        : text::PrintFileChooseOther.Str()));
        EXPECT_EQ(script.Shown().back().icon, Icon::Warning);
        EXPECT_FALSE(QFile::exists(pdf));
        if (item.cause != Cause::Full)
            continue;
        QString offered;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            offered =
                QDir(dialog.directory())
                    .filePath(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text());
            dialog.reject();
        });
        QPrinter again;
        EXPECT_FALSE(PrinterChoice::Choose(again, nullptr));
        EXPECT_EQ(offered, pdf);
    }
}

namespace {

std::vector<LPrintPreview*> OpenPreviews()
{
    std::vector<LPrintPreview*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<LPrintPreview*>(widget); preview && preview->isVisible())
            open.push_back(preview);
    }
    return open;
}

QAction* Button(QWidget* preview, const Text& label)
{
    for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() == label.Str() || action->toolTip() == label.Str())
            return action;
    }
    return nullptr;
}

// The button that shows one page or two side by side.
QAction* PagesButton(QWidget* preview)
{
    return preview->findChild<QAction*>(QStringLiteral("pagesButton"));
}

QString PageText(QWidget* preview)
{
    return preview->findChild<QStatusBar*>()->findChild<QLabel*>()->text();
}

} // namespace

TEST(LPrintPreview, WalksThePagesAndPrintsOnlyOnceItIsClosed)
{
    Pages pages;
    bool previewOpenWhilePrinting = true;
    int printed = 0;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(OpenPreviews().size(), 1u);
        QWidget* preview = OpenPreviews().front();
        EXPECT_TRUE(pages.IsPreviewOpen());
        // A second call only brings the open preview to the front.
        pages.ShowPrintPreview(nullptr, [] { return true; });
        EXPECT_EQ(OpenPreviews().size(), 1u);

        EXPECT_EQ(PageText(preview), u"Seite 1 von 3");
        EXPECT_FALSE(Button(preview, text::PreviewPrevious)->isEnabled());
        Button(preview, text::PreviewNext)->trigger();
        EXPECT_EQ(PageText(preview), u"Seite 2 von 3");
        // The page button says what it shows next.
        EXPECT_EQ(PagesButton(preview)->text(), text::PreviewTwoPages.Str());
        EXPECT_EQ(PagesButton(preview)->toolTip(), text::PreviewTwoPages.Str());
        // Side by side, pages 1 and 2 share the first row; the buttons page by two.
        PagesButton(preview)->trigger();
        EXPECT_EQ(PageText(preview), u"Seiten 1–2 von 3");
        EXPECT_EQ(PagesButton(preview)->text(), text::PreviewOnePage.Str());
        EXPECT_EQ(PagesButton(preview)->toolTip(), text::PreviewOnePage.Str());
        EXPECT_FALSE(Button(preview, text::PreviewPrevious)->isEnabled());
        Button(preview, text::PreviewNext)->trigger();
        EXPECT_EQ(PageText(preview), u"Seite 3 von 3");
        EXPECT_FALSE(Button(preview, text::PreviewNext)->isEnabled());
        Button(preview, text::PreviewPrevious)->trigger();
        EXPECT_EQ(PageText(preview), u"Seiten 1–2 von 3");
        Button(preview, text::PreviewPrint)->trigger();
    });
    pages.ShowPrintPreview(nullptr, [&] {
        ++printed;
        previewOpenWhilePrinting = pages.IsPreviewOpen() || !OpenPreviews().empty();
        return true;
    });
    EXPECT_EQ(printed, 1);
    EXPECT_FALSE(previewOpenWhilePrinting);
    EXPECT_FALSE(pages.IsPreviewOpen());
}

// A printout from the preview that fails (a file that could not be written) brings the preview
// back on the page it showed, so that another printer or file may be chosen; one that succeeds
// leaves it closed.
TEST(LPrintPreview, AFailedPrintBringsThePreviewBackOnItsPage)
{
    Pages pages;
    int shown = 0;
    int printed = 0;
    std::function<void()> look = [&] {
        ASSERT_EQ(OpenPreviews().size(), 1u);
        QWidget* preview = OpenPreviews().front();
        if (++shown == 1) {
            Button(preview, text::PreviewNext)->trigger();
            Button(preview, text::PreviewNext)->trigger();
        }
        EXPECT_EQ(PageText(preview), u"Seite 3 von 3");
        Button(preview, text::PreviewPrint)->trigger();
    };
    QTimer::singleShot(0, look);
    pages.ShowPrintPreview(nullptr, [&] {
        EXPECT_FALSE(pages.IsPreviewOpen());
        if (++printed == 1)
            QTimer::singleShot(0, look);
        return printed > 1;
    });
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(printed, 2);
    EXPECT_FALSE(pages.IsPreviewOpen());
    EXPECT_TRUE(OpenPreviews().empty());
}

// Pos1 and Ende, also with Strg, go to the first and the last page from wherever the preview
// stands, alone or with two pages side by side; the arrows keep scrolling within the page.
TEST(LPrintPreview, PosEinsAndEndeGoToTheFirstAndTheLastPage)
{
    Pages pages;
    pages.count = 7;
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool twoPages;
        const char16_t* shown;
    };
    const Case cases[] = {
        {Qt::Key_End, Qt::NoModifier, false, u"Seite 7 von 7"},
        {Qt::Key_Home, Qt::NoModifier, false, u"Seite 1 von 7"},
        {Qt::Key_End, Qt::ControlModifier, false, u"Seite 7 von 7"},
        {Qt::Key_Home, Qt::ControlModifier, false, u"Seite 1 von 7"},
        {Qt::Key_PageDown, Qt::NoModifier, false, u"Seite 2 von 7"},
        {Qt::Key_Down, Qt::NoModifier, false, u"Seite 2 von 7"},
        {Qt::Key_End, Qt::NoModifier, true, u"Seite 7 von 7"},
        {Qt::Key_Home, Qt::ControlModifier, true, u"Seiten 1–2 von 7"},
        {Qt::Key_PageDown, Qt::NoModifier, true, u"Seiten 3–4 von 7"},
        {Qt::Key_End, Qt::ControlModifier, true, u"Seite 7 von 7"},
        {Qt::Key_PageUp, Qt::NoModifier, true, u"Seiten 5–6 von 7"},
    };
    bool checked = false;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(OpenPreviews().size(), 1u);
        LPrintPreview* preview = OpenPreviews().front();
        // The keys are the active window's, as the user's keys are: a window system activates
        // a window at its own pace.
        preview->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        QAction* sideBySide = PagesButton(preview);
        for (const Case& c : cases) {
            if (sideBySide->isChecked() != c.twoPages)
                sideBySide->trigger();
            QWidget* focus = preview->focusWidget() ? preview->focusWidget() : preview;
            QTest::keyClick(focus, c.key, c.modifiers);
            EXPECT_EQ(PageText(preview), QString::fromUtf16(c.shown))
                << QKeySequence(c.key | c.modifiers).toString().toStdString();
        }
        checked = true;
        preview->reject();
    });
    pages.ShowPrintPreview(nullptr, [] { return true; });
    EXPECT_TRUE(checked);
}

// One page (the label of the current record): nothing on the bar suggests a second, and Escape
// leaves the preview.
TEST(LPrintPreview, OnePageOffersNoOtherAndEscapeCloses)
{
    Pages page;
    page.count = 1;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(OpenPreviews().size(), 1u);
        QWidget* preview = OpenPreviews().front();
        EXPECT_EQ(PageText(preview), u"Seite 1 von 1");
        EXPECT_FALSE(Button(preview, text::PreviewNext)->isEnabled());
        EXPECT_FALSE(Button(preview, text::PreviewPrevious)->isEnabled());
        QAction* pages = PagesButton(preview);
        EXPECT_FALSE(pages->isEnabled());
        EXPECT_EQ(pages->text(), text::PreviewTwoPages.Str());
        checked = true;
        QWidget* focus = preview->focusWidget() ? preview->focusWidget() : preview;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &escape);
    });
    QTimer::singleShot(3000, [] {
        for (LPrintPreview* open : OpenPreviews())
            open->reject();
    });
    QElapsedTimer clock;
    clock.start();
    page.ShowPrintPreview(nullptr, [] { return true; });
    EXPECT_TRUE(checked);
    EXPECT_LT(clock.elapsed(), 2500);
}

// A printout of many pages: the preview draws the pages it shows and those near them, never all,
// however the user walks, zooms or switches to two pages.
TEST(LPrintPreview, DrawsOnlyThePagesItShows)
{
    class Counted : public Pages
    {
    public:
        void PrintPage(QPainter& painter, PrintInfo& info) override
        {
            Pages::PrintPage(painter, info);
            ++drawn;
            last = info.page;
        }
        int drawn = 0, last = 0;
    };
    Counted pages;
    pages.count = 400;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(OpenPreviews().size(), 1u);
        LPrintPreview* preview = OpenPreviews().front();
        // A window system draws a window once it is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
        QApplication::processEvents();
        preview->repaint();
        EXPECT_EQ(PageText(preview), u"Seite 1 von 400");
        EXPECT_GE(pages.drawn, 1);
        EXPECT_LE(pages.drawn, 4);
        for (int i = 0; i < 5; ++i)
            Button(preview, text::PreviewNext)->trigger();
        preview->repaint();
        EXPECT_EQ(PageText(preview), u"Seite 6 von 400");
        EXPECT_EQ(pages.last >= 5 && pages.last <= 7, true) << pages.last;
        PagesButton(preview)->trigger();
        Button(preview, text::PreviewZoomIn)->trigger();
        Button(preview, text::PreviewZoomOut)->trigger();
        preview->repaint();
        EXPECT_EQ(PageText(preview), u"Seiten 5–6 von 400");
        EXPECT_LE(pages.drawn, 40) << "pages drawn of 400";
        EXPECT_EQ(pages.begun, 1);
        preview->reject();
    });
    pages.ShowPrintPreview(nullptr, [] { return true; });
    EXPECT_EQ(pages.ended, 1);
    EXPECT_LT(pages.drawn, 40);
}

// Side by side, pages 1 and 2 fill the view together, page 1 on the left; then 3 and 4.
TEST(PreviewPages, TwoPagesSideBySideBeginWithTheFirstTwo)
{
    std::set<int> drawn;
    PreviewPages view(
        QSize(2100, 2970), QRect(100, 100, 1900, 2770), 254, 5,
        [&](QPainter&, int page) { drawn.insert(page); }, nullptr);
    view.resize(800, 500);
    view.setFacingPages(true);
    const auto paperAt = [&view](qreal x) {
        const QImage shot = view.viewport()->grab().toImage();
        return shot.pixelColor(int(shot.width() * x), shot.height() / 2) == QColor(Qt::white);
    };
    EXPECT_TRUE(paperAt(0.25));
    EXPECT_TRUE(paperAt(0.75));
    EXPECT_TRUE(drawn.count(1) && drawn.count(2));
    view.setCurrentPage(3);
    EXPECT_TRUE(paperAt(0.25) && paperAt(0.75));
    EXPECT_TRUE(drawn.count(3) && drawn.count(4));
}

// Cancel while the pages are laid out: no preview opens, and the user is told nothing is lost.
TEST(LPrintPreview, CancelWhileLayingOutOpensNoPreview)
{
    class Cancelled : public Pages
    {
    public:
        void BeginPrinting(QPainter& painter, PrintInfo& info) override
        {
            Pages::BeginPrinting(painter, info);
            BusyState::Instance().SetBusy(false);
            info.lastPage = 0;
        }
    };
    Cancelled pages;
    pages.count = 300;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = !OpenPreviews().empty();
        for (LPrintPreview* open : OpenPreviews())
            open->reject();
    });
    MessageScript script;
    script.Expect(text::PreviewCancelled);
    int printed = 0;
    pages.ShowPrintPreview(nullptr, [&] {
        ++printed;
        return true;
    });
    EXPECT_TRUE(script.Done());
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_FALSE(pages.IsPreviewOpen());
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(BusyState::Instance().IsBusy());
}

TEST(PageLayout, RowsFillPagesAndOneTallerThanAPageGetsItsOwn)
{
    struct Case
    {
        std::vector<int> heights;
        std::vector<size_t> starts;
    };
    // Rows are placed from 10 down to 100.
    const Case cases[] = {
        {{30, 30, 30, 30}, {0, 3}},
        {{30, 500, 30}, {0, 1, 2}},
        {{500}, {0}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageStarts(c.heights, 10, 100, 0), c.starts);
}

// Rows whose heights are found in their own order (the file's, on several threads): the counter
// goes up with the rows found, whatever their order, and never shows more pages than all the rows
// fill.
TEST(PageLayout, TheCounterShowsThePagesOfTheRowsFoundSoFarInAnyOrder)
{
    BusyScope busy;
    for (const bool inOrder : {true, false}) {
        SCOPED_TRACE(inOrder ? "in order" : "from the last row");
        QStringList halfway;
        // Rows of 10 placed from 0 down to 100: ten on a page, 100 pages.
        const FindHeights find = [&](std::vector<int>& heights, int&,
                                     const std::function<bool(size_t)>& step) {
            for (size_t done = 0; done < heights.size(); ++done) {
                heights[inOrder ? done : heights.size() - 1 - done] = 10;
                if (done % 100 == 0)
                    QThread::msleep(LongRun::kEventIntervalMs + 10);
                if (!step(done + 1))
                    return false;
                if (done == 500 && ShownProgressWindow())
                    halfway = ProgressLines(*ShownProgressWindow());
            }
            return true;
        };
        RowPages pages = LayOutRows(PrintInfo(), 1000, find, 10, 0, 100, 0, nullptr);
        EXPECT_EQ(pages.starts.size(), 100U);
        ASSERT_FALSE(halfway.isEmpty());
        const QString counter = halfway.filter(QStringLiteral("eingeteilt")).join(u'|');
        // The 501 rows found fill 50 whole pages; counted again every 31 rows.
        const int shown = counter.section(u' ', 0, 0).toInt();
        EXPECT_GE(shown, 45) << counter.toStdString();
        EXPECT_LE(shown, 50) << counter.toStdString();
    }
}

// Where the heights wait for a first reading of the rows (the columns' widths), the counter says
// so until the first height is found, then counts the pages.
TEST(PageLayout, TheCounterSaysWhatTheHeightsWaitForUntilTheFirstIsFound)
{
    BusyScope busy;
    QStringList waiting, counting;
    // 1,000 rows read twice, their heights found the second time: ten rows of 10 on a page.
    const FindHeights find = [&](std::vector<int>& heights, int&,
                                 const std::function<bool(size_t)>& step) {
        const size_t count = heights.size();
        for (size_t done = 0; done < 2 * count; ++done) {
            if (done >= count)
                heights[done - count] = 10;
            if (done % 100 == 0)
                QThread::msleep(LongRun::kEventIntervalMs + 10);
            if (!step(done / 2 + 1))
                return false;
            if (LProgressDialog* window = ShownProgressWindow(); window && done == count / 2)
                waiting = ProgressLines(*window);
            else if (window && done == count + count / 2)
                counting = ProgressLines(*window);
        }
        return true;
    };
    const RowPages pages =
        LayOutRows(PrintInfo(), 1000, find, 10, 0, 100, 0, nullptr, QStringLiteral("0 (Breiten)"));
    EXPECT_EQ(pages.starts.size(), 100U);
    EXPECT_TRUE(waiting.contains(QStringLiteral("0 (Breiten)")))
        << waiting.join(u'|').toStdString();
    EXPECT_EQ(counting.filter(QStringLiteral("eingeteilt")).size(), 1)
        << counting.join(u'|').toStdString();
}

TEST(PageLayout, MarginsTooWideForTwentyCharactersGiveWayToFourCharacters)
{
    PrintSettings settings;
    settings.marginLeft = settings.marginRight = 1000; // 10 mm
    const PageMargins normal = PrintMargins(settings, 254, QSize(2000, 3000), 10, 20);
    EXPECT_EQ(normal.left, 100);
    EXPECT_EQ(normal.right, 100);
    const PageMargins narrow = PrintMargins(settings, 254, QSize(300, 3000), 10, 20);
    EXPECT_EQ(narrow.left, 40);
    EXPECT_EQ(narrow.top, 0);
}

// Without a printer a PDF is offered under the document's name, without the characters a file
// name cannot hold, and in the folder where the last one went, in the program's own save dialog
// with its places bar, titled as the printer setup names printing to a PDF file.
TEST(PrinterChoice, APdfIsOfferedUnderTheDocumentsNameWhereTheLastOneWent)
{
    if (PrinterChoice::HasPrinter())
        GTEST_SKIP() << "a printer is installed";
    QTemporaryDir folder;
    QPrinter printer;
    // The file typed for a document is offered again for it while the program runs: each run of
    // the test prints a document of its own, as a user printing another offer would.
    static int s_run = 0;
    const int year = 2026 + s_run++;
    printer.setDocName(QStringLiteral("Angebot 3/%1").arg(year));
    QString offered, start;
    const auto offer = [&](QFileDialog& dialog) {
        offered = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        start = dialog.directory().absolutePath();
        EXPECT_NE(qobject_cast<LFileDialog*>(&dialog), nullptr);
        EXPECT_NE(dialog.findChild<QWidget*>(QStringLiteral("placesBar")), nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("In PDF-Datei drucken"));
    };
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        offer(dialog);
        ChooseFile(dialog, folder.filePath(QStringLiteral("angebot.pdf")));
        static_cast<QDialog&>(dialog).accept();
    });
    ASSERT_TRUE(PrinterChoice::Choose(printer, nullptr));
    EXPECT_EQ(offered, QStringLiteral("Angebot 3-%1.pdf").arg(year));
    EXPECT_EQ(printer.outputFileName(), folder.filePath(QStringLiteral("angebot.pdf")));

    QPrinter next;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        offer(dialog);
        dialog.reject();
    });
    EXPECT_FALSE(PrinterChoice::Choose(next, nullptr));
    EXPECT_EQ(offered, QStringLiteral("Druck.pdf"));
    EXPECT_EQ(start, QDir(folder.path()).absolutePath());

    // The output file the printer setup chose is offered in its own folder, whatever the
    // document's name.
    QTemporaryDir setUp;
    printer.setDocName(QStringLiteral("Adressen"));
    printer.setOutputFileName(setUp.filePath(QStringLiteral("print.pdf")));
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        offer(dialog);
        dialog.reject();
    });
    EXPECT_FALSE(PrinterChoice::Choose(printer, nullptr));
    EXPECT_EQ(offered, QStringLiteral("print.pdf"));
    EXPECT_EQ(start, QDir(setUp.path()).absolutePath());

    // A file confirmed in the printer setup is offered by every print, a named letter's too.
    PrinterChoice::SetSetUpFile(setUp.filePath(QStringLiteral("Ausgabe.pdf")));
    QPrinter letter;
    letter.setDocName(QStringLiteral("Brief DIN 5008"));
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        offer(dialog);
        dialog.reject();
    });
    EXPECT_FALSE(PrinterChoice::Choose(letter, nullptr));
    PrinterChoice::SetSetUpFile({});
    EXPECT_EQ(offered, QStringLiteral("Ausgabe.pdf"));
    EXPECT_EQ(start, QDir(setUp.path()).absolutePath());
}

// Columns whose dates and numbers do not fit across keep the room beside their texts while all
// of it fits: no text runs into the next column's.
TEST(PageLayout, NarrowColumnsKeepTheRoomBesideTheirTexts)
{
    struct Case
    {
        std::vector<int> screen;
        int across;
        std::vector<int> widths;
    };
    const std::vector<ColumnNeeds> needs(5, ColumnNeeds{0, 400, 400});
    const std::vector<Case> cases = {
        // A4 in portrait: the name wide on the screen, four values narrow.
        {{600, 5, 5, 5, 5}, 1000, {600, 100, 100, 100, 100}},
        // A column not printed takes nothing.
        {{600, 5, 0, 5, 5}, 1000, {700, 100, 0, 100, 100}},
        // Not even the room beside each text fits: the screen's widths scaled.
        {{100, 100, 100, 100, 100}, 400, {80, 80, 80, 80, 80}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitColumnsToPage(c.screen, needs, 100, c.across), c.widths) << c.across;
    // A heading's words stay whole with the texts' words, where the whole heading does not fit.
    const std::vector<ColumnNeeds> heading = {{0, 400, 0, 0}, {1200, 20, 20, 500}};
    EXPECT_EQ(FitColumnsToPage({600, 5}, heading, 100, 1600), (std::vector<int>{1000, 600}));
    // Where not every heading fits on its line, one does that the room the others give up beyond
    // their words allows: the shortest first, while the wide column keeps its words whole.
    const std::vector<ColumnNeeds> headings = {{300, 400}, {900, 20, 0, 500}, {600, 20, 0, 300}};
    EXPECT_EQ(FitColumnsToPage({600, 5, 5}, headings, 100, 2000),
              (std::vector<int>{700, 600, 700}));
}

// A letter keeps its page in twips: 25 mm typed came back as 24,99 mm, A4 as 210,01 × 296,99 mm.
// A length is shown as the shortest millimetres that give its twips again, a named paper in the
// millimetres it is named by, and what is shown is stored as it was.
TEST(PageSetupDialog, ShowsTwipsAsTheMillimetresTheyCameFrom)
{
    const auto twips = [](double mm) { return int(std::lround(mm / 25.4 * 1440)); };
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto shown = [&](double mm) { return german.toString(mm, 'f', 2) + u" mm"_qs; };
    // Whole and tenth millimetres, as a user types them, come back as typed.
    for (int tenths = 0; tenths + 3 <= 2000; tenths += 4) {
        const double mm[] = {tenths / 10.0, (tenths + 1) / 10.0, (tenths + 2) / 10.0,
                             (tenths + 3) / 10.0};
        const PageMeasures page{.width = 11906,
                                .height = 16837,
                                .left = twips(mm[0]),
                                .top = twips(mm[1]),
                                .right = twips(mm[2]),
                                .bottom = twips(mm[3])};
        PageSetupDialog dialog(page);
        const auto boxes = dialog.findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(boxes.size(), 6);
        QStringList margins, expected;
        for (const QDoubleSpinBox* box : boxes.mid(2))
            margins << box->text();
        for (const double m : mm)
            expected << shown(m);
        margins.sort();
        expected.sort();
        ASSERT_EQ(margins.join(u" | ").toStdString(), expected.join(u" | ").toStdString());
        ASSERT_EQ(dialog.Measures(), page) << tenths;
    }
    // A4 upright and turned, in its own millimetres, stored as letters store it.
    for (const bool turned : {false, true}) {
        const PageMeasures page{.width = turned ? 16837 : 11906,
                                .height = turned ? 11906 : 16837,
                                .left = 1417,
                                .top = 1417,
                                .right = 1417,
                                .bottom = 1417};
        PageSetupDialog dialog(page);
        const auto boxes = dialog.findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(boxes.size(), 6);
        EXPECT_EQ(dialog.findChild<QComboBox*>()->currentText(), u"A4");
        EXPECT_EQ(boxes[0]->text(), shown(turned ? 297 : 210));
        EXPECT_EQ(boxes[1]->text(), shown(turned ? 210 : 297));
        EXPECT_EQ(boxes[2]->text(), shown(25));
        EXPECT_EQ(dialog.Measures(), page);
    }
    // Any twips a file holds are shown with two decimals at most and stored unchanged.
    for (int t = 0; t <= 11339; t += 37) {
        PageSetupDialog dialog({.width = 11906, .height = 16837, .left = t});
        EXPECT_EQ(dialog.Measures().left, t);
    }
}

// "10" typed as the paper's width became 210,00 mm without a word when the field was left. A
// length outside what a field takes is kept, named at OK, and the dialog stays on that field.
TEST(PageSetupDialog, ALengthOutOfRangeIsNamedAtOk)
{
    PageSetupDialog dialog({.width = 11906, .height = 16837});
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* format = dialog.findChild<QComboBox*>();
    ASSERT_NE(format, nullptr);
    const int user = format->count() - 1;
    format->setCurrentIndex(user);
    emit format->activated(user);
    const auto boxes = dialog.findChildren<QDoubleSpinBox*>();
    ASSERT_EQ(boxes.size(), 6);
    QDoubleSpinBox* width = boxes[0];
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("10"));
    boxes[1]->setFocus(); // the field is left
    EXPECT_EQ(width->text(), u"10,00 mm");
    MessageScript script;
    script.ExpectContaining(u"zwischen 20 mm und 600 mm"_qs);
    dialog.accept();
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Put right, it is taken.
    width->setValue(100);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Measures().width, 5669);
}
