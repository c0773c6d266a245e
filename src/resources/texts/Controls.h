// Texts of the shared controls: font and size boxes, the zoom box, the colour pop-up and the
// font dialog.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text FormatBarTitle{12171, u"Zeichenformatierung"};
// The colour pickers' tool tip and the title of the program's colour dialog.
inline constexpr Text ColourChoice{12181, u"Farbenauswahl"};
inline constexpr Text FontHeightInvalid{12102, u"Schrifthöhe ist ungültig!"};
inline constexpr Text FontHeightRange{12100, u"Schrifthöhe muss zwischen 1 und 1638 liegen!"};
// What an owner reports as the face of a selection that holds several faces.
inline constexpr Text MixedFace{12351, u" "};
// What an owner reports as the face where it has no text to format.
inline constexpr Text NoTextFace{12155, u"Hue\nHue "};

inline constexpr Text ZoomTip{0, u"Zoom"};

inline constexpr Text ColorAutomatic{0, u"Automatisch"};
inline constexpr Text ColorMore{0, u"Weitere Farben..."};
inline constexpr Text ColorLabel{0, u"&Farbe:"};
inline constexpr Text FontDialogTitle{0, u"Schriftart"};
inline constexpr Text FontStrikeOut{0, u"&Durchgestrichen"};
inline constexpr Text FontWritingSystem{0, u"Sc&hriftsystem"};
// The font dialog's names of the styles that the font files name in English.
inline constexpr Text FontStyleRegular{0, u"Standard"};
inline constexpr Text FontStyleBold{0, u"Fett"};
inline constexpr Text FontStyleItalic{0, u"Kursiv"};
inline constexpr Text FontStyleOblique{0, u"Schräg"};
inline constexpr Text FontStyleThin{0, u"Dünn"};
inline constexpr Text FontStyleHairline{0, u"Haarfein"};
inline constexpr Text FontStyleExtraLight{0, u"Extraleicht"};
inline constexpr Text FontStyleLight{0, u"Leicht"};
inline constexpr Text FontStyleMedium{0, u"Mittel"};
inline constexpr Text FontStyleSemiBold{0, u"Halbfett"};
inline constexpr Text FontStyleExtraBold{0, u"Extrafett"};
inline constexpr Text FontStyleBlack{0, u"Ultrafett"};
inline constexpr Text FontStyleCondensed{0, u"Schmal"};
inline constexpr Text FontStyleExpanded{0, u"Breit"};

// The names of the sixteen standard colours, in the order of their indexes.
inline constexpr Text StandardColorNames[16] = {
    {0, u"Schwarz"},   {0, u"Dunkelblau"}, {0, u"Dunkelgrün"}, {0, u"Blaugrün"},
    {0, u"Dunkelrot"}, {0, u"Violett"},    {0, u"Ocker"},      {0, u"Grau-50%"},
    {0, u"Grau-25%"},  {0, u"Blau"},       {0, u"Hellgrün"},   {0, u"Türkis"},
    {0, u"Rot"},       {0, u"Rosa"},       {0, u"Gelb"},       {0, u"Weiß"},
};

inline constexpr Text CalendarTitle{0, u"Kalender..."};

} // namespace text
