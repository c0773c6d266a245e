/*
 * Holds an image with its undo history and a pixmap cache for painting. Every change of the image
 * goes with FreeDisplayCache, through Replace or directly, because StretchDraw builds the pixmap
 * once and reuses it until it is dropped. ChangeImage, Undo and Redo move whole images between two
 * stacks and keep m_changesSinceSave in step, while a successful load or save sets that count back
 * to zero.
 */
#include "foundation/picture/LPicture.h"

#include "foundation/Messages.h"
#include "foundation/picture/PictureFormats.h"
#include "foundation/picture/ScannerQuelle.h"
#include "platform/SaveFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace {

// The saved state can no longer be reached by undoing or redoing.
constexpr int SavedStateLost = 1 << 20;

} // namespace

LPicture::LPicture() = default;

int LPicture::LoadFile(const QString& path, bool reportErrors)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, so a photo taken upright also shows upright.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    // A failed read returns before anything but the result is touched, so the old picture and its
    // undo steps survive.
    if (image.isNull()) {
        m_lastResult = -1;
        if (reportErrors)
            ReportFileError(QFileInfo::exists(path) ? FileProblem::Other : FileProblem::NotFound,
                            path);
        return -1;
    }
    Replace(image);
    m_undo.clear();
    m_redo.clear();
    m_changesSinceSave = 0;
    m_fileName = path;
    m_lastResult = 0;
    return 0;
}

int LPicture::Scan()
{
    QImage scanned = scannerquelle::Acquire(QApplication::activeWindow());
    if (scanned.isNull())
        return m_lastResult = -1;
    FreeDisplayCache();
    m_image = std::move(scanned);
    m_fileName.clear();
    return m_lastResult = 0;
}

int LPicture::SaveFile(const QString& path, int formatCode)
{
    const QByteArray format = pictureformat::QtFormat(formatCode);
    // Set to failure up front, so that each early return below leaves it right.
    m_lastResult = -1;
    if (!IsValid() || format.isEmpty())
        return -1;
    // Built beside the old file and put in its place only once complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    QImageWriter writer(&file, format);
    // When the writer fails, the QSaveFile goes out of scope uncommitted and discards its data,
    // which leaves the old file in place.
    if (!writer.write(m_image) || !CommitSaveFile(file))
        return -1;
    m_fileName = path;
    m_changesSinceSave = 0;
    m_lastResult = 0;
    return 0;
}

void LPicture::DeleteImage()
{
    FreeDisplayCache();
    m_image = QImage();
}

int LPicture::BitsPerPixel(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Indexed8:
        // The palette size decides, as the format itself takes 8 bits a pixel: 2 colours give 1,
        // 16 give 4 and 17 give 8.
        return image.colorCount() <= 2 ? 1 : image.colorCount() <= 16 ? 4 : 8;
    case QImage::Format_RGB32:
    case QImage::Format_RGBX8888:
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        return 24;
    case QImage::Format_RGB30:
    case QImage::Format_BGR30:
        return 30;
    case QImage::Format_RGB555:
        return 15;
    case QImage::Format_RGB444:
        return 12;
    case QImage::Format_RGB666:
        return 18;
    case QImage::Format_RGBX64:
    case QImage::Format_RGBX16FPx4:
        return 48;
    case QImage::Format_RGBX32FPx4:
        return 96;
    default:
        return image.depth();
    }
}

int LPicture::GetDimensions(int* width, int* height, int* bitsPerPixel) const
{
    if (width)
        *width = m_image.width();
    if (height)
        *height = m_image.height();
    if (bitsPerPixel)
        *bitsPerPixel = BitsPerPixel(m_image);
    return m_image.width() > 0 && m_image.height() > 0 ? 0 : -1;
}

bool LPicture::StretchDraw(QPainter& painter, const QRect& target)
{
    if (!IsValid())
        return false;
    // The pixmap has the image's own size and is scaled while painting, so one cache serves
    // targets of any size.
    if (m_displayCache.isNull())
        m_displayCache = QPixmap::fromImage(m_image);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, m_displayCache);
    painter.restore();
    return true;
}

bool LPicture::DrawDIB(QPainter& painter, const QPoint& at)
{
    return StretchDraw(painter, QRect(at, m_image.size()));
}

void LPicture::FreeDisplayCache()
{
    m_displayCache = QPixmap();
}

void LPicture::AssignImage(const QImage& image)
{
    Replace(image);
}

void LPicture::ChangeImage(const QImage& changed)
{
    m_undo.push_back(m_image);
    // With a depth of 0 the step just added is dropped again, so nothing can be undone.
    while (static_cast<int>(m_undo.size()) > m_undoDepth)
        m_undo.pop_front();
    m_redo.clear();
    // After a save and an undo the count is -1, and adding 1 would give 0 and pass a changed image
    // as saved. The redo stack that held the saved image has just been cleared, so the count jumps
    // to a value that undoing does not bring back to 0.
    m_changesSinceSave = m_changesSinceSave < 0 ? SavedStateLost : m_changesSinceSave + 1;
    Replace(changed);
}

bool LPicture::Undo()
{
    if (m_undo.empty())
        return false;
    // The current image goes to the other stack before Replace overwrites it; Redo does the same
    // in reverse.
    m_redo.push_back(m_image);
    Replace(m_undo.back());
    m_undo.pop_back();
    --m_changesSinceSave;
    return true;
}

bool LPicture::Redo()
{
    if (m_redo.empty())
        return false;
    m_undo.push_back(m_image);
    Replace(m_redo.back());
    m_redo.pop_back();
    ++m_changesSinceSave;
    return true;
}

void LPicture::SetUndoDepth(int depth)
{
    m_undoDepth = std::max(0, depth);
    while (static_cast<int>(m_undo.size()) > m_undoDepth)
        m_undo.pop_front();
}

void LPicture::Replace(const QImage& image)
{
    FreeDisplayCache();
    m_image = image;
}
