/*
 * Plain functions without state give the width limits for each designer and the side rules for
 * each frame type; only ApplyTypeRules changes the frame it is given.
 */
#include "designer/RahmenWerte.h"

int MinimumWidth(RahmenModus mode)
{
    return mode == RahmenModus::Format ? 2 : 1;
}

int MaximumWidth(RahmenModus mode)
{
    return mode == RahmenModus::Tabelle ? 10 : 40;
}

bool ValidShadowSides(const RahmenWerte& frame)
{
    const int count = int(frame.top) + int(frame.bottom) + int(frame.left) + int(frame.right);
    // The count alone is not enough: top with bottom also makes two but fails the comparison,
    // while bottom with right passes.
    return count == 2 && frame.top != frame.bottom && frame.left != frame.right;
}

void ApplyTypeRules(RahmenWerte& frame)
{
    switch (frame.type) {
    case RahmenTyp::Ohne:
        frame.top = frame.bottom = frame.left = frame.right = false;
        break;
    case RahmenTyp::Vertieft:
    case RahmenTyp::Erhoeht:
        frame.top = frame.bottom = frame.left = frame.right = true;
        break;
    case RahmenTyp::Schattiert:
        frame.top = false;
        frame.bottom = true;
        frame.left = false;
        frame.right = true;
        break;
    case RahmenTyp::Kasten:
        break;
    }
}
