// The browser plug-in: loaded on first use from beside the program, refused with a reason when
// it is missing or broken, and, where the browser runs here, pages from a server on loopback.
#include "communication/internet/BrowserFabrik.h"
#include "communication/internet/BrowserLader.h"
#include "communication/internet/BrowserSeite.h"
#include "resources/texts/Internet.h"
#include "support/Seitenserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the event loop in rounds of at most 20 ms, since the callbacks awaited here arrive through
// it. The condition is tested before the time, so one that already holds returns at once, and
// tested again at the end, so one met in the last round still counts.
bool WaitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST(BrowserLader, AMissingOrBrokenPlugInIsRefusedWithAReason)
{
    QTemporaryDir folder;
    BrowserLader::SetPluginPath(folder.filePath(u"libtolvarin-browser.so"_s));
    EXPECT_FALSE(BrowserLader::Present());
    // Asking for the factory is what makes the attempt; the reason is read only after it.
    EXPECT_EQ(BrowserLader::Fabrik(), nullptr);
    EXPECT_EQ(BrowserLader::Reason(), text::BrowserMissing.Str());

    QFile broken(folder.filePath(u"libtolvarin-browser.so"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("kein Modul");
    broken.close();
    // Setting the path again drops the earlier refusal, even though the path is the same as
    // before.
    BrowserLader::SetPluginPath(broken.fileName());
    // Present() tells only that the file is there; that it cannot be loaded shows at the first
    // Fabrik().
    EXPECT_TRUE(BrowserLader::Present());
    EXPECT_TRUE(BrowserLader::Reason().isEmpty()) << "nothing is known before the first use";
    EXPECT_EQ(BrowserLader::Fabrik(), nullptr);
    // The loader's reason, which names the file, on the next line.
    EXPECT_TRUE(BrowserLader::Reason().startsWith(text::BrowserNotLoaded.Str() + u'\n'));
    EXPECT_FALSE(BrowserLader::Reason().contains(u"\n\n"_s))
        << BrowserLader::Reason().toStdString();
    // The path is kept outside this test, so it must not go on pointing into the temporary folder.
    BrowserLader::SetPluginPath({});
}

#ifdef TOLVARIN_BROWSER_PLUGIN
TEST(BrowserLader, ThePlugInShowsSavesAndPrintsPagesAndStopsRequestsWhileOffline)
{
    BrowserLader::SetPluginPath(QString::fromUtf8(TOLVARIN_BROWSER_PLUGIN));
    BrowserFabrik* fabrik = BrowserLader::Fabrik();
    ASSERT_NE(fabrik, nullptr) << BrowserLader::Reason().toStdString();

    // Every path gets the same page, so the addresses and the recorded requests tell the loads
    // apart, not the content.
    Seitenserver server([](const QByteArray&) -> QByteArray {
        return "<html><head><title>Firma: Suche?</title></head><body>Hallo</body></html>";
    });
    QWidget window;
    std::unique_ptr<BrowserSeite> page = fabrik->CreatePage(&window);
    // Counting the calls apart from their result lets a failed load end the wait too, and it is
    // then reported by the check of ok.
    int loaded = 0;
    bool ok = false;
    page->onLoaded = [&](bool success) {
        ++loaded;
        ok = success;
    };
    window.resize(400, 300);
    window.show();
    page->Load(server.Url(u"/seite.html"_s));
    ASSERT_TRUE(WaitFor([&] { return loaded > 0; }, 30000));
    EXPECT_TRUE(ok);
    EXPECT_EQ(page->Title(), u"Firma: Suche?");
    EXPECT_EQ(page->Url(), server.Url(u"/seite.html"_s));

    // Saved and printed as the window's commands do.
    QTemporaryDir folder;
    const QString saved = folder.filePath(u"seite.html"_s);
    // -1 stands for no answer yet. The callback turns it into 0 or 1, so a failure ends the wait
    // at once instead of using up the 30 seconds.
    int savedOk = -1;
    page->SaveAs(saved, [&](bool success) { savedOk = success; });
    ASSERT_TRUE(WaitFor([&] { return savedOk >= 0; }, 30000));
    EXPECT_EQ(savedOk, 1);
    QFile html(saved);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains("Hallo"));
    QPrinter printer;
    // Output goes to a PDF file, so the test needs no real printer and can check the result by its
    // size.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"seite.pdf"_s));
    int printedOk = -1;
    page->Print(printer, [&](bool success) { printedOk = success; });
    ASSERT_TRUE(WaitFor([&] { return printedOk >= 0; }, 30000));
    EXPECT_EQ(printedOk, 1);
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 0);
    QString source;
    page->ReadSource([&](const QString& text) { source = text; });
    ASSERT_TRUE(WaitFor([&] { return !source.isEmpty(); }, 30000));
    EXPECT_TRUE(source.contains(u"Hallo"_s));

    fabrik->SetOffline(true);
    // Taken after going offline and before the two attempts, so that any request they cause shows
    // as a difference.
    const qsizetype before = server.paths.size();
    page->Load(server.Url(u"/zwei.html"_s));
    page->Trigger(BrowserSeite::Aktion::Reload);
    // The condition never holds, so this runs events for the full 1500 ms and gives a stray
    // request time to arrive. The result is false by design and is not checked.
    WaitFor([] { return false; }, 1500);
    EXPECT_EQ(server.paths.size(), before) << "nothing reaches the network while offline";
    EXPECT_EQ(page->Url(), server.Url(u"/seite.html"_s)) << "the page shown stays";
    // Without clearing, the text read earlier would end the next wait at once and the check would
    // pass on old content.
    source.clear();
    page->ReadSource([&](const QString& text) { source = text; });
    ASSERT_TRUE(WaitFor([&] { return !source.isEmpty(); }, 30000));
    EXPECT_TRUE(source.contains(u"Hallo"_s));
    // The switch sits on the factory, not on the page, so it is put back before the test ends.
    fabrik->SetOffline(false);
    // The page goes first, while the window and the variables its callbacks write to still exist.
    page.reset();
}
#endif

#ifdef TOLVARIN_BROWSER_PLUGIN
TEST(BrowserLader, ALinkForANewWindowOpensInThePageItself)
{
    BrowserLader::SetPluginPath(QString::fromUtf8(TOLVARIN_BROWSER_PLUGIN));
    BrowserFabrik* fabrik = BrowserLader::Fabrik();
    ASSERT_NE(fabrik, nullptr) << BrowserLader::Reason().toStdString();
    // Any path but /neu.html gets the start page, whose script asks for a new window as soon as it
    // runs, without a click.
    Seitenserver server([](const QByteArray& path) -> QByteArray {
        if (path == "/neu.html")
            return "<html><head><title>Neu</title></head><body>Neu</body></html>";
        return "<html><body><script>window.open('/neu.html', '_blank');</script></body></html>";
    });
    QWidget window;
    std::unique_ptr<BrowserSeite> page = fabrik->CreatePage(&window);
    window.show();
    page->Load(server.Url(u"/start.html"_s));
    // Had the link opened elsewhere, this page would stay at /start.html, the wait would run out
    // after 30 seconds and the message would show that address.
    EXPECT_TRUE(WaitFor([&] { return page->Url() == server.Url(u"/neu.html"_s); }, 30000))
        << page->Url().toString().toStdString();
    page.reset();
}
#endif
