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
                                   QWidget* parent)
{
    // No page holds more rows than this, so more than twice as many fill more than two pages.
    const size_t mostOnPage = size_t(qMax(0, bottom - firstY) / (qMax(1, leastHeight) + gap) + 1);
    if (count <= 2 * mostOnPage)
        return nullptr;
    return std::make_unique<LongRun>(LongRun::Setup{
        .kind = ProgressKind::Print,
        .title = text::PrintingTitle,
        .label = text::PrintedPagesSoFar.Str(),
        .counter = LString::Format(text::PagesLaidOutSoFar, QStringLiteral("0")),
        .total = qint64(count),
        .windowFrom = 0,
        .parent = parent,
    });
}

} // namespace

RowPages LayOutRows(const PrintInfo&, size_t count, const FindHeights& find, int leastHeight,
                    int firstY, int bottom, int gap, QWidget* parent)
{
    RowPages rows;
    rows.run = LayingOut(count, leastHeight, firstY, bottom, gap, parent);
    rows.heights.assign(count, leastHeight);
    if (!find(rows.heights, firstY,
              [&](size_t done) { return !rows.run || rows.run->Step(qint64(done)); })) {
        rows.cancelled = true;
        return rows;
    }
    rows.starts = PageStarts(rows.heights, firstY, bottom, gap);
    if (rows.run)
        rows.run->SetCounter(
            LString::Format(text::PagesLaidOutSoFar, FormatNumber(double(rows.starts.size()), 0)));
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
                    LString::Format(text::PagesLaidOutSoFar, FormatNumber(double(counted), 0)));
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
