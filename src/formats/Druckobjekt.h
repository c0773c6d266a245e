// One object of a print format (a data field, page counter, date, time, free text, picture file
// or picture field) as its catalogue entry stores it: box, content, font, colours, frame,
// alignment and case. The print renderer and the print-format designer read and write objects
// through here, so a format reads the same in both.
#pragma once

#include "addressfile/formats/Formatobjekt.h"
#include "formats/VorlageArt.h"
#include "formats/Zehntelmm.h"

#include <QColor>
#include <QString>

#include <optional>

struct DruckSchrift
{
    QString face = QStringLiteral("Arial");
    int charset = 1;
    int width = 0; // the logical width; 0 is the face's own
    int size = 12; // points as stored; printed at 8/10 of it
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const DruckSchrift&) const = default;
};

// The frame types; every one but Ohne and Schattiert prints as a plain box.
inline constexpr int RahmenOhne = 0;
inline constexpr int RahmenSchattiert = 2;

struct Druckobjekt
{
    ObjektArt kind = ObjektArt::Text;
    // Data field: field names joined by "+"; picture file: its path; picture field: the name of
    // the form's picture field; otherwise the text or label.
    QString text;
    Zehntelmm x = 0, y = 0, width = 0, height = 0; // from the format's origin, y downwards
    DruckSchrift font;
    int textColor = 0; // index of the standard colours
    QColor fill = QColor(255, 255, 255);
    bool noFill = false;
    // Text: 0 left, 1 centred, 2 right, 3 justified. Pictures: 0 scaled, 1 stretched, 2 original
    // size, 3 scaled with the frame around the picture.
    int alignment = 0;
    int frameType = RahmenOhne;
    Zehntelmm frameWidth = 2;
    int frameColor = 0;
    bool frameTop = true, frameBottom = true, frameLeft = true, frameRight = true;
    int textCase = 0; // 0 unchanged, 1 upper, 2 lower

    bool IsPicture() const { return kind == ObjektArt::Bilddatei || kind == ObjektArt::Bildfeld; }
};

// A new object of the kind in a format of the kind, with the designer's defaults.
Druckobjekt NewDruckobjekt(ObjektArt kind, VorlageArt format);

// The object of an entry; nothing for the label layout, a table's title row and unknown kinds.
std::optional<Druckobjekt> ReadDruckobjekt(const Formatobjekt& entry);

// The entry of an object at its place in the format, counted from 0.
QString DruckobjektEntry(const Druckobjekt& object, int position);
