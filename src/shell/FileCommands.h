// The file commands that work without an open window: open an address file, reopen a recent one,
// and opening by path for the start-up.
#pragma once

#include <QString>
#include <QStringList>

class CommandTable;

void InstallFileCommands(CommandTable& commands);

// Opens a file by path: an address file in an address window, a picture in a picture window.
// A file that is open already is only brought to the front; a missing one is reported.
void OpenFile(const QString& path);

// The File Open command: asks for an address file and opens it.
void OnFileOpen();
// The same, the dialog starting in the folder given.
void OpenFileFrom(const QString& folder);

// Whether the file used last may open where no window came up: not after files the user named.
enum class LastFile
{
    Opened,
    Skipped
};

// When no address, picture or text window is open: opens the file used last, or asks for one,
// starting beside the last of the files tried that did not open.
void OpenLastFileOrAsk(LastFile last = LastFile::Opened, const QStringList& tried = {});
