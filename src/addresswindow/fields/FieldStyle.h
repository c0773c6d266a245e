// The look a mask object gives its control: font, text and fill colour, frame.
#pragma once

#include "addressfile/MaskObject.h"

#include <QFont>

class QWidget;

namespace FieldStyle {

// The face a mask names for the program's default font.
inline constexpr QStringView kDefaultFace = u"MS Sans Serif";
// The mask names no font, or names the default font itself (its face at height 12, width 0,
// plain), as a save writes it: both are drawn alike, in the program's default font.
bool UsesDefaultFont(const MaskObject& object);
// The object's font; the program's default font when the mask names none.
QFont FontOf(const MaskObject& object);
// The font a label or other drawn object shows its text in: the mask's height taken as points
// of 0.8 at 96 pixels per inch, the default font as it is.
QFont DrawingFont(const MaskObject& object);
void Apply(QWidget& control, const MaskObject& object);

} // namespace FieldStyle
