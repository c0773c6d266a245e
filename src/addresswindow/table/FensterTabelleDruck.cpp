// The printout of the table view: the layout's name as title, the column headings on every page,
// the rows of the current sheet (all, or the marked ones when several are marked) with their
// texts wrapped into the columns scaled to the paper, and a footer with page, date and time.

#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/table/DruckSpalten.h"
#include "addresswindow/table/FensterTabelle.h"
#include "addresswindow/table/TabellenModell.h"
#include "foundation/Drawing.h"
#include "foundation/LLocale.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/controls/PaintingOff.h"
#include "foundation/printing/PageLayout.h"
#include "foundation/printing/PrintSettings.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Common.h"
#include "resources/texts/Lists.h"
#include "resources/texts/SideWindows.h"
#include "resources/texts/Table.h"
#include "shell/ApplicationPrinter.h"
#include "shell/Session.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// Rows laid out between two looks at the progress window and its Cancel.
constexpr size_t kRowsPerLook = 64;

// A device of so many dots per inch to measure text for it on a thread of its own.
QImage Measuring(int dpi)
{
    QImage device(1, 1, QImage::Format_Mono);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    return device;
}

// The font for a thread of its own: the same font, sharing nothing with the one it copies (each
// thread keeps the font engines it measures with to itself).
QFont OfItsOwn(const QFont& font, int dpi)
{
    const QImage elsewhere = Measuring(dpi + 1);
    return QFont(font, &elsewhere);
}

Ellipsis ModeOf(int alignment)
{
    return alignment == 1   ? Ellipsis::AtEndNarrow
           : alignment == 2 ? Ellipsis::AtStart
                            : Ellipsis::AtEnd;
}

} // namespace

std::vector<int> FensterTabelle::PrintedRows() const
{
    std::vector<int> rows;
    if (m_print.markedOnly) {
        ForEachMarkedRow([&](int row) {
            rows.push_back(row);
            return true;
        });
        return rows;
    }
    rows.resize(size_t(RowCount()));
    for (int row = 0; row < RowCount(); ++row)
        rows[size_t(row)] = row;
    return rows;
}

bool FensterTabelle::PrintTable(bool withoutDialog)
{
    if (!Session::Current().Has(Right::Print)) {
        ShowMessageById(text::NotAllowedToPrint);
        return false;
    }
    if (RowCount() == 0 || m_sheet < 0) {
        ErrorFeedback(Refusal::NotPossible);
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    // On the paper of the page setup.
    ApplicationPrinter::SetUpJob(printer);
    printer.setDocName(Sheet(m_sheet).format.name);
    const bool printed = PrintOn(printer, this, withoutDialog);
    setFocus();
    return printed;
}

int FensterTabelle::PaperWidth(int column) const
{
    // A sheet whose columns have no width prints nothing across rather than dividing by zero.
    if (!m_print.columns || isColumnHidden(column))
        return 0;
    return m_print.columns->Width(column);
}

int FensterTabelle::PrintCellWidth(int column) const
{
    return PaperWidth(column) - (column != m_print.lead ? 1 : 0);
}

int FensterTabelle::GetPrintRowHeight(QPainter& painter, int row)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.boundingRect(QStringLiteral("Üg")).height();
    if (row >= 0) {
        const std::string* record = m_model->RecordOf(row);
        const std::string_view bytes = record ? std::string_view(*record) : std::string_view();
        return PrintRowHeight(metrics, line, row, record ? &bytes : nullptr, m_print.columns.get());
    }
    // The headings in italics: a heading the page has no room for goes on over further lines,
    // broken between its words.
    QFont italic = painter.font();
    italic.setItalic(true);
    const QFontMetrics headings(italic, painter.device());
    qsizetype lines = 1;
    const auto& columns = Sheet(m_sheet).columns;
    for (int c = 0; c < int(columns.size()); ++c)
        if (!isColumnHidden(c) && m_print.columns)
            lines = qMax(lines,
                         m_print.columns
                             ->Lines(headings, columns[size_t(c)].layout.title, PrintCellWidth(c),
                                     ModeOf(columns[size_t(c)].layout.alignment))
                             .size());
    return int(lines) * headings.boundingRect(QStringLiteral("Üg")).height() + 3 * m_print.pad;
}

int FensterTabelle::PrintRowHeight(const QFontMetrics& metrics, int line, int row,
                                   const std::string_view* record, const DruckSpalten* columns,
                                   const std::uint16_t* kept) const
{
    // A line of text with its room above and below; a cell of several lines keeps the same room.
    const int room = 2 * m_print.pad;
    int height = line + room;
    if (!record || !columns)
        return height;
    // Most cells surely fit their column by the widths of their stored characters; only the
    // others are measured.
    const std::vector<int>& widths = m_print.cellWidths;
    for (int c = 0; c < int(widths.size()); ++c) {
        const int width = widths[size_t(c)];
        if (width == PrintLayout::kNotPrinted)
            continue;
        const std::optional<bool> known =
            kept ? columns->OneLine(c, kept[c], width) : std::optional<bool>();
        if (known ? *known : columns->OneLine(c, *record, width))
            continue;
        const int lines = columns->CellLines(metrics, c, *record, width,
                                             [&] { return m_model->Text(*record, row, c, true); });
        if (lines > 0)
            height = qMax(height, lines * line + room);
    }
    return height;
}

void FensterTabelle::BeginPrinting(QPainter& painter, PrintInfo& info)
{
    PrintLayout& l = m_print;
    l = PrintLayout();
    info.firstPage = info.lastPage = 1;
    if (m_sheet < 0 || RowCount() == 0)
        return;
    LWaitCursor wait;
    l.markedOnly = GetSelectedRowCount() > 1;
    const PrintSettings& settings = PrintSettings::Current();
    l.font = QFont(settings.font, painter.device());
    painter.setFont(l.font);
    const QFontMetrics metrics = painter.fontMetrics();
    l.charWidth = AverageCharWidth(metrics);
    l.charHeight = metrics.height();
    l.lineHeight = metrics.boundingRect(QStringLiteral("Üg")).height();
    l.page = info.pageRect.size();
    const PageMargins margins =
        PrintMargins(settings, painter.device()->logicalDpiY(), l.page, l.charWidth, l.charHeight);
    l.left = margins.left;
    l.right = margins.right;
    l.top = margins.top;
    l.bottom = margins.bottom;
    const auto& columns = Sheet(m_sheet).columns;
    std::vector<int> screen(columns.size(), 0);
    for (int c = int(columns.size()) - 1; c >= 0; --c)
        if (!isColumnHidden(c)) {
            screen[size_t(c)] = columnWidth(c);
            l.lead = c;
        }
    QFont italic = l.font;
    italic.setItalic(true);
    l.columns = std::make_shared<DruckSpalten>(Sheet(m_sheet), m_doc.Table()->Fields(), screen,
                                               QFontMetricsF(l.font, painter.device()),
                                               QFontMetricsF(italic, painter.device()), RowCount(),
                                               4 * painter.device()->logicalDpiX() / 96);
    l.pad = qMax(4, painter.device()->logicalDpiY() / 48);
    // Until the widths are known, headings of one line.
    l.headingHeight = l.lineHeight + 3 * l.pad;
    l.firstY = l.top + 4 * l.charHeight + l.headingHeight;
    l.usableBottom = l.page.height() - 2 * l.charHeight - l.bottom;

    l.rows = PrintedRows();
    // The rows' records are read twice, in the file's order where they are many: for the widest
    // words of each column, which give the widths, then for the rows' heights, side by side where
    // the system gives threads for it.
    const size_t count = l.rows.size();
    // What noting the widest words learns of each cell's width, kept for the heights where the
    // rows are read side by side and the memory is worth it (two bytes a cell): most cells are
    // then known to fit their line without looking at them again.
    constexpr size_t kMostKept = size_t(1) << 24;
    const size_t across = columns.size();
    std::vector<std::uint16_t> kept;
    std::once_flag keeping;
    const auto keptOf = [&](size_t i) { return kept.empty() ? nullptr : &kept[i * across]; };
    const FindHeights find = [&](std::vector<int>& heights, int& firstY,
                                 const std::function<bool(size_t)>& step) {
        size_t done = 0;
        // The progress and Cancel are looked at every so many rows, not at every row.
        const auto next = [&] { return ++done % kRowsPerLook != 0 || step(done / 2); };
        // The grid draws nothing while its records are read on other threads.
        const PaintingOff paused(this);
        // Each piece notes its own widest words, taken together once it is done: the widest of
        // all, as one thread finds them.
        std::mutex noting;
        if (!m_model->ReadRowsSideBySide(
                l.rows,
                [&](const std::function<void(const TabellenModell::RowVisit&)>& read) {
                    std::call_once(keeping, [&] {
                        if (count * across <= kMostKept)
                            kept.assign(count * across, DruckSpalten::kUnknown);
                    });
                    DruckSpalten::Noted noted = l.columns->Unnoted();
                    read([&](size_t i, std::string_view record) {
                        l.columns->Note(record, noted, keptOf(i));
                    });
                    const std::lock_guard lock(noting);
                    l.columns->Take(noted);
                },
                [&](size_t visited) {
                    done = visited;
                    return step(done / 2);
                },
                [&](size_t, const std::string_view* record) {
                    if (record)
                        l.columns->Note(*record);
                    return next();
                }))
            return false;
        l.columns->Arrange(l.page.width() - l.left - l.right);
        l.cellWidths.assign(columns.size(), PrintLayout::kNotPrinted);
        for (int c = 0; c < int(columns.size()); ++c)
            if (!isColumnHidden(c))
                l.cellWidths[size_t(c)] = PrintCellWidth(c);
        l.headingHeight = GetPrintRowHeight(painter, -1);
        firstY = l.firstY = l.top + 4 * l.charHeight + l.headingHeight;
        const int dpi = painter.device()->logicalDpiY();
        const QFont shown = painter.font();
        // What a thread learns measuring the cells of one piece serves its next pieces: most
        // texts of a long printout come again and again.
        std::mutex learning;
        std::map<std::thread::id, std::shared_ptr<DruckSpalten::Learnt>> learnt;
        return m_model->ReadRowsSideBySide(
            l.rows,
            [&](const std::function<void(const TabellenModell::RowVisit&)>& read) {
                std::shared_ptr<DruckSpalten::Learnt> thisThread;
                {
                    const std::lock_guard lock(learning);
                    std::shared_ptr<DruckSpalten::Learnt>& kept =
                        learnt[std::this_thread::get_id()];
                    if (!kept)
                        kept = std::make_shared<DruckSpalten::Learnt>();
                    thisThread = kept;
                }
                // This thread's own fonts, measuring as the painter's.
                const QImage device = Measuring(dpi);
                const QFontMetrics mine(OfItsOwn(shown, dpi), &device);
                const DruckSpalten cells = l.columns->MeasuringWith(
                    QFontMetricsF(OfItsOwn(l.font, dpi), &device), std::move(thisThread));
                read([&](size_t i, std::string_view record) {
                    // The heights found so far are counted into pages while the others are found.
                    std::atomic_ref<int>(heights[i])
                        .store(PrintRowHeight(mine, l.lineHeight, l.rows[i], &record, &cells,
                                              keptOf(i)),
                               std::memory_order_relaxed);
                });
            },
            [&](size_t visited) {
                done = count + visited;
                return step(done / 2);
            },
            [&](size_t i, const std::string_view* record) {
                heights[i] =
                    PrintRowHeight(metrics, l.lineHeight, l.rows[i], record, l.columns.get());
                return next();
            });
    };
    // A row taller than a page gets a page of its own and is cut at its bottom.
    // While the widest words are noted no page is known yet: the counter says so.
    RowPages laidOut =
        LayOutRows(info, count, find, l.lineHeight + 2 * l.pad, l.firstY, l.usableBottom, 0, this,
                   LString::Format(text::ColumnWidthsSoFar, QStringLiteral("0")));
    info.firstPage = 1;
    if (laidOut.cancelled) {
        info.lastPage = 0;
        return;
    }
    l.heights = std::move(laidOut.heights);
    l.pageStarts = std::move(laidOut.starts);
    info.lastPage = qMax(1, int(l.pageStarts.size()));
    l.run = PrintProgress(info, this, std::move(laidOut.run));
}

void FensterTabelle::PrintCell(QPainter& painter, int row, int column, const QRect& cell,
                               bool heading)
{
    const AnsichtsSpalte& shown = Sheet(m_sheet).columns[size_t(column)];
    painter.save();
    const QColor ink =
        GetStandardColor(heading ? Sheet(m_sheet).format.titleColor : shown.layout.textColor);
    const QColor paper = heading                             ? QColor(192, 192, 192)
                         : HasMarkingColour(row)             ? QColor(0, 255, 255)
                         : shown.layout.background.isValid() ? shown.layout.background
                                                             : QColor(Qt::white);
    painter.fillRect(cell.adjusted(0, 0, 1, 1), paper);
    painter.setPen(ink);
    const QString text = heading ? shown.layout.title : GetPrintCellText(row, column);
    // A value is never printed shortened (a cut number or date reads as another one): it goes
    // on over the next lines, which the row's height has made room for. A heading has its line.
    const QFontMetrics metrics = painter.fontMetrics();
    const int inset = m_print.columns->Inset();
    const QStringList lines = m_print.columns->Lines(
        metrics, text, cell.width(), heading ? ModeOf(shown.layout.alignment) : Ellipsis::Wrap);
    const int line =
        heading ? metrics.boundingRect(QStringLiteral("Üg")).height() : m_print.lineHeight;
    painter.setClipRect(cell);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString part = LString(lines[i]).TrimRight();
        const int width = metrics.horizontalAdvance(part);
        const int x = shown.layout.alignment == 1   ? cell.left() + (cell.width() - width) / 2
                      : shown.layout.alignment == 2 ? cell.left() + cell.width() - width - inset
                                                    : cell.left() + inset;
        painter.drawText(QRect(x, cell.top() + m_print.pad + int(i) * line, width + 1, line),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, part);
    }
    painter.restore();
}

void FensterTabelle::PrintPage(QPainter& painter, PrintInfo& info)
{
    PrintLayout& l = m_print;
    const size_t page = size_t(info.page - 1);
    if (m_sheet < 0 || page >= l.pageStarts.size())
        return;
    painter.save();
    painter.setFont(l.font);
    const int across = l.page.width() - l.left - l.right;
    const auto& columns = Sheet(m_sheet).columns;
    // The first column printed, which draws the left edge: columns the mask hides are left out.
    const int lead = l.lead;

    // Title: the layout's name, bold and twice as high.
    if (const QString title = Sheet(m_sheet).format.name; !title.isEmpty()) {
        painter.save();
        QFont bold = l.font;
        bold.setPointSizeF(l.font.pointSizeF() * 2);
        bold.setWeight(QFont::Bold);
        painter.setFont(bold);
        painter.setPen(Qt::black);
        painter.drawText(QRect(l.left, l.top, across, 4 * l.charHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, title);
        painter.restore();
    }

    QPen pen(QColor(128, 128, 128));
    pen.setWidth(qMax(1, painter.device()->logicalDpiY() / 150));
    // Column headings in italics.
    const int headingTop = l.top + 4 * l.charHeight;
    const auto headingCell = [&](int c, int left) {
        return QRect(QPoint(left + (c != lead ? 1 : 0), headingTop),
                     QPoint(left + PaperWidth(c) - 1, headingTop + l.headingHeight - 1));
    };
    {
        painter.save();
        QFont italic = l.font;
        italic.setItalic(true);
        painter.setFont(italic);
        int left = l.left;
        for (int c = lead; c < int(columns.size()); ++c) {
            if (isColumnHidden(c))
                continue;
            PrintCell(painter, -1, c, headingCell(c, left), true);
            left += PaperWidth(c);
        }
        painter.restore();
    }

    const size_t first = l.pageStarts[page];
    const size_t end = page + 1 < l.pageStarts.size() ? l.pageStarts[page + 1] : l.rows.size();
    int top = l.firstY;
    for (size_t i = first; i < end; ++i) {
        const int bottom = qMin(top + l.heights[i], l.usableBottom) - 1;
        int left = l.left;
        for (int c = lead; c < int(columns.size()); ++c) {
            if (isColumnHidden(c))
                continue;
            PrintCell(painter, l.rows[i], c,
                      QRect(QPoint(left + (c != lead ? 1 : 0), top),
                            QPoint(left + PaperWidth(c) - 1, bottom)),
                      false);
            left += PaperWidth(c);
        }
        top = bottom + 1;
    }
    // The lines go on top of every cell's background, which would cover half of a pen wider
    // than one device pixel.
    painter.setPen(pen);
    int left = l.left;
    for (int c = lead; c < int(columns.size()); ++c) {
        if (isColumnHidden(c))
            continue;
        const QRect cell = headingCell(c, left);
        painter.drawLine(cell.left() - (c != lead ? 1 : 0), cell.bottom(), cell.right(),
                         cell.bottom());
        painter.drawLine(cell.left() - (c != lead ? 1 : 0), cell.top(), cell.right(), cell.top());
        painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        if (c == lead)
            painter.drawLine(cell.left(), cell.top(), cell.left(), cell.bottom());
        left += PaperWidth(c);
    }
    top = l.firstY;
    for (size_t i = first; i < end; ++i) {
        const int bottom = qMin(top + l.heights[i], l.usableBottom) - 1;
        int left = l.left;
        for (int c = lead; c < int(columns.size()); ++c) {
            if (isColumnHidden(c))
                continue;
            const QRect cell(QPoint(left + (c != lead ? 1 : 0), top),
                             QPoint(left + PaperWidth(c) - 1, bottom));
            painter.drawLine(cell.left() - (c != lead ? 1 : 0), bottom, cell.right(), bottom);
            painter.drawLine(cell.right(), top - (i > first ? 1 : 0), cell.right(), bottom);
            if (c == lead)
                painter.drawLine(cell.left(), top - 1, cell.left(), bottom);
            left += PaperWidth(c);
        }
        top = bottom + 1;
    }

    // Footer: page of pages at the left, date and time at the right.
    const QRect footer(l.left, l.page.height() - l.bottom - 2 * l.charHeight, across,
                       2 * l.charHeight);
    painter.setPen(pen);
    painter.drawLine(footer.topLeft(), footer.topRight());
    painter.setPen(Qt::black);
    const QRect line = footer.adjusted(0, l.charHeight / 2, 0, 0);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     WithNumbers(text::PageOfPages.Str(), {info.page, info.lastPage}));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                     LLocale::CurrentDateText() + QStringLiteral("  ") +
                         LLocale::CurrentTimeText());
    painter.restore();

    ++l.printed;
    if (l.run) {
        l.run->SetCounter(GroupedNumber(l.printed));
        if (!l.run->Step(l.printed))
            info.stop = true;
    }
}

void FensterTabelle::EndPrinting(QPainter&, PrintInfo&)
{
    m_print = PrintLayout();
}
