/*
 * Lays out the pages in one scene measured in printer pixels and shows the part of it that the
 * scroll bars and m_zoom select. The bars alone hold the position: Origin reads it back from them,
 * and painting and the choice of the current page both start there. A change of zoom, size or
 * layout goes through UpdateBars, which sets the ranges for the new m_zoom and then centres a
 * scene point. Scrolling by bar, mouse or code repaints and lets UpdateCurrent pick the page, with
 * previewChanged telling the owner. While m_fit holds, a resize works the zoom out anew.
 */
#include "foundation/printing/PreviewPages.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScrollBar>

#include <cmath>

namespace {

// The zoom, as a share of the paper's real size on the screen, stays between these.
constexpr qreal kLeastZoom = 0.1;
constexpr qreal kMostZoom = 10.0;
// Pages kept drawn, in bytes; a page larger than kWholePage pixels is drawn as far as it shows.
constexpr qint64 kCacheBytes = 32ll << 20;
// 16,777,216 pixels take 64 MB at four bytes each, twice kCacheBytes. Such a page is still kept,
// but alone, as PageImage does not drop the newest image.
constexpr qint64 kWholePage = 16ll << 20;

} // namespace

// An empty paper becomes 1 by 1 and the resolution at least 1, as FitCurrent divides by the page's
// size and SetZoom by m_dpi. The border is worked out from m_paper, so m_paper must stay declared
// before it.
PreviewPages::PreviewPages(QSize paper, QRect printable, int dpi, int pages, DrawPage draw,
                           QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_paper(paper.isEmpty() ? QSize(1, 1) : paper)
    , m_printable(printable)
    , m_dpi(qMax(1, dpi))
    , m_pages(qMax(0, pages))
    , m_draw(std::move(draw))
    , m_border(qMax(m_paper.width(), m_paper.height()) / 25)
{
    setFrameShape(QFrame::NoFrame);
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

// Borders of neighbours do not overlap, so two papers stand two borders apart. With paper 4960 by
// 7016 the border is 280 and a place 5520 by 7576; side by side, page 4 has slot 3, column 1, row
// 1, and its place starts at (5240, 7296).
QRectF PreviewPages::ItemRect(int page) const
{
    const int slot = page - 1;
    const int columns = m_facing ? 2 : 1;
    const qreal width = m_paper.width() + 2 * m_border, height = m_paper.height() + 2 * m_border;
    return QRectF((slot % columns) * width - m_border, (slot / columns) * height - m_border, width,
                  height);
}

QRectF PreviewPages::SceneRect() const
{
    // Without pages the scene still has the size of one place, so the bars and Origin have
    // something to reckon with.
    if (m_pages == 0)
        return ItemRect(1);
    // The first and last place span the scene, except side by side with an odd count: of three
    // pages, 1 and 3 both stand in the left column, and page 2 adds the right one.
    QRectF scene = ItemRect(1) | ItemRect(m_pages);
    if (m_facing && m_pages > 1)
        scene |= ItemRect(2);
    return scene;
}

QPointF PreviewPages::Origin() const
{
    // Pages narrower or lower than the view stand in its middle.
    const QRectF scene = SceneRect();
    // In a view 800 wide, a scene shown 600 wide gives x = -100: the view then starts 100 pixels
    // before the scene, which leaves equal grey on both sides.
    const QSizeF shown = scene.size() * m_zoom;
    const QSize view = viewport()->size();
    const qreal x = shown.width() <= view.width() ? -(view.width() - shown.width()) / 2
                                                  : horizontalScrollBar()->value();
    const qreal y = shown.height() <= view.height() ? -(view.height() - shown.height()) / 2
                                                    : verticalScrollBar()->value();
    return scene.topLeft() + QPointF(x, y) / m_zoom;
}

QPointF PreviewPages::ViewCentre() const
{
    return Origin() + QPointF(viewport()->width(), viewport()->height()) / 2 / m_zoom;
}

// Needs m_zoom and m_facing already set. The centre is passed by value because setting a range can
// move a bar, and that may change both the position and m_current before CentreOn runs.
void PreviewPages::UpdateBars(QPointF centre)
{
    const QSizeF shown = SceneRect().size() * m_zoom;
    const QSize view = viewport()->size();
    const auto set = [](QScrollBar* bar, qreal whole, int step) {
        bar->setRange(0, qMax(0, int(std::ceil(whole)) - step));
        bar->setPageStep(step);
        bar->setSingleStep(20);
    };
    set(horizontalScrollBar(), shown.width(), view.width());
    set(verticalScrollBar(), shown.height(), view.height());
    CentreOn(centre);
}

// The reverse of Origin for a scene larger than the view. The bars stop at their ends, so a point
// near the scene's edge is shown but not in the middle.
void PreviewPages::CentreOn(QPointF scenePoint)
{
    const QPointF at = (scenePoint - SceneRect().topLeft()) * m_zoom -
                       QPointF(viewport()->width(), viewport()->height()) / 2;
    horizontalScrollBar()->setValue(int(std::lround(at.x())));
    verticalScrollBar()->setValue(int(std::lround(at.y())));
    // A bar whose value stays the same does not call scrollContentsBy, yet the zoom or layout may
    // have changed, so the repaint and the current page are seen to here as well.
    viewport()->update();
    UpdateCurrent();
}

void PreviewPages::SetZoom(qreal zoom)
{
    // The zoom that shows the paper at its real size: 96 dpi on the screen and 600 on the printer
    // give 0.16, so the zoom stays between 0.016 and 1.6.
    const qreal real = qreal(logicalDpiY()) / m_dpi;
    zoom = qBound(kLeastZoom * real, zoom, kMostZoom * real);
    // Taken before m_zoom changes, as ViewCentre reckons with the old zoom; the same spot then
    // stays in the middle.
    const QPointF centre = ViewCentre();
    m_zoom = zoom;
    UpdateBars(centre);
}

void PreviewPages::FitCurrent()
{
    if (m_pages == 0)
        return;
    // The current page, or its row side by side, fills the view but for a narrow margin.
    QRectF target = ItemRect(m_current);
    if (m_facing) {
        // An odd page has its partner to the right, an even one to the left: 3 goes with 4, and 4
        // with 3. A last odd page has none and is fitted alone.
        const int partner = m_current % 2 == 1 ? m_current + 1 : m_current - 1;
        if (partner <= m_pages)
            target |= ItemRect(partner);
    }
    const QSize view = viewport()->size() - QSize(4, 4);
    if (view.width() <= 0 || view.height() <= 0)
        return;
    // The smaller ratio lets both width and height fit. The limits of SetZoom do not apply here.
    m_zoom = qMin(view.width() / target.width(), view.height() / target.height());
    UpdateBars(target.center());
}

void PreviewPages::setCurrentPage(int page)
{
    if (page < 1 || page > m_pages)
        return;
    m_current = page;
    if (m_fit)
        CentreOn(ItemRect(page).center());
    else {
        // The page's top left corner a little inside the view's.
        const QPointF corner =
            (ItemRect(page).topLeft() + QPointF(m_border, m_border) - SceneRect().topLeft()) *
            m_zoom;
        horizontalScrollBar()->setValue(int(corner.x()) - 10);
        verticalScrollBar()->setValue(int(corner.y()) - 10);
        viewport()->update();
    }
    // Moving the bars runs UpdateCurrent, which may have chosen another page, for instance where
    // the last pages cannot reach the top of the view. The page asked for wins, and the last
    // signal reports it.
    m_current = page;
    emit previewChanged();
}

void PreviewPages::setFacingPages(bool facing)
{
    // Set before anything is measured, as ItemRect and SceneRect depend on it.
    m_facing = facing;
    m_cache.clear();
    if (m_fit)
        FitCurrent();
    else
        UpdateBars(ItemRect(m_current).center());
    emit previewChanged();
}

void PreviewPages::zoomIn()
{
    // A zoom chosen by hand survives later resizes; only fitInView brings the fitting back.
    m_fit = false;
    SetZoom(m_zoom * 1.1);
}

void PreviewPages::zoomOut()
{
    m_fit = false;
    SetZoom(m_zoom / 1.1);
}

void PreviewPages::fitInView()
{
    m_fit = true;
    FitCurrent();
}

void PreviewPages::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fit)
        FitCurrent();
    else
        UpdateBars(ItemRect(m_current).center());
}

// The offsets are not needed: the viewport is repainted whole from the new bar values.
void PreviewPages::scrollContentsBy(int, int)
{
    viewport()->update();
    UpdateCurrent();
}

std::vector<int> PreviewPages::ShownPages() const
{
    std::vector<int> shown;
    const QRectF view(Origin(), QSizeF(viewport()->size()) / m_zoom);
    const qreal rowHeight = m_paper.height() + 2 * m_border;
    const int columns = m_facing ? 2 : 1;
    // The first row starts one border above 0, hence the border added. With rows 7576 high and a
    // border of 280, a view from 7400 to 15000 gives rows 1 and 2. A centred scene starts below
    // the view's top, which would give a negative row.
    const int firstRow = qMax(0, int(std::floor((view.top() + m_border) / rowHeight)));
    const int lastRow = int(std::floor((view.bottom() + m_border) / rowHeight));
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int page = row * columns + column + 1;
            // The view may reach below the last row, or the last row may be half filled.
            if (page >= 1 && page <= m_pages)
                shown.push_back(page);
        }
    }
    return shown;
}

void PreviewPages::UpdateCurrent()
{
    // The page that takes the most of the view; of two alike, the earlier.
    const QRectF view(Origin(), QSizeF(viewport()->size()) / m_zoom);
    int best = m_current;
    qreal bestArea = 0;
    for (const int page : ShownPages()) {
        const QRectF overlap = ItemRect(page) & view;
        const qreal area = overlap.width() * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = page;
        }
    }
    if (best != m_current) {
        m_current = best;
        emit previewChanged();
    }
}

namespace {

// One page onto an image of the printer's resolution, the part of the paper given filling it;
// the margins look washed out, as on screen they are not paper the printer reaches.
void Render(QImage& image, QRectF part, QSize paper, QRect printable, int dpi,
            const PreviewPages::DrawPage& draw, int page)
{
    // 600 dpi become 23622 dots per metre. The image reports the printer's resolution whatever its
    // size in pixels, so text sized in points keeps its proportion to the paper.
    const int perMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    // Painter coordinates are now printer pixels of the paper, with the part's top left at the
    // image's corner.
    painter.scale(image.width() / part.width(), image.height() / part.height());
    painter.translate(-part.topLeft());
    painter.save();
    painter.translate(printable.topLeft());
    draw(painter, page);
    painter.restore();
    // The path's odd-even filling leaves out the inner rectangle, so only the ring between paper
    // and printable area is whitened.
    QPainterPath margins;
    margins.addRect(QRectF(QPointF(0, 0), QSizeF(paper)));
    margins.addRect(printable);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 180));
    painter.drawPath(margins);
}

} // namespace

// The size is in device pixels, so a new zoom asks for a new image. The reference points into
// m_cache and holds only until that entry is dropped or the cache cleared.
const QImage& PreviewPages::PageImage(int page, QSize size, qreal ratio)
{
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->page == page && it->size == size) {
            m_cache.splice(m_cache.begin(), m_cache, it);
            return m_cache.front().image;
        }
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        Render(image, QRectF(QPointF(0, 0), QSizeF(m_paper)), m_paper, m_printable, m_dpi, m_draw,
               page);
    image.setDevicePixelRatio(ratio);
    m_cache.push_front({page, size, image});
    qint64 bytes = 0;
    // The newest entry stays whatever its size. Dropped images still count in the sum, so once the
    // limit is passed all older ones go too. Pages of 1000 by 1414 take 5,656,000 bytes each: five
    // stay, a sixth is dropped.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        bytes += it->image.sizeInBytes();
        if (it != m_cache.begin() && bytes > kCacheBytes)
            it = m_cache.erase(it);
        else
            ++it;
    }
    return m_cache.front().image;
}

void PreviewPages::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::gray);
    if (m_pages == 0)
        return;
    const QPointF origin = Origin();
    const qreal ratio = viewport()->devicePixelRatioF();
    const QRectF paperRect(QPointF(0, 0), QSizeF(m_paper));
    for (const int page : ShownPages()) {
        const QPointF at = ItemRect(page).topLeft() + QPointF(m_border, m_border);
        painter.save();
        painter.scale(m_zoom, m_zoom);
        painter.translate(at - origin);
        // The shadow at the right and below.
        const qreal shadow = paperRect.width() / 100;
        const QRectF right(paperRect.topRight() + QPointF(0, shadow),
                           paperRect.bottomRight() + QPointF(shadow, 0));
        QLinearGradient rightFade(right.topLeft(), right.topRight());
        rightFade.setColorAt(0, QColor(0, 0, 0, 255));
        rightFade.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(right, rightFade);
        const QRectF below(paperRect.bottomLeft() + QPointF(shadow, 0),
                           paperRect.bottomRight() + QPointF(0, shadow));
        QLinearGradient belowFade(below.topLeft(), below.bottomLeft());
        belowFade.setColorAt(0, QColor(0, 0, 0, 255));
        belowFade.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(below, belowFade);
        const QRectF corner(paperRect.bottomRight(),
                            paperRect.bottomRight() + QPointF(shadow, shadow));
        QRadialGradient cornerFade(corner.topLeft(), shadow, corner.topLeft());
        cornerFade.setColorAt(0, QColor(0, 0, 0, 255));
        cornerFade.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(corner, cornerFade);
        // The images already have the screen's size, so they are drawn in plain view coordinates.
        painter.restore();

        // The paper in device pixels of the screen: drawn whole and kept, or where it is
        // very large only as far as it shows.
        const QRectF onView((at - origin) * m_zoom, QSizeF(m_paper) * m_zoom);
        const QSize pixels = (onView.size() * ratio).toSize();
        if (pixels.isEmpty())
            continue;
        // Multiplied in 64 bits, as the product can pass the range of int. Paper of 4960 by 7016
        // at zoom 1 has 34,799,360 pixels and is drawn in part.
        if (qint64(pixels.width()) * pixels.height() <= kWholePage) {
            painter.drawImage(onView.topLeft(), PageImage(page, pixels, ratio));
        } else {
            const QRectF shown = onView & QRectF(viewport()->rect());
            // ShownPages counts the border too, so the paper itself may lie outside the view.
            if (shown.isEmpty())
                continue;
            // Back to printer pixels, counted from the paper's own corner. This image depends on
            // the scroll position and is not kept.
            const QRectF part((shown.topLeft() - onView.topLeft()) / m_zoom, shown.size() / m_zoom);
            QImage image((shown.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                continue;
            Render(image, part, m_paper, m_printable, m_dpi, m_draw, page);
            image.setDevicePixelRatio(ratio);
            painter.drawImage(shown.topLeft(), image);
        }
    }
}

void PreviewPages::mousePressEvent(QMouseEvent* event)
{
    // The pages follow the mouse while its button is held, as a hand moves paper.
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragFrom = event->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void PreviewPages::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) {
        const QPoint now = event->position().toPoint();
        const QPoint moved = now - m_dragFrom;
        // Each move counts from the last one, so after a bar has reached its end, turning back
        // moves the pages at once.
        m_dragFrom = now;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void PreviewPages::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        viewport()->setCursor(Qt::OpenHandCursor);
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}
