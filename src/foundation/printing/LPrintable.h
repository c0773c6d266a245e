// Anything the program prints (lists, notes, grids, print dialogs, designers) implements these
// three steps; it can then be printed, or shown in the print preview, with the same drawing.
#pragma once

#include <QRect>
#include <QString>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

// What the steps share: the printer, the printable area in device pixels and the pages.
struct PrintInfo
{
    QPrinter* printer = nullptr;
    QRect pageRect;    // the printable area, in the painter's coordinates
    int page = 1;      // the page being printed, from 1
    int firstPage = 1; // BeginPrinting sets the range
    int lastPage = 1;
    bool preview = false;
    bool stop = false; // set by PrintPage to end the printout after the page it printed
};

class LPrintable
{
public:
    virtual ~LPrintable() = default;

    // Prepares fonts and layout and sets the page range.
    virtual void BeginPrinting(QPainter& painter, PrintInfo& info);
    virtual void PrintPage(QPainter& painter, PrintInfo& info);
    virtual void EndPrinting(QPainter& painter, PrintInfo& info);

    // Draws every page onto the printer; false when the printer could not be started.
    bool PrintTo(QPrinter& printer, bool preview = false);

    // Prints with the program busy: on the installed default printer without asking when told
    // so and one is there, else on the one the user chooses (a PDF file when none is installed).
    // False after Cancel or a failure, which is reported; a cancelled printout keeps the pages
    // printed until then, and the message says how many of how many they are.
    bool PrintOn(QPrinter& printer, QWidget* parent, bool withoutDialog = false);

    // Opens the print preview. Its print button closes the preview and then calls print, which
    // prints for real and is false when nothing was printed (a failure it reported, or Cancel):
    // the preview then comes back on the page it showed, so that another printer or file may
    // be chosen. A second call while the preview is open only brings it to the front. setUp
    // gives the preview's printer the paper and margins that the printout will have.
    void ShowPrintPreview(QWidget* origin, std::function<bool()> print,
                          const std::function<void(QPrinter&)>& setUp = {});
    bool IsPreviewOpen() const { return m_preview != nullptr; }

private:
    friend class LPrintPreview;
    QWidget* m_preview = nullptr;
    int m_printed = 0; // by the last PrintTo, of its m_pages
    int m_pages = 0;
    // Why the last PrintTo could not write its file, where it printed to one.
    QString m_fileFailure;
};
