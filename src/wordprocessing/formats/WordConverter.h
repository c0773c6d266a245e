// Reads the text of a binary Word document through the system's converter; the program is
// started with an argument list, never through a shell.
#pragma once

#include <QString>

namespace WordConverter {

// True when the converter is installed.
bool Available();

bool ToText(const QString& path, QString& text, QString* problem = nullptr);

} // namespace WordConverter
