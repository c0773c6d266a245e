// Printing address records into PDF files, read back with pdftotext: labels where the sheet has
// them, list pages that hold every record once.

#include "PrintFixture.h"
#include "formats/DruckMaler.h"
#include "foundation/progress/LProgressDialog.h"
#include "foundation/progress/LongRun.h"
#include "support/ProgressWindows.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <set>

namespace {

DruckAuftrag Job(VorlageArt art, DruckFormat format, int start = 1)
{
    DruckAuftrag auftrag;
    auftrag.art = art;
    auftrag.layout = format.layout.value_or(EtikettenLayout{});
    auftrag.format = std::move(format);
    auftrag.start = start;
    return auftrag;
}

// How often each running number "n." stands in the text, by number.
std::map<int, int> RunningNumbers(const QString& text)
{
    std::map<int, int> seen;
    static const QRegularExpression number(QStringLiteral(R"((?:^|\s)(\d+)\.(?=\s|$))"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        ++seen[it.next().captured(1).toInt()];
    return seen;
}

} // namespace

using AdressDruckTest = PrintFixture;

TEST_F(AdressDruckTest, LabelsFromALaterPositionStandWhereTheSheetHasThem)
{
    OpenSample(30);
    const RecordRange all = AllRecords();
    const RecordRange twenty(Datenbereich::Alle, {all.begin(), all.begin() + 20});
    DruckFormat format = SampleFormat(KatalogArt::Etikett);
    ASSERT_TRUE(format.layout);
    const EtikettenLayout layout = *format.layout;
    // The line with postal code and place.
    const Druckobjekt place = format.elements.back().object;
    ASSERT_EQ(place.text, QStringLiteral("PLZ+ORT"));
    AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Etikett, format, 5), twenty);
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("etiketten.pdf")));
    EXPECT_TRUE(druck.Completed());
    // 20 labels from position 5 fill the first sheet exactly.
    EXPECT_EQ(druck.NextStart(), 1);
    const std::vector<PdfWord> words = Words();
    for (int i = 0; i < 20; ++i) {
        const QString code = Field(twenty.RecNos()[size_t(i)], "PLZ");
        const QPoint expected = QPoint(place.x, place.y) + layout.Offset(5 + i);
        const PdfWord* nearest = nullptr;
        double distance = 1e9;
        for (const PdfWord& word : words) {
            if (word.text != code)
                continue;
            const double d = std::hypot(word.xMin - expected.x(), word.yMin - expected.y());
            if (d < distance) {
                distance = d;
                nearest = &word;
            }
        }
        ASSERT_TRUE(nearest) << "label " << i;
        EXPECT_EQ(nearest->page, 0);
        EXPECT_NEAR(nearest->xMin, expected.x(), 3.0) << "label " << i;
        EXPECT_NEAR(nearest->yMin, expected.y(), 3.0) << "label " << i;
    }
}

TEST_F(AdressDruckTest, ALabelMoreThanTheSheetHoldsStartsTheNextAtItsFirstPosition)
{
    OpenSample(30);
    const RecordRange all = AllRecords();
    const RecordRange range(Datenbereich::Alle, {all.begin(), all.begin() + 21});
    AdressDruck druck(*m_table, m_mask,
                      Job(VorlageArt::Etikett, SampleFormat(KatalogArt::Etikett), 5), range);
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("etiketten.pdf")));
    EXPECT_EQ(PlainText().count(QChar(u'\f')), 2);
    EXPECT_EQ(druck.NextStart(), 2);
}

TEST_F(AdressDruckTest, ALongListPrintsEveryRecordOnceOnThePagesItCounted)
{
    OpenSample(260);
    const RecordRange all = AllRecords();
    AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Liste, SampleFormat(KatalogArt::Liste)),
                      all);
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("liste.pdf")));
    EXPECT_TRUE(druck.Completed());
    const QString text = PlainText();
    EXPECT_GT(text.count(QChar(u'\f')), 3);
    const std::map<int, int> seen = RunningNumbers(text);
    for (int n = 1; n <= 260; ++n)
        EXPECT_EQ(seen.count(n) ? seen.at(n) : 0, 1) << "row " << n;
    // Each page's number stands centred under the columns (15 mm to 193 mm), "Seite 1" as one.
    const std::vector<PdfWord> words = Words();
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const PdfWord *label = nullptr, *number = nullptr;
        for (const PdfWord& word : words) {
            if (word.page != page - 1 || word.yMin < 2800)
                continue;
            if (word.text == u"Seite")
                label = &word;
            else if (word.text == QString::number(page))
                number = &word;
        }
        ASSERT_TRUE(label && number);
        EXPECT_NEAR((label->xMin + number->xMax) / 2, (150 + 1930) / 2, 30);
        EXPECT_LT(number->xMin - label->xMax, 40);
    }
}

TEST_F(AdressDruckTest, RowsThatWrapMoveWholeToTheNextPage)
{
    OpenSample(120);
    DruckFormat format = SampleFormat(KatalogArt::Liste);
    // The name column so narrow that names take two or three lines, and the firm's column
    // shorter than the others: a row that does not fit below it moves on whole.
    for (DruckElement& element : format.elements) {
        if (element.object.text == QStringLiteral("VORNAME+NACHNAME"))
            element.object.width = 160;
        if (element.object.text == QStringLiteral("FIRMA"))
            element.object.height = 2000;
    }
    AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Liste, format), AllRecords());
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("liste.pdf")));
    const std::vector<PdfWord> words = Words();
    const std::map<int, int> seen = RunningNumbers(PlainText());
    for (int n = 1; n <= 120; ++n)
        EXPECT_EQ(seen.count(n) ? seen.at(n) : 0, 1) << "row " << n;
    // Nothing is printed below the foot of the firm's column but the page's number in the
    // footer (from 283 mm down).
    for (const PdfWord& word : words) {
        if (word.xMin > 800 && word.xMin < 1300 && word.yMin < 2800) {
            EXPECT_LT(word.yMax, 370 + 2000 + 3) << word.text.toStdString();
        }
    }
}

TEST_F(AdressDruckTest, AColumnDrawnBeyondThePapersFootEndsThere)
{
    OpenSample(120);
    DruckFormat format = SampleFormat(KatalogArt::Liste);
    // The columns reach 4 cm below the foot of the A4 sheet.
    for (DruckElement& element : format.elements) {
        if (element.object.kind == ObjektArt::Datenfeld)
            element.object.height = 3370 - element.object.y;
    }
    AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Liste, format), AllRecords());
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("liste.pdf")));
    const std::map<int, int> seen = RunningNumbers(PlainText());
    for (int n = 1; n <= 120; ++n)
        EXPECT_EQ(seen.count(n) ? seen.at(n) : 0, 1) << "row " << n;
    for (const PdfWord& word : Words())
        EXPECT_LE(word.yMax, 2970) << word.text.toStdString();
}

// A list whose column area runs beyond the paper, upright or across: the area and the line
// under it end inside the printable area and the bottom margin, and across they keep the room
// below them that they have on the upright sheet.
TEST_F(AdressDruckTest, AColumnAreaBeyondThePaperEndsInsideTheBottomMarginUprightAndAcross)
{
    OpenSample(120);
    DruckFormat sample = SampleFormat(KatalogArt::Liste);
    // The columns alone: the page number below them stands off a sheet turned across.
    std::erase_if(sample.elements,
                  [](const DruckElement& element) { return element.object.y > 2700; });
    struct Case
    {
        QPageLayout::Orientation orientation;
        double bottom;  // the margin, in millimetres
        Zehntelmm area; // where the column area ends as designed
        Zehntelmm foot; // where it may end at most
    };
    const Case cases[] = {
        // 4 cm below the upright sheet's foot.
        {QPageLayout::Portrait, 15, 3370, 2970 - 150},
        {QPageLayout::Landscape, 15, 3370, 2100 - 150},
        {QPageLayout::Landscape, 0, 3370, 2100},
        // 2 cm above the upright sheet's foot, as the sample list has it.
        {QPageLayout::Landscape, 0, 2770, 2100 - 200},
        {QPageLayout::Landscape, 30, 2770, 2100 - 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 mm, %3")
                         .arg(c.orientation == QPageLayout::Portrait ? "upright" : "across")
                         .arg(c.bottom)
                         .arg(c.area)
                         .toStdString());
        DruckFormat format = sample;
        for (DruckElement& element : format.elements) {
            if (element.object.kind == ObjektArt::Datenfeld)
                element.object.height = c.area - element.object.y;
        }
        AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Liste, format), AllRecords());
        ASSERT_TRUE(PrintPdfOn(druck, QStringLiteral("liste.pdf"), c.orientation, c.bottom));
        // The line under the column area is the lowest ink, just above the foot.
        const int lowest = LowestInk();
        EXPECT_LT(lowest, c.foot);
        EXPECT_GT(lowest, c.foot - 10);
        const std::map<int, int> seen = RunningNumbers(PlainText());
        for (int n = 1; n <= 120; ++n)
            EXPECT_EQ(seen.count(n) ? seen.at(n) : 0, 1) << "row " << n;
        for (const PdfWord& word : Words())
            EXPECT_LE(word.yMax, c.foot) << word.text.toStdString();
    }
}

// The sample list, laid out upright, on a sheet turned across: the page number below the
// columns moves up with their end and stays the lowest ink on the page, as it is upright, where
// it keeps the place it was designed at.
TEST_F(AdressDruckTest, ThePageNumberBelowTheColumnsStaysOnASheetTurnedAcross)
{
    OpenSample(120);
    const DruckFormat format = SampleFormat(KatalogArt::Liste);
    double designed = 0;
    for (const QPageLayout::Orientation orientation :
         {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const bool upright = orientation == QPageLayout::Portrait;
        SCOPED_TRACE(upright ? "upright" : "across");
        AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Liste, format), AllRecords());
        ASSERT_TRUE(PrintPdfOn(druck, QStringLiteral("liste.pdf"), orientation, 0));
        const std::vector<PdfWord> words = Words();
        const auto page = std::find_if(words.begin(), words.end(), [](const PdfWord& word) {
            return word.page == 0 && word.text == u"Seite";
        });
        ASSERT_NE(page, words.end());
        EXPECT_LE(page->yMax, upright ? 2970 : 2100);
        EXPECT_GE(page->yMax, LowestInk() - 3);
        for (const PdfWord& word : words) {
            if (word.page == 0 && word.text != u"Seite" && word.text != u"1") {
                EXPECT_LT(word.yMax, page->yMin) << word.text.toStdString();
            }
        }
        if (upright)
            designed = page->yMin;
        else
            EXPECT_LT(page->yMin, designed);
    }
}

TEST_F(AdressDruckTest, ARowTooDeepForItsColumnPrintsWhatFitsOnceAndTheListGoesOn)
{
    OpenSample(5);
    DruckFormat format = SampleFormat(KatalogArt::Liste);
    // Columns lower than one line of text.
    for (DruckElement& element : format.elements) {
        if (element.object.kind == ObjektArt::Datenfeld)
            element.object.height = 20;
    }
    AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Liste, format), AllRecords());
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("liste.pdf")));
    EXPECT_TRUE(druck.Completed());
    // One page per record, and the job ends.
    EXPECT_EQ(PlainText().count(QChar(u'\f')), 5);
}

TEST_F(AdressDruckTest, AnEmptyRangePrintsNothing)
{
    OpenSample(3);
    AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Liste, SampleFormat(KatalogArt::Liste)),
                      RecordRange(Datenbereich::Markierte, {}));
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("leer.pdf")));
    EXPECT_FALSE(druck.Completed());
    EXPECT_TRUE(PlainText().trimmed().isEmpty());
}

TEST_F(AdressDruckTest, AnIndexCardPerRecord)
{
    OpenSample(3);
    const RecordRange all = AllRecords();
    AdressDruck druck(*m_table, m_mask,
                      Job(VorlageArt::Karteikarte, SampleFormat(KatalogArt::Karteikarte)), all);
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("karten.pdf")));
    const QString text = PlainText();
    EXPECT_EQ(text.count(QChar(u'\f')), 3);
    for (const std::uint32_t recNo : all)
        EXPECT_TRUE(text.contains(Field(recNo, "NACHNAME")));
}

TEST_F(AdressDruckTest, TheProgressWindowCountsThePagesPrintedSoFar)
{
    // Each page takes longer than the progress window waits between two looks.
    class Slow : public AdressDruck
    {
    public:
        using AdressDruck::AdressDruck;
        void PrintPage(QPainter& painter, PrintInfo& info) override
        {
            QThread::msleep(LongRun::kEventIntervalMs + 10);
            AdressDruck::PrintPage(painter, info);
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* window = qobject_cast<LProgressDialog*>(widget))
                    for (const QLabel* label : window->findChildren<QLabel*>())
                        shown[info.page] += label->text() + u'|';
            }
        }
        std::map<int, QString> shown;
    };
    OpenSample(4);
    Slow druck(*m_table, m_mask,
               Job(VorlageArt::Karteikarte, SampleFormat(KatalogArt::Karteikarte)), AllRecords());
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("karten.pdf")));
    for (int page = 1; page <= 4; ++page)
        EXPECT_TRUE(druck.shown[page].contains(QStringLiteral("|%1|").arg(page)) ||
                    druck.shown[page].startsWith(QStringLiteral("%1|").arg(page)))
            << page << ": " << druck.shown[page].toStdString();
}

TEST_F(AdressDruckTest, AListShowsItsPagesWhileTheyAreLaidOutAndThenTheOnesPrintedInOneWindow)
{
    OpenSample(400);
    AdressDruck druck(*m_table, m_mask, Job(VorlageArt::Liste, SampleFormat(KatalogArt::Liste)),
                      AllRecords());
    std::set<const LProgressDialog*> windows;
    QStringList counters;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (LProgressDialog* window = ShownProgressWindow()) {
            windows.insert(window);
            counters << window->windowTitle() + u'|' + ProgressLines(*window).join(u'|');
        }
    });
    look.start(0);
    ASSERT_TRUE(PrintPdf(druck, QStringLiteral("liste.pdf")));
    look.stop();
    ASSERT_FALSE(counters.isEmpty());
    EXPECT_TRUE(counters.front().contains(QStringLiteral("Bisher Seiten:")) &&
                counters.front().contains(QStringLiteral("(Seiten werden eingeteilt)")))
        << counters.front().toStdString();
    EXPECT_EQ(windows.size(), 1u) << counters.join(u'\n').toStdString();
}

TEST_F(AdressDruckTest, AFormatIsPlacedFromThePapersEdgeWhateverThePrintersMargins)
{
    OpenSample(1);
    const RecordRange all = AllRecords();
    const auto words = [&](bool margins) {
        AdressDruck druck(*m_table, m_mask,
                          Job(VorlageArt::Karteikarte, SampleFormat(KatalogArt::Karteikarte)), all);
        EXPECT_TRUE(margins ? PrintPdfWithMargins(druck, QStringLiteral("rand.pdf"), 15)
                            : PrintPdf(druck, QStringLiteral("karte.pdf")));
        return Words();
    };
    const std::vector<PdfWord> edge = words(false);
    const std::vector<PdfWord> inside = words(true);
    ASSERT_EQ(edge.size(), inside.size());
    ASSERT_FALSE(edge.empty());
    for (size_t i = 0; i < edge.size(); ++i) {
        EXPECT_EQ(edge[i].text, inside[i].text);
        EXPECT_NEAR(edge[i].xMin, inside[i].xMin, 3.0) << edge[i].text.toStdString();
        EXPECT_NEAR(edge[i].yMin, inside[i].yMin, 3.0) << edge[i].text.toStdString();
    }
}
