/*
 * Draws a table layout on one page of the device it is given. BeginPrinting stores font,
 * resolution, margins and total column width in members; the row height, the cells and the page
 * are worked out from these, so it must run first. PrintPage then goes down the page with name,
 * title row and sample rows, collecting the cell rectangles so that the grid lines can follow, and
 * ends with the footer. Print and Preview share this path and refuse a layout without columns.
 */
#include "tabledesigner/TabelleLayoutDruck.h"

#include "foundation/Drawing.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/printing/PageLayout.h"
#include "foundation/printing/PrintSettings.h"
#include "resources/texts/Common.h"
#include "tabledesigner/TabelleDesignerDoc.h"
#include "tabledesigner/TabelleDesignerGrid.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Alignment 1 is centred, 2 is right-aligned and any other value counts as left-aligned, the same
// reading PrintCell uses to place the text.
Ellipsis ModeOf(int alignment)
{
    return alignment == 1   ? Ellipsis::AtEndNarrow
           : alignment == 2 ? Ellipsis::AtStart
                            : Ellipsis::AtEnd;
}

// The text wrapped to the width, less the cell's inner margins.
QStringList Lines(const QFontMetrics& metrics, const QString& text, int width, int alignment)
{
    // The fitted text comes back as one string with character 30 between its lines. The width is
    // kept at 1 or more because a narrow column less its margins can be zero or negative.
    return FitWordsToWidth(metrics, text, qMax(1, width), 100000, ModeOf(alignment))
        .split(QChar(30));
}

} // namespace

TabelleLayoutDruck::TabelleLayoutDruck(TabelleDesignerDoc& doc)
    : m_doc(doc)
{}

bool TabelleLayoutDruck::Print(bool withoutDialog)
{
    if (m_doc.ColumnCount() == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_doc.Layout().name);
    return PrintOn(printer, m_doc.Window(), withoutDialog);
}

void TabelleLayoutDruck::Preview()
{
    if (m_doc.ColumnCount() == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The preview runs the same Print, without the dialog.
    ShowPrintPreview(m_doc.Window(), [this] { return Print(true); });
}

// Gives each column its share of the space between the margins. With layout widths 100, 200 and
// 100 and 4000 pixels across, the columns get 1000, 2000 and 1000. The division rounds down, so
// the columns together may end a few pixels short of the right margin but never beyond it. The
// product is taken in 64 bits so that it cannot overflow.
int TabelleLayoutDruck::PaperWidth(int column) const
{
    if (m_totalWidth <= 0)
        return 0;
    const qint64 across = m_page.width() - m_left - m_right;
    return int(qint64(m_doc.Layout().columns[size_t(column)].width) * across / m_totalWidth);
}

int TabelleLayoutDruck::GetPrintRowHeight(QPainter& painter, bool title) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    // A capital with an accent and a letter with a descender cover the full height of a line.
    // PrintCell steps its lines by the same measure, so both must change together.
    const int line = metrics.boundingRect(QStringLiteral("Üg")).height();
    if (title)
        return line + Px(12);
    // Starts from one line of text and grows to the column that needs the most lines, as all
    // sample rows share one height. At 600 dpi with a line of 100 pixels, one line gives 150, and
    // a field list of three lines raises that to 325.
    int height = line + Px(8);
    for (int c = 0; c < m_doc.ColumnCount(); ++c) {
        const QString fields = QString(m_doc.Layout().columns[size_t(c)].fields).remove(u' ');
        height = qMax(height,
                      int(Lines(metrics, fields, PaperWidth(c) - Px(8), 0).size()) * line + Px(4));
    }
    return height;
}

void TabelleLayoutDruck::BeginPrinting(QPainter& painter, PrintInfo& info)
{
    // The layout always fits one page: rows that do not fit are left out.
    info.firstPage = info.lastPage = 1;
    const LWaitCursor wait;
    const PrintSettings& settings = PrintSettings::Current();
    m_dpi = painter.device()->logicalDpiY();
    // Binding the font to the device makes its point size come out right at the printer's
    // resolution. It has to be set on the painter before the metrics are read.
    m_font = QFont(settings.font, painter.device());
    painter.setFont(m_font);
    const QFontMetrics metrics = painter.fontMetrics();
    m_charWidth = AverageCharWidth(metrics);
    m_charHeight = metrics.height();
    m_page = info.pageRect.size();
    const PageMargins margins = PrintMargins(settings, m_dpi, m_page, m_charWidth, m_charHeight);
    m_left = margins.left;
    m_right = margins.right;
    m_top = margins.top;
    m_bottom = margins.bottom;
    m_totalWidth = 0;
    for (const TabellenSpalte& column : m_doc.Layout().columns)
        m_totalWidth += column.width;
    // The last pixel row a sample row may use. PrintPage computes the footer line with the same
    // formula, so the two must stay equal.
    m_bottomLimit = m_page.height() - 2 * m_charHeight - m_bottom;
}

void TabelleLayoutDruck::PrintCell(QPainter& painter, int column, const QRect& cell,
                                   bool title) const
{
    const TabellenSpalte& shown = m_doc.Layout().columns[size_t(column)];
    painter.save();
    const QColor ink = GetStandardColor(title ? m_doc.Layout().titleColor : shown.textColor);
    const QColor paper = title                        ? QColor(192, 192, 192)
                         : shown.background.isValid() ? shown.background
                                                      : QColor(Qt::white);
    // The fill reaches one pixel further right and down to cover the gap where the grid line will
    // run. It comes before the clipping, which would cut that pixel off.
    painter.fillRect(cell.adjusted(0, 0, 1, 1), paper);
    painter.setPen(ink);
    const QString text = title ? shown.title : shown.fields;
    const QStringList lines =
        Lines(painter.fontMetrics(), text, cell.width() - Px(8), shown.alignment);
    const int line = painter.fontMetrics().boundingRect(QStringLiteral("Üg")).height();
    painter.setClipRect(cell);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A blank left at the end of a wrapped line would count in the width and shift centred or
        // right-aligned text.
        const QString part = LString(lines[i]).TrimRight();
        const int width = painter.fontMetrics().horizontalAdvance(part);
        // In a cell 1000 pixels wide starting at 200, text 400 wide begins at 500 when centred. At
        // 600 dpi, where Px(4) is 25, it begins at 775 when right-aligned and at 225 otherwise.
        const int x = shown.alignment == 1   ? cell.left() + (cell.width() - width) / 2
                      : shown.alignment == 2 ? cell.left() + cell.width() - width - Px(4)
                                             : cell.left() + Px(4);
        painter.drawText(QRect(x, cell.top() + Px(4) + int(i) * line, width + 1, line),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, part);
    }
    painter.restore();
}

void TabelleLayoutDruck::PrintPage(QPainter& painter, PrintInfo& info)
{
    painter.save();
    painter.setFont(m_font);
    const int across = m_page.width() - m_left - m_right;
    const int columns = m_doc.ColumnCount();
    if (const QString name = m_doc.Layout().name; !name.isEmpty()) {
        painter.save();
        QFont bold = m_font;
        bold.setPointSizeF(m_font.pointSizeF() * 2);
        bold.setWeight(QFont::Bold);
        painter.setFont(bold);
        painter.setPen(Qt::black);
        painter.drawText(QRect(m_left, m_top, across, 4 * m_charHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, name);
        painter.restore();
    }
    QPen pen(QColor(128, 128, 128));
    // Keeps the line about equally thick on every device: 4 pixels at 600 dpi, and at least 1
    // where the division gives 0.
    pen.setWidth(qMax(1, painter.device()->logicalDpiY() / 150));

    // The title row in italics, then as many sample rows as fit above the footer.
    std::vector<QRect> cells;
    // The four text lines for the name are reserved even when it is empty, so the table starts at
    // the same height either way.
    int top = m_top + 4 * m_charHeight;
    {
        painter.save();
        QFont italic = m_font;
        italic.setItalic(true);
        painter.setFont(italic);
        // Measured while the italic font is set, since the height depends on the painter's present
        // font; the sample rows are measured after the restore, in the upright one.
        const int height = GetPrintRowHeight(painter, true);
        int left = m_left;
        for (int c = 0; c < columns; ++c) {
            // Columns after the first start one pixel later, leaving room for the line between
            // them.
            const QRect cell(QPoint(left + (c > 0 ? 1 : 0), top),
                             QPoint(left + PaperWidth(c) - 1, top + height - 1));
            PrintCell(painter, c, cell, true);
            cells.push_back(cell);
            left += PaperWidth(c);
        }
        top += height;
        painter.restore();
    }
    const int rowHeight = GetPrintRowHeight(painter, false);
    const int rows = m_doc.Grid() ? m_doc.Grid()->model()->rowCount() : 1;
    // A row is printed only if its last pixel is within the limit. With a limit of 6500 and rows
    // of 150, a row starting at 6351 still fits and one at 6352 does not.
    for (int r = 0; r < rows && top + rowHeight - 1 <= m_bottomLimit; ++r) {
        int left = m_left;
        for (int c = 0; c < columns; ++c) {
            const QRect cell(QPoint(left + (c > 0 ? 1 : 0), top),
                             QPoint(left + PaperWidth(c) - 1, top + rowHeight - 1));
            PrintCell(painter, c, cell, false);
            cells.push_back(cell);
            left += PaperWidth(c);
        }
        top += rowHeight;
    }
    // The lines go on top of the cells' backgrounds.
    painter.setPen(pen);
    // Widening by one pixel to the left and top makes neighbouring columns share a line: a cell
    // from 0 to 99 has its right line at 100, and the next cell, starting at 101, has its left
    // line there too.
    for (const QRect& cell : cells)
        painter.drawRect(cell.adjusted(-1, -1, 0, 0));

    const int footer = m_page.height() - 2 * m_charHeight - m_bottom;
    painter.setPen(Qt::black);
    painter.drawLine(m_left, footer, m_page.width() - m_right, footer);
    const QRect line(m_left, footer + m_charHeight / 2, across, m_charHeight);
    painter.drawText(line, Qt::AlignLeft | Qt::TextSingleLine,
                     WithNumbers(text::PageOfPages.Str(), {info.page, info.lastPage}));
    painter.drawText(line, Qt::AlignRight | Qt::TextSingleLine,
                     LLocale::CurrentDateText() + QStringLiteral("  ") +
                         LLocale::CurrentTimeText());
    painter.restore();
}

void TabelleLayoutDruck::EndPrinting(QPainter& painter, PrintInfo& info)
{
    Q_UNUSED(painter);
    Q_UNUSED(info);
    // Drops the font made for this device; the other measures stay until the next BeginPrinting
    // overwrites them.
    m_font = QFont();
}
