// The live preview of the frame dialog: a sheet with lines of dummy text in the fill and text
// colours of the object, inside the frame as the designer will draw it.
#pragma once

#include "designer/RahmenWerte.h"

#include <QWidget>

class QPainter;

// Draws the preview into the rectangle; widthPixels is the frame's width on the screen.
void DrawFramePreview(QPainter& painter, const QRect& rect, const RahmenWerte& frame,
                      int widthPixels, const QColor& fill, const QColor& text, RahmenModus mode);

class RahmenVorschau : public QWidget
{
    Q_OBJECT

public:
    RahmenVorschau(const QColor& fill, const QColor& text, RahmenModus mode,
                   QWidget* parent = nullptr);
    void SetFrame(const RahmenWerte& frame);
    // The width on the screen: print formats give it in tenths of a millimetre.
    int WidthInPixels(const RahmenWerte& frame) const;
    QSize sizeHint() const override { return {200, 150}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RahmenWerte m_frame;
    QColor m_fill;
    QColor m_text;
    RahmenModus m_mode;
};
