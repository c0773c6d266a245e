// The word processor's readers meet damaged documents: the letter of the fixture saved in each
// format the editor writes, then mutated, is loaded as a text or refused with a reason, never a
// crash, a hang or a huge allocation.
#include "support/Mutationen.h"
#include "wordprocessing/formats/DocumentFiles.h"
#include "wordprocessing/formats/FileFormat.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

TEST(MutatedDocuments, EveryFormatLoadsOrRefusesWithAReason)
{
    QFile fixture(QStringLiteral(TOLVARIN_TEST_DATA "/wordprocessing/brief.rtf"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QTextDocument letter;
    TextSeite page;
    ASSERT_TRUE(DocumentFiles::Read(fixture.readAll(), FileFormat::Rtf, letter, page));
    // The plain text formats take the text without its picture.
    QTextDocument plain;
    plain.setPlainText(letter.toPlainText().remove(QChar::ObjectReplacementCharacter));

    QTemporaryDir dir;
    const struct
    {
        FileFormat format;
        const char* name;
        const QTextDocument& body;
    } formats[] = {
        {FileFormat::Rtf, "brief.rtf", letter},    {FileFormat::Brief, "brief.brf", letter},
        {FileFormat::Html, "brief.htm", letter},   {FileFormat::Text, "brief.txt", plain},
        {FileFormat::Unicode, "brief.txt", plain}, {FileFormat::Word, "brief.doc", letter},
    };
    for (const auto& [format, name, body] : formats) {
        SCOPED_TRACE(name);
        QString problem;
        const auto bytes = DocumentFiles::Write(format, body, page, &problem);
        ASSERT_TRUE(bytes) << problem.toStdString();
        const QString path = dir.filePath(QString::fromLatin1(name));
        // A binary Word document goes to the converter, a process: fewer of them.
        mutationen::Optionen options;
        if (format == FileFormat::Word)
            options.zufaellige = 60;
        // Groups of RTF and tags of HTML repeated, dropped and moved, as a careless edit
        // leaves them.
        if (format == FileFormat::Rtf || format == FileFormat::Brief || format == FileFormat::Html)
            options.gruppen = 300;
        const int run = mutationen::PruefeDatei(
            *bytes, path,
            [&](const QString& file) {
                QFile read(file);
                ASSERT_TRUE(read.open(QIODevice::ReadOnly));
                const QByteArray mutated = read.readAll();
                for (bool detect : {false, true}) {
                    QTextDocument loaded;
                    TextSeite loadedPage;
                    QString why;
                    const bool ok =
                        detect ? DocumentFiles::Load(file, loaded, loadedPage, &why)
                               : DocumentFiles::Read(mutated, format, loaded, loadedPage, &why);
                    if (!ok) {
                        EXPECT_FALSE(why.isEmpty());
                    }
                }
            },
            options);
        EXPECT_GT(run, 100);
    }
}
