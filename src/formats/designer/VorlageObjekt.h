// One object of a print format as the designer holds it: the stored object with its box as a
// rectangle the selection tracker can move, the picture of a picture file, and whether it is
// marked or the current one. The designer draws it with the print painter, so the page shows
// what the paper will.
#pragma once

#include "formats/DruckFormat.h"

#include <QRect>

class QPainter;

struct VorlageObjekt
{
    VorlageObjekt() = default;
    VorlageObjekt(ObjektArt kind, VorlageArt format);

    Druckobjekt object;
    QRect rect; // tenths of a millimetre from the paper's top left corner, y downwards
    QImage picture;
    bool marked = false;
    bool focused = false;

    // The object with its box taken from the rectangle.
    Druckobjekt Stored() const;
    // What the painter draws: data fields, counters, date and time show their names in angle
    // brackets, so that the page shows what prints where without a record.
    DruckElement Element() const;
};

// The frame as one index of the border pickers: 0 none, 1 box, 2 above and below, 3 left and
// right, 4 to 7 one side, 12 to 15 a shadow; -1 for a frame no index names.
int BorderIndex(const Druckobjekt& object);
void SetBorderIndex(Druckobjekt& object, int index);

// Draws the object in format coordinates; a framed data field of a list also shows the lines
// between the rows it will print.
void DrawVorlageObjekt(QPainter& painter, const VorlageObjekt& object, VorlageArt format);
