// Paints a mask designer object onto the page: data fields as the controls they become (frame,
// field name, drop-down button, check box, scroll bars), the other objects with the form's own
// painter, and the selection marks, filled for the current object.
#pragma once

#include "maskdesigner/MaskeInhalt.h"

class QPainter;

namespace MaskeObjektMaler {

void Draw(QPainter& painter, const MaskeObjekt& object, const MaskenHintergrund& background);
// The eight marks around a selected object.
void DrawSelectionMarks(QPainter& painter, const QRect& rect, bool current);
// The window frame of a data field over the rectangle.
void DrawFieldFrame(QPainter& painter, const QRect& rect, int style, const QColor& fill);

} // namespace MaskeObjektMaler
