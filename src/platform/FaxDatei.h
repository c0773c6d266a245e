// The fax file of a transmission: the pages as fax lines (1728 dots wide, one-dimensional
// modified Huffman coding with an end-of-line code before every line, the first bit of each
// byte in its lowest place), kept as a TIFF file of class F, which fax programs also read.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace FaxDatei {

inline constexpr int kWidth = 1728;

// Writes the pages, each exactly kWidth wide, in fine (196 lines per inch) or standard
// resolution (every other line); false when the file cannot be written.
bool Write(const std::vector<QImage>& pages, bool fine, const QString& path);

// The coded data of each page; none when the file cannot be read.
std::vector<QByteArray> ReadPages(const QString& path);

// The pages decoded again, black on white (for checking what was sent).
std::vector<QImage> ReadImages(const QString& path);

} // namespace FaxDatei
