#include "maskdesigner/MaskeDesignerRahmen.h"

#include "designer/DesignerFormatBar.h"
#include "designer/EigenschaftDock.h"
#include "designer/PageFocusMark.h"
#include "foundation/LApplication.h"
#include "foundation/Messages.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "foundation/progress/BusyState.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "maskdesigner/MaskeEigenschaftLeiste.h"
#include "resources/commands/Designer.h"
#include "resources/texts/Designer.h"
#include "shell/menus/Menus.h"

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
    // A click on its scroll bars leaves the keys with the page: the area itself would take them,
    // and Tab would lead from it back into the page, which the area scrolls to its middle.
    area->setFocusPolicy(Qt::NoFocus);
    pagefocusmark::FollowScrolling(*view);
    setCentralWidget(area);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("draw-rectangle")));
    auto* bar = new QDockWidget(LApplication::WindowTitle(text::PropertyBarTitle), this);
    bar->setObjectName(QStringLiteral("Eigenschaften"));
    bar->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_bar = new MaskeEigenschaftLeiste(document, bar);
    bar->setWidget(EigenschaftDock::Scrolling(*m_bar, bar));
    addDockWidget(Qt::RightDockWidgetArea, bar);
    // Face, size and style of the selection, over the page.
    namespace c = command;
    LFormatBar* format = designerformatbar::Build(
        *this, DocumentKind::MaskDesigner, *view,
        {c::FontBold, c::FontItalic, c::FontUnderline, Menus::kSeparator, c::TextColourButton,
         c::FillColourButton, c::FrameButton, Menus::kSeparator, c::AlignLeft, c::AlignCentre,
         c::AlignRight, c::AlignJustified, Menus::kSeparator, c::BringToFront, c::SendToBack});
    connect(format, &LFormatBar::FormatApplied, &document, &MaskeDesignerDoc::ApplyFormatBar);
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
