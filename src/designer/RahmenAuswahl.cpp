/*
 * Puts together the sets of frame symbols, one function for each picker. Every set has its own
 * choice and order of styles, so a position in a set does not tell the style; only the symbol's
 * value does.
 */
#include "designer/RahmenAuswahl.h"

#include "designer/RahmenZeichnung.h"
#include "resources/texts/DesignerDialogs.h"

namespace {

SymbolAuswahl::Symbol S(int value, const Text& tip)
{
    // Value and icon come from the same number, so picture and style cannot drift apart.
    return {value, tip, QIcon(FrameStyleIcon(value))};
}

} // namespace

SymbolAuswahl::Satz TabelleRahmenAuswahl()
{
    return {{S(0, text::StyleNone), S(1, text::StyleBox), S(2, text::StyleHorizontal),
             S(3, text::StyleVertical), S(4, text::StyleTop), S(5, text::StyleBottom),
             S(6, text::StyleLeft), S(7, text::StyleRight), S(8, text::StyleSunken),
             S(10, text::StyleRaised)},
            2};
}

SymbolAuswahl::Satz VorlageRahmenAuswahl()
{
    // Has the shaded styles 12 to 15 in place of the table set's sunken 8 and raised 10.
    return {{S(0, text::StyleNone), S(1, text::StyleBox), S(2, text::StyleHorizontal),
             S(3, text::StyleVertical), S(4, text::StyleTop), S(5, text::StyleBottom),
             S(6, text::StyleLeft), S(7, text::StyleRight), S(12, text::StyleShadedRightBottom),
             S(13, text::StyleShadedLeftTop), S(14, text::StyleShadedLeftBottom),
             S(15, text::StyleShadedRightTop)},
            2};
}

SymbolAuswahl::Satz FeldRahmenAuswahl()
{
    // Style 8 has a different tip here than in the table and mask sets.
    return {{S(0, text::StyleNone), S(1, text::StyleBox), S(8, text::StyleStaticEdge),
             S(9, text::StyleClientEdge), S(11, text::StyleModalFrame)},
            1};
}

SymbolAuswahl::Satz MaskeRahmenAuswahl()
{
    // Holds the styles of the table and print-format sets together: 0 to 8, 10 and 12 to 15.
    return {{S(0, text::StyleNone), S(8, text::StyleSunken), S(10, text::StyleRaised),
             S(1, text::StyleBox), S(2, text::StyleHorizontal), S(3, text::StyleVertical),
             S(4, text::StyleTop), S(5, text::StyleBottom), S(6, text::StyleLeft),
             S(7, text::StyleRight), S(12, text::StyleShadedRightBottom),
             S(13, text::StyleShadedLeftTop), S(14, text::StyleShadedLeftBottom),
             S(15, text::StyleShadedRightTop)},
            3};
}
