/*
 * Times Sichern packing an address file with its companion files, then gzip over the list of files
 * from SicherungsDateien, and hands both times to the line callback. Once the clocks have stopped,
 * the archive is restored into a scratch folder and compared with the sources, so a quick but
 * wrong backup is reported as not the same. Peak memory is taken around the backup alone. The
 * archive and the gzip output stay in the folder because their sizes are printed at the end.
 */
#include "BackupJob.h"

#include "backup/Sicherung.h"
#include "backup/Wiederherstellung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cstdio>

namespace benchmark {
namespace {

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool SameBytes(const QString& a, const QString& b)
{
    QFile left(a);
    QFile right(b);
    // Equal sizes are settled first, so the loop below can watch the end of the left file alone.
    if (!left.open(QIODevice::ReadOnly) || !right.open(QIODevice::ReadOnly) ||
        left.size() != right.size())
        return false;
    while (!left.atEnd())
        if (left.read(1 << 20) != right.read(1 << 20))
            return false;
    return true;
}

// The peak resident memory since the last reset, in bytes; Linux keeps it per process.
void ResetPeakMemory()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 sets VmHWM back to the present resident size; if the file cannot be opened, the
    // peak stays that of the whole run so far.
    if (reset.open(QIODevice::WriteOnly))
        reset.write("5");
}

double PeakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:  2000 kB" loses its label and padding, and its first word times 1024
    // gives 2,048,000 bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

} // namespace

void RunBackupJob(const std::string& folder, const std::string& addressFile, const JobLine& line)
{
    const QString source = QString::fromStdString(addressFile);
    const QString archive = QString::fromStdString(folder + "/sicherung.sav");
    const std::vector<SicherungsDatei> files = SicherungsDateien(source, true);

    SicherungsAuftrag auftrag;
    auftrag.addressFile = source;
    auftrag.secondary = true;
    auftrag.archive = archive;
    auftrag.date = QDate::currentDate();
    // Must be read before the reset, which discards the earlier peak.
    const double before = PeakMemory();
    ResetPeakMemory();
    auto start = std::chrono::steady_clock::now();
    const SicherungsErgebnis backup = Sichern(auftrag);
    const double ours = Since(start);
    const double peak = PeakMemory();

    // gzip -6 over the same files, written to a file on the same disk as the archive.
    QStringList arguments{QStringLiteral("-6"), QStringLiteral("-c")};
    for (const SicherungsDatei& file : files)
        arguments << file.path;
    QProcess gzip;
    // With -c gzip writes to its standard output and leaves the sources in place; the redirection
    // has to be set before the start.
    gzip.setStandardOutputFile(QString::fromStdString(folder + "/sicherung.gz"));
    start = std::chrono::steady_clock::now();
    gzip.start(QStringLiteral("gzip"), arguments);
    // No time limit applies, and a gzip that could not be started makes the wait return false.
    const bool gzipped = gzip.waitForFinished(-1) && gzip.exitCode() == 0;
    const double peer = Since(start);

    bool same = backup.ausgang == SicherungsErgebnis::Ausgang::Gesichert && gzipped;
    if (same) {
        const QString target = QString::fromStdString(folder + "/wiederhergestellt");
        QDir().mkpath(target);
        const GelesenerKopf header = ReadBackupHeader(archive);
        // The header is dereferenced only after has_value, so an unreadable archive ends in false
        // here.
        same = header.header.has_value() &&
               Wiederherstellen({archive, *header.header, target, {}, nullptr}).ausgang ==
                   WiederherstellErgebnis::Ausgang::Wiederhergestellt;
        // After the first difference the remaining files are no longer read.
        for (const SicherungsDatei& file : files)
            same = same &&
                   SameBytes(file.path, QDir(target).filePath(QFileInfo(file.path).fileName()));
        QDir(target).removeRecursively();
    }
    std::printf("           %.1f MB saved: archive %.1f MB, gzip -6 %.1f MB; peak memory during "
                "the backup %.1f MB (%.1f MB before it)\n",
                double(backup.total) / 1e6, double(QFileInfo(archive).size()) / 1e6,
                double(QFileInfo(QString::fromStdString(folder + "/sicherung.gz")).size()) / 1e6,
                peak / 1e6, before / 1e6);
    line("backup", "gzip -6", ours, peer, same);
}

} // namespace benchmark
