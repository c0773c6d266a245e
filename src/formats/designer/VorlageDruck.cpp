#include "formats/designer/VorlageDruck.h"

#include "formats/Zehntelmm.h"
#include "formats/designer/VorlageObjekt.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

void VorlageDruck::BeginPrinting(QPainter&, PrintInfo& info)
{
    info.firstPage = 1;
    info.lastPage = 1;
}

void VorlageDruck::PrintPage(QPainter& painter, PrintInfo& info)
{
    painter.save();
    const int dpi = info.printer->resolution();
    // Positions count from the paper's edge, also where the printer's origin is the corner of
    // its printable area.
    if (!info.printer->fullPage())
        painter.translate(-info.printer->pageLayout().paintRectPixels(dpi).topLeft());
    painter.setTransform(FormatToDevice(dpi), true);
    for (const VorlageObjekt& object : m_objects)
        DrawVorlageObjekt(painter, object, m_art);
    painter.restore();
}
