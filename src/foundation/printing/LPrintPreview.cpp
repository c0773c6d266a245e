/*
 * Shows a print job on screen by running the LPrintable against an image instead of the printer.
 * The constructor lays the pages out through BeginPrinting, then hands PreviewPages a callback
 * that draws one page at a time through PrintPage; the destructor ends the job with EndPrinting.
 * Navigation works in rows of one or two pages: RowStart and RowEnd turn a page into its row,
 * ShowPage moves there and UpdatePageState brings caption and buttons in line. The printable and
 * the printer are not owned and must outlive the dialog.
 */
#include "foundation/printing/LPrintPreview.h"

#include "foundation/LString.h"
#include "foundation/Numbers.h"
#include "foundation/printing/PreviewPages.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/Common.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

LPrintPreview::LPrintPreview(LPrintable& printable, QPrinter& printer, QWidget* parent)
    : QDialog(parent)
    , m_printable(printable)
    , m_device(1, 1, QImage::Format_ARGB32_Premultiplied)
    , m_page(new QLabel(this))
{
    setWindowTitle(text::PreviewTitle);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_printable.m_preview = this;

    const int dpi = printer.resolution();
    const QPageLayout page = printer.pageLayout();
    const QRect area = page.paintRectPixels(dpi);
    const int perMetre = qRound(dpi / 0.0254);
    // The one-pixel image serves for measuring. Given the printer's resolution, 600 dpi being
    // 23622 dots per metre, it makes fonts set in points come out in the printer's pixels.
    m_device.setDotsPerMeterX(perMetre);
    m_device.setDotsPerMeterY(perMetre);
    m_info.printer = &printer;
    m_info.preview = true;
    m_info.pageRect = QRect(QPoint(0, 0), area.size());
    {
        // The block ends this painter, since the destructor opens another on the same image and a
        // device takes one at a time. The busy state has to be read before its scope closes.
        QPainter painter(&m_device);
        BusyScope busy;
        m_printable.BeginPrinting(painter, m_info);
        // Cancel while the pages were laid out.
        m_cancelled = !BusyState::Instance().IsBusy() || m_info.lastPage < m_info.firstPage;
    }
    // The view counts its pages from 1 whatever the job's first page is: a job of pages 3 to 7 has
    // 5, and shown page 2 prints page 4.
    m_view = new PreviewPages(
        page.fullRectPixels(dpi).size(), area, dpi,
        m_cancelled ? 0 : m_info.lastPage - m_info.firstPage + 1,
        [this](QPainter& painter, int shown) {
            // A copy, so that drawing a page leaves m_info as it was for EndPrinting.
            PrintInfo info = m_info;
            info.page = m_info.firstPage + shown - 1;
            m_printable.PrintPage(painter, info);
        },
        this);

    auto* bar = m_bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](const char* icon, const Text& label, const char* keys, auto slot) {
        QAction* action = bar->addAction(QIcon::fromTheme(QString::fromLatin1(icon)), label);
        action->setToolTip(QString(label.Str()).remove(u'&'));
        if (keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("document-print", text::PreviewPrint, "Ctrl+P", [this] {
        m_printChosen = true;
        accept();
    });
    bar->addSeparator();
    // Both buttons step by rows: with two pages side by side and page 4 current, Next goes to page
    // 5 and Previous to page 1.
    m_next = add("go-next", text::PreviewNext, "PgDown",
                 [this] { ShowPage(RowEnd(RowStart(m_view->currentPage())) + 1); });
    m_previous = add("go-previous", text::PreviewPrevious, "PgUp",
                     [this] { ShowPage(RowStart(RowStart(m_view->currentPage()) - 1)); });
    // Pressed while two pages are shown side by side.
    m_pages = add("view-pages-facing", text::PreviewTwoPages, nullptr, [this] {
        m_twoPages = m_pages->isChecked();
        // Read before the view is rearranged. RowStart then works in the new mode, so page 4
        // becomes 3 when switching to two pages.
        const int current = m_view->currentPage();
        m_view->setFacingPages(m_twoPages);
        ShowPage(RowStart(current));
    });
    m_pages->setCheckable(true);
    m_pages->setObjectName(QStringLiteral("pagesButton"));
    // The first and the last page have keys but no button, as in a text.
    const auto jump = [&](QList<QKeySequence> keys, auto page) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, page] { ShowPage(page()); });
        addAction(action);
    };
    jump({QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_Home)}, [] { return 1; });
    jump({QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_End)},
         [this] { return m_view->pageCount(); });
    add("zoom-in", text::PreviewZoomIn, "Ctrl++", [this] { m_view->zoomIn(); });
    add("zoom-out", text::PreviewZoomOut, "Ctrl+-", [this] { m_view->zoomOut(); });
    bar->addSeparator();
    add("window-close", text::PreviewClose, nullptr, [this] { reject(); });

    // Measured once while the captions are on: the hint shrinks when resizeEvent hides them and
    // would no longer tell when they fit again.
    m_fullBarWidth = bar->sizeHint().width();

    auto* status = new QStatusBar(this);
    m_page->setContentsMargins(6, 0, 6, 0);
    status->addWidget(m_page);
    status->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    layout->addWidget(status);

    connect(m_view, &PreviewPages::previewChanged, this, &LPrintPreview::UpdatePageState);
    m_view->setFocus();
    UpdatePageState();
}

LPrintPreview::~LPrintPreview()
{
    // The pages are no longer drawn once the printable has let go of its layout.
    delete m_view;
    QPainter painter(&m_device);
    m_printable.EndPrinting(painter, m_info);
    // Cleared last, so the printable still has its preview during EndPrinting.
    m_printable.m_preview = nullptr;
}

void LPrintPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Where the captions find no room the buttons show their pictures only; each keeps its tool
    // tip.
    m_bar->setToolButtonStyle(width() >= m_fullBarWidth ? Qt::ToolButtonTextBesideIcon
                                                        : Qt::ToolButtonIconOnly);
}

int LPrintPreview::RowStart(int page) const
{
    // Side by side, pages 1 and 2, 3 and 4 and so on share a row.
    page = qBound(1, page, qMax(1, m_view->pageCount()));
    // The bounds turn 0 or a page past the end into a valid one, which lets callers add or
    // subtract 1 unchecked.
    return m_twoPages && page % 2 == 0 ? page - 1 : page;
}

int LPrintPreview::RowEnd(int start) const
{
    if (!m_twoPages)
        return start;
    // An odd last page stands alone: with 5 pages the row that starts at 5 also ends there.
    return qMin(m_view->pageCount(), start + 1);
}

void LPrintPreview::ShowPage(int page)
{
    m_view->setCurrentPage(RowStart(page));
    UpdatePageState();
}

int LPrintPreview::ShownPage() const
{
    return m_view->currentPage();
}

void LPrintPreview::UpdatePageState()
{
    const int first = RowStart(m_view->currentPage());
    const int last = RowEnd(first);
    // The pages shown and how many there are.
    const int count = m_view->pageCount();
    m_page->setText(last > first ? WithNumbers(text::PreviewPageSpan.Str(), {first, last, count})
                                 : WithNumbers(text::PreviewPage.Str(), {first, count}));
    m_next->setEnabled(last < m_view->pageCount());
    m_previous->setEnabled(first > 1);
    // Stays enabled while two pages are shown, so that the way back to one page is open.
    m_pages->setEnabled(m_view->pageCount() > 1 || m_twoPages);
    // The button names the view it switches to, never a page count.
    const Text& next = m_twoPages ? text::PreviewOnePage : text::PreviewTwoPages;
    m_pages->setText(next);
    m_pages->setToolTip(next);
}
