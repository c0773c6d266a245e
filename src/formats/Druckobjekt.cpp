/*
 * Turns catalogue entries into print objects and back, and gives new objects their defaults. An
 * entry is one string whose fields are joined by character 31. The reader fetches the fields by
 * number and the writer lists them in the same order, so an index in the writer's list is the
 * field's number in the reader. A field moved on one side alone makes stored formats read back
 * wrongly.
 */
#include "formats/Druckobjekt.h"

#include "foundation/LString.h"
#include "resources/texts/Common.h"
#include "resources/texts/Printing.h"

namespace {

constexpr QChar kSeparator(31);
constexpr int kFaceLength = 31; // a face name longer than this is cut

// Decides what the reader accepts; a label layout's entry of kind Einstellungen, for instance, is
// refused.
bool IsObjectKind(ObjektArt kind)
{
    switch (kind) {
    case ObjektArt::Datenfeld:
    case ObjektArt::Seitenzaehler:
    case ObjektArt::Datum:
    case ObjektArt::Uhrzeit:
    case ObjektArt::Text:
    case ObjektArt::Bilddatei:
    case ObjektArt::Bildfeld:
        return true;
    default:
        return false;
    }
}

} // namespace

Druckobjekt NewDruckobjekt(ObjektArt kind, VorlageArt format)
{
    Druckobjekt object;
    object.kind = kind;
    switch (kind) {
    case ObjektArt::Seitenzaehler:
        object.text = text::PageCounterDefault;
        break;
    case ObjektArt::Datum:
        object.text = text::DateDefault;
        break;
    case ObjektArt::Uhrzeit:
        object.text = text::TimeDefault;
        break;
    case ObjektArt::Text:
        object.text = text::FieldTypeText;
        break;
    default:
        break;
    }
    // Frame type 1 prints as a plain box; the other new objects keep the default of no frame.
    if (kind == ObjektArt::Datenfeld && format == VorlageArt::Liste)
        object.frameType = 1;
    return object;
}

std::optional<Druckobjekt> ReadDruckobjekt(const Formatobjekt& entry)
{
    const ObjektArt kind = entry.Kind();
    if (!IsObjectKind(kind))
        return std::nullopt;
    Druckobjekt o;
    o.kind = kind;
    o.text = entry.Text(2);
    o.width = entry.Number(4);
    o.height = entry.Number(5);
    o.x = entry.Number(6);
    o.y = entry.Number(7);
    // The face and the character set, split at the first "@"; a set of 0 is taken as 1.
    const QString face = entry.Text(8);
    // "Arial@0" gives the face Arial and set 1, and so does "Arial" without the sign.
    const qsizetype at = face.indexOf(u'@');
    o.font.face = (at < 0 ? face : face.left(at)).left(kFaceLength);
    o.font.charset = at < 0 ? 1 : LeadingNumber(QStringView(face).mid(at + 1));
    if (o.font.charset == 0)
        o.font.charset = 1;
    o.font.width = entry.Number(9);
    o.font.size = entry.Number(10);
    // Bold is stored as 3, not as a flag; another number reads as not bold.
    o.font.bold = entry.Number(11) == 3;
    o.font.italic = entry.Flag(12);
    o.font.underline = entry.Flag(13);
    o.font.strikeOut = entry.Flag(14);
    o.textColor = entry.Number(15);
    // 300 becomes 255 and -5 becomes 0, because QColor is invalid when a component is out of
    // range.
    o.fill = QColor(qBound(0, entry.Number(16), 255), qBound(0, entry.Number(17), 255),
                    qBound(0, entry.Number(18), 255));
    o.alignment = entry.Number(19);
    o.frameType = entry.Number(20);
    o.frameWidth = entry.Number(21);
    o.frameColor = entry.Number(22);
    o.frameTop = entry.Flag(23);
    o.frameBottom = entry.Flag(24);
    o.frameLeft = entry.Flag(25);
    o.frameRight = entry.Flag(26);
    o.textCase = entry.Number(27);
    o.noFill = entry.Number(28) == 1;
    return o;
}

QString DruckobjektEntry(const Druckobjekt& o, int position)
{
    const auto n = [](int value) { return QString::number(value); };
    // The reader skips field 1, the position, and field 3, written empty; both must stay so that
    // the later fields keep their numbers.
    const QStringList items = {
        n(int(o.kind)),
        n(position),
        o.text,
        QString(),
        n(o.width),
        n(o.height),
        n(o.x),
        n(o.y),
        LString(o.font.face).TrimRight() + u'@' + n(o.font.charset),
        n(o.font.width),
        n(o.font.size),
        n(o.font.bold ? 3 : 0),
        n(o.font.italic),
        n(o.font.underline),
        n(o.font.strikeOut),
        n(o.textColor),
        n(o.fill.red()),
        n(o.fill.green()),
        n(o.fill.blue()),
        n(o.alignment),
        n(o.frameType),
        n(o.frameWidth),
        n(o.frameColor),
        n(o.frameTop),
        n(o.frameBottom),
        n(o.frameLeft),
        n(o.frameRight),
        n(o.textCase),
        n(o.noFill),
    };
    return items.join(kSeparator);
}
