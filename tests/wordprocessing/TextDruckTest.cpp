// Paper shows the text where the page puts it: margins, header with its page number on every
// page, and the pages asked for, also from the normal view.
#include "wordprocessing/frame/TextDruck.h"

#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/editor/TextEditor.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

struct Wort
{
    double x, y;
    int page;
};

// The words of a PDF with the top left corner of each, in millimetres, by `pdftotext -bbox`.
std::map<QString, Wort> Words(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished();
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    std::map<QString, Wort> words;
    int page = 0;
    static const QRegularExpression word(
        QStringLiteral(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        const QString text = match.captured(3) + QStringLiteral("@") + QString::number(page);
        words.emplace(text, Wort{match.captured(1).toDouble() * 25.4 / 72,
                                 match.captured(2).toDouble() * 25.4 / 72, page});
    }
    return words;
}

TEST(TextDruckTest, PagesPrintWithMarginsHeadersAndPageNumbers)
{
    TextDokument dokument;
    TextSeite seite;
    seite.links = 1417; // 25 mm
    seite.oben = 2551;  // 45 mm, where a window envelope's address field begins
    seite.kopfAbstand = 708;
    dokument.SetSeitenMasse(seite);
    TextEditor editor(dokument);
    editor.resize(800, 600);

    QTextCursor body(&dokument.Text());
    body.insertText(QStringLiteral("Erika Müller"));
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    body.insertBlock(breakBefore);
    body.insertText(QStringLiteral("Zweite"));

    editor.EditKopfFuss(int(KopfFussArt::Kopf));
    QTextCursor kopf = editor.TextCursor();
    kopf.insertText(QStringLiteral("Seite "));
    feld::Insert(kopf, FeldArt::Seitenzahl, QStringLiteral("#"), QString());
    editor.EditKopfFuss(0);
    ASSERT_EQ(editor.PageCount(), 2);
    // The normal view has no pages; paper has them all the same.
    editor.SetSeitenlayout(false);
    EXPECT_EQ(editor.PageCount(), 1);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("brief.pdf"));
    TextDruck druck(editor);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    druck.SetUp(printer);
    ASSERT_TRUE(druck.PrintTo(printer));

    EXPECT_FALSE(editor.Seitenlayout());
    const auto words = Words(pdf);
    ASSERT_TRUE(words.count(QStringLiteral("Erika@1")));
    const Wort erika = words.at(QStringLiteral("Erika@1"));
    EXPECT_NEAR(erika.x, 25, 1.0);
    EXPECT_NEAR(erika.y, 45, 2.0);
    EXPECT_TRUE(words.count(QStringLiteral("Zweite@2")));
    // The header on both pages, each with its own number, 12.5 mm from the top.
    ASSERT_TRUE(words.count(QStringLiteral("1@1")));
    ASSERT_TRUE(words.count(QStringLiteral("2@2")));
    EXPECT_NEAR(words.at(QStringLiteral("Seite@2")).y, 12.5, 2.0);

    // Only the page asked for.
    const QString second = dir.filePath(QStringLiteral("seite2.pdf"));
    printer.setOutputFileName(second);
    printer.setFromTo(2, 2);
    ASSERT_TRUE(druck.PrintTo(printer));
    const auto only = Words(second);
    EXPECT_TRUE(only.count(QStringLiteral("Zweite@1")));
    EXPECT_FALSE(only.count(QStringLiteral("Erika@1")));
}

} // namespace
