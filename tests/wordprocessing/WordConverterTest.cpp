// A binary Word document is read through the outside converter: a sound one opens whatever the
// user's locale, and one that cannot be read is refused in German, naming the user's file, never
// the temporary copy or the converter's own words.
#include "resources/texts/WordProcessor.h"
#include "wordprocessing/formats/DocumentFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const QString Letter = QStringLiteral("Sehr geehrte Frau Müller,\nvielen Dank für Ihren Brief.");

template <typename T>
void Put(QByteArray& bytes, int at, T value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// A Word 97 document as small as it comes: a compound file of 512-byte sectors holding the
// streams "WordDocument" (the file information block, then the text at 0x800) and "1Table" (one
// piece of 8-bit text, an empty style sheet), both of the size that keeps them out of the mini
// stream.
QByteArray WordDocument()
{
    const QByteArray text = QByteArrayLiteral("Sehr geehrte Frau M\xFCller,\rvielen Dank f\xFC"
                                              "r Ihren Brief.\r");
    const auto size = static_cast<quint32>(text.size());
    QByteArray word(4096, '\0');
    Put<quint16>(word, 0x00, 0xA5EC);       // identifier
    Put<quint16>(word, 0x02, 0x00C1);       // Word 97
    Put<quint16>(word, 0x0A, 0x0200);       // the table is "1Table"
    Put<quint32>(word, 0x18, 0x800);        // first character
    Put<quint32>(word, 0x1C, 0x800 + size); // after the last
    Put<quint32>(word, 0x4C, size);         // characters of the main text
    word.replace(0x800, text.size(), text);
    QByteArray table(4096, '\0');
    table[0] = 0x02; // the piece table: two positions, one piece descriptor
    Put<quint32>(table, 1, 16);
    Put<quint32>(table, 9, size);
    Put<quint32>(table, 15, 0x40000000u | (0x800u * 2)); // 8-bit text at 0x800
    Put<quint32>(word, 0x1A2, 0);                        // where the piece table is
    Put<quint32>(word, 0x1A6, 21);
    Put<quint16>(table, 0x100, 18); // a style sheet without styles
    Put<quint16>(table, 0x104, 10);
    Put<quint32>(word, 0xA2, 0x100);
    Put<quint32>(word, 0xA6, 20);

    QByteArray header(512, '\0');
    header.replace(0, 8, QByteArrayLiteral("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    Put<quint16>(header, 0x18, 0x3E);
    Put<quint16>(header, 0x1A, 3);
    Put<quint16>(header, 0x1C, 0xFFFE);
    Put<quint16>(header, 0x1E, 9);
    Put<quint16>(header, 0x20, 6);
    Put<quint32>(header, 0x2C, 1);    // one sector of the allocation table, sector 0
    Put<quint32>(header, 0x30, 1);    // the directory in sector 1
    Put<quint32>(header, 0x38, 4096); // smaller streams go to the mini stream
    Put<qint32>(header, 0x3C, -2);    // no mini allocation table
    Put<qint32>(header, 0x44, -2);    // no further allocation sectors
    for (int i = 1; i < 109; ++i)
        Put<qint32>(header, 0x4C + 4 * i, -1);

    QByteArray fat(512, '\xFF');
    Put<qint32>(fat, 0, -3);
    Put<qint32>(fat, 4, -2);
    for (int sector = 2; sector < 18; ++sector)
        Put<qint32>(fat, 4 * sector, sector == 9 || sector == 17 ? -2 : sector + 1);

    const auto entry = [](const QString& name, char kind, qint32 left, qint32 child, qint32 start,
                          quint32 length) {
        QByteArray bytes(128, '\0');
        for (int i = 0; i < name.size(); ++i)
            Put<quint16>(bytes, 2 * i, name.at(i).unicode());
        Put<quint16>(bytes, 0x40, name.isEmpty() ? 0 : static_cast<quint16>(2 * name.size() + 2));
        bytes[0x42] = kind;
        bytes[0x43] = 1;
        Put<qint32>(bytes, 0x44, left);
        Put<qint32>(bytes, 0x48, -1);
        Put<qint32>(bytes, 0x4C, child);
        Put<qint32>(bytes, 0x74, start);
        Put<quint32>(bytes, 0x78, length);
        return bytes;
    };
    const QByteArray directory = entry(QStringLiteral("Root Entry"), 5, -1, 1, -2, 0) +
                                 entry(QStringLiteral("WordDocument"), 2, 2, -1, 2, 4096) +
                                 entry(QStringLiteral("1Table"), 2, -1, -1, 10, 4096) +
                                 entry(QString(), 0, -1, -1, 0, 0);
    return header + fat + directory + word + table;
}

class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_before(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_before;
};

} // namespace

TEST(WordConverter, SoundDocumentOpensInAnyLocale)
{
    for (const char* locale : {"", "C.UTF-8", "de_DE.UTF-8", "de_DE@euro", "C"}) {
        SCOPED_TRACE(locale);
        const ScopedEnvironment all("LC_ALL", locale);
        const ScopedEnvironment lang("LANG", locale);
        QTextDocument body;
        TextSeite page;
        QString problem;
        ASSERT_TRUE(DocumentFiles::Read(WordDocument(), FileFormat::Word, body, page, &problem))
            << problem.toStdString();
        EXPECT_EQ(body.toPlainText(), Letter);
    }
}

TEST(WordConverter, UnreadableDocumentIsRefusedInGermanNamingTheUsersFile)
{
    const QByteArray sound = WordDocument();
    QByteArray flipped = sound;
    for (qsizetype i = 6; i < flipped.size(); i += 7)
        flipped[i] = static_cast<char>(~flipped[i]);
    QByteArray body = sound;
    for (qsizetype i = 512; i < body.size(); ++i)
        body[i] = static_cast<char>(~body[i]);

    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("leer"));
    ASSERT_TRUE(QDir().mkpath(empty));
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* path; // of the converter
        const Text& reason;
    } cases[] = {
        {"flip.doc", flipped, nullptr, text::NotAWordDocument},
        {"text.doc", QByteArrayLiteral("Kein Dokument, nur Text.\n"), nullptr,
         text::NotAWordDocument},
        {"block.doc", body, nullptr, text::WordDocumentDamaged},
        {"kurz.doc", sound.left(2048), nullptr, text::WordDocumentDamaged},
        {"ohne.doc", sound, "leer", text::WordConverterMissing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        // The converter refused every file when the user's locale was not installed.
        const ScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
        const ScopedEnvironment search("PATH", c.path ? QFile::encodeName(empty) : qgetenv("PATH"));
        QTextDocument loaded;
        TextSeite page;
        QString problem;
        ASSERT_FALSE(DocumentFiles::Load(path, FileFormat::Word, loaded, page, &problem));
        EXPECT_EQ(problem, c.reason.Str());
        const QString message = DocumentFiles::NotLoadedMessage(path, problem);
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_EQ(message.count(u'/'), path.count(u'/')) << message.toStdString();
        // Laid out as every file message is; a damaged document is mended from a backup.
        EXPECT_EQ(message, text::DocumentNotLoaded.Str() + u'\n' + path + u'\n' + problem +
                               (&c.reason == &text::WordDocumentDamaged
                                    ? u' ' + text::DocumentLeftUnchanged.Str() + u' ' +
                                          text::DamagedDocumentRemedy.Str()
                                    : QString()));
    }
}
