/*
 * Prints a range of records as a list, as labels or as cards. BeginPrinting works out the number
 * of pages, PrintPage hands each page to the method for its kind, and EndPrinting decides whether
 * the job counts as completed. For lists, MeasureList lays out the whole range first and stores a
 * place and a height per record; PrintListPage draws from these, so both must see the same format
 * and the same transform. Read moves the shared table, and the AdressDaten objects then deliver
 * the fields of the record it stands on.
 */
#include "formats/AdressDruck.h"

#include "addressfile/AdressTabelle.h"
#include "formats/AdressDaten.h"
#include "formats/DruckMaler.h"
#include "foundation/Drawing.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Numbers.h"
#include "foundation/printing/PageLayout.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Lists.h"
#include "resources/texts/Printing.h"

#include <QPainter>
#include <QPrinter>

namespace {

// Larger than the limits the columns give, so the first qMin replaces it; a row without printed
// columns keeps it and can stand at any depth.
constexpr Zehntelmm kAnyDepth = 1 << 28;

bool IsDataField(const DruckElement& element)
{
    return element.object.kind == ObjektArt::Datenfeld;
}

} // namespace

AdressDruck::AdressDruck(AdressTabelle& table, const std::vector<MaskObject>& mask,
                         DruckAuftrag auftrag, RecordRange range, QWidget* progressParent)
    : m_table(table)
    , m_mask(mask)
    , m_auftrag(std::move(auftrag))
    , m_range(std::move(range))
    , m_parent(progressParent)
{}

AdressDruck::~AdressDruck() = default;

// GoToRecNo gives a value that tests false on success. A record that cannot be reached or is
// deleted yields false, and the callers leave its place empty instead of closing the gap.
bool AdressDruck::Read(std::uint32_t recNo)
{
    return !m_table.GoToRecNo(recNo) && !m_table.Record().Deleted();
}

// Changes the painter for good, so callers put save and restore around it. The shift is in device
// pixels and therefore has to come before the scaling to format units.
void AdressDruck::ToFormat(QPainter& painter, const PrintInfo& info)
{
    // On top of the painter's own transform: the preview draws its pages scaled to the screen.
    if (!info.printer)
        return;
    const int dpi = info.printer->resolution();
    // Format coordinates count from the paper's edge, also where the printer's origin is the
    // corner of its printable area.
    if (!info.printer->fullPage())
        painter.translate(-info.printer->pageLayout().paintRectPixels(dpi).topLeft());
    painter.setTransform(FormatToDevice(dpi), true);
}

// Shortens data columns that would run off the paper, working in tenths of a millimetre. On A4
// turned across, height is 2100 and upright 2970: a column from 300 to 2800 had 170 below it, so
// with a margin of 100 it now ends at 1930. It was shortened by 870, and a foot line at 2850 moves
// to 1980. The changes go into the format of the job itself, so measuring and drawing both use
// them.
void AdressDruck::KeepColumnsOnPaper(const PrintInfo& info)
{
    if (!info.printer)
        return;
    QPageLayout page = info.printer->pageLayout();
    page.setUnits(QPageLayout::Millimeter);
    const QSizeF paper = page.fullRect().size();
    const auto tenths = [](double millimetres) { return Zehntelmm(millimetres * 10.0); };
    const Zehntelmm height = tenths(paper.height());
    const Zehntelmm upright = tenths(qMax(paper.width(), paper.height()));
    const Zehntelmm unprintable = tenths(page.minimumMargins().bottom());
    const Zehntelmm margin = qMax(unprintable, tenths(page.margins().bottom()));
    // How far the lowest cut area was shortened, and where it ended before.
    Zehntelmm shortened = 0;
    // Ends as the highest original bottom among the cut columns; what starts above it stays where
    // it is.
    Zehntelmm endedAt = kAnyDepth;
    for (DruckElement& element : m_auftrag.format.elements) {
        Druckobjekt& o = element.object;
        const Zehntelmm bottom = o.y + o.height;
        if (!IsDataField(element) || bottom <= height - unprintable)
            continue;
        // An area cut by paper turned across keeps the room below it that it has on the
        // upright sheet, and never less than the printer's strip and the page setup's margin.
        const Zehntelmm room = qMax(margin, upright - bottom);
        o.height = qMax(0, height - room - o.y);
        shortened = qMax(shortened, bottom - (o.y + o.height));
        endedAt = qMin(endedAt, bottom);
    }
    // What stands below the columns (a page number, a foot line) moves up with their end, so
    // that it keeps its place under them instead of falling off the sheet.
    for (DruckElement& element : m_auftrag.format.elements) {
        Druckobjekt& o = element.object;
        if (!IsDataField(element) && o.y >= endedAt)
            o.y = qMax(0, o.y - shortened);
    }
}

// Adds one entry to m_rows and one to m_heights for each index of the range, also for a record
// that cannot be read, so that an index means the same record in all three. Returns false if the
// user stops it; the rows gathered so far then go unused, because no page starts are built from
// them.
bool AdressDruck::MeasureList(QPainter& painter)
{
    AdressDaten data(m_table, m_mask, m_auftrag.leadingZeros);
    m_rows.reserve(m_range.Count());
    m_heights.reserve(m_range.Count());
    // The window that shows the rows laid out goes on to count the pages printed.
    m_run = std::make_unique<LongRun>(LongRun::Setup{
        .kind = ProgressKind::Print,
        .title = text::PrintingTitle,
        .label = text::PrintedPagesSoFar.Str(),
        .barText = text::CountingListPages.Str(),
        .counter = LString::Format(text::PagesLaidOutSoFar, QStringLiteral("0")),
        .total = qint64(m_range.Count()),
        .parent = m_parent,
    });
    ListenUmbruch pages(ListRowGap);
    int counted = 0;
    for (size_t i = 0; i < m_range.Count(); ++i) {
        if (!m_run->Step(qint64(i))) {
            m_run.reset();
            return false;
        }
        // A record that is skipped keeps height 0.
        ListenZeile row{kAnyDepth, 0};
        if (Read(m_range.RecNos()[i])) {
            const DruckLage lage{.mode = VorlageArt::Liste, .number = int(i) + 1, .data = &data};
            for (const DruckElement& element : m_auftrag.format.elements) {
                if (!IsDataField(element))
                    continue;
                const Zeilenbedarf need = ListNeed(painter, element, lage);
                if (need.height <= 0)
                    continue;
                // The limit is the greatest depth at which the row still fits into its columns, so
                // the tightest column decides. With room 2000 and need 40 one column allows 1960,
                // with room 1900 and need 90 another allows 1810: the row gets limit 1810 and
                // height 90.
                row.limit = qMin(row.limit, need.room - need.height);
                row.height = qMax(row.height, need.height);
            }
        }
        const ListenPlatz place = pages.Place(row);
        m_rows.push_back(place);
        m_heights.push_back(row.height);
        // Pages count from 0 here, and the display is updated just when the number changes.
        if (place.page + 1 != counted) {
            counted = place.page + 1;
            m_run->SetCounter(LString::Format(text::PagesLaidOutSoFar, GroupedNumber(counted)));
        }
    }
    return true;
}

// Resets what an earlier run left, since the same object can be begun again. The last page is 0
// until the count is known, so the early returns for an empty range or a stopped layout leave
// nothing to print.
void AdressDruck::BeginPrinting(QPainter& painter, PrintInfo& info)
{
    m_preview = info.preview;
    m_completed = false;
    m_cancelled = false;
    m_printed = 0;
    m_nextStart = m_auftrag.start;
    m_rows.clear();
    m_heights.clear();
    m_pageStarts.clear();
    info.firstPage = 1;
    info.lastPage = 0;
    if (m_range.Empty())
        return;
    LWaitCursor wait;
    int pages = 0;
    switch (m_auftrag.art) {
    case VorlageArt::Liste:
        // Has to come before measuring, because the rows are broken by the heights of the columns.
        KeepColumnsOnPaper(info);
        painter.save();
        // Measured under the same transform as the pages are drawn with, so that the heights found
        // here hold there.
        ToFormat(painter, info);
        if (!MeasureList(painter)) {
            painter.restore();
            m_cancelled = true;
            return;
        }
        painter.restore();
        for (size_t i = 0; i < m_rows.size(); ++i) {
            // Rows on pages 0, 0, 0, 1, 1 give the starts 0 and 3; a page ends where the next one
            // starts.
            if (i == 0 || m_rows[i].page != m_rows[i - 1].page)
                m_pageStarts.push_back(i);
        }
        pages = int(m_pageStarts.size());
        break;
    case VorlageArt::Etikett:
        pages = LabelPages(int(m_range.Count()), m_auftrag.start, m_auftrag.layout.PerSheet());
        break;
    case VorlageArt::Karteikarte:
        // One page per record of the range, including those that turn out to be deleted.
        pages = int(m_range.Count());
        break;
    }
    info.lastPage = pages;
    // Hands over the window that MeasureList opened; for labels and cards there is none yet and
    // the pointer is null.
    m_run = PrintProgress(info, m_parent, std::move(m_run));
}

void AdressDruck::PrintPage(QPainter& painter, PrintInfo& info)
{
    if (m_range.Empty() || info.page > info.lastPage)
        return;
    painter.save();
    ToFormat(painter, info);
    switch (m_auftrag.art) {
    case VorlageArt::Liste:
        PrintListPage(painter, info);
        break;
    case VorlageArt::Etikett:
        PrintLabelPage(painter, info);
        break;
    case VorlageArt::Karteikarte:
        PrintCardPage(painter, info);
        break;
    }
    painter.restore();
    ++m_printed;
    if (m_run) {
        m_run->SetCounter(GroupedNumber(m_printed));
        // A stop takes effect after the page just drawn. It is remembered in m_cancelled, so
        // stopping on the last page still keeps the job from counting as completed.
        if (!m_run->Step(m_printed)) {
            m_cancelled = true;
            info.stop = true;
        }
    }
}

// A preview, a stopped run and a run that ended before the last page do not count as completed.
// The next free label moves on in the completed case alone; otherwise it stays at the start set in
// BeginPrinting.
void AdressDruck::EndPrinting(QPainter&, PrintInfo& info)
{
    m_run.reset();
    m_completed = !m_preview && !m_cancelled && !m_range.Empty() && info.page >= info.lastPage;
    if (m_completed && m_auftrag.art == VorlageArt::Etikett) {
        const int perSheet = m_auftrag.layout.PerSheet();
        m_nextStart = NextLabelStart(int(m_range.Count()), m_auftrag.start, perSheet);
    }
}

void AdressDruck::PrintListPage(QPainter& painter, const PrintInfo& info)
{
    const size_t page = size_t(info.page - 1);
    if (page >= m_pageStarts.size())
        return;
    const size_t first = m_pageStarts[page];
    const size_t end = page + 1 < m_pageStarts.size() ? m_pageStarts[page + 1] : m_rows.size();
    // Holds the table and not a record, so the same object serves the page elements and then each
    // row, after Read has moved the table.
    AdressDaten data(m_table, m_mask, m_auftrag.leadingZeros);
    // What is not a data field stands once on every page.
    const DruckLage pageLage{
        .mode = VorlageArt::Liste, .number = int(first) + 1, .page = info.page, .data = &data};
    if (Read(m_range.RecNos()[first])) {
        for (const DruckElement& element : m_auftrag.format.elements) {
            if (!IsDataField(element))
                DrawElement(painter, element, pageLage);
        }
    }
    for (size_t i = first; i < end; ++i) {
        if (!Read(m_range.RecNos()[i]))
            continue;
        const Zehntelmm depth = m_rows[i].depth;
        const DruckLage lage{.mode = VorlageArt::Liste,
                             .offset = QPoint(0, depth),
                             .number = int(i) + 1,
                             .page = info.page,
                             .data = &data};
        for (const DruckElement& element : m_auftrag.format.elements) {
            if (IsDataField(element))
                DrawElement(painter, element, lage);
        }
        // Nothing was printed for this row, so it gets no line either.
        if (m_heights[i] <= 0)
            continue;
        // The line under the row, for the columns framed at the top or the bottom.
        const Zehntelmm below = depth + m_heights[i] + ListRowGap;
        for (const DruckElement& element : m_auftrag.format.elements) {
            const Druckobjekt& o = element.object;
            // The depth counts from the top of the column, so a line that would fall on or below
            // the column's end is left out.
            if (!IsDataField(element) || o.frameType == RahmenOhne ||
                !(o.frameTop || o.frameBottom) || below >= o.height)
                continue;
            QPen pen(GetStandardColor(o.frameColor), o.frameWidth);
            // A flat cap ends the line exactly at the sides of the column.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(o.x, o.y + below, o.x + o.width, o.y + below);
        }
    }
}

void AdressDruck::PrintLabelPage(QPainter& painter, const PrintInfo& info)
{
    const EtikettenLayout& layout = m_auftrag.layout;
    const int perSheet = layout.PerSheet();
    AdressDaten data(m_table, m_mask, m_auftrag.leadingZeros);
    // Draws one record at a position on the sheet. A record that cannot be read leaves its label
    // blank, and the ones after it keep their positions.
    const auto draw = [&](std::uint32_t recNo, int position) {
        if (!Read(recNo))
            return;
        const DruckLage lage{.mode = VorlageArt::Etikett,
                             .offset = layout.Offset(position),
                             .page = info.page,
                             .data = &data};
        for (const DruckElement& element : m_auftrag.format.elements)
            DrawElement(painter, element, lage);
    };
    // The outlines help on the screen and are not printed. The cosmetic pen keeps its width
    // although the painter is scaled.
    if (m_preview) {
        painter.save();
        QPen outline(QColor(128, 128, 128));
        outline.setCosmetic(true);
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        for (int position = 1; position <= perSheet; ++position)
            painter.drawRoundedRect(
                QRect(layout.Origin(position), QSize(layout.width, layout.height)), 30, 30);
        painter.restore();
    }
    const int page = info.page - 1;
    // How many labels the first sheet takes. With 24 per sheet and start 5 these are 20, so the
    // second sheet begins at index 20 and the third at 44.
    const int firstOnSheet = perSheet - ClampStart(m_auftrag.start, perSheet, false) + 1;
    int index = page == 0 ? 0 : firstOnSheet + (page - 1) * perSheet;
    for (; index < int(m_range.Count()); ++index) {
        const EtikettenPlatz place = LabelPlace(index, m_auftrag.start, perSheet);
        // Indexes run on through the sheets, so the first one that belongs to another page ends
        // this one.
        if (place.page != page)
            break;
        draw(m_range.RecNos()[size_t(index)], place.position);
    }
}

void AdressDruck::PrintCardPage(QPainter& painter, const PrintInfo& info)
{
    const size_t index = size_t(info.page - 1);
    // A deleted record leaves its page blank, since the page count was fixed beforehand.
    if (index >= m_range.Count() || !Read(m_range.RecNos()[index]))
        return;
    AdressDaten data(m_table, m_mask, m_auftrag.leadingZeros);
    const DruckLage lage{.mode = VorlageArt::Karteikarte, .page = info.page, .data = &data};
    for (const DruckElement& element : m_auftrag.format.elements)
        DrawElement(painter, element, lage);
}
