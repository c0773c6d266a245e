// The 40 background tiles that ship with the program (GRAFIK/MUSTER01.HGR to MUSTER40.HGR): quiet
// patterns in pale colours, seamless when repeated, so that a form stays easy to read on them.
#pragma once

#include <QImage>
#include <QString>

inline constexpr int TileCount = 40;
inline constexpr int TileSize = 64;

// Tile 0 to 39.
QImage MakeTile(int index);

// Writes every tile into the folder (created when missing); false when one cannot be written.
bool WriteTiles(const QString& folder);
