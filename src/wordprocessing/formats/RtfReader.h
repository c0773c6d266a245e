// Reads RTF into a document: character and paragraph formats, lists, tables, pictures (PNG and
// JPEG; any other stands as a frame that keeps its data), links, placeholders and page numbers, the
// page and the headers and footers. Whatever it does not know it skips; damaged input gives text or
// an error, never a crash or a hang.
#pragma once

#include "wordprocessing/document/TextSeite.h"

#include <QByteArray>
#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace rtfbild {
// QByteArray: the RTF group of a picture that could not be read, written back as it came.
inline constexpr int Unveraendert = QTextFormat::UserProperty + 170;
} // namespace rtfbild

// The pictures of the document that could not be read and stand as frames.
int UnreadPictures(const QTextDocument& document);

// False with the reason when the bytes are no RTF or too damaged to read.
bool ReadRtf(const QByteArray& bytes, QTextDocument& body, TextSeite& page,
             QString* problem = nullptr);
