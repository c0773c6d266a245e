#include "foundation/printing/PageLayout.h"

#include "foundation/LString.h"
#include "foundation/Numbers.h"
#include "foundation/printing/LPrintable.h"
#include "foundation/printing/PrintSettings.h"
#include "foundation/progress/LongRun.h"
#include "resources/texts/Common.h"
#include "resources/texts/Lists.h"

#include <QFontMetrics>
#include <QPrinter>

#include <algorithm>
#include <atomic>

int AverageCharWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(
               QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) /
           52;
}

PageMargins PrintMargins(const PrintSettings& settings, int dpi, QSize page, int charWidth,
                         int lineHeight)
{
    const auto toPixels = [&](int hundredths) { return int(qint64(hundredths) * dpi / 2540); };
    PageMargins margins{toPixels(settings.marginLeft), toPixels(settings.marginRight),
                        toPixels(settings.marginTop), toPixels(settings.marginBottom)};
    if (page.width() - margins.left - margins.right < 20 * charWidth ||
        page.height() - margins.top - margins.bottom < 20 * lineHeight) {
        margins.left = margins.right = 4 * charWidth;
        margins.top = margins.bottom = 0;
    }
    return margins;
}

std::vector<int> WidthsOnPage(const std::vector<int>& screen, const std::vector<int>& least,
                              int across)
{
    const size_t count = screen.size();
    std::vector<int> widths(count, 0);
    const auto leastOf = [&](size_t c) { return c < least.size() ? qMax(0, least[c]) : 0; };
    qint64 leastSum = 0, total = 0;
    for (size_t c = 0; c < count; ++c)
        if (screen[c] > 0) {
            total += screen[c];
            leastSum += leastOf(c);
        }
    if (total <= 0 || across <= 0)
        return widths;
    // The columns held at their least width; the others share the room left, in proportion to
    // their widths on the screen. Holding one leaves less for the others, so it is repeated until
    // none is added.
    std::vector<bool> held(count, false);
    qint64 room = across, shared = total;
    for (bool more = leastSum <= across; more;) {
        more = false;
        for (size_t c = 0; c < count; ++c)
            if (screen[c] > 0 && !held[c] && qint64(screen[c]) * room < leastOf(c) * shared) {
                held[c] = true;
                room -= leastOf(c);
                shared -= screen[c];
                more = true;
            }
    }
    // Rounded as they add up, so that together they take the room to the pixel.
    qint64 before = 0, start = 0;
    for (size_t c = 0; c < count; ++c) {
        if (screen[c] <= 0)
            continue;
        if (held[c]) {
            widths[c] = leastOf(c);
            continue;
        }
        before += screen[c];
        const qint64 end = shared > 0 ? before * room / shared : 0;
        widths[c] = int(end - start);
        start = end;
    }
    return widths;
}

namespace {

// Where not every column fits as wanted, those that do for what the others give up beyond their
// least: the cheapest first, so that as many as can have it (a heading on its line, say).
void RaiseWhereRoomIs(const std::vector<int>& screen, const std::vector<int>& wanted,
                      std::vector<int>& least, qint64 sum, qint64 across)
{
    std::vector<size_t> order;
    for (size_t c = 0; c < screen.size(); ++c)
        if (screen[c] > 0 && wanted[c] > least[c])
            order.push_back(c);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return wanted[a] - least[a] < wanted[b] - least[b];
    });
    for (const size_t c : order)
        if (sum + wanted[c] - least[c] <= across) {
            sum += wanted[c] - least[c];
            least[c] = wanted[c];
        }
}

} // namespace

std::vector<int> FitColumnsToPage(const std::vector<int>& screen,
                                  const std::vector<ColumnNeeds>& needs, int pad, int across)
{
    const size_t count = screen.size();
    const int longest = qMax(0, across / 3);
    std::vector<std::vector<int>> levels(5, std::vector<int>(count, 0));
    for (size_t c = 0; c < count; ++c) {
        if (screen[c] <= 0)
            continue;
        // A column with no needs known keeps at least the room beside its text.
        const ColumnNeeds need = c < needs.size() ? needs[c] : ColumnNeeds{};
        const int value = qMin(need.value, longest) + pad;
        const int word = qMax(qMin(need.word, longest) + pad, value);
        levels[0][c] = qMax(word, need.heading + pad);
        levels[1][c] = qMax(word, qMin(need.headingWord, longest) + pad);
        levels[2][c] = word;
        levels[3][c] = value;
        levels[4][c] = pad;
    }
    for (size_t level = 0; level < levels.size(); ++level) {
        std::vector<int>& least = levels[level];
        qint64 sum = 0;
        for (size_t c = 0; c < count; ++c)
            sum += screen[c] > 0 ? least[c] : 0;
        if (sum > across && level + 1 < levels.size())
            continue;
        if (sum <= across && level > 0)
            RaiseWhereRoomIs(screen, levels[level - 1], least, sum, across);
        return WidthsOnPage(screen, least, across);
    }
    return {};
}

namespace {

// Places the next row: it opens a page where it does not fit below the rows before it.
struct PagePlacer
{
    int firstY, bottom, gap;
    int y = firstY;

    void Place(std::vector<size_t>& starts, size_t row, int height)
    {
        if (starts.empty() || (y + height > bottom && starts.back() != row)) {
            starts.push_back(row);
            y = firstY;
        }
        y += height + gap;
    }
};

} // namespace

std::vector<size_t> PageStarts(const std::vector<int>& heights, int firstY, int bottom, int gap)
{
    std::vector<size_t> starts;
    PagePlacer placer{firstY, bottom, gap};
    for (size_t i = 0; i < heights.size(); ++i)
        placer.Place(starts, i, heights[i]);
    return starts;
}

namespace {

// The progress window of laying out rows that surely fill more than two pages; none for fewer.
std::unique_ptr<LongRun> LayingOut(size_t count, int leastHeight, int firstY, int bottom, int gap,
                                   QWidget* parent, const QString& before = {})
{
    // No page holds more rows than this, so more than twice as many fill more than two pages.
    const size_t mostOnPage = size_t(qMax(0, bottom - firstY) / (qMax(1, leastHeight) + gap) + 1);
    if (count <= 2 * mostOnPage)
        return nullptr;
    return std::make_unique<LongRun>(LongRun::Setup{
        .kind = ProgressKind::Print,
        .title = text::PrintingTitle,
        .label = text::PrintedPagesSoFar.Str(),
        .counter = !before.isEmpty()
                       ? before
                       : LString::Format(text::PagesLaidOutSoFar, QStringLiteral("0")),
        .total = qint64(count),
        .windowFrom = 0,
        .parent = parent,
    });
}

} // namespace

RowPages LayOutRows(const PrintInfo&, size_t count, const FindHeights& find, int leastHeight,
                    int firstY, int bottom, int gap, QWidget* parent, const QString& before)
{
    RowPages rows;
    rows.run = LayingOut(count, leastHeight, firstY, bottom, gap, parent, before);
    // A height not found yet is 0. The counter shows the pages that the rows found so far fill,
    // in their order, as though the others were not there: never more than all the rows fill (a
    // row left out never adds a page), and rising to that as the rows are found, in whatever order
    // (the file's, on several threads). Counted again after each so many rows found.
    rows.heights.assign(count, 0);
    std::vector<size_t> known;
    const size_t every = qMax<size_t>(1, count / 32);
    size_t counted = 0, shown = 0;
    // Whether the counter still says what comes before the heights.
    bool waiting = !before.isEmpty();
    const auto step = [&](size_t done) {
        if (!rows.run)
            return true;
        if (done >= counted + every) {
            counted = done;
            known.clear();
            PagePlacer placer{firstY, bottom, gap};
            for (size_t row = 0; row < count; ++row)
                // Heights found on other threads are still being written.
                if (const int height =
                        std::atomic_ref<int>(rows.heights[row]).load(std::memory_order_relaxed);
                    height > 0)
                    placer.Place(known, row, height);
            // The last page begun may take more rows: the pages before it are whole.
            if (known.size() > shown + 1 || (waiting && !known.empty())) {
                waiting = false;
                shown = known.size() - 1;
                rows.run->SetCounter(
                    LString::Format(text::PagesLaidOutSoFar, GroupedNumber(shown)));
            }
        }
        return rows.run->Step(qint64(done));
    };
    if (!find(rows.heights, firstY, step)) {
        rows.cancelled = true;
        return rows;
    }
    for (int& height : rows.heights)
        height = qMax(height, leastHeight);
    rows.starts = PageStarts(rows.heights, firstY, bottom, gap);
    if (rows.run)
        rows.run->SetCounter(
            LString::Format(text::PagesLaidOutSoFar, GroupedNumber(qint64(rows.starts.size()))));
    return rows;
}

RowPages LayOutRows(const PrintInfo&, size_t count, const std::function<int(size_t)>& height,
                    int leastHeight, int firstY, int bottom, int gap, QWidget* parent)
{
    RowPages rows;
    rows.heights.reserve(count);
    PagePlacer placer{firstY, bottom, gap};
    rows.run = LayingOut(count, leastHeight, firstY, bottom, gap, parent);
    size_t counted = 0;
    for (size_t i = 0; i < count; ++i) {
        if (rows.run) {
            if (rows.starts.size() != counted) {
                counted = rows.starts.size();
                rows.run->SetCounter(
                    LString::Format(text::PagesLaidOutSoFar, GroupedNumber(counted)));
            }
            if (!rows.run->Step(qint64(i))) {
                rows.cancelled = true;
                break;
            }
        }
        rows.heights.push_back(height(i));
        placer.Place(rows.starts, i, rows.heights.back());
    }
    return rows;
}

std::unique_ptr<LongRun> PrintProgress(const PrintInfo& info, QWidget* parent,
                                       std::unique_ptr<LongRun> layingOut)
{
    if (info.preview)
        return nullptr;
    int first = info.firstPage, last = info.lastPage;
    if (info.printer && info.printer->fromPage() > 0) {
        first = qMax(first, info.printer->fromPage());
        last = qMin(last, info.printer->toPage());
    }
    const int pages = last - first + 1;
    if (pages < 2)
        return nullptr;
    if (layingOut && pages > 2) {
        layingOut->SetCounter(QStringLiteral("0"));
        layingOut->SetTotal(pages);
        return layingOut;
    }
    layingOut.reset();
    return std::make_unique<LongRun>(LongRun::Setup{
        .kind = ProgressKind::Print,
        .title = text::PrintingTitle,
        .label = pages > 2 ? text::PrintedPagesSoFar.Str() : text::PrintingStatus.Str(),
        .total = pages,
        .windowFrom = 2,
        .parent = parent,
    });
}
