/*
 * Holds one program-wide list of plain pointers to the open documents and answers lookups by kind
 * or path by scanning it. Nothing here owns or deletes a document, so each must leave the list
 * before it is destroyed. CloseAll works from the copies OfKind returns, because closing a
 * document changes the list.
 */
#include "shell/Documents.h"

#include "foundation/GermanText.h"

#include <QScopeGuard>

#include <algorithm>

namespace {

std::vector<Document*>& List()
{
    static std::vector<Document*> documents;
    return documents;
}

bool g_programEnds = false;

} // namespace

void Documents::Add(Document* document)
{
    // Adding a document twice keeps its first position.
    if (std::find(List().begin(), List().end(), document) == List().end())
        List().push_back(document);
}

void Documents::Remove(Document* document)
{
    std::erase(List(), document);
}

// This is the live list: Add or Remove during a loop over it invalidates the iterators, whereas
// OfKind gives a copy.
const std::vector<Document*>& Documents::All()
{
    return List();
}

std::vector<Document*> Documents::OfKind(DocumentKind kind)
{
    std::vector<Document*> found;
    for (Document* document : List()) {
        if (document->Kind() == kind)
            found.push_back(document);
    }
    return found;
}

Document* Documents::FindByPath(DocumentKind kind, const QString& path)
{
    const QString wanted = MakeUpperGerman(path);
    for (Document* document : List()) {
        if (document->Kind() == kind && MakeUpperGerman(document->Path()) == wanted)
            return document;
    }
    return nullptr;
}

int Documents::Count(bool withAddressWindows)
{
    return int(std::count_if(List().begin(), List().end(), [=](Document* document) {
        return withAddressWindows || document->Kind() != DocumentKind::Address;
    }));
}

bool Documents::ProgramEnds()
{
    return g_programEnds;
}

bool Documents::CloseAll(bool programEnds)
{
    g_programEnds = programEnds;
    // Clears the flag on a refusal too, so that a later single close is not taken for the
    // program's end.
    const auto reset = qScopeGuard([] { g_programEnds = false; });
    // The windows that depend on others go first, the address windows last.
    static const DocumentKind kOrder[] = {
        DocumentKind::Lookup,        DocumentKind::Planner,        DocumentKind::Picture,
        DocumentKind::Internet,      DocumentKind::FormatDesigner, DocumentKind::TableDesigner,
        DocumentKind::WordProcessor, DocumentKind::Letter,         DocumentKind::MailMerge,
        DocumentKind::SerialMail,    DocumentKind::MaskDesigner,   DocumentKind::Address,
    };
    for (const DocumentKind kind : kOrder) {
        // Asked afresh after each close, since one document may take others with it and an older
        // copy would then hold dangling pointers.
        for (auto open = OfKind(kind); !open.empty(); open = OfKind(kind)) {
            Document* first = open.front();
            if (!first->CloseFile(true))
                return false;
            // A document that closed without removing itself would be asked again forever.
            Remove(first);
        }
    }
    return true;
}
