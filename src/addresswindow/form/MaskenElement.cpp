/*
 * Paints the static elements of a mask from a copy of their mask object. Draw fills the inner
 * rectangle, lets the method for the element's kind paint its content, and puts the border on
 * last, so that it lies over fill and picture. InnerRect and DrawBorder belong together: the first
 * leaves the room in which the second paints flat bars and shadow, so a change to one needs the
 * same change in the other. The picture and its path are the state that changes after
 * construction; the frame style is parsed once.
 */
#include "addresswindow/form/MaskenElement.h"

#include "addresswindow/fields/FieldStyle.h"
#include "foundation/Drawing.h"

#include <QApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPalette>

namespace {

// Turns the mask's frame entry into the style number: "Y" gives the sunken frame, " 3 " gives 3,
// and an empty or unreadable entry gives 0, no frame.
int BorderStyleOf(const QString& frame)
{
    const QString style = frame.trimmed().toUpper();
    if (style == u"Y")
        return 1;
    bool ok = false;
    const int value = style.toInt(&ok);
    return ok ? value : 0;
}

// The object's text colour counts only together with a font name; without one the text is black.
QColor TextColorOf(const MaskObject& object)
{
    return object.fontName.trimmed().isEmpty() ? QColor(Qt::black) : object.textColor;
}

// The mean colour of the picture's outer pixels, which a frame drawn at its edge lies on.
QColor EdgeColourOf(const QImage& picture)
{
    const int w = picture.width(), h = picture.height();
    // An empty picture gives an invalid colour; past this point count cannot be zero at the
    // division.
    if (w == 0 || h == 0)
        return {};
    double red = 0, green = 0, blue = 0;
    int count = 0;
    const auto add = [&](int x, int y) {
        const QRgb pixel = picture.pixel(x, y);
        red += qRed(pixel);
        green += qGreen(pixel);
        blue += qBlue(pixel);
        ++count;
    };
    constexpr int kSamples = 32;
    for (int i = 0; i < kSamples; ++i) {
        // The samples run from the first to the last pixel of each side: a picture 311 wide is
        // read at x = 0, 10, 20 and so on to 310. A side shorter than 32 pixels has some pixels
        // read more than once, which the mean bears.
        const int x = i * (w - 1) / (kSamples - 1), y = i * (h - 1) / (kSamples - 1);
        add(x, 0);
        add(x, h - 1);
        add(0, y);
        add(w - 1, y);
    }
    return QColor(int(red / count), int(green / count), int(blue / count));
}

// The two sides of a sunken or raised frame over a field of this colour. The light side is
// lighter than the field, the shadow darker, so that the edge reads the same on the window's
// grey, on a dark colour and on a picture; over a field already near white the light side can
// only be a pale shade, else the field's edge would vanish there and look cut off.
struct Edges
{
    QColor light, shadow;
};

Edges EdgesOver(const QColor& field)
{
    const QPalette palette = QApplication::palette();
    const QColor light = palette.color(QPalette::Light);
    const QColor mid = palette.color(QPalette::Mid);
    const int lightness = field.lightness();
    constexpr int kSeen = 12; // the least step in lightness that reads as an edge
    Edges edges{light, mid};
    // With a light shade of lightness 255, a field of 250 is only 5 away, so this side becomes a
    // little darker than the field instead. At 243 the distance is 12 and the palette's shade
    // stays.
    if (light.lightness() - lightness < kSeen)
        edges.light = field.darker(112);
    // The shadow needs three times the step, 36: with a mid shade of lightness 160, a field of 190
    // gets a shadow derived from its own colour, one of 200 keeps the palette's.
    if (lightness - mid.lightness() < 3 * kSeen)
        edges.shadow = field.darker(170);
    return edges;
}

} // namespace

MaskenElement::MaskenElement(const MaskObject& object)
    : m_object(object)
    , m_border(BorderStyleOf(object.frame))
{
    m_object.text = object.text.trimmed();
    // Only a fixed picture is loaded here. A picture field starts empty, and its picture has to be
    // given through LoadPicture or ShowImage. A file that fails to load just leaves the element
    // without a picture.
    if (object.kind == MaskKind::Picture && !m_object.text.isEmpty())
        LoadPicture(m_object.text);
}

MaskenElement::MaskenElement(const MaskObject& object, QImage picture)
    : m_object(object)
    , m_border(BorderStyleOf(object.frame))
    , m_picture(std::move(picture))
{
    m_object.text = object.text.trimmed();
    // Without a picture the path stays empty too, even if the object names one.
    if (!m_picture.isNull())
        m_picturePath = m_object.text;
}

bool MaskenElement::LoadPicture(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ReleasePicture();
        return true;
    }
    QImageReader reader(path);
    // Turns the picture as its metadata asks, so the width and height used for scaling are those
    // of the upright picture.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    // The old picture is dropped on failure as well, so that an element never goes on showing the
    // picture of an earlier path.
    if (image.isNull()) {
        ReleasePicture();
        return false;
    }
    m_picture = std::move(image);
    m_picturePath = path;
    return true;
}

void MaskenElement::ReleasePicture()
{
    m_picture = QImage();
    m_picturePath.clear();
}

QFont MaskenElement::DrawingFont() const
{
    return FieldStyle::DrawingFont(m_object);
}

QRect MaskenElement::InnerRect() const
{
    const QRect rect = m_object.rect;
    // A group frame gets its full rectangle whatever its style, because it draws its own lines
    // along the edge.
    if (m_border == 0 || m_object.kind == MaskKind::GroupFrame)
        return rect;
    int x = rect.left(), y = rect.top(), a = rect.width(), d = rect.height();
    // DrawBorder limits the width in the same way; the two have to agree on it.
    int b = qMax(0, m_object.borderWidth);
    bool top = m_object.borderTop, bottom = m_object.borderBottom, left = m_object.borderLeft,
         right = m_object.borderRight;
    // Styles 1, 2 and 4 take room on all four sides; the object's side flags decide only for the
    // others. Styles 1 and 2 also ignore the object's width and take one pixel.
    if (m_border == 1 || m_border == 2) {
        b = 1;
        top = bottom = left = right = true;
    } else if (m_border == 4) {
        top = bottom = left = right = true;
    }
    if (top) {
        y += b;
        d -= b;
    }
    if (bottom)
        d -= b;
    if (left) {
        x += b;
        a -= b;
    }
    if (right)
        a -= b;
    if (m_border == 4) {
        // Room for the shadow, on the side its corner names.
        a -= 2 * b;
        d -= 2 * b;
        // In style 4 the side flags name the shadow's corner. A rectangle of 100 x 50 at 0,0 with
        // width 2 and the flags left and top gives 92 x 42 at 6,6: the shadow takes 0 to 4, the
        // bar 4 to 6. For right and bottom the origin stays at 2,2, as the shadow lies behind the
        // far edges.
        const bool l = m_object.borderLeft, t = m_object.borderTop, r = m_object.borderRight,
                   bo = m_object.borderBottom;
        if (l && bo)
            x += 2 * b;
        else if (l && t) {
            x += 2 * b;
            y += 2 * b;
        } else if (r && t)
            y += 2 * b;
    }
    // A rectangle too small for its border comes out empty, not negative, and Draw then leaves the
    // border out.
    return QRect(x, y, qMax(0, a), qMax(0, d));
}

void MaskenElement::Draw(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool frame = m_object.kind == MaskKind::GroupFrame;
    const int inset = m_border == 0 || frame ? 0 : 4;
    const QRect inner = InnerRect();
    if (m_object.type == 0 && !frame)
        painter.fillRect(inner, m_object.fillColor);
    // Pen and font are set before the content is drawn, because the label and the group frame
    // measure with the painter's own font.
    painter.setPen(TextColorOf(m_object));
    painter.setFont(DrawingFont());

    QRect bordered = inner;
    // What the frame lies on: the fill, the form's grey where the element is transparent, or
    // the picture where it reaches the frame.
    QColor under =
        m_object.type == 0 ? m_object.fillColor : QApplication::palette().color(QPalette::Window);
    switch (m_object.kind) {
    case MaskKind::Label:
        DrawLabel(painter, inner, inset);
        break;
    case MaskKind::GroupFrame:
        DrawGroupFrame(painter);
        break;
    case MaskKind::Picture:
    case MaskKind::PictureField: {
        const QRect drawn = DrawPicture(painter, inner);
        // With this alignment the border hugs the picture instead of the element: a square picture
        // in an area of 200 x 100 gets a frame of 100 x 100. When no picture was drawn, the
        // rectangle is invalid and no border appears.
        if (m_object.decimals == 3)
            bordered = drawn;
        // The picture's edge colour counts only if the picture reaches the border on every side;
        // otherwise the border lies on the fill or the window colour.
        if (drawn.isValid() && drawn.contains(bordered))
            under = EdgeColourOf(m_picture);
        break;
    }
    default:
        break;
    }
    if (m_border != 0 && !frame && bordered.isValid())
        DrawBorder(painter, bordered, under);
    painter.restore();
}

void MaskenElement::DrawLabel(QPainter& painter, const QRect& inner, int inset) const
{
    const QString& text = m_object.text;
    if (text.isEmpty())
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    // Measured from the umlaut's dots to the descender, so that neighbouring lines do not touch.
    const int lineHeight = metrics.boundingRect(QStringLiteral("Üg")).height();
    const int x = inner.left(), y = inner.top(), a = inner.width();
    // A label lower than one line of its font still shows that line: drawn at the height of an
    // edit field with its frame, it would otherwise stand empty.
    const int height = qMax(inner.height() - 2 * inset, lineHeight);
    // The fitted text comes back as one string with character 30 between its lines. Empty lines
    // are dropped, and the lines after them move up.
    const QStringList lines = FitWordsToWidth(metrics, text, a - 2 * inset, height, Ellipsis::AtEnd)
                                  .split(QChar(char16_t(30)), Qt::SkipEmptyParts);
    // A framed label too low for its line below the inset centres the line between the frame's
    // lines, which would otherwise cross its letters' descenders.
    int above = inset;
    // With an inset of 4, a line of 16 and an inner height of 18, 4 + 16 exceeds 17, so the text
    // starts 1 pixel down instead of 4.
    if (inset > 0 && inset + lineHeight > inner.height() - 1)
        above = qMax(1, (inner.height() - lineHeight) / 2);
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        // Trailing blanks would push centred and right-aligned text to the left and add empty
        // words to a justified line.
        while (line.endsWith(u' '))
            line.chop(1);
        const int top = y + above + i * lineHeight;
        const int width = metrics.horizontalAdvance(line);
        switch (m_object.decimals) {
        case 1:
            painter.drawText(QPoint(x + (a - width) / 2, top + metrics.ascent()), line);
            break;
        case 2:
            painter.drawText(QPoint(x + a - inset - width, top + metrics.ascent()), line);
            break;
        case 3: {
            // Every line, the last one too, runs from inset to inset.
            const QStringList words = line.split(u' ');
            const int n = int(words.size());
            // Three words of 132 pixels together in a width of 200 with inset 4 get gaps of (192 -
            // 132) / 2 = 30. The qMax keeps a single word from dividing by zero; it stands at the
            // left.
            const int gap =
                (a - 2 * inset - metrics.horizontalAdvance(QString(line).remove(u' '))) /
                qMax(1, n - 1);
            int at = x + inset;
            for (const QString& word : words) {
                painter.drawText(QPoint(at, top + metrics.ascent()), word);
                at += metrics.horizontalAdvance(word) + gap;
            }
            break;
        }
        default:
            painter.drawText(QPoint(x + inset, top + metrics.ascent()), line);
            break;
        }
    }
}

void MaskenElement::DrawGroupFrame(QPainter& painter) const
{
    const QRect rect = m_object.rect;
    const int x = rect.left(), y = rect.top(), a = rect.width(), d = rect.height();
    const QFontMetrics metrics = painter.fontMetrics();
    const int h = metrics.boundingRect(QStringLiteral("Üg")).height();
    const QString& caption = m_object.text;
    int gapEnd = a <= 9 ? a : 9;
    if (!caption.isEmpty()) {
        const int e = metrics.horizontalAdvance(u' ' + caption + u' ');
        // Where the top line goes on after the caption, counted from x: a caption of 60 pixels
        // with its blanks gives 69. The value is held to the frame's width.
        gapEnd = e + 9 < a ? e + 9 : a;
        // The caption needs a frame more than four pixels higher than its line. It is drawn before
        // the pen changes below, in the text colour that Draw has set.
        if (h < d - 4) {
            const QRect box(x + 9, y, metrics.horizontalAdvance(u' ' + caption), h);
            painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, caption);
        }
    }
    // The top line runs at half the caption's height, so the frame's visible edge begins below the
    // top of its rectangle.
    const int m = h / 2;
    const QPalette palette = QApplication::palette();
    // The lines end one pixel short, as lines drawn to a point do.
    const auto line = [&](int x1, int y1, int x2, int y2) {
        painter.drawLine(x1, y1, x2 - (x2 > x1 ? 1 : 0), y2 - (y2 > y1 ? 1 : 0));
    };
    painter.setPen(palette.color(QPalette::Mid));
    line(x, y + m, x + 8, y + m);
    line(x + gapEnd, y + m, x + a, y + m);
    line(x, y + m, x, y + d - 2);
    line(x, y + d - 2, x + a - 2, y + d - 2);
    line(x + a - 2, y + m + 2, x + a - 2, y + d - 1);
    // The light lines lie one pixel beside the dark ones, which makes the frame look engraved.
    painter.setPen(palette.color(QPalette::Light));
    line(x + 1, y + m + 1, x + 8, y + m + 1);
    line(x + gapEnd, y + m + 1, x + a, y + m + 1);
    line(x + 1, y + m + 1, x + 1, y + d - 2);
    line(x, y + d - 1, x + a - 1, y + d - 1);
    line(x + a - 1, y + m + 1, x + a - 1, y + d);
}

QRect MaskenElement::DrawPicture(QPainter& painter, const QRect& inner) const
{
    if (m_picture.isNull())
        return {};
    const int w = m_picture.width(), h = m_picture.height();
    const int a = inner.width(), d = inner.height();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int alignment = m_object.decimals;
    if (alignment == 1) {
        painter.drawImage(inner, m_picture);
        return inner;
    }
    // A picture larger than the area is not cut but falls through to the scaling below.
    if (alignment == 2 && w <= a && h <= d) {
        const QRect target(inner.left() + (a - w) / 2, inner.top() + (d - h) / 2, w, h);
        painter.drawImage(target.topLeft(), m_picture);
        return target;
    }
    if (alignment != 0 && alignment != 2 && alignment != 3)
        return {};
    // Scaled to fit with its proportions, centred.
    const auto scaled = [](int value, int times, int over) {
        return int(double(value) * times) / qMax(1, over);
    };
    int width = 0, height = 0;
    // The longer side is fitted first and the other one checked. A picture of 400 x 300 in 100 x
    // 50 would become 100 x 75, which is too high, so it becomes 66 x 50 and starts 17 pixels in.
    // Smaller pictures are enlarged in the same way.
    if (h < w) {
        width = a;
        height = scaled(h, a, w);
        if (height > d) {
            height = d;
            width = scaled(w, d, h);
        }
    } else {
        height = d;
        width = scaled(w, d, h);
        if (width > a) {
            width = a;
            height = scaled(h, a, w);
        }
    }
    const QRect target(inner.left() + (a - width) / 2, inner.top() + (d - height) / 2, width,
                       height);
    painter.drawImage(target, m_picture);
    return target;
}

void MaskenElement::DrawBorder(QPainter& painter, const QRect& inner, const QColor& under) const
{
    const int x = inner.left(), y = inner.top(), a = inner.width(), d = inner.height();
    if (m_border == 1 || m_border == 2) {
        const Edges edges = EdgesOver(under);
        const QColor topLeft = m_border == 1 ? edges.shadow : edges.light;
        const QColor bottomRight = m_border == 1 ? edges.light : edges.shadow;
        // These two styles paint on the outermost pixels of the rectangle itself, over fill or
        // picture. The first two bars stop one pixel short, so the top right and bottom left
        // corners take the other shade.
        painter.fillRect(QRect(x, y, a - 1, 1), topLeft);
        painter.fillRect(QRect(x, y, 1, d - 1), topLeft);
        painter.fillRect(QRect(x + a - 1, y, 1, d), bottomRight);
        painter.fillRect(QRect(x, y + d - 1, a, 1), bottomRight);
        return;
    }
    if (m_border != 3 && m_border != 4)
        return;
    const int index = m_object.borderColor;
    const QColor c = index >= 0 && index <= 15 ? GetStandardColor(index) : QColor(Qt::black);
    const int b = qMax(0, m_object.borderWidth);
    const bool all = m_border == 4;
    const bool t = m_object.borderTop, bo = m_object.borderBottom, l = m_object.borderLeft,
               r = m_object.borderRight;
    // The flat bars lie outside the rectangle, in the room that InnerRect left for them.
    if (all || t)
        painter.fillRect(QRect(x, y - b, a, b), c);
    const bool bottomBar = all || bo;
    if (bottomBar)
        painter.fillRect(QRect(x, y + d, a, b), c);
    // The side bars fill the corners: with a height of 40 and bars of 2 they are 42 long above a
    // bottom bar, and 44, starting 2 higher, when there is a top bar as well.
    const int p = bottomBar ? d + b : d;
    if (all || (l && t))
        painter.fillRect(QRect(x - b, y - b, b, p + b), c);
    else if (l)
        painter.fillRect(QRect(x - b, y, b, p), c);
    if (all || (r && t))
        painter.fillRect(QRect(x + a, y - b, b, p + b), c);
    else if (r)
        painter.fillRect(QRect(x + a, y, b, p), c);
    if (!all)
        return;
    const QColor shade = ScaleColor(c, 2);
    // The shadow is two bars of twice the border's width, just outside the frame and set off along
    // it, so that it seems to fall towards the flagged corner.
    if (r && bo) {
        painter.fillRect(QRect(x + 2 * b, y + d + b, a + b, 2 * b), shade);
        painter.fillRect(QRect(x + a + b, y + 2 * b, 2 * b, d), shade);
    } else if (l && bo) {
        painter.fillRect(QRect(x - 3 * b, y + d + b, a + b, 2 * b), shade);
        painter.fillRect(QRect(x - 3 * b, y + 2 * b, 2 * b, d), shade);
    } else if (l && t) {
        painter.fillRect(QRect(x - 3 * b, y - 3 * b, a + b, 2 * b), shade);
        painter.fillRect(QRect(x - 3 * b, y - 3 * b, 2 * b, d + b), shade);
    }
    if (r && t) {
        painter.fillRect(QRect(x + 2 * b, y - 3 * b, a + b, 2 * b), shade);
        painter.fillRect(QRect(x + a + b, y - 3 * b, 2 * b, d + b), shade);
    }
}
