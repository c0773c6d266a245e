// A zoom lens over a view's picture: while the left button is held, the view is frozen as an
// image and a square or round lens that follows the mouse shows the part under it enlarged.
// Releasing the button removes the lens and lets the view repaint. Lens size, enlargement and
// shape are the user's "ZoomVorschau" settings.
#pragma once

#include <QPixmap>
#include <QWidget>

class Settings;

class LMagnifierWnd : public QWidget
{
    Q_OBJECT

public:
    // A child of the view it magnifies; hidden until Start.
    explicit LMagnifierWnd(QWidget* owner);

    // "ZoomVorschauKreis", "ZoomVorschauGroesse" and "ZoomVorschauZoom" of the user's section.
    void LoadSettings(const Settings& settings, QStringView userSection);
    void SetLens(int size, int zoomTenths, bool round);
    int LensSize() const { return m_size; }
    int Zoom() const { return m_zoom; }
    bool IsRound() const { return m_round; }

    // Where the lens may go (the owner's client area as a rule).
    void SetBounds(const QRect& bounds) { m_bounds = bounds; }
    // Freezes the owner and shows the lens at point (owner coordinates) while the button is held.
    void Start(const QPoint& point);
    bool IsActive() const { return m_active; }

    // The lens of side size around point, kept inside bounds.
    static QRect LensRect(const QPoint& point, int size, const QRect& bounds);
    // The part of the picture that the lens shows, kept inside bounds.
    static QRect SourceSquare(const QPoint& centre, int size, int zoom, const QRect& bounds);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect m_bounds;
    QPoint m_centre;
    QPixmap m_snapshot;
    bool m_active = false;
    bool m_round = false;
    int m_zoom = 20;  // tenths
    int m_size = 140; // pixels
};
