// Deleting an address file with all its companion files: the File menu's "Löschen...". Only an
// address table is accepted, so that choosing a companion (a mask, say) never takes the rest with
// it, and every file that could not be deleted is named.
#pragma once

#include <QString>
#include <QStringList>

namespace FileDelete {

enum class Check
{
    AddressTable,
    NotADbfFile,  // no dBASE table at all
    NotAnAddress, // a dBASE table without the address fields
    Locked,       // another user has it open
    CannotOpen,   // unreadable
};

// Opens the file exclusively as a table and tells whether it is an address table.
Check Examine(const QString& path);

// The files of the set that exist: the table, its companions and the secondary-address table
// with its index and memo file.
QStringList FilesOf(const QString& path);

// Deletes every file of the set; returns the ones that could not be deleted.
QStringList DeleteSet(const QString& path);

// The command: asks for the file, checks it, asks again and deletes.
void OnFileDelete();

// Why a file dialog may not rename or delete the file, empty where it may: a file of an address
// file that a window of this program or another user has open, which would then write into a
// file no longer in its place, or lose it.
QString RenameOrDeleteRefusal(const QString& path, bool rename);

} // namespace FileDelete
