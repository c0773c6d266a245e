// The pages of the print preview on grey, one below the other or two side by side, each with its
// shadow. A page is drawn only when it comes into view, at the zoom shown, and only the few
// nearest the current one are kept, so a printout of many thousand pages costs what a few do.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>

#include <functional>
#include <list>
#include <vector>

class PreviewPages : public QAbstractScrollArea
{
    Q_OBJECT

public:
    // Draws one page (from 1) into a painter whose origin is the printable area's top left.
    using DrawPage = std::function<void(QPainter&, int page)>;

    // paper: the sheet in device pixels of the printer; printable: the area on it drawn into;
    // dpi: the printer's resolution, which the painter's device reports to the drawing.
    PreviewPages(QSize paper, QRect printable, int dpi, int pages, DrawPage draw, QWidget* parent);

    int pageCount() const { return m_pages; }
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);
    // Side by side, pages 1 and 2 share the first row, 3 and 4 the next and so on.
    void setFacingPages(bool facing);
    void zoomIn();
    void zoomOut();
    void fitInView();

signals:
    void previewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // In printer pixels: a page's place with its border, the paper at (0, 0) of it.
    QRectF ItemRect(int page) const;
    QRectF SceneRect() const;
    // The scene point shown at the viewport's top left.
    QPointF Origin() const;
    void UpdateBars(QPointF centre);
    QPointF ViewCentre() const;
    void SetZoom(qreal zoom);
    void FitCurrent();
    void CentreOn(QPointF scenePoint);
    // The pages the view shows a part of, in order.
    std::vector<int> ShownPages() const;
    void UpdateCurrent();
    const QImage& PageImage(int page, QSize size, qreal ratio);

    QSize m_paper;
    QRect m_printable;
    int m_dpi;
    int m_pages;
    DrawPage m_draw;
    qreal m_border;
    bool m_facing = false;
    bool m_fit = true;
    qreal m_zoom = 0.1; // view pixels per printer pixel
    int m_current = 1;
    QPoint m_dragFrom;
    bool m_dragging = false;

    struct Cached
    {
        int page;
        QSize size;
        QImage image;
    };
    std::list<Cached> m_cache; // the last used first
};
