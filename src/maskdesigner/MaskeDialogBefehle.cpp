// The mask designer's commands that open the designers' shared dialogs: owner and password,
// background, grid, frame and the entries of a list box.

#include "designer/EintragslisteDialog.h"
#include "designer/FeldRahmenDialog.h"
#include "designer/HintergrundDialog.h"
#include "designer/KachelVorlagenView.h"
#include "designer/PasswortDialog.h"
#include "designer/RahmenAuswahl.h"
#include "designer/RahmenDialog.h"
#include "designer/RasterDialog.h"
#include "designer/RasterEinstellungen.h"
#include "designer/SymbolAuswahl.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "maskdesigner/MaskeFormat.h"
#include "resources/commands/Designer.h"
#include "resources/texts/Designer.h"
#include "resources/texts/DesignerDialogs.h"

namespace {

// The window frames of data fields in the order of their dialog: none, box, static edge,
// client edge, modal frame.
constexpr int kFieldFrames[] = {0, 3, 5, 1, 6};

// Inverse of indexing kFieldFrames: code 5 gives row 2 and code 1 gives row 3. A code missing from
// the table, such as 4, gives row 0, so the dialog opens on "none" instead of without a choice.
int FieldFrameIndex(int frameStyle)
{
    for (int i = 0; i < 5; ++i) {
        if (kFieldFrames[i] == frameStyle)
            return i;
    }
    return 0;
}

// The border types of the frame dialog and the frame codes they stand for.
int FrameCodeOf(RahmenTyp type)
{
    switch (type) {
    case RahmenTyp::Kasten:
        return 3;
    case RahmenTyp::Schattiert:
        return 4;
    case RahmenTyp::Vertieft:
        return 1;
    case RahmenTyp::Erhoeht:
        return 2;
    default:
        return 0;
    }
}

// Inverse of FrameCodeOf: codes 1 to 4 go through both functions unchanged. Any other code becomes
// Ohne, which FrameCodeOf turns into 0, so both switches have to be extended together when a
// border type is added.
RahmenTyp TypeOf(int frameCode)
{
    switch (frameCode) {
    case 1:
        return RahmenTyp::Vertieft;
    case 2:
        return RahmenTyp::Erhoeht;
    case 3:
        return RahmenTyp::Kasten;
    case 4:
        return RahmenTyp::Schattiert;
    default:
        return RahmenTyp::Ohne;
    }
}

// Separates two sets of frame codes that share their numbers: code 1 is a client edge for these
// kinds but Vertieft for the others. The handlers below therefore apply a chosen style only to
// objects that give the same answer here as the current one.
bool WindowFrame(MaskKind kind)
{
    return kind == MaskKind::Edit || kind == MaskKind::MultiLineEdit ||
           kind == MaskKind::AddressNumber;
}

// Data fields draw window frames, labels and pictures borders; other objects have no frame.
bool Framed(MaskKind kind)
{
    return WindowFrame(kind) || kind == MaskKind::Label || kind == MaskKind::Picture ||
           kind == MaskKind::PictureField;
}

} // namespace

void MaskeDesignerDoc::InstallDialogCommands()
{
    namespace c = command;
    // Wraps a handler in the steps these commands share. The in-place text is stored first, so the
    // handler works on up-to-date content, and the page is refreshed even when the handler returns
    // early without a change.
    const auto run = [this](void (MaskeDesignerDoc::*handler)()) {
        return [this, handler] {
            if (m_view)
                m_view->EndInPlaceEdit(true);
            m_insertTool = -1;
            (this->*handler)();
            Refresh();
        };
    };
    m_commands.Add(c::MaskPassword, {.run = run(&MaskeDesignerDoc::OnPassword)});
    m_commands.Add(c::MaskBackground, {.run = run(&MaskeDesignerDoc::OnBackground),
                                       .enabled = [this] { return !m_dialogMode; }});
    m_commands.Add(c::MaskGrid, {.run = run(&MaskeDesignerDoc::OnGrid)});
    // Only the current object decides whether the frame commands are enabled. The index has to be
    // tested first, because a negative one must not reach the array.
    const auto framed = [this] {
        const int current = CurrentObject();
        return current >= 0 && Framed(m_content.objects[std::size_t(current)].record.kind);
    };
    m_commands.Add(c::ObjectFrame, {.run = run(&MaskeDesignerDoc::OnFrame), .enabled = framed});
    // A click applies the style remembered last, while the drop-down chooses a new one and
    // remembers it. The picker needs the button's rectangle, so it can't go through run, which
    // takes only handlers without parameters, and ends the editing and refreshes by itself.
    m_commands.Add(c::FrameButton, {.run = run(&MaskeDesignerDoc::OnFrameButton),
                                    .enabled = framed,
                                    .dropDown = [this](const QRect& button) {
                                        if (m_view)
                                            m_view->EndInPlaceEdit(true);
                                        OnFramePicker(button);
                                        Refresh();
                                    }});
}

void MaskeDesignerDoc::OnPassword()
{
    // Unlike the background command, this one stays enabled in dialog mode and answers with a
    // refusal.
    if (m_dialogMode) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The copy serves as the dialog's starting values and as the yardstick afterwards: OK without
    // an edit leaves no undo step.
    const MaskenPasswoerter before{m_content.owner, m_content.password};
    PasswortDialog dialog(Window(), before);
    if (dialog.exec() != QDialog::Accepted || dialog.Values() == before)
        return;
    m_content.owner = dialog.Values().owner;
    m_content.password = dialog.Values().password;
    RecordChange(text::PasswordChanged);
}

void MaskeDesignerDoc::OnBackground()
{
    HintergrundDialog dialog(Window(), m_content.background,
                             KachelVorlagenView::ProgramTileFolder());
    // Accepting is not enough: the values must also differ from the stored background, or no step
    // is recorded.
    if (dialog.exec() != QDialog::Accepted || !dialog.Values().DiffersFrom(m_content.background))
        return;
    m_content.background = dialog.Values();
    RecordChange(text::ChangeBackgroundStep);
}

// The new values are not taken from the dialog object but loaded again by ReadGrid, under the same
// DesignerArt. The grid is not part of m_content, so no change is recorded for undo.
void MaskeDesignerDoc::OnGrid()
{
    RasterDialog dialog(Window(), DesignerArt::Maske);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ReadGrid();
}

// Copies the stored settings into members. A later change of the settings has no effect on these
// copies until this runs again.
void MaskeDesignerDoc::ReadGrid()
{
    const RasterEinstellungen grid = RasterEinstellungen::Load(DesignerArt::Maske);
    m_gridX = grid.horizontal;
    m_gridY = grid.vertical;
    m_gridVisible = grid.visible;
    m_snapX = grid.snapHorizontal;
    m_snapY = grid.snapVertical;
    m_snap = grid.snap;
}

// The current object picks the dialog and supplies its starting values; the result goes to the
// selected objects of the current card on the same side of WindowFrame. With an edit field
// current, a label selected along with it keeps its border.
void MaskeDesignerDoc::OnFrame()
{
    const int current = CurrentObject();
    if (current < 0)
        return;
    MaskeObjekt& object = m_content.objects[std::size_t(current)];
    const bool window = WindowFrame(object.record.kind);
    bool changed = false;
    if (window) {
        FeldRahmenDialog dialog(Window(), FieldFrameIndex(object.FrameStyle()));
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The clamp keeps the index inside the five rows of the table: -1 would become 0 and so
        // mean no frame.
        const int style = kFieldFrames[std::clamp(dialog.Index(), 0, 4)];
        for (MaskeObjekt& each : m_content.objects) {
            // Objects that already have the style are passed over, so when none differs, changed
            // stays false and no undo step appears.
            if (each.selected && each.record.card == m_currentCard &&
                WindowFrame(each.record.kind) && each.FrameStyle() != style) {
                each.SetFrameStyle(style);
                changed = true;
            }
        }
    } else {
        const MaskObject& r = object.record;
        // The stored frame code is translated to the dialog's border type here and back again by
        // FrameCodeOf when the result is written.
        RahmenWerte frame{TypeOf(object.FrameStyle()),
                          r.borderTop,
                          r.borderBottom,
                          r.borderLeft,
                          r.borderRight,
                          r.borderWidth,
                          r.borderColor};
        // A transparent object is shown on the button face colour, because its stored fill colour
        // is not what the user sees.
        const QColor fill = object.Transparent() ? MaskeObjekt::ButtonFace() : r.fillColor;
        RahmenDialog dialog(Window(), frame, fill, r.textColor, RahmenModus::Maske);
        if (dialog.exec() != QDialog::Accepted || dialog.Values() == frame)
            return;
        const RahmenWerte chosen = dialog.Values();
        for (MaskeObjekt& each : m_content.objects) {
            if (!each.selected || each.record.card != m_currentCard ||
                WindowFrame(each.record.kind))
                continue;
            each.SetFrameStyle(FrameCodeOf(chosen.type));
            each.record.borderTop = chosen.top;
            each.record.borderBottom = chosen.bottom;
            each.record.borderLeft = chosen.left;
            each.record.borderRight = chosen.right;
            each.record.borderWidth = chosen.width;
            each.record.borderColor = chosen.colorIndex;
            changed = true;
        }
    }
    if (changed)
        RecordChange(text::StepFrame);
}

// Applies the remembered style without asking. Window frames and borders each have their own
// remembered style, since a code of one set would mean something else in the other.
void MaskeDesignerDoc::OnFrameButton()
{
    const int current = CurrentObject();
    if (current < 0)
        return;
    const bool window = WindowFrame(m_content.objects[std::size_t(current)].record.kind);
    const int style = window ? m_windowFrameStyle : m_borderStyle;
    if (MaskeFormat::GetFrameStyle(m_content.objects[std::size_t(current)]) == style)
        return;
    // A check box answers WindowFrame with false just as a label does, so Framed is needed as well
    // to keep it out of the change.
    for (MaskeObjekt& each : m_content.objects) {
        if (each.selected && each.record.card == m_currentCard && Framed(each.record.kind) &&
            WindowFrame(each.record.kind) == window)
            MaskeFormat::SetFrameStyle(each, style);
    }
    RecordChange(text::StepFrame);
}

void MaskeDesignerDoc::OnFramePicker(const QRect& button)
{
    const int current = CurrentObject();
    if (current < 0)
        return;
    const MaskeObjekt& object = m_content.objects[std::size_t(current)];
    const bool window = WindowFrame(object.record.kind);
    SymbolAuswahl picker(window ? FeldRahmenAuswahl() : MaskeRahmenAuswahl(),
                         MaskeFormat::GetFrameStyle(object), Window());
    // An empty result means nothing was picked: the objects and the remembered style both stay as
    // they were. A pick is remembered before the objects are compared, so it counts for the next
    // click on the button even if no object changes.
    const std::optional<int> style = picker.Pick(button);
    if (!style)
        return;
    (window ? m_windowFrameStyle : m_borderStyle) = *style;
    const LWaitCursor wait;
    bool changed = false;
    for (MaskeObjekt& each : m_content.objects) {
        if (each.selected && each.record.card == m_currentCard && Framed(each.record.kind) &&
            WindowFrame(each.record.kind) == window && MaskeFormat::GetFrameStyle(each) != *style) {
            MaskeFormat::SetFrameStyle(each, *style);
            changed = true;
        }
    }
    // Picking the style an object already has is no change to undo.
    if (changed)
        RecordChange(text::StepFrame);
}

// Returns true only when the entries were really replaced. The property bar calls this directly
// and not through the command wrapper, hence the Refresh of its own.
bool MaskeDesignerDoc::EditListEntries()
{
    const int current = CurrentObject();
    if (current < 0 || m_content.objects[std::size_t(current)].record.kind != MaskKind::ListBox)
        return false;
    // For a list box, record.text holds the entries in a single string and not a caption; the
    // property bar splits the same string to show them.
    MaskObject& record = m_content.objects[std::size_t(current)].record;
    EintragslisteDialog dialog(Window(), record.text);
    if (dialog.exec() != QDialog::Accepted || dialog.Entries() == record.text)
        return false;
    record.text = dialog.Entries();
    RecordChange(text::StepListEntries);
    Refresh();
    return true;
}
