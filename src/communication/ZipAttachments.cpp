/*
 * Turns a list of file paths into one deflated zip archive by way of minizip. ZipAttachments
 * splits the list, checks the files and sums their sizes before the archive is created, then
 * copies them one after another in small blocks. The first failure ends the copying and is
 * remembered as the path it concerns, which at the end decides between removing the target with a
 * message and returning its path. The temporary folder deletes itself on the failure returns; only
 * success switches that off.
 */
#include "communication/ZipAttachments.h"

#include "foundation/Messages.h"
#include "foundation/progress/LongRun.h"
#include "platform/TempFolder.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Communication.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

namespace {

constexpr qint64 CopyBlock = 2048;
constexpr int kLongestName = 80;

zip_fileinfo EntryInfo(const QFileInfo& file)
{
    // The zeroed dosDate field matters: minizip then builds the time stamp from tmz_date, filled
    // below.
    zip_fileinfo info{};
    const QDateTime time = file.lastModified().toLocalTime();
    info.tmz_date.tm_sec = static_cast<uInt>(time.time().second());
    info.tmz_date.tm_min = static_cast<uInt>(time.time().minute());
    info.tmz_date.tm_hour = static_cast<uInt>(time.time().hour());
    info.tmz_date.tm_mday = static_cast<uInt>(time.date().day());
    // minizip counts months from 0, so December goes in as 11, while the year is passed whole.
    info.tmz_date.tm_mon = static_cast<uInt>(time.date().month() - 1);
    info.tmz_date.tm_year = static_cast<uInt>(time.date().year());
    return info;
}

// The recipient unpacks the files, not the folders they stood in on the sender's disk, which
// would name the sender's temporary folders and his user name. Two files of one name (in any
// letter case) are kept apart, the second as "Brief (2).doc", so that neither overwrites the
// other when unpacked.
QByteArray EntryName(const QString& path, QStringList& taken)
{
    const QFileInfo file(path);
    QString name = file.fileName();
    // Each candidate is itself tested against the names taken. With "Brief.doc" there, "brief.doc"
    // becomes "brief (2).doc" and a third one "(3)"; "a.tar.gz" met again becomes "a.tar (2).gz",
    // as only the last suffix is split off.
    for (int n = 2; taken.contains(name, Qt::CaseInsensitive); ++n)
        name = file.completeBaseName() + QStringLiteral(" (%1)").arg(n) +
               (file.suffix().isEmpty() ? QString() : u'.' + file.suffix());
    taken << name;
    return name.toUtf8();
}

} // namespace

QStringList AttachmentPaths(const QString& attachments)
{
    QStringList result;
    for (const QString& piece : attachments.split(QChar(30))) {
        QString path = piece;
        // Tabs and line breaks at the end go too; blanks in front stay, as part of the path.
        while (!path.isEmpty() && path.back().isSpace())
            path.chop(1);
        if (!path.isEmpty())
            result << path;
    }
    return result;
}

namespace zipname {

QString Safe(const QString& name)
{
    QString safe = name;
    // Each unwanted character turns into a blank, and simplified() later merges the runs: "Angebot
    // 5/7" with a line break behind it ends as "Angebot 5 7". The final trimmed() is needed
    // because the cut may fall just behind a blank.
    safe.replace(u'/', u' ')
        .replace(u'\\', u' ')
        .replace(QStringLiteral(".."), QStringLiteral(" "));
    for (QChar& c : safe) {
        if (c.unicode() < 0x20)
            c = u' ';
    }
    // A long subject still leaves a file name that the file system takes.
    safe = safe.simplified().left(kLongestName).trimmed();
    return safe.isEmpty() ? QStringLiteral("Anlagen") : safe;
}

} // namespace zipname

QString ZipAttachments(const QString& name, const QString& attachments)
{
    QTemporaryDir folder(TempFolder::Path() + QStringLiteral("/zip-XXXXXX"));
    if (!folder.isValid()) {
        ShowMessageById(text::NoTempFolder, Buttons::Ok, Icon::Error);
        return {};
    }
    const QString target = folder.path() + u'/' + zipname::Safe(name) + QStringLiteral(".zip");
    const QStringList paths = AttachmentPaths(attachments);
    qint64 total = 0;
    for (const QString& path : paths) {
        const QFileInfo file(path);
        // A folder fails here as well as a missing file, and nothing has been written yet, so this
        // return has no archive to close.
        if (!file.isFile() || !file.isReadable()) {
            ShowMessageText(text::AttachmentMissing.Str() + path, Buttons::Ok, Icon::Error);
            return {};
        }
        total += file.size();
    }
    if (paths.isEmpty()) {
        ShowMessageById(text::ReadingFileFailed, Buttons::Ok, Icon::Error);
        return {};
    }
    zipFile archive = zipOpen64(QFile::encodeName(target).constData(), APPEND_STATUS_CREATE);
    if (!archive) {
        ShowMessageText(text::FileBuildFailed.Str() + target, Buttons::Ok, Icon::Error);
        return {};
    }
    LongRun run({.kind = ProgressKind::Mail,
                 .barText = text::StatusCompress,
                 .total = std::max<qint64>(total, 1),
                 .windowFrom = std::numeric_limits<qint64>::max()});
    qint64 done = 0;
    QString failed;
    QStringList entries;
    for (const QString& path : paths) {
        QFile file(path);
        const zip_fileinfo info = EntryInfo(QFileInfo(path));
        if (!file.open(QIODevice::ReadOnly)) {
            failed = path;
            break;
        }
        // Bit 11 marks the entry name as UTF-8, so that umlauts read back as they were.
        if (zipOpenNewFileInZip4(archive, EntryName(path, entries).constData(), &info, nullptr, 0,
                                 nullptr, 0, nullptr, Z_DEFLATED, 9, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                 Z_DEFAULT_STRATEGY, nullptr, 0, 0, 1 << 11) != ZIP_OK) {
            failed = target;
            break;
        }
        // The size is fixed once per file. An empty file skips the loop and still gets its entry,
        // since 0 bytes read equal a size of 0.
        const qint64 size = file.size();
        qint64 read = 0;
        while (read < size) {
            const QByteArray block = file.read(CopyBlock);
            if (block.isEmpty())
                break;
            if (zipWriteInFileInZip(archive, block.constData(),
                                    static_cast<unsigned>(block.size())) < 0) {
                failed = target;
                break;
            }
            read += block.size();
            done += block.size();
            run.Step(done);
        }
        // The entry is closed after a failed write too, before the loop is left.
        zipCloseFileInZip(archive);
        if (!failed.isEmpty())
            break;
        // 5000 bytes come as 2048, 2048 and 904. A file that shrank meanwhile gives fewer, one
        // that grew may give more in the last block; either way the entry would not match the size
        // taken, and the archive is given up.
        if (read != size || file.error() != QFileDevice::NoError) {
            failed = path;
            break;
        }
    }
    // zipClose writes the central directory and releases the file, so it must run after a failure
    // as well and before the removal below. Its own error counts only when no earlier one is
    // known.
    if (zipClose(archive, nullptr) != ZIP_OK && failed.isEmpty())
        failed = target;
    if (!failed.isEmpty()) {
        QFile::remove(target);
        ShowMessageText((failed == target ? text::WritingFileFailed.Str() + u'\n'
                                          : text::AttachmentMissing.Str()) +
                            failed,
                        Buttons::Ok, Icon::Error);
        return {};
    }
    // From here the folder outlives this object, whose destructor would otherwise delete the
    // archive being returned.
    folder.setAutoRemove(false);
    return target;
}
