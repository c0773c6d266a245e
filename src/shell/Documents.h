// The open documents of every kind, in the order they were opened. A document adds itself when
// its window comes up and removes itself when it goes or its open fails.
#pragma once

#include "shell/Document.h"

#include <vector>

class Documents
{
public:
    static void Add(Document* document);
    static void Remove(Document* document);

    static const std::vector<Document*>& All();
    static std::vector<Document*> OfKind(DocumentKind kind);
    // The open document of the kind whose file is the path, compared as the program compares
    // paths (German upper case); null when there is none.
    static Document* FindByPath(DocumentKind kind, const QString& path);
    // The number of open documents; address windows only when asked to count them.
    static int Count(bool withAddressWindows);

    // Closes every window, kind by kind; stops at the first that refuses and returns false.
    // programEnds: the program ends after them, as ProgramEnds tells each meanwhile.
    static bool CloseAll(bool programEnds = false);
    // True while the windows close because the program ends: a window that refuses to close
    // keeps the program running and says so.
    static bool ProgramEnds();
};
