// The picture window's canvas: the picture at the zoom chosen, a frame dragged with the left
// button that crop works on, and the magnifier with Shift and the left button.
#pragma once

#include <QImage>
#include <QWidget>

class LMagnifierWnd;

class BildView : public QWidget
{
    Q_OBJECT

public:
    explicit BildView(QWidget* parent = nullptr);

    void SetImage(const QImage& image);
    // Percent; the widget takes the picture's size at that zoom.
    void SetZoom(int percent);
    int Zoom() const { return m_zoom; }
    // The zoom at which the picture fits into the size.
    int FitZoom(const QSize& room) const;

    // The frame dragged over the picture, in its pixels; empty when there is none.
    QRect Selection() const { return m_selection; }
    void ClearSelection();
    void ReloadMagnifierSettings();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QSize sizeHint() const override;

private:
    QPoint ToImage(const QPoint& point) const;
    QRect ToView(const QRect& rect) const;

    QImage m_image;
    int m_zoom = 100;
    QRect m_selection;
    QPoint m_anchor;
    bool m_dragging = false;
    LMagnifierWnd* m_magnifier = nullptr;
};
