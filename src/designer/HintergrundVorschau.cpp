/*
 * Paints a background's fill and picture at a reduced size into a small framed widget. SetValues
 * stores the values and asks for a repaint. paintEvent then takes the main window's size as the
 * reference and hands both to DrawBackgroundPreview, which draws the fill first and the picture
 * over it.
 */
#include "designer/HintergrundVorschau.h"

#include <QPainter>

namespace {

constexpr int MaxSide = 90;

// Width and height are judged apart, so proportions can change: with reference 1920 x 1080 and
// preview 220 x 160, a 1920 x 100 picture is drawn 220 x 90.
int Side(int picture, int preview, int reference)
{
    if (reference > 0 && picture >= reference)
        return preview;
    return std::min(picture, MaxSide);
}

} // namespace

QSize PreviewPictureSize(const QSize& picture, const QSize& preview, const QSize& reference)
{
    return {Side(picture.width(), preview.width(), reference.width()),
            Side(picture.height(), preview.height(), reference.height())};
}

void DrawBackgroundPreview(QPainter& painter, const QRect& rect, const MaskenHintergrund& values,
                           const QSize& reference)
{
    const bool valid = !values.picture.isNull();
    const bool tiled = values.pictureMode == MaskenHintergrund::Gekachelt;
    // A tiled picture gets no fill beneath it; in tiled mode without a picture the fill still
    // shows.
    if (values.fillOn && (!valid || !tiled))
        painter.fillRect(rect, values.fillColor);
    if (values.pictureMode == MaskenHintergrund::KeinBild || !valid)
        return;
    const QSize size = PreviewPictureSize(values.picture.size(), rect.size(), reference);
    // A side of 0 would keep the tile loops below from ever advancing.
    if (size.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect);
    if (tiled) {
        for (int x = rect.left(); x <= rect.right(); x += size.width())
            for (int y = rect.top(); y <= rect.bottom(); y += size.height())
                painter.drawImage(QRect(QPoint(x, y), size), values.picture);
    } else {
        QRect target(QPoint(0, 0), size);
        target.moveCenter(rect.center());
        painter.drawImage(target, values.picture);
    }
    painter.restore();
}

HintergrundVorschau::HintergrundVorschau(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(180, 130);
}

void HintergrundVorschau::SetValues(const MaskenHintergrund& values)
{
    m_values = values;
    update();
}

void HintergrundVorschau::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QSize reference;
    // Without a parent window the reference stays invalid (-1 x -1), so Side just caps the picture
    // at MaxSide.
    if (QWidget* main = window()->parentWidget())
        reference = main->window()->size();
    DrawBackgroundPreview(painter, rect(), m_values, reference);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
