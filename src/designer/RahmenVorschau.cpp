/*
 * Paints a small sample page with its frame. SetFrame() stores the frame and requests a repaint;
 * paintEvent() converts the width to pixels and hands everything to DrawFramePreview(). That
 * function first works out how much room bars and shadow leave for the content, then fills the
 * content and its dummy text, and draws the frame last, by type and mode.
 */
#include "designer/RahmenVorschau.h"

#include "designer/RahmenZeichnung.h"
#include "foundation/Drawing.h"

#include <QPainter>

namespace {

// Lines standing for text, one in each line's place: thin and in the text's colour softened
// towards the fill, so that they read as lines of a page and not as a block of bars.
void DummyText(QPainter& painter, const QRect& content, const QColor& text, const QColor& fill,
               bool table)
{
    const int height = content.height(), width = content.width();
    if (height < 10)
        return;
    const auto mix = [](int a, int b) { return (a + b) / 2; };
    const QColor color(mix(text.red(), fill.red()), mix(text.green(), fill.green()),
                       mix(text.blue(), fill.blue()));
    // Lines are 6 pixels apart, the first 4 below the top: a height of 28 gives four, at 4, 10, 16
    // and 22.
    for (int i = 0; 6 * i + 10 <= height; ++i) {
        int x = 4, length = width - 8;
        if (!table && i == 0) {
            x = width / 3 + 4;
            length = width * 2 / 3 - 8;
        } else if (!table && 6 * i + 16 > height) {
            // Reached when a further line would no longer fit, so the last line ends short like
            // that of a paragraph.
            length = width * 2 / 3 - 8;
        }
        if (length > 0)
            painter.fillRect(content.left() + x, content.top() + 4 + 6 * i, length, 1, color);
    }
}

} // namespace

void DrawFramePreview(QPainter& painter, const QRect& rect, const RahmenWerte& frame, int w,
                      const QColor& fill, const QColor& text, RahmenModus mode)
{
    const bool table = mode == RahmenModus::Tabelle;
    const bool lined = (frame.type == RahmenTyp::Kasten || frame.type == RahmenTyp::Schattiert);
    // A valid shadow closes the box on all four sides, while the frame's own flags go on telling
    // where the shadow falls. With invalid sides only the chosen bars are drawn, without a shadow.
    const bool shaded = frame.type == RahmenTyp::Schattiert && ValidShadowSides(frame) && !table;
    const bool top = shaded || frame.top, bottom = shaded || frame.bottom;
    const bool left = shaded || frame.left, right = shaded || frame.right;

    QRect content = rect.adjusted(5, 5, -5, -5);
    if (lined && !table) {
        // Makes room for the bars, then for a shadow 2w wide. With w = 3, a content of 150 x 110
        // shrinks to 144 x 104 and then to 138 x 98; a shadow at the left or top also moves it 6
        // pixels away from that side.
        content.adjust(left ? w : 0, top ? w : 0, right ? -w : 0, bottom ? -w : 0);
        if (shaded) {
            content.setWidth(content.width() - 2 * w);
            content.setHeight(content.height() - 2 * w);
            if (frame.left)
                content.translate(2 * w, frame.top ? 2 * w : 0);
            else if (frame.top)
                content.translate(0, 2 * w);
        }
    }
    painter.fillRect(content, fill);
    DummyText(painter, content, text, fill, table);

    const QPalette palette;
    const QColor color = GetStandardColor(frame.colorIndex);
    switch (frame.type) {
    case RahmenTyp::Ohne:
        return;
    case RahmenTyp::Vertieft:
        // The edge lies one pixel outside the content, within the margin of 5 taken off above.
        // Raised differs only in swapping dark and light.
        DrawEdge(painter, content.adjusted(-1, -1, 1, 1), palette.color(QPalette::Dark),
                 palette.color(QPalette::Light));
        return;
    case RahmenTyp::Erhoeht:
        DrawEdge(painter, content.adjusted(-1, -1, 1, 1), palette.color(QPalette::Light),
                 palette.color(QPalette::Dark));
        return;
    default:
        break;
    }
    // A table's lines run on the content's own edge, one pixel thin whatever w is, so no room was
    // reserved for them.
    if (table) {
        painter.setPen(color);
        const QRect& r = content;
        if (frame.top)
            painter.drawLine(r.topLeft(), r.topRight());
        if (frame.bottom)
            painter.drawLine(r.bottomLeft(), r.bottomRight());
        if (frame.left)
            painter.drawLine(r.topLeft(), r.bottomLeft());
        if (frame.right)
            painter.drawLine(r.topRight(), r.bottomRight());
        return;
    }
    // The bars lie in the strips reserved around the content; the side bars run past the
    // horizontal ones so that the corners are closed.
    const int outerTop = content.top() - (top ? w : 0);
    const int outerHeight = content.height() + (top ? w : 0) + (bottom ? w : 0);
    if (top)
        painter.fillRect(content.left(), content.top() - w, content.width(), w, color);
    // QRect::bottom() is the last row inside the rectangle, so the bar starts one below it;
    // right() works the same way.
    if (bottom)
        painter.fillRect(content.left(), content.bottom() + 1, content.width(), w, color);
    if (left)
        painter.fillRect(content.left() - w, outerTop, w, outerHeight, color);
    if (right)
        painter.fillRect(content.right() + 1, outerTop, w, outerHeight, color);
    if (!shaded)
        return;
    // The outer edge of the bars. With w = 2 and a shadow at the right and bottom, the right strip
    // starts 4 below the box's top and ends 4 below its bottom, and the bottom strip is shifted 4
    // to the right, so the two meet in the corner.
    const QRect box(content.left() - w, outerTop, content.width() + 2 * w, outerHeight);
    const QColor half(color.red() / 2, color.green() / 2, color.blue() / 2);
    const int s = 2 * w;
    // Along the two chosen sides, outside the box, starting 2w from the far corner.
    if (frame.right)
        painter.fillRect(box.right() + 1, frame.bottom ? box.top() + s : box.top() - s, s,
                         box.height(), half);
    if (frame.left)
        painter.fillRect(box.left() - s, frame.bottom ? box.top() + s : box.top() - s, s,
                         box.height(), half);
    if (frame.bottom)
        painter.fillRect(frame.right ? box.left() + s : box.left() - s, box.bottom() + 1,
                         box.width(), s, half);
    if (frame.top)
        painter.fillRect(frame.right ? box.left() + s : box.left() - s, box.top() - s, box.width(),
                         s, half);
}

RahmenVorschau::RahmenVorschau(const QColor& fill, const QColor& text, RahmenModus mode,
                               QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
    , m_text(text)
    , m_mode(mode)
{
    setMinimumSize(160, 120);
}

void RahmenVorschau::SetFrame(const RahmenWerte& frame)
{
    m_frame = frame;
    update();
}

int RahmenVorschau::WidthInPixels(const RahmenWerte& frame) const
{
    // Here 254 units make an inch, and adding 127 rounds to the nearest pixel: width 10 at 96 dpi
    // gives (960 + 127) / 254 = 4. Width 1 would round to 0, so at least one pixel is kept.
    if (m_mode == RahmenModus::Format && frame.type != RahmenTyp::Ohne)
        return std::max(1, (frame.width * logicalDpiX() + 127) / 254);
    // In the other modes the width is used as pixels directly.
    return frame.width;
}

void RahmenVorschau::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawFramePreview(painter, rect(), m_frame, WidthInPixels(m_frame), m_fill, m_text, m_mode);
}
