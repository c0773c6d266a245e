// Texts of the lists, grids and field pickers, and of their printouts.
#pragma once

#include "resources/Text.h"

namespace text {

// Progress texts for printing, followed by the messages for sort and duplicate expressions that
// already hold their three fields.
inline constexpr Text PrintingStatus{10027, u" Drucken"};
inline constexpr Text PrintingTitle{12259, u"Drucken..."};
inline constexpr Text PrintedPagesSoFar{12260, u"Bisher Seiten:"};
// %s takes the progress figure as text; the bracket tells this pass from the one that measures
// column widths.
inline constexpr Text PagesLaidOutSoFar{0, u"%s (Seiten werden eingeteilt)"};
inline constexpr Text ColumnWidthsSoFar{0, u"%s (Spaltenbreiten werden ermittelt)"};

// The 3 is fixed wording here and in the next text, so a changed limit means editing both.
inline constexpr Text SortExpressionFull{
    20310, u"Im Sortierausdruck dürfen maximal 3 Felder vorhanden sein! Bitte löschen Sie die "
           u"unnötigen Felder und wiederholen Sie."};
inline constexpr Text DuplicateExpressionFull{
    20311, u"Im Dublettenausdruck dürfen maximal 3 Felder vorhanden sein! Bitte löschen Sie die "
           u"unnötigen Felder und wiederholen Sie."};

} // namespace text
