// Loads the browser plug-in on first use, so that starting the program loads nothing of the
// browser. When the plug-in or the browser libraries it needs are missing, the internet window
// stays greyed and Reason says why; nothing stops.
#pragma once

#include <QString>

class BrowserFabrik;

namespace BrowserLader {

// The plug-in's file: in lib/tolvarin/plugins beside the program's bin folder, unless a test has
// named another.
QString PluginPath();
void SetPluginPath(const QString& path);

// The factory, loading the plug-in the first time; null when it cannot be loaded.
BrowserFabrik* Fabrik();
// Whether the plug-in's file is there, without loading it.
bool Present();
// Why the browser is not available; empty while it may be (before the first load, too).
QString Reason();

} // namespace BrowserLader
