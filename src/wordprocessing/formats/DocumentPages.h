// What a document holds beside its body text: the page and the headers and footers, with their
// own texts for the first page when it differs. The files carry these with the body.
#pragma once

#include "wordprocessing/formats/PageLayout.h"

#include <QTextDocument>

#include <memory>

struct DocumentPages
{
    PageLayout page;
    bool firstPageDiffers = false;
    // Null where the document has none.
    std::unique_ptr<QTextDocument> header;
    std::unique_ptr<QTextDocument> footer;
    std::unique_ptr<QTextDocument> firstHeader;
    std::unique_ptr<QTextDocument> firstFooter;
};
