// The print preview: a maximised window over the program with its own tool bar (print, next,
// previous, one or two pages, zoom in, zoom out, close) and the page shown in the status line.
#pragma once

#include <QDialog>

class LPrintable;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

class LPrintPreview : public QDialog
{
    Q_OBJECT

public:
    LPrintPreview(LPrintable& printable, QPrinter& printer, QWidget* parent);
    ~LPrintPreview() override;

    // True when the user left the preview with its print button.
    bool PrintChosen() const { return m_printChosen; }

private:
    void UpdatePageText();

    LPrintable& m_printable;
    QPrintPreviewWidget* m_view;
    QLabel* m_page;
    bool m_printChosen = false;
    bool m_twoPages = false;
};
