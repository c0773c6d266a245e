// Loading and saving a text through the registered formats: a failed save reports and leaves
// the old file whole, and the modified flag follows what was saved.
#include "wordprocessing/document/TextDokument.h"

#include "resources/texts/Common.h"
#include "support/WrittenFile.h"
#include "wordprocessing/document/TextFormate.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kProbe = 77; // a format of this test only

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While it lives, no file of the process grows beyond a few bytes: a write past them fails as
// on a full disk.
class FullDisk
{
public:
    FullDisk()
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = 16;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    bool Set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};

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
        textformat::SetDetector([](const QString&, const QByteArray& bytes, QString*) {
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

// A letter written with an empty line above its table opens with that line, shown, and
// unchanged.
TEST_F(Dokument, AnEmptyLineAboveATableOpensShown)
{
    textformat::Set(kProbe,
                    {.lesen = [](const QByteArray&, QTextDocument& text, TextSeite&, QString&) {
                        QTextCursor cursor(&text);
                        cursor.insertText(QStringLiteral("Oben"));
                        cursor.insertBlock();
                        cursor.insertTable(1, 2);
                        return true;
                    }});
    const QString path = dir.filePath(QStringLiteral("brief.probe"));
    ASSERT_TRUE(WriteBytes(path, "PROBE\n"));
    QString fehler;
    ASSERT_TRUE(dokument.Load(path, fehler));
    QTextDocument& text = dokument.Text();
    EXPECT_EQ(text.firstBlock().text(), QStringLiteral("Oben"));
    const QTextBlock empty = text.findBlockByNumber(1);
    EXPECT_TRUE(empty.text().isEmpty());
    EXPECT_TRUE(QTextCursor(empty.next()).currentTable());
    const QRectF line = text.documentLayout()->blockBoundingRect(empty);
    EXPECT_GT(line.height(), 5);
    EXPECT_GE(text.documentLayout()->blockBoundingRect(empty.next()).top(), line.bottom() - 0.5);
    EXPECT_FALSE(dokument.IsModified());
    EXPECT_FALSE(text.isUndoAvailable());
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

    // A disk that is full when the text is written out: the old file stays, not an empty one.
    fehler.clear();
    dokument.Text().setPlainText(QString(200, u'n'));
    {
        FullDisk full;
        ASSERT_TRUE(full.Set());
        EXPECT_FALSE(dokument.Save(path, kProbe, fehler));
    }
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(Read(path), QByteArray("PROBE\nalter Text"));
    EXPECT_TRUE(dokument.IsModified());
}

// A file the user may not write is refused in the program's own words, which leave the path
// to the message that names it once.
TEST_F(Dokument, AFileTheUserMayNotWriteIsRefusedInOwnWords)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the administrator writes every file";
    const QString path = dir.filePath(QStringLiteral("fremd.probe"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("PROBE\nalter Text");
    old.close();
    ASSERT_TRUE(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                   QFileDevice::ReadOther));
    dokument.Text().setPlainText(QStringLiteral("neu"));
    QString fehler;
    EXPECT_FALSE(dokument.Save(path, kProbe, fehler));
    EXPECT_EQ(fehler, text::FileAccessDenied.Str());
    EXPECT_EQ(Read(path), QByteArray("PROBE\nalter Text"));
    EXPECT_TRUE(dokument.IsModified());
}

TEST_F(Dokument, UnreadableFileLeavesTheTextAlone)
{
    const QString path = dir.filePath(QStringLiteral("kaputt.probe"));
    ASSERT_TRUE(WriteBytes(path, "PROBX\n"));
    dokument.Text().setPlainText(QStringLiteral("bleibt"));
    QString fehler;
    EXPECT_FALSE(dokument.Load(path, fehler));
    EXPECT_FALSE(dokument.Load(dir.filePath(QStringLiteral("fehlt.probe")), fehler));
    EXPECT_EQ(dokument.Text().toPlainText(), QStringLiteral("bleibt"));
}

} // namespace

// New page measures are a change that undo does not take back: a text state undone before them
// is no longer offered for redo, since it would come back on a page it was not written on.
TEST(TextDokument, NewPageMeasuresEndWhatCouldBeRedone)
{
    TextDokument dokument;
    QTextCursor cursor(&dokument.Text());
    cursor.insertText(QStringLiteral("Sehr geehrte Frau Müller,"));
    dokument.Text().undo();
    ASSERT_TRUE(dokument.Text().isRedoAvailable());
    TextSeite seite = dokument.Seite();
    seite.breite += 567;
    dokument.SetSeitenMasse(seite);
    dokument.SetModified(true);
    EXPECT_TRUE(dokument.IsModified());
    EXPECT_FALSE(dokument.Text().isRedoAvailable());
    EXPECT_TRUE(dokument.Text().toPlainText().isEmpty());
}
