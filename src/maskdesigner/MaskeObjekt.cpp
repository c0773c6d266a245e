/*
 * Gives a designer object its starting values and answers questions that depend on its kind or on
 * how a column is written. The constructor sets common values and then adjusts them by kind, while
 * Copy starts from an existing object. The font helpers work as a set: SetDefaultFont writes fixed
 * values, HasDefaultFont tests for them, and KeepFontAsRead uses that test to decide whether the
 * columns as read go back into the record.
 */
#include "maskdesigner/MaskeObjekt.h"

#include "foundation/Drawing.h"
#include "resources/texts/Designer.h"

#include <QFileInfo>
#include <QImageReader>

MaskeObjekt::MaskeObjekt(MaskKind kind, int card, int property, int group)
{
    record.kind = kind;
    record.card = card;
    record.role = property;
    record.roleSet = group;
    SetDefaultFont(record);
    // Common values come first because the switch overrides some of them. A label, for instance,
    // keeps this fill but gets type 1, so Transparent() is true for it.
    record.fillColor = ButtonFace();
    record.frame = QStringLiteral("1");
    record.borderWidth = 1;
    record.borderColor = 0;
    record.borderTop = record.borderBottom = record.borderLeft = record.borderRight = true;
    switch (kind) {
    case MaskKind::Edit:
    case MaskKind::ComboBox:
    case MaskKind::ListBox:
        record.length = 35;
        record.fillColor = ButtonHighlight();
        break;
    case MaskKind::MultiLineEdit:
        record.length = 120;
        record.fillColor = ButtonHighlight();
        break;
    case MaskKind::CheckBox:
        record.length = 1;
        record.type = 3;
        break;
    case MaskKind::AddressNumber:
        record.length = 9;
        record.fillColor = ButtonHighlight();
        break;
    case MaskKind::Label:
        record.text = text::LabelCaption;
        record.type = 1;
        break;
    case MaskKind::GroupFrame:
        record.text = text::GroupCaption;
        break;
    case MaskKind::Picture:
    case MaskKind::PictureField:
        record.type = 1;
        break;
    case MaskKind::Button:
        record.frame = QStringLiteral("2");
        record.type = 1;
        break;
    default:
        break;
    }
}

// The picture, the font as read and the entry order come along, so the copy shares its source's
// tabOrder until the caller changes it.
MaskeObjekt MaskeObjekt::Copy(const MaskeObjekt& source, int card)
{
    MaskeObjekt copy = source;
    copy.record.card = card;
    copy.selected = false;
    copy.current = false;
    return copy;
}

void MaskeObjekt::SetDefaultFont(MaskObject& record)
{
    record.fontName = DefaultFace();
    record.fontWidth = 0;
    record.fontHeight = 12;
    record.bold = record.italic = record.underline = record.strikeOut = false;
    record.textColor = Qt::black;
}

// Has to test exactly the values SetDefaultFont writes. If they drifted apart, KeepFontAsRead
// would take an untouched font for a changed one.
bool MaskeObjekt::HasDefaultFont(const MaskObject& record)
{
    return record.fontName == DefaultFace() && record.fontWidth == 0 && record.fontHeight == 12 &&
           !record.bold && !record.italic && !record.underline && !record.strikeOut &&
           record.textColor == QColor(Qt::black);
}

void MaskeObjekt::KeepFontAsRead(const std::optional<MaskObject>& read, MaskObject& record)
{
    if (!read || !HasDefaultFont(record))
        return;
    CopyFont(*read, record);
    // CopyFont leaves the colour out, so it is restored separately.
    record.textColor = read->textColor;
}

void MaskeObjekt::CopyFont(const MaskObject& from, MaskObject& to)
{
    to.fontName = from.fontName;
    to.fontWidth = from.fontWidth;
    to.fontHeight = from.fontHeight;
    to.bold = from.bold;
    to.italic = from.italic;
    to.underline = from.underline;
    to.strikeOut = from.strikeOut;
}

QImage MaskeObjekt::LoadPicture(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

QColor MaskeObjekt::ButtonFace()
{
    return QColor(240, 240, 240);
}

QColor MaskeObjekt::ButtonHighlight()
{
    return QColor(255, 255, 255);
}

// PictureField is the one kind listed both here and in IsStatic.
bool MaskeObjekt::EditsFieldName() const
{
    switch (record.kind) {
    case MaskKind::Edit:
    case MaskKind::MultiLineEdit:
    case MaskKind::ComboBox:
    case MaskKind::ListBox:
    case MaskKind::AddressNumber:
    case MaskKind::PictureField:
        return true;
    default:
        return false;
    }
}

bool MaskeObjekt::IsStatic() const
{
    switch (record.kind) {
    case MaskKind::Label:
    case MaskKind::Picture:
    case MaskKind::PictureField:
    case MaskKind::Button:
        return true;
    default:
        return false;
    }
}

// " 3 " gives 3; an empty or non-numeric frame gives 0, the style without a frame.
int MaskeObjekt::FrameStyle() const
{
    bool ok = false;
    const int style = record.frame.trimmed().toInt(&ok);
    return ok ? style : 0;
}

int MaskeObjekt::TextColour() const
{
    return std::max(0, FindStandardColor(record.textColor));
}

// An index outside 0 to 15 falls back to entry 0, so 16 and -1 both give the first standard
// colour.
void MaskeObjekt::SetTextColour(int index)
{
    record.textColor = GetStandardColor(index >= 0 && index <= 15 ? index : 0);
}
