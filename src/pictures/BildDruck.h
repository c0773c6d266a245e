// A picture on paper: fitted into the printable area of one page, centred and in its own
// proportions, or as a poster of N × N pages that each print one part of the enlarged picture.
#pragma once

#include "foundation/printing/LPrintable.h"

#include <QImage>

class BildDruck : public LPrintable
{
public:
    // A poster size of 1 prints one page.
    explicit BildDruck(QImage image, int posterSize = 1);

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;

    // The part of the picture (in its pixels) that page number page of the poster shows.
    QRectF PartOfPage(int page) const;

private:
    QImage m_image;
    int m_posterSize;
};
