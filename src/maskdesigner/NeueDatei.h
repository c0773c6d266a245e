// The new-file command: the wizard, the checks of the chosen path, and the hand-over to the mask
// designer, which opens on the new path with the template's mask and builds the file's tables
// when it closes. Until a designer is registered, a file started from a template is built from
// the template's mask alone and opened in its address window.
#pragma once

#include <QString>

#include <functional>

class CommandTable;

// What the wizard hands on.
struct NeueDatei
{
    QString path;         // the new address file, absolute
    QString templatePath; // the mask table to start from; empty for an empty mask
};

// How the mask designer starts on a new file; false when it did not open.
using NeueDateiStarter = std::function<bool(const NeueDatei&)>;
void SetNewFileStarter(NeueDateiStarter starter);

// Greyed while a mask designer is open.
void InstallNewFileCommand(CommandTable& commands);
void OnNewFile();

// Builds the new address file from the template's mask (an oldest layout converted on a copy, the
// template itself untouched) and opens it in an address window. Messages as for reading a mask
// table and building the tables.
bool BuildFromTemplate(const NeueDatei& request);
