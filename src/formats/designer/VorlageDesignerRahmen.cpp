#include "formats/designer/VorlageDesignerRahmen.h"

#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QTimer>

VorlageDesignerRahmen::VorlageDesignerRahmen(VorlageDesignerDoc& document,
                                             VorlageDesignerView* view)
    : m_document(document)
    , m_view(view)
{
    auto* area = new QScrollArea(this);
    area->setWidget(view);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setBackgroundRole(QPalette::Dark);
    area->setFrameShape(QFrame::NoFrame);
    setCentralWidget(area);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("document-print-preview")));
}

void VorlageDesignerRahmen::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The page first fills the width of the window.
    if (!m_fitted) {
        m_fitted = true;
        QTimer::singleShot(0, m_view, [view = m_view] { view->FitWidth(); });
    }
}

void VorlageDesignerRahmen::closeEvent(QCloseEvent* event)
{
    // The document destroys the window itself once it has closed.
    event->ignore();
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_document.CloseDesigner(true);
}
