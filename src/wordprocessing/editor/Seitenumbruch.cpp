#include "wordprocessing/editor/Seitenumbruch.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>

namespace seitenumbruch {
namespace {

constexpr double kEps = 0.5; // layout pixels that count as touching

struct Zeile
{
    double oben = 0;
    double unten = 0;
};

// What goes onto a page whole: a line of the flow, or a table row with all the lines of its
// cells, which may be broken between them only when the row is taller than a page.
struct Stueck
{
    double oben = 0;
    double unten = 0;
    bool neueSeiteDavor = false;
    bool zeileEinerTabelle = false; // a row after the first of its table
    std::vector<Zeile> zeilen;
    // A table row's border: its width, colour and left and right edges.
    double rand = 0;
    QColor farbe;
    double links = 0;
    double rechts = 0;
};

bool BreaksBefore(const QTextBlock& block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

void LinesOf(const QTextDocument& text, const QTextBlock& block, std::vector<Zeile>& zeilen)
{
    const QTextLayout* layout = block.layout();
    if (!layout)
        return;
    const double top = text.documentLayout()->blockBoundingRect(block).top();
    for (int n = 0; n < layout->lineCount(); ++n) {
        const QTextLine line = layout->lineAt(n);
        zeilen.push_back({top + line.y(), top + line.y() + line.height()});
    }
}

// The top edge of a row: above its cells' borders, in the middle of the spacing between rows.
double RowTop(const QTextDocument& text, const QTextTable& table, int row)
{
    const QTextTableFormat format = table.format();
    double top = 0;
    bool found = false;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() != row)
            continue; // spanned from a row above
        const QTextBlock first = text.findBlock(cell.firstPosition());
        const double y = text.documentLayout()->blockBoundingRect(first).top();
        top = found ? std::min(top, y) : y;
        found = true;
    }
    return top - format.cellPadding() - format.border() - format.cellSpacing() / 2;
}

// The left and right edges of a table's outer border, in the middle of its width.
std::pair<double, double> TableEdges(const QTextDocument& text, const QTextTable& table)
{
    const QTextTableFormat format = table.format();
    const auto* layout = text.documentLayout();
    const double inset = format.cellPadding() + format.cellSpacing() / 2;
    const QRectF first =
        layout->blockBoundingRect(text.findBlock(table.cellAt(0, 0).firstPosition()));
    const QTextTableCell lastCell = table.cellAt(0, table.columns() - 1);
    const QRectF last = layout->blockBoundingRect(text.findBlock(lastCell.firstPosition()));
    return {first.left() - inset - format.border(), last.right() + inset};
}

void TableRows(const QTextDocument& text, QTextTable& table, bool neueSeiteDavor,
               std::vector<Stueck>& stuecke)
{
    const QRectF outline = text.documentLayout()->frameBoundingRect(&table);
    const QTextTableFormat format = table.format();
    const auto [links, rechts] = TableEdges(text, table);
    const QBrush brush = format.borderBrush();
    const QColor farbe = brush.style() == Qt::NoBrush ? QColor(Qt::darkGray) : brush.color();
    const int rows = table.rows();
    for (int row = 0; row < rows;) {
        // The rows that cells starting here span belong to it.
        int last = row;
        for (int r = row; r <= last; ++r)
            for (int column = 0; column < table.columns(); ++column) {
                const QTextTableCell cell = table.cellAt(r, column);
                last = std::max(last, cell.row() + cell.rowSpan() - 1);
            }
        last = std::min(last, rows - 1);
        Stueck stueck;
        // The first row's border may stand above the table's outline.
        stueck.oben =
            row == 0 ? std::min(outline.top(), RowTop(text, table, 0)) : RowTop(text, table, row);
        stueck.unten = last + 1 < rows ? RowTop(text, table, last + 1) : outline.bottom();
        stueck.neueSeiteDavor = row == 0 && neueSeiteDavor;
        stueck.zeileEinerTabelle = row > 0;
        stueck.rand =
            format.borderStyle() == QTextFrameFormat::BorderStyle_None ? 0 : format.border();
        stueck.farbe = farbe;
        stueck.links = links;
        stueck.rechts = rechts;
        const int from = table.cellAt(row, 0).firstPosition();
        const int to = table.cellAt(last, table.columns() - 1).lastPosition();
        // A new page asked for inside a cell begins with the row: the row stays whole.
        for (QTextBlock block = text.findBlock(from); block.isValid() && block.position() <= to;
             block = block.next()) {
            LinesOf(text, block, stueck.zeilen);
            stueck.neueSeiteDavor = stueck.neueSeiteDavor || BreaksBefore(block);
        }
        stuecke.push_back(std::move(stueck));
        row = last + 1;
    }
}

void Flow(const QTextDocument& text, const QTextFrame& frame, std::vector<Stueck>& stuecke)
{
    bool neueSeite = false; // the block before asked for a new page after it
    for (auto it = frame.begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            const bool before = neueSeite || child->frameFormat().pageBreakPolicy() &
                                                 QTextFormat::PageBreak_AlwaysBefore;
            neueSeite = false;
            if (auto* table = qobject_cast<QTextTable*>(child)) {
                TableRows(text, *table, before, stuecke);
            } else {
                const size_t first = stuecke.size();
                Flow(text, *child, stuecke);
                if (before && first < stuecke.size())
                    stuecke[first].neueSeiteDavor = true;
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        std::vector<Zeile> zeilen;
        LinesOf(text, block, zeilen);
        const QTextBlockFormat format = block.blockFormat();
        const bool before = neueSeite || BreaksBefore(block);
        for (size_t n = 0; n < zeilen.size(); ++n)
            stuecke.push_back({zeilen[n].oben, zeilen[n].unten, n == 0 && before, false, {}});
        neueSeite = (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) ||
                    (before && zeilen.empty());
    }
}

// The highest break at or above `limit` that cuts none of the lines.
double BreakAbove(const std::vector<Zeile>& zeilen, double limit)
{
    double cut = limit;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Zeile& zeile : zeilen)
            if (zeile.oben < cut - kEps && zeile.unten > cut + kEps) {
                cut = zeile.oben;
                moved = true;
            }
    }
    return cut;
}

} // namespace

std::vector<Seitenanfang> SeitenAnfaenge(const QTextDocument& text, double seitenHoehe)
{
    std::vector<Seitenanfang> anfaenge{{0, false}};
    if (seitenHoehe <= 1)
        return anfaenge;
    // The layout is finished before its lines are read.
    text.documentLayout()->documentSize();
    std::vector<Stueck> stuecke;
    Flow(text, *text.rootFrame(), stuecke);

    double limit = seitenHoehe;
    const auto neueSeite = [&](double y, bool zwischenZeilen, const Stueck& stueck) {
        Seitenanfang anfang{y, zwischenZeilen};
        anfang.rand = stueck.rand;
        anfang.links = stueck.links;
        anfang.rechts = stueck.rechts;
        anfang.farbe = stueck.farbe;
        limit = y + seitenHoehe;
        anfaenge.push_back(anfang);
    };
    for (const Stueck& stueck : stuecke) {
        if (stueck.neueSeiteDavor && stueck.oben > anfaenge.back().y + kEps)
            neueSeite(stueck.oben, stueck.zeileEinerTabelle, stueck);
        if (stueck.unten <= limit + kEps)
            continue;
        if (stueck.unten - stueck.oben <= seitenHoehe + kEps || stueck.zeilen.empty()) {
            // It fits on a page (or is one line taller than a page): it begins the next.
            if (stueck.oben > anfaenge.back().y + kEps)
                neueSeite(stueck.oben, stueck.zeileEinerTabelle, stueck);
            continue;
        }
        while (stueck.unten > limit + kEps) {
            double cut = BreakAbove(stueck.zeilen, limit);
            if (cut <= anfaenge.back().y + kEps)
                cut = limit; // a line taller than a page is cut at the foot
            else if (cut <= stueck.oben + kEps)
                cut = stueck.oben; // nothing of the row fits here any more
            const bool inZeile = cut > stueck.oben + kEps;
            neueSeite(cut, inZeile || stueck.zeileEinerTabelle, stueck);
            anfaenge.back().inZeile = inZeile && stueck.rand > 0;
        }
    }
    return anfaenge;
}

} // namespace seitenumbruch
