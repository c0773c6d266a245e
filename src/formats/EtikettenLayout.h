// The layout of a label sheet: margins, gaps, label size and how many labels a row and a column
// hold. Held in whole tenths of a millimetre (the stored hundredths of a centimetre), so that a
// value reads back exactly as it was saved.
#pragma once

#include "addressfile/formats/Formatobjekt.h"
#include "formats/Zehntelmm.h"
#include "resources/Text.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

struct EtikettenLayout
{
    Zehntelmm top = 85;
    Zehntelmm side = 0;
    Zehntelmm gapAcross = 0;
    Zehntelmm gapDown = 0;
    Zehntelmm width = 700;
    Zehntelmm height = 350;
    int perRow = 3;
    int perColumn = 8;

    bool operator==(const EtikettenLayout&) const = default;

    // A stored layout may hold no labels across or down; it then prints one.
    int Across() const { return qMax(1, perRow); }
    int Down() const { return qMax(1, perColumn); }
    int PerSheet() const { return Across() * Down(); }
    Zehntelmm ColumnStep() const { return width + gapAcross; }
    Zehntelmm RowStep() const { return height + gapDown; }
    // How far the label at a position (from 1, row by row from the top left) lies from the
    // first one.
    QPoint Offset(int position) const;
    // Where the label at a position begins on the paper.
    QPoint Origin(int position) const { return QPoint(side, top) + Offset(position); }
    // How far the full sheet reaches from the paper's corner: margins, labels and the gaps
    // between them.
    QSize Extent() const;
    // Every label of the sheet lies on paper of that size (1/10 mm).
    bool FitsOn(QSize paper) const;
    // A text on a sheet that does not fit its paper, filled with the sheet's and the paper's
    // width and height in millimetres (%1 to %4).
    QString OverPaperText(const Text& text, QSize paper) const;
};

// Ranges of the layout dialog: lengths in hundredths of a centimetre, counts.
inline constexpr Zehntelmm LabelLengthMax = 5000;
inline constexpr Zehntelmm LabelSizeMin = 10;
inline constexpr int LabelCountMax = 99;

// The layout of a kind-96 entry; nothing for another entry.
std::optional<EtikettenLayout> ReadEtikettenLayout(const Formatobjekt& entry);
QString EtikettenLayoutEntry(const EtikettenLayout& layout);
