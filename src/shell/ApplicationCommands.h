// The application's own commands apart from files and windows: the about window, the tip of the
// day, the web-page and support shortcuts, the speech settings, page and printer setup, and
// deleting an address file.
#pragma once

#include <QString>
#include <QUrl>

class CommandTable;

void InstallApplicationCommands(CommandTable& commands);

// The address an internet shortcut file (.url) names, when it is an http or https address;
// empty otherwise, so that a shortcut can never start a program or open a local file.
QUrl ShortcutAddress(const QString& path);
