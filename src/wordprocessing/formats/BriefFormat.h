// Our own format of letter and e-mail templates: the page-settings header, then a body that
// begins with a small fixed structure (its version and the offset of its data) followed by the
// document as our RTF, which carries formats, tables, pictures, fields and headers.
#pragma once

#include "wordprocessing/document/TextSeite.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

QByteArray WriteBrief(const QTextDocument& body, const TextSeite& page);

// False with the reason when the bytes are no letter template or are damaged.
bool ReadBrief(const QByteArray& bytes, QTextDocument& body, TextSeite& page,
               QString* problem = nullptr);
