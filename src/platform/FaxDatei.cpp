#include "platform/FaxDatei.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>

#include <tiffio.h>

namespace {

struct TiffCloser
{
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using Tiff = std::unique_ptr<TIFF, TiffCloser>;

Tiff OpenTiff(const QString& path, const char* mode)
{
    // Warnings of the library would go to the terminal; the caller reports failures itself.
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
    return Tiff(TIFFOpen(QFile::encodeName(path).constData(), mode));
}

// One line of dots, black as 1, the first dot in the highest bit.
std::vector<unsigned char> Line(const QImage& mono, int y, uint black)
{
    std::vector<unsigned char> line(FaxDatei::kWidth / 8, 0);
    const uchar* bits = mono.constScanLine(y);
    for (int x = 0; x < FaxDatei::kWidth; ++x) {
        const bool set = (bits[x >> 3] >> (7 - (x & 7))) & 1;
        if (uint(set) == black)
            line[std::size_t(x >> 3)] |= uchar(0x80 >> (x & 7));
    }
    return line;
}

// True when the rows that the header takes are white: light enough that no dot of them turns
// black on the way to black and white.
bool BlankTop(const QImage& page)
{
    for (int y = 0; y < qMin(FaxDatei::kHeaderRows, page.height()); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(row[x]) < 250)
                return false;
        }
    }
    return true;
}

} // namespace

namespace FaxDatei {

QImage WithHeader(const QImage& page, const Kopfzeile& header, int number, int count)
{
    QImage out = page.convertToFormat(QImage::Format_RGB32);
    // The header goes into the page's top margin; a page that has something there (a picture
    // up to its edge, a scan without margin) moves down under the header instead, so nothing
    // of it is covered.
    if (!BlankTop(out)) {
        QImage taller(out.width(), out.height() + kHeaderRows, QImage::Format_RGB32);
        taller.fill(Qt::white);
        QPainter(&taller).drawImage(0, kHeaderRows, out);
        out = taller;
    }
    QPainter painter(&out);
    const QRect band(0, 0, out.width(), qMin(kHeaderRows, out.height()));
    painter.fillRect(band, Qt::white);
    // Plain black dots: grey edges would only turn into noise on the way to black and white.
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kHeaderRows * 2 / 3);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect line = band.adjusted(48, 0, -48, 0);
    QString right;
    if (!header.page.isEmpty())
        right = header.page.arg(number).arg(count);
    const int rightWidth = painter.fontMetrics().horizontalAdvance(right);
    const QString left = painter.fontMetrics().elidedText(header.text, Qt::ElideRight,
                                                          line.width() - rightWidth - 32);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, left);
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, right);
    painter.end();
    // Standard resolution keeps every other row; each pair of rows gets what either holds, so
    // a thin horizontal stroke survives that.
    for (int y = 0; y + 1 < band.height(); y += 2) {
        auto* upper = reinterpret_cast<QRgb*>(out.scanLine(y));
        auto* lower = reinterpret_cast<QRgb*>(out.scanLine(y + 1));
        for (int x = 0; x < out.width(); ++x)
            upper[x] = lower[x] = qGray(upper[x]) < qGray(lower[x]) ? upper[x] : lower[x];
    }
    return out;
}

bool Write(const std::vector<QImage>& pages, bool fine, const QString& path,
           const Kopfzeile* header)
{
    Tiff tif = OpenTiff(path, "w");
    if (!tif || pages.empty())
        return false;
    const auto count = uint16_t(pages.size());
    for (uint16_t n = 0; n < count; ++n) {
        if (pages[n].width() != kWidth || pages[n].height() < 1)
            return false;
        const QImage page = header ? WithHeader(pages[n], *header, n + 1, count) : pages[n];
        const QImage mono =
            page.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::DiffuseDither);
        // Which of the two colours is black.
        const uint black = mono.colorTable().size() == 2 && qGray(mono.colorTable()[1]) < 128;
        const int step = fine ? 1 : 2;
        const auto rows = uint32_t((mono.height() + step - 1) / step);
        TIFF* t = tif.get();
        TIFFSetField(t, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(kWidth));
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, rows);
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(1));
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(1));
        TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX3);
        TIFFSetField(t, TIFFTAG_GROUP3OPTIONS, uint32_t(0));
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
        TIFFSetField(t, TIFFTAG_FILLORDER, FILLORDER_LSB2MSB);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, rows);
        TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(t, TIFFTAG_XRESOLUTION, 204.0f);
        TIFFSetField(t, TIFFTAG_YRESOLUTION, fine ? 196.0f : 98.0f);
        TIFFSetField(t, TIFFTAG_PAGENUMBER, n, count);
        uint32_t row = 0;
        for (int y = 0; y < mono.height(); y += step) {
            std::vector<unsigned char> line = Line(mono, y, black);
            if (TIFFWriteScanline(t, line.data(), row++, 0) < 0)
                return false;
        }
        if (!TIFFWriteDirectory(t))
            return false;
    }
    tif.reset();
    return QFile(path).size() > 0;
}

std::vector<QByteArray> ReadPages(const QString& path)
{
    std::vector<QByteArray> pages;
    Tiff tif = OpenTiff(path, "r");
    if (!tif)
        return pages;
    // The strips lie apart in the file: more bytes than it holds are a damaged length.
    qint64 left = QFileInfo(path).size();
    do {
        uint16_t compression = 0;
        uint32_t width = 0;
        TIFFGetField(tif.get(), TIFFTAG_COMPRESSION, &compression);
        TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
        if (compression != COMPRESSION_CCITTFAX3 || width != uint32_t(kWidth))
            return {};
        QByteArray page;
        const tstrip_t strips = TIFFNumberOfStrips(tif.get());
        for (tstrip_t s = 0; s < strips; ++s) {
            const tmsize_t size = TIFFRawStripSize(tif.get(), s);
            if (size <= 0 || size > left)
                return {};
            left -= size;
            QByteArray strip(qsizetype(size), '\0');
            if (TIFFReadRawStrip(tif.get(), s, strip.data(), size) < 0)
                return {};
            page += strip;
        }
        pages.push_back(page);
    } while (TIFFReadDirectory(tif.get()));
    return pages;
}

std::vector<QImage> ReadImages(const QString& path)
{
    std::vector<QImage> images;
    Tiff tif = OpenTiff(path, "r");
    if (!tif)
        return images;
    do {
        uint32_t width = 0, height = 0;
        TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
        TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
        if (width != uint32_t(kWidth) || height == 0 || height > 100000)
            return {};
        QImage image(int(width), int(height), QImage::Format_Mono);
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        for (uint32_t y = 0; y < height; ++y) {
            if (TIFFReadScanline(tif.get(), image.scanLine(int(y)), y, 0) < 0)
                return {};
        }
        images.push_back(image);
    } while (TIFFReadDirectory(tif.get()));
    return images;
}

} // namespace FaxDatei
