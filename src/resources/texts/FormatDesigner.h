// Texts of the print-format designer: its titles, the undo steps of its own objects and its
// messages.
#pragma once

#include "resources/Text.h"

namespace text {

inline constexpr Text StepNewPageCounter{10125, u"neuer Seitenzähler einfügen"};
inline constexpr Text StepNewDate{10126, u"neues Datumsfeld einfügen"};
inline constexpr Text StepNewTime{10127, u"neues Uhrzeitfeld einfügen"};

inline constexpr Text ListDesignerStatus{20278, u"Designer der Listen."};
inline constexpr Text LabelDesignerStatus{20277, u"Designer der Etiketten."};
inline constexpr Text CardDesignerStatus{20279, u"Designer der Karteikarten."};
inline constexpr Text ListDesignerTitle{12143, u"Listen-Designer: "};
inline constexpr Text LabelDesignerTitle{12144, u"Etiketten-Designer: "};
inline constexpr Text CardDesignerTitle{12142, u"Karteikarten-Designer: "};

} // namespace text
