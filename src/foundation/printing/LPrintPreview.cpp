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

    auto* bar = new QToolBar(this);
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
    add("go-next", text::PreviewNext, "PgDown", [this] {
        m_view->setCurrentPage(m_view->currentPage() + (m_twoPages ? 2 : 1));
        UpdatePageText();
    });
    add("go-previous", text::PreviewPrevious, "PgUp", [this] {
        m_view->setCurrentPage(qMax(1, m_view->currentPage() - (m_twoPages ? 2 : 1)));
        UpdatePageText();
    });
    add("view-pages-facing", text::PreviewPages, nullptr, [this] {
        m_twoPages = !m_twoPages;
        m_view->setViewMode(m_twoPages ? QPrintPreviewWidget::FacingPagesView
                                       : QPrintPreviewWidget::SinglePageView);
        UpdatePageText();
    });
    add("zoom-in", text::PreviewZoomIn, "Ctrl++", [this] { m_view->zoomIn(); });
    add("zoom-out", text::PreviewZoomOut, "Ctrl+-", [this] { m_view->zoomOut(); });
    bar->addSeparator();
    add("window-close", text::PreviewClose, nullptr, [this] { reject(); });

    auto* status = new QStatusBar(this);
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
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &LPrintPreview::UpdatePageText);
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_view->fitInView();
}

LPrintPreview::~LPrintPreview()
{
    m_printable.m_preview = nullptr;
}

void LPrintPreview::UpdatePageText()
{
    const int current = m_view->currentPage();
    const int last = qMin(m_view->pageCount(), current + 1);
    m_page->setText(m_twoPages && last > current
                        ? LString::Format(text::PreviewPageSpan, current, last)
                        : LString::Format(text::PreviewPage, current));
}
