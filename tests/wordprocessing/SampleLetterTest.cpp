/*
 * Checks the sample letter template at both ends: what a filled letter looks like on paper, and
 * what survives a load and save. The first test fills the template from a record, lays the text
 * out in an editor and paints page one into a PDF. WordsOf then has pdftotext read that PDF back,
 * so positions are judged in millimetres by a program independent of the painting code. The second
 * test compares the template as loaded from disk with the same letter built in memory, then
 * compares the saved file with the one it came from.
 */
#include "SampleLetter.h"

#include "wordprocessing/MemoryRecord.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextFormate.h"
#include "wordprocessing/editor/SeitenMass.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/formats/TextFormatRegistration.h"
#include "wordprocessing/merge/Einzelbrief.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace {

// The top is that of the word's box, not its baseline, so words of different font sizes on one
// line can differ slightly.
struct Word
{
    double left, top; // millimetres from the paper's top left
    QString text;
};

// The words of the PDF's first page with their places, as another program reads them.
std::vector<Word> WordsOf(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // If pdftotext is missing or takes longer than 20 seconds this fails without stopping, and the
    // caller goes on with whatever was read, possibly no words.
    EXPECT_TRUE(process.waitForFinished(20000));
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Takes the left and top edge of each word and skips the other attributes. The text stays as
    // it stands in the markup, so an ampersand would come back as an entity.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    std::vector<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        // The boxes are in points of 1/72 inch: a top of 177.7 becomes 62.7 mm.
        const double toMm = 25.4 / 72.0;
        words.push_back({match.captured(1).toDouble() * toMm, match.captured(2).toDouble() * toMm,
                         match.captured(3)});
    }
    return words;
}

TEST(SampleLetter, TheFilledTemplatePrintsTheAddressIntoTheEnvelopeWindow)
{
    QTemporaryDir dir;
    QString problem;
    const QString vorlage = WriteSampleLetter(dir.path(), &problem);
    ASSERT_FALSE(vorlage.isEmpty()) << problem.toStdString();
    EXPECT_EQ(CheckFileFormat(vorlage).format, FileFormat::Brief);

    MemoryRecord record;
    record.Add("FIRMA", "Hafenkontor KG ");
    // The trailing blanks are deliberate input: the text expected below has one blank between
    // first name and surname.
    record.Add("VORNAME", "Erika  ");
    record.Add("NACHNAME", "Musterfrau");
    record.Add("STRASSE", "Am Kai");
    record.Add("HAUSNR", "7a");
    record.Add("PLZ", "20457");
    record.Add("ORT", "Hamburg");
    record.Add("KUNDENNR", "00000042");
    record.Add("BRIEFANR", "Sehr geehrte Frau Musterfrau");
    platzhalter::Quelle quelle;
    quelle.record = &record;
    // A fixed clock keeps the printed date predictable.
    quelle.jetzt = QDateTime(QDate(2026, 12, 28), QTime(10, 0));
    Einzelbrief brief = BriefAusVorlage(vorlage, quelle);
    ASSERT_TRUE(brief.text) << brief.problem.toStdString();
    EXPECT_EQ(brief.ergebnis, platzhalter::Ergebnis::Gefuellt);
    // Paragraph ends read as newlines here, so this also proves that no empty paragraph stands
    // between the address and the date line.
    EXPECT_TRUE(brief.text->toPlainText().contains(
        QStringLiteral("Erika Musterfrau\nAm Kai 7a\n20457 Hamburg\nKöln, 28.12.2026")));

    TextDokument dokument;
    dokument.SetSeite(brief.seite);
    QTextCursor(&dokument.Text()).insertFragment(QTextDocumentFragment(brief.text.get()));
    TextEditor editor(dokument);
    editor.resize(800, 1000);

    const QString pdf = dir.filePath(QStringLiteral("brief.pdf"));
    {
        // The inner scope ends painter and writer, in that order, which completes the PDF before
        // pdftotext opens it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        QPainter painter(&writer);
        // The 1440s cancel out, leaving 300 / Dpi(): at 96 dots per inch one layout unit becomes
        // 3.125 device dots.
        const double scale = 300.0 / 1440.0 * (1440.0 / seitenmass::Dpi());
        painter.scale(scale, scale);
        editor.PaintPage(painter, 0, false);
    }
    const std::vector<Word> words = WordsOf(pdf);
    // Matches whole words and returns the first hit. A missing word yields -1, which fails the
    // lower bounds below.
    const auto find = [&](const QString& text) {
        const auto it =
            std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.text == text; });
        return it == words.end() ? Word{-1, -1, {}} : *it;
    };
    // The window of a DL envelope shows 20 to 105 mm from the left and 45 to 90 mm from the top;
    // the address itself stands in its lower part, from 62.7 mm.
    for (const QString& part : {QStringLiteral("Hafenkontor"), QStringLiteral("Musterfrau"),
                                QStringLiteral("Kai"), QStringLiteral("Hamburg")}) {
        const Word word = find(part);
        EXPECT_GT(word.left, 20.0) << part.toStdString();
        EXPECT_LT(word.left, 105.0) << part.toStdString();
        EXPECT_GT(word.top, 62.0) << part.toStdString();
        EXPECT_LT(word.top, 88.0) << part.toStdString();
    }
    // The firm's line keeps its own size: the return address above is smaller.
    const Word firm = find(QStringLiteral("Hafenkontor"));
    const Word name = find(QStringLiteral("Erika"));
    // One line further down, between 3.9 and 5.1 mm.
    EXPECT_NEAR(name.top - firm.top, 4.5, 0.6);
    const Word returnAddress = find(QStringLiteral("Hafenstraße"));
    EXPECT_GT(returnAddress.top, 55.0);
    EXPECT_LT(returnAddress.top, 62.7);
    const Word date = find(QStringLiteral("28.12.2026"));
    EXPECT_GT(date.top, 90.0);
    EXPECT_GT(date.left, 150.0);
    // Room for the handwritten signature: 13.5 mm between the closing line and the firm's name
    // below it, the template's last paragraph.
    const Word closing = find(QStringLiteral("freundlichen"));
    // The firm's name may also occur higher up, so only a hit below the closing line counts.
    const auto signature = std::find_if(words.begin(), words.end(), [&](const Word& w) {
        return w.text == QStringLiteral("Norvex") && w.top > closing.top;
    });
    ASSERT_NE(signature, words.end());
    // The gap plus one line of text: 18 mm, accepted from 16.5 to 19.5.
    EXPECT_NEAR(signature->top - closing.top, 13.5 + 4.5, 1.5);
}

// The shipped template opened and saved unchanged keeps the size of every paragraph mark and
// the document's own default size, and saving it again writes the same.
TEST(SampleLetter, TheTemplateOpenedAndSavedKeepsItsParagraphs)
{
    QTemporaryDir dir;
    QString problem;
    const QString vorlage = WriteSampleLetter(dir.path(), &problem);
    ASSERT_FALSE(vorlage.isEmpty()) << problem.toStdString();
    QTextDocument built;
    TextSeite builtSeite;
    BuildSampleLetter(built, builtSeite);
    const auto marks = [](const QTextDocument& text) {
        std::vector<std::pair<double, bool>> sizes;
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            // The format of the paragraph mark, which is all that holds the size of an empty
            // paragraph.
            const QTextCharFormat mark = block.charFormat();
            // A mark without a size of its own counts with the document's default, so an inherited
            // 11 points equals an explicit 11.
            sizes.emplace_back(mark.fontPointSize() > 0 ? mark.fontPointSize()
                                                        : text.defaultFont().pointSizeF(),
                               mark.fontWeight() >= QFont::DemiBold);
        }
        return sizes;
    };

    RegisterTextFormats();
    TextDokument opened;
    ASSERT_TRUE(opened.Load(vorlage, problem)) << problem.toStdString();
    EXPECT_EQ(marks(opened.Text()), marks(built));
    // Checked separately, because marks with explicit sizes would hide a changed default.
    EXPECT_EQ(opened.Text().defaultFont().pointSizeF(), built.defaultFont().pointSizeF());
    const QString again = dir.filePath(QStringLiteral("a.brf"));
    ASSERT_TRUE(opened.Save(again, textformat::Vorlage, problem)) << problem.toStdString();
    QFile first(vorlage);
    QFile second(again);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    EXPECT_EQ(second.readAll().toStdString(), first.readAll().toStdString());
}

} // namespace
