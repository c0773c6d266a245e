#include "backup/Sicherung.h"

#include "addressfile/TableHelpers.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "backup/ArchiveFormat.h"
#include "backup/ArchiveWriter.h"
#include "dbase/FileSetReplacement.h"
#include "dbase/Table.h"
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
#include <QFileInfo>

#include <optional>

namespace {

constexpr std::size_t kReadChunk = 1 << 20;

using Ausgang = SicherungsErgebnis::Ausgang;

SicherungsErgebnis Failure(const QString& message)
{
    return {Ausgang::Fehler, message, 0, 0};
}

SicherungsErgebnis Refused(const QString& message, Icon icon = Icon::Error)
{
    return {Ausgang::Abgelehnt, message, 0, 0, icon};
}

// An archive that could not be made or written where `at` is refused: `first`, the archive on a
// line of its own, then why where the system tells it, that an archive of that name that was
// there before stays as it was (it is replaced only by a whole successor), and, while the dialog
// stays open, what to do; the warning icon where the user can mend it there.
SicherungsErgebnis CannotWrite(Ausgang ausgang, const QString& first, const QString& archive,
                               const QString& at, bool olderKept)
{
    const QString reason = RefusedWriteReason(at);
    const QString advice = ausgang == Ausgang::Abgelehnt
                               ? AdviceFor(reason, {.otherFolder = text::ArchiveOnOtherMedium,
                                                    .existingFolder = text::ArchiveInExistingFolder,
                                                    .otherName = text::ArchiveUnderOtherName,
                                                    .getTheRight = text::ArchiveGetTheRight})
                               : QString();
    return {ausgang,
            FileProblemText(first, QDir::toNativeSeparators(archive),
                            {reason, olderKept ? text::OlderArchiveKept.Str() : QString(), advice}),
            0, 0, advice.isEmpty() ? Icon::Error : Icon::Warning};
}

// A write that failed: on a full disk message 20005 with the archive, the room it needs and what
// is free (room, may be empty), with the warning icon, as wherever 20005 is shown; otherwise 20330
// as CannotWrite gives it.
SicherungsErgebnis WriteFailure(Ausgang ausgang, const dbase::Error& error, const QString& archive,
                                const QString& room, bool olderKept)
{
    if (error.kind == dbase::ErrorKind::DiskFull)
        return {ausgang,
                NotEnoughSpaceText(archive,
                                   {room, olderKept ? text::OlderArchiveKept.Str() : QString()}),
                0, 0, Icon::Warning};
    return CannotWrite(ausgang, text::WritingFileFailed, archive, archive, olderKept);
}

// The room an archive needs, estimated from how far its files had come when the disk was full
// and how well they packed so far; nothing when too little is known to say.
QString RoomNeeded(std::uint64_t written, std::uint64_t done, std::uint64_t total,
                   std::optional<qint64> free)
{
    if (!free || done == 0 || written == 0)
        return {};
    const double needed = std::max(double(written) * double(total) / double(done), double(written));
    return IndexRoomText(text::ArchiveNeedsRoom, std::uint64_t(needed), *free);
}

// Every record and the append lock of a table, so that no other user writes into it while its
// files are read; released when the run ends.
struct HeldTable
{
    std::unique_ptr<dbase::Table> table;
    ~HeldTable()
    {
        if (table)
            table->Unlock();
    }
};

dbase::Error Hold(const QString& path, dbase::FileSystem& fs, HeldTable& held)
{
    auto opened = dbase::Table::Open(NativePath(path), {.fileSystem = &fs});
    if (!opened)
        return opened.GetError();
    held.table = std::move(*opened);
    if (dbase::Error error = held.table->LockAll()) {
        held.table.reset();
        return error;
    }
    return {};
}

} // namespace

std::vector<SicherungsDatei> SicherungsDateien(const QString& addressFile, bool secondary)
{
    QStringList paths{paths::Resolve(addressFile)};
    for (const char16_t* extension : companions::kAll)
        paths << paths::Companion(addressFile, extension);
    if (secondary) {
        const QString table = paths::Resolve(NebenadressTabelle::PathFor(addressFile));
        paths << table << paths::Companion(table, u"mdx");
    }
    std::vector<SicherungsDatei> files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isFile() && info.size() > 0)
            files.push_back(
                {info.absoluteFilePath(), std::uint64_t(info.size()), info.lastModified()});
    }
    return files;
}

SicherungsErgebnis Sichern(const SicherungsAuftrag& auftrag)
{
    dbase::FileSystem& fs = auftrag.fileSystem ? *auftrag.fileSystem : dbase::FileSystem::Posix();
    const QString archive = QFileInfo(auftrag.archive).absoluteFilePath();
    std::vector<SicherungsDatei> files = SicherungsDateien(auftrag.addressFile, auftrag.secondary);
    if (files.empty())
        return Failure(text::FileDoesNotExistColon + auftrag.addressFile);

    // The archive must be none of the files it saves, nor any file the program has open: writing
    // it would destroy what is being saved.
    // Another letter case counts as the same file: the program finds companions in any case.
    for (const SicherungsDatei& file : files)
        if (paths::SameFile(file.path, archive) ||
            file.path.compare(archive, Qt::CaseInsensitive) == 0)
            return Refused(text::ArchiveIsSavedOrOpen);
    if (QFileInfo::exists(archive) && auftrag.isOpen && auftrag.isOpen(archive))
        return Refused(text::ArchiveIsSavedOrOpen);

    std::uint64_t total = 0;
    for (const SicherungsDatei& file : files) {
        if (file.size > archive::kMaxLength)
            return Refused(text::FileTooLargeForArchive + QDir::toNativeSeparators(file.path));
        total += file.size;
    }
    // A write-protected medium or a folder closed to the user is told as such before its room
    // is weighed: a small medium that takes no writes is not full. The folder is asked, as the
    // archive there is replaced by renaming.
    if (const QString inFolder = QFileInfo(archive).absolutePath() + u'/';
        !RefusedWriteReason(inFolder).isEmpty())
        return CannotWrite(Ausgang::Abgelehnt, text::FileBuildFailed, archive, inFolder,
                           QFileInfo::exists(archive));
    // How well the files pack is known only once they are written: the archive is tried, and a
    // disk that fills up meanwhile takes nothing of it.
    const std::optional<qint64> free = disk::FreeBytes(QFileInfo(archive).absolutePath());

    // Nobody else writes into the tables while they are read.
    HeldTable addressTable;
    HeldTable secondaryTable;
    if (dbase::Error error = Hold(files.front().path, fs, addressTable))
        return Failure(error.kind == dbase::ErrorKind::Locked
                           ? QString(text::TableLockFailed)
                           : text::FileCannotBeOpened + files.front().path);
    if (auftrag.secondary) {
        const QString secondary = paths::Resolve(NebenadressTabelle::PathFor(auftrag.addressFile));
        if (dbase::Error error = Hold(secondary, fs, secondaryTable))
            return Failure(error.kind == dbase::ErrorKind::Locked
                               ? QString(text::TableLockFailed)
                               : text::FileCannotBeOpened + secondary);
    }
    // What was listed before the lock may have changed meanwhile.
    files = SicherungsDateien(auftrag.addressFile, auftrag.secondary);
    if (files.empty())
        return Failure(text::FileDoesNotExistColon + auftrag.addressFile);
    total = 0;
    for (const SicherungsDatei& file : files) {
        if (file.size > archive::kMaxLength)
            return Refused(text::FileTooLargeForArchive + QDir::toNativeSeparators(file.path));
        total += file.size;
    }

    // Until the archive is put in place nothing but its successor is written, which goes again
    // on failure: another folder may be chosen, with what was typed.
    dbase::FileSetReplacement replacement;
    const bool older = QFileInfo::exists(archive);
    const std::string successor = replacement.Add(NativePath(archive));
    auto created = fs.Open(successor, dbase::OpenMode::CreateNew);
    if (!created) {
        if (created.GetError().kind == dbase::ErrorKind::DiskFull)
            return WriteFailure(Ausgang::Abgelehnt, created.GetError(), archive, {}, older);
        return CannotWrite(Ausgang::Abgelehnt, text::FileBuildFailed, archive, archive, older);
    }
    ArchiveWriter writer(std::move(*created));

    Sicherungskopf header;
    header.password = auftrag.password;
    header.recorder = auftrag.recorder;
    header.date = DateNumber(auftrag.date);
    header.remark = auftrag.remark;

    std::uint64_t done = 0;
    const auto writeFailure = [&](const dbase::Error& error, Ausgang ausgang = Ausgang::Abgelehnt) {
        return WriteFailure(ausgang, error, archive, RoomNeeded(writer.Length(), done, total, free),
                            older);
    };
    std::string chunk;
    for (const SicherungsDatei& file : files) {
        auto opened = fs.Open(NativePath(file.path), dbase::OpenMode::Read);
        if (!opened)
            return Failure(text::FileDoesNotExistColon + file.path);
        if (dbase::Error error = writer.BeginEntry())
            return writeFailure(error);
        for (std::uint64_t offset = 0; offset < file.size;) {
            chunk.resize(std::size_t(std::min<std::uint64_t>(kReadChunk, file.size - offset)));
            auto read = (*opened)->ReadAt(offset, chunk.data(), chunk.size());
            if (!read || *read != chunk.size())
                return Failure(FileProblemText(text::ReadingFileFailed,
                                               QDir::toNativeSeparators(file.path),
                                               {older ? text::OlderArchiveKept.Str() : QString()}));
            if (dbase::Error error = writer.Write(chunk)) {
                if (error.kind == dbase::ErrorKind::Invalid)
                    return Failure(text::FileTooLargeForArchive + file.path);
                return writeFailure(error);
            }
            offset += chunk.size();
            done += chunk.size();
            if (auftrag.progress && !auftrag.progress(qint64(done)))
                return {Ausgang::Abgebrochen, text::ActionCancelled, total, 0};
        }
        if (dbase::Error error = writer.EndEntry())
            return writeFailure(error);
        header.files.push_back({file.path, DateNumber(file.modified.date()), file.size});
    }

    std::string block = header.Serialise();
    CipherHeader(block, ArchiveHeaderKey());
    if (dbase::Error error = writer.BeginEntry())
        return writeFailure(error);
    if (dbase::Error error = writer.Write(block))
        return writeFailure(error);
    if (dbase::Error error = writer.EndEntry())
        return writeFailure(error);
    if (dbase::Error error = writer.Finish())
        return writeFailure(error);
    const std::uint64_t length = writer.Length();
    if (dbase::Error error = replacement.Commit())
        return writeFailure(error, Ausgang::Fehler);

    // The message names the archive that now holds the files.
    QString message = text::FilesBackedUp.Str() + u'\n' + QDir::toNativeSeparators(archive);
    if (total > 0) {
        message += QStringLiteral("\n\n") + text::BackupResultFiles + QStringLiteral("\t\t") +
                   FormatByteSize(double(total), true) + QStringLiteral("\n") + text::ArchiveLabel +
                   QStringLiteral("\t\t") + FormatByteSize(double(length), true) +
                   QStringLiteral("\n") + text::BackupResultCompression + QStringLiteral("\t") +
                   FormatNumber((double(total) - double(length)) * 100.0 / double(total), 2) +
                   QStringLiteral(" %");
    }
    return {Ausgang::Gesichert, message, total, length};
}
