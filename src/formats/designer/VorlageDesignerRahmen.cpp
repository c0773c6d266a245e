/*
 * Builds the designer's window round a page view and connects its bars to the document. The
 * constructor puts the page into a scrolling area with two rulers, adds the property dock and the
 * format bar, and turns their signals into calls on the document, which changes the objects. In
 * the other direction ContentChanged brings the current object's face and size back to the format
 * bar. The first show fits the zoom to the window, and a request to close is handed to the
 * document instead of being carried out here.
 */
#include "formats/designer/VorlageDesignerRahmen.h"

#include "designer/DesignerFormatBar.h"
#include "designer/EigenschaftDock.h"
#include "designer/PageFocusMark.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "formats/designer/VorlageLineal.h"
#include "formats/designer/VorlageZoomBox.h"
#include "foundation/Messages.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/Designer.h"
#include "resources/commands/PrintFormats.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FormatDesigner.h"
#include "resources/texts/TableDesigner.h"
#include "resources/texts/WordProcessor.h"
#include "shell/menus/Menus.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QTimer>

namespace {

EigenschaftLeiste::Aufbau FormatBar()
{
    // The numbers count tenths of a millimetre, so the smallest width and height of 25 is 2.5 mm,
    // the same minimum the page hands its tracker in VorlageDesignerView::Grid().
    EigenschaftLeiste::Aufbau layout{
        text::BarFormatName, text::BarObjectKind, text::BarCaption, text::BarFieldName, {}};
    // Both axes reach 3000: an A4 page is 2970 high.
    layout.numbers = {{{text::BarPositionXMm, 0, 3000, true},
                       {text::BarPositionYMm, 0, 3000, true},
                       {text::BarWidthMm, 25, 3000, true},
                       {text::BarHeightMm, 25, 3000, true}}};
    return layout;
}

} // namespace

VorlageDesignerRahmen::VorlageDesignerRahmen(VorlageDesignerDoc& document,
                                             VorlageDesignerView* view)
    : m_document(document)
    , m_view(view)
{
    auto* area = new QScrollArea(this);
    // The area takes ownership of the view and makes it a child of its viewport. The view relies
    // on these two levels of parents: it measures the viewport to fit the zoom and finds the
    // scroll bar through the viewport's parent.
    area->setWidget(view);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setBackgroundRole(QPalette::Dark);
    area->setFrameShape(QFrame::NoFrame);
    // A click on its scroll bars leaves the keys with the page: the area itself would take them,
    // and Tab would lead from it back into the page, which the area scrolls to its middle.
    area->setFocusPolicy(Qt::NoFocus);
    pagefocusmark::FollowScrolling(*view);
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    m_corner = new QWidget(page);
    m_corner->setFixedSize(VorlageLineal::Thickness(font()), VorlageLineal::kSize);
    m_horizontal = new VorlageLineal(Qt::Horizontal, *view, page);
    m_vertical = new VorlageLineal(Qt::Vertical, *view, page);
    grid->addWidget(m_corner, 0, 0);
    grid->addWidget(m_horizontal, 0, 1);
    grid->addWidget(m_vertical, 1, 0);
    grid->addWidget(area, 1, 1);
    setCentralWidget(page);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("document-print-preview")));

    auto* dock = new EigenschaftDock(FormatBar(), QStringLiteral("VorlageEigenschaftX"),
                                     QStringLiteral("VorlageEigenschaftY"), this);
    EigenschaftLeiste* bar = dock->Bar();
    document.SetPropertyBar(bar);
    using Z = EigenschaftLeiste::Zahl;
    // The document is the context object of these connections, so they end with it and the
    // captured reference is not used afterwards.
    connect(bar, &EigenschaftLeiste::FormatChosen, &document,
            [&document](int position) { document.Catalogue().OnChoose(position); });
    // Caption and field name both set the current object's text; the two connections differ only
    // in the name of the undo step.
    connect(bar, &EigenschaftLeiste::CaptionEdited, &document, [&document](const QString& typed) {
        document.SetCurrentText(typed, text::StepCaption);
    });
    connect(bar, &EigenschaftLeiste::FieldEdited, &document, [&document](const QString& typed) {
        document.SetCurrentText(typed, text::StepFieldName);
    });
    connect(bar, &EigenschaftLeiste::NumberEdited, &document,
            [&document](Z which, int value) { document.SetCurrentNumber(which, value); });
    connect(bar, &EigenschaftLeiste::NumberPutBack, &document,
            [&document](const QString& note) { document.ShowNote(note); });

    // Face, size and style of the current object; the page's zoom stands in the tool bar.
    namespace c = command;
    std::vector<Command> tools = {c::FontBold,       c::FontItalic,       c::FontUnderline,
                                  Menus::kSeparator, c::TextColourButton, c::FillColourButton,
                                  c::FrameButton,    Menus::kSeparator,   c::AlignLeft,
                                  c::AlignCentre,    c::AlignRight,       c::AlignJustified,
                                  Menus::kSeparator, c::BringToFront,     c::SendToBack};
    // Only labels have a layout on their sheet.
    if (document.Art() == VorlageArt::Etikett)
        tools.insert(tools.end(), {Menus::kSeparator, c::LabelLayout});
    LFormatBar* format =
        designerformatbar::Build(*this, DocumentKind::FormatDesigner, *view, tools);
    // Gives nothing when there is no current object or it is a picture, which has no font to show.
    const auto current = [&document]() -> std::optional<QTextCharFormat> {
        const Druckobjekt* object = document.CurrentText();
        if (!object)
            return std::nullopt;
        return LFormatBar::FaceAndSize(object->font.face, object->font.size);
    };
    connect(format, &LFormatBar::FormatApplied, &document, [&document](const QTextCharFormat& f) {
        // A size of 0 means that only the face was chosen; ApplyFontFace then leaves the sizes
        // alone.
        const auto [face, size] = LFormatBar::AppliedFaceAndSize(f);
        document.ApplyFontFace(face, size);
    });
    connect(&document, &VorlageDesignerDoc::ContentChanged, format,
            [format, current] { format->UpdateFromOwner(current()); });
    // The signal reports later changes only, so the bar is filled once by hand.
    format->UpdateFromOwner(current());

    // The tool bar's zoom box shows the page's zoom while this designer is the active window.
    connect(view, &VorlageDesignerView::ZoomChanged, this,
            [view] { VorlageZoomBox::ShowZoomOf(*view); });
}

void VorlageDesignerRahmen::ApplyRulers(const LinealWerte& rulers)
{
    m_horizontal->setVisible(rulers.horizontal);
    m_vertical->setVisible(rulers.vertical);
    // Hidden widgets take no room in the grid. With one ruler shown, a visible corner would still
    // hold open the row or column of the other, so it appears only when both are there.
    m_corner->setVisible(rulers.horizontal && rulers.vertical);
    m_horizontal->SetUnit(rulers.unit);
    m_vertical->SetUnit(rulers.unit);
}

void VorlageDesignerRahmen::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The page first fills the width of the window, at no less than its real size.
    if (!m_fitted) {
        // Set once for the life of the window, so hiding and showing it again keeps the zoom the
        // user has chosen since.
        m_fitted = true;
        // The viewport has its final width only after the pending layout events, so fitting waits
        // for the next turn of the event loop. With the view as context the call is dropped if the
        // view is gone by then.
        QTimer::singleShot(0, m_view, [view = m_view] { view->FitWidthAtLeastRealSize(); });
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
    // The result needs no test: the event is ignored already, so after a cancelled question or a
    // failed save the window simply stays open.
    m_document.CloseDesigner(true);
}
