// The printout of the layout the table designer holds, not of address data: one page with the
// layout's name, the title row, as many sample rows as fit showing each column's field list in
// the column's colours and alignment, and a footer with page, date and time. The same drawing
// serves the printer and the preview.
#pragma once

#include "foundation/printing/LPrintable.h"

#include <QFont>

class TabelleDesignerDoc;

class TabelleLayoutDruck : public LPrintable
{
public:
    explicit TabelleLayoutDruck(TabelleDesignerDoc& doc);

    // With the print dialog, or straight to the default printer.
    bool Print(bool withoutDialog);
    void Preview();

    void BeginPrinting(QPainter& painter, PrintInfo& info) override;
    void PrintPage(QPainter& painter, PrintInfo& info) override;
    void EndPrinting(QPainter& painter, PrintInfo& info) override;

    // The printed height of a sample row, or of the title row (title true).
    int GetPrintRowHeight(QPainter& painter, bool title) const;

private:
    // Screen pixels of the layout's spacing as pixels of the device printed on.
    int Px(int pixels) const { return pixels * m_dpi / 96; }
    int PaperWidth(int column) const;
    void PrintCell(QPainter& painter, int column, const QRect& cell, bool title) const;

    TabelleDesignerDoc& m_doc;
    QFont m_font;
    int m_charWidth = 0, m_charHeight = 0;
    int m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    QSize m_page;
    int m_totalWidth = 0;
    int m_bottomLimit = 0;
    int m_dpi = 96;
};
