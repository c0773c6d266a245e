#include "backup/Wiederherstellung.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/rebuild/ErsetzbareDatei.h"
#include "addressfile/rebuild/ExclusiveHold.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "backup/ArchiveReader.h"
#include "backup/Sicherung.h"
#include "dbase/FileSetReplacement.h"
#include "foundation/FileHelpers.h"
#include "foundation/Numbers.h"
#include "platform/DiskSpace.h"
#include "platform/Paths.h"
#include "platform/SaveFile.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"
#include "resources/texts/Table.h"
#include "shell/AddressFileCompanions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An archive holds at most twelve files and the header block.
constexpr std::size_t kMaxEntries = 13;
// The header block names at most twelve paths: far less than this.
constexpr std::uint32_t kMaxHeaderLength = 1 << 20;

using Ausgang = WiederherstellErgebnis::Ausgang;

WiederherstellErgebnis Failure(const QString& message)
{
    return {Ausgang::Fehler, message, {}};
}

// The refusal of a file that is no backup: which file, why, and that the backup's own archive is
// the one to choose.
QString Refused(const QString& because, const QString& archive)
{
    return FileProblemText(text::WrongFile, QDir::toNativeSeparators(archive),
                           {because, text::ChooseBackupArchive});
}

// The refusal of a backup that is damaged: which file, why, and what to do.
QString Damaged(const QString& because, const QString& archive)
{
    return FileProblemText(text::DamagedBackup, QDir::toNativeSeparators(archive),
                           {because, text::UseAnotherBackup});
}

// The archive opened and walked, its entries matching the header's records one for one.
struct OpenArchive
{
    std::unique_ptr<ArchiveReader> reader;
    QString message;
};

OpenArchive OpenChecked(const QString& archive, dbase::FileSystem& fs)
{
    auto file = fs.Open(NativePath(archive), dbase::OpenMode::Read);
    if (!file)
        return {nullptr, text::FileCannotBeOpened + archive};
    // A file that does not begin as an archive does is no archive cut short when its walk
    // fails.
    char magic[8] = {};
    const auto read = (*file)->ReadAt(0, magic, sizeof magic);
    const bool archiveMagic = read && DetectArchiveKind(std::string_view(magic, *read)) >= 0;
    std::size_t endsIn = 0;
    auto reader = ArchiveReader::Open(std::move(*file), kMaxEntries, &endsIn);
    if (!reader) {
        if (reader.GetError().kind != dbase::ErrorKind::Damaged)
            return {nullptr, text::FileCannotBeOpened + archive};
        return {nullptr,
                endsIn == 0 || !archiveMagic
                    ? Refused(text::ArchiveIsNoBackup, archive)
                    : Damaged(text::ArchiveEndsInsideEntry.Str().arg(GroupedNumber(qint64(endsIn))),
                              archive)};
    }
    if ((*reader)->Entries().empty())
        return {nullptr, Refused(text::ArchiveIsNoBackup, archive)};
    return {std::move(*reader), {}};
}

bool Matches(const ArchiveReader& reader, const Sicherungskopf& header)
{
    const auto& entries = reader.Entries();
    if (header.files.size() + 1 != entries.size())
        return false;
    for (std::size_t i = 0; i < header.files.size(); ++i)
        if (header.files[i].size != entries[i].uncompressed)
            return false;
    return true;
}

GelesenerKopf ReadHeader(ArchiveReader& reader, const QString& archive)
{
    const std::size_t last = reader.Entries().size() - 1;
    if (reader.Entries()[last].uncompressed > kMaxHeaderLength)
        return {std::nullopt, Refused(text::ArchiveIsNoBackup, archive)};
    std::string block;
    const dbase::Error error = reader.Decode(last, [&](std::string_view bytes) {
        block.append(bytes);
        return dbase::Error{};
    });
    if (error)
        return {std::nullopt, error.kind == dbase::ErrorKind::Damaged
                                  ? Damaged(text::ArchiveListUnreadable, archive)
                                  : text::FileCannotBeOpened + archive};
    CipherHeader(block, ArchiveHeaderKey());
    std::optional<Sicherungskopf> header = Sicherungskopf::Parse(block);
    if (!header || header->files.empty())
        return {std::nullopt, Refused(text::ArchiveIsNoBackup, archive)};
    if (!Matches(reader, *header))
        return {std::nullopt, Damaged(text::ArchiveLengthsDisagree, archive)};
    QStringList names;
    for (const Sicherungskopf::Datei& file : header->files) {
        const QString name = RestoredName(file.path);
        if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
            return {std::nullopt, text::UnsafeNameInArchive + file.path};
        names << name;
    }
    return {header, {}};
}

bool SameFiles(const Sicherungskopf& a, const Sicherungskopf& b)
{
    if (a.files.size() != b.files.size())
        return false;
    for (std::size_t i = 0; i < a.files.size(); ++i)
        if (a.files[i].path != b.files[i].path || a.files[i].size != b.files[i].size)
            return false;
    return true;
}

// Every file of the address file the table belongs to.
QStringList Companions(const QString& table)
{
    QStringList companions;
    for (const char16_t* extension : companions::kAll)
        companions << paths::Companion(table, extension);
    const QString secondary = paths::Resolve(NebenadressTabelle::PathFor(table));
    companions << secondary << paths::Companion(secondary, u"mdx");
    return companions;
}

bool IsTarget(const QStringList& targets, const QString& path)
{
    return std::any_of(targets.begin(), targets.end(),
                       [&](const QString& target) { return paths::SameFile(target, path); });
}

// A file that could not be made or written where `at` is refused: `first`, the file on a line of
// its own, then why where the system tells it and, for a failure before the successors are put in
// place (only that leaves the folder as it was, and the dialog open), that nothing changed and
// what to do; the warning icon where the user can mend it there.
WiederherstellErgebnis CannotWrite(Ausgang ausgang, const QString& first, const QString& path,
                                   const QString& at)
{
    const bool refused = ausgang == Ausgang::Abgelehnt;
    const QString reason = RefusedWriteReason(at);
    const QString advice = refused
                               ? AdviceFor(reason, {.otherFolder = text::RestoreToOtherMedium,
                                                    .existingFolder = text::RestoreToExistingFolder,
                                                    .otherName = text::RestoreToOtherFolder,
                                                    .getTheRight = text::RestoreGetTheRight})
                               : QString();
    return {
        ausgang,
        FileProblemText(first, QDir::toNativeSeparators(path),
                        {reason, refused ? text::TargetFolderUnchanged.Str() : QString(), advice}),
        {},
        advice.isEmpty() ? Icon::Error : Icon::Warning};
}

// The files written so far are taken back, and those before are put back in their place. A full
// disk gives message 20005 with the warning icon, as wherever it is shown.
WiederherstellErgebnis WriteFailure(Ausgang ausgang, const dbase::Error& error, const QString& path)
{
    if (error.kind == dbase::ErrorKind::DiskFull)
        return {
            ausgang, NotEnoughSpaceText(path, {text::TargetFolderUnchanged}), {}, Icon::Warning};
    return CannotWrite(ausgang, text::WritingFileFailed, path, path);
}

} // namespace

QString RestoredName(const QString& savedPath)
{
    const qsizetype cut = std::max(savedPath.lastIndexOf(u'/'), savedPath.lastIndexOf(u'\\'));
    const QString name = savedPath.mid(cut + 1);
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(QChar(0)))
        return {};
    return name;
}

GelesenerKopf ReadBackupHeader(const QString& archive, dbase::FileSystem* fileSystem)
{
    dbase::FileSystem& fs = fileSystem ? *fileSystem : dbase::FileSystem::Posix();
    OpenArchive opened = OpenChecked(archive, fs);
    if (!opened.reader)
        return {std::nullopt, opened.message};
    return ReadHeader(*opened.reader, archive);
}

bool NameShowsDamage(const Sicherungskopf& header, std::size_t file)
{
    if (file == 0 || file >= header.files.size())
        return false;
    const QString table = RestoredName(header.files.front().path);
    const qsizetype dot = table.lastIndexOf(u'.');
    const QString base = dot < 0 ? table : table.left(dot);
    const QString name = RestoredName(header.files[file].path);
    for (const char16_t* extension : companions::kAll)
        if (name.compare(base + u'.' + QString::fromUtf16(extension), Qt::CaseInsensitive) == 0)
            return false;
    // The secondary-address table and its companions.
    for (const char16_t* extension : {u"tvs", u"mdx", u"dbt"})
        if (name.compare(base + QStringLiteral("_.") + QString::fromUtf16(extension),
                         Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

QStringList RestoreTargets(const Sicherungskopf& header, const QString& folder)
{
    QStringList targets;
    for (const Sicherungskopf::Datei& file : header.files) {
        const QString name = RestoredName(file.path);
        if (name.isEmpty())
            return {};
        // A file there of the same name in another letter case is the one replaced.
        targets << paths::Resolve(QDir(folder).absoluteFilePath(name));
    }
    return targets;
}

QStringList ExistingVersion(const Sicherungskopf& header, const QString& folder)
{
    const QStringList targets = RestoreTargets(header, folder);
    if (targets.isEmpty())
        return {};
    QStringList existing;
    for (const QString& path : targets + Companions(targets.front()))
        if (QFileInfo::exists(path) && !existing.contains(path))
            existing << path;
    return existing;
}

WiederherstellErgebnis Wiederherstellen(const WiederherstellAuftrag& auftrag)
{
    dbase::FileSystem& fs = auftrag.fileSystem ? *auftrag.fileSystem : dbase::FileSystem::Posix();
    const QStringList targets = RestoreTargets(auftrag.header, auftrag.folder);
    if (targets.isEmpty())
        return Failure(Refused(text::ArchiveIsNoBackup, auftrag.archive));
    OpenArchive opened = OpenChecked(auftrag.archive, fs);
    if (!opened.reader)
        return Failure(opened.message);
    ArchiveReader& reader = *opened.reader;
    // The archive may have changed since its header was read.
    const GelesenerKopf now = ReadHeader(reader, auftrag.archive);
    if (!now.header)
        return Failure(now.message);
    if (!SameFiles(*now.header, auftrag.header))
        return Failure(FileProblemText(text::ArchiveChangedMeanwhile,
                                       QDir::toNativeSeparators(auftrag.archive),
                                       {text::RestoreAgain}));
    std::uint64_t total = 0;
    for (const Sicherungskopf::Datei& file : auftrag.header.files)
        total += file.size;
    // A write-protected medium or a folder closed to the user is told as such before its room
    // is weighed: a small medium that takes no writes is not full. The folder is asked, as the
    // files there are replaced by renaming.
    if (const QString inFolder = auftrag.folder + u'/'; !RefusedWriteReason(inFolder).isEmpty())
        return CannotWrite(Ausgang::Abgelehnt, text::FileBuildFailed, targets.front(), inFolder);
    if (const auto free = disk::FreeBytes(auftrag.folder);
        free && std::uint64_t(*free) < total * 5 / 2)
        return {Ausgang::Abgelehnt,
                NotEnoughSpaceText(auftrag.folder,
                                   {IndexRoomText(text::RestoreNeedsRoom, total * 5 / 2, *free),
                                    text::TargetFolderUnchanged}),
                {},
                Icon::Warning};
    // A folder of a file's name takes no file there.
    for (const QString& target : targets)
        if (QFileInfo(target).isDir())
            return {Ausgang::Abgelehnt,
                    FileProblemText(text::FileBuildFailed, QDir::toNativeSeparators(target),
                                    {text::NameTakenByFolder, text::TargetFolderUnchanged,
                                     text::RestoreToOtherFolder}),
                    {},
                    Icon::Warning};
    // The tables there are held alone until their successors are in place.
    ExclusiveHold held;
    const QString secondaryTable = paths::Resolve(NebenadressTabelle::PathFor(targets.front()));
    if (!held.Take(targets.front()) || !held.Take(secondaryTable))
        return {Ausgang::Abgelehnt,
                OpenElsewhereText(targets.front(), text::TargetFolderUnchanged,
                                  text::RestoreWaitsForTheFile),
                {},
                Icon::Warning};

    dbase::FileSetReplacement replacement;
    std::uint64_t done = 0;
    bool cancelled = false;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const QString& target = targets[i];
        auto created = fs.Open(replacement.Add(NativePath(target)), dbase::OpenMode::CreateNew);
        // Until the successors are put in place nothing is replaced: another folder may be
        // chosen.
        if (!created) {
            if (created.GetError().kind == dbase::ErrorKind::DiskFull)
                return WriteFailure(Ausgang::Abgelehnt, created.GetError(), target);
            return CannotWrite(Ausgang::Abgelehnt, text::FileBuildFailed, target, target);
        }
        std::unique_ptr<dbase::File> out = std::move(*created);
        std::uint64_t offset = 0;
        const dbase::Error error = reader.Decode(std::size_t(i), [&](std::string_view bytes) {
            if (dbase::Error written = out->WriteAt(offset, bytes))
                return written;
            offset += bytes.size();
            done += bytes.size();
            if (auftrag.progress && !auftrag.progress(qint64(done))) {
                cancelled = true;
                return dbase::Error{dbase::ErrorKind::Cancelled, {}, "cancelled"};
            }
            return dbase::Error{};
        });
        if (cancelled)
            return {Ausgang::Abgebrochen, text::ActionCancelled, {}};
        if (error.kind == dbase::ErrorKind::Damaged)
            return Failure(Damaged(
                text::ArchiveEntryUnreadable.Str().arg(RestoredName(auftrag.header.files[i].path)),
                auftrag.archive));
        if (error)
            return WriteFailure(Ausgang::Abgelehnt, error, target);
        if (dbase::Error synced = out->Sync())
            return WriteFailure(Ausgang::Abgelehnt, synced, target);
    }
    if (dbase::Error error = replacement.Commit())
        return WriteFailure(Ausgang::Fehler, error,
                            error.path.empty() ? auftrag.folder
                                               : QString::fromStdString(error.path));

    // Companions of an older version that the archive does not replace would not fit the
    // restored table: its old index above all.
    WiederherstellErgebnis result{Ausgang::Wiederhergestellt, {}, targets.front()};
    for (const QString& path : Companions(targets.front())) {
        if (!QFileInfo::exists(path) || IsTarget(targets, path))
            continue;
        if (!QFile::remove(path))
            result.message +=
                text::StaleCompanionKept + QDir::toNativeSeparators(path) + QStringLiteral("\n");
    }
    return result;
}
