// Restoring an address file from a backup archive: reading and checking the header block, and
// writing every saved file into a folder. The runs are plain functions that show no window.
//
// The restored files are built beside their places and renamed over the files there only once
// every entry has been decoded whole and is on the disk, so a damaged archive, a full disk or a
// Cancel leaves the folder as it was: older files whole, no new file left behind.
#pragma once

#include "backup/Sicherungskopf.h"
#include "dbase/File.h"
#include "foundation/Messages.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The header of an archive, or the text that says why there is none (20114 the archive cannot
// be opened, 20329 not an archive or a damaged one).
struct GelesenerKopf
{
    std::optional<Sicherungskopf> header;
    QString message;
};
GelesenerKopf ReadBackupHeader(const QString& archive, dbase::FileSystem* fileSystem = nullptr);

// The file name a header's path is restored under: its last component across "\" and "/";
// empty for a name that cannot be restored safely (empty, ".", "..").
QString RestoredName(const QString& savedPath);

struct WiederherstellAuftrag
{
    QString archive;
    Sicherungskopf header;
    QString folder;
    // Called with the bytes written so far; false stops the run.
    std::function<bool(qint64)> progress;
    dbase::FileSystem* fileSystem = nullptr; // the real one when null
};

struct WiederherstellErgebnis
{
    enum class Ausgang
    {
        Wiederhergestellt,
        Abgebrochen,
        Abgelehnt, // refused before anything was written: another folder may be chosen
        Fehler,
    };
    Ausgang ausgang = Ausgang::Fehler;
    QString message;         // empty after a restore without anything to say
    QString restoredPath;    // the address table, after a restore
    Icon icon = Icon::Error; // of a refusal: its message's own
};

// Whether the name the header gives a saved file shows damage: it is neither the address
// table's (the first) nor one of its companions'.
bool NameShowsDamage(const Sicherungskopf& header, std::size_t file);

// The paths the restore writes, in the archive's order; empty when a name is refused.
QStringList RestoreTargets(const Sicherungskopf& header, const QString& folder);

// The files of an older version in the folder that a restore replaces, or removes as companions
// that would not fit the restored table.
QStringList ExistingVersion(const Sicherungskopf& header, const QString& folder);

WiederherstellErgebnis Wiederherstellen(const WiederherstellAuftrag& auftrag);
