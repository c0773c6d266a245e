// The printout of a list: a title block, the headings on every page, the rows with their texts
// wrapped into the printed column widths, and a footer with the page number, date and time.

#include "foundation/Drawing.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/lists/ColumnProportions.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/controls/lists/ListPrintLayout.h"
#include "foundation/printing/PageLayout.h"
#include "foundation/printing/PrintSettings.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Common.h"
#include "resources/texts/Lists.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// The local static is built on the first call, so callers need not mind the order in which files
// initialise their globals. It holds an empty function until SetPaperSetUp fills it, and calling
// an empty std::function throws, so it has to be tested first, as Print does.
std::function<void(QPrinter&)>& PaperSetUp()
{
    static std::function<void(QPrinter&)> setUp;
    return setUp;
}

// A line too wide for its cell loses what the alignment puts furthest from the cell's edge.
Ellipsis EllipsisOf(Qt::Alignment alignment)
{
    return alignment & Qt::AlignHCenter ? Ellipsis::AtEndNarrow
           : alignment & Qt::AlignRight ? Ellipsis::AtStart
                                        : Ellipsis::AtEnd;
}

// A word that is a date, a number, a time or a postal code: broken or cut, it reads as another.
bool IsValue(QStringView word)
{
    // One foreign character rules the word out, and signs alone are not enough: "12.50" is a
    // value, "A4" and "-" are not.
    bool digit = false;
    for (const QChar c : word) {
        if (c.isDigit())
            digit = true;
        else if (!QStringView(u".,:/+-").contains(c))
            return false;
    }
    return digit;
}

// A subtitle counts only if those before it are set too: with "a", "" and "c", n = 2 gives an
// empty string. Callers can therefore stop at the first empty one. n must lie between 0 and 2.
QString SubTitle(const QString (&subTitles)[3], int n)
{
    for (int i = 0; i <= n; ++i)
        if (subTitles[i].isEmpty())
            return {};
    return subTitles[n];
}

} // namespace

void LListCtrl::SetPrintTitles(const QString& title, const QString& subTitle1,
                               const QString& subTitle2, const QString& subTitle3)
{
    m_title = title;
    m_subTitles[0] = subTitle1;
    m_subTitles[1] = subTitle2;
    m_subTitles[2] = subTitle3;
}

// The titles go into members because BeginPrinting and PrintTitle read them when the pages are
// laid out and drawn. An empty list is refused before that, so a refused call leaves the earlier
// titles in place.
bool LListCtrl::Print(const QString& title, bool withoutDialog, const QString& subTitle1,
                      const QString& subTitle2, const QString& subTitle3)
{
    if (GetItemCount() == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    SetPrintTitles(title, subTitle1, subTitle2, subTitle3);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tolvarin"));
    if (PaperSetUp())
        PaperSetUp()(printer);
    const bool good = PrintOn(printer, this, withoutDialog);
    setFocus();
    return good;
}

void LListCtrl::PrintPreview(const QString& title, const QString& subTitle1,
                             const QString& subTitle2, const QString& subTitle3)
{
    if (GetItemCount() == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // While a preview is open its titles stay as they are, since its print callback takes them
    // from these members.
    if (!IsPreviewOpen())
        SetPrintTitles(title, subTitle1, subTitle2, subTitle3);
    // The callback reads the members when it is called, not now, and goes through Print, so an
    // empty list is refused there again. It holds this, so the list has to outlive it.
    ShowPrintPreview(
        this,
        [this] { return Print(m_title, false, m_subTitles[0], m_subTitles[1], m_subTitles[2]); },
        PaperSetUp());
}

// The function is shared by every list in the program, not kept for one. An empty function makes
// Print skip the step.
void LListCtrl::SetPaperSetUp(std::function<void(QPrinter&)> setUp)
{
    PaperSetUp() = std::move(setUp);
}

std::vector<int> LListCtrl::PrintedRows() const
{
    // A single selected row counts as no selection: with 1 of 50 rows selected all 50 are printed,
    // with 3 selected just those 3.
    std::vector<int> selected = SelectedRows();
    if (selected.size() > 1)
        return selected;
    std::vector<int> all(static_cast<size_t>(GetItemCount()));
    for (int row = 0; row < GetItemCount(); ++row)
        all[size_t(row)] = row;
    return all;
}

int LListCtrl::PrintedColumnWidth(int column) const
{
    // A column without a fitted width counts as 0 wide, and so does a negative number, which
    // becomes a huge size_t. The layout in m_print must exist, so call this only between
    // BeginPrinting and EndPrinting.
    const std::vector<int>& widths = m_print->widths;
    return size_t(column) < widths.size() ? widths[size_t(column)] : 0;
}

// Gathers for each column its screen width, the width of its heading and the widest words in the
// printed rows, then lets FitColumnsToPage share out the paper. The rows, the page and the side
// margins must already be in the layout. The heading metrics are those of the italic font in which
// the headings are drawn.
void LListCtrl::FitPrintedColumns(const QFontMetrics& cells, const QFontMetrics& headings)
{
    ListPrintLayout& l = *m_print;
    std::vector<int> screen(size_t(ColumnCount()), 0);
    std::vector<ColumnNeeds> needs(screen.size());
    // A list whose columns follow its width in their proportions prints the widths kept, not
    // those shown: a list narrowed by a larger scale leaves its headings more than their share,
    // which the paper, the same at any scale, does not need.
    std::vector<int> kept;
    // Only a direct child counts, so proportions belonging to a nested widget are not taken.
    // Without one, kept stays empty and the shown widths are used.
    if (const auto* proportions =
            findChild<const ColumnProportions*>(QString(), Qt::FindDirectChildrenOnly))
        kept = proportions->KeptWidths();
    for (int column = 0; column < ColumnCount(); ++column) {
        // The last column prints at its own width, not at the room it fills on the screen.
        const int shown = column == m_filledColumn && columnWidth(column) > 0
                              ? std::min(m_filledOwn, columnWidth(column))
                              : columnWidth(column);
        // A column of width 0 stays at 0 even if a width is kept for it, so a hidden column does
        // not come back on paper: shown 80 and kept 120 gives 120, shown 0 and kept 120 gives 0.
        screen[size_t(column)] =
            shown > 0 && size_t(column) < kept.size() ? kept[size_t(column)] : shown;
        needs[size_t(column)].heading = headings.horizontalAdvance(GetColumnTitle(column));
        for (const QString& word : BreakableWords(GetColumnTitle(column)))
            needs[size_t(column)].headingWord =
                qMax(needs[size_t(column)].headingWord, headings.horizontalAdvance(word));
    }
    for (const int row : l.rows) {
        for (int column = 0; column < ColumnCount(); ++column) {
            ColumnNeeds& need = needs[size_t(column)];
            QString text = GetItemText(row, column);
            // A text no wider than the widest word so far holds no wider word.
            if (text.isEmpty() || cells.horizontalAdvance(text) <= need.word)
                continue;
            // The split below knows only blanks, so without this the words on either side of a
            // line break would be measured as one.
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
            // A short text without a blank is a code (a salutation, a country, a yes or no).
            const bool code = text.size() <= 6 && !text.contains(u' ');
            for (const QStringView word : QStringView(text).split(u' ', Qt::SkipEmptyParts)) {
                const int width = cells.horizontalAdvance(word.toString());
                need.word = qMax(need.word, width);
                // In "12.50 net" both words count towards word, but only "12.50" towards value.
                // "net" alone in a cell is a code and counts towards both.
                if (code || IsValue(word))
                    need.value = qMax(need.value, width);
            }
        }
    }
    // A word fits its line with the cell's inner margins and the room the wrapping keeps spare.
    l.widths = FitColumnsToPage(screen, needs, 2 * l.Px(8) + l.Px(2) + 1,
                                l.page.width() - l.left - l.right);
}

// Each step reads what the ones before it put into the layout: font and metrics, margins, rows,
// column widths, heading height, and last the division into pages. Changing the order would
// measure with values not yet set.
void LListCtrl::BeginPrinting(QPainter& painter, PrintInfo& info)
{
    // Dropping the old layout first means that an early return leaves none behind, and PrintPage
    // then draws nothing.
    m_print.reset();
    if (GetItemCount() == 0 || ColumnCount() == 0)
        return;
    LWaitCursor wait;
    m_print = std::make_unique<ListPrintLayout>();
    ListPrintLayout& l = *m_print;
    const PrintSettings& settings = PrintSettings::Current();
    l.dpi = painter.device()->logicalDpiY();
    // Tying the font to the paint device resolves its point size at the printer's resolution, not
    // the screen's.
    l.font = QFont(settings.font, painter.device());
    // The painter has to carry the font from here on: GetPrintRowHeight takes its metrics for the
    // rows from the painter.
    painter.setFont(l.font);
    const QFontMetrics metrics = painter.fontMetrics();
    l.charWidth = AverageCharWidth(metrics);
    l.lineHeight = metrics.height();
    // The sample has dots above a capital and a descender, so textHeight covers both extremes.
    // Wrapped lines in cells are stacked by it, titles and footer by lineHeight.
    l.textHeight = metrics.boundingRect(QStringLiteral("Üg")).height();
    l.page = info.pageRect;
    const PageMargins margins =
        PrintMargins(settings, l.dpi, l.page.size(), l.charWidth, l.lineHeight);
    l.left = margins.left;
    l.right = margins.right;
    l.top = margins.top;
    l.bottom = margins.bottom;
    // Two lines above the bottom margin are kept for the footer, the same block PrintPage hands to
    // PrintFooter. With a page of 3000, lines of 50 and a margin of 100 the rows end at 2800.
    l.rowAreaBottom = l.page.height() - 2 * l.lineHeight - l.bottom;
    // One line more than there are subtitles, which leaves a blank line above the headings: two
    // subtitles take 3 lines, none takes 0.
    l.subTitleSpace = SubTitle(m_subTitles, 0).isEmpty()   ? 0
                      : SubTitle(m_subTitles, 1).isEmpty() ? 2 * l.lineHeight
                      : SubTitle(m_subTitles, 2).isEmpty() ? 3 * l.lineHeight
                                                           : 4 * l.lineHeight;
    // The choice of rows is settled here for the whole printout. Heights and page starts refer to
    // places in this vector, not to row numbers of the list.
    l.rows = PrintedRows();
    QFont italic = l.font;
    italic.setItalic(true);
    FitPrintedColumns(metrics, QFontMetrics(italic, painter.device()));
    // The widths must be fitted first, because a title wraps at its column's width.
    l.headingHeight = GetPrintRowHeight(painter, -1);
    // PrintPage builds the same sum from the same parts when it places the first row, so both have
    // to change together.
    l.headerHeight = l.top + 4 * l.lineHeight + l.subTitleSpace + l.headingHeight;

    RowPages laidOut = LayOutRows(
        info, l.rows.size(), [&](size_t i) { return GetPrintRowHeight(painter, l.rows[i]); },
        l.textHeight + l.Px(8), l.headerHeight, l.rowAreaBottom, 1, parentWidget());
    info.firstPage = 1;
    if (laidOut.cancelled) {
        // A last page before the first leaves nothing to print, and as starts stays empty
        // PrintPage would return as well.
        info.lastPage = 0;
        return;
    }
    l.heights = std::move(laidOut.heights);
    l.starts = std::move(laidOut.starts);
    // There is one entry in starts for each page, the place in rows of its first row.
    info.lastPage = int(l.starts.size());
    l.run = PrintProgress(info, parentWidget(), std::move(laidOut.run));
}

// The tallest cell sets the height, with each text wrapped as DrawCell wraps it. Font and wrap
// width must agree with those used for drawing, or the text runs out of its cell. A negative row
// means the headings, measured in italic.
int LListCtrl::GetPrintRowHeight(QPainter& painter, int row) const
{
    const ListPrintLayout& l = *m_print;
    if (row < 0) {
        // A title that wraps in a narrow column makes the heading row as tall as its lines.
        QFont italic = l.font;
        italic.setItalic(true);
        const QFontMetrics metrics(italic, painter.device());
        int lines = 1;
        for (int column = 0; column < ColumnCount(); ++column) {
            const QString title = GetColumnTitle(column);
            if (title.isEmpty() || PrintedColumnWidth(column) <= 0)
                continue;
            const QString wrapped =
                FitWordsToWidth(metrics, title, l.WrapWidth(PrintedColumnWidth(column) - 1), 100000,
                                EllipsisOf(m_model->ColumnAlignment(column)));
            // FitWordsToWidth puts character 30 between lines, so two separators mean three lines.
            lines = qMax(lines, int(wrapped.count(QChar(30))) + 1);
        }
        return lines * l.textHeight + l.Px(12);
    }
    int height = l.textHeight + l.Px(8);
    const QFontMetrics metrics = painter.fontMetrics();
    for (int column = 0; column < ColumnCount(); ++column) {
        const QString text = GetItemText(row, column);
        if (text.isEmpty())
            continue;
        const QString lines = FitWordsToWidth(
            metrics, text, l.WrapWidth(PrintedColumnWidth(column) - 1), 100000, Ellipsis::AtEnd);
        // The floor above decides for a single line, this sum for more. With textHeight 40, Px(4)
        // = 17 and Px(8) = 33, one line gives 73, not 57, and two lines give 97.
        height = qMax(height, int(lines.count(QChar(30)) + 1) * l.textHeight + l.Px(4));
    }
    return height;
}

void LListCtrl::PrintPage(QPainter& painter, PrintInfo& info)
{
    if (!m_print)
        return;
    ListPrintLayout& l = *m_print;
    const size_t page = size_t(info.page - 1);
    if (page >= l.starts.size())
        return;
    painter.save();
    painter.setFont(l.font);
    PrintTitle(painter, QRect(l.left, l.top, l.page.width() - l.right - l.left, 4 * l.lineHeight));
    const int headingTop = l.top + 4 * l.lineHeight + l.subTitleSpace;
    // The width of 0 does no harm: PrintColumnHeadings reads only the left, top and bottom edges
    // and takes the widths from the layout.
    PrintColumnHeadings(painter, QRect(l.left, headingTop, 0, l.headingHeight));

    QPen pen(palette().color(QPalette::Dark));
    pen.setWidth(qMax(1, l.Px(1)));
    painter.setPen(pen);
    // The last page has no following start and runs to the end of the rows: with 25 rows and
    // starts 0, 10 and 20 it prints places 20 to 24.
    const size_t end = page + 1 < l.starts.size() ? l.starts[page + 1] : l.rows.size();
    int top = headingTop + l.headingHeight + 1;
    for (size_t i = l.starts[page]; i < end; ++i) {
        const int row = l.rows[i];
        const int bottom = top + l.heights[i] - 1;
        int left = l.left;
        for (int column = 0; column < ColumnCount(); ++column) {
            // Both corners belong to the rectangle, hence the - 1: a column 50 wide at 100 covers
            // 100 to 149 and the next begins at 150.
            const QRect cell(QPoint(left, top),
                             QPoint(left + PrintedColumnWidth(column) - 1, bottom));
            DrawCell(painter, row, column, cell, false);
            // DrawCell leaves the pen in the text colour, so the grid pen is set again for each
            // cell.
            painter.setPen(pen);
            // From the second column on the line starts one pixel early, to meet the vertical line
            // of the cell before. Only the first column draws a left edge, as the others share
            // their neighbour's right one.
            painter.drawLine(cell.left() - (column > 0 ? 1 : 0), bottom, cell.right(), bottom);
            painter.drawLine(cell.right(), top - (i > l.starts[page] ? 1 : 0), cell.right(),
                             bottom);
            if (column == 0)
                painter.drawLine(cell.left(), top - 1, cell.left(), bottom);
            left = cell.right() + 1;
        }
        top = bottom + 1;
    }
    PrintFooter(painter,
                QRect(l.left, l.page.height() - 2 * l.lineHeight - l.bottom,
                      l.page.width() - l.right - l.left, 2 * l.lineHeight),
                info);
    painter.restore();

    // This counts the pages drawn so far, which need not equal the page number. When Step returns
    // false, info.stop asks for the printing to end.
    ++l.printed;
    if (l.run) {
        l.run->SetCounter(GroupedNumber(l.printed));
        if (!l.run->Step(l.printed))
            info.stop = true;
    }
}

void LListCtrl::EndPrinting(QPainter&, PrintInfo&)
{
    m_print.reset();
}

void LListCtrl::PrintTitle(QPainter& painter, const QRect& block)
{
    const ListPrintLayout& l = *m_print;
    QString title = m_title;
    // Without a title of its own the printout takes the first window title that is not empty,
    // going up through the parents.
    for (QWidget* w = parentWidget(); title.isEmpty() && w; w = w->parentWidget())
        title = w->windowTitle();
    // The doubled bold font is for the title alone; restoring the painter gives the subtitles the
    // list's font back. They are drawn below the block, in the room reserved as subTitleSpace.
    painter.save();
    QFont bold = l.font;
    bold.setPointSizeF(l.font.pointSizeF() * 2);
    bold.setWeight(QFont::Bold);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(block, Qt::AlignCenter | Qt::TextSingleLine,
                     FitTextToWidth(painter.fontMetrics(), title, block.width()));
    painter.restore();
    int y = block.bottom() + 1;
    for (int n = 0; n < 3; ++n) {
        const QString line = SubTitle(m_subTitles, n);
        if (line.isEmpty())
            break;
        const QRect rect(block.left(), y, block.width(), l.lineHeight);
        painter.setPen(Qt::black);
        painter.drawText(rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                         FitTextToWidth(painter.fontMetrics(), line, rect.width()));
        y += l.lineHeight;
    }
}

void LListCtrl::PrintColumnHeadings(QPainter& painter, const QRect& row)
{
    const ListPrintLayout& l = *m_print;
    painter.save();
    QFont italic = l.font;
    italic.setItalic(true);
    painter.setFont(italic);
    QPen pen(palette().color(QPalette::Dark));
    pen.setWidth(qMax(1, l.Px(1)));
    int left = row.left();
    for (int column = 0; column < ColumnCount(); ++column) {
        const QRect cell(QPoint(left, row.top()),
                         QPoint(left + PrintedColumnWidth(column) - 1, row.bottom()));
        // The row of -1 is not looked up, since heading makes DrawCell take the column title and
        // fixed colours.
        DrawCell(painter, -1, column, cell, true);
        painter.setPen(pen);
        const int from = cell.left() - (column > 0 ? 1 : 0);
        painter.drawLine(from, cell.bottom(), cell.right(), cell.bottom());
        painter.drawLine(from, cell.top(), cell.right(), cell.top());
        painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        if (column == 0)
            painter.drawLine(cell.left(), cell.top(), cell.left(), cell.bottom());
        left = cell.right() + 1;
    }
    painter.restore();
}

// Fills the cell, then draws its text line by line with the font the painter has, which the caller
// must have set. The pen is left changed.
void LListCtrl::DrawCell(QPainter& painter, int row, int column, const QRect& cell, bool heading)
{
    const ListPrintLayout& l = *m_print;
    QColor ink = PrintSettings::Current().colour;
    QColor paper = Qt::white;
    if (heading) {
        ink = Qt::black;
        paper = QColor(0xC0, 0xC0, 0xC0);
    } else {
        if (const QColor own = m_model->TextColour(row); own.isValid())
            ink = own;
        // Zebra colours come along here and follow the row's place in the list, not on the page:
        // if only rows 1, 3 and 5 are printed, all three are striped unless they have colours of
        // their own.
        if (const QColor own = m_model->Background(row); own.isValid())
            paper = own;
    }
    painter.fillRect(cell.adjusted(0, 0, 1, 1), paper);
    const Qt::Alignment alignment = m_model->ColumnAlignment(column);
    const Ellipsis mode = EllipsisOf(alignment);
    const QString text = heading ? GetColumnTitle(column) : GetItemText(row, column);
    const QStringList lines =
        FitWordsToWidth(painter.fontMetrics(), text, l.WrapWidth(cell.width() - 1), 100000, mode)
            .split(QChar(30));
    painter.setPen(ink);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Line i starts Px(4) + i * textHeight below the top, so n lines end at the height
        // GetPrintRowHeight reckons for them.
        const QRect line(cell.left() + l.Px(8), cell.top() + l.Px(4) + int(i) * l.textHeight,
                         cell.width() - 2 * l.Px(8), l.textHeight);
        const Qt::Alignment horizontal = alignment & Qt::AlignHCenter ? Qt::AlignHCenter
                                         : alignment & Qt::AlignRight ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        // Centred text gets the side margins back, so it is centred over the full width of the
        // cell.
        painter.drawText(alignment & Qt::AlignHCenter ? line.adjusted(-l.Px(8), 0, l.Px(8), 0)
                                                      : line,
                         int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), lines[i]);
    }
}

void LListCtrl::PrintFooter(QPainter& painter, const QRect& block, const PrintInfo& info)
{
    const ListPrintLayout& l = *m_print;
    // The line is drawn with the grid pen PrintPage left set; black is chosen only afterwards, for
    // the texts.
    painter.drawLine(block.left(), block.top(), block.right(), block.top());
    const QRect line(block.left(), block.top() + l.Px(16) / 2, block.width(),
                     block.height() - l.Px(16) / 2);
    painter.setPen(Qt::black);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     WithNumbers(text::PageOfPages.Str(), {info.page, info.lastPage}));
    // Date and time are read anew for each page, so a long printout can show different times.
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     LLocale::CurrentDateText() + QStringLiteral("  ") +
                         LLocale::CurrentTimeText());
}
