/*
 * Computes where labels lie on a sheet and whether the sheet fits its paper, and converts the
 * layout to and from its catalogue entry. The geometry goes through Across and Down, so a stored
 * count of 0 acts as 1, while reading and writing keep the stored value.
 */
#include "formats/EtikettenLayout.h"

#include "foundation/LString.h"
#include "foundation/Numbers.h"

QPoint EtikettenLayout::Offset(int position) const
{
    // Positions below 1 count as 1. With the default layout position 5 has index 4, column 1 and
    // row 1, so it lies at (700, 350).
    const int index = qMax(1, position) - 1;
    return QPoint(index % Across() * ColumnStep(), index / Across() * RowStep());
}

QSize EtikettenLayout::Extent() const
{
    // There is one gap fewer than labels. The default layout reaches 2100 by 2885.
    return QSize(side + Across() * width + (Across() - 1) * gapAcross,
                 top + Down() * height + (Down() - 1) * gapDown);
}

bool EtikettenLayout::FitsOn(QSize paper) const
{
    const QSize extent = Extent();
    return extent.width() <= paper.width() && extent.height() <= paper.height();
}

QString EtikettenLayout::OverPaperText(const Text& text, QSize paper) const
{
    const QSize sheet = Extent();
    const auto millimetres = [](int tenths) {
        // 2885 is shown with one decimal as 288.5, 2100 with none as 210.
        return FormatNumber(tenths / 10.0, tenths % 10 ? 1 : 0);
    };
    return LString::Format(text, millimetres(sheet.width()), millimetres(sheet.height()),
                           millimetres(paper.width()), millimetres(paper.height()));
}

std::optional<EtikettenLayout> ReadEtikettenLayout(const Formatobjekt& entry)
{
    if (entry.Kind() != ObjektArt::Einstellungen)
        return std::nullopt;
    EtikettenLayout layout;
    layout.top = entry.Number(1);
    layout.side = entry.Number(2);
    layout.gapAcross = entry.Number(3);
    layout.gapDown = entry.Number(4);
    layout.width = entry.Number(5);
    layout.height = entry.Number(6);
    layout.perRow = entry.Number(7);
    layout.perColumn = entry.Number(8);
    return layout;
}

QString EtikettenLayoutEntry(const EtikettenLayout& layout)
{
    // The kind comes first, so the values take the numbers 1 to 8 that ReadEtikettenLayout
    // fetches.
    QStringList items = {QStringLiteral("96")};
    for (const int value : {layout.top, layout.side, layout.gapAcross, layout.gapDown, layout.width,
                            layout.height, layout.perRow, layout.perColumn})
        items << QString::number(value);
    return items.join(QChar(31));
}
