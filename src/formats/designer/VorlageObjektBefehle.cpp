// The print-format designer's commands on the look of its objects: frame, colours, font, the
// picture of a picture object and how it fits, and the picture behind the page.

#include "addressfile/TableHelpers.h"
#include "designer/LeistenFarben.h"
#include "designer/RahmenAuswahl.h"
#include "designer/RahmenDialog.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerRahmen.h"
#include "formats/designer/VorlageDesignerView.h"
#include "foundation/Drawing.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "foundation/filedialogs/LPictureFileDialog.h"
#include "foundation/picture/LPicture.h"
#include "platform/Scanner.h"
#include "resources/commands/Designer.h"
#include "resources/commands/PrintFormats.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Designer.h"

// Binds each command to its handler and to the condition under which it is enabled. The conditions
// ask for the current object each time they are called, so they follow the selection without being
// installed again.
void VorlageDesignerDoc::InstallObjectCommands()
{
    namespace c = command;
    // Ends an edit in place and clears m_pending before the handler looks at the objects, as
    // BeforeCatalogueCommand does for the catalogue commands. A new command that reads or changes
    // objects should go through it too.
    const auto run = [this](std::function<void()> handler) {
        return [this, handler] {
            if (m_view)
                m_view->EndInPlaceEdit(true);
            m_pending.reset();
            handler();
        };
    };
    const auto current = [this] { return CurrentIndex() >= 0; };
    const auto text = [this] { return CurrentText() != nullptr; };
    const auto kindIs = [this](std::initializer_list<ObjektArt> kinds) {
        // The array behind an initializer list ends with the call, while the returned condition
        // lives on in the command table, so the kinds are copied into a vector.
        const std::vector<ObjektArt> wanted(kinds);
        return [this, wanted] {
            const int index = CurrentIndex();
            return index >= 0 &&
                   std::find(wanted.begin(), wanted.end(),
                             m_objects[std::size_t(index)].object.kind) != wanted.end();
        };
    };
    m_commands.Add(c::ObjectFrame, {.run = run([this] { OnFrame(); }), .enabled = current});
    m_commands.Add(c::FontColour, {.run = run([this] { OnTextColour(); }), .enabled = text});
    m_commands.Add(c::FontFace, {.run = run([this] { OnFont(); }), .enabled = text});
    m_commands.Add(c::FillColour, {.run = run([this] { OnFillColour(); }), .enabled = current});
    InstallBarButtons();
    m_commands.Add(c::LoadObjectPicture, {.run = run([this] { OnLoadPicture(); }),
                                          .enabled = kindIs({ObjektArt::Bilddatei})});
    // Each command stands for one value of the object's alignment, which for a picture says how it
    // fits its box.
    const std::pair<const Command*, int> fits[] = {
        {&c::ScalePicture, 0}, {&c::ScaleWithFrame, 3}, {&c::FullSize, 1}, {&c::ActualSize, 2}};
    const auto picture = kindIs({ObjektArt::Bilddatei, ObjektArt::Bildfeld});
    for (const auto& [command, mode] : fits) {
        // The handlers outlive the local table, so each one keeps its own copy of the value.
        const int fit = mode;
        m_commands.Add(*command,
                       {.run = run([this, fit] {
                            // Marked objects that are no pictures are passed over. All changed
                            // pictures share one step, which is also recorded when they already
                            // had this fit; with no marked picture there is none.
                            bool changed = false;
                            for (VorlageObjekt& object : m_objects) {
                                if (object.marked && object.object.IsPicture()) {
                                    object.object.alignment = fit;
                                    changed = true;
                                }
                            }
                            if (changed)
                                MarkChanged(text::StepPictureAlignment);
                        }),
                        .enabled = picture,
                        .checked = [this, fit, picture] {
                            // The kind test comes first because it also rules out an index of -1,
                            // which must not reach the array. Only the current object decides the
                            // check mark, even when several are marked.
                            return picture() &&
                                   m_objects[std::size_t(CurrentIndex())].object.alignment == fit;
                        }});
    }
    m_commands.Add(c::Rulers, {.run = run([this] { OnRulers(); })});
    const auto notLabels = [this] { return m_art != VorlageArt::Etikett; };
    m_commands.Add(c::BackgroundLoad,
                   {.run = run([this] { OnLoadBackground(); }), .enabled = notLabels});
    m_commands.Add(c::BackgroundScan,
                   {.run = run([this] { OnScanBackground(); }),
                    .enabled = [notLabels] { return notLabels() && scanner::MayBeAvailable(); }});
    // The background is handled apart from the objects: replacing or clearing it redraws the page
    // but records no step. Once it is null, the command disables itself.
    m_commands.Add(c::BackgroundDelete, {.run = run([this] {
                                             m_background = QImage();
                                             Refresh();
                                         }),
                                         .enabled = [this, notLabels] {
                                             return notLabels() && !m_background.isNull();
                                         }});
}

// The dialog starts from the current object's frame, and its result goes to every marked object as
// a single step.
void VorlageDesignerDoc::OnFrame()
{
    const int index = CurrentIndex();
    if (index < 0)
        return;
    const Druckobjekt& o = m_objects[std::size_t(index)].object;
    const RahmenWerte frame{o.frameType == RahmenOhne         ? RahmenTyp::Ohne
                            : o.frameType == RahmenSchattiert ? RahmenTyp::Schattiert
                                                              : RahmenTyp::Kasten,
                            o.frameTop,
                            o.frameBottom,
                            o.frameLeft,
                            o.frameRight,
                            o.frameWidth,
                            o.frameColor};
    // An object without a fill is shown to the dialog on white, whatever colour its fill field
    // still holds.
    RahmenDialog dialog(Window(), frame, o.noFill ? QColor(Qt::white) : o.fill,
                        GetStandardColor(o.textColor), RahmenModus::Format);
    // The comparison is with the current object alone: confirming its frame unchanged leaves the
    // other marked objects as they are, even if their frames differ.
    if (dialog.exec() != QDialog::Accepted || dialog.Values() == frame)
        return;
    const RahmenWerte chosen = dialog.Values();
    for (VorlageObjekt& object : m_objects) {
        if (!object.marked)
            continue;
        Druckobjekt& each = object.object;
        // The dialog's type is stored by its number, so RahmenTyp has to keep the same numbering
        // as the stored frame types.
        each.frameType = int(chosen.type);
        each.frameTop = chosen.top;
        each.frameBottom = chosen.bottom;
        each.frameLeft = chosen.left;
        each.frameRight = chosen.right;
        each.frameWidth = chosen.width;
        each.frameColor = chosen.colorIndex;
    }
    MarkChanged(text::StepFrame);
}

void VorlageDesignerDoc::OnTextColour()
{
    const Druckobjekt* current = CurrentText();
    if (!current)
        return;
    const QColor picked =
        LColorButton::ChooseColour(GetStandardColor(current->textColor), Window());
    // An invalid colour means that nothing was chosen.
    if (!picked.isValid())
        return;
    // Text colours are one of the sixteen standard colours.
    if (!IsStandardColour(picked)) {
        ShowMessageById(text::NotAStandardColour, Buttons::Ok, Icon::Warning);
        return;
    }
    // Text stores the index of a standard colour, not the colour itself; that is why other colours
    // are turned away above.
    SetMarkedTextColour(FindStandardColor(picked));
}

// Unlike text, a fill is stored as a full colour, so any valid choice is accepted.
void VorlageDesignerDoc::OnFillColour()
{
    const int index = CurrentIndex();
    if (index < 0)
        return;
    const Druckobjekt& o = m_objects[std::size_t(index)].object;
    const QColor picked = LColorButton::ChooseColour(o.fill, Window());
    if (picked.isValid())
        SetMarkedFill(picked);
}

// The current text object decides whether there is anything to do. If it already has colour 3,
// choosing 3 records no step and also leaves marked texts of other colours alone.
void VorlageDesignerDoc::SetMarkedTextColour(int index)
{
    const Druckobjekt* current = CurrentText();
    if (!current || current->textColor == index)
        return;
    ChangeTextObjects(text::StepTextColour, [index](Druckobjekt& o) { o.textColor = index; });
}

void VorlageDesignerDoc::SetMarkedFill(const QColor& colour)
{
    const int index = CurrentIndex();
    if (index < 0)
        return;
    const Druckobjekt& o = m_objects[std::size_t(index)].object;
    // An object without a fill counts as different even if its stored colour is the same, so
    // choosing that colour switches the fill on. QColor also compares the colour model, hence the
    // conversion to RGB before comparing and storing.
    if (!o.noFill && o.fill == colour.toRgb())
        return;
    for (VorlageObjekt& object : m_objects) {
        if (object.marked) {
            object.object.fill = colour.toRgb();
            object.object.noFill = false;
        }
    }
    MarkChanged(text::StepFillColour);
}

// Takes an index of the border pickers. A current frame that no index names gives -1 and so
// differs from every index in the table. Width and colour of the frame stay as they are, since
// SetBorderIndex sets only type and sides.
void VorlageDesignerDoc::SetMarkedBorder(int style)
{
    const int index = CurrentIndex();
    if (index < 0 || BorderIndex(m_objects[std::size_t(index)].object) == style)
        return;
    for (VorlageObjekt& object : m_objects) {
        if (object.marked)
            SetBorderIndex(object.object, style);
    }
    MarkChanged(text::StepFrame);
}

// Each of these buttons has two halves: a click applies the choice remembered for the button, the
// drop-down offers a new one, remembers it and applies it. Both go through the same SetMarked
// methods, which skip a choice the current object already has.
void VorlageDesignerDoc::InstallBarButtons()
{
    namespace c = command;
    const auto current = [this] { return CurrentIndex() >= 0; };
    const auto text = [this] { return CurrentText() != nullptr; };
    // Does the same preparation as run in InstallObjectCommands, but as a plain call, because the
    // drop-down handlers take the button's rectangle as an argument.
    const auto ended = [this] {
        if (m_view)
            m_view->EndInPlaceEdit(true);
        m_pending.reset();
    };
    m_commands.Add(c::TextColourButton,
                   {.run =
                        [this, ended] {
                            ended();
                            SetMarkedTextColour(FindStandardColor(BarTextColour()));
                        },
                    .enabled = text,
                    .dropDown =
                        [this, ended](const QRect& button) {
                            ended();
                            // Looked up only after the edit has ended, so that the picker opens
                            // with the object's present state.
                            const Druckobjekt* o = CurrentText();
                            if (!o)
                                return;
                            const std::optional<QColor> picked = LColorButton::PickBelow(
                                button, Qt::black, GetStandardColor(o->textColor), Window());
                            if (!picked)
                                return;
                            // "Weitere Farben" can give any colour; text keeps to the sixteen.
                            if (!IsStandardColour(*picked)) {
                                ShowMessageById(text::NotAStandardColour, Buttons::Ok,
                                                Icon::Warning);
                                return;
                            }
                            // Remembered only after the check for a standard colour, so a refused
                            // colour does not become the one the next click applies.
                            BarTextColour() = *picked;
                            SetMarkedTextColour(FindStandardColor(*picked));
                        }});
    m_commands.Add(c::FillColourButton,
                   {.run =
                        [this, ended] {
                            ended();
                            SetMarkedFill(BarFillColour());
                        },
                    .enabled = current,
                    .dropDown =
                        [this, ended](const QRect& button) {
                            ended();
                            const int index = CurrentIndex();
                            // With no current object the picker is not opened, and the array is
                            // not read at -1; the empty result then ends the handler like a
                            // cancelled choice.
                            const std::optional<QColor> picked =
                                index < 0
                                    ? std::nullopt
                                    : LColorButton::PickBelow(
                                          button, Qt::white,
                                          m_objects[std::size_t(index)].object.fill, Window());
                            if (!picked)
                                return;
                            // The button keeps the colour even if SetMarkedFill finds nothing to
                            // change.
                            BarFillColour() = *picked;
                            SetMarkedFill(*picked);
                        }});
    m_commands.Add(c::FrameButton,
                   {.run =
                        [this, ended] {
                            ended();
                            SetMarkedBorder(m_barBorder);
                        },
                    .enabled = current,
                    .dropDown =
                        [this, ended](const QRect& button) {
                            ended();
                            const int index = CurrentIndex();
                            if (index < 0)
                                return;
                            // The picker opens on the current object's frame; a frame that no
                            // index names is passed as -1.
                            SymbolAuswahl picker(VorlageRahmenAuswahl(),
                                                 BorderIndex(m_objects[std::size_t(index)].object),
                                                 Window());
                            const std::optional<int> style = picker.Pick(button);
                            if (!style)
                                return;
                            m_barBorder = *style;
                            SetMarkedBorder(*style);
                        }});
}

// Face, size, style and colour chosen in the dialog go to the text objects as one step. The dialog
// is filled from the current text object.
void VorlageDesignerDoc::OnFont()
{
    const Druckobjekt* current = CurrentText();
    if (!current)
        return;
    QFont initial(current->font.face);
    // Qt does not accept a point size of 0 or less, so such a stored size is raised to 1 for the
    // dialog.
    initial.setPointSize(qMax(1, current->font.size));
    initial.setBold(current->font.bold);
    initial.setItalic(current->font.italic);
    initial.setUnderline(current->font.underline);
    initial.setStrikeOut(current->font.strikeOut);
    // The dialog offers the text colour too; one outside the sixteen gives black.
    QFont chosen = initial;
    QColor colour = GetStandardColor(current->textColor);
    // GetFont changes chosen and colour in place, so initial stays untouched for the comparison.
    // Confirming without a change records no step.
    if (!LFontDialog::GetFont(Window(), chosen, colour, FontWeights::NormalAndBold) ||
        LFontDialog::SameChoice(chosen, colour, initial, GetStandardColor(current->textColor)))
        return;
    const int colourIndex = FindStandardColor(colour);
    // The function refers to the local font, so ChangeTextObjects must be done with it before this
    // method returns.
    ChangeTextObjects(text::StepFont, [&chosen, colourIndex](Druckobjekt& o) {
        o.textColor = colourIndex;
        o.font.face = chosen.family();
        // A QFont sized in pixels reports a point size of -1; each object then keeps the size it
        // had.
        if (chosen.pointSize() > 0)
            o.font.size = chosen.pointSize();
        // Any width stored earlier is cleared, so it is not carried over to the newly chosen face.
        o.font.width = 0;
        o.font.bold = chosen.bold();
        o.font.italic = chosen.italic();
        o.font.underline = chosen.underline();
        o.font.strikeOut = chosen.strikeOut();
    });
}

// Works on the current object only, not on all marked ones, as one file is chosen for one picture.
void VorlageDesignerDoc::OnLoadPicture()
{
    const int index = CurrentIndex();
    // Repeats the command's own condition, so that a call from elsewhere cannot put a file path
    // into an object of another kind.
    if (index < 0 || m_objects[std::size_t(index)].object.kind != ObjektArt::Bilddatei) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    LPictureFileDialog dialog(Window(), true);
    if (!dialog.DoModal())
        return;
    const QString path = dialog.SelectedPath();
    const LWaitCursor wait;
    LPicture picture;
    // One message names the file; the picture layer's own report would only add a second box
    // speaking of an unexpected error.
    if (picture.LoadFile(path, false) != 0) {
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return;
    }
    // Reached only once the file has loaded, so a failed attempt leaves the former picture and
    // path in place. Image and path are set together: the image is what the page draws, the path
    // is what the stored object carries.
    VorlageObjekt& object = m_objects[std::size_t(index)];
    object.picture = picture.Image();
    object.object.text = path;
    MarkChanged(text::StepLoadPicture);
}

void VorlageDesignerDoc::OnLoadBackground()
{
    LPictureFileDialog dialog(Window(), true);
    if (!dialog.DoModal())
        return;
    const QString path = dialog.SelectedPath();
    const LWaitCursor wait;
    LPicture picture;
    // Said as for an object's picture: a file that holds no picture is no unexpected error.
    if (picture.LoadFile(path, false) != 0) {
        ShowMessageWithPath(text::FileCannotBeOpened, path);
        return;
    }
    // The former background stays until the new file has been read.
    m_background = picture.Image();
    Refresh();
}

void VorlageDesignerDoc::OnScanBackground()
{
    LPicture picture;
    // A scan that returns anything but 0 ends here without a message of its own and keeps the
    // present background.
    if (picture.Scan() != 0)
        return;
    m_background = picture.Image();
    Refresh();
}

// The ruler settings belong to the view of the page, so no step is recorded for them.
void VorlageDesignerDoc::OnRulers()
{
    LinealeDialog dialog(Window(), m_rulers);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Kept in the document first, so the choice holds even when there is no frame to apply it to.
    m_rulers = dialog.Values();
    if (m_frame)
        m_frame->ApplyRulers(m_rulers);
}
