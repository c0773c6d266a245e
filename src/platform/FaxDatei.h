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
// The rows (in fine resolution) that the header line takes at the top of a page.
inline constexpr int kHeaderRows = 32;

// The line that a sending fax puts on top of every page, since the modem does not: the text at
// the left (date, sender, own number), the page count at the right.
struct Kopfzeile
{
    QString text;
    QString page; // "%1" the page, "%2" the number of pages; empty for none
};

// The page with the header line painted over its top kHeaderRows rows, on white; every other
// row stays as it was.
QImage WithHeader(const QImage& page, const Kopfzeile& header, int number, int count);

// Writes the pages, each exactly kWidth wide, in fine (196 lines per inch) or standard
// resolution (every other line), with the header line on each when one is given; false when
// the file cannot be written.
bool Write(const std::vector<QImage>& pages, bool fine, const QString& path,
           const Kopfzeile* header = nullptr);

// The coded data of each page; none when the file cannot be read.
std::vector<QByteArray> ReadPages(const QString& path);

// The pages decoded again, black on white (for checking what was sent).
std::vector<QImage> ReadImages(const QString& path);

} // namespace FaxDatei
