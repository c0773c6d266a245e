// The painter of a print object: draws one element of a print format (text, frame, fill or
// picture) for a record, on paper, in the preview and in the designer alike. The painter works in
// format coordinates (tenths of a millimetre, y downwards); the caller maps them onto its device
// (FormatToDevice for paper, a zoom for the screen). Measuring gives the height a list row needs
// without drawing anything.
#pragma once

#include "formats/DruckFormat.h"
#include "formats/VorlageArt.h"

#include <QPoint>
#include <QString>

class DruckDaten;
class QPainter;

struct DruckLage
{
    VorlageArt mode = VorlageArt::Karteikarte;
    // Added to the element's box: the label's place on the sheet, or in a list the depth of the
    // row within the data fields' column area.
    QPoint offset;
    int number = 1; // the running number that "Lfd." and "NR" print
    int page = 1;   // the page counter's value
    const DruckDaten* data = nullptr;
};

// The inner margin of a framed text, and the gap between list rows.
inline constexpr Zehntelmm TextMargin = 4;
inline constexpr Zehntelmm ListRowGap = 4;

// The text the element shows for the record, its case applied; empty for pictures.
QString ElementText(const Druckobjekt& object, const DruckLage& lage);

// The font the element prints with, sized for format coordinates: 8/10 of the stored size.
QFont ElementFont(const DruckSchrift& font);

// What a list data field needs of its column area for the record: the height of all its lines
// (0 when it shows nothing) and the depth of the area, so that the row fits while its depth is
// at most room - height.
struct Zeilenbedarf
{
    Zehntelmm height = 0;
    Zehntelmm room = 0;
};
Zeilenbedarf ListNeed(QPainter& painter, const DruckElement& element, const DruckLage& lage);

// Where a picture of the size goes in the box (both in device pixels) by the object's fit: 1
// stretched; 2 one image pixel per device pixel, centred, while it fits; otherwise scaled into
// the box keeping its proportions and centred.
QRect FitPicture(const QRect& box, QSize image, int fit);

// The box inside the object's frame, where its fill goes and its text begins, in format
// coordinates.
QRect ElementContentBox(const Druckobjekt& object);

// Draws the element. In a list a data field shows the lines that fit between the row's depth
// and the foot of its column area. False when a data field has text and not even its first line
// fits there.
bool DrawElement(QPainter& painter, const DruckElement& element, const DruckLage& lage);
