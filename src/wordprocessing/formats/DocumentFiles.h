// Loading and saving a document in each of the word processor's formats. Saving replaces the
// file only once the new one is complete, and every failure comes back as a German text.
#pragma once

#include "wordprocessing/document/TextSeite.h"
#include "wordprocessing/formats/FileFormat.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QTextDocument;

namespace DocumentFiles {

// Loads the file in the format into the document; the page receives its size, margins and headers
// where the format has them. A binary Word document is read through a converter.
bool Load(const QString& path, FileFormat format, QTextDocument& body, TextSeite& page,
          QString* problem = nullptr);

// The same for the bytes of a file.
bool Read(const QByteArray& bytes, FileFormat format, QTextDocument& body, TextSeite& page,
          QString* problem = nullptr);

// Finds the format of the file and loads it.
bool Load(const QString& path, QTextDocument& body, TextSeite& page, QString* problem = nullptr);

// The bytes of the document in the format; ".doc" is written as RTF. Nothing when the format
// cannot hold the text (a plain text file takes Windows-1252 only).
std::optional<QByteArray> Write(FileFormat format, const QTextDocument& body, const TextSeite& page,
                                QString* problem = nullptr);

// Saves the document in the format, replacing the file only once the new one is complete.
bool Save(const QString& path, FileFormat format, const QTextDocument& body, const TextSeite& page,
          QString* problem = nullptr);

// What the user is told of a document that could not be loaded: that it failed, which file, why
// (an unknown type where the loader gave no reason) and, for one damaged or cut short, what to
// do.
QString NotLoadedMessage(const QString& path, const QString& problem);

} // namespace DocumentFiles
