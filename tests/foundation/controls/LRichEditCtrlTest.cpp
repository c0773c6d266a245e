/*
 * Checks the note editor from link finding up to printing and typing speed, mostly through real
 * widgets driven by synthetic keys and clicks. The link rules are tested first on plain strings,
 * then through a shown editor whose click must travel on to the desktop's URL handler. Handlers,
 * clipboard and message script are set up before the action they serve, because the editor reacts
 * while the key, click or paste is still being handled. The last test compares the editor with a
 * bare text control, so its limit for one long paragraph moves with the machine's speed.
 */
#include "foundation/controls/LRichEditCtrl.h"

#include "foundation/controls/NoteLinks.h"
#include "platform/TempFolder.h"
#include "support/MessageScript.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <gtest/gtest.h>

namespace {

QStringList LinksIn(const QString& text)
{
    QStringList found;
    // A link is a half-open range, so end minus start is its length and the character at end stays
    // out of the text.
    for (const NoteLinks::Link& link : NoteLinks::Find(text, NoteLinks::DefaultPrefixes()))
        found << text.mid(link.start, link.end - link.start);
    return found;
}

// Receives the addresses that the desktop is asked to open.
class Opener : public QObject
{
    Q_OBJECT

public:
    // The handlers hold for the whole process and find the slot by its name as a string. Renaming
    // Open still compiles but leaves the tests without their addresses.
    Opener()
    {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    // Without this the desktop service would keep pointing at a destroyed object for later tests.
    ~Opener() override
    {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

// Types each character as a key that produces it.
void Type(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        // The text carries the character, the key code says nothing. The loop runs over UTF-16
        // units, so a character beyond U+FFFF would arrive as two key presses.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
    }
}

} // namespace

TEST(NoteLinks, FindsAddressesUpToTheNextBlank)
{
    struct Case
    {
        const char16_t* text;
        QStringList links;
    };
    // A scheme alone is no link, nor is a mail address without an @. Only white space ends a link,
    // so the comma after "firma.de" and the full stop after "b=1" stay part of it.
    for (const Case& c : {
             Case{u"http:/", {}},
             Case{u"mailto:x", {}},
             Case{u"Bitte an mailto:info.firma.de schreiben", {}},
             Case{u"Bitte an mailto:info@firma.de, danke",
                  {QStringLiteral("mailto:info@firma.de,")}},
             Case{u"Seite http://", {}},
             Case{u"Seite http:// und mehr", {}},
             Case{u"Siehe https://www.firma.de/a?b=1.\tund http://x.de\nEnde",
                  {QStringLiteral("https://www.firma.de/a?b=1."), QStringLiteral("http://x.de")}},
             Case{u"HTTPS://GROSS.DE ftp://alt.de",
                  {QStringLiteral("HTTPS://GROSS.DE"), QStringLiteral("ftp://alt.de")}},
         })
        EXPECT_EQ(LinksIn(QString::fromUtf16(c.text)), c.links)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(NoteLinks, OpensOnlyWebAndMailAddressesEncoded)
{
    // The sharp s becomes its two UTF-8 bytes, %C3%9F, and the blank %20. Without the encoding a
    // link could not be compared byte for byte.
    EXPECT_EQ(NoteLinks::ToUrl(QStringLiteral("http://x.de/Straße 1")).toEncoded(),
              QByteArray("http://x.de/Stra%C3%9Fe%201"));
    EXPECT_TRUE(NoteLinks::ToUrl(QStringLiteral("mailto:a@b.de")).isValid());
    EXPECT_TRUE(NoteLinks::ToUrl(QStringLiteral("ftp://dateien.firma.de/preise.pdf")).isValid());
    EXPECT_FALSE(NoteLinks::ToUrl(QStringLiteral("file:///etc/passwd")).isValid());
    EXPECT_FALSE(NoteLinks::ToUrl(QStringLiteral("http://")).isValid());
}

TEST(LRichEditCtrl, ClickOnALinkOpensItAndPlacesTheCaret)
{
    // Declared before the note, so the handlers are in place at the click and outlast the widget.
    Opener opener;
    LRichEditCtrl note;
    note.SetDefaultFont();
    note.AddDefaultLinkPrefixes();
    note.setPlainText(QStringLiteral("Rückruf: https://www.firma.de/kontakt bis Freitag"));
    note.resize(500, 200);
    note.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&note));
    ASSERT_EQ(note.Links().size(), 1u);

    QTextCursor cursor(note.document());
    // "Rückruf: " takes positions 0 to 8, so the link starts at 9 and 15 lies well inside it.
    cursor.setPosition(15);
    const QPoint onLink = note.cursorRect(cursor).center();
    EXPECT_EQ(note.LinkAt(onLink), 0);
    QTest::mouseClick(note.viewport(), Qt::LeftButton, {}, onLink);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(QStringLiteral("https://www.firma.de/kontakt")));
    // A click in the middle of the caret's rectangle may round to the neighbouring position, hence
    // the tolerance of one.
    EXPECT_NEAR(note.textCursor().position(), 15, 1);

    // Position 3 is inside "Rückruf". The count staying at 1 shows that a click on plain text
    // opens nothing.
    cursor.setPosition(3);
    QTest::mouseClick(note.viewport(), Qt::LeftButton, {}, note.cursorRect(cursor).center());
    EXPECT_EQ(opener.opened.size(), 1);
}

TEST(LRichEditCtrl, RefusesTypedAndPastedCharactersTheFilesCannotKeep)
{
    LRichEditCtrl note;
    note.show();
    MessageScript script;
    Type(note, QStringLiteral("Preis 5 € "));
    // The expectation has to stand before the key is sent, since the message comes up inside that
    // call.
    script.ExpectContaining(QStringLiteral("\u2192"));
    Type(note, QStringLiteral("\u2192"));
    EXPECT_TRUE(script.Done());
    QTest::keyClick(&note, Qt::Key_Tab);
    EXPECT_EQ(note.toPlainText(), QStringLiteral("Preis 5 € \t"));

    QApplication::clipboard()->setText(QStringLiteral("Gruß \U0001F600"));
    script.ExpectContaining(QStringLiteral("\U0001F600"));
    note.paste();
    EXPECT_TRUE(script.Done());
    // One character that cannot be kept refuses the whole paste: "Gruß " is not inserted either.
    EXPECT_EQ(note.toPlainText(), QStringLiteral("Preis 5 € \t"));

    QApplication::clipboard()->setText(QStringLiteral("Grüße"));
    note.paste();
    EXPECT_EQ(note.toPlainText(), QStringLiteral("Preis 5 € \tGrüße"));
}

TEST(LRichEditCtrl, PrintsHeaderAndFooterOnEveryPage)
{
    LRichEditCtrl note;
    QString text;
    for (int i = 1; i <= 150; ++i)
        text += QStringLiteral("Zeile %1 der Notiz über Herrn Müller\n").arg(i);
    note.setPlainText(text);
    note.SetDocumentName(QStringLiteral("Notiz Müller"));
    const QString pdf = TempFolder::Path() + QStringLiteral("/notiz.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(note.PrintTo(printer));

    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    process.waitForFinished();
    // pdftotext ends each page with a form feed, so the split leaves an empty piece at the end.
    // Unless it is removed, the page total in "Seite 1 von n" would be compared with one too many.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QChar(u'\f'));
    pages.removeAll(QString());
    ASSERT_GE(pages.size(), 2);
    for (int page = 0; page < pages.size(); ++page) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("Notiz Müller"))) << page;
        EXPECT_TRUE(
            pages[page].contains(QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages.size())))
            << page;
    }
    const QString all = pages.join(QString());
    // Exactly one match shows that the line was neither lost nor repeated at a page break. The
    // blank after the number keeps "Zeile 1 " from matching "Zeile 10".
    EXPECT_EQ(all.count(QStringLiteral("Zeile 150 ")), 1);
    EXPECT_EQ(all.count(QStringLiteral("Zeile 1 ")), 1);
}

#include "LRichEditCtrlTest.moc"

// Typing into a long note costs what Qt's own text control costs: the link marking adds nothing
// that grows with the note. 64 KB as lines with links in them stays far under 20 ms a key; as
// one paragraph (a pasted text) Qt lays the whole paragraph out at each key, so the note is
// measured against a bare text control holding the same text. Marking the links again at each
// key cost some twenty times the bare control; on a busy machine the two drift apart by up to
// twice, so the bound leaves room for that and still catches the old cost.
TEST(LRichEditCtrl, TypingIntoA64KilobyteNoteStaysImmediate)
{
    const QString line = QStringLiteral("Anruf am Montag, Angebot siehe https://www.firma.de/a%1 ");
    QString lines;
    // Odd entries end in a line break and even ones in a blank, so each line holds two links.
    for (int i = 0; lines.size() < 64 * 1024; ++i)
        lines += line.arg(i) + (i % 2 ? u'\n' : u' ');
    // Swapping one character for another keeps the length, so both texts are edited at the same
    // positions.
    const QString paragraph = QString(lines).replace(u'\n', u' ');
    // The median cost of a key, in microseconds, at the end and in the middle of the text.
    const auto typing = [](QTextEdit& edit, const QString& text, bool atEnd) {
        edit.resize(260, 600);
        edit.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&edit));
        edit.setPlainText(text);
        QTextCursor cursor(edit.document());
        cursor.setPosition(atEnd ? int(text.size()) : int(text.size() / 2));
        edit.setTextCursor(cursor);
        edit.ensureCursorVisible();
        // Works off pending layout and painting, which would otherwise be charged to the first
        // key.
        QApplication::processEvents();
        std::vector<qint64> costs;
        // The thread's own processor time, so that other work on a busy machine does not count.
        const auto now = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return qint64(time.tv_sec) * 1000000 + time.tv_nsec / 1000;
        };
        for (int key = 0; key < 30; ++key) {
            const qint64 start = now();
            QTest::keyClick(&edit, Qt::Key_A, Qt::NoModifier);
            // Inside the measured span, so that work the editor puts off until after the key
            // counts too.
            QApplication::processEvents();
            costs.push_back(now() - start);
        }
        std::sort(costs.begin(), costs.end());
        // With 30 samples this is the sixteenth smallest, which a few slow keys cannot shift much.
        return costs[costs.size() / 2];
    };
    for (const bool atEnd : {true, false}) {
        const char* where = atEnd ? "AtEnd" : "InMiddle";
        LRichEditCtrl note;
        note.SetDefaultFont();
        note.AddDefaultLinkPrefixes();
        const qint64 inLines = typing(note, lines, atEnd);
        // The suffix keeps the two passes apart; a repeated key would overwrite the first value.
        RecordProperty(std::string("linesUs") + where, int(inLines));
        EXPECT_LT(inLines, 20000) << where;

        const qint64 inParagraph = typing(note, paragraph, atEnd);
        QTextEdit bare;
        // The same font and, through the helper, the same size make both controls wrap the
        // paragraph alike.
        bare.setFont(note.font());
        bare.document()->setDefaultFont(note.font());
        const qint64 bareParagraph = typing(bare, paragraph, atEnd);
        RecordProperty(std::string("paragraphUs") + where, int(inParagraph));
        RecordProperty(std::string("bareParagraphUs") + where, int(bareParagraph));
        // A bare cost of 5000 us allows 22000. The fixed 2000 keeps small timing noise from
        // failing the test when the bare control is very fast.
        EXPECT_LT(inParagraph, 4 * bareParagraph + 2000)
            << where << ": " << inParagraph << " us against " << bareParagraph;
    }
}
