// Loading and saving a text through the registered formats: a failed save reports and leaves
// the old file whole, and the modified flag follows what was saved.
#include "wordprocessing/document/TextDokument.h"

#include "wordprocessing/document/TextFormate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kProbe = 77; // a format of this test only

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Dokument : public ::testing::Test
{
protected:
    Dokument()
    {
        textformat::Set(kProbe, {.lesen =
                                     [](const QByteArray& bytes, QTextDocument& text,
                                        TextSeite& seite, QString& fehler) {
                                         if (!bytes.startsWith("PROBE\n")) {
                                             fehler = QStringLiteral("kein Probetext");
                                             return false;
                                         }
                                         text.setPlainText(QString::fromUtf8(bytes.mid(6)));
                                         seite.links = 2000;
                                         return true;
                                     },
                                 .schreiben =
                                     [](const QTextDocument& text, const TextSeite&) {
                                         return "PROBE\n" + text.toPlainText().toUtf8();
                                     }});
        textformat::SetDetector([](const QString&, const QByteArray& bytes) {
            return bytes.startsWith("PROBE") ? kProbe : textformat::Unbekannt;
        });
    }
    ~Dokument() override { textformat::SetDetector({}); }

    QTemporaryDir dir;
    TextDokument dokument;
};

TEST_F(Dokument, SavesAndLoadsThroughTheFormat)
{
    const QString path = dir.filePath(QStringLiteral("brief.probe"));
    dokument.Text().setPlainText(QStringLiteral("Grüße aus Köln"));
    EXPECT_TRUE(dokument.IsModified());
    QString fehler;
    ASSERT_TRUE(dokument.Save(path, kProbe, fehler)) << fehler.toStdString();

    TextDokument geladen;
    ASSERT_TRUE(geladen.Load(path, fehler));
    EXPECT_EQ(geladen.Text().toPlainText(), QStringLiteral("Grüße aus Köln"));
    EXPECT_EQ(geladen.Format(), kProbe);
    EXPECT_EQ(geladen.Seite().links, 2000);
    EXPECT_FALSE(geladen.IsModified());
}

TEST_F(Dokument, FailedSaveKeepsTheOldFileAndSaysWhy)
{
    const QString path = dir.filePath(QStringLiteral("alt.probe"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("PROBE\nalter Text");
    old.close();
    dokument.Text().setPlainText(QStringLiteral("neu"));

    QString fehler;
    // A format without a writer, and a folder that does not exist.
    EXPECT_FALSE(dokument.Save(path, 99, fehler));
    EXPECT_FALSE(dokument.Save(dir.filePath(QStringLiteral("fehlt/neu.probe")), kProbe, fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(Read(path), QByteArray("PROBE\nalter Text"));
    EXPECT_TRUE(dokument.IsModified());
}

TEST_F(Dokument, UnreadableFileLeavesTheTextAlone)
{
    const QString path = dir.filePath(QStringLiteral("kaputt.probe"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PROBX\n");
    file.close();
    dokument.Text().setPlainText(QStringLiteral("bleibt"));
    QString fehler;
    EXPECT_FALSE(dokument.Load(path, fehler));
    EXPECT_FALSE(dokument.Load(dir.filePath(QStringLiteral("fehlt.probe")), fehler));
    EXPECT_EQ(dokument.Text().toPlainText(), QStringLiteral("bleibt"));
}

} // namespace
