// The grid of a designer kind: the distance of the dots, whether they show, the snap step and
// whether moved objects snap. Kept in the program's settings for every designer of the kind, in
// the section "MaskeDesigner" or "FormatDesigner"; the print-format designer takes the numbers as
// millimetres, the mask designer as pixels.
#pragma once

enum class DesignerArt
{
    Maske,
    Format,
};

struct RasterEinstellungen
{
    int horizontal = 9;
    int vertical = 9;
    bool visible = true;
    int snapHorizontal = 9;
    int snapVertical = 9;
    bool snap = true;

    static constexpr int Minimum = 3;
    static constexpr int Maximum = 50;

    // The stored values; while nothing is stored the designers snap, and the dialog says so.
    static RasterEinstellungen Load(DesignerArt art);
    void Store(DesignerArt art) const;

    bool operator==(const RasterEinstellungen&) const = default;
};
