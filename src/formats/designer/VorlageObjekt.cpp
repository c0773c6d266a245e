/*
 * Turns a designer object into its stored and its painted form, and translates its frame to and
 * from one picker index. While an object is edited its rectangle is what counts: Stored writes it
 * into the box, and Element and the drawing both build on Stored, so neither sees an outdated box.
 * Both directions of the frame index read the same table. Drawing hands the element to the print
 * painter and then adds the row lines of a framed list field.
 */
#include "formats/designer/VorlageObjekt.h"

#include "formats/DruckMaler.h"
#include "foundation/Drawing.h"
#include "foundation/GermanText.h"

#include <QPainter>

#include <cmath>

namespace {

struct Rahmenstil
{
    int index;
    int style;
    bool top, bottom, left, right;
};

// No two rows share the same style and sides, so a frame matches at most one index. Index 12, for
// example, is style 2 with the bottom and right sides.
constexpr Rahmenstil kStyles[] = {
    {1, 1, true, true, true, true},    {2, 1, true, true, false, false},
    {3, 1, false, false, true, true},  {4, 1, true, false, false, false},
    {5, 1, false, true, false, false}, {6, 1, false, false, true, false},
    {7, 1, false, false, false, true}, {12, 2, false, true, false, true},
    {13, 2, true, false, true, false}, {14, 2, false, true, true, false},
    {15, 2, true, false, false, true},
};

// "<NAME>+<VORNAME>": the parts of the text without blanks, each in angle brackets.
QString Placeholder(const QString& text)
{
    // An empty text still splits into one empty part, so it shows as "<>".
    QString plain = text;
    plain.remove(u' ');
    QStringList parts = plain.split(u'+');
    for (QString& part : parts)
        part = u'<' + part + u'>';
    return parts.join(u'+');
}

} // namespace

VorlageObjekt::VorlageObjekt(ObjektArt kind, VorlageArt format)
    : object(NewDruckobjekt(kind, format))
{}

Druckobjekt VorlageObjekt::Stored() const
{
    Druckobjekt stored = object;
    // A rectangle drawn from right to left or upwards has a negative size; normalized, it gives
    // the true top left corner and a positive size.
    const QRect box = rect.normalized();
    stored.x = box.x();
    stored.y = box.y();
    stored.width = box.width();
    stored.height = box.height();
    return stored;
}

DruckElement VorlageObjekt::Element() const
{
    // Works on a copy, so the placeholder does not reach the object that is saved.
    DruckElement element{Stored(), picture};
    Druckobjekt& shown = element.object;
    switch (shown.kind) {
    case ObjektArt::Datenfeld:
    case ObjektArt::Seitenzaehler:
    case ObjektArt::Datum:
    case ObjektArt::Uhrzeit:
        shown.kind = ObjektArt::Text;
        shown.text = Placeholder(ChangeCase(shown.text, shown.textCase == 1   ? CaseChange::Upper
                                                        : shown.textCase == 2 ? CaseChange::Lower
                                                                              : CaseChange::None));
        // The case has already been applied to the name above.
        shown.textCase = 0;
        break;
    default:
        break;
    }
    return element;
}

int BorderIndex(const Druckobjekt& o)
{
    if (o.frameType == RahmenOhne)
        return 0;
    for (const Rahmenstil& s : kStyles) {
        if (s.style == o.frameType && s.top == o.frameTop && s.bottom == o.frameBottom &&
            s.left == o.frameLeft && s.right == o.frameRight)
            return s.index;
    }
    // For example, style 1 with top, bottom and left but no right side matches no row.
    return -1;
}

void SetBorderIndex(Druckobjekt& o, int index)
{
    if (index == 0) {
        o.frameType = RahmenOhne;
        o.frameTop = o.frameBottom = o.frameLeft = o.frameRight = false;
        return;
    }
    // An index without a row, such as 8, keeps this start: style 1 with no sides.
    o.frameType = 1;
    o.frameTop = o.frameBottom = o.frameLeft = o.frameRight = false;
    for (const Rahmenstil& s : kStyles) {
        if (s.index == index) {
            o.frameType = s.style;
            o.frameTop = s.top;
            o.frameBottom = s.bottom;
            o.frameLeft = s.left;
            o.frameRight = s.right;
        }
    }
}

void DrawVorlageObjekt(QPainter& painter, const VorlageObjekt& object, VorlageArt format)
{
    DruckLage lage;
    lage.mode = VorlageArt::Karteikarte;
    DrawElement(painter, object.Element(), lage);
    const Druckobjekt o = object.Stored();
    if (format != VorlageArt::Liste || o.kind != ObjektArt::Datenfeld || o.frameType == RahmenOhne)
        return;
    const QRect box = ElementContentBox(o);
    painter.save();
    painter.setFont(ElementFont(o.font));
    // A row takes one line of text and the margins above and below it.
    const int step =
        painter.fontMetrics().boundingRect(QStringLiteral("Üg")).height() + 2 * TextMargin;
    // The lines keep at least one device pixel, as the frame's bars do: thinner, below real size
    // or on a desktop scaled up, they faded to nothing and left the first row alone.
    const int width = qMax(1, o.frameWidth);
    QPen pen(GetStandardColor(o.frameColor), width);
    // m22 is the vertical scale: a width of 2 at scale 0.3 would be 0.6 pixels, so a cosmetic pen,
    // which ignores the scale, draws one pixel instead.
    if (width * std::abs(painter.worldTransform().m22()) < 1) {
        pen.setWidth(1);
        pen.setCosmetic(true);
    }
    painter.setPen(pen);
    // With a step of 40 and a box 100 high, lines fall at 40 and 80. A step of 0 would never end
    // the loop, hence the test.
    for (int y = step; step > 0 && y < box.height(); y += step)
        painter.drawLine(box.left(), box.top() + y, box.left() + box.width(), box.top() + y);
    painter.restore();
}
