#include "foundation/printing/LPrintPreview.h"

#include "foundation/LString.h"
#include "foundation/printing/LPrintable.h"
#include "resources/texts/Common.h"

#include <QAction>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

LPrintPreview::LPrintPreview(LPrintable& printable, QPrinter& printer, QWidget* parent)
    : QDialog(parent)
    , m_printable(printable)
    , m_view(new QPrintPreviewWidget(&printer, this))
    , m_page(new QLabel(this))
{
    setWindowTitle(text::PreviewTitle);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_printable.m_preview = this;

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
    m_next = add("go-next", text::PreviewNext, "PgDown",
                 [this] { ShowPage(RowEnd(RowStart(m_view->currentPage())) + 1); });
    m_previous = add("go-previous", text::PreviewPrevious, "PgUp",
                     [this] { ShowPage(RowStart(RowStart(m_view->currentPage()) - 1)); });
    // Pressed while two pages are shown side by side.
    m_pages = add("view-pages-facing", text::PreviewPages, nullptr, [this] {
        m_twoPages = m_pages->isChecked();
        const int current = m_view->currentPage();
        m_view->setViewMode(m_twoPages ? QPrintPreviewWidget::FacingPagesView
                                       : QPrintPreviewWidget::SinglePageView);
        ShowPage(RowStart(current));
    });
    m_pages->setCheckable(true);
    add("zoom-in", text::PreviewZoomIn, "Ctrl++", [this] { m_view->zoomIn(); });
    add("zoom-out", text::PreviewZoomOut, "Ctrl+-", [this] { m_view->zoomOut(); });
    bar->addSeparator();
    add("window-close", text::PreviewClose, nullptr, [this] { reject(); });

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

    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { m_printable.PrintTo(*target, true); });
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &LPrintPreview::UpdatePageState);
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_view->fitInView();
}

LPrintPreview::~LPrintPreview()
{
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
    // Side by side, the first page stands alone and then 2 and 3, 4 and 5 and so on share a row.
    page = qBound(1, page, qMax(1, m_view->pageCount()));
    if (!m_twoPages || page == 1)
        return page;
    return page % 2 == 0 ? page : page - 1;
}

int LPrintPreview::RowEnd(int start) const
{
    if (!m_twoPages || start == 1)
        return start;
    return qMin(m_view->pageCount(), start + 1);
}

void LPrintPreview::ShowPage(int page)
{
    m_view->setCurrentPage(RowStart(page));
    UpdatePageState();
}

void LPrintPreview::UpdatePageState()
{
    const int first = RowStart(m_view->currentPage());
    const int last = RowEnd(first);
    m_page->setText(last > first ? LString::Format(text::PreviewPageSpan, first, last)
                                 : LString::Format(text::PreviewPage, first));
    m_next->setEnabled(last < m_view->pageCount());
    m_previous->setEnabled(first > 1);
    m_pages->setEnabled(m_view->pageCount() > 1 || m_twoPages);
    // The button names the view it switches to, never a page count.
    m_pages->setText(m_twoPages ? text::PreviewOnePage : text::PreviewTwoPages);
}
