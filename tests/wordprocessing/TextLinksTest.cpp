/*
 * Checks how textlinks classifies link targets, turns text into links and puts picture files into
 * a QTextDocument. Tests that need files create them in a QTemporaryDir of their own, which is
 * removed at the end of the test, so no test depends on another. The functions that edit take a
 * QTextCursor, and the result is then read back from the document: its plain text, its fragments
 * and their character formats.
 */
#include "wordprocessing/links/TextLinks.h"

#include "wordprocessing/merge/Platzhalter.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

using Art = textlinks::Ziel::Art;

// A failed ASSERT_TRUE returns from this helper only, so the calling test runs on without the
// file. Without the second argument the file keeps the permissions it was created with.
void Touch(const QString& path, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

// A picture of one colour written as a file in the folder; its path, empty where it could not be
// written.
QString WritePicture(const QTemporaryDir& dir, const QString& name, QSize size,
                     Qt::GlobalColor colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = dir.filePath(name);
    // The suffix of the name selects the image format, so the name needs one that Qt can write.
    // Callers check for the empty path before they use the file.
    return picture.save(path) ? path : QString();
}

TEST(TextLinks, LinksOpenAddressesAndDocumentsButNeverPrograms)
{
    QTemporaryDir dir;
    // This file is never created: its path only supplies the folder in which relative targets are
    // looked up.
    const QString letter = dir.filePath(QStringLiteral("brief.rtf"));
    Touch(dir.filePath(QStringLiteral("angebot.pdf")));
    Touch(dir.filePath(QStringLiteral("start.sh")));
    Touch(dir.filePath(QStringLiteral("starter.desktop")));
    // With no suffix and only "x" as content, the execute permission is the one sign of a program
    // here. The two files above are the reverse case: they are recognised without that permission.
    Touch(dir.filePath(QStringLiteral("tool")), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // A document on a share that marks every file executable is still a document.
    Touch(dir.filePath(QStringLiteral("vertrag.doc")),
          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    {
        // Neither suffix nor permissions give this one away, only the "#!" at its start. The inner
        // scope closes the file, so its text is on disk before the target is resolved.
        QFile script(dir.filePath(QStringLiteral("bericht.txt")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nrm -rf ~\n");
    }
    // Must follow the creation of the file, as canonicalFilePath returns an empty string for a
    // file that does not exist. It also resolves symbolic links, so the comparison at the end
    // holds where the temporary folder is reached through one.
    const QString pdf = QFileInfo(dir.filePath(QStringLiteral("angebot.pdf"))).canonicalFilePath();

    // The same relative name gives Datei with a document and OhneOrdner without one, while an
    // absolute path needs no document. The row with "C:" turns /tmp/x/angebot.pdf into
    // C:\tmp\x\angebot.pdf and still expects the file to be found.
    const struct
    {
        QString target;
        QString document;
        Art art;
    } cases[] = {
        {QStringLiteral("https://www.example.org"), {}, Art::Adresse},
        {QStringLiteral("mailto:info@example.org"), {}, Art::Adresse},
        {QStringLiteral("angebot.pdf"), letter, Art::Datei},
        {QStringLiteral("angebot.pdf"), {}, Art::OhneOrdner},
        {QStringLiteral("fehlt.pdf"), letter, Art::Fehlt},
        {pdf, {}, Art::Datei},
        {QStringLiteral("C:") + QDir::toNativeSeparators(pdf).replace(u'/', u'\\'), {}, Art::Datei},
        {QStringLiteral("start.sh"), letter, Art::Programm},
        {QStringLiteral("starter.desktop"), letter, Art::Programm},
        {QStringLiteral("tool"), letter, Art::Programm},
        {QStringLiteral("vertrag.doc"), letter, Art::Datei},
        {QStringLiteral("bericht.txt"), letter, Art::Programm},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textlinks::Aufloesen(c.target, c.document).art, c.art) << c.target.toStdString();
    EXPECT_EQ(textlinks::Aufloesen(QStringLiteral("angebot.pdf"), letter).wert, pdf);
}

TEST(TextLinks, ADroppedAddressBecomesALinkAndOtherTextIsRefused)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    EXPECT_FALSE(textlinks::LinkAusText(cursor, QStringLiteral("nur Text")));
    EXPECT_TRUE(document.isEmpty());
    ASSERT_TRUE(textlinks::LinkAusText(cursor, QStringLiteral("https://www.example.org/a")));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("www.example.org/a \n"));
    const auto felder = platzhalter::Felder(document);
    ASSERT_EQ(felder.size(), 1u);
    EXPECT_EQ(felder[0].art, FeldArt::Link);
    const QTextCharFormat format = document.begin().begin().fragment().charFormat();
    EXPECT_EQ(feld::ZielVon(format), QStringLiteral("https://www.example.org/a"));

    textlinks::MarkLinks(document, false);
    // The fragment is fetched anew after each MarkLinks call, because charFormat returns a copy
    // that would not show the change.
    EXPECT_EQ(document.begin().begin().fragment().charFormat().foreground().color(), Qt::black);
    EXPECT_FALSE(document.begin().begin().fragment().charFormat().fontUnderline());
    textlinks::MarkLinks(document, true);
    EXPECT_EQ(document.begin().begin().fragment().charFormat().foreground().color(), Qt::blue);
    EXPECT_EQ(feld::ArtVon(document.begin().begin().fragment().charFormat()), FeldArt::Link);
}

TEST(TextLinks, DroppedFilesBecomePicturesInTheirOrder)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 1; i <= 3; ++i) {
        // The widths 10, 20 and 30 tell the pictures apart, so the order can be read from the
        // document later.
        files << WritePicture(dir, QStringLiteral("bild%1.png").arg(i), {i * 10, 5}, Qt::red);
        ASSERT_FALSE(files.back().isEmpty());
    }
    // The list is now bild1, kein, bild2, bild3: index 1 is the file that is no picture, index 3
    // the one 30 wide.
    files.insert(1, dir.filePath(QStringLiteral("kein.png")));
    Touch(files[1]);
    QTextDocument document;
    QTextCursor cursor(&document);
    QStringList refused;
    EXPECT_EQ(textlinks::InsertPictures(cursor, files, &refused), 3);
    EXPECT_EQ(refused, QStringList{files[1]});
    std::vector<double> widths;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            widths.push_back(it.fragment().charFormat().toImageFormat().width());
    EXPECT_EQ(widths, (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(document.toPlainText().count(u' '), 3);
    // One undo takes them all back.
    document.undo();
    EXPECT_TRUE(document.isEmpty());

    // Files without a picture leave the text untouched: the letter is not marked as changed.
    QTextDocument untouched;
    // Created after the document and before the call, so it counts just the signals that
    // InsertPictures causes.
    QSignalSpy changed(&untouched, &QTextDocument::contentsChanged);
    QTextCursor none(&untouched);
    EXPECT_EQ(textlinks::InsertPictures(none, {files[1]}, &refused), 0);
    EXPECT_EQ(changed.count(), 0);

    // A picture wider than the text keeps its proportions at the text's width.
    QTextDocument narrow;
    QTextCursor at(&narrow);
    // The last argument limits the width: 30 by 5 is halved to 15 by 2.5.
    ASSERT_EQ(textlinks::InsertPictures(at, {files[3]}, nullptr, 15), 1);
    const QTextImageFormat image = narrow.begin().begin().fragment().charFormat().toImageFormat();
    EXPECT_EQ(image.width(), 15);
    EXPECT_DOUBLE_EQ(image.height(), 2.5);
}

TEST(TextLinks, APictureInATableCellIsNoWiderThanTheCell)
{
    QTemporaryDir dir;
    const QString file = WritePicture(dir, QStringLiteral("breit.png"), {360, 240}, Qt::blue);
    ASSERT_FALSE(file.isEmpty());
    QTextDocument document;
    document.setPageSize(QSizeF(600, 800));
    QTextTableFormat format;
    format.setCellPadding(4);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(
        QList<QTextLength>(2, QTextLength(QTextLength::PercentageLength, 50)));
    QTextCursor cursor(&document);
    QTextTable* table = cursor.insertTable(2, 2, format);
    QTextCursor cell = table->cellAt(0, 0).firstCursorPosition();
    // The limit of 600 would let the 360 wide picture through, so only the cell can make it
    // smaller. Half of the 600 wide page is 300, less margins and padding, hence the range from
    // 250 to 300 below.
    ASSERT_EQ(textlinks::InsertPictures(cell, {file}, nullptr, 600), 1);
    QTextImageFormat image;
    for (auto it = table->cellAt(0, 0).begin(); !it.atEnd(); ++it)
        for (auto fragment = it.currentBlock().begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isImageFormat())
                image = fragment.fragment().charFormat().toImageFormat();
    EXPECT_GT(image.width(), 250);
    EXPECT_LT(image.width(), 300);
    EXPECT_DOUBLE_EQ(image.height() / image.width(), 240.0 / 360.0);
    // The column keeps its share: the picture does not push the line between the cells.
    const QRectF second = document.documentLayout()->blockBoundingRect(
        table->cellAt(0, 1).firstCursorPosition().block());
    EXPECT_GE(second.left(), 295);
}

} // namespace

TEST(TextLinks, TextTypedBehindAPictureKeepsTheFormatAtTheCaret)
{
    QTemporaryDir dir;
    const QString file = WritePicture(dir, QStringLiteral("logo.png"), {40, 20}, Qt::red);
    ASSERT_FALSE(file.isEmpty());
    for (const bool dropped : {false, true}) {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat heading;
        heading.setFontWeight(QFont::Bold);
        heading.setFontPointSize(16);
        cursor.insertText(QStringLiteral("Xy"), heading);
        ASSERT_EQ(textlinks::InsertPictures(cursor, {file}, nullptr, 0, dropped), 1);
        // The picture is one character; only a dropped file gets a blank behind it.
        EXPECT_EQ(cursor.position(), dropped ? 4 : 3) << dropped;
        // Typed at position 3 after an inserted picture, or at 4 after a dropped one, so the
        // cursor ends at 4 or 5.
        cursor.insertText(QStringLiteral("Z"));
        // The letter typed, and the blank behind a dropped picture.
        for (const int at : {cursor.position(), 4}) {
            QTextCursor read(&document);
            read.setPosition(at);
            // charFormat describes the character before the position. After a drop, 5 reads the
            // "Z" and 4 the blank; otherwise both positions are 4 and read the "Z".
            const QTextCharFormat typed = read.charFormat();
            EXPECT_EQ(typed.fontWeight(), QFont::Bold) << dropped << at;
            EXPECT_EQ(typed.fontPointSize(), 16) << dropped << at;
            EXPECT_FALSE(typed.isImageFormat()) << dropped << at;
        }
        // A caret put back behind the picture types in the heading's format as well.
        QTextCursor back(&document);
        // "Xy" takes up two positions and the picture the third, so 3 is directly behind the
        // picture in both runs. The "W" then lies between 3 and 4 and is read at 4.
        back.setPosition(3);
        back.insertText(QStringLiteral("W"));
        QTextCursor read(&document);
        read.setPosition(4);
        EXPECT_EQ(read.charFormat().fontPointSize(), 16) << dropped;
        EXPECT_FALSE(read.charFormat().isImageFormat()) << dropped;
    }
}
