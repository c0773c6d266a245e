// The table view's columns on paper: their widths across the page, never below a value that must
// stay whole, and the cells known to fit one line without measuring them.
#include "addresswindow/table/DruckSpalten.h"

#include "foundation/Drawing.h"
#include "platform/Windows1252.h"

#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>
#include <numeric>
#include <optional>

namespace {

int Sum(const std::vector<int>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0);
}

// A record of these fields, after its deletion mark: NAME C 20, ORT C 30, PLZ C 5, GEBURT D 8,
// UMSATZ N 12.2, NEWS L 1, NUMER C 8.
std::vector<dbase::Field> Fields()
{
    return {{"NAME", dbase::FieldType::Character, 20, 0, 1},
            {"ORT", dbase::FieldType::Character, 30, 0, 21},
            {"PLZ", dbase::FieldType::Character, 5, 0, 51},
            {"GEBURT", dbase::FieldType::Date, 8, 0, 56},
            {"UMSATZ", dbase::FieldType::Numeric, 12, 2, 64},
            {"NEWS", dbase::FieldType::Logical, 1, 0, 76},
            {"NUMER", dbase::FieldType::Character, 8, 0, 77}};
}

std::string Record(const QString& name, const QString& place, const char* plz, const char* date,
                   const char* revenue, char news, const char* number)
{
    std::string record(1, ' ');
    const auto add = [&](std::string_view bytes, size_t length, bool right = false) {
        const std::string blanks(length - std::min(length, bytes.size()), ' ');
        if (right)
            record.append(blanks);
        record.append(bytes.substr(0, length));
        if (!right)
            record.append(blanks);
    };
    add(cp1252::Encode(name), 20);
    add(cp1252::Encode(place), 30);
    add(plz, 5);
    add(date, 8);
    add(revenue, 12, true);
    add(std::string(1, news), 1);
    add(number, 8);
    return record;
}

AnsichtsSpalte Column(std::vector<int> entries, SpaltenArt kind, const QString& title,
                      int textCase = 0)
{
    AnsichtsSpalte column;
    column.entries = std::move(entries);
    column.kind = kind;
    column.layout.title = title;
    column.layout.textCase = textCase;
    return column;
}

struct Sheet
{
    Sheet()
    {
        sheet.columns = {
            Column({0}, SpaltenArt::Text, u"Name"_qs),
            Column({0}, SpaltenArt::Text, u"Name"_qs, 1),
            Column({2, 1}, SpaltenArt::Zusammengesetzt, u"PLZ Ort"_qs),
            Column({3}, SpaltenArt::Datum, u"Tag der Geburt"_qs),
            Column({4}, SpaltenArt::Zahl, u"Umsatz"_qs),
            Column({5}, SpaltenArt::Logisch, u"Newsletter"_qs),
            Column({6}, SpaltenArt::Text, u"Nummer"_qs),
            Column({AnsichtsSpalte::kRowNumber, 0}, SpaltenArt::Zusammengesetzt, u"Nr."_qs),
        };
        sheet.columns[6].addressNumber = true;
        page.setDotsPerMeterX(23622);
        page.setDotsPerMeterY(23622);
    }

    AnsichtsBlatt sheet;
    std::vector<dbase::Field> fields = Fields();
    // A page of 600 dots per inch and the print font, as the printer has them; a cell's text 4
    // pixels of the screen from its edges.
    QImage page{8, 8, QImage::Format_RGB32};
    QFont font{u"Liberation Sans"_qs, 10};
    static constexpr int kInset = 4 * 600 / 96;
};

} // namespace

TEST(DruckSpalten, ColumnsTakeTheWidthOfThePageInProportionButNoneBelowItsLeast)
{
    struct Case
    {
        std::vector<int> screen, least;
        int across;
        std::vector<int> widths;
    } cases[] = {
        {{100, 100, 100}, {0, 0, 0}, 900, {300, 300, 300}},
        // Screen widths wider than the page shrink alike.
        {{400, 200}, {}, 300, {200, 100}},
        {{100, 100, 100}, {0, 0, 500}, 900, {200, 200, 500}},
        // Holding two at their least leaves the rest to the third.
        {{300, 100, 100}, {0, 300, 300}, 1000, {400, 300, 300}},
        // A column not printed takes nothing.
        {{100, 0, 100}, {0, 50, 0}, 400, {200, 0, 200}},
        // Least widths that do not fit together: the screen's widths, scaled.
        {{100, 100}, {600, 600}, 900, {450, 450}},
        // Rounded as they add up: together they take the page to the pixel.
        {{1, 1, 1}, {0, 0, 0}, 10, {3, 3, 4}},
        {{0, 0}, {10, 10}, 100, {0, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<int> widths = WidthsOnPage(c.screen, c.least, c.across);
        EXPECT_EQ(widths, c.widths) << ::testing::PrintToString(c.screen);
        if (Sum(c.screen) > 0) {
            EXPECT_EQ(Sum(widths), c.across);
        }
    }
}

TEST(DruckSpalten, WordsDatesAndNumbersStayWholeAndHeadingsInOneLineWhereThePageHasRoom)
{
    Sheet s;
    const QFontMetrics cells(s.font, &s.page);
    QFont italic = s.font;
    italic.setItalic(true);
    const QFontMetrics headings(italic, &s.page);
    const std::vector<std::string> records = {
        Record(u"Anna Schönberger"_qs, u"Garmisch-Partenkirchen"_qs, "82467", "19880828",
               "-12345678.90", 'T', "12345678"),
        Record(u"Bert Li"_qs, u"Au"_qs, "1", "", "5.00", 'F', "7"),
    };
    // On the screen the date, number and yes/no columns are narrow, the name columns wide.
    const std::vector<int> screen = {400, 400, 400, 20, 20, 20, 20, 400};
    const auto widths = [&](int across) {
        DruckSpalten columns(s.sheet, s.fields, screen, QFontMetricsF(s.font, &s.page),
                             QFontMetricsF(italic, &s.page), 1200, Sheet::kInset);
        for (const std::string& record : records)
            columns.Note(record);
        columns.Arrange(across);
        std::vector<int> result;
        for (int c = 0; c < int(screen.size()); ++c)
            result.push_back(columns.Width(c));
        return result;
    };
    const auto fits = [](const QFontMetrics& metrics, const QString& text, int width) {
        return metrics.horizontalAdvance(text) + 2 * Sheet::kInset + 4 < width;
    };
    const auto whole = [&](const std::vector<int>& widths) {
        EXPECT_TRUE(fits(cells, u"28.08.1988"_qs, widths[3]));
        EXPECT_TRUE(fits(cells, u"-12.345.678,90"_qs, widths[4]));
        EXPECT_TRUE(fits(cells, u"Nein"_qs, widths[5]));
        EXPECT_TRUE(fits(cells, u"12345678"_qs, widths[6]));
    };
    // A4 across at 600 dpi, less two margins of 10 mm.
    const std::vector<int> a4 = widths(6544);
    EXPECT_EQ(Sum(a4), 6544);
    whole(a4);
    EXPECT_TRUE(fits(cells, u"Garmisch-Partenkirchen"_qs, a4[2]));
    for (int c = 0; c < int(a4.size()); ++c)
        EXPECT_TRUE(fits(headings, s.sheet.columns[size_t(c)].layout.title, a4[size_t(c)])) << c;
    // The name columns keep the proportion of the screen among themselves.
    EXPECT_LE(std::abs(a4[0] - a4[1]), 1);

    // The first page too narrow for the headings keeps the words whole, the headings' too, and
    // the next too narrow for the words the dates and numbers.
    int across = 6544;
    while (across > 0 && fits(headings, u"Tag der Geburt"_qs, widths(across)[3]))
        across -= 10;
    EXPECT_GT(across, 1000);
    whole(widths(across));
    EXPECT_TRUE(fits(cells, u"Garmisch-Partenkirchen"_qs, widths(across)[2]));
    while (across > 0 && fits(cells, u"Garmisch-Partenkirchen"_qs, widths(across)[2]))
        across -= 10;
    EXPECT_GT(across, 1000);
    whole(widths(across));
}

// A column no wider than its widest date, number or yes/no holds each of them on one line known
// from the stored bytes, without measuring: a million rows are laid out before the first page.
TEST(DruckSpalten, ValuesOfAColumnFittedToThemAreKnownToFitWithoutMeasuring)
{
    Sheet s;
    for (const int c : {3, 4, 5})
        s.sheet.columns[size_t(c)].layout.title = u"T"_qs;
    const std::vector<std::string> records = {
        Record(u"Anna"_qs, u"Au"_qs, "82467", "19880828", "-12345678.90", 'T', "1"),
        Record(u"Bert"_qs, u"Au"_qs, "1", "20011231", "-98765432.10", 'F', "7"),
    };
    const std::vector<int> screen = {400, 400, 400, 20, 20, 20, 20, 400};
    DruckSpalten columns(s.sheet, s.fields, screen, QFontMetricsF(s.font, &s.page),
                         QFontMetricsF(s.font, &s.page), 1200, Sheet::kInset);
    for (const std::string& record : records)
        columns.Note(record);
    columns.Arrange(6544);
    for (const std::string& record : records)
        for (const int c : {3, 4, 5})
            EXPECT_TRUE(columns.OneLine(c, record, columns.Width(c) - 1)) << c;
}

TEST(DruckSpalten, ACellSaidToFitOneLineNeverTakesMore)
{
    Sheet s;
    const QFontMetrics exact(s.font, &s.page);
    const std::vector<int> screen(s.sheet.columns.size(), 100);
    DruckSpalten columns(s.sheet, s.fields, screen, QFontMetricsF(s.font, &s.page),
                         QFontMetricsF(s.font, &s.page), 120000, Sheet::kInset);
    columns.Arrange(4000);
    const std::vector<std::string> records = {
        Record(u"Müller-Lüdenscheidt"_qs, u"Garmisch-Partenkirchen"_qs, "82467", "19870228",
               "-12345678.90", 'T', "00001234"),
        Record(u"WWWWWWWWWWWWWWWWWWWW"_qs, u"Straße ßßß ÄÖÜ"_qs, "WWWWW", "20011111", "0.00", 'F',
               "99999999"),
        Record(u"iiiiiiiiiiiiiiiiiiii"_qs, u"Ort"_qs, "1", "", "", ' ', "1"),
        Record(u"Zeile\r\nzwei"_qs, u"x\x1e y"_qs, "", "        ", "        1.5", 'Y', ""),
        Record(u""_qs, u""_qs, "", "", "", ' ', ""),
    };
    int onOneLine = 0, checked = 0;
    for (int c = 0; c < int(s.sheet.columns.size()); ++c)
        for (const std::string& record : records)
            for (int width = 8; width < 1600; width += 5) {
                if (!columns.OneLine(c, record, width))
                    continue;
                ++onOneLine;
                const QString text =
                    CellText(s.sheet.columns[size_t(c)], s.fields, record, 119999, true, false);
                EXPECT_EQ(columns.Lines(exact, text, width, Ellipsis::Wrap).size(), 1)
                    << c << ' ' << text.toStdString() << ' ' << width;
                EXPECT_FALSE(text.contains(u'\r') || text.contains(QChar(30)));
                ++checked;
            }
    // Most cells are known to fit without measuring them.
    EXPECT_GT(onOneLine, 1000);

    // Lines counted by the characters' widths are as many as drawn, so a row is as tall as its
    // lines; most are counted.
    int counted = 0, measured = 0;
    for (int c = 0; c < int(s.sheet.columns.size()); ++c)
        for (const std::string& record : records)
            for (int width = 40; width < 1600; width += 5) {
                const QString text =
                    CellText(s.sheet.columns[size_t(c)], s.fields, record, 119999, true, false);
                const int lines = columns.LinesAtMost(text, width);
                if (text.isEmpty())
                    continue;
                ++(lines < 0 ? measured : counted);
                if (lines < 0)
                    continue;
                EXPECT_EQ(lines, columns.Lines(exact, text, width, Ellipsis::Wrap).size())
                    << text.toStdString() << ' ' << width;
            }
    EXPECT_GT(counted, 4 * measured);
    // Found again by the stored bytes of its fields, a cell takes the lines its text draws: the
    // same bytes in another column (in capitals, or beside other fields) and at another width;
    // in a column with the running number, whose text the bytes alone do not give, too.
    for (int again = 0; again < 2; ++again)
        for (int width = 40; width < 1600; width += 13)
            for (int c = 0; c < int(s.sheet.columns.size()); ++c)
                for (const std::string& record : records) {
                    const QString text =
                        CellText(s.sheet.columns[size_t(c)], s.fields, record, 119999, true, false);
                    const auto drawn =
                        text.isEmpty() ? 0
                                       : columns.Lines(exact, text, width, Ellipsis::Wrap).size();
                    EXPECT_EQ(columns.CellLines(exact, c, record, width, [&] { return text; }),
                              drawn)
                        << c << ' ' << text.toStdString() << ' ' << width;
                }
    EXPECT_EQ(columns.LinesAtMost(u"Zeile\neins"_qs, 2000), -1);
    for (int c = 0; c < int(s.sheet.columns.size()); ++c)
        EXPECT_TRUE(columns.OneLine(c, records[0], 2000)) << c;
    EXPECT_FALSE(columns.OneLine(0, records[3], 2000));
    EXPECT_FALSE(columns.OneLine(2, records[3], 2000));
    EXPECT_GT(checked, 0);

    // The width noted of a cell tells what its record tells, wherever it tells at all: the
    // heights of a long printout look again at few cells.
    DruckSpalten::Noted noted = columns.Unnoted();
    int told = 0, asked = 0;
    for (const std::string& record : records) {
        std::vector<std::uint16_t> kept(s.sheet.columns.size(), 0);
        columns.Note(record, noted, kept.data());
        for (int c = 0; c < int(s.sheet.columns.size()); ++c)
            for (int width = 8; width < 1600; width += 3) {
                const std::optional<bool> fits = columns.OneLine(c, kept[size_t(c)], width);
                ++(fits ? told : asked);
                if (fits)
                    EXPECT_EQ(*fits, columns.OneLine(c, record, width)) << c << ' ' << width;
                else
                    EXPECT_FALSE(columns.OneLine(c, record, width)) << c << ' ' << width;
            }
    }
    EXPECT_GT(told, 8 * asked);
}

TEST(DruckSpalten, ARowIsAsTallAsTheLinesItsCellsDraw)
{
    // The printer of a PDF: 1200 dots per inch.
    Sheet s;
    s.page.setDotsPerMeterX(47244);
    s.page.setDotsPerMeterY(47244);
    const QFontMetrics exact(s.font, &s.page);
    const std::vector<int> screen(s.sheet.columns.size(), 100);
    DruckSpalten columns(s.sheet, s.fields, screen, QFontMetricsF(s.font, &s.page),
                         QFontMetricsF(s.font, &s.page), 1000, 4 * 1200 / 96);
    const QStringList texts = {
        u"Bäckerei Bauer AG / Thomas Bauer"_qs,   u"Goethestraße 19"_qs,
        u"AVATAR Tours GmbH & Co. KG"_qs,         u"Weinhaus Vogt e. K."_qs,
        u"Tel. 040 / 123 45 67, Fax 040 / 89"_qs, u"WAWAWA TYTYTY VAVAVA"_qs,
        u"Kunst u. a. m. Förderverein e. V."_qs,
    };
    int counted = 0;
    for (const QString& text : texts)
        for (int width = 200; width < 3000; width += 3) {
            // A row's cells, counted or measured, and once more as found before.
            const qsizetype drawn = columns.Lines(exact, text, width, Ellipsis::Wrap).size();
            for (int again = 0; again < 2; ++again)
                EXPECT_EQ(columns.CellLines(exact, text, width), drawn)
                    << text.toStdString() << ' ' << width;
            const int lines = columns.LinesAtMost(text, width);
            if (lines < 0)
                continue;
            ++counted;
            EXPECT_EQ(lines, columns.Lines(exact, text, width, Ellipsis::Wrap).size())
                << text.toStdString() << ' ' << width;
        }
    EXPECT_GT(counted, 2000);
    // Every line drawn keeps the insets of its cell.
    for (const QString& text : texts)
        for (int width = 400; width < 3000; width += 7)
            for (const QString& line : columns.Lines(exact, text, width, Ellipsis::Wrap))
                EXPECT_LE(exact.horizontalAdvance(line.trimmed()) + 2 * columns.Inset(), width)
                    << line.toStdString() << ' ' << width;
}
