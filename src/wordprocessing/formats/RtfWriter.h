// Writes a document as RTF: character and paragraph formats, lists, tables, pictures, links,
// placeholders and page numbers as fields, the page and the headers and footers. Other word
// processors open it; our own reader takes back all of it.
#pragma once

#include "wordprocessing/document/TextSeite.h"

#include <QByteArray>

class QTextDocument;

QByteArray WriteRtf(const QTextDocument& body, const TextSeite& page);
