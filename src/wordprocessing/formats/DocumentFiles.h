// Loading and saving a document in each of the word processor's formats. Saving replaces the
// file only once the new one is complete, and every failure comes back as a German text.
#pragma once

#include "wordprocessing/formats/DocumentPages.h"
#include "wordprocessing/formats/FileFormat.h"

#include <QString>

class QTextDocument;

namespace DocumentFiles {

// Loads the file in the format into the document; pages receive the page and the headers
// where the format has them. A binary Word document is read through a converter.
bool Load(const QString& path, FileFormat format, QTextDocument& body, DocumentPages& pages,
          QString* problem = nullptr);

// Finds the format of the file and loads it.
bool Load(const QString& path, QTextDocument& body, DocumentPages& pages,
          QString* problem = nullptr);

// Saves the document in the format; ".doc" is written as RTF.
bool Save(const QString& path, FileFormat format, const QTextDocument& body,
          const DocumentPages& pages, QString* problem = nullptr);

} // namespace DocumentFiles
