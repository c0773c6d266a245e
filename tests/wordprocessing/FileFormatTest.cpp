#include "wordprocessing/formats/FileFormat.h"

#include "resources/texts/WordProcessor.h"
#include "wordprocessing/formats/BriefFormat.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/formats/PageSettingsHeader.h"
#include "wordprocessing/formats/PaperSize.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class FileFormats : public ::testing::Test
{
protected:
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

QByteArray OwnBody()
{
    // version 1, data at 14, no second entry
    return QByteArray("TV\x01\x00\x0e\x00\x00\x00\x00\x00\x00\x00\x00\x00", 14) + "{\\rtf1 x}";
}

TEST_F(FileFormats, CheckFindsTheFormatFromTheBytesAndTheName)
{
    const QByteArray header = PageSettingsHeader::Write(TextSeite{});
    const struct
    {
        const char* name;
        QByteArray bytes;
        FileFormat expected;
    } cases[] = {
        {"leer.brf", {}, FileFormat::Brief},
        {"text.rtf", "nur Text", FileFormat::Text},
        {"echt.txt", "{\\rtf1 Hallo}", FileFormat::Rtf},
        {"ohne.brf", OwnBody(), FileFormat::Unknown},
        {"mit.brf", header + OwnBody(), FileFormat::Brief},
        {"mit.xyz", header + OwnBody(), FileFormat::Brief},
        {"rtf.brf", header + "{\\rtf1 x}", FileFormat::Unknown},
        {"bom.brf",
         header + "\xFF\xFE"
                  "a\0b\0",
         FileFormat::Unknown},
        {"alt.doc", "irgendwas\x01", FileFormat::Word},
        {"seite.txt",
         "Seite\x0c"
         "Umbruch",
         FileFormat::Unknown},
        {"gross.txt", "<HTML><BODY>x</BODY></HTML>", FileFormat::Html},
        {"doctype.txt", "<!DOCTYPE   html>", FileFormat::Html},
        {"utf16.txt",
         QByteArray("\xFF\xFE"
                    "a\0b\0",
                    6),
         FileFormat::Unicode},
        {"utf16be.dat", QByteArray("\xFE\xFF\0a\0b", 6), FileFormat::Unicode},
        {"utf16.htm",
         QByteArray("\xFF\xFE"
                    "a\0b\0",
                    6),
         FileFormat::Html},
        {"kurz.brf", header.left(8) + QByteArray("\x40\0\0\0", 4), FileFormat::Unknown},
    };
    for (const auto& c : cases) {
        const FormatCheck check = CheckFileFormat(Write(QString::fromLatin1(c.name), c.bytes));
        EXPECT_EQ(check.format, c.expected) << c.name;
        EXPECT_EQ(check.problem.isEmpty(), c.expected != FileFormat::Unknown) << c.name;
    }
}

TEST_F(FileFormats, AHeaderPointingBehindTheFileIsRefused)
{
    QByteArray header = PageSettingsHeader::Write(TextSeite{});
    header[8] = static_cast<char>(200);
    const FormatCheck check = CheckFileFormat(Write(QStringLiteral("kaputt.brf"), header));
    EXPECT_EQ(check.format, FileFormat::Unknown);
    EXPECT_EQ(check.problem, text::TemplateDamaged.Str());
    EXPECT_EQ(CheckFileFormat(m_dir.filePath(QStringLiteral("fehlt.brf"))).format,
              FileFormat::Unreadable);
}

// A file that begins as a template of ours and does not read as one is called damaged, not of
// an unknown type: one with a byte of every 97 flipped, its first among them, was; so is a file
// with a template's name whose first bytes are overwritten, as the rest of its start shows, and
// one written over inside its text (it was called cut short). One cut short is called incomplete.
// The message says that the file is left as it is and the addresses are not affected, and what to
// do.
TEST_F(FileFormats, ATemplateWithFlippedBytesIsCalledDamaged)
{
    QTextDocument body;
    body.setPlainText(QStringLiteral("Sehr geehrte Frau Bauer,\n\nvielen Dank für Ihr Interesse."));
    const QByteArray whole = WriteBrief(body, TextSeite{});
    QByteArray flipped = whole;
    for (qsizetype at = 0; at < flipped.size(); at += 97)
        flipped[at] = static_cast<char>(~flipped[at]);
    QByteArray noBody = whole.left(PageSettingsHeader::Length(whole).value_or(0));
    // Cut behind the start of its body, before its text.
    QByteArray noText = whole.left(noBody.size() + 14);
    QByteArray overwritten = whole;
    overwritten.replace(0, 4, "XXXX");
    QByteArray cut = whole.left(whole.size() - 20);
    // 30 bytes written over inside its text, braces among them, its length unchanged.
    QByteArray writtenOver = whole;
    const qsizetype brace = whole.indexOf(";}}");
    ASSERT_GT(brace, 0);
    ASSERT_LT(brace + 30, whole.size());
    writtenOver.replace(brace, 30, QByteArray(30, '\xff'));
    // Another program's file under a template's name: an archive.
    QByteArray foreign("PK\x03\x04\x14\0\0\0\x08\0\x5a\x7b\x21\x5c", 14);
    foreign += QByteArray(200, '\x9c');
    const struct
    {
        const char* name;
        QByteArray bytes;
        QString problem;
    } cases[] = {
        {"kaputt.brf", flipped, text::TemplateDamaged.Str()},
        {"ohne-rumpf.brf", noBody, text::TemplateTextMissing.Str()},
        {"ohne-text.brf", noText, text::TemplateTextMissing.Str()},
        {"kopf-kaputt.brf", overwritten, text::TemplateDamaged.Str()},
        {"halb.brf", cut, text::RtfIncomplete.Str()},
        {"ueberschrieben.brf", writtenOver, text::RtfStructureDamaged.Str()},
        {"fremd.brf", foreign, text::UnknownFileType.Str()},
    };
    for (const auto& c : cases) {
        const QString path = Write(QString::fromLatin1(c.name), c.bytes);
        EXPECT_EQ(GlanceAtTemplate(path).problem, c.problem) << c.name;
        QTextDocument read;
        TextSeite page;
        QString problem;
        EXPECT_FALSE(DocumentFiles::Load(path, read, page, &problem)) << c.name;
        EXPECT_EQ(problem, c.problem) << c.name;
        // The path below the first sentence, then the reason and the advice in one line; the
        // reason names a template a Briefvorlage, as the advice does.
        const QString message = DocumentFiles::NotLoadedMessage(path, problem);
        EXPECT_TRUE(message.startsWith(text::DocumentNotLoaded.Str() + u'\n' + path + u'\n'))
            << c.name;
        EXPECT_FALSE(message.contains(u"\n\n"_qs)) << c.name;
        EXPECT_EQ(message.endsWith(u' ' + text::DocumentLeftUnchanged.Str() + u' ' +
                                   text::DamagedTemplateRemedy.Str()),
                  c.problem != text::UnknownFileType.Str())
            << c.name;
        EXPECT_EQ(message.section(u'\n', 2).startsWith(u"Die Briefvorlage ist "_qs),
                  c.problem != text::UnknownFileType.Str())
            << c.name;
        EXPECT_FALSE(message.contains(u"Dokument ist"_qs)) << c.name;
    }
    // Of a document that is no template, the file itself is what a backup gives back.
    EXPECT_EQ(DocumentFiles::NotLoadedMessage(u"brief.rtf"_qs, text::RtfIncomplete.Str()),
              text::DocumentNotLoaded.Str() + u"\nbrief.rtf\n"_qs + text::RtfIncomplete.Str() +
                  u' ' + text::DocumentLeftUnchanged.Str() + u' ' +
                  text::DamagedDocumentRemedy.Str());
}

TEST(PageSettings, TheHeaderKeepsPageAndMarginsAndSkipsWhatItDoesNotKnow)
{
    TextSeite letter;
    letter.breite = 12240;
    letter.hoehe = 15840;
    letter.links = 1000;
    letter.oben = 900;
    letter.rechts = 800;
    letter.unten = 700;
    const auto same = [&](const TextSeite& read) {
        return std::tuple(read.breite, read.hoehe, read.links, read.oben, read.rechts,
                          read.unten) == std::tuple(12240, 15840, 1000, 900, 800, 700);
    };
    TextSeite read;
    ASSERT_TRUE(PageSettingsHeader::Read(PageSettingsHeader::Write(letter), read));
    EXPECT_TRUE(same(read));

    // A printer record of its own and a page record of a wrong length are passed over.
    QByteArray bytes = PageSettingsHeader::Write(letter);
    bytes.insert(12, QByteArray("\x01\0\0\0\x04\0\0\0abcd\x03\0\0\0\x04\0\0\0wxyz", 24));
    bytes[8] = static_cast<char>(bytes.size());
    TextSeite skipped;
    ASSERT_TRUE(PageSettingsHeader::Read(bytes, skipped));
    EXPECT_TRUE(same(skipped));

    // A damaged page of two billion twips is no page: the text lands on A4.
    letter.breite = 2000000000;
    TextSeite damaged;
    ASSERT_TRUE(PageSettingsHeader::Read(PageSettingsHeader::Write(letter), damaged));
    EXPECT_EQ(std::pair(damaged.breite, damaged.hoehe),
              std::pair(TextSeite::A4Breite, TextSeite::A4Hoehe));
}

TEST(PageSettings, PaperCodesFollowThePrintersTable)
{
    EXPECT_EQ(PaperForPageSize(11906, 16837).code, 9);
    EXPECT_FALSE(PaperForPageSize(11906, 16837).landscape);
    EXPECT_EQ(PaperForPageSize(16837, 11906).code, 9);
    EXPECT_TRUE(PaperForPageSize(16837, 11906).landscape);
    EXPECT_EQ(PaperForPageSize(12240, 15840).code, 1);
    EXPECT_EQ(PaperForPageSize(10000, 10000).code, 256);
}

} // namespace
