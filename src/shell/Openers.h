// Opens a file in the window of its kind. The window kinds register how they open a file; the
// shell's file commands and the start-up open through here without knowing them.
#pragma once

#include "shell/Document.h"

#include <QString>

#include <functional>

namespace Openers {

using Opener = std::function<bool(const QString& path)>;

void Set(DocumentKind kind, Opener opener);
bool Has(DocumentKind kind);
// Opens the path in a new window of the kind; false when the kind cannot open files or the
// window refused the file (it has said why).
bool Open(DocumentKind kind, const QString& path);

} // namespace Openers
