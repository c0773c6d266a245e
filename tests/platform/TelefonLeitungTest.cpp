/*
 * Drives a TelefonLeitung against a ScriptedModem, whose script answers each command with lines of
 * text, and checks the fax files of FaxDatei without any line. The call tests set a script, start
 * a call or a fax, wait until a signal or a state arrives, and then compare the commands the modem
 * has collected. Faxes join the two halves: FaxDatei writes the pages, the line sends them, and
 * the modem's copy is held against what FaxDatei reads back.
 */
#include "platform/TelefonLeitung.h"

#include "platform/FaxDatei.h"
#include "support/ScriptedModem.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstring>
#include <gtest/gtest.h>

namespace {

using Zustand = TelefonLeitung::Zustand;

// Each test gets a fresh modem with the line already open on it. A failed assertion in SetUp keeps
// the test body from running.
class Leitung : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(modem.Device().isEmpty());
        ASSERT_TRUE(line.Open(modem.Device()));
        // Open returns before the set-up is through. Waiting for two commands lets the tests begin
        // with a device that has started to answer, unlike LeitungEinrichten below.
        ASSERT_TRUE(Wait([&] { return modem.Commands().size() >= 2; }));
    }
    static bool Wait(const std::function<bool()>& done) { return ScriptedModem::WaitFor(done); }
    // Looks for the whole command, exactly as sent, among all that the modem has received since it
    // was made. A check that something was not sent therefore covers the entire test so far,
    // earlier rounds of a loop included.
    bool Sent(const QByteArray& command) const
    {
        const auto& list = modem.Commands();
        return std::find(list.begin(), list.end(), command) != list.end();
    }
    // Writes pages of 200 rows with one black bar each, moved right by 10 dots per page (100, 110,
    // ...), so that no two pages are alike. The file name is fixed: a second call in the same test
    // replaces the first file.
    QString WriteFax(int pages)
    {
        std::vector<QImage> images;
        for (int n = 0; n < pages; ++n) {
            QImage page(FaxDatei::kWidth, 200, QImage::Format_RGB32);
            page.fill(Qt::white);
            // The painter is a temporary and ends with this statement, so the painting is finished
            // before the page is copied into the list.
            QPainter(&page).fillRect(100 + n * 10, 20, 400, 60, Qt::black);
            images.push_back(page);
        }
        const QString path = folder.filePath(QStringLiteral("seiten.tif"));
        EXPECT_TRUE(FaxDatei::Write(images, true, path));
        return path;
    }

    // Members are destroyed in reverse order: the line goes first, while its modem and the folder
    // with the fax file still exist.
    QTemporaryDir folder;
    ScriptedModem modem;
    TelefonLeitung line;
};

TEST_F(Leitung, DialsAVoiceCallAndHangsUp)
{
    QSignalSpy ended(&line, &TelefonLeitung::CallEnded);
    ASSERT_TRUE(line.Dial(QStringLiteral("00492114711")));
    EXPECT_FALSE(line.Dial(QStringLiteral("1"))) << "one call at a time";
    ASSERT_TRUE(Wait([&] { return line.State() == Zustand::Verbunden; }));
    // The closing semicolon asks the modem for a voice call; a fax is dialled without it.
    EXPECT_TRUE(Sent("ATD00492114711;"));
    line.HangUp();
    ASSERT_TRUE(Wait([&] { return ended.count() == 1; }));
    EXPECT_EQ(ended[0][0].toInt(), TelefonLeitung::Normal);
    EXPECT_TRUE(Sent("ATH"));
    EXPECT_EQ(line.State(), Zustand::Bereit);
}

// Uses no fixture, because SetUp would wait for the set-up to proceed, and here it must hang.
TEST(LeitungEinrichten, AHangUpBeforeTheDialWasSentWithdrawsIt)
{
    // The device has not yet answered its set-up: the dial command still waits.
    ScriptedModem modem;
    ASSERT_FALSE(modem.Device().isEmpty());
    modem.SetScript([](const QByteArray&) { return std::vector<QByteArray>{}; });
    TelefonLeitung line;
    ASSERT_TRUE(line.Open(modem.Device()));
    QSignalSpy ended(&line, &TelefonLeitung::CallEnded);
    ASSERT_TRUE(line.Dial(QStringLiteral("4711")));
    line.HangUp();
    // Checked without waiting: with nothing sent yet there is no reply to wait for, and HangUp
    // itself has to report the end.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended[0][0].toInt(), TelefonLeitung::Normal);
    EXPECT_EQ(line.State(), Zustand::Bereit);
    // Now the device wakes up: the pushed OK answers the waiting set-up command, and the script
    // answers those that follow. The condition below is never true, so the wait lasts its full 300
    // ms, time enough for a dial command left in the queue to show up.
    modem.SetScript([](const QByteArray&) { return std::vector<QByteArray>{"OK"}; });
    modem.Push({"OK"});
    ScriptedModem::WaitFor([] { return false; }, 300);
    for (const QByteArray& command : modem.Commands())
        EXPECT_FALSE(command.startsWith("ATD")) << command.constData();
}

TEST_F(Leitung, ReportsWhyACallDidNotConnect)
{
    const std::vector<std::pair<QByteArray, int>> cases = {
        {"BUSY", TelefonLeitung::Besetzt},
        {"NO ANSWER", TelefonLeitung::KeineAntwort},
        {"NO DIALTONE", TelefonLeitung::KeineLeitung},
        {"NO CARRIER", TelefonLeitung::Abgelehnt},
    };
    for (const auto& [reply, cause] : cases) {
        // The script stays with the modem beyond this block, so it holds its own copy of the
        // reply.
        modem.SetScript([reply = reply](const QByteArray& command) -> std::vector<QByteArray> {
            if (command.startsWith("ATD"))
                return {reply};
            return {"OK"};
        });
        // A new spy for each round starts at zero, so a count of 1 means this call and not an
        // earlier one.
        QSignalSpy ended(&line, &TelefonLeitung::CallEnded);
        ASSERT_TRUE(line.Dial(QStringLiteral("4711")));
        ASSERT_TRUE(Wait([&] { return ended.count() == 1; })) << reply.constData();
        EXPECT_EQ(ended[0][0].toInt(), cause) << reply.constData();
        EXPECT_EQ(line.State(), Zustand::Bereit);
    }
}

TEST_F(Leitung, ASilentDeviceEndsTheCall)
{
    modem.SetScript([](const QByteArray&) { return std::vector<QByteArray>{}; });
    // Shortened to 100 ms to keep the test quick. A device that says nothing ends in Fehler,
    // whereas KeineAntwort needs its "NO ANSWER".
    line.SetReplyTimeout(100);
    QSignalSpy ended(&line, &TelefonLeitung::CallEnded);
    ASSERT_TRUE(line.Dial(QStringLiteral("4711")));
    ASSERT_TRUE(Wait([&] { return ended.count() == 1; }));
    EXPECT_EQ(ended[0][0].toInt(), TelefonLeitung::Fehler);
}

TEST_F(Leitung, AConnectedCallEndsWhenTheOtherSideOrTheDeviceGoes)
{
    // The device reports the far end's hang-up unasked; a device that is pulled closes the line.
    for (const bool unplug : {false, true}) {
        // The order of the rounds matters: after the hang-up the line is Bereit and can dial
        // again, after unplugging it is Geschlossen.
        QSignalSpy dialling(&line, &TelefonLeitung::Dialling);
        QSignalSpy ended(&line, &TelefonLeitung::CallEnded);
        ASSERT_TRUE(line.Dial(QStringLiteral("4711")));
        ASSERT_TRUE(Wait([&] { return line.State() == Zustand::Verbunden; }));
        EXPECT_EQ(dialling.count(), 1);
        if (unplug)
            modem.Unplug();
        else
            modem.Push({"NO CARRIER"});
        ASSERT_TRUE(Wait([&] { return ended.count() == 1; })) << unplug;
        EXPECT_EQ(ended[0][0].toInt(),
                  unplug ? TelefonLeitung::Entfernt : TelefonLeitung::Abgelehnt);
        EXPECT_EQ(line.State(), unplug ? Zustand::Geschlossen : Zustand::Bereit);
        EXPECT_FALSE(Sent("ATH")) << "the call is already over";
    }
}

TEST_F(Leitung, ARingReportsTheCallerOncePerCall)
{
    QSignalSpy rings(&line, &TelefonLeitung::Ringing);
    // Three rings and one number make a single report, which carries the number although the first
    // RING came before it.
    modem.Push({"RING", "DATE = 1229", "TIME = 0130", "NMBR = 02114711", "RING", "RING"});
    ASSERT_TRUE(Wait([&] { return rings.count() == 1; }));
    EXPECT_EQ(rings[0][0].toString(), QStringLiteral("02114711"));
    modem.Push({"RING", "+CLIP: \"02114711\",129"});
    // Nothing is expected to happen, so the wait runs its full 200 ms to give a wrong second
    // report time to arrive.
    ScriptedModem::WaitFor([] { return false; }, 200);
    EXPECT_EQ(rings.count(), 1);

    // Closed and opened again on another device (the settings changed), the line reports the
    // next caller at once, not as the rest of the call it heard before.
    line.Close();
    ScriptedModem moved;
    ASSERT_TRUE(line.Open(moved.Device()));
    moved.Push({"RING", "NMBR = 02215555"});
    // The spy still holds the first report, so the new caller makes the count 2.
    ASSERT_TRUE(Wait([&] { return rings.count() == 2; }));
    EXPECT_EQ(rings[1][0].toString(), QStringLiteral("02215555"));

    TelefonLeitung other;
    ScriptedModem second;
    ASSERT_TRUE(other.Open(second.Device()));
    QSignalSpy clip(&other, &TelefonLeitung::Ringing);
    // "P" stands for a withheld number. It must not be reported as the caller, and the number that
    // comes with the next ring still has to get through.
    second.Push({"RING", "NMBR = P", "RING", "+CLIP: \"+492114711\",145"});
    ASSERT_TRUE(Wait([&] { return clip.count() == 1; }));
    EXPECT_EQ(clip[0][0].toString(), QStringLiteral("+492114711"));
}

TEST_F(Leitung, SendsEveryPageOfAFaxAndCountsItComplete)
{
    const QString file = WriteFax(2);
    modem.SetScript(ScriptedModem::FaxModem());
    QSignalSpy ended(&line, &TelefonLeitung::FaxEnded);
    QSignalSpy pages(&line, &TelefonLeitung::PageSent);
    ASSERT_TRUE(line.SendFax(QStringLiteral("02114711"), file, {QStringLiteral("0211 999"), true}));
    ASSERT_TRUE(Wait([&] { return ended.count() == 1; }));
    EXPECT_TRUE(ended[0][0].toBool());
    EXPECT_EQ(pages.count(), 2);
    EXPECT_TRUE(Sent("AT+FCLASS=2"));
    EXPECT_TRUE(Sent("AT+FLID=\"0211 999\""));
    EXPECT_TRUE(Sent("AT+FDIS=1"));
    EXPECT_TRUE(Sent("ATD02114711"));
    // In fax class 2, AT+FET=0 says that another page follows and AT+FET=2 that the last one is
    // done; two pages need both.
    EXPECT_TRUE(Sent("AT+FET=0"));
    EXPECT_TRUE(Sent("AT+FET=2"));
    ASSERT_EQ(modem.Pages().size(), 2u);
    // In the transfer a DLE byte within the data is doubled, so the bytes match the file only once
    // the modem has undone that.
    EXPECT_EQ(modem.Pages()[0], FaxDatei::ReadPages(file)[0]) << "DLE-stuffing undone";
    // Waited for, since the switch back may come after FaxEnded.
    ASSERT_TRUE(Wait([&] { return Sent("AT+FCLASS=0"); })) << "back to voice";
}

TEST_F(Leitung, ABusyOrBrokenFaxCallIsNotCounted)
{
    const QString file = WriteFax(1);
    // Calls to the first list find the line busy; calls to the second are broken off during the
    // transfer.
    modem.SetScript(ScriptedModem::FaxModem({"111"}, {"222"}));
    for (const auto& [number, cause] :
         {std::pair{"111", int(TelefonLeitung::Besetzt)}, {"222", int(TelefonLeitung::Fehler)}}) {
        QSignalSpy ended(&line, &TelefonLeitung::FaxEnded);
        // FaxEnded may arrive before the line is ready for the next call, so each round first
        // waits for Bereit.
        ASSERT_TRUE(Wait([&] { return line.State() == Zustand::Bereit; }));
        ASSERT_TRUE(line.SendFax(QString::fromLatin1(number), file, {}));
        ASSERT_TRUE(Wait([&] { return ended.count() == 1; })) << number;
        EXPECT_FALSE(ended[0][0].toBool()) << number << ": a hang-up in mid-file with cause 0";
        EXPECT_EQ(ended[0][1].toInt(), cause) << number;
    }
}

TEST_F(Leitung, ACancelledFaxIsNotCounted)
{
    const QString file = WriteFax(1);
    modem.SetScript(ScriptedModem::FaxModem());
    QSignalSpy ended(&line, &TelefonLeitung::FaxEnded);
    // Cancels from within the signal, at the very moment the transfer begins, so CancelFax runs
    // while the line is still reporting its change of state.
    QObject::connect(&line, &TelefonLeitung::StateChanged, &line, [&](Zustand state) {
        if (state == Zustand::Uebertraegt)
            line.CancelFax();
    });
    ASSERT_TRUE(line.SendFax(QStringLiteral("4711"), file, {}));
    ASSERT_TRUE(Wait([&] { return ended.count() == 1; }));
    EXPECT_FALSE(ended[0][0].toBool());
}

TEST(FaxDatei, PagesAreFaxLinesThatDecodeToThePicture)
{
    QTemporaryDir folder;
    QImage page(FaxDatei::kWidth, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).fillRect(10, 10, 300, 40, Qt::black);
    const QString path = folder.filePath(QStringLiteral("f.tif"));
    ASSERT_TRUE(FaxDatei::Write({page}, false, path));
    // ReadPages gives the coded bytes as they go to the modem, ReadImages further down the decoded
    // picture.
    const std::vector<QByteArray> pages = FaxDatei::ReadPages(path);
    ASSERT_EQ(pages.size(), 1u);
    // The data begin with an end-of-line code: eleven zero bits and a one, lowest bit first.
    const auto bit = [&](int n) { return (uchar(pages[0][n / 8]) >> (n % 8)) & 1; };
    int zeros = 0;
    while (bit(zeros) == 0)
        ++zeros;
    // More than eleven are allowed, as fill bits may stand before the code.
    EXPECT_GE(zeros, 11);
    const std::vector<QImage> back = FaxDatei::ReadImages(path);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].height(), 50) << "standard resolution keeps every other line";
    // Row 10 of the halved picture comes from about row 20 of the page, inside the bar (rows 10 to
    // 49, dots 10 to 309): dot 20 is black, dot 400 lies beside it.
    EXPECT_EQ(back[0].pixelIndex(20, 10), 1);
    EXPECT_EQ(back[0].pixelIndex(400, 10), 0);
    EXPECT_TRUE(FaxDatei::ReadPages(folder.filePath(QStringLiteral("none.tif"))).empty());
}

TEST(FaxDatei, EachPageCarriesTheHeaderLineOnItsTopRowsOnly)
{
    QTemporaryDir folder;
    std::vector<QImage> pages;
    for (int n = 0; n < 2; ++n) {
        QImage page(FaxDatei::kWidth, 120, QImage::Format_RGB32);
        page.fill(Qt::white);
        // The bars start at row 60 and 70, which leaves the top rows blank for the header. With
        // that margin the picture keeps its place; the next test covers a page without one.
        QPainter(&page).fillRect(200, 60 + n * 10, 500, 30, Qt::black);
        pages.push_back(page);
    }
    const FaxDatei::Kopfzeile header{QStringLiteral("29.12.2026 04:10   Meier GmbH   Fax: 4711"),
                                     QStringLiteral("Seite %1/%2")};
    const QString plain = folder.filePath(QStringLiteral("ohne.tif"));
    const QString headed = folder.filePath(QStringLiteral("mit.tif"));
    ASSERT_TRUE(FaxDatei::Write(pages, true, plain));
    ASSERT_TRUE(FaxDatei::Write(pages, true, headed, &header));
    const std::vector<QImage> without = FaxDatei::ReadImages(plain);
    const std::vector<QImage> with = FaxDatei::ReadImages(headed);
    ASSERT_EQ(with.size(), 2u);
    ASSERT_EQ(without.size(), 2u);
    // Counts the black dots of row y from "from" up to but not including "to"; index 1 is black.
    const auto black = [](const QImage& image, int y, int from, int to) {
        int dots = 0;
        for (int x = from; x < to; ++x)
            dots += image.pixelIndex(x, y) == 1;
        return dots;
    };
    for (std::size_t n = 0; n < 2; ++n) {
        int left = 0, right = 0;
        for (int y = 0; y < FaxDatei::kHeaderRows; ++y) {
            EXPECT_EQ(black(without[n], y, 0, FaxDatei::kWidth), 0);
            left += black(with[n], y, 0, FaxDatei::kWidth / 2);
            right += black(with[n], y, FaxDatei::kWidth / 2, FaxDatei::kWidth);
        }
        EXPECT_GT(left, 100) << "the text at the left of page " << n + 1;
        EXPECT_GT(right, 20) << "the page count at the right of page " << n + 1;
        // Below the header each row must be the same bit for bit. At eight dots a byte, kWidth / 8
        // bytes are compared, which leaves out any padding at the end of a scan line.
        for (int y = FaxDatei::kHeaderRows; y < with[n].height(); ++y)
            ASSERT_EQ(std::memcmp(with[n].constScanLine(y), without[n].constScanLine(y),
                                  FaxDatei::kWidth / 8),
                      0)
                << "row " << y << " of page " << n + 1;
    }
    // The page count differs between the pages, so their header rows do too.
    bool differ = false;
    for (int y = 0; y < FaxDatei::kHeaderRows && !differ; ++y)
        differ = std::memcmp(with[0].constScanLine(y), with[1].constScanLine(y),
                             FaxDatei::kWidth / 8) != 0;
    EXPECT_TRUE(differ);
}

TEST(FaxDatei, APageWithoutTopMarginMovesDownUnderTheHeaderUncut)
{
    // A picture that reaches the top edge (the fax of a photo or of a scan without margin).
    QImage page(FaxDatei::kWidth, 120, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).fillRect(100, 0, 400, 50, Qt::black);
    const FaxDatei::Kopfzeile header{QStringLiteral("29.12.2026 04:10   Meier GmbH"),
                                     QStringLiteral("Seite %1/%2")};
    QTemporaryDir folder;
    for (const bool fine : {true, false}) {
        const QString plain = folder.filePath(QStringLiteral("ohne.tif"));
        const QString headed = folder.filePath(QStringLiteral("mit.tif"));
        ASSERT_TRUE(FaxDatei::Write({page}, fine, plain));
        ASSERT_TRUE(FaxDatei::Write({page}, fine, headed, &header));
        const std::vector<QImage> without = FaxDatei::ReadImages(plain);
        const std::vector<QImage> with = FaxDatei::ReadImages(headed);
        ASSERT_EQ(with.size(), 1u);
        ASSERT_EQ(without.size(), 1u);
        // Standard resolution keeps every other line, so the header takes half as many rows there.
        // The 120 rows of the page become 120 + kHeaderRows when fine, and 60 + kHeaderRows / 2
        // otherwise.
        const int shift = fine ? FaxDatei::kHeaderRows : FaxDatei::kHeaderRows / 2;
        ASSERT_EQ(with[0].height(), without[0].height() + shift) << fine;
        // Each row of the plain page, the last one included, must turn up again lower by the
        // shift: nothing is cut off at the bottom to make room.
        for (int y = 0; y < without[0].height(); ++y)
            ASSERT_EQ(std::memcmp(with[0].constScanLine(y + shift), without[0].constScanLine(y),
                                  FaxDatei::kWidth / 8),
                      0)
                << "row " << y << (fine ? " fine" : " standard");
        // Counting starts at dot 600, right of the bar that ends at 499, so the picture's own dots
        // cannot pass for header text.
        int dots = 0;
        for (int y = 0; y < shift; ++y)
            for (int x = 600; x < FaxDatei::kWidth; ++x)
                dots += with[0].pixelIndex(x, y) == 1;
        EXPECT_GT(dots, 100) << "the header beside the picture";
    }
}

} // namespace
