// The preview of the background dialog: the fill colour and the picture, tiled or centred, at
// most 90 pixels a side so that the pattern shows within the small preview.
#pragma once

#include "designer/MaskenHintergrund.h"

#include <QWidget>

class QPainter;

// The size a picture is drawn at in the preview; a side as large as the main window's
// (reference) takes the preview's instead.
QSize PreviewPictureSize(const QSize& picture, const QSize& preview, const QSize& reference);

void DrawBackgroundPreview(QPainter& painter, const QRect& rect, const MaskenHintergrund& values,
                           const QSize& reference);

class HintergrundVorschau : public QWidget
{
    Q_OBJECT

public:
    explicit HintergrundVorschau(QWidget* parent = nullptr);
    void SetValues(const MaskenHintergrund& values);
    QSize sizeHint() const override { return {220, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MaskenHintergrund m_values;
};
