/*
 * Builds mail attachments and settings and checks what comes out. The archive tests write small
 * files into a temporary folder, hand over their paths joined by character 30, and judge by the
 * returned path, where an empty one means that no archive was made. The other two tests need no
 * attachment on disk: one compares an argument list, the other stores settings and reads them back
 * with an environment variable as the fallback.
 */
#include "communication/ZipAttachments.h"

#include "communication/SerienEMailEinstellung.h"
#include "platform/MailProgram.h"
#include "platform/Settings.h"
#include "resources/texts/Communication.h"
#include "support/MessageScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The file is closed, and so flushed, when it goes out of scope on return. A subfolder in the name
// must already exist, because opening a file does not create it.
QString Write(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

// The recipient gets the files under their bare names, not the sender's folders; two files of
// one name (also in another letter case) are both kept, the later under a number.
TEST(ZipAttachments, PacksEveryFileUnderItsBareNameAndKeepsNamesApart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("zwei")));
    const QString a = Write(folder, QStringLiteral("a.doc"), QByteArray(5000, 'a'));
    const QString b = Write(folder, QStringLiteral("Brief ä.txt"), "Hallo");
    const QString a2 = Write(folder, QStringLiteral("zwei/A.doc"), "zweites");
    const QString a3 = Write(folder, QStringLiteral("zwei/a"), "ohne Endung");
    const QString a4 = Write(folder, QStringLiteral("a (2).doc"), "drittes");
    const QChar rs(30);
    // The list ends with a separator as well, and this must not add an empty sixth member. The
    // subject holds path parts, of which only "Angebot 2026" may reach the file name.
    const QString archive = ZipAttachments(QStringLiteral("../Angebot/2026"),
                                           a + rs + b + rs + a2 + rs + a3 + rs + a4 + rs);
    ASSERT_FALSE(archive.isEmpty());
    EXPECT_EQ(QFileInfo(archive).fileName(), QStringLiteral("Angebot 2026.zip"));
    EXPECT_EQ(QFileInfo(QFileInfo(archive).absolutePath()).permissions() & QFile::ReadOther,
              QFile::Permissions());

    QProcess unzip;
    unzip.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                        "print('|'.join(f'{i.filename}:{len(z.read(i))}' for i in z.infolist()))"),
         archive});
    unzip.waitForFinished();
    // A.doc meets a.doc and becomes "A (2).doc". The real "a (2).doc" then meets that new name and
    // gets a number of its own, "a (2) (2).doc".
    EXPECT_EQ(QString::fromUtf8(unzip.readAllStandardOutput()).trimmed(),
              QStringLiteral("a.doc:5000|Brief ä.txt:5|A (2).doc:7|a:11|a (2) (2).doc:7"));
}

TEST(ZipAttachments, ALongSubjectStillGivesAFileName)
{
    QTemporaryDir folder;
    const QString a = Write(folder, QStringLiteral("a.txt"), "a");
    // The 300 letters are cut to 80, counted in characters: in UTF-8 that is 160 bytes instead of
    // 600.
    const QString archive = ZipAttachments(QString(300, u'ä'), a);
    ASSERT_FALSE(archive.isEmpty());
    EXPECT_EQ(QFileInfo(archive).completeBaseName(), QString(80, u'ä'));
}

TEST(ZipAttachments, AMissingFileMakesNoArchive)
{
    QTemporaryDir folder;
    const QString a = Write(folder, QStringLiteral("a.doc"), "x");
    MessageScript messages;
    // The expected message is registered before the call that raises it; Done() afterwards shows
    // that it came.
    messages.ExpectContaining(QStringLiteral("/fehlt.doc"));
    EXPECT_TRUE(ZipAttachments(QStringLiteral("x"), a + QChar(30) + folder.filePath("fehlt.doc"))
                    .isEmpty());
    EXPECT_TRUE(messages.Done());
}

TEST(MailProgram, RecipientsFollowTheOptionsAsArguments)
{
    const mailprogram::Entwurf entwurf{.to = {QStringLiteral("a@example.org")},
                                       .subject = QStringLiteral("Bild"),
                                       .attachments = {QStringLiteral("/tmp/x y.png")}};
    // The path with a blank stays one list element, so it needs no quoting.
    EXPECT_EQ(
        mailprogram::Arguments(entwurf),
        QStringList({"--utf8", "--subject", "Bild", "--attach", "/tmp/x y.png", "a@example.org"}));
}

TEST(SerienEMailEinstellung, AnEmptyValueIsFilledWithoutReplacingTheStoredOne)
{
    qputenv("EMAIL", "standard@example.org");
    Settings store;
    store.SetValue(u"SerienEMail", u"Server SMTP", QStringLiteral(" mail.example.org "));
    store.SetValue(u"SerienEMail", u"EMail", QString());
    // Lesen() is not given this store, so the values are written out before it reads.
    store.Sync();
    const SerienEMailEinstellung read = SerienEMailEinstellung::Lesen();
    EXPECT_EQ(read.server, QStringLiteral("mail.example.org"));
    EXPECT_EQ(read.antwortAdresse, QStringLiteral("standard@example.org"));
    // The environment belongs to the whole process, so the variable would otherwise reach later
    // tests.
    qunsetenv("EMAIL");
}
