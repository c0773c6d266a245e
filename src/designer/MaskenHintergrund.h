// The background of a mask as its designer holds it: no picture, a tiled or a centred picture,
// optionally over a fill colour, and the gallery tile the picture came from.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

struct MaskenHintergrund
{
    enum Bild
    {
        KeinBild = 0,
        Gekachelt = 1,
        Zentriert = 2,
    };
    int pictureMode = KeinBild;
    bool fillOn = false;
    QColor fillColor;
    QString pictureFile; // the file the picture came from; empty for none
    int tile = 0;        // the gallery tile 0 to 39 the picture came from, -1 for none
    QImage picture;

    // True when what the mask stores differs: mode, fill, colour or file (the tile goes with the
    // file's name).
    bool DiffersFrom(const MaskenHintergrund& other) const
    {
        return pictureMode != other.pictureMode || fillOn != other.fillOn ||
               fillColor != other.fillColor || pictureFile != other.pictureFile;
    }
};
