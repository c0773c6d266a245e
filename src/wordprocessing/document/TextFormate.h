// The file formats a word-processor text is read from and written in, by their format codes
// (4 plain text, 5 letter and e-mail templates ".brf", 6 HTML, 7 RTF, 8 Unicode text, 11 Word
// document). The formats register themselves here; the document loads and saves through them
// without knowing any of them.
#pragma once

#include "wordprocessing/document/TextSeite.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QTextDocument;

namespace textformat {

inline constexpr int Unlesbar = -1;
inline constexpr int Unbekannt = 0;
inline constexpr int Text = 4;
inline constexpr int Vorlage = 5;
inline constexpr int Html = 6;
inline constexpr int Rtf = 7;
inline constexpr int UnicodeText = 8;
inline constexpr int Word = 11;

struct Format
{
    // Fills the empty body and page from the bytes; false with `fehler` set when they are not
    // readable in this format.
    std::function<bool(const QByteArray& bytes, QTextDocument& text, TextSeite& seite,
                       QString& fehler)>
        lesen;
    std::function<QByteArray(const QTextDocument& text, const TextSeite& seite)> schreiben;
};

// Registers (or replaces) the reader and writer of a format code.
void Set(int code, Format format);
const Format* Find(int code);

// Decides the format of a file from its path and bytes; a registered detector decides, else the
// extension does. For a file it refuses, the detector may say why ("damaged").
using Detector = std::function<int(const QString& path, const QByteArray& bytes, QString* problem)>;
void SetDetector(Detector detector);
int Detect(const QString& path, const QByteArray& bytes, QString* problem = nullptr);

// The format that the extension of a path suggests (0 for none).
int FromExtension(const QString& path);

} // namespace textformat
