// Texts of the print-format designer: its titles, the undo steps of its own objects and its
// messages.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text StepCase{10157, u"groß/klein formatieren"};
inline constexpr Text StepNewPageCounter{10125, u"neuer Seitenzähler einfügen"};
inline constexpr Text StepNewDate{10126, u"neues Datumsfeld einfügen"};
inline constexpr Text StepNewTime{10127, u"neues Uhrzeitfeld einfügen"};

inline constexpr Text ListDesignerStatus{20278, u"Designer der Listen."};
inline constexpr Text LabelDesignerStatus{20277, u"Designer der Etiketten."};
inline constexpr Text CardDesignerStatus{20279, u"Designer der Karteikarten."};
inline constexpr Text ListDesignerTitle{12143, u"Listen-Designer: "};
inline constexpr Text LabelDesignerTitle{12144, u"Etiketten-Designer: "};
inline constexpr Text CardDesignerTitle{12142, u"Karteikarten-Designer: "};

inline constexpr Text NoFormatYet{20280, u"Kein Format vorhanden."};
inline constexpr Text CatalogueOpenAlready{
    20146, u"Datei wurde schon geöffnet. Datei wird bereits bearbeitet."};

} // namespace text
