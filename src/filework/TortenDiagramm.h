// The pie chart of the record page: deleted against other records as a tilted disc with a rim,
// each slice labelled with its percentage.
#pragma once

#include <QRect>
#include <QWidget>

// Where the disc of a chart of the given size lies: room for a line of text above it and below
// its rim of the given depth.
QRectF PieDisc(QSize area, int textHeight, int depth);
// Where a slice's label of the given size goes: beside the middle of the slice (its angle in
// radians), or above or below the disc where the room beside it is too narrow; always inside
// the chart.
QRect PieLabelBox(const QRectF& disc, int depth, double middle, QSize label, QSize area);

class TortenDiagramm : public QWidget
{
    Q_OBJECT

public:
    TortenDiagramm(qint64 deleted, qint64 all, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {220, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_deleted;
    qint64 m_all;
};
