// Where the pages of a text break. The body is laid out as one long sheet; the breaks are
// decided here, once, for the page view, the preview and paper alike:
// - a line never splits, and a block that asks for a new page begins one (inside a table, the
//   row that holds it begins the new page);
// - a table row (with the rows its cells span) that fits on a page is never split: when it
//   meets the foot of a page, it begins the next page whole, whatever its cells hold (a
//   picture, several lines, a text frame, a large font);
// - a row taller than a page begins where it stands and breaks between lines: each break lies
//   where no line of any of its cells is cut, so that the lines of a cell that do not fit move
//   on together. Only a single line taller than a page (a large picture) is cut at the foot.
#pragma once

#include <QColor>

#include <vector>

class QTextDocument;

namespace seitenumbruch {

struct Seitenanfang
{
    double y = 0; // in the layout, in layout pixels
    // The page begins between two rows of a table: the border they share closes the page before
    // and opens this one.
    bool zwischenZeilen = false;
    // The border of the table row that begins the page: its width (0 when no row does; half
    // of it stands above the page's start), its left and right edges and its colour.
    double rand = 0;
    double links = 0;
    double rechts = 0;
    QColor farbe;
    // The page begins inside a table row taller than a page: its frame closes at the foot of
    // the page before and opens at this page's top.
    bool inZeile = false;
};

// Where each page's text begins in the layout of `text`: the first page at 0, and the text of
// page n runs from its start to the next page's start. `seitenHoehe` is the height of the text
// area of one page.
std::vector<Seitenanfang> SeitenAnfaenge(const QTextDocument& text, double seitenHoehe);

} // namespace seitenumbruch
