// Reads the text of a binary Word document through the system's converter; the program is
// started with an argument list, never through a shell.
#pragma once

#include <QByteArray>
#include <QString>

namespace WordConverter {

bool ToText(const QString& path, QString& text, QString* problem = nullptr);
// The same for a document's bytes, handed over in a file of the private temporary folder.
bool BytesToText(const QByteArray& bytes, QString& text, QString* problem = nullptr);

} // namespace WordConverter
