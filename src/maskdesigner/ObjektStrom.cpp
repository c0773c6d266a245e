/*
 * Turns a mask part into text and back. Writer and reader share no table of token positions:
 * AppendObjectRecord and WriteSnapshot fix them by the order in which they append, and ReadFont,
 * ReadObject and ReadSnapshot fetch them by number, so a token added or moved on one side must
 * follow on the other. Token 20 holds the kind in every record and decides how the rest is read.
 * Text colours travel as the index that MaskeObjekt gives them, not as colour values.
 */
#include "maskdesigner/ObjektStrom.h"

#include "foundation/LString.h"
#include "maskdesigner/MaskenAufbau.h"

#include <QStringList>

namespace ObjektStrom {

namespace {

const QChar kRecord(char16_t(30));
const QChar kToken(char16_t(31));

// Gives the tokens of one record by position. A position past the end reads as empty text and as
// 0, and so does a number that can't be parsed, so short records need no length check by the
// callers.
class Tokens
{
public:
    explicit Tokens(const QString& record)
        : m_tokens(record.split(kToken))
    {}
    QString Text(int i) const { return i < m_tokens.size() ? m_tokens[i] : QString(); }
    int Int(int i) const { return Text(i).trimmed().toInt(); }

private:
    QStringList m_tokens;
};

// Appends eight tokens. Both callers have put exactly ten tokens in front, which places the font
// at 10 to 17, where ReadFont looks for it.
void AppendFont(QStringList& tokens, const MaskObject& font, int colour)
{
    tokens << QString(LString(font.fontName).TrimRight()) << QString::number(font.fontWidth)
           << QString::number(font.fontHeight) << QString::number(font.bold ? 700 : 400)
           << QString::number(font.italic ? 1 : 0) << QString::number(font.underline ? 1 : 0)
           << QString::number(font.strikeOut ? 1 : 0) << QString::number(colour);
}

void ReadFont(const Tokens& in, MaskObject& to)
{
    // A record without a font name takes the whole default font; its size, style and colour tokens
    // are then not looked at.
    if (QString(LString(in.Text(10)).TrimRight()).isEmpty()) {
        MaskeObjekt::SetDefaultFont(to);
        return;
    }
    to.fontName = QString(LString(in.Text(10)).TrimRight());
    to.fontWidth = in.Int(11);
    to.fontHeight = in.Int(12);
    // The weight is written as 700 or 400 but read as a threshold, so 900 is bold too and 600 is
    // not.
    to.bold = in.Int(13) >= 700;
    to.italic = in.Int(14) != 0;
    to.underline = in.Int(15) != 0;
    to.strikeOut = in.Int(16) != 0;
    // A throwaway label turns the index back into the stored colour, the reverse of StandardIndex.
    MaskeObjekt colour(MaskKind::Label, 0, 0, 0);
    colour.SetTextColour(in.Int(17));
    to.textColor = colour.record.textColor;
}

int StandardIndex(const MaskObject& record)
{
    MaskeObjekt probe(MaskKind::Label, 0, 0, 0);
    probe.record.textColor = record.textColor;
    return probe.TextColour();
}

QString Join(const QStringList& tokens)
{
    return tokens.join(kToken);
}

// Card (0) and the background records (94 and 95) are deliberately not object kinds; ReadSnapshot
// has its own branches for them, and ReadObjectRecords drops them.
bool IsObjectKind(int kind)
{
    return (kind >= 3 && kind <= 8) || kind == 70 || kind == 71 || kind == 80 || kind == 81 ||
           kind == 82;
}

MaskeObjekt ReadObject(const Tokens& in, int kind)
{
    // Tokens 21, 22 and 24 are card, role and role set; 23 between them is the quick-search flag
    // read further down.
    MaskeObjekt object(static_cast<MaskKind>(kind), in.Int(21), in.Int(22), in.Int(24));
    MaskObject& to = object.record;
    to.text = in.Text(1);
    to.field = in.Text(31);
    if (kind != 80)
        ReadFont(in, to);
    // The mask keeps each component within 0 to 255, the range QColor accepts: 300 becomes 44.
    if (kind != 7 && kind != 71 && kind != 82)
        to.fillColor = QColor(in.Int(26) & 255, in.Int(27) & 255, in.Int(28) & 255);
    to.quickSearch = in.Int(23) != 0;
    to.type = in.Int(2);
    to.length = in.Int(4);
    to.decimals = in.Int(5);
    // Access numbers other than 1 and 2 make the object writable.
    const int access = in.Int(3);
    to.access = access == 1 ? MaskAccess::ReadOnly
                            : (access == 2 ? MaskAccess::Invisible : MaskAccess::Writable);
    to.frame = QString::number(in.Int(25));
    to.borderWidth = in.Int(32);
    to.borderColor = in.Int(33);
    to.borderTop = in.Int(34) != 0;
    to.borderBottom = in.Int(35) != 0;
    to.borderLeft = in.Int(36) != 0;
    to.borderRight = in.Int(37) != 0;
    to.rect = QRect(in.Int(8), in.Int(9), in.Int(6), in.Int(7));
    // Other objects have 0 written in this token, so their entry order is left as constructed.
    if (object.IsDataObject())
        object.tabOrder = in.Int(0);
    // For kind 80 the text is the picture's file. The picture itself is not in the record and is
    // loaded again from there.
    if (kind == 80 && !to.text.isEmpty())
        object.picture = MaskeObjekt::LoadPicture(to.text);
    return object;
}

} // namespace

// Position and entry order are parameters, so a caller can write an object at another place than
// its own rectangle says; only width and height come from the record.
void AppendObjectRecord(QString& text, const MaskeObjekt& object, QPoint position, int entryOrder)
{
    const MaskObject& r = object.record;
    QStringList tokens;
    tokens << QString::number(object.IsDataObject() ? entryOrder : 0) << r.text
           << QString::number(r.type) << QString::number(int(r.access)) << QString::number(r.length)
           << QString::number(r.decimals) << QString::number(r.rect.width())
           << QString::number(r.rect.height()) << QString::number(position.x())
           << QString::number(position.y());
    AppendFont(tokens, r, StandardIndex(r));
    // The empty tokens hold positions 18, 19, 29 and 30, which keeps the kind at 20 and the field
    // at 31.
    tokens << QString() << QString() << QString::number(int(r.kind)) << QString::number(r.card)
           << QString::number(r.role) << QString::number(r.quickSearch ? 1 : 0)
           << QString::number(r.roleSet) << QString::number(object.FrameStyle())
           << QString::number(r.fillColor.red()) << QString::number(r.fillColor.green())
           << QString::number(r.fillColor.blue()) << QString() << QString() << r.field
           << QString::number(r.borderWidth) << QString::number(r.borderColor)
           << QString::number(r.borderTop ? 1 : 0) << QString::number(r.borderBottom ? 1 : 0)
           << QString::number(r.borderLeft ? 1 : 0) << QString::number(r.borderRight ? 1 : 0);
    // Two records in a row have two separators between them; the readers split with
    // SkipEmptyParts, which drops the empty piece.
    text += kRecord + Join(tokens) + kRecord;
}

QString WriteSnapshot(const MaskeInhalt& content, bool dialog)
{
    QString text;
    for (int i = 0; i < int(content.cards.size()); ++i) {
        const MaskeKarte& card = content.cards[std::size_t(i)];
        QStringList tokens;
        // Only the dialog stores its card's size, in tokens 6 and 7; the form's tabs are laid out
        // anew on reading. Token 3 is 2 for a hidden card.
        tokens << QString::number(i) << card.record.text << QString()
               << (card.Hidden() ? QStringLiteral("2") : QStringLiteral("0")) << QString()
               << QString() << (dialog ? QString::number(card.rect.width()) : QString())
               << (dialog ? QString::number(card.rect.height()) : QString()) << QString()
               << QString();
        AppendFont(tokens, card.record, StandardIndex(card.record));
        tokens << QString() << QString() << QStringLiteral("0");
        text += kRecord + Join(tokens) + kRecord;
    }
    for (const MaskeObjekt& object : content.objects)
        AppendObjectRecord(text, object, object.record.rect.topLeft(), object.tabOrder);

    const MaskenHintergrund& background = content.background;
    QStringList color(29, QString());
    color[2] = QString::number(background.fillOn ? 1 : 0);
    color[17] = QString::number(background.fillColor.red());
    color[18] = QString::number(background.fillColor.green());
    color[19] = QString::number(background.fillColor.blue());
    color[20] = QStringLiteral("95");
    text += kRecord + Join(color) + kRecord;
    // A file name with mode 0 is still written, so the name survives while the picture is switched
    // off.
    if (!background.pictureFile.isEmpty() || background.pictureMode != 0) {
        QStringList picture(21, QString());
        picture[1] = background.pictureFile;
        picture[2] = QString::number(background.pictureMode != 0 ? 1 : 0);
        picture[4] = QString::number(background.pictureMode);
        picture[5] = QString::number(background.tile);
        picture[20] = QStringLiteral("94");
        text += kRecord + Join(picture) + kRecord;
    }
    return text;
}

void ReadSnapshot(const QString& text, MaskeInhalt& content, bool dialog)
{
    if (text.isEmpty())
        return;
    // The picture record may be absent from a snapshot, so its absence has to mean no picture.
    content.background.fillOn = false;
    content.background.pictureMode = 0;
    for (const QString& record : text.split(kRecord, Qt::SkipEmptyParts)) {
        const Tokens in(record);
        const int kind = in.Int(20);
        const int n = in.Int(0);
        // For cards this is the index, for objects the entry order. Background records leave it
        // empty, which reads as 0 and passes.
        if (n < 0 || n > 999)
            continue;
        if (kind == 0) {
            // Only surplus cards are dropped; the records after them are still read.
            if (int(content.cards.size()) >= MaskeInhalt::kMaxCards)
                continue;
            MaskeKarte card;
            card.record.kind = MaskKind::Card;
            card.record.text = QString(LString(in.Text(1)).TrimRight());
            ReadFont(in, card.record);
            if (in.Int(3) == 2)
                card.record.access = MaskAccess::Invisible;
            if (dialog) {
                card.record.roleSet = 9;
                card.rect = QRect(6, 6, in.Int(6), in.Int(7));
            }
            content.cards.push_back(card);
        } else if (IsObjectKind(kind)) {
            content.objects.push_back(ReadObject(in, kind));
        } else if (kind == 94) {
            // Token 2 is the switch and token 4 the mode: with the switch at 0 the mode becomes 0
            // and the file is not loaded.
            content.background.pictureMode = in.Int(2) != 0 ? in.Int(4) : 0;
            content.background.tile = in.Int(5);
            content.background.pictureFile = QString(LString(in.Text(1)).TrimRight());
            if (content.background.pictureMode != 0)
                content.background.picture =
                    MaskeObjekt::LoadPicture(content.background.pictureFile);
        } else if (kind == 95) {
            content.background.fillOn = in.Int(2) != 0;
            content.background.fillColor =
                QColor(in.Int(17) & 255, in.Int(18) & 255, in.Int(19) & 255);
        }
    }
    if (!dialog)
        MaskenAufbau::LayoutCardTabs(content.cards);
}

std::vector<MaskeObjekt> ReadObjectRecords(const QString& text)
{
    std::vector<MaskeObjekt> objects;
    for (const QString& record : text.split(kRecord, Qt::SkipEmptyParts)) {
        const Tokens in(record);
        const int kind = in.Int(20);
        if (IsObjectKind(kind))
            objects.push_back(ReadObject(in, kind));
    }
    return objects;
}

} // namespace ObjektStrom
