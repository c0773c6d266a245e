#include "foundation/printing/LPrintable.h"

#include "foundation/FileHelpers.h"
#include "foundation/LString.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/printing/LPrintPreview.h"
#include "foundation/printing/PrinterChoice.h"
#include "foundation/progress/BusyState.h"
#include "platform/SaveFile.h"
#include "resources/texts/Common.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <limits>

namespace {

// A PDF file is written to its end only when its last line is there.
bool PdfComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 6)
        return false;
    file.seek(file.size() - 6);
    return file.read(6).startsWith("%%EOF");
}

} // namespace

void LPrintable::BeginPrinting(QPainter&, PrintInfo&) {}
void LPrintable::PrintPage(QPainter&, PrintInfo&) {}
void LPrintable::EndPrinting(QPainter&, PrintInfo&) {}

bool LPrintable::PrintTo(QPrinter& printer, bool preview)
{
    m_fileFailure.clear();
    const QString file = printer.outputFormat() == QPrinter::PdfFormat && !preview
                             ? printer.outputFileName()
                             : QString();
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (!file.isEmpty())
            m_fileFailure = WriteFailureReason(file);
        return false;
    }
    PrintInfo info;
    info.printer = &printer;
    info.preview = preview;
    info.pageRect =
        QRect(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    BeginPrinting(painter, info);
    int first = info.firstPage, last = info.lastPage;
    if (!preview && printer.fromPage() > 0) {
        first = qMax(first, printer.fromPage());
        last = qMin(last, printer.toPage());
    }
    m_printed = 0;
    m_pages = last >= first ? last - first + 1 : 0;
    // A page that cannot be written (a full disk) fails the printout.
    bool written = true;
    for (int page = first; page <= last; ++page) {
        if (page > first && !printer.newPage()) {
            written = false;
            break;
        }
        info.page = page;
        PrintPage(painter, info);
        ++m_printed;
        if (info.stop)
            break;
    }
    EndPrinting(painter, info);
    const bool ended = painter.end();
    if (!file.isEmpty() && !(written && PdfComplete(file))) {
        // The end of the file did not reach the disk: what is there is no document.
        m_fileFailure = WriteFailureReason(file);
        QFile::remove(file);
        return false;
    }
    return ended && written;
}

bool LPrintable::PrintOn(QPrinter& printer, QWidget* parent, bool withoutDialog)
{
    // A file is never written over unasked: printing to one always asks for its name.
    PrinterChoice::TakeSetUpFile(printer);
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (!(withoutDialog && PrinterChoice::HasPrinter() && !toFile) &&
        !PrinterChoice::Choose(printer, parent))
        return false;
    bool good;
    bool cancelled;
    {
        LWaitCursor wait;
        BusyScope busy;
        good = PrintTo(printer);
        // Cancel clears the busy flag; the pages printed until then stay printed.
        cancelled = !BusyState::Instance().IsBusy();
    }
    if (good && cancelled && m_printed == 0) {
        // A file that holds no page of the printout is not left behind as if it did.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        ShowMessageById(text::PrintCancelledBeforeAPage, Buttons::Ok, Icon::Warning);
    } else if (!good && printer.outputFormat() == QPrinter::PdfFormat &&
               !printer.outputFileName().isEmpty()) {
        // The file is named, and why it could not be written, as every file the program writes.
        const QString other = text::PrintFileChooseOther;
        const QString advice =
            AdviceFor(m_fileFailure, {text::PrintFileMakeRoom, other, other, other});
        ShowMessage({text::PrintFileFailed.id,
                     FileProblemText(text::PrintFileFailed,
                                     QDir::toNativeSeparators(printer.outputFileName()),
                                     {m_fileFailure, advice}),
                     Buttons::Ok, advice.isEmpty() ? Icon::Error : Icon::Warning});
    } else if (!good)
        ShowMessageById(text::PrintFailed, Buttons::Ok, Icon::Error);
    else if (cancelled && m_pages > 0 && m_pages < std::numeric_limits<int>::max())
        ShowMessageText(LString::Format(text::PrintCancelledOf, GroupedNumber(m_printed),
                                        GroupedNumber(m_pages)),
                        Buttons::Ok, Icon::Warning);
    else if (cancelled)
        ShowMessageText(LString::Format(text::PrintCancelledCount, GroupedNumber(m_printed)),
                        Buttons::Ok, Icon::Warning);
    return good && !cancelled;
}

void LPrintable::ShowPrintPreview(QWidget* origin, std::function<bool()> print,
                                  const std::function<void(QPrinter&)>& setUp)
{
    if (m_preview) {
        m_preview->raise();
        m_preview->activateWindow();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterChoice::HasPrinter())
        printer.setOutputFormat(QPrinter::PdfFormat);
    if (setUp)
        setUp(printer);
    for (int page = 1;;) {
        bool printChosen = false;
        {
            LPrintPreview preview(*this, printer, origin);
            if (preview.Cancelled()) {
                ShowMessageById(text::PreviewCancelled, Buttons::Ok, Icon::Information);
                return;
            }
            // The whole screen also where no window manager maximises.
            if (const QScreen* screen =
                    origin ? origin->screen() : QGuiApplication::primaryScreen())
                preview.setGeometry(screen->availableGeometry());
            preview.ShowPage(page);
            preview.showMaximized();
            // In front and with the keys, so that Escape leaves it at once.
            preview.raise();
            preview.activateWindow();
            preview.exec();
            printChosen = preview.PrintChosen();
            page = preview.ShownPage();
        }
        // The preview is gone before the real printout starts.
        if (!printChosen || !print)
            return;
        if (origin)
            origin->activateWindow();
        if (print())
            return;
    }
}
