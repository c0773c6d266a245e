/*
 * Turns one picture into one page or a square of pages: BeginPrinting announces the page count,
 * then PrintPage draws the piece PartOfPage cuts for each page number.
 */
#include "pictures/BildDruck.h"

#include <QPainter>

BildDruck::BildDruck(QImage image, int posterSize)
    : m_image(std::move(image))
    , m_posterSize(std::max(1, posterSize))
{}

void BildDruck::BeginPrinting(QPainter&, PrintInfo& info)
{
    info.firstPage = 1;
    info.lastPage = m_posterSize * m_posterSize;
}

// Pages run row by row from the top left. A picture of 1000 × 600 with poster size 2 gives page 3
// index 2: column 0, row 1, so the part is (0, 300, 500, 300).
QRectF BildDruck::PartOfPage(int page) const
{
    const int index = page - 1;
    const double w = double(m_image.width()) / m_posterSize;
    const double h = double(m_image.height()) / m_posterSize;
    return {(index % m_posterSize) * w, (index / m_posterSize) * h, w, h};
}

void BildDruck::PrintPage(QPainter& painter, PrintInfo& info)
{
    if (m_image.isNull())
        return;
    const QRectF part = PartOfPage(info.page);
    const QRectF area = info.pageRect;
    // The smaller ratio keeps the whole part on the paper.
    const double scale = std::min(area.width() / part.width(), area.height() / part.height());
    const QSizeF size(part.width() * scale, part.height() * scale);
    // A poster's pages are laid edge to edge: each part starts at the top left of its page.
    const QPointF at = m_posterSize > 1 ? area.topLeft()
                                        : QPointF(area.left() + (area.width() - size.width()) / 2,
                                                  area.top() + (area.height() - size.height()) / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(at, size), m_image, part);
}
