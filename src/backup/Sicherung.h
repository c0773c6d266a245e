// Backing up an address file: the table and its companion files, each as one entry of a backup
// archive, and the header block last. The run is a plain function: it shows no window and
// returns the text to show. The archive is written beside its place and renamed over an older
// one only once it is complete and on the disk, so a cancelled or failed run leaves the older
// archive as it was.
#pragma once

#include "backup/Sicherungskopf.h"
#include "dbase/File.h"
#include "foundation/Messages.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

// One file of an address file that a backup saves.
struct SicherungsDatei
{
    QString path;
    std::uint64_t size = 0;
    QDateTime modified;
};

// The files a backup of the address file saves, in the archive's order: those that exist and are
// not empty, the secondary-address table and its index only when asked for.
std::vector<SicherungsDatei> SicherungsDateien(const QString& addressFile, bool secondary);

struct SicherungsAuftrag
{
    QString addressFile;
    bool secondary = false;
    QString archive;
    QString password;
    QString recorder;
    QDate date;
    QString remark;
    // Files the archive must not be besides the saved ones (those open in the program).
    std::function<bool(const QString&)> isOpen;
    // Called with the bytes saved so far; false stops the run.
    std::function<bool(qint64)> progress;
    dbase::FileSystem* fileSystem = nullptr; // the real one when null
};

struct SicherungsErgebnis
{
    enum class Ausgang
    {
        Gesichert,
        Abgebrochen,
        Abgelehnt, // refused before anything was written: another archive may be chosen
        Fehler,
    };
    Ausgang ausgang = Ausgang::Fehler;
    QString message; // what to tell the user
    std::uint64_t total = 0;
    std::uint64_t archiveLength = 0;
    Icon icon = Icon::Error; // of a refusal: its message's own
};

SicherungsErgebnis Sichern(const SicherungsAuftrag& auftrag);
