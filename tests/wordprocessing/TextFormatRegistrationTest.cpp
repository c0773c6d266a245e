/*
 * Runs text documents through real files: the tests write bytes into a temporary directory, open
 * them with TextDokument, LTextPreview or DocumentFiles, and compare the text, the format or the
 * error message. The tests that go through TextDokument or the preview call RegisterTextFormats
 * first, so within one process it runs several times. Files written here live in a QTemporaryDir
 * belonging to the single test, and are gone once it leaves scope. The last test also saves and
 * reloads in a loop, to show that layout and bytes settle at once.
 */
#include "wordprocessing/formats/TextFormatRegistration.h"

#include "foundation/filedialogs/LTextPreview.h"
#include "resources/texts/WordProcessor.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextFormate.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/formats/FileFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Returns the full path of the new file. The QFile closes when the function returns, which flushes
// the bytes before a caller opens the path. EXPECT is used because ASSERT needs a function
// returning void.
QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(TextFormatRegistration, TheDocumentAndThePreviewReadThroughOurFormats)
{
    RegisterTextFormats();
    QTemporaryDir dir;
    // The name says plain text but the content is RTF, so only the content can lead to the right
    // reader. An RTF hex escape takes exactly two digits: \'fc gives ü, and \'dfe gives ß followed
    // by a plain e.
    const QString rtf = Write(dir, QStringLiteral("brief.txt"),
                              "{\\rtf1\\ansi {\\b Gr\\'fc\\'dfe} aus K\\'f6ln\\par}");
    EXPECT_EQ(textformat::Detect(rtf, "{\\rtf1 x}"), textformat::Rtf);

    TextDokument dokument;
    QString fehler;
    ASSERT_TRUE(dokument.Load(rtf, fehler)) << fehler.toStdString();
    EXPECT_EQ(dokument.Format(), textformat::Rtf);
    EXPECT_EQ(dokument.Text().toPlainText(), QStringLiteral("Grüße aus Köln"));

    LTextPreview preview;
    EXPECT_TRUE(preview.LoadFile(rtf, false));
    EXPECT_EQ(preview.Document().toPlainText(), QStringLiteral("Grüße aus Köln"));
    // The length is passed explicitly, and the name ends in .txt again, so the refusal below has
    // to come from the bytes.
    const QString unknown = Write(dir, QStringLiteral("bild.txt"), QByteArray("\x01\x02\x03", 3));
    EXPECT_FALSE(preview.LoadFile(unknown, false));
}

// A template opened in the letter window (Datei > Öffnen...) that no longer reads is called
// damaged there too, not of an unknown type.
TEST(TextFormatRegistration, TheDocumentCallsADamagedTemplateDamaged)
{
    RegisterTextFormats();
    QTemporaryDir dir;
    QTextDocument body;
    body.setPlainText(QStringLiteral("Sehr geehrte Frau Bauer,"));
    QByteArray bytes =
        DocumentFiles::Write(FileFormat::Brief, body, TextSeite{}).value_or(QByteArray());
    ASSERT_FALSE(bytes.isEmpty());
    // Inverts every 97th byte starting with the first; 200 bytes would change at 0, 97 and 194.
    // Inverting all bits guarantees a different value whatever the byte was, and the .brf name
    // still marks the file as a template.
    for (qsizetype at = 0; at < bytes.size(); at += 97)
        bytes[at] = static_cast<char>(~bytes[at]);
    TextDokument dokument;
    QString fehler;
    EXPECT_FALSE(dokument.Load(Write(dir, QStringLiteral("kaputt.brf"), bytes), fehler));
    EXPECT_EQ(fehler, text::TemplateDamaged.Str());
}

TEST(TextFormatRegistration, ATextTheFormatCannotHoldLeavesTheFileAsItWas)
{
    RegisterTextFormats();
    QTemporaryDir dir;
    const QString path = Write(dir, QStringLiteral("alt.txt"), "alter Inhalt");
    TextDokument dokument;
    // U+4E2D is a Chinese character, outside the Western single-byte code pages.
    dokument.Text().setPlainText(QStringLiteral("Grüße \u4e2d"));
    QString fehler;
    // Save has to notice the failure before it replaces anything: the old content is read back
    // below and must be complete.
    EXPECT_FALSE(dokument.Save(path, textformat::Text, fehler));
    EXPECT_FALSE(fehler.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alter Inhalt"));
}

TEST(TextFormatRegistration, ABinaryWordFileThatIsNoneIsRefusedWithTheConvertersReason)
{
    QTemporaryDir dir;
    const QString doc = Write(dir, QStringLiteral("alt.doc"), "Das ist kein Word-Dokument.");
    // The bytes are an ordinary sentence, so Word here follows from the name alone; the content is
    // judged only when Load tries to convert it.
    EXPECT_EQ(CheckFileFormat(doc).format, FileFormat::Word);
    QTextDocument text;
    TextSeite seite;
    QString problem;
    EXPECT_FALSE(DocumentFiles::Load(doc, text, seite, &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("Word-Dokument"))) << problem.toStdString();
}

// A template of no bytes is as damaged as one cut short, by whichever reader opens it: the
// windows, the merge and Einfügen > Datei... read through the document, a single letter and the
// preview through the files. An empty text file is an empty text.
TEST(TextFormatRegistration, AnEmptyTemplateIsRefusedAsDamagedAnEmptyTextOpens)
{
    RegisterTextFormats();
    QTemporaryDir dir;
    // Lower case, upper case, no ending and an unknown ending: with no bytes to go by, all four
    // must give the template message.
    for (const char* name : {"leer.brf", "leer.BRF", "leer", "leer.xyz"}) {
        SCOPED_TRACE(name);
        const QString path = Write(dir, QString::fromLatin1(name), {});
        TextDokument dokument;
        // Text set beforehand shows that a failed Load leaves the document's content alone.
        dokument.Text().setPlainText(QStringLiteral("bleibt"));
        QString fehler;
        EXPECT_FALSE(dokument.Load(path, fehler));
        EXPECT_EQ(fehler, text::TemplateFileEmpty.Str());
        EXPECT_EQ(dokument.Text().toPlainText(), QStringLiteral("bleibt"));
        QTextDocument text;
        TextSeite seite;
        QString problem;
        EXPECT_FALSE(DocumentFiles::Load(path, text, seite, &problem));
        EXPECT_EQ(problem, text::TemplateFileEmpty.Str());
    }
    TextDokument dokument;
    QString fehler;
    EXPECT_TRUE(dokument.Load(Write(dir, QStringLiteral("leer.txt"), {}), fehler));
    EXPECT_EQ(dokument.Format(), textformat::Text);
    EXPECT_TRUE(dokument.Text().isEmpty());
}

} // namespace

namespace {

TEST(TextFormatRegistration, TheEditorsDocumentKeepsThePicturesOfTheFile)
{
    RegisterTextFormats();
    TextDokument dokument;
    QString fehler;
    ASSERT_TRUE(
        dokument.Load(QStringLiteral(TOLVARIN_TEST_DATA "/wordprocessing/brief.rtf"), fehler))
        << fehler.toStdString();
    int pictures = 0;
    // A picture is a fragment whose image format holds only a name; the pixels are a separate
    // resource under that name. Both must arrive, or the picture has a place in the text but
    // nothing to draw.
    for (QTextBlock block = dokument.Text().begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QUrl name(it.fragment().charFormat().toImageFormat().name());
                EXPECT_FALSE(dokument.Text()
                                 .resource(QTextDocument::ImageResource, name)
                                 .value<QImage>()
                                 .isNull());
                ++pictures;
            }
    // Without the count, a document that lost its picture would pass, since the loop would check
    // nothing.
    EXPECT_EQ(pictures, 1);
}

// Each paragraph's mark carries the size its empty line is shown in. A letter saved and opened
// again shows every line where it stood, and saving it unchanged writes the same file.
TEST(TextFormatRegistration, ALetterSavedAndOpenedAgainKeepsTheSizeOfEveryParagraphMark)
{
    RegisterTextFormats();
    const auto sized = [](double points) {
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Liberation Sans")});
        format.setFontPointSize(points);
        return format;
    };
    // Typed as in the window: the size chosen, the text, Return twice; each new line takes the
    // size in force where Return was pressed.
    TextDokument typed;
    QTextDocument& text = typed.Text();
    text.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 9));
    QTextCursor cursor(&text);
    // insertText formats only the characters, so the first paragraph's mark needs its size set
    // separately. Later marks get theirs from insertBlock.
    cursor.setBlockCharFormat(sized(28));
    cursor.insertText(QStringLiteral("Titel"), sized(28));
    cursor.insertBlock(QTextBlockFormat(), sized(28));
    cursor.insertBlock(QTextBlockFormat(), sized(28));
    cursor.insertText(QStringLiteral("klein"), sized(8));
    cursor.insertBlock(QTextBlockFormat(), sized(8));
    cursor.insertBlock(QTextBlockFormat(), sized(8));
    cursor.insertText(QStringLiteral("Ende"), sized(8));
    cursor.insertBlock(QTextBlockFormat(), sized(14)); // an empty line at the end
    // One entry per paragraph: Titel, empty, klein, empty, Ende, empty. The third stays 28
    // although its text is 8, because the mark was made before the smaller size was chosen.
    const std::vector<double> marks{28, 28, 28, 8, 8, 14};

    const auto shown = [](QTextDocument& document) {
        // A fixed width gives every document the same line breaks, so the positions can be
        // compared exactly.
        document.setTextWidth(600);
        std::vector<std::pair<double, double>> lines; // top and height of each paragraph
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QRectF rect = document.documentLayout()->blockBoundingRect(block);
            lines.emplace_back(rect.top(), rect.height());
        }
        return lines;
    };
    const auto before = shown(text);

    QTemporaryDir dir;
    QByteArray saved;
    TextDokument opened;
    QString fehler;
    // Round 0 saves the typed letter, and later rounds save what the previous one loaded. So
    // x1.brf must equal x0.brf, and x2.brf must equal x1.brf.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const QString path = dir.filePath(QStringLiteral("x%1.brf").arg(round));
        ASSERT_TRUE((round == 0 ? typed : opened).Save(path, textformat::Vorlage, fehler))
            << fehler.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (round > 0) {
            EXPECT_EQ(bytes.toStdString(), saved.toStdString());
        }
        saved = bytes;
        ASSERT_TRUE(opened.Load(path, fehler)) << fehler.toStdString();
        QTextDocument& again = opened.Text();
        // Stops here on a wrong count, since the loop below looks up blocks 0 to 5.
        ASSERT_EQ(again.blockCount(), 6) << again.toPlainText().toStdString();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(again.findBlockByNumber(i).charFormat().fontPointSize(), marks[i]) << i;
        // Nothing here sets a default font on the opened document, so the 9 points must come with
        // the file.
        EXPECT_EQ(again.defaultFont().pointSizeF(), 9);
        EXPECT_EQ(shown(again), before);
    }
}

} // namespace
