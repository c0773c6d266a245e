// The page a document is laid out on, in twips (1/1440 inch) as the files store it: A4 with
// margins of 2.5 cm left and 2 cm elsewhere unless a file says otherwise.
#pragma once

struct PageLayout
{
    int width = 11906;
    int height = 16837;
    int left = 1418;
    int top = 1134;
    int right = 1134;
    int bottom = 1134;

    bool operator==(const PageLayout&) const = default;
};

// Twips to tenths of a millimetre, rounded.
inline int TwipsToTenthMillimetres(int twips)
{
    return (twips * 254 + (twips >= 0 ? 720 : -720)) / 1440;
}
