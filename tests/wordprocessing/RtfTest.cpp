/*
 * Reads a letter in RTF into a QTextDocument and a TextSeite, writes it in the formats of the
 * program and checks that the reopened text, lists, tables, pictures and page settings are still
 * the same. ExpectTheLetter holds what the letter of the fixture must contain and is used both
 * after the first reading and after each round of saving and loading. Other tests feed short RTF
 * texts, cut or damaged bytes and random changes to the reader, which has to refuse them with a
 * reason or give a text. The tests on tables and spacing lay the document out first, because they
 * compare sizes in pixels. Each test builds its own documents; one of them also starts the program
 * unrtf.
 */
#include "resources/texts/WordProcessor.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/formats/RtfReader.h"
#include "wordprocessing/formats/RtfUnits.h"
#include "wordprocessing/formats/RtfWriter.h"
#include "wordprocessing/frame/TextverarbeitungBefehle.h"
#include "wordprocessing/merge/Platzhalter.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// ASSERT_TRUE cannot stand in a function that returns a value, so a missing file is recorded as a
// failure and empty bytes are returned.
QByteArray Fixture()
{
    QFile file(QStringLiteral(TOLVARIN_TEST_DATA "/wordprocessing/brief.rtf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Goes through the blocks in document order, those in table cells included, and returns the first
// whose text begins with start. Without a match the block is invalid and its text empty, so later
// comparisons fail instead of crashing.
QTextBlock BlockStarting(const QTextDocument& document, const QString& start)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(start))
            return block;
    return {};
}

// Looks only at the frames directly below the root, so a table inside a cell is not found here;
// TableIn serves for that. The document owns the table, and the pointer is null if there is none.
QTextTable* FirstTable(const QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// The table must not be null, which the callers assert first. selectedText puts U+2029 between
// paragraphs, so a match with a one-line text also shows that the cell holds a single paragraph.
QString CellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Everything the letter of the fixture holds, as it must come through every format of ours.
void ExpectTheLetter(const QTextDocument& body, const TextSeite& pages)
{
    const QString text = body.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Grüße aus Köln\n"))) << text.toStdString();
    EXPECT_TRUE(BlockStarting(body, QStringLiteral("wir"))
                    .text()
                    .startsWith(QStringLiteral("wir freuen uns €\u00a0100 kursiv und fett")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zweite Seite mit Ergebnis und {Klammern}")));
    // Each paragraph's mark has the characters in force where it ends: the heading's bold and
    // large, the salutation's plain.
    const QTextCharFormat heading = BlockStarting(body, QStringLiteral("Grüße")).charFormat();
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.fontPointSize(), 16);
    const QTextCharFormat salutation = BlockStarting(body, QStringLiteral("Sehr")).charFormat();
    EXPECT_EQ(salutation.fontWeight(), QFont::Normal);
    EXPECT_EQ(salutation.fontPointSize(), 12);

    const QTextBlock justified = BlockStarting(body, QStringLiteral("wir freuen"));
    // The mask leaves out the vertical flags, which may be set in the same value.
    EXPECT_EQ(justified.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    // 1 inch is 1440 twips or 96 pixels, so 15 twips make a pixel and the indent of 567 twips is
    // 37.8 pixels.
    EXPECT_NEAR(justified.blockFormat().leftMargin(), 567 / 15.0, 0.1);

    // Felder lists links too. The link comes last and is taken off once its kind is checked, which
    // leaves the two placeholders.
    auto fields = platzhalter::Felder(body);
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[2].art, FeldArt::Link);
    fields.pop_back();
    EXPECT_EQ(fields[0].text, QStringLiteral("{ANREDE}"));
    EXPECT_EQ(fields[1].text, QStringLiteral("{NACHNAME}"));
    EXPECT_EQ(fields[1].art, FeldArt::Platzhalter);

    // The checks on the link run only if an anchor is met, so the flag makes sure that one was.
    bool linkFound = false;
    for (auto it = justified.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        if (format.isAnchor()) {
            EXPECT_EQ(feld::ArtVon(format), FeldArt::Link);
            EXPECT_EQ(format.anchorHref(), QStringLiteral("https://www.example.org/angebot"));
            EXPECT_EQ(it.fragment().text(), QStringLiteral("www.example.org"));
            linkFound = true;
        }
        if (it.fragment().text() == u"fett") {
            EXPECT_EQ(format.fontWeight(), QFont::Bold);
        }
    }
    EXPECT_TRUE(linkFound);

    const QTextBlock first = BlockStarting(body, QStringLiteral("Erster Punkt"));
    const QTextBlock second = BlockStarting(body, QStringLiteral("Zweiter Punkt"));
    const QTextBlock numbered = BlockStarting(body, QStringLiteral("Nummer eins"));
    // The asserts on lists and tables stand before the pointers are used. A fatal failure leaves
    // only this function, not the test that called it.
    ASSERT_TRUE(first.textList());
    // Comparing the pointers shows that both points belong to one list, not to two lists that look
    // alike.
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->format().style(), QTextListFormat::ListDisc);
    ASSERT_TRUE(numbered.textList());
    EXPECT_EQ(numbered.textList()->format().style(), QTextListFormat::ListDecimal);

    QTextTable* table = FirstTable(body);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(CellText(table, 0, 0), QStringLiteral("Artikel"));
    EXPECT_EQ(CellText(table, 1, 0), QStringLiteral("Straßenkarte"));
    EXPECT_EQ(CellText(table, 1, 1), QStringLiteral("12,50 €"));
    // 3,000 of the table's 6,000 twips, in a text 9,354 twips wide.
    EXPECT_NEAR(table->format().columnWidthConstraints().value(0).rawValue(), 50.0, 0.1);
    // Qt keeps the width as a percentage of the text: 6,000 of 9,354 twips are about 64.1 percent.
    // The 9,354 are the page width of 11,906 less the margins of 1,418 and 1,134.
    EXPECT_NEAR(table->format().width().rawValue(), 100.0 * 6000 / 9354, 0.1);

    int pictures = 0;
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                // The size shown belongs to the format of the fragment, here 40 by 30 pixels, and
                // is independent of the picture itself, which has only 4 by 3 pixels.
                EXPECT_NEAR(image.width(), 40.0, 0.5);
                EXPECT_NEAR(image.height(), 30.0, 0.5);
                // The fragment holds just a name; the image is a resource that the document keeps
                // under it.
                const QImage picture =
                    body.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
                EXPECT_EQ(picture.size(), QSize(4, 3));
                EXPECT_EQ(picture.pixelColor(1, 1), QColor(200, 0, 0));
                ++pictures;
            }
    EXPECT_EQ(pictures, 1); // the picture for readers without pictures is passed over

    EXPECT_TRUE(
        BlockStarting(body, QStringLiteral("Zweite Seite")).blockFormat().pageBreakPolicy() &
        QTextFormat::PageBreak_AlwaysBefore);

    // Six values in twips, compared in one go: width, height, then the left, top, right and bottom
    // margins.
    EXPECT_EQ(
        std::tuple(pages.breite, pages.hoehe, pages.links, pages.oben, pages.rechts, pages.unten),
        std::tuple(11906, 16837, 1418, 1134, 1134, 1134));
    EXPECT_TRUE(pages.ErsteSeiteAnders());
    ASSERT_TRUE(pages.Hat(KopfFussArt::Kopf));
    // Headers and footers are kept as fragments. Put into a document of its own, the header can be
    // searched for fields and asked for its block format.
    QTextDocument header;
    QTextCursor(&header).insertFragment(pages.Text(KopfFussArt::Kopf));
    // The # is the text of the page number field, as the check of the fields below confirms.
    EXPECT_EQ(header.toPlainText(), QStringLiteral("Norvex Software GmbH – Seite #"));
    const auto headerFields = platzhalter::Felder(header);
    ASSERT_EQ(headerFields.size(), 1u);
    EXPECT_EQ(headerFields[0].art, FeldArt::Seitenzahl);
    EXPECT_EQ(header.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(pages.Text(KopfFussArt::ErsteFuss).toPlainText(), QStringLiteral("Erste Seite"));
    // The footer of the first page must not turn up as the footer of the other pages.
    EXPECT_FALSE(pages.Hat(KopfFussArt::Fuss));
}

TEST(Rtf, AForeignLetterReadsWithItsFormatsListsTableAndPicture)
{
    QTextDocument body;
    TextSeite pages;
    // Reads the bytes directly, without files or a choice of format. If this test fails, those
    // that save the letter and read it again start from a wrong document.
    ASSERT_TRUE(ReadRtf(Fixture(), body, pages));
    ExpectTheLetter(body, pages);
}

TEST(Rtf, TheLetterSurvivesOurRtfAndOurTemplates)
{
    QTextDocument body;
    TextSeite pages;
    ASSERT_TRUE(ReadRtf(Fixture(), body, pages));
    QTemporaryDir dir;
    for (const auto& [name, format] : {std::pair{"brief.rtf", FileFormat::Rtf},
                                       {"vorlage.brf", FileFormat::Brief},
                                       {"alt.doc", FileFormat::Word}}) {
        // ".doc" is written as RTF, and the signature says so.
        const FileFormat expected = format == FileFormat::Word ? FileFormat::Rtf : format;
        const QString path = dir.filePath(QString::fromLatin1(name));
        QString problem;
        ASSERT_TRUE(DocumentFiles::Save(path, format, body, pages, &problem))
            << problem.toStdString();
        EXPECT_EQ(CheckFileFormat(path).format, expected) << name;
        QTextDocument again;
        TextSeite againPages;
        // Load is given no format, so it has to find it from the file; what it reads is then held
        // against the same expectations as the first reading.
        ASSERT_TRUE(DocumentFiles::Load(path, again, againPages, &problem))
            << problem.toStdString();
        ExpectTheLetter(again, againPages);
    }
}

TEST(Rtf, ALetterOrDocumentCutShortIsNotLoaded)
{
    QTextDocument body;
    TextSeite pages;
    ASSERT_TRUE(ReadRtf(Fixture(), body, pages));
    QTemporaryDir dir;
    for (const auto& [name, format] :
         {std::pair{"brief.rtf", FileFormat::Rtf}, {"vorlage.brf", FileFormat::Brief}}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(DocumentFiles::Save(path, format, body, pages));
        QFile file(path);
        // Opened for writing too, because the file is shortened in place further down.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        // Without its last brace, at half its bytes, or just behind a brace that closes a group
        // inside another (a field's instruction), the document is refused as a whole, as cut
        // short.
        const qsizetype behindBrace = whole.lastIndexOf("{\\fldrslt");
        ASSERT_GT(behindBrace, 0);
        for (const qsizetype length : {whole.lastIndexOf('}'), whole.size() / 2, behindBrace}) {
            QTextDocument again;
            TextSeite againPages;
            QString problem;
            EXPECT_FALSE(
                DocumentFiles::Read(whole.left(length), format, again, againPages, &problem));
            EXPECT_EQ(problem, text::RtfIncomplete.Str()) << length;
        }
        // A template's quick look, as its list shows it, gives the reason its reading gives.
        for (const qsizetype length : {whole.size() / 2, behindBrace}) {
            ASSERT_TRUE(file.resize(length));
            QTextDocument again;
            TextSeite againPages;
            QString problem;
            EXPECT_FALSE(DocumentFiles::Load(path, again, againPages, &problem));
            if (format == FileFormat::Brief) {
                EXPECT_EQ(GlanceAtTemplate(path).problem, problem) << length;
            }
        }
        file.close();
    }
}

// A letter damaged inside is refused with what is wrong with it: groups that no longer match
// although its end is there, or control characters in its text. The bytes of Windows-1252 and a
// tab are text.
TEST(Rtf, ALetterDamagedInsideIsRefusedForWhatIsWrong)
{
    QTextDocument body;
    TextSeite pages;
    ASSERT_TRUE(ReadRtf(Fixture(), body, pages));
    for (const FileFormat format : {FileFormat::Rtf, FileFormat::Brief}) {
        const auto whole = DocumentFiles::Write(format, body, pages);
        ASSERT_TRUE(whole);
        const qsizetype middle = whole->size() / 2;
        // Both cases work on a copy, since replace and insert change the array they are called on.
        // The first puts 11 bytes in place of 11, with four closing braces against two opening
        // ones, so the length stays the same; the second adds four closing braces. The end of the
        // letter is still there in both, so the reason has to be the structure, not a letter cut
        // short.
        const struct
        {
            const char* what;
            QByteArray bytes;
            const Text& reason;
        } damaged[] = {
            {"braces written over its middle",
             QByteArray(*whole).replace(middle, 11, "}{}ab}{}cde"), text::RtfStructureDamaged},
            {"closing braces put into its middle", QByteArray(*whole).insert(middle, "}}}}"),
             text::RtfStructureDamaged},
        };
        for (const auto& c : damaged) {
            QTextDocument again;
            TextSeite againPages;
            QString problem;
            EXPECT_FALSE(DocumentFiles::Read(c.bytes, format, again, againPages, &problem))
                << c.what;
            EXPECT_EQ(problem, c.reason.Str()) << c.what;
        }
    }
    QTextDocument letter;
    QString problem;
    // The suffix _ba keeps the zero byte, where a plain C string would end at it. The literal is
    // split because \x01e would otherwise be read as one hexadecimal escape.
    EXPECT_FALSE(ReadRtf("{\\rtf1 Gr\\'fc\x00\xff\x01"
                         "e\\par}"_ba,
                         letter, pages, &problem));
    EXPECT_EQ(problem, text::RtfControlCharacters.Str());
    ASSERT_TRUE(ReadRtf("{\\rtf1 Gr\\'fc\xff\te\\par}"_ba, letter, pages, &problem));
    // The escaped \'fc becomes ü and the raw byte 0xff becomes ÿ. The last \par closes the
    // paragraph and adds no empty one behind it.
    EXPECT_EQ(letter.toPlainText(), u"Grüÿ\te"_s);
}

TEST(Rtf, APageBreakBeforeAParagraphStartsItsPage)
{
    // Other word processors write the break as a property of the paragraph after it.
    QTextDocument body;
    TextSeite pages;
    ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\pard\\plain Eins\\par\\pard\\plain\\pagebb Zwei\\par}",
                        body, pages));
    // The paragraph in front must stay free of the break; only the one that carries \pagebb starts
    // a page.
    EXPECT_FALSE(BlockStarting(body, QStringLiteral("Eins")).blockFormat().pageBreakPolicy() &
                 QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(BlockStarting(body, QStringLiteral("Zwei")).blockFormat().pageBreakPolicy() &
                QTextFormat::PageBreak_AlwaysBefore);
}

// The last paragraph of a text ends without a paragraph mark, as ours and many others write
// it: it keeps its alignment, spacing, indent and list through reading, showing and writing.
TEST(Rtf, TheLastParagraphWithoutAMarkKeepsItsFormat)
{
    // The numbers repeat the \sb, \sa and \li of the last paragraph, so each case can be checked
    // against its own RTF.
    struct Case
    {
        const char* name;
        QByteArray rtf;
        QString last; // the start of the last paragraph
        Qt::Alignment alignment;
        int before, after, left; // twips
        QTextListFormat::Style list;
    };
    // The signature sets its text in an inner group that closes before the end, yet the paragraph
    // settings outside that group must hold. The list item carries its bullet in a \listtext
    // group, which must not show up in the text. The third has a table right above it, where
    // settings of the cells could carry over.
    const Case cases[] = {
        {"signature",
         "{\\rtf1\\ansi\\pard\\plain Mit freundlichen Gr\\'fc\\'dfen\\par"
         "\\pard\\plain\\qj\\sb765 {\\plain\\f0\\fs22 Norvex Software GmbH}}",
         u"Norvex"_s, Qt::AlignJustify, 765, 0, 0, QTextListFormat::ListStyleUndefined},
        {"list item",
         "{\\rtf1\\ansi Punkte\\par\\pard\\plain\\li720\\sa120 "
         "{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\'95}}{\\listtext \\'95\\tab}"
         "{Letzter Punkt}}",
         u"Letzter"_s, Qt::AlignLeft, 0, 120, 720, QTextListFormat::ListDisc},
        {"after a table",
         "{\\rtf1\\ansi\\trowd\\cellx2000\\cellx4000\\intbl a\\cell b\\cell\\row"
         "\\pard\\plain\\qc\\sb240\\sa360 Nach der Tabelle}",
         u"Nach der"_s, Qt::AlignHCenter, 240, 360, 0, QTextListFormat::ListStyleUndefined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Used on the document as read and again after each round of writing, so both are held to
        // the same numbers.
        const auto expect = [&](const QTextDocument& body) {
            const QTextBlock last = body.lastBlock();
            ASSERT_TRUE(last.text().startsWith(c.last)) << last.text().toStdString();
            const QTextBlockFormat format = last.blockFormat();
            EXPECT_EQ(format.alignment() & Qt::AlignHorizontal_Mask, c.alignment);
            EXPECT_NEAR(format.topMargin(), TwipsToPixels(c.before), 0.5);
            EXPECT_NEAR(format.bottomMargin(), TwipsToPixels(c.after), 0.5);
            // Qt splits the indent of a list item between the block's margin and the level of the
            // list, so both are added up. For \li720 the sum has to be 48 pixels; with a level 40
            // pixels wide, 8 would be left for the margin.
            double left = format.leftMargin();
            if (const QTextList* list = last.textList()) {
                EXPECT_EQ(list->format().style(), c.list);
                left += list->format().indent() * body.indentWidth();
            } else {
                EXPECT_EQ(c.list, QTextListFormat::ListStyleUndefined);
            }
            EXPECT_NEAR(left, TwipsToPixels(c.left), 0.5);
        };
        QTextDocument body;
        TextSeite page;
        ASSERT_TRUE(DocumentFiles::Read(c.rtf, FileFormat::Rtf, body, page));
        expect(body);
        // Shown: the space stands above the paragraph's first line.
        body.setTextWidth(600);
        body.documentLayout()->documentSize(); // lays the text out
        const QTextBlock last = body.lastBlock();
        const QTextBlock above = last.previous();
        // In the third case the block above is a table cell, not a paragraph in the same flow, so
        // there is no gap to measure.
        if (above.isValid() && !QTextCursor(above).currentTable()) {
            const double gap =
                last.layout()->position().y() -
                (above.layout()->position().y() + above.layout()->boundingRect().height());
            // In the signature case \sb765 gives 51 pixels, to which the bottom margin of the
            // paragraph above is added.
            EXPECT_NEAR(gap, TwipsToPixels(c.before) + above.blockFormat().bottomMargin(), 1.0);
        }
        for (const FileFormat format : {FileFormat::Rtf, FileFormat::Brief}) {
            const auto written = DocumentFiles::Write(format, body, page);
            ASSERT_TRUE(written);
            // The exact number is looked for, so turning 765 twips into 51 pixels and back must
            // lose nothing. The list item has no space before and is left out.
            if (c.before > 0) {
                EXPECT_TRUE(written->contains("\\sb" + QByteArray::number(c.before)))
                    << written->toStdString();
            }
            QTextDocument again;
            TextSeite againPage;
            ASSERT_TRUE(DocumentFiles::Read(*written, format, again, againPage));
            expect(again);
        }
    }
}

// Needs the program unrtf in the search path; if it cannot be started, waitForFinished returns
// false and the test fails.
TEST(Rtf, AnotherReaderFindsTheTextOfOurRtf)
{
    QTextDocument body;
    TextSeite pages;
    ASSERT_TRUE(ReadRtf(Fixture(), body, pages));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brief.rtf"));
    ASSERT_TRUE(DocumentFiles::Save(path, FileFormat::Rtf, body, pages));
    QProcess unrtf;
    unrtf.setWorkingDirectory(dir.path()); // it writes the pictures it finds there
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    ASSERT_TRUE(unrtf.waitForFinished(20000));
    ASSERT_EQ(unrtf.exitCode(), 0);
    // The output is taken as Latin-1, which has no euro sign; that is why only "12,50" is looked
    // for below, without the currency.
    const QString text = QString::fromLatin1(unrtf.readAllStandardOutput());
    for (const QString& expected :
         {QStringLiteral("Grüße aus Köln"), QStringLiteral("Sehr geehrte {ANREDE} {NACHNAME},"),
          QStringLiteral("Erster Punkt"), QStringLiteral("Artikel"), QStringLiteral("Straßenkarte"),
          QStringLiteral("12,50"), QStringLiteral("Zweite Seite mit Ergebnis und {Klammern}")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("picture dimensions are 4 by 3")));
}

TEST(Rtf, MutatedRtfGivesTextOrAnErrorAndNeverCrashes)
{
    const QByteArray original = Fixture();
    // The fixed seed gives the same 1,500 documents in each run, so a failure can be repeated.
    QRandomGenerator random(20261228);
    // Characters with a meaning in RTF: braces, backslash, the quote of a hex escape, digits and
    // the minus of a parameter, the blank that ends a control word. The array has no terminator,
    // so sizeof counts exactly its ten entries.
    const char specials[] = {'{', '}', '\\', '\'', '0', '9', '-', ' ', 'x', '\0'};
    for (int round = 0; round < 1500; ++round) {
        QByteArray bytes = original;
        const int changes = 1 + random.bounded(8);
        // A truncate at position 0 leaves nothing to pick a place in, so the remaining changes are
        // dropped once the bytes are empty.
        for (int c = 0; c < changes && !bytes.isEmpty(); ++c) {
            const int at = random.bounded(static_cast<int>(bytes.size()));
            switch (random.bounded(4)) {
            case 0:
                bytes[at] = specials[random.bounded(static_cast<int>(sizeof specials))];
                break;
            case 1:
                bytes[at] = static_cast<char>(random.bounded(256));
                break;
            case 2:
                // The count may reach past the end; remove then takes just what is there.
                bytes.remove(at, 1 + random.bounded(40));
                break;
            default:
                bytes.truncate(at);
                break;
            }
        }
        QTextDocument body;
        TextSeite pages;
        QString problem;
        // Either outcome is accepted, because a change in the text alone leaves a readable letter.
        // Only a refusal without a reason is a failure.
        if (!ReadRtf(bytes, body, pages, &problem)) {
            EXPECT_FALSE(problem.isEmpty());
        }
    }
    // Deep nesting and huge numbers are refused or read, never followed into the stack.
    QTextDocument body;
    TextSeite pages;
    QString problem;
    EXPECT_FALSE(ReadRtf("{\\rtf1" + QByteArray(100000, '{'), body, pages, &problem));
    EXPECT_FALSE(problem.isEmpty());
    // The cell edge is far larger than a 32-bit number can hold, and the row has three \cell for a
    // single \cellx; both are read all the same.
    EXPECT_TRUE(ReadRtf("{\\rtf1\\trowd\\cellx99999999999999\\intbl a\\cell\\cell\\cell\\row}",
                        body, pages));
    // Binary data said to reach far beyond the end: the document is cut short.
    EXPECT_FALSE(ReadRtf("{\\rtf1 a\\bin999999999}", body, pages, &problem));
    EXPECT_EQ(problem, text::RtfIncomplete.Str());
    // Bytes that do not begin as RTF are refused as well.
    EXPECT_FALSE(ReadRtf("kein rtf", body, pages, &problem));

    // A header or footer given twice: the second one holds.
    for (const char* twice : {"{\\rtf1{\\header Erster\\par}{\\header Zweiter\\par}Text\\par}",
                              "{\\rtf1{\\footerf{\\footerf Innen\\par}Au\\'dfen\\par}Text}"}) {
        QTextDocument letter;
        TextSeite page;
        ASSERT_TRUE(ReadRtf(twice, letter, page)) << twice;
        // The text of a header or footer, even of one nested inside another, must not end up in
        // the body.
        EXPECT_EQ(letter.toPlainText(), u"Text") << twice;
    }
}

TEST(Rtf, TextWritesRefuseWhatTheCodePageCannotHoldAndSavesFailLoudly)
{
    QTextDocument body;
    // The last character does not exist in Windows-1252, so Text has to refuse it while Unicode
    // can hold it.
    body.setPlainText(QStringLiteral("Grüße \u4e2d"));
    QTemporaryDir dir;
    QString problem;
    const QString text = dir.filePath(QStringLiteral("brief.txt"));
    EXPECT_FALSE(DocumentFiles::Save(text, FileFormat::Text, body, {}, &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("Unicode")));
    // The refused save must not leave an empty or half-written file behind.
    EXPECT_FALSE(QFile::exists(text));

    // The ending .dat tells nothing about the format, so loading has to recognise the Unicode text
    // by its content.
    const QString unicode = dir.filePath(QStringLiteral("brief.dat"));
    ASSERT_TRUE(DocumentFiles::Save(unicode, FileFormat::Unicode, body, {}));
    QTextDocument read;
    TextSeite pages;
    ASSERT_TRUE(DocumentFiles::Load(unicode, read, pages));
    EXPECT_EQ(read.toPlainText(), body.toPlainText());

    // A failed save keeps the old file whole.
    const QString kept = dir.filePath(QStringLiteral("alt.rtf"));
    ASSERT_TRUE(DocumentFiles::Save(kept, FileFormat::Rtf, body, {}));
    // The path uses an existing file as if it were a directory, so the save is bound to fail; the
    // message has to name the target.
    EXPECT_FALSE(DocumentFiles::Save(kept + QStringLiteral("/neu.rtf"), FileFormat::Rtf, body, {},
                                     &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("neu.rtf")));
    QTextDocument old;
    ASSERT_TRUE(DocumentFiles::Load(kept, old, pages));
    EXPECT_EQ(old.toPlainText(), body.toPlainText());
}

TEST(Rtf, HtmlKeepsTablesAndCarriesItsPictures)
{
    QTextDocument body;
    TextSeite pages;
    ASSERT_TRUE(ReadRtf(Fixture(), body, pages));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brief.htm"));
    ASSERT_TRUE(DocumentFiles::Save(path, FileFormat::Html, body, pages));
    EXPECT_EQ(CheckFileFormat(path).format, FileFormat::Html);
    QTextDocument read;
    TextSeite readPages;
    ASSERT_TRUE(DocumentFiles::Load(path, read, readPages));
    EXPECT_TRUE(read.toPlainText().startsWith(QStringLiteral("Grüße aus Köln")));
    ASSERT_TRUE(FirstTable(read));
    EXPECT_EQ(CellText(FirstTable(read), 1, 0), QStringLiteral("Straßenkarte"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The picture is embedded in the page as base64, so the single .htm file is enough to show it.
    EXPECT_TRUE(file.readAll().contains("data:image/png;base64,"));
}

} // namespace

namespace {

// Finds the first table directly inside the cell. currentFrame is null where the iterator stands
// on a block, and qobject_cast passes that null on.
QTextTable* TableIn(const QTextTableCell& cell)
{
    for (auto it = cell.begin(); !it.atEnd(); ++it)
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            return table;
    return nullptr;
}

// The laid-out width of a table in a text of the page's width, in pixels.
double LaidOutWidth(QTextDocument& document, QTextFrame* table, const TextSeite& page)
{
    // The default margin of a Qt document would make the text narrower than the page's text width.
    // The margin and width set here stay on the document, and later measurements rely on them.
    document.setDocumentMargin(0);
    document.setTextWidth(TwipsToPixels(page.TextBreite()));
    return document.documentLayout()->frameBoundingRect(table).width();
}

} // namespace

// A table inside a cell keeps its cells through a template and an RTF file, and every table is
// written as wide as it is laid out, so that the reopened letter keeps its margins.
TEST(Rtf, ATableInsideACellAndTheTablesWidthsSurviveSaving)
{
    QTextDocument body;
    TextSeite page; // A4 with 2 cm margins: 9,638 twips of text
    QTextCursor cursor(&body);
    cursor.insertText(QStringLiteral("davor"));
    QTextTable* outer = cursor.insertTable(2, 4, NewTableFormat(4));
    outer->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("eins"));
    // The cell in the second row takes the inner table; the cell beside it gets a text, so that a
    // cell shifted on reading would be noticed.
    QTextCursor inCell = outer->cellAt(1, 0).firstCursorPosition();
    QTextTable* inner = inCell.insertTable(2, 2, NewTableFormat(2));
    inner->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("innen 1"));
    inner->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("innen 2"));
    inner->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("innen 4"));
    outer->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("zwei"));
    const double outerWidth = LaidOutWidth(body, outer, page);
    // Valid only after LaidOutWidth has given the document its width in the line above; otherwise
    // the two numbers would belong to different layouts.
    const double innerWidth = body.documentLayout()->frameBoundingRect(inner).width();

    const QByteArray rtf = WriteRtf(body, page);
    // The right edge of the outer table must fall on the edge of the text: \cellx9638 has to be
    // there, while \cellx9639, one twip beyond it, must not. indexOf gives -1 for what is not
    // found.
    const qsizetype lastEdge = rtf.indexOf("\\cellx" + QByteArray::number(page.TextBreite()));
    EXPECT_GE(lastEdge, 0) << rtf.toStdString();
    EXPECT_LT(rtf.indexOf("\\cellx" + QByteArray::number(page.TextBreite() + 1)), 0);

    QTemporaryDir dir;
    for (const auto& [name, format] :
         {std::pair{"tabelle.brf", FileFormat::Brief}, {"tabelle.rtf", FileFormat::Rtf}}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QString problem;
        ASSERT_TRUE(DocumentFiles::Save(path, format, body, page, &problem));
        QTextDocument again;
        TextSeite againPage;
        ASSERT_TRUE(DocumentFiles::Load(path, again, againPage, &problem));
        QTextTable* table = FirstTable(again);
        ASSERT_TRUE(table) << name;
        EXPECT_EQ(table->rows(), 2);
        EXPECT_EQ(table->columns(), 4);
        EXPECT_EQ(CellText(table, 0, 0), QStringLiteral("eins"));
        EXPECT_EQ(CellText(table, 1, 1), QStringLiteral("zwei"));
        QTextTable* nested = TableIn(table->cellAt(1, 0));
        ASSERT_TRUE(nested) << name << ": " << again.toPlainText().toStdString();
        EXPECT_EQ(nested->rows(), 2);
        EXPECT_EQ(nested->columns(), 2);
        EXPECT_EQ(CellText(nested, 0, 0), QStringLiteral("innen 1"));
        EXPECT_EQ(CellText(nested, 0, 1), QStringLiteral("innen 2"));
        EXPECT_EQ(CellText(nested, 1, 1), QStringLiteral("innen 4"));
        // No empty line came in around it.
        EXPECT_EQ(again.toPlainText(), body.toPlainText());
        // A small difference is allowed, because the widths go from pixels to whole twips and
        // back. This call also lays out the reopened document, which the check of the inner table
        // needs.
        EXPECT_NEAR(LaidOutWidth(again, table, againPage), outerWidth, 2.0) << name;
        EXPECT_NEAR(again.documentLayout()->frameBoundingRect(nested).width(), innerWidth, 3.0)
            << name;
    }
}

// A letter written with an empty line above its table reads with that line, which shows: the
// table begins under it, as in the word processor.
TEST(Rtf, AnEmptyLineAboveATableReadsShown)
{
    QTextDocument body;
    TextSeite page;
    ASSERT_TRUE(DocumentFiles::Read("{\\rtf1 Oben\\par\\par\\trowd\\cellx2000\\cellx4000\\intbl "
                                    "a\\cell b\\cell\\row\\pard\\par}",
                                    FileFormat::Rtf, body, page));
    ASSERT_EQ(body.firstBlock().text(), u"Oben"_s);
    const QTextBlock empty = body.firstBlock().next();
    ASSERT_TRUE(empty.text().isEmpty());
    // The block after the empty one is the first cell of the table, so a cursor there finds the
    // table. This also shows that nothing else stands between the two.
    QTextTable* table = QTextCursor(empty.next()).currentTable();
    ASSERT_TRUE(table);
    const QAbstractTextDocumentLayout* layout = body.documentLayout();
    const QRectF line = layout->blockBoundingRect(empty);
    // A height of more than 5 pixels means a line that really takes up room; the table must then
    // begin at its lower edge or below, with half a pixel left for rounding.
    EXPECT_GT(line.height(), 5);
    EXPECT_GE(layout->frameBoundingRect(table).top(), line.bottom() - 0.5);
    // Reading must not leave undo steps, or the user could undo the loading of the letter itself.
    EXPECT_FALSE(body.isUndoAvailable());
}

namespace {

// A metafile, an enhanced metafile and a PNG whose data is broken: none can be shown.
const QByteArray kWmf = "{\\pict\\wmetafile8\\picw100\\pich50\\picwgoal600\\pichgoal300 "
                        "0100090000035a00000000000000\n0500000002010100}";
// Its goal size of 300 twips is 20 pixels on each side.
const QByteArray kEmf = "{\\pict\\emfblip\\picwgoal300\\pichgoal300 01000000a5b6}";
const QByteArray kBrokenPng = "{\\pict\\pngblip\\picwgoal200\\pichgoal200 89504e470d0a1a0aff}";

} // namespace

// Pictures that cannot be read stand as frames of their size and are written back as they came,
// in the body and in a header, however often the document is read and written again.
TEST(Rtf, PicturesThatCannotBeReadAreWrittenBackUnchanged)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\header Kopf " + kEmf + "\\par}Vorher " + kWmf +
                           " Mitte " + kBrokenPng + " Nachher\\par}";
    // The second round reads what the first one wrote, so a picture that is kept only when read
    // from the foreign file would be lost there.
    QByteArray bytes = rtf;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTextDocument body;
        TextSeite pages;
        ASSERT_TRUE(ReadRtf(bytes, body, pages));
        // Only the two pictures of the body count here. The third sits in the header, which is
        // kept apart and is counted in a document of its own.
        EXPECT_EQ(UnreadPictures(body), 2);
        QTextDocument header;
        QTextCursor(&header).insertFragment(pages.Text(KopfFussArt::Kopf));
        EXPECT_EQ(UnreadPictures(header), 1);
        EXPECT_TRUE(body.toPlainText().startsWith(u"Vorher "));
        EXPECT_TRUE(body.toPlainText().endsWith(u" Nachher"));
        for (QTextBlock block = body.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().hasProperty(rtfbild::Unveraendert)) {
                    const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                    EXPECT_FALSE(body.resource(QTextDocument::ImageResource, QUrl(image.name()))
                                     .value<QImage>()
                                     .isNull());
                    EXPECT_GT(image.width(), 0);
                }
        // Headers and body are written together from body and pages, so all three pictures must be
        // in these bytes.
        bytes = WriteRtf(body, pages);
        for (const QByteArray& picture : {kWmf, kEmf, kBrokenPng})
            EXPECT_TRUE(bytes.contains(picture)) << picture.toStdString();
    }
}
