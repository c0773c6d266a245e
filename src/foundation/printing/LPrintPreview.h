// The print preview: a maximised window over the program with its own tool bar (print, next,
// previous, one or two pages, zoom in, zoom out, close), Pos1 and Ende (also with Strg) for the
// first and the last page, and the page shown in the status line.
// The printable lays its pages out once, as for printing (with the progress window where they are
// many); each page is then drawn only when it comes into view.
#pragma once

#include "foundation/printing/LPrintable.h"

#include <QDialog>
#include <QImage>

class PreviewPages;
class QAction;
class QLabel;
class QPrinter;
class QToolBar;

class LPrintPreview : public QDialog
{
    Q_OBJECT

public:
    LPrintPreview(LPrintable& printable, QPrinter& printer, QWidget* parent);
    ~LPrintPreview() override;

    // True when the user left the preview with its print button.
    bool PrintChosen() const { return m_printChosen; }
    // True when the user cancelled laying out the pages; the preview is then not to be shown.
    bool Cancelled() const { return m_cancelled; }
    // Shows the page (the first or the last where there is no such page), and the page shown.
    void ShowPage(int page);
    int ShownPage() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The first page of the row that shows the page, and the last page of a row.
    int RowStart(int page) const;
    int RowEnd(int start) const;
    // The page text, and the buttons greyed where they have nothing to do.
    void UpdatePageState();

    LPrintable& m_printable;
    // What the layout was measured on: of the printer's resolution, alive while pages are drawn.
    QImage m_device;
    PrintInfo m_info;
    bool m_cancelled = false;
    PreviewPages* m_view = nullptr;
    QLabel* m_page;
    QToolBar* m_bar = nullptr;
    int m_fullBarWidth = 0;
    QAction* m_next = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_pages = nullptr;
    bool m_printChosen = false;
    bool m_twoPages = false;
};
