/*
 * Translates between stored format codes, Qt's format names and file name extensions. QtFormat is
 * the one table: CodeForPath searches it backwards, and CanRead and CanWrite look its name up
 * among the formats that Qt supports at run time.
 */
#include "foundation/picture/PictureFormats.h"

#include <QImageReader>
#include <QImageWriter>

namespace pictureformat {

QByteArray QtFormat(int code)
{
    switch (code) {
    case Bitmap:
        return "bmp";
    case Jpeg:
        return "jpeg";
    case Tiff:
        return "tiff";
    case 39:
        return "tga";
    case Png:
        return "png";
    case 17:
        return "ico";
    case 28:
        return "pbm";
    case 32:
        return "pgm";
    case 34: // the pixmap reader takes every kind of any-map
    case 35:
        return "ppm";
    case 43:
        return "xbm";
    case 45:
        return "xpm";
    default:
        return {};
    }
}

int CodeForPath(const QString& path)
{
    const QString suffix = path.section(u'.', -1).toLower();
    // These short extensions differ from Qt's names, so the loop below would miss them.
    if (suffix == u"jpg" || suffix == u"jpe")
        return Jpeg;
    if (suffix == u"tif")
        return Tiff;
    // 34 is not in the list, so a .ppm path gives 35, though both codes map to ppm.
    for (int code : {Bitmap, Jpeg, Tiff, 39, Png, 17, 28, 32, 35, 43, 45}) {
        if (QString::fromLatin1(QtFormat(code)) == suffix)
            return code;
    }
    return 0;
}

bool CanRead(int code)
{
    const QByteArray format = QtFormat(code);
    return !format.isEmpty() && QImageReader::supportedImageFormats().contains(format);
}

bool CanWrite(int code)
{
    const QByteArray format = QtFormat(code);
    return !format.isEmpty() && QImageWriter::supportedImageFormats().contains(format);
}

} // namespace pictureformat
