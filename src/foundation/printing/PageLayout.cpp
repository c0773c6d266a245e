#include "foundation/printing/PageLayout.h"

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

std::vector<size_t> PageStarts(const std::vector<int>& heights, int firstY, int bottom, int gap)
{
    std::vector<size_t> starts;
    int y = firstY;
    for (size_t i = 0; i < heights.size(); ++i) {
        if (starts.empty() || (y + heights[i] > bottom && starts.back() != i)) {
            starts.push_back(i);
            y = firstY;
        }
        y += heights[i] + gap;
    }
    return starts;
}

std::unique_ptr<LongRun> PrintProgress(const PrintInfo& info, QWidget* parent)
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
    return std::make_unique<LongRun>(LongRun::Setup{
        .kind = ProgressKind::Print,
        .title = text::PrintingTitle,
        .label = pages > 2 ? text::PrintedPagesSoFar.Str() : text::PrintingStatus.Str(),
        .total = pages,
        .windowFrom = 2,
        .parent = parent,
    });
}
