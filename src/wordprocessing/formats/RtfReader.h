// Reads RTF into a document: character and paragraph formats, lists, tables, pictures (PNG and
// JPEG), links, placeholders and page numbers, the page and the headers and footers. Whatever
// it does not know it skips; damaged input gives text or an error, never a crash or a hang.
#pragma once

#include "wordprocessing/document/TextSeite.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

// False with the reason when the bytes are no RTF or too damaged to read.
bool ReadRtf(const QByteArray& bytes, QTextDocument& body, TextSeite& page,
             QString* problem = nullptr);
