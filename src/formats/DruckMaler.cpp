/*
 * Draws the single elements of a print format with a painter set to format coordinates, tenths of
 * a millimetre. ListNeed measures the height a data field needs in its list row; DrawElement draws
 * the fill, then the text or picture, then the frame. Both use ElementText, ElementFont,
 * ContentBox and FittedLines, so a change to one of these affects measuring and drawing alike.
 * ContentBox shrinks an object by its frame, and DrawFrame paints the frame back around that
 * content. Field values and record pictures come from the DruckDaten in the DruckLage, which may
 * be null.
 */
#include "formats/DruckMaler.h"

#include "formats/DruckDaten.h"
#include "foundation/Drawing.h"
#include "foundation/GermanText.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/picture/LPicture.h"
#include "resources/texts/Exchange.h"

#include <QPainter>

namespace {

// FitWordsToWidth joins its lines with this character, and FittedLines splits them at it again.
constexpr QChar kLineBreak(30);
// A height limit for measuring that no text reaches: 268435456 tenths of a millimetre.
constexpr int kUnlimited = 1 << 28;

// The box inside the frame: where the fill goes and the text begins.
struct Inhalt
{
    int x = 0, y = 0, w = 0, h = 0;
    // The distance of the text from the frame; it stays 0 without a frame.
    int margin = 0;
};

bool Framed(const Druckobjekt& o)
{
    return o.frameType != RahmenOhne;
}

bool Shaded(const Druckobjekt& o)
{
    // A shaded frame has all four sides whatever the side flags say; the flags then choose the
    // corner the shadow falls to.
    return o.frameType == RahmenSchattiert;
}

// Frame and shadow lie inside the object's own rectangle. Example: a shaded object of 100 by 50 at
// 0,0 with u = 2 and the flags right and bottom. The four sides leave 96 by 46 at 2,2, and the
// shadow takes 4 more from each direction, which leaves 92 by 42 at 2,2. With left and bottom the
// content starts at x = 6 instead, since the shadow lies on the left.
Inhalt ContentBox(const Druckobjekt& o, QPoint offset)
{
    Inhalt c{o.x + offset.x(), o.y + offset.y(), o.width, o.height, 0};
    if (!Framed(o))
        return c;
    const int u = o.frameWidth;
    const bool shaded = Shaded(o);
    c.margin = TextMargin;
    if (shaded || o.frameTop) {
        c.y += u;
        c.h -= u;
    }
    if (shaded || o.frameBottom)
        c.h -= u;
    if (shaded || o.frameLeft) {
        c.x += u;
        c.w -= u;
    }
    if (shaded || o.frameRight)
        c.w -= u;
    if (shaded) {
        // The content moves away from the shadow.
        c.w -= 2 * u;
        c.h -= 2 * u;
        if (o.frameLeft && o.frameBottom) {
            c.x += 2 * u;
        } else if (o.frameLeft && o.frameTop) {
            c.x += 2 * u;
            c.y += 2 * u;
        } else if (o.frameRight && o.frameTop) {
            c.y += 2 * u;
        }
    }
    return c;
}

bool IsText(ObjektArt kind)
{
    // The kinds for which ElementText has a case; a new text kind has to be added in both places.
    return kind == ObjektArt::Datenfeld || kind == ObjektArt::Seitenzaehler ||
           kind == ObjektArt::Datum || kind == ObjektArt::Uhrzeit || kind == ObjektArt::Text;
}

bool InList(const Druckobjekt& o, const DruckLage& lage)
{
    // Only data fields move down with the rows of a list; their object is the whole column area,
    // not one row.
    return lage.mode == VorlageArt::Liste && o.kind == ObjektArt::Datenfeld;
}

Ellipsis EllipsisFor(int alignment)
{
    return alignment == 1   ? Ellipsis::AtEnd
           : alignment == 2 ? Ellipsis::AtStart
                            : Ellipsis::AtEndNarrow;
}

QString DataFieldText(const QString& expression, const DruckLage& lage)
{
    QString collected;
    const auto add = [&](const QString& value) {
        if (!collected.isEmpty())
            collected += u' ';
        collected += value;
    };
    // Only trailing blanks go here. For "A + B" no token equals the whole, so both are read with
    // alone false; for "A " the token "A" does.
    QString whole = expression;
    while (whole.endsWith(u' '))
        whole.chop(1);
    for (const QString& token : QString(expression).remove(u' ').split(u'+')) {
        const QString name = MakeUpperGerman(token);
        // A token with a point in it, or NR, stands for the running number: with number 7 it
        // prints "7." and needs no record.
        if (name.contains(u'.') || name == QStringLiteral("NR")) {
            add(QString::number(lage.number) + u'.');
            continue;
        }
        if (!lage.data)
            continue;
        if (const std::optional<QString> value = lage.data->FieldText(name, token == whole)) {
            add(*value);
            // A logical's "Ja  " keeps its width; every other value loses trailing blanks.
            if (*value != text::LogicalYes.Str()) {
                // This trims the collected text, so the separating blank that add put before an
                // empty value goes too.
                while (collected.endsWith(u' '))
                    collected.chop(1);
            }
        }
    }
    return collected;
}

int LineHeight(const QFontMetrics& metrics)
{
    // An umlaut and a descender give the tallest extent a line needs, without the font's own line
    // spacing. Measuring and drawing must use the same height.
    return metrics.boundingRect(QStringLiteral("Üg")).height();
}

QStringList FittedLines(const QFontMetrics& metrics, const QString& text, int width, int limit,
                        int alignment)
{
    const QString fitted = FitWordsToWidth(metrics, text, width, limit, EllipsisFor(alignment));
    // Splitting an empty string would give one empty line. An empty list is what tells DrawElement
    // that nothing fitted.
    return fitted.isEmpty() ? QStringList() : fitted.split(kLineBreak);
}

void DrawLine(QPainter& painter, const Druckobjekt& o, const Inhalt& c, const QString& line,
              int top)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int baseline = top + metrics.ascent();
    const int m = c.margin;
    if (o.alignment == 3) {
        // Justified: texts spread their words, the other kinds the parts between "+".
        const bool words = o.kind == ObjektArt::Text;
        const QStringList parts = line.split(words ? u' ' : u'+', Qt::SkipEmptyParts);
        int used = 0;
        for (const QString& part : parts)
            used += metrics.horizontalAdvance(part);
        // The room left over is shared among the gaps: a width of 500 without margin and three
        // parts of 300 together give two gaps of 100. A single part would divide by 0, so the
        // divisor is at least 1.
        const int gap = (c.w - 2 * m - used) / qMax(1, int(parts.size()) - 1);
        int x = c.x + m;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            painter.drawText(QPoint(x, baseline), parts[i]);
            x += metrics.horizontalAdvance(parts[i]);
            // The split removed the "+", so it is drawn again in the middle of each gap, but not
            // after the last part.
            if (!words && i + 1 < parts.size()) {
                const QString plus = QStringLiteral("+");
                painter.drawText(QPoint(x + (gap - metrics.horizontalAdvance(plus)) / 2, baseline),
                                 plus);
            }
            x += gap;
        }
        return;
    }
    const int width = metrics.horizontalAdvance(line);
    // Centred text ignores the margin, as it would take the same from both sides; right-aligned
    // text ends one margin before the edge.
    const int x = o.alignment == 1   ? c.x + (c.w - width) / 2
                  : o.alignment == 2 ? c.x + c.w - m - width
                                     : c.x + m;
    painter.drawText(QPoint(x, baseline), line);
}

} // namespace

QRect FitPicture(const QRect& box, QSize image, int fit)
{
    if (fit == 1)
        return box;
    // Fit 2 keeps the image's own size, centred, as long as it fits; a larger image is scaled down
    // below like the remaining fits.
    if (fit == 2 && image.width() <= box.width() && image.height() <= box.height())
        return QRect(box.x() + (box.width() - image.width()) / 2,
                     box.y() + (box.height() - image.height()) / 2, image.width(), image.height());
    const double iw = qMax(1, image.width()), ih = qMax(1, image.height());
    int w, h;
    // The longer side fills the box first, and if the other then sticks out, it sets the scale. An
    // image of 200 by 100 in a box of 400 by 100 starts as 400 by 200 and ends as 200 by 100. The
    // proportions stay either way.
    if (image.height() >= image.width()) {
        h = box.height();
        w = int(h * iw / ih);
        if (w > box.width()) {
            w = box.width();
            h = int(w * ih / iw);
        }
    } else {
        w = box.width();
        h = int(w * ih / iw);
        if (h > box.height()) {
            h = box.height();
            w = int(h * iw / ih);
        }
    }
    return QRect(box.x() + (box.width() - w) / 2, box.y() + (box.height() - h) / 2, w, h);
}

namespace {

// Draws the picture and gives the rectangle it took, in format coordinates.
std::optional<Inhalt> DrawPicture(QPainter& painter, const DruckElement& element,
                                  const DruckLage& lage, const Inhalt& c)
{
    const Druckobjekt& o = element.object;
    QImage image = element.picture;
    // A picture field takes the image of the current record; without data, path or readable file
    // the image stays null and nothing is drawn.
    if (o.kind == ObjektArt::Bildfeld) {
        image = QImage();
        if (lage.data) {
            const QString path = lage.data->PicturePath(o.text);
            LPicture picture;
            if (!path.isEmpty() && picture.LoadFile(path, false) == 0)
                image = picture.Image();
        }
    }
    if (image.isNull())
        return std::nullopt;
    const QTransform toDevice = painter.worldTransform();
    // The fitting is done in device pixels, so an image kept at its own size uses one device pixel
    // per image pixel.
    const QRect box = toDevice.mapRect(QRectF(c.x, c.y, c.w, c.h)).toRect();
    const QRect target = FitPicture(box, image.size(), o.alignment);
    painter.save();
    // The target is already in device pixels; with the transform still set it would be scaled
    // twice.
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
    // Back to format coordinates, because DrawElement may put the frame around this rectangle.
    const QRect back = toDevice.inverted().mapRect(QRectF(target)).toRect();
    Inhalt drawn = c;
    drawn.x = back.x();
    drawn.y = back.y();
    drawn.w = back.width();
    drawn.h = back.height();
    return drawn;
}

void DrawFrame(QPainter& painter, const Druckobjekt& o, const Inhalt& c)
{
    const int u = o.frameWidth;
    const bool shaded = Shaded(o);
    const QColor colour = GetStandardColor(o.frameColor);
    const int x0 = c.x, y0 = c.y, w = c.w, h = c.h;
    // Bars keep at least one device pixel, so that thin lines stay visible on the screen.
    const QTransform toDevice = painter.worldTransform();
    const auto bar = [&](int left, int top, int right, int bottom, const QColor& ink) {
        QRectF onDevice = toDevice.mapRect(QRectF(left, top, right - left, bottom - top));
        if (onDevice.width() < 1)
            onDevice.setWidth(1);
        if (onDevice.height() < 1)
            onDevice.setHeight(1);
        painter.save();
        painter.resetTransform();
        // Smoothed, so that a view scaled down loses no side of the frame.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(onDevice, ink);
        painter.restore();
    };
    const bool top = shaded || o.frameTop, bottom = shaded || o.frameBottom;
    if (top)
        bar(x0, y0 - u, x0 + w, y0, colour);
    if (bottom)
        bar(x0, y0 + h, x0 + w, y0 + h + u, colour);
    // The side bars run over the height of the top and bottom bars, so that the corners are
    // filled.
    const int from = top ? y0 - u : y0, to = bottom ? y0 + h + u : y0 + h;
    if (shaded || o.frameLeft)
        bar(x0 - u, from, x0, to, colour);
    if (shaded || o.frameRight)
        bar(x0 + w, from, x0 + w + u, to, colour);
    if (!shaded)
        return;
    const QColor shadow = ScaleColor(colour, 2.0);
    // The shadow begins 2u along each side and is 2u thick. For the content of 92 by 42 at 2,2
    // with u = 2, the lower bar runs from 6,46 to 100,50 and the right one from 96,6 to 100,48, so
    // it ends at the object's edge.
    if (o.frameRight && o.frameBottom) {
        bar(x0 + 2 * u, y0 + h + u, x0 + w + 3 * u, y0 + h + 3 * u, shadow);
        bar(x0 + w + u, y0 + 2 * u, x0 + w + 3 * u, y0 + 2 * u + h, shadow);
    } else if (o.frameLeft && o.frameBottom) {
        bar(x0 - 3 * u, y0 + h + u, x0 + w - 2 * u, y0 + h + 3 * u, shadow);
        bar(x0 - 3 * u, y0 + 2 * u, x0 - u, y0 + 2 * u + h, shadow);
    } else if (o.frameLeft && o.frameTop) {
        bar(x0 - 3 * u, y0 - 3 * u, x0 + w - 2 * u, y0 - u, shadow);
        bar(x0 - 3 * u, y0 - 3 * u, x0 - u, y0 + h - 2 * u, shadow);
    }
    if (o.frameRight && o.frameTop) {
        bar(x0 + 2 * u, y0 - 3 * u, x0 + w + 3 * u, y0 - u, shadow);
        bar(x0 + w + u, y0 - 3 * u, x0 + w + 3 * u, y0 + h - 2 * u, shadow);
    }
}

} // namespace

QString ElementText(const Druckobjekt& o, const DruckLage& lage)
{
    QString shown;
    switch (o.kind) {
    case ObjektArt::Text:
        shown = o.text;
        break;
    case ObjektArt::Seitenzaehler:
        shown = QString::number(lage.page);
        break;
    case ObjektArt::Datum:
        shown = LLocale::CurrentDateText();
        break;
    case ObjektArt::Uhrzeit:
        shown = LLocale::CurrentTimeText();
        break;
    case ObjektArt::Datenfeld:
        shown = DataFieldText(o.text, lage);
        break;
    // Pictures and other kinds have no text, so the case change below is not reached for them.
    default:
        return {};
    }
    return ChangeCase(shown, o.textCase == 1   ? CaseChange::Upper
                             : o.textCase == 2 ? CaseChange::Lower
                                               : CaseChange::None);
}

QFont ElementFont(const DruckSchrift& s)
{
    QFont font(s.face);
    // Points are 254/72 tenths of a millimetre; formats print at 8/10 of the stored size.
    font.setPixelSize(qMax(1, qRound(s.size * 0.8 * ZehntelmmProZoll / 72.0)));
    font.setBold(s.bold);
    font.setItalic(s.italic);
    font.setUnderline(s.underline);
    font.setStrikeOut(s.strikeOut);
    // Hinting would fit the glyph widths to a pixel grid, and lines measured at one scale could
    // run wider at another.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Zeilenbedarf ListNeed(QPainter& painter, const DruckElement& element, const DruckLage& lage)
{
    const Druckobjekt& o = element.object;
    if (!InList(o, lage))
        return {};
    const QString shown = ElementText(o, lage);
    // An empty field takes no room, so it does not make its row higher.
    if (shown.isEmpty())
        return {};
    painter.save();
    painter.setFont(ElementFont(o.font));
    const QFontMetrics metrics = painter.fontMetrics();
    const Inhalt c = ContentBox(o, {});
    // Measured without a height limit, so the need is that of the full text. A text that yields no
    // line still counts as one.
    const int lines =
        qMax(1, int(FittedLines(metrics, shown, c.w, kUnlimited, o.alignment).size()));
    const int spacing = Framed(o) && (o.frameTop || o.frameBottom) ? 2 * c.margin : 0;
    const int height = lines * (LineHeight(metrics) + spacing);
    painter.restore();
    return {height, c.h};
}

QRect ElementContentBox(const Druckobjekt& object)
{
    const Inhalt c = ContentBox(object, {});
    return QRect(c.x, c.y, c.w, c.h);
}

bool DrawElement(QPainter& painter, const DruckElement& element, const DruckLage& lage)
{
    const Druckobjekt& o = element.object;
    const bool inList = InList(o, lage);
    Inhalt c = ContentBox(o, lage.offset);
    painter.save();
    if (!o.noFill) {
        QRect fill(c.x, c.y, c.w, c.h);
        // A list's column area ends at its designed foot, however deep the row lies.
        if (inList)
            fill.setBottom(qMin(fill.bottom(), c.y - lage.offset.y() + c.h - 1));
        painter.fillRect(fill, o.fill);
    }
    bool fits = true;
    if (IsText(o.kind)) {
        const QString shown = ElementText(o, lage);
        painter.setFont(ElementFont(o.font));
        painter.setPen(GetStandardColor(o.textColor));
        const QFontMetrics metrics = painter.fontMetrics();
        // offset.y() is how far the row lies below the top of the column area, so a column 2000
        // high leaves a row at 300 only 1700 for its text.
        const int limit = inList ? c.h - lage.offset.y() : c.h;
        // At or below the column's foot there is no room at all, and the fitting is not asked with
        // a limit of 0 or less.
        const QStringList lines = inList && limit <= 0
                                      ? QStringList()
                                      : FittedLines(metrics, shown, c.w, limit, o.alignment);
        // False means that a data field has text but not one line of it fitted; empty fields and
        // the other kinds count as fitting.
        if (o.kind == ObjektArt::Datenfeld && !shown.isEmpty() && lines.isEmpty())
            fits = false;
        const int line = LineHeight(metrics);
        for (qsizetype k = 0; k < lines.size(); ++k)
            DrawLine(painter, o, c, LString(lines[k]).TrimRight(), c.y + c.margin + int(k) * line);
    } else if (o.IsPicture()) {
        // With alignment 3 the frame closes around the picture as drawn; otherwise it stays around
        // the designed box. The frame therefore has to come after the picture.
        if (const std::optional<Inhalt> drawn = DrawPicture(painter, element, lage, c);
            drawn && o.alignment == 3)
            c = *drawn;
    }
    if (Framed(o)) {
        // The frame of a list column surrounds the whole column area, so the row's offset is taken
        // out again and the frame lands at the same place for each row.
        if (inList)
            c.y -= lage.offset.y();
        DrawFrame(painter, o, c);
    }
    painter.restore();
    return fits;
}
