// The colours the designers' formatting bar applies with its two colour buttons, kept once for
// the program so that every designer window offers the colour picked last: "Automatisch" stands
// for black text on white. They are read from the settings when the program starts and stored
// again when it ends.
#pragma once

#include <QColor>

QColor& BarTextColour();
QColor& BarFillColour();
void ReadBarColours();
void StoreBarColours();
// One of the sixteen standard colours that text and frame colours are stored as.
bool IsStandardColour(const QColor& colour);
