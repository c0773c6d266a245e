#include "maskdesigner/MaskeDesignerRahmen.h"

#include "designer/EigenschaftDock.h"
#include "foundation/LApplication.h"
#include "foundation/Messages.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "foundation/progress/BusyState.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "maskdesigner/MaskeEigenschaftLeiste.h"
#include "resources/texts/Designer.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QScrollArea>

MaskeDesignerRahmen::MaskeDesignerRahmen(MaskeDesignerDoc& document, MaskeDesignerView* view)
    : m_document(document)
{
    auto* area = new QScrollArea(this);
    area->setWidget(view);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    setCentralWidget(area);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("draw-rectangle")));
    auto* bar = new QDockWidget(LApplication::WindowTitle(text::PropertyBarTitle), this);
    bar->setObjectName(QStringLiteral("Eigenschaften"));
    bar->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    bar->setWidget(EigenschaftDock::Scrolling(*new MaskeEigenschaftLeiste(document, bar), bar));
    addDockWidget(Qt::RightDockWidgetArea, bar);
    // Face and size of the selection, over the page.
    auto* format = new LFormatBar(this);
    format->setMovable(false);
    addToolBar(Qt::TopToolBarArea, format);
    connect(format, &LFormatBar::FormatApplied, &document, &MaskeDesignerDoc::ApplyFormatBar);
    connect(format, &LFormatBar::Returned, view, [view] { view->setFocus(); });
    connect(&document, &MaskeDesignerDoc::ContentChanged, format,
            [format, &document] { format->UpdateFromOwner(document.FormatOfSelection()); });
    format->UpdateFromOwner(document.FormatOfSelection());
}

void MaskeDesignerRahmen::closeEvent(QCloseEvent* event)
{
    // The document destroys the window itself once it has closed.
    event->ignore();
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_document.CloseDesigner(true);
}
