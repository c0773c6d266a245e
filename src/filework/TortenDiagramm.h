// The pie chart of the record page: deleted against other records as a tilted disc with a rim,
// each slice labelled with its percentage.
#pragma once

#include <QWidget>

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
