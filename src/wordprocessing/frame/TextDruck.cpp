/*
 * Prints through the editor's own page painting, so paper and page breaks come from its page
 * layout. SetUp fits the printer to the paper; BeginPrinting switches the editor to the page
 * layout, which PrintPage relies on and EndPrinting takes back.
 */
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
    // Layout pixels become points of 1/72 inch: at 96 dpi a width of 794 pixels gives 595.5
    // points.
    const QSizeF points(paper.width() / dpi * 72, paper.height() / dpi * 72);
    const bool landscape = points.width() > points.height();
    // The size goes in upright and the orientation turns it: 842 x 595 is passed as 595 x 842 with
    // Landscape.
    const QPageSize size(landscape ? points.transposed() : points, QPageSize::Point, QString(),
                         QPageSize::FuzzyOrientationMatch);
    printer.setPageLayout(QPageLayout(
        size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
}

void TextDruck::BeginPrinting(QPainter&, PrintInfo& info)
{
    // The view is noted before the switch, and the pages are counted after it.
    m_normal = !m_editor.Seitenlayout();
    m_editor.SetSeitenlayout(true);
    info.firstPage = 1;
    info.lastPage = m_editor.PageCount();
}

void TextDruck::PrintPage(QPainter& painter, PrintInfo& info)
{
    painter.save();
    // Layout pixels onto the device: the paper fills the printer's sheet, and where the printer
    // keeps margins of its own (the preview's), the text still stands where it stands on paper.
    double scale = double(info.pageRect.width()) / m_editor.PaperSize().width();
    if (info.printer) {
        const QPageLayout layout = info.printer->pageLayout();
        const int resolution = info.printer->resolution();
        const QRect full = layout.fullRectPixels(resolution);
        const QRect paint = layout.paintRectPixels(resolution);
        scale = double(full.width()) / m_editor.PaperSize().width();
        // A paint area starting at (20, 20) moves the origin by (-20, -20), onto the sheet's
        // corner.
        painter.translate(full.topLeft() - paint.topLeft());
    }
    painter.scale(scale, scale);
    // Print pages count from 1, the editor's from 0.
    m_editor.PaintPage(painter, info.page - 1, false);
    painter.restore();
}

void TextDruck::EndPrinting(QPainter&, PrintInfo&)
{
    if (m_normal)
        m_editor.SetSeitenlayout(false);
}
