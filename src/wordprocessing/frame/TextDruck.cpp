#include "wordprocessing/frame/TextDruck.h"

#include "wordprocessing/document/TextDokument.h"
#include "wordprocessing/editor/SeitenMass.h"
#include "wordprocessing/editor/TextEditor.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

void TextDruck::SetUp(QPrinter& printer) const
{
    const QSizeF paper = m_editor.PaperSize();
    const double dpi = seitenmass::Dpi();
    const QSizeF points(paper.width() / dpi * 72, paper.height() / dpi * 72);
    const bool landscape = points.width() > points.height();
    const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(),
                         QPageSize::FuzzyOrientationMatch);
    printer.setPageLayout(QPageLayout(
        size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
}

void TextDruck::BeginPrinting(QPainter&, PrintInfo& info)
{
    info.firstPage = 1;
    info.lastPage = m_editor.PageCount();
}

void TextDruck::PrintPage(QPainter& painter, PrintInfo& info)
{
    painter.save();
    // Layout pixels onto the device: the paper fills the page that the printer was given.
    const double scale = double(info.pageRect.width()) / m_editor.PaperSize().width();
    painter.scale(scale, scale);
    m_editor.PaintPage(painter, info.page - 1, false);
    painter.restore();
}
