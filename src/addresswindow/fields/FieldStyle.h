// The look a mask object gives its control: font, text and fill colour, frame.
#pragma once

#include "addressfile/MaskObject.h"

#include <QFont>

class QWidget;

namespace FieldStyle {

// The object's font; the program's default font when the mask names none.
QFont FontOf(const MaskObject& object);
void Apply(QWidget& control, const MaskObject& object);

} // namespace FieldStyle
