// The print preview: a maximised window over the program with its own tool bar (print, next,
// previous, one or two pages, zoom in, zoom out, close) and the page shown in the status line.
#pragma once

#include <QDialog>

class LPrintable;
class QAction;
class QLabel;
class QPrintPreviewWidget;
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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The first page of the row that shows the page, and the last page of a row.
    int RowStart(int page) const;
    int RowEnd(int start) const;
    void ShowPage(int page);
    // The page text, and the buttons greyed where they have nothing to do.
    void UpdatePageState();

    LPrintable& m_printable;
    QPrintPreviewWidget* m_view;
    QLabel* m_page;
    QToolBar* m_bar = nullptr;
    int m_fullBarWidth = 0;
    QAction* m_next = nullptr;
    QAction* m_previous = nullptr;
    QAction* m_pages = nullptr;
    bool m_printChosen = false;
    bool m_twoPages = false;
};
