// The map of the lookup: the places of the place-name database as points on a plane that can
// be zoomed and moved, the markers of addresses, and a route of one straight leg ("Luftlinie")
// from the start to the destination. It prints as it is shown.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QPainter;

class KartenAnsicht : public QWidget
{
    Q_OBJECT

public:
    explicit KartenAnsicht(QWidget* parent = nullptr);

    // The places, each with the postal code it is labelled with once the view is close enough.
    void SetPoints(std::vector<std::pair<QString, QPoint>> points);
    void AddMarker(int number, QPoint at, const QString& label);
    void RemoveMarker(int number);
    bool HasMarker(int number) const { return m_markers.count(number) != 0; }
    // The straight leg between start and destination, the start labelled with its name; none
    // to clear it.
    void SetRoute(std::optional<std::pair<QPoint, QPoint>> route,
                  const QString& startName = QString());
    bool HasRoute() const { return m_route.has_value(); }

    void ShowAll();
    void ZoomIn();
    void ZoomOut();
    void LastView();
    void Print();
    // The whole plane or the view in use, in map coordinates.
    QRectF View() const { return m_view; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Marker
    {
        QPoint at;
        QString label;
    };
    void Draw(QPainter& painter, const QRect& area) const;
    void SetView(const QRectF& view);
    QRectF Bounds() const;

    std::vector<std::pair<QString, QPoint>> m_points;
    std::map<int, Marker> m_markers;
    std::optional<std::pair<QPoint, QPoint>> m_route;
    QString m_startName;
    QRectF m_view;
    std::vector<QRectF> m_history;
    QPoint m_dragFrom;
};
