// Backing up and restoring an address file without a window: byte-identical files after a round
// trip, and a folder left as it was after a damaged archive, a Cancel or a full disk.
#include "SampleFile.h"
#include "addressfile/TableHelpers.h"
#include "backup/ArchiveReader.h"
#include "backup/ArchiveWriter.h"
#include "backup/Sicherung.h"
#include "backup/Wiederherstellung.h"
#include "dbase/FaultyFileSystem.h"
#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "platform/DiskSpace.h"
#include "platform/Settings.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"
#include "resources/texts/Table.h"
#include "support/Mutationen.h"
#include "support/WriteProtectedFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

using Contents = std::map<QString, QByteArray>;

// Maps each file's name to its bytes, so that two folders can be compared in one step, names
// included. Subfolders and hidden files are not listed. A link shows the contents of the file it
// points to, which is why a test about links has to ask isSymLink() as well.
Contents FolderContents(const QString& folder)
{
    Contents contents;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::System)) {
        QFile file(info.absoluteFilePath());
        // A file that cannot be opened stays in the map as "?", so that it still counts as present
        // in a comparison.
        contents[info.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
    }
    return contents;
}

// Replaces the whole file. A failed ASSERT leaves only this helper, not the test that called it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Source, target and archives lie in three separate folders, so that each can be compared as a
// whole: a file left behind in any of them shows up as a difference.
class BackupRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_source.isValid() && m_target.isValid() && m_archives.isValid());
        m_addressFile = WriteSampleFile(m_source.path(), 30);
        ASSERT_FALSE(m_addressFile.isEmpty());
    }

    SicherungsErgebnis Backup(const QString& archive, dbase::FileSystem* fs = nullptr,
                              std::function<bool(qint64)> progress = {})
    {
        // The order is the same for every test but for the archive, the file system and the
        // progress function. The recorder's name deliberately holds a character that divides the
        // header's fields and ends in blanks.
        SicherungsAuftrag auftrag;
        auftrag.addressFile = m_addressFile;
        auftrag.secondary = true;
        auftrag.archive = archive;
        auftrag.password = QStringLiteral("geheim");
        auftrag.recorder = QStringLiteral("Anna\x1e Schmidt  ");
        auftrag.date = QDate(2026, 12, 28);
        auftrag.remark = QStringLiteral("Monatsende");
        auftrag.fileSystem = fs;
        auftrag.progress = std::move(progress);
        return Sichern(auftrag);
    }

    QString Archive() const { return m_archives.filePath(QStringLiteral("Kunden.sav")); }

    // Backs up into Archive() and gives the archive's bytes; none when that failed.
    QByteArray BackUpAndRead()
    {
        // A failed backup and an unreadable archive both give empty bytes, so callers need just
        // one check before they cut or change them.
        if (Backup(Archive()).ausgang != SicherungsErgebnis::Ausgang::Gesichert)
            return {};
        QFile file(Archive());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The header is passed in and not read from the archive here, so that a test can restore a
    // damaged archive with the header of the sound one. The target is m_target throughout.
    WiederherstellErgebnis Restore(const Sicherungskopf& header, const QString& archive,
                                   dbase::FileSystem* fs = nullptr,
                                   std::function<bool(qint64)> progress = {})
    {
        return Wiederherstellen({archive, header, m_target.path(), std::move(progress), fs});
    }

    Sicherungskopf Header(const QString& archive)
    {
        GelesenerKopf read = ReadBackupHeader(archive);
        EXPECT_TRUE(read.header) << read.message.toStdString();
        // Without a header the expectation above has already failed the test; an empty one is
        // returned so that the caller does not reach into an empty optional.
        return read.header.value_or(Sicherungskopf{});
    }

    QTemporaryDir m_source;
    QTemporaryDir m_target;
    QTemporaryDir m_archives;
    QString m_addressFile;
};

TEST_F(BackupRun, BackUpDeleteAndRestoreGiveTheSameBytes)
{
    // Taken before the backup, as the measure both for the number of files in the header and for
    // the folder after the restore.
    const Contents saved = FolderContents(m_source.path());
    const SicherungsErgebnis backup = Backup(Archive());
    ASSERT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Gesichert)
        << backup.message.toStdString();
    // The archive is named on the line after the message's first.
    EXPECT_TRUE(backup.message.startsWith(text::FilesBackedUp.Str() + u'\n' +
                                          QDir::toNativeSeparators(Archive()) +
                                          QStringLiteral("\n\n")))
        << backup.message.toStdString();
    EXPECT_EQ(QFileInfo(Archive()).size(), qint64(backup.archiveLength));

    const Sicherungskopf header = Header(Archive());
    EXPECT_EQ(header.password, "geheim");
    EXPECT_EQ(header.recorder, "Anna Schmidt"); // the separator and the trailing blanks go
    // Dates are kept as one number, year, month and day in turn: 28 December 2026 becomes
    // 20261228.
    EXPECT_EQ(header.date, 20261228);
    ASSERT_EQ(header.files.size(), saved.size());
    // The address file itself heads the list, and its path is stored in full. Its date is the day
    // the file was last changed, not the day of the backup.
    EXPECT_EQ(header.files.front().path, m_addressFile);
    const long today = DateNumber(QFileInfo(m_addressFile).lastModified().date());
    EXPECT_EQ(header.files.front().date, today);

    // Deleted, then restored into the same folder.
    for (const auto& [name, bytes] : saved)
        ASSERT_TRUE(QFile::remove(m_source.filePath(name)));
    const WiederherstellErgebnis restored =
        Wiederherstellen({Archive(), header, m_source.path(), {}, nullptr});
    ASSERT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Wiederhergestellt)
        << restored.message.toStdString();
    EXPECT_EQ(restored.restoredPath, m_addressFile);
    // The map compares names as well as bytes, so a missing, additional or differently spelt file
    // would fail here too.
    EXPECT_TRUE(FolderContents(m_source.path()) == saved);
}

TEST_F(BackupRun, RestoringOverAnOlderVersionReplacesItAndItsStaleCompanions)
{
    ASSERT_EQ(Backup(Archive()).ausgang, SicherungsErgebnis::Ausgang::Gesichert);
    const Contents saved = FolderContents(m_source.path());
    // The spelling differs from the saved "Kunden.tvn" on purpose: the older version has to be
    // found whatever the case of its letters.
    WriteBytes(m_target.filePath(QStringLiteral("kunden.TVN")), "older table");
    WriteBytes(m_target.filePath(QStringLiteral("Kunden.krt")), "older cards");
    // A design that waited for the older tables would be offered to the restored file.
    WriteBytes(m_target.filePath(QStringLiteral("Kunden.MSN")), "older design");
    WriteBytes(m_target.filePath(QStringLiteral("Andere.tvn")), "another file");
    // A link in the folder is replaced, never followed.
    WriteBytes(m_archives.filePath(QStringLiteral("outside")), "outside");
    ASSERT_TRUE(QFile::link(m_archives.filePath(QStringLiteral("outside")),
                            m_target.filePath(QStringLiteral("Kunden.dbt"))));

    // The user is asked about every file of the older version, the stale ones too.
    QStringList existing;
    for (const QString& path : ExistingVersion(Header(Archive()), m_target.path()))
        existing << QFileInfo(path).fileName();
    // Sorting goes by character code, capitals before small letters: "Kunden.MSN" comes before
    // "Kunden.dbt", and "kunden.TVN" comes last.
    existing.sort();
    EXPECT_EQ(existing, QStringList({"Kunden.MSN", "Kunden.dbt", "Kunden.krt", "kunden.TVN"}));

    const WiederherstellErgebnis restored = Restore(Header(Archive()), Archive());
    ASSERT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Wiederhergestellt);
    // The restored table takes over the spelling it found, so its new bytes are expected under
    // "kunden.TVN" and no second "Kunden.tvn" beside it. The older cards and design are not added,
    // so their old contents must be gone, while "Andere.tvn" belongs to another address file and
    // stays.
    Contents expected = saved;
    expected.erase(QStringLiteral("Kunden.tvn"));
    expected[QStringLiteral("kunden.TVN")] = saved.at(QStringLiteral("Kunden.tvn"));
    expected[QStringLiteral("Andere.tvn")] = "another file";
    EXPECT_TRUE(FolderContents(m_target.path()) == expected);
    // FolderContents reads through links, so equal bytes alone would not show whether the link was
    // replaced. The file it pointed to must also still hold its own text.
    EXPECT_FALSE(QFileInfo(m_target.filePath(QStringLiteral("Kunden.dbt"))).isSymLink());
    EXPECT_EQ(FolderContents(m_archives.path())[QStringLiteral("outside")], "outside");
}

TEST_F(BackupRun, AVersionThatAnotherUserHasOpenIsNotReplacedUnderThem)
{
    ASSERT_EQ(Backup(Archive()).ausgang, SicherungsErgebnis::Ausgang::Gesichert);
    const Sicherungskopf header = Header(Archive());
    // A complete older version is needed here, since its table has to open as a real one below.
    ASSERT_FALSE(WriteSampleFile(m_target.path(), 3).isEmpty());
    const Contents before = FolderContents(m_target.path());
    {
        // Whatever that user saved would go into a file no longer in its place.
        auto other =
            dbase::Table::Open(m_target.filePath(QStringLiteral("Kunden.tvn")).toStdString(), {});
        // The table has to stay open through the refused restore; it is closed when the block
        // ends, and that alone lets the same restore succeed afterwards.
        ASSERT_TRUE(other);
        const WiederherstellErgebnis restored = Restore(header, Archive());
        EXPECT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Abgelehnt);
        // The file on the line below the first sentence, what stays and what to do on the next,
        // no blank line.
        EXPECT_EQ(restored.message.toStdString(),
                  (text::FileOpenByAnotherUser.Str() + u'\n' +
                   QDir::toNativeSeparators(m_target.filePath(QStringLiteral("Kunden.tvn"))) +
                   u'\n' + text::TargetFolderUnchanged.Str() + u' ' +
                   text::RestoreWaitsForTheFile.Str())
                      .toStdString());
        // The user can wait for the other and try again, as Datei > Löschen of such a file.
        EXPECT_EQ(restored.icon, Icon::Warning);
        EXPECT_TRUE(FolderContents(m_target.path()) == before);
    }
    // Same header, archive and target as before: the refusal came only from the open table and
    // left nothing behind that would block a second try.
    EXPECT_EQ(Restore(header, Archive()).ausgang,
              WiederherstellErgebnis::Ausgang::Wiederhergestellt);
}

TEST_F(BackupRun, DamagedArchivesGiveAnErrorAndChangeNothing)
{
    const QByteArray good = BackUpAndRead();
    ASSERT_FALSE(good.isEmpty());
    // Header and entries are read while the archive is still sound, because the loop below
    // overwrites the file with each variant.
    const Sicherungskopf header = Header(Archive());
    auto reader = ArchiveReader::Open(std::move(
        *dbase::FileSystem::Posix().Open(Archive().toStdString(), dbase::OpenMode::Read)));
    ASSERT_TRUE(reader);
    const auto entries = (*reader)->Entries();
    // An entry's offset points at its codes, with its two lengths of four bytes each right before
    // them: its own length at offset - 8, the stored one at offset - 4. The last entry is the
    // header block.
    const qsizetype first = qsizetype(entries.front().offset);
    const qsizetype last = qsizetype(entries.back().offset);

    // Changes a length of four bytes, lowest first, in a copy. The first loop puts the number
    // together from its highest byte down, the second takes it apart again, so carries come out
    // right: FF 00 00 00 plus one becomes 00 01 00 00.
    const auto setLength = [](QByteArray bytes, qsizetype at, qint64 delta) {
        quint32 value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | quint8(bytes[at + i]);
        value = quint32(qint64(value) + delta);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((value >> (8 * i)) & 0xFF);
        return bytes;
    };
    // Turns over just the bits set in the mask, so the byte is certain to change whatever it was.
    // The array is taken by value and the good bytes stay as they are.
    const auto flip = [](QByteArray bytes, qsizetype at, char mask) {
        bytes[at] = char(bytes[at] ^ mask);
        return bytes;
    };
    // Each refusal names the archive below its first sentence, then in one paragraph why and
    // what to do: a file that is no backup points to the backup's archive, a damaged backup to an
    // older one. Where the damage may read either way (a stored length that puts the walk out of
    // step, a header enciphered wrongly) only that it is told.
    const auto refused = [&](const QString& because) {
        return text::WrongFile.Str() + u'\n' + Archive() + u'\n' + because + u' ' +
               text::ChooseBackupArchive.Str();
    };
    const QString advice = u' ' + text::UseAnotherBackup.Str();
    const auto damaged = [&](const QString& because) {
        QString reason = because;
        // Some reasons end in a line break of their own. It has to go, since the advice follows in
        // the same paragraph after a blank.
        if (reason.endsWith(u'\n'))
            reason.chop(1);
        return text::DamagedBackup.Str() + u'\n' + Archive() + u'\n' + reason + advice;
    };
    const QString cutIn = text::ArchiveEndsInsideEntry.Str();
    // Messages count entries from one, so the header block, being the last, bears the number of
    // entries. A surplus byte after it reads as the beginning of one more entry that is cut off,
    // hence size() + 1 for that case.
    const QString n = QString::number(entries.size());
    // The files are stored in the order of the header's list, so the last one listed is the entry
    // right before the header block.
    const QString lastSaved = RestoredName(header.files.back().path);
    struct Mutation
    {
        const char* what;
        QByteArray bytes;
        // The exact message expected, or nothing where the damage can show in more than one way;
        // then only the form of the message is checked.
        std::optional<QString> told;
    };
    // The cuts follow from the layout: 12 bytes are the magic and half of the first entry's
    // lengths, first + 20 lies among its codes. last - 9 is the final code byte of the entry
    // before the header block, since the block's own lengths fill last - 8 to last - 1.
    const Mutation mutations[] = {
        {"cut inside the magic", good.left(5), refused(text::ArchiveIsNoBackup)},
        {"no archive at all", QByteArray("Name;Ort\nMeier;Bonn\n").repeated(40),
         refused(text::ArchiveIsNoBackup)},
        {"cut inside the first entry header", good.left(12), damaged(cutIn.arg(1))},
        {"cut inside the first entry", good.left(first + 20), damaged(cutIn.arg(1))},
        {"cut inside the header block", good.left(good.size() - 3), damaged(cutIn.arg(n))},
        {"one byte short", good.left(good.size() - 1), damaged(cutIn.arg(n))},
        {"one byte more", good + '\0', damaged(cutIn.arg(entries.size() + 1))},
        {"first length one more", setLength(good, first - 8, 1),
         damaged(text::ArchiveLengthsDisagree)},
        {"first length one less", setLength(good, first - 8, -1),
         damaged(text::ArchiveLengthsDisagree)},
        {"first stored length one more", setLength(good, first - 4, 1), std::nullopt},
        {"first stored length one less", setLength(good, first - 4, -1), std::nullopt},
        {"header length changed", setLength(good, last - 8, 3),
         damaged(text::ArchiveListUnreadable)},
        {"first code a control code", flip(good, first, char(0x80)),
         damaged(text::ArchiveEntryUnreadable.Str().arg(u"Kunden.tvn"_qs))},
        {"header block enciphered wrongly", flip(good, last + 2, 0x10), std::nullopt},
        {"end code of the last saved file broken", flip(good, last - 9, char(0xFF)),
         damaged(text::ArchiveEntryUnreadable.Str().arg(lastSaved))},
    };
    // The target holds an older table, so a restore that replaced or removed it before it noticed
    // the damage would show in the comparison.
    WriteBytes(m_target.filePath(QStringLiteral("Kunden.tvn")), "older table");
    const Contents before = FolderContents(m_target.path());
    for (const auto& [what, bytes, told] : mutations) {
        WriteBytes(Archive(), bytes);
        const GelesenerKopf read = ReadBackupHeader(Archive());
        QString message = read.message;
        // The message judged is the one the user would meet first: the header reader's when it
        // refuses, else the restore's. A restore with the sound header has to fail in both cases,
        // as an archive may be damaged after it was chosen.
        if (read.header) {
            // Only damage the header cannot see is left for the restore to find.
            const WiederherstellErgebnis restored = Restore(header, Archive());
            EXPECT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Fehler) << what;
            message = restored.message;
        } else {
            const WiederherstellErgebnis restored = Restore(header, Archive());
            EXPECT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Fehler) << what;
        }
        if (told) {
            EXPECT_EQ(message, *told) << what;
        }
        // Every message has to be wholly of one kind: the beginning decides which advice is
        // expected at the end.
        const bool noBackup = message.startsWith(text::WrongFile.Str() + u'\n' + Archive() + u'\n');
        EXPECT_TRUE(noBackup ||
                    message.startsWith(text::DamagedBackup.Str() + u'\n' + Archive() + u'\n'))
            << what;
        EXPECT_TRUE(message.endsWith(noBackup ? u' ' + text::ChooseBackupArchive.Str() : advice))
            << what;
        EXPECT_FALSE(message.contains(u"\n\n"_qs)) << what;
        EXPECT_TRUE(FolderContents(m_target.path()) == before) << what;
    }
}

TEST_F(BackupRun, CancelAndAFullDiskLeaveTheOlderArchiveAndTheFolderAsTheyWere)
{
    WriteBytes(Archive(), "older archive");
    // A progress function that returns false asks for the run to stop; this one does so at its
    // first call.
    const auto cancel = [](qint64) { return false; };
    SicherungsErgebnis backup = Backup(Archive(), nullptr, cancel);
    EXPECT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Abgebrochen);
    EXPECT_EQ(backup.message, text::ActionCancelled.Str());
    // The whole folder is compared, so a half-written archive under another name would be found as
    // well as a changed older one.
    EXPECT_TRUE(FolderContents(m_archives.path()) ==
                (Contents{{QStringLiteral("Kunden.sav"), "older archive"}}));

    for (const auto fault :
         {dbasetest::FaultyFileSystem::Fault::DiskFull, dbasetest::FaultyFileSystem::Fault::Stop}) {
        // The fault is placed by its number, here the first. A new file system is made for each
        // kind, and the older archive must outlast both.
        dbasetest::FaultyFileSystem full(1, fault);
        backup = Backup(Archive(), &full);
        EXPECT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Abgelehnt);
        // A full disk is told by its own message and icon, as wherever room lacks.
        const bool diskFull = fault == dbasetest::FaultyFileSystem::Fault::DiskFull;
        EXPECT_TRUE(backup.message.startsWith(diskFull ? u"Zu wenig Platz auf dem Datenträger!\n"_qs
                                                       : text::WritingFileFailed.Str()))
            << backup.message.toStdString();
        EXPECT_EQ(backup.icon, diskFull ? Icon::Warning : Icon::Error);
        // Any other failure names the archive on the line below, with no blank line, and says
        // that the older archive is kept.
        if (!diskFull) {
            EXPECT_EQ(backup.message.toStdString(),
                      (text::WritingFileFailed.Str() + u'\n' + Archive() + u'\n' +
                       text::OlderArchiveKept.Str())
                          .toStdString());
        }
        EXPECT_TRUE(FolderContents(m_archives.path()) ==
                    (Contents{{QStringLiteral("Kunden.sav"), "older archive"}}));
    }

    // From here on the restore is tested, so a real archive takes the place of the older text.
    ASSERT_EQ(Backup(Archive()).ausgang, SicherungsErgebnis::Ausgang::Gesichert);
    const Sicherungskopf header = Header(Archive());
    WriteBytes(m_target.filePath(QStringLiteral("Kunden.tvn")), "older table");
    const Contents before = FolderContents(m_target.path());
    WiederherstellErgebnis restored = Restore(header, Archive(), nullptr, cancel);
    EXPECT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Abgebrochen);
    EXPECT_EQ(restored.message, text::ActionCancelled.Str());
    EXPECT_TRUE(FolderContents(m_target.path()) == before);
    // The free room is preset for everything that asks for it, until nullopt takes the preset
    // back. The 100 bytes beyond 24 KB are there to be dropped: the message must say 24 KB.
    disk::SetFreeBytes(24 * 1024 + 100);
    restored = Restore(header, Archive());
    disk::SetFreeBytes(std::nullopt);
    EXPECT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Abgelehnt);
    EXPECT_EQ(restored.icon, Icon::Warning);
    // The folder follows the first sentence on a line of its own, as at a file's opening, then
    // the room the files need and the room free, that nothing there was changed, and the advice.
    std::uint64_t total = 0;
    // Adds up the files' own sizes as the header lists them, not the smaller archive's.
    for (const Sicherungskopf::Datei& file : header.files)
        total += file.size;
    // Two and a half times the total, multiplied before it is divided so that the half is kept:
    // 40000 bytes of files need 100000, whereas 5 / 2 alone would be 2.
    const QString needed = IndexRoomText(text::RestoreNeedsRoom, total * 5 / 2, 24 * 1024);
    ASSERT_TRUE(needed.endsWith(u", frei sind 24 KB."_qs)) << needed.toStdString();
    EXPECT_EQ(restored.message.toStdString(),
              (u"Zu wenig Platz auf dem Datenträger!\n"_qs + m_target.path() + u'\n' + needed +
               u' ' + text::TargetFolderUnchanged.Str() +
               u" Bitte löschen Sie die unnötigen Dateien und wiederholen Sie."_qs)
                  .toStdString());
    EXPECT_TRUE(FolderContents(m_target.path()) == before);
    // The disk fills up at the first, the second and the third place in turn. However far the
    // restore had come, the folder has to look as it did before.
    for (long at = 1; at <= 3; ++at) {
        dbasetest::FaultyFileSystem full(at, dbasetest::FaultyFileSystem::Fault::DiskFull);
        restored = Restore(header, Archive(), &full);
        EXPECT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Abgelehnt) << at;
        EXPECT_TRUE(restored.message.startsWith(u"Zu wenig Platz auf dem Datenträger!\n"_qs)) << at;
        EXPECT_FALSE(restored.message.contains(u"\n\n"_qs)) << at;
        EXPECT_TRUE(restored.message.endsWith(
            u'\n' + text::TargetFolderUnchanged.Str() +
            u" Bitte löschen Sie die unnötigen Dateien und wiederholen Sie."_qs))
            << at;
        EXPECT_EQ(restored.icon, Icon::Warning) << at;
        EXPECT_TRUE(FolderContents(m_target.path()) == before) << at;
    }
    // A write that fails otherwise names the file on the line below, with no blank line.
    dbasetest::FaultyFileSystem failing(1, dbasetest::FaultyFileSystem::Fault::Stop);
    restored = Restore(header, Archive(), &failing);
    EXPECT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Abgelehnt);
    EXPECT_EQ(restored.icon, Icon::Error);
    // The address file is the first to be written, so a fault at the first place names Kunden.tvn.
    EXPECT_EQ(restored.message.toStdString(),
              (text::WritingFileFailed.Str() + u'\n' + m_target.filePath(u"Kunden.tvn"_qs) + u'\n' +
               text::TargetFolderUnchanged.Str())
                  .toStdString());
    EXPECT_TRUE(FolderContents(m_target.path()) == before);
}

// The files pack well: room for the archive is enough, however much more the files hold. A disk
// that fills up under the archive takes nothing of it, and the user learns how much room it needs
// and how much is free.
TEST_F(BackupRun, ABackupNeedsRoomForTheArchiveOnlyAndTellsHowMuchWhenItLacks)
{
    // A trial run that tells the archive's size. It is written beside the address file, because
    // the contents of m_archives are compared as a whole further down.
    const QString elsewhere = m_source.filePath(QStringLiteral("Probe.sav"));
    const SicherungsErgebnis probe = Backup(elsewhere);
    ASSERT_EQ(probe.ausgang, SicherungsErgebnis::Ausgang::Gesichert);
    // Makes sure the next step proves something: with the archive below half of the total, the
    // middle between the two is clearly more than the archive and less than the files.
    ASSERT_LT(probe.archiveLength * 2, probe.total);
    WriteBytes(Archive(), "older archive");
    const Contents older{{QStringLiteral("Kunden.sav"), "older archive"}};

    // For example, an archive of 20000 bytes from files of 60000 gets 40000 free. A check against
    // the size of the files would refuse that; the backup has to go through.
    disk::SetFreeBytes(qint64(probe.archiveLength + probe.total) / 2);
    SicherungsErgebnis backup = Backup(Archive());
    EXPECT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Gesichert)
        << backup.message.toStdString();
    // The successful backup has replaced the older archive, so it is laid down again for the
    // comparisons in the loop.
    WriteBytes(Archive(), "older archive");

    // 5000 bytes are told as 4 KB, since only whole kilobytes of 1024 count.
    disk::SetFreeBytes(5000);
    int toldTheRoom = 0;
    // Moves the fault one place further each round until it lies behind the last one and the
    // backup succeeds. Every place where the disk can fill up is tried that way, without the test
    // knowing how many there are.
    for (long at = 1;; ++at) {
        dbasetest::FaultyFileSystem full(at, dbasetest::FaultyFileSystem::Fault::DiskFull);
        backup = Backup(Archive(), &full);
        if (backup.ausgang == SicherungsErgebnis::Ausgang::Gesichert)
            break;
        // Ends the loop with a failure if no round gets through, instead of letting the test run
        // for ever.
        if (at > 200) {
            ADD_FAILURE() << "the backup never got through";
            break;
        }
        EXPECT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Abgelehnt) << at;
        // One message with the warning icon, as wherever room lacks: its first sentence, the
        // archive below it, then what it needs, that the older one is kept, and what to do,
        // with no blank line.
        EXPECT_TRUE(backup.message.startsWith(u"Zu wenig Platz auf dem Datenträger!\n"_qs +
                                              Archive() + u"\nDas Archiv braucht etwa "_qs))
            << backup.message.toStdString();
        EXPECT_EQ(backup.icon, Icon::Warning) << at;
        EXPECT_TRUE(backup.message.endsWith(u' ' + text::OlderArchiveKept.Str() +
                                            u" Bitte löschen Sie die unnötigen Dateien und "
                                            u"wiederholen Sie."_qs))
            << backup.message.toStdString();
        // Counts the messages that name the free room. Not every round has to; the check at the
        // end asks for at least one.
        toldTheRoom += backup.message.contains(u", frei sind 4 KB."_qs);
        EXPECT_TRUE(FolderContents(m_archives.path()) == older) << at;
    }
    // Without an archive before, none is said to be kept.
    QFile::remove(Archive());
    dbasetest::FaultyFileSystem full(1, dbasetest::FaultyFileSystem::Fault::DiskFull);
    backup = Backup(Archive(), &full);
    EXPECT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Abgelehnt);
    EXPECT_TRUE(backup.message.startsWith(u"Zu wenig Platz auf dem Datenträger!\n"_qs + Archive()));
    EXPECT_FALSE(backup.message.contains(text::OlderArchiveKept.Str()));
    // Taken back before the test ends, or the small disk would go on for the tests that follow in
    // the same process.
    disk::SetFreeBytes(std::nullopt);
    EXPECT_GT(toldTheRoom, 0);
}

// A medium that takes no writes, or a folder closed to the user, is told as such even when it is
// too small for the files, restoring or backing up: the user would look for room in vain. Each
// says, in the one layout, what stays and what to do, with the warning icon: the dialog stays
// open for another folder.
TEST_F(BackupRun, AFolderThatTakesNoWritesIsToldSoWhateverItsRoom)
{
    ASSERT_EQ(Backup(Archive()).ausgang, SicherungsErgebnis::Ausgang::Gesichert);
    const Sicherungskopf header = Header(Archive());
    QFile saved(Archive());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The bytes of a real archive serve as the older one in the second case and as the measure
    // that it was not touched.
    const QByteArray older = saved.readAll();
    const struct
    {
        WriteProtectedFolder::Kind kind;
        const Text& reason;
        const Text& restoreAdvice;
        const Text& backupAdvice;
        bool olderArchive; // one of the name is there before: it stays
    } cases[] = {
        {WriteProtectedFolder::Kind::Medium, text::ReadOnlyMedium, text::RestoreToOtherMedium,
         text::ArchiveOnOtherMedium, false},
        {WriteProtectedFolder::Kind::NoRight, text::FolderNoRight, text::RestoreGetTheRight,
         text::ArchiveGetTheRight, true},
    };
    int tried = 0;
    for (const auto& item : cases) {
        // The number of the kind goes into the folder's name, so that each case has a folder of
        // its own.
        const QString path = m_target.filePath(QStringLiteral("geschuetzt%1").arg(int(item.kind)));
        const QString archive = QDir(path).filePath(QStringLiteral("Kunden.sav"));
        // The older archive has to be in the folder before it is protected; afterwards nothing can
        // be written there.
        if (item.olderArchive) {
            ASSERT_TRUE(QDir().mkpath(path));
            WriteBytes(archive, older);
        }
        const WriteProtectedFolder folder(item.kind, path);
        // Not every system or user allows both kinds of protection. One that cannot be set up is
        // passed over, and the test counts as skipped only when neither could.
        if (!folder.Ready())
            continue;
        ++tried;
        SCOPED_TRACE(item.reason.Str().toStdString());
        // With no room at all both reasons for a refusal hold at once, so the message shows which
        // is looked at first: it has to name the protection, not the room. The preset is lifted
        // right after the call and set again for the backup.
        disk::SetFreeBytes(0);
        const WiederherstellErgebnis restored =
            Wiederherstellen({Archive(), header, folder.Path(), {}, nullptr});
        disk::SetFreeBytes(std::nullopt);
        EXPECT_EQ(restored.ausgang, WiederherstellErgebnis::Ausgang::Abgelehnt);
        EXPECT_EQ(restored.message.toStdString(),
                  (u"Fehler während des Aufbaus der Datei:\n"_qs +
                   QDir(folder.Path()).filePath(QFileInfo(m_addressFile).fileName()) + u'\n' +
                   item.reason.Str() + u" Im Zielverzeichnis wurde nichts verändert. "_qs +
                   item.restoreAdvice.Str())
                      .toStdString());
        EXPECT_EQ(restored.icon, Icon::Warning);
        disk::SetFreeBytes(0);
        const SicherungsErgebnis backup = Backup(archive);
        disk::SetFreeBytes(std::nullopt);
        EXPECT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Abgelehnt);
        EXPECT_EQ(backup.message.toStdString(),
                  (u"Fehler während des Aufbaus der Datei:\n"_qs + archive + u'\n' +
                   item.reason.Str() +
                   (item.olderArchive ? u" Das bisherige Archiv bleibt unverändert erhalten."_qs
                                      : QString()) +
                   u' ' + item.backupAdvice.Str())
                      .toStdString());
        EXPECT_EQ(backup.icon, Icon::Warning);
        // The older archive must be there byte for byte, and where there was none, the failed
        // backup may leave no file.
        const Contents expected =
            item.olderArchive ? Contents{{QStringLiteral("Kunden.sav"), older}} : Contents{};
        EXPECT_TRUE(FolderContents(folder.Path()) == expected);
    }
    if (tried == 0)
        GTEST_SKIP() << "no folder that takes no writes can be made here";
}

TEST_F(BackupRun, RefusesAnArchiveThatIsASavedFileAndFilesTooLargeForTheFormat)
{
    const Contents saved = FolderContents(m_source.path());
    // The second name is spelt in capitals: an archive path that differs from a saved file only in
    // case counts as that file and is refused.
    for (const QString& name : {QStringLiteral("Kunden.tvn"), QStringLiteral("KUNDEN.MDX")}) {
        const SicherungsErgebnis backup = Backup(m_source.filePath(name));
        EXPECT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Abgelehnt);
        EXPECT_EQ(backup.message, text::ArchiveIsSavedOrOpen.Str());
    }
    // Built by hand because Backup() sets no isOpen. The function is asked about a path and
    // answers whether the program has that file open; here it says so for the archive alone.
    SicherungsAuftrag open;
    open.addressFile = m_addressFile;
    open.archive = Archive();
    WriteBytes(Archive(), "an open file");
    open.isOpen = [&](const QString& path) { return path == Archive(); };
    EXPECT_EQ(Sichern(open).message, text::ArchiveIsSavedOrOpen.Str());
    // Neither the refused backups onto saved files nor the one onto an open file may have touched
    // the address file's folder.
    EXPECT_TRUE(FolderContents(m_source.path()) == saved);

    // A sparse file costs no room.
    QFile huge(m_source.filePath(QStringLiteral("Kunden.dok")));
    // 2^32 bytes is one more than the four bytes of an entry's length can express. The cast is
    // needed because shifting an int by 32 places is undefined.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(1) << 32));
    huge.close();
    const SicherungsErgebnis backup = Backup(m_archives.filePath(QStringLiteral("Neu.sav")));
    EXPECT_EQ(backup.ausgang, SicherungsErgebnis::Ausgang::Abgelehnt);
    EXPECT_TRUE(backup.message.startsWith(text::FileTooLargeForArchive.Str()));
    // The refusal has to come without an archive begun and left behind.
    EXPECT_FALSE(QFileInfo::exists(m_archives.filePath(QStringLiteral("Neu.sav"))));
}

TEST(BackupHeader, TheBlockReadsAsTheFormatGivesIt)
{
    Sicherungskopf header;
    header.recorder = QStringLiteral("Jörg\x1f ");
    header.date = 20261228;
    header.remark = QStringLiteral("Quartal");
    header.files.push_back({QStringLiteral("/daten/Kunden.tvn"), 20261227, 1234});
    header.files.push_back({QStringLiteral("/daten/Kunden.dbt"), 0, 512});
    const std::string block = header.Serialise();
    // The literal is broken wherever a digit follows a separator: a \x escape takes in every
    // hexadecimal digit after it, so "\x1e2026" would be read as one character. \x1e ends the
    // fields and each file, \x1f divides path, date and size. The umlaut is a single byte, and a
    // date of 0 is written as an empty field.
    EXPECT_EQ(block, std::string("TVN Backup\x1e\x1eJ\xf6rg\x1e"
                                 "20261228\x1eQuartal\x1e\x1e"
                                 "/daten/Kunden.tvn\x1f"
                                 "20261227\x1f"
                                 "1234\x1e/daten/Kunden.dbt\x1f\x1f"
                                 "512\x1e"));
    const auto parsed = Sicherungskopf::Parse(block);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->recorder, QStringLiteral("Jörg"));
    ASSERT_EQ(parsed->files.size(), 2u);
    // The empty date field comes back as 0, so a file without a date survives the round trip.
    EXPECT_EQ(parsed->files[1].date, 0);
    EXPECT_EQ(parsed->files[1].size, 512u);
    // The first block has five separators where six come before the files, the second spells the
    // opening words with a small b, and the third gives a size that is no number. One such mistake
    // is enough to refuse the whole block.
    for (const char* foreign :
         {"TVN Backup\x1e\x1e\x1e\x1e\x1e", "TVN backup\x1e\x1e\x1e\x1e\x1e\x1e",
          "TVN Backup\x1e\x1e\x1e\x1e\x1e\x1epfad\x1f\x1fzwölf\x1e"})
        EXPECT_FALSE(Sicherungskopf::Parse(foreign)) << foreign;
}

TEST(BackupHeader, NamesAreTheirLastComponentAndUnsafeOnesAreRefused)
{
    // Both kinds of slash divide a path, whatever system the test runs on. An empty result means
    // that no file may be written under this path: it ends in a separator, is empty, or its last
    // part is "." or "..".
    const std::pair<const char*, const char*> names[] = {
        {"C:\\Daten\\Kunden.tvn", "Kunden.tvn"},
        {"/home/anna/Kunden.tvn", "Kunden.tvn"},
        {"..\\..\\Kunden.dbt", "Kunden.dbt"},
        {"Kunden.tvn", "Kunden.tvn"},
        {"C:\\Daten\\", ""},
        {"/home/..", ""},
        {"a\\.", ""},
        {"", ""},
    };
    for (const auto& [path, name] : names)
        EXPECT_EQ(RestoredName(QString::fromUtf8(path)), QString::fromUtf8(name)) << path;
}

TEST(BackupHeader, AnArchiveNamingAnUnsafeFileOrMadeUnderAnotherKeyIsRefused)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("x.sav"));
    // Builds a minimal archive by hand, one file of three bytes and then the header block as the
    // last entry, so that the saved path can be one that a backup would not produce.
    const auto write = [&](const QString& savedPath) {
        QFile::remove(archive);
        auto file =
            dbase::FileSystem::Posix().Open(archive.toStdString(), dbase::OpenMode::CreateNew);
        ArchiveWriter writer(std::move(*file));
        writer.BeginEntry();
        writer.Write("abc");
        writer.EndEntry();
        Sicherungskopf header;
        header.files.push_back({savedPath, 20260101, 3});
        std::string block = header.Serialise();
        // The block is enciphered in place between serialising and writing. The key is fetched on
        // each call, so an archive is written under whatever setting holds at that moment.
        CipherHeader(block, ArchiveHeaderKey());
        writer.BeginEntry();
        writer.Write(block);
        writer.EndEntry();
        writer.Finish();
    };
    // Under another key the list reads as no list at all.
    const QString notABackup = text::WrongFile.Str() + u'\n' + archive + u'\n' +
                               text::ArchiveIsNoBackup.Str() + u' ' +
                               text::ChooseBackupArchive.Str();
    write(QStringLiteral("C:\\Daten\\.."));
    EXPECT_TRUE(ReadBackupHeader(archive).message.startsWith(text::UnsafeNameInArchive.Str()));

    // The same steps with a harmless name are accepted, which shows that the refusal before came
    // from the name and not from how the archive was built.
    write(QStringLiteral("C:\\Daten\\Kunden.tvn"));
    EXPECT_TRUE(ReadBackupHeader(archive).header);
    Settings settings;
    // From here on another key holds. The archive just read is refused under it, and one written
    // afterwards is accepted.
    settings.SetValue(u"Backup", u"ArchiveHeaderKey",
                      QStringLiteral("00112233445566778899aabbccddeeff"));
    EXPECT_EQ(ReadBackupHeader(archive).message, notABackup);
    write(QStringLiteral("C:\\Daten\\Kunden.tvn"));
    EXPECT_TRUE(ReadBackupHeader(archive).header);
    // Puts the first key back, for the last check and for later tests: the archive written under
    // the other key is now the one that cannot be read.
    settings.Remove(u"Backup", u"ArchiveHeaderKey");
    EXPECT_EQ(ReadBackupHeader(archive).message, notABackup);
}

} // namespace

TEST_F(BackupRun, MutatedArchivesAreRestoredOrRefusedWithoutHarm)
{
    const QByteArray good = BackUpAndRead();
    ASSERT_FALSE(good.isEmpty());
    // Kept from the sound archive, for the variants whose own header is refused.
    const Sicherungskopf header = Header(Archive());
    // The header is read as the restore dialog reads it; a restore runs on what it accepts and
    // on every variant with the header of the sound archive, as after choosing it and then
    // finding it changed.
    const int run = mutationen::PruefeDatei(good, Archive(), [&](const QString& path) {
        const GelesenerKopf read = ReadBackupHeader(path);
        // The result is not looked at, since a variant may turn out restorable or not. What counts
        // is that each call returns.
        Restore(read.header.value_or(header), path);
    });
    // Guards against a test that passes because hardly any variants were tried.
    EXPECT_GT(run, 300);
}

TEST(ArchiveReading, MutatedStreamsDecodeOrGiveDamaged)
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + u"/test.sav"_qs).toStdString();
    {
        // The block ends the writer's life before the file is read back below.
        auto file = dbase::FileSystem::Posix().Open(path, dbase::OpenMode::CreateNew);
        ASSERT_TRUE(file);
        ArchiveWriter writer(std::move(*file));
        // Three shapes of entry: a short word, a long run of one character that packs tightly, and
        // a line with umlauts.
        for (const std::string& entry :
             {std::string("Kunden"), std::string(3000, 'a'), std::string("Müller;Köln;12,50\n")}) {
            ASSERT_FALSE(writer.BeginEntry());
            ASSERT_FALSE(writer.Write(entry));
            ASSERT_FALSE(writer.EndEntry());
        }
        ASSERT_FALSE(writer.Finish());
    }
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    const int run =
        mutationen::PruefeDatei(good, QString::fromStdString(path), [&](const QString&) {
            auto opened = dbase::FileSystem::Posix().Open(path, dbase::OpenMode::Read);
            ASSERT_TRUE(opened);
            auto reader = ArchiveReader::Open(std::move(*opened));
            // Refusing a variant on opening is a good outcome, so the round simply ends.
            if (!reader)
                return;
            for (std::size_t entry = 0; entry < (*reader)->Entries().size(); ++entry) {
                std::size_t decoded = 0;
                (*reader)->Decode(entry, [&](std::string_view bytes) {
                    decoded += bytes.size();
                    // Checked at each piece and not just at the end: a damaged stream must not
                    // give out more than its entry announces, even if decoding stops with an error
                    // later. That error itself is accepted.
                    EXPECT_LE(decoded, (*reader)->Entries()[entry].uncompressed);
                    return dbase::Error{};
                });
            }
        });
    EXPECT_GT(run, 300);
}
