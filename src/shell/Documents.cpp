#include "shell/Documents.h"

#include "platform/Paths.h"

#include <QFileInfo>

#include <algorithm>

namespace {

std::vector<Document*>& List()
{
    static std::vector<Document*> documents;
    return documents;
}

} // namespace

void Documents::Add(Document* document)
{
    if (std::find(List().begin(), List().end(), document) == List().end())
        List().push_back(document);
}

void Documents::Remove(Document* document)
{
    std::erase(List(), document);
}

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
    // Two names are one window's file when they lead to the same file; the case of a name
    // counts, so KUNDEN.TVN beside Kunden.tvn is a file of its own. A stored name whose case no
    // longer matches is looked up as the folder has it.
    const QString wanted = QFileInfo::exists(path) ? path : paths::Resolve(path);
    const QString absolute = wanted.isEmpty() ? wanted : QFileInfo(wanted).absoluteFilePath();
    for (Document* document : List()) {
        if (document->Kind() != kind)
            continue;
        const QString own = document->Path();
        if (own == path ||
            (!own.isEmpty() && !absolute.isEmpty() &&
             (QFileInfo(own).absoluteFilePath() == absolute || paths::SameFile(own, wanted))))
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

bool Documents::CloseAll()
{
    // The windows that depend on others go first, the address windows last.
    static const DocumentKind kOrder[] = {
        DocumentKind::Lookup,        DocumentKind::Planner,        DocumentKind::Picture,
        DocumentKind::Internet,      DocumentKind::FormatDesigner, DocumentKind::TableDesigner,
        DocumentKind::WordProcessor, DocumentKind::Letter,         DocumentKind::MailMerge,
        DocumentKind::SerialMail,    DocumentKind::MaskDesigner,   DocumentKind::Address,
    };
    for (const DocumentKind kind : kOrder) {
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
