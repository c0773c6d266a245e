// The frame of a designer object as the frame dialog edits it, and the rules that tie its sides
// to its type.
#pragma once

enum class RahmenTyp
{
    Ohne = 0,
    Kasten = 1,
    Schattiert = 2,
    Vertieft = 3,
    Erhoeht = 4,
};

// Which designer asks: the width's range and unit and the types on offer follow from it.
enum class RahmenModus
{
    Maske,   // 1 to 40 pixels
    Tabelle, // 1 to 10, drawn as one-pixel lines; no shading
    Format,  // 2 to 40 tenths of a millimetre; no 3-D types
};

struct RahmenWerte
{
    RahmenTyp type = RahmenTyp::Kasten;
    bool top = true, bottom = true, left = true, right = true;
    int width = 1;
    int colorIndex = 0; // of the sixteen standard colours

    bool operator==(const RahmenWerte&) const = default;
};

int MinimumWidth(RahmenModus mode);
int MaximumWidth(RahmenModus mode);

// A shaded frame needs two sides that meet at a corner, where the shadow falls.
bool ValidShadowSides(const RahmenWerte& frame);

// The sides a newly chosen type brings: none for "Ohne", all four for the 3-D types, the shadow
// to the right and bottom for "Schattiert"; a box keeps them.
void ApplyTypeRules(RahmenWerte& frame);
