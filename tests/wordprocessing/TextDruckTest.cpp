// Paper shows the text where the page puts it: margins, header with its page number on every
// page, and the pages asked for, also from the normal view.
#include "wordprocessing/frame/TextDruck.h"

#include "wordprocessing/TextPdf.h"
#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/editor/TextEditor.h"

#include <QTemporaryDir>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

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
    ASSERT_TRUE(PrintPdf(editor, pdf));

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
    ASSERT_TRUE(PrintPdf(editor, second, 2, 2));
    const auto only = Words(second);
    EXPECT_TRUE(only.count(QStringLiteral("Zweite@1")));
    EXPECT_FALSE(only.count(QStringLiteral("Erika@1")));
}

} // namespace
