/*
 * Turns the font, colours and frame of a mask object into Qt settings. UsesDefaultFont makes the
 * first decision, and FontOf and DrawingFont must both follow it, or the default font would be
 * scaled in one place and not in the other. Apply puts the result on a control.
 */
#include "addresswindow/fields/FieldStyle.h"

#include "foundation/Drawing.h"

#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace FieldStyle {

bool UsesDefaultFont(const MaskObject& object)
{
    const QString face = object.fontName.trimmed();
    if (face.isEmpty())
        return true;
    // The sign of the height does not count: this face at -12 is the default font, at 12 and bold
    // it is not.
    return face.compare(kDefaultFace, Qt::CaseInsensitive) == 0 && qAbs(object.fontHeight) == 12 &&
           object.fontWidth == 0 && !object.bold && !object.italic && !object.underline &&
           !object.strikeOut;
}

QFont FontOf(const MaskObject& object)
{
    if (UsesDefaultFont(object))
        return DefaultFont(false);
    QFont font(object.fontName.trimmed().left(31));
    // Height 0 becomes 12 pixels, -20 becomes 20, and 3 is raised to the minimum of 6.
    font.setPixelSize(qMax(6, qAbs(object.fontHeight) > 0 ? qAbs(object.fontHeight) : 12));
    font.setBold(object.bold);
    font.setItalic(object.italic);
    font.setUnderline(object.underline);
    font.setStrikeOut(object.strikeOut);
    return font;
}

QFont DrawingFont(const MaskObject& object)
{
    QFont font = FontOf(object);
    // Height -20 gives 20 * 0.8 * 96 / 72 = 21.33, so 21 pixels; height 0 keeps the 12 pixels of
    // FontOf.
    if (!UsesDefaultFont(object) && object.fontHeight != 0)
        font.setPixelSize(qMax(6, qRound(qAbs(object.fontHeight) * 0.8 * 96.0 / 72.0)));
    return font;
}

void Apply(QWidget& control, const MaskObject& object)
{
    control.setFont(FontOf(object));
    QPalette palette = control.palette();
    // Without a font name the object's text colour is ignored too.
    const QColor text = object.fontName.trimmed().isEmpty() ? QColor(Qt::black) : object.textColor;
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, object.fillColor);
    control.setPalette(palette);
    // Frames 1, 3, 5 and 6 (and the old "Y") draw an edge; anything else draws none.
    const QString style = object.frame.trimmed();
    const bool framed = style == QStringLiteral("1") || style == QStringLiteral("3") ||
                        style == QStringLiteral("5") || style == QStringLiteral("6") ||
                        style == QStringLiteral("Y");
    // QLineEdit is no QFrame and needs its own call. A QFrame only loses its edge here; a framed
    // one keeps the shape it has.
    if (auto* line = qobject_cast<QLineEdit*>(&control))
        line->setFrame(framed);
    else if (auto* frame = qobject_cast<QFrame*>(&control); frame && !framed)
        frame->setFrameShape(QFrame::NoFrame);
}

} // namespace FieldStyle
