/*
 * Connects the table designer's document to the grid in the centre, the docked property bar and
 * the font toolbar. Edits in the two bars reach the document as method calls, and the document's
 * signals bring the font toolbar back in step. No layout data is kept here: the handlers ask the
 * document for the current column when a signal arrives. Closing the window is handed to the
 * document too.
 */
#include "tabledesigner/TabelleDesignerRahmen.h"

#include "designer/DesignerFormatBar.h"
#include "designer/EigenschaftDock.h"
#include "foundation/Messages.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/Designer.h"
#include "resources/texts/Designer.h"
#include "resources/texts/TableDesigner.h"
#include "shell/menus/Menus.h"
#include "tabledesigner/TabelleDesignerDoc.h"
#include "tabledesigner/TabelleDesignerGrid.h"

#include <QCloseEvent>

namespace {

const QString kBarX = QStringLiteral("TabelleEigenschaftX");
const QString kBarY = QStringLiteral("TabelleEigenschaftY");

EigenschaftLeiste::Aufbau TableBar()
{
    EigenschaftLeiste::Aufbau layout{
        text::BarFormat, text::BarObject, text::BarColumnTitle, text::BarFieldName, {}};
    layout.numbers = {{{text::BarPositionX, 0, 1000000, false},
                       {text::BarPositionY, 0, 1000000, false},
                       {text::BarWidth, 12, 2000, true},
                       {text::BarHeight, 6, 1000, true}}};
    return layout;
}

} // namespace

TabelleDesignerRahmen::TabelleDesignerRahmen(TabelleDesignerDoc& document)
    : m_document(document)
    , m_grid(new TabelleDesignerGrid(document, this))
    , m_bar(nullptr)
{
    setCentralWidget(m_grid);
    setWindowIcon(QIcon::fromTheme(QStringLiteral("view-form-table")));
    // The document gets plain pointers to the grid and, below, to the bar; the grid itself belongs
    // to this window as its Qt parent.
    document.SetGrid(m_grid);

    m_dock = new EigenschaftDock(TableBar(), kBarX, kBarY, this);
    m_bar = m_dock->Bar();
    document.SetPropertyBar(m_bar);
    using Z = EigenschaftLeiste::Zahl;
    // The document is the context object of the bar's connections, so Qt drops them when it is
    // destroyed and the captured reference is not used afterwards.
    connect(m_bar, &EigenschaftLeiste::FormatChosen, &document,
            [&document](int position) { document.Catalogue().OnChoose(position); });
    connect(m_bar, &EigenschaftLeiste::CaptionEdited, &document, [&document](const QString& title) {
        document.SetColumnTitle(document.CurrentColumn(), title);
    });
    connect(m_bar, &EigenschaftLeiste::FieldEdited, &document, [&document](const QString& fields) {
        document.SetColumnFields(document.CurrentColumn(), fields);
    });
    connect(m_bar, &EigenschaftLeiste::NumberPutBack, &document,
            [&document](const QString& note) { document.ShowNote(note); });
    connect(m_bar, &EigenschaftLeiste::NumberEdited, &document, [&document](Z which, int value) {
        // A width goes to the current column, while a height takes no column because the layout
        // has one row height. Edits of the X or Y position match neither branch and change nothing
        // here.
        if (which == Z::Width)
            document.SetColumnWidth(document.CurrentColumn(), value);
        else if (which == Z::Height)
            document.SetRowHeight(value);
    });

    // Face, size and style of the current column.
    namespace c = command;
    LFormatBar* format =
        designerformatbar::Build(*this, DocumentKind::TableDesigner, *m_grid,
                                 {c::FontBold, c::FontItalic, c::FontUnderline, Menus::kSeparator,
                                  c::TextColourButton, c::FillColourButton, c::FrameButton,
                                  Menus::kSeparator, c::AlignLeft, c::AlignCentre, c::AlignRight});
    // Gives no format when there is no current column, which also keeps the index below from being
    // used without a valid column.
    const auto current = [&document]() -> std::optional<QTextCharFormat> {
        if (!document.HasCurrentColumn())
            return std::nullopt;
        const SchriftBeschreibung& font =
            document.Layout().columns[size_t(document.CurrentColumn())].font;
        return LFormatBar::FaceAndSize(font.face, font.size);
    };
    connect(format, &LFormatBar::FormatApplied, &document, [&document](const QTextCharFormat& f) {
        const auto [face, size] = LFormatBar::AppliedFaceAndSize(f);
        document.ApplyFontFace(face, size);
    });
    // Both signals are needed: another column can become current, or the current one can get
    // another font. The lambda copies `current`, since the local is gone once the constructor
    // returns.
    for (auto signal :
         {&TabelleDesignerDoc::CurrentColumnChanged, &TabelleDesignerDoc::LayoutChanged})
        connect(&document, signal, format,
                [format, current] { format->UpdateFromOwner(current()); });
    // The signals report later changes only, so the toolbar is filled once here.
    format->UpdateFromOwner(current());
}

TabelleDesignerRahmen::~TabelleDesignerRahmen() = default;

void TabelleDesignerRahmen::closeEvent(QCloseEvent* event)
{
    // The document destroys the window itself once it has closed.
    event->ignore();
    // A running operation may still use the document, so closing is refused with feedback and the
    // window stays open.
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_document.CloseDesigner(true);
}
