// Table rows at the foot of a page: a row that fits on a page moves to the next one whole,
// whatever its cells hold, in the page view and on paper; a row taller than a page breaks
// between lines, never through one.
#include "wordprocessing/editor/Seitenumbruch.h"

#include "SampleLetter.h"
#include "wordprocessing/TextPdf.h"
#include "wordprocessing/document/AbsatzHinterDemCursor.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/TextFormatRegistration.h"
#include "wordprocessing/frame/TextverarbeitungBefehle.h"
#include "wordprocessing/links/TextLinks.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

class Seitenumbruch : public ::testing::Test
{
protected:
    Seitenumbruch()
        : editor(dokument)
    {
        editor.resize(800, 600);
        picture = dir.filePath(QStringLiteral("bild.png"));
        QImage image(240, 180, QImage::Format_RGB32);
        image.fill(QColor(40, 80, 160));
        image.save(picture);
    }

    // Lines of text up to a little more than one line above the first page's foot.
    void FillFirstPage()
    {
        QTextCursor cursor(&dokument.Text());
        for (int line = 1; editor.CurrentPage() == 1; ++line) {
            cursor.movePosition(QTextCursor::End);
            if (line > 1)
                cursor.insertBlock();
            cursor.insertText(QStringLiteral("Zeile %1").arg(line));
            editor.SetTextCursor(cursor);
        }
        // Three lines off: the page has room for a row's first line, not for its whole height.
        for (int n = 0; n < 3; ++n) {
            cursor.movePosition(QTextCursor::End);
            cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            cursor.deletePreviousChar();
        }
        ASSERT_EQ(editor.PageCount(), 1);
    }

    // A table of one row at the end: a line of text on the left, the right cell filled by
    // `fill`; then a line after the table.
    QTextTable* AppendRow(const std::function<void(QTextCursor&)>& fill)
    {
        QTextCursor cursor(&dokument.Text());
        cursor.movePosition(QTextCursor::End);
        QTextTable* table = cursor.insertTable(1, 2, NewTableFormat(2));
        QTextCursor left = table->cellAt(0, 0).firstCursorPosition();
        left.insertText(QStringLiteral("Links"));
        QTextCursor right = table->cellAt(0, 1).firstCursorPosition();
        fill(right);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("Danach"));
        return table;
    }

    int PageOf(int position)
    {
        QTextCursor cursor(&dokument.Text());
        cursor.setPosition(position);
        editor.SetTextCursor(cursor);
        return editor.CurrentPage();
    }

    QTemporaryDir dir;
    QString picture;
    TextDokument dokument;
    TextEditor editor;
};

// The pages on which the pictures of a PDF stand, as another program reads them.
std::vector<int> PicturePages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    process.waitForFinished();
    std::vector<int> pages;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines.mid(2))
        if (const QStringList columns = line.simplified().split(u' '); columns.size() > 3)
            pages.push_back(columns[0].toInt());
    return pages;
}

// A page as paper gets it, by default four times as fine as the page view.
QImage PagePicture(const TextEditor& editor, int page, double kFine = 4)
{
    const QSizeF paper = editor.PaperSize();
    QImage image((paper * kFine).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(kFine, kFine);
    editor.PaintPage(painter, page, false);
    return image;
}

bool Dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 200;
}

// The rows of pixels in [from, to) at column x that are drawn.
std::vector<int> DarkRows(const QImage& image, int x, int from, int to)
{
    std::vector<int> rows;
    for (int y = std::max(from, 0); y < std::min(to, image.height()); ++y)
        if (Dark(image, x, y))
            rows.push_back(y);
    return rows;
}

TEST_F(Seitenumbruch, ARowMeetingThePageFootMovesToTheNextPageWhole)
{
    struct Fall
    {
        const char* name;
        std::function<void(QTextCursor&)> fill;
    };
    const std::vector<Fall> faelle{
        {"picture", [this](QTextCursor& cursor) { textlinks::InsertPictures(cursor, {picture}); }},
        {"several lines",
         [](QTextCursor& cursor) {
             for (int n = 1; n <= 8; ++n) {
                 if (n > 1)
                     cursor.insertBlock();
                 cursor.insertText(QStringLiteral("Rechts %1").arg(n));
             }
         }},
        {"large font",
         [](QTextCursor& cursor) {
             QTextCharFormat large;
             large.setFontPointSize(48);
             cursor.insertText(QStringLiteral("Groß"), large);
         }},
        {"table in the cell",
         [](QTextCursor& cursor) {
             QTextTable* inner = cursor.insertTable(4, 1);
             for (int row = 0; row < 4; ++row)
                 inner->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("Innen"));
         }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        dokument.Text().clear();
        FillFirstPage();
        QTextTable* table = AppendRow(fall.fill);
        const int left = table->cellAt(0, 0).firstPosition();
        const int right = table->cellAt(0, 1).lastPosition();
        EXPECT_EQ(editor.PageCount(), 2);
        EXPECT_EQ(PageOf(left), 2);
        EXPECT_EQ(PageOf(right), 2);
    }
}

// Typing into a cell keeps the pages it found until a line moves: the row that grows past the
// page's foot goes on to the next page, and taking the text back brings it back.
TEST_F(Seitenumbruch, TypingIntoACellMovesItsRowOnceItGrowsPastTheFoot)
{
    FillFirstPage();
    QTextTable* table = AppendRow([](QTextCursor&) {});
    const int left = table->cellAt(0, 0).firstPosition();
    ASSERT_EQ(PageOf(left), 1);
    const auto fresh = [&] {
        return int(
            seitenumbruch::SeitenAnfaenge(dokument.Text(), editor.TextArea().height()).size());
    };
    editor.SetTextCursor(table->cellAt(0, 1).firstCursorPosition());
    int keys = 0;
    while (editor.PageCount() == 1 && keys < 300) {
        QTest::keyClicks(&editor, keys % 6 == 5 ? QStringLiteral(" ") : QStringLiteral("w"));
        ++keys;
        ASSERT_EQ(editor.PageCount(), fresh()) << keys;
    }
    EXPECT_GT(keys, 1); // the first keys leave the row where it was
    EXPECT_EQ(PageOf(left), 2);
    editor.SetTextCursor(table->cellAt(0, 1).lastCursorPosition());
    QTest::keyClick(&editor, Qt::Key_Backspace);
    while (editor.PageCount() == 2 &&
           table->cellAt(0, 1).firstCursorPosition().block().length() > 1)
        QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(editor.PageCount(), fresh());
    EXPECT_EQ(PageOf(left), 1);
}

TEST_F(Seitenumbruch, ANewPageAskedForInACellBeginsWithItsRow)
{
    QTextCursor cursor(&dokument.Text());
    QTextTable* table = cursor.insertTable(3, 2, NewTableFormat(2));
    for (int row = 0; row < 3; ++row)
        table->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("Links"));
    QTextCursor cell = table->cellAt(1, 1).firstCursorPosition();
    cell.insertText(QStringLiteral("Oben"));
    editor.SetTextCursor(cell);
    editor.InsertPageBreak();
    editor.InsertText(QStringLiteral("Unten"));

    EXPECT_EQ(editor.PageCount(), 2);
    EXPECT_EQ(PageOf(table->cellAt(0, 1).firstPosition()), 1);
    EXPECT_EQ(PageOf(table->cellAt(1, 0).firstPosition()), 2);
    EXPECT_EQ(PageOf(table->cellAt(1, 1).firstPosition()), 2);
    EXPECT_EQ(PageOf(table->cellAt(2, 0).firstPosition()), 2);

    // The row opens page 2 with its rule, and nothing of the row above stands over it.
    const QImage second = PagePicture(editor, 1);
    const QRectF area = editor.TextArea();
    const int top = int(4 * area.top());
    const std::vector<int> rule = DarkRows(second, int(4 * (area.left() + 40)), top - 8, top + 8);
    ASSERT_FALSE(rule.empty()) << "the row opens with its rule";
    for (int x = int(4 * area.left()) - 8; x < int(4 * area.right()) + 8; ++x)
        EXPECT_TRUE(DarkRows(second, x, rule.front() - 12, rule.front()).empty())
            << "drawn above the rule at " << x;
    // The row above closes page 1 with the rule the rows share.
    const auto anfaenge = seitenumbruch::SeitenAnfaenge(dokument.Text(), area.height());
    ASSERT_EQ(anfaenge.size(), 2u);
    const int foot = int(4 * (area.top() + anfaenge[1].y - anfaenge[0].y));
    EXPECT_FALSE(
        DarkRows(PagePicture(editor, 0), int(4 * (area.left() + 40)), foot - 8, foot + 8).empty())
        << "no rule at the foot";
}

TEST_F(Seitenumbruch, PaperAndThePreviewPrintTheRowOnThePageThePageViewShows)
{
    FillFirstPage();
    AppendRow([this](QTextCursor& cursor) { textlinks::InsertPictures(cursor, {picture}); });

    const QString pdf = dir.filePath(QStringLiteral("brief.pdf"));
    ASSERT_TRUE(PrintPdf(editor, pdf));

    const auto words = Words(pdf);
    EXPECT_TRUE(words.count(QStringLiteral("Links@2")));
    EXPECT_FALSE(words.count(QStringLiteral("Links@1")));
    EXPECT_TRUE(words.count(QStringLiteral("Danach@2")));
    EXPECT_TRUE(words.count(QStringLiteral("Zeile@1")));
    EXPECT_EQ(PicturePages(pdf), std::vector<int>{2});
}

TEST_F(Seitenumbruch, ARowTallerThanAPageBreaksBetweenLinesOfItsCells)
{
    QTextCursor cursor(&dokument.Text());
    cursor.insertText(QStringLiteral("Vorher"));
    AppendRow([](QTextCursor& cell) {
        for (int n = 1; n <= 150; ++n) {
            if (n > 1)
                cell.insertBlock();
            QTextCharFormat format;
            format.setFontPointSize(n % 7 == 0 ? 20 : 11); // lines of two heights
            cell.insertText(QStringLiteral("Rechts %1").arg(n), format);
        }
    });
    const double height = editor.TextArea().height();
    std::vector<double> starts;
    for (const auto& anfang : seitenumbruch::SeitenAnfaenge(dokument.Text(), height))
        starts.push_back(anfang.y);
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(int(starts.size()), editor.PageCount());

    // Every break lies between lines, and every page holds what fits on it.
    for (QTextBlock block = dokument.Text().begin(); block.isValid(); block = block.next()) {
        const double top = dokument.Text().documentLayout()->blockBoundingRect(block).top();
        for (int n = 0; n < block.layout()->lineCount(); ++n) {
            const QTextLine line = block.layout()->lineAt(n);
            for (double start : starts)
                EXPECT_FALSE(top + line.y() < start - 0.5 &&
                             top + line.y() + line.height() > start + 0.5)
                    << block.text().toStdString() << " is cut at " << start;
        }
    }
    for (size_t page = 1; page < starts.size(); ++page) {
        EXPECT_LE(starts[page] - starts[page - 1], height + 0.5);
        EXPECT_GT(starts[page] - starts[page - 1], height - 60);
    }
}

TEST_F(Seitenumbruch, ARowTallerThanAPageIsClosedAtTheFootAndOpenedAtTheTopOfTheNext)
{
    QTextCursor cursor(&dokument.Text());
    cursor.insertText(QStringLiteral("Vorher"));
    AppendRow([](QTextCursor& cell) {
        for (int n = 1; n <= 120; ++n) {
            if (n > 1)
                cell.insertBlock();
            cell.insertText(QStringLiteral("Rechts %1").arg(n));
        }
    });
    const auto anfaenge =
        seitenumbruch::SeitenAnfaenge(dokument.Text(), editor.TextArea().height());
    ASSERT_GE(anfaenge.size(), 2u);
    ASSERT_TRUE(anfaenge[1].inZeile);
    const QRectF area = editor.TextArea();
    // Below "Links" the left cell is empty: only its frame is drawn there.
    const int x = int(4 * (area.left() + 40));
    const int foot = int(4 * (area.top() + anfaenge[1].y - anfaenge[0].y));
    const QImage first = PagePicture(editor, 0);
    EXPECT_FALSE(DarkRows(first, x, foot - 8, foot + 8).empty()) << "no rule at the foot";
    const int top = int(4 * area.top());
    const QImage second = PagePicture(editor, 1);
    EXPECT_FALSE(DarkRows(second, x, top - 8, top + 8).empty()) << "no rule at the top";
    // The cell's sides end at the rules.
    const int side = int(4 * anfaenge[1].links);
    EXPECT_TRUE(DarkRows(first, side, foot + 1, foot + 12).empty());
    EXPECT_TRUE(DarkRows(second, side, top - 12, top - 1).empty());
    // A reduced view shows the rules too.
    const QImage reduced = PagePicture(editor, 0, 0.4);
    const int small = int(0.4 * (area.top() + anfaenge[1].y - anfaenge[0].y));
    EXPECT_FALSE(DarkRows(reduced, int(0.4 * (area.left() + 40)), small - 2, small + 2).empty());
}

} // namespace

namespace {

// Where a letter's lines stand: the page of every paragraph and the top of every table row.
struct Lage
{
    std::vector<int> pages;
    std::vector<int> rows;
    bool operator==(const Lage&) const = default;
};

Lage LageOf(TextDokument& dokument)
{
    TextEditor editor(dokument);
    editor.resize(800, 600);
    Lage lage;
    QTextDocument& text = dokument.Text();
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        editor.SetTextCursor(cursor);
        lage.pages.push_back(editor.CurrentPage());
        if (QTextTable* table = cursor.currentTable();
            table && table->cellAt(cursor).firstCursorPosition().block() == block &&
            table->cellAt(cursor).column() == 0)
            lage.rows.push_back(qRound(layout->blockBoundingRect(block).top()));
    }
    return lage;
}

std::string Shown(const Lage& lage)
{
    std::string out = "pages";
    for (int page : lage.pages)
        out += ' ' + std::to_string(page);
    out += " rows";
    for (int row : lage.rows)
        out += ' ' + std::to_string(row);
    return out;
}

} // namespace

// The sample letter with a table at its heading's start, a table in its first cell and a cell
// of seventy lines lays out after saving and opening again as it did before: the same lines on
// each page, every row at the same height.
TEST(GespeicherterBrief, LaysOutAfterSavingAndReopeningAsBefore)
{
    RegisterTextFormats();
    QTemporaryDir dir;
    QString fehler;
    TextDokument dokument;
    ASSERT_TRUE(dokument.Load(WriteSampleLetter(dir.path(), &fehler), fehler))
        << fehler.toStdString();
    QTextCursor cursor(&dokument.Text());
    cursor.setPosition(0);
    QTextTable* outer = InsertTableAtCaret(
        cursor, [](QTextCursor& at) { return at.insertTable(2, 2, NewTableFormat(2)); });
    QTextCursor a1 = outer->cellAt(0, 0).firstCursorPosition();
    a1.insertText(QStringLiteral("Links oben"));
    QTextTable* inner = a1.insertTable(2, 2, NewTableFormat(2));
    inner->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("Innen"));
    inner->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("Unten"));
    outer->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Rechts oben"));
    outer->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("Links unten"));
    QTextCursor b2 = outer->cellAt(1, 1).firstCursorPosition();
    for (int line = 1; line <= 70; ++line) {
        if (line > 1)
            b2.insertBlock();
        b2.insertText(QStringLiteral("Zeile %1").arg(line));
    }
    const Lage before = LageOf(dokument);
    ASSERT_GT(before.pages.back(), 1);

    const QString path = dir.filePath(QStringLiteral("Brief.brf"));
    ASSERT_TRUE(dokument.Save(path, 5, fehler)) << fehler.toStdString();
    TextDokument reopened;
    ASSERT_TRUE(reopened.Load(path, fehler)) << fehler.toStdString();
    EXPECT_EQ(reopened.Text().blockCount(), dokument.Text().blockCount());
    EXPECT_EQ(Shown(LageOf(reopened)), Shown(before));
}
