/*
 * Checks how the placeholders of a letter are filled from a record, and what is left in the
 * document afterwards. The fixture holds a record in memory and a source that points to it, with
 * the fields of the form and a fixed clock. Its tests either ask Wert for the value of a single
 * placeholder, or build m_document with feld::Insert and let Fuellen rewrite it in place. They
 * then compare the result code, the plain text, the block formats and the fields that Felder still
 * finds. The last test needs no record: it inserts a picked field at a cursor.
 */
#include "wordprocessing/merge/Platzhalter.h"

#include "wordprocessing/MemoryRecord.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// gtest builds a new object for each test, so a test may change m_quelle or fill m_document
// without touching the next one.
class Placeholders : public ::testing::Test
{
protected:
    Placeholders()
    {
        m_record.Add("NACHNAME", "M\xfcller    "); // Windows-1252
        m_record.Add("KUNDE_NR", "007  ");
        m_record.Add("STAMM", "T", dbase::FieldType::Logical);
        // Eight blanks are a date without a value: the placeholder then gives an empty text, not a
        // formatted date.
        m_record.Add("GEBURT", "        ", dbase::FieldType::Date);
        m_record.Add("UMSATZ", "   1234.5", dbase::FieldType::Numeric, 2);
        // The source holds only a pointer, so the record has to live as long as the source is
        // used; both are members of the same fixture.
        m_quelle.record = &m_record;
        // The flag marks a field the form shows as a number. It turns the characters "007  " of
        // KUNDE_NR into 7.
        m_quelle.formFelder = {{QStringLiteral("NACHNAME"), false},
                               {QStringLiteral("KUNDE_NR"), true}};
        // A fixed time makes DATUM() and UHRZEIT() predictable; the one-digit hour shows that 9:05
        // is written 09:05.
        m_quelle.jetzt = QDateTime(QDate(2026, 12, 28), QTime(9, 5));
    }

    // A document of one paragraph: the texts in turn, each placeholder as a field.
    void Letter(std::initializer_list<std::pair<QString, bool>> parts)
    {
        // A new cursor stands at the start of the document, so the parts go in front of whatever
        // is there already.
        QTextCursor cursor(&m_document);
        for (const auto& [text, isField] : parts) {
            if (isField)
                feld::Insert(cursor, FeldArt::Platzhalter, text, text);
            else
                cursor.insertText(text);
        }
    }

    MemoryRecord m_record;
    platzhalter::Quelle m_quelle;
    QTextDocument m_document;
};

TEST_F(Placeholders, EachValueIsFilledInTheFormOfItsField)
{
    // Blanks around a placeholder and the case of its letters do not matter, but blanks inside the
    // braces do: "{ NACHNAME }" names no field.
    const struct
    {
        QString placeholder;
        QString expected;
    } cases[] = {
        {QStringLiteral("{NACHNAME}"), QStringLiteral("Müller")},
        {QStringLiteral(" {nachname} "), QStringLiteral("Müller")},
        {QStringLiteral("{KUNDE_NR}"), QStringLiteral("7")}, // marked as a number on the form
        {QStringLiteral("{STAMM}"), QStringLiteral("Ja")},
        {QStringLiteral("{GEBURT}"), QString()},
        {QStringLiteral("{UMSATZ}"), QStringLiteral("1.234,50")},
        {QStringLiteral("{FEHLT}"), QString()},
        {QStringLiteral("{ NACHNAME }"), QString()},
        {QStringLiteral("datum()"), QStringLiteral("28.12.2026")},
        {QStringLiteral("UHRZEIT()"), QStringLiteral("09:05")},
    };
    // An expected QString() demands a value that is empty. Text that is no placeholder gives no
    // value at all, which the two checks after the loop ask for.
    for (const auto& c : cases)
        EXPECT_EQ(platzhalter::Wert(c.placeholder, m_quelle), c.expected)
            << c.placeholder.toStdString();
    EXPECT_FALSE(platzhalter::Wert(QStringLiteral("   "), m_quelle));
    EXPECT_FALSE(platzhalter::Wert(QStringLiteral("Hallo"), m_quelle));

    // With this switch on, the number keeps its zeros: "007  " loses only its padding.
    m_quelle.fuehrendeNull = true;
    EXPECT_EQ(platzhalter::Wert(QStringLiteral("{KUNDE_NR}"), m_quelle), QStringLiteral("007"));
    m_quelle.fuehrendeNull = false;
    m_quelle.formFelder = {{QStringLiteral("NACHNAME"), true}};
    EXPECT_EQ(platzhalter::Wert(QStringLiteral("{KUNDE_NR}"), m_quelle), QString())
        << "a field that no control shows gives nothing once the form marks numbers";
    EXPECT_EQ(platzhalter::Wert(QStringLiteral("{NACHNAME}"), m_quelle), QString())
        << "letters in a field marked as a number give nothing";
}

TEST_F(Placeholders, MergingFillsPlaceholdersAndKeepsLinksAndPageNumbers)
{
    Letter({{QStringLiteral("Sehr geehrte Frau "), false},
            {QStringLiteral("{NACHNAME}"), true},
            {QStringLiteral(", "), false},
            {QStringLiteral("{ NACHNAME  }"), true}, // longer than a placeholder can be
            {QStringLiteral(" am "), false},
            {QStringLiteral("DATUM()"), true}});
    QTextCursor cursor(&m_document);
    // Without this move the link and the page number would land in front of the salutation.
    cursor.movePosition(QTextCursor::End);
    feld::Insert(cursor, FeldArt::Link, QStringLiteral("a.de"), QStringLiteral("https://a.de"));
    feld::Insert(cursor, FeldArt::Seitenzahl, QStringLiteral("1"), {});

    EXPECT_EQ(platzhalter::Fuellen(m_document, m_quelle), platzhalter::Ergebnis::Gefuellt);
    EXPECT_EQ(m_document.toPlainText(),
              QStringLiteral("Sehr geehrte Frau Müller, { NACHNAME  } am 28.12.2026a.de1"));
    // Five fields went in. The two that were filled are plain text now; the overlong placeholder,
    // the link and the page number are still fields.
    const auto felder = platzhalter::Felder(m_document);
    ASSERT_EQ(felder.size(), 3u);
    EXPECT_EQ(felder[0].art, FeldArt::Platzhalter);
    EXPECT_EQ(felder[0].text, QStringLiteral("{ NACHNAME  }"));
    EXPECT_EQ(felder[1].art, FeldArt::Link);
    EXPECT_EQ(felder[1].text, QStringLiteral("a.de"));
    EXPECT_EQ(felder[2].art, FeldArt::Seitenzahl);
}

TEST_F(Placeholders, ALetterWithoutAnyFilledPlaceholderSaysSo)
{
    Letter({{QStringLiteral("Hallo "), false}, {QStringLiteral("{FEHLT}"), true}});
    // Leer does not mean untouched: the placeholder without a value is taken out all the same.
    EXPECT_EQ(platzhalter::Fuellen(m_document, m_quelle), platzhalter::Ergebnis::Leer);
    EXPECT_EQ(m_document.toPlainText(), QStringLiteral("Hallo "));
}

// An address begins at its first line with a text: a line that only placeholders fill goes when
// they are all empty (a record without company), a line break inside a paragraph as well, and
// the line moving up keeps the place the block had on the page. Lines with a text of their own
// stay.
TEST_F(Placeholders, ALineOfEmptyPlaceholdersLeavesNoGapInTheAddress)
{
    const auto field = [](const char* name) { return std::pair{QString::fromLatin1(name), true}; };
    const auto plain = [](const char* text) { return std::pair{QString::fromUtf8(text), false}; };
    Letter({field("{FIRMA}")});
    QTextCursor cursor(&m_document);
    QTextBlockFormat placed;
    placed.setTopMargin(120);
    cursor.setBlockFormat(placed);
    cursor.movePosition(QTextCursor::End);
    // The format is passed on purpose: insertBlock without one copies the format of the current
    // block, and the margin of 120 checked at the end would then prove nothing.
    cursor.insertBlock(QTextBlockFormat());
    Letter({});
    // Unlike Letter, this goes on writing at the running cursor. The end decides what follows the
    // line: a new paragraph, a line break inside the paragraph, or nothing for a null character.
    const auto add = [&](std::initializer_list<std::pair<QString, bool>> parts, QChar end) {
        for (const auto& [text, isField] : parts) {
            if (isField)
                feld::Insert(cursor, FeldArt::Platzhalter, text, text);
            else
                cursor.insertText(text);
        }
        if (end == QChar::ParagraphSeparator)
            cursor.insertBlock(QTextBlockFormat());
        else if (!end.isNull())
            cursor.insertText(QString(end));
    };
    add({field("{VORNAME}"), plain(" "), field("{NACHNAME}")}, QChar::LineSeparator);
    // Blanks between two empty placeholders are no text of their own, so this line goes as well.
    add({field("{GEBURT}"), plain("  "), field("{FEHLT}")}, QChar::LineSeparator);
    add({plain("Postfach "), field("{FEHLT}")}, QChar::ParagraphSeparator);
    add({field("{FEHLT}")}, QChar());

    EXPECT_EQ(platzhalter::Fuellen(m_document, m_quelle), platzhalter::Ergebnis::Gefuellt);
    // The blank between first name and surname stays. The \n is the line break inside the
    // paragraph, as toPlainText writes it, so three paragraphs have become one.
    EXPECT_EQ(m_document.toPlainText(), QStringLiteral(" M\u00fcller\nPostfach "));
    EXPECT_EQ(m_document.blockCount(), 1);
    EXPECT_EQ(m_document.begin().blockFormat().topMargin(), 120);
}

// The paragraph after a line that goes keeps its own form: the last line of an address written
// with line breaks takes its break along, not the end of its paragraph, and a whole paragraph
// that goes hands the next one only its distance from the text above.
TEST_F(Placeholders, TheParagraphAfterALineThatGoesKeepsItsForm)
{
    for (const bool wholeParagraph : {false, true}) {
        SCOPED_TRACE(wholeParagraph ? "whole paragraph" : "last line of a paragraph");
        m_document.clear();
        QTextCursor cursor(&m_document);
        QTextBlockFormat address;
        address.setAlignment(Qt::AlignRight);
        address.setTopMargin(120);
        cursor.setBlockFormat(address);
        if (!wholeParagraph) {
            feld::Insert(cursor, FeldArt::Platzhalter, QStringLiteral("{NACHNAME}"),
                         QStringLiteral("{NACHNAME}"));
            cursor.insertText(QString(QChar::LineSeparator));
        }
        feld::Insert(cursor, FeldArt::Platzhalter, QStringLiteral("{FEHLT}"),
                     QStringLiteral("{FEHLT}"));
        QTextBlockFormat body;
        body.setAlignment(Qt::AlignHCenter);
        body.setBottomMargin(40);
        // This paragraph has no top margin, so the 120 found on it later can only come from the
        // one that went.
        cursor.insertBlock(body);
        cursor.insertText(QStringLiteral("Sehr geehrte Damen und Herren,"));

        platzhalter::Fuellen(m_document, m_quelle);
        const QTextBlock last = m_document.lastBlock();
        EXPECT_EQ(last.text(), QStringLiteral("Sehr geehrte Damen und Herren,"));
        EXPECT_EQ(last.blockFormat().alignment(), Qt::AlignHCenter);
        EXPECT_EQ(last.blockFormat().bottomMargin(), 40);
        if (wholeParagraph) {
            EXPECT_EQ(m_document.blockCount(), 1);
            EXPECT_EQ(last.blockFormat().topMargin(), 120);
        } else {
            EXPECT_EQ(m_document.blockCount(), 2);
            // The text must equal the name exactly, which also shows that the line break behind it
            // is gone.
            EXPECT_EQ(m_document.firstBlock().text(), QStringLiteral("M\u00fcller"));
        }
    }
}

TEST(PlaceholderInsert, APickedFieldIsInsertedUpperCaseWithABlankBehind)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("An "));
    // The cursor ends up behind the added blank, so the x typed next stays outside the field.
    platzhalter::InsertFeld(cursor, QStringLiteral("Kunde_nr"));
    cursor.insertText(QStringLiteral("x"));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("An {KUNDE_NR} x"));
    const auto felder = platzhalter::Felder(document);
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0].text, QStringLiteral("{KUNDE_NR}"));
}

} // namespace
