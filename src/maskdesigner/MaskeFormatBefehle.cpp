// The mask designer's format and alignment commands: character formats, colours, fill,
// alignment of labels, pictures, block alignment and snapping to the grid.

#include "designer/LeistenFarben.h"
#include "foundation/Drawing.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "foundation/filedialogs/LPictureFileDialog.h"
#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "maskdesigner/MaskeFormat.h"
#include "maskdesigner/MaskenAufbau.h"
#include "resources/commands/Designer.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Designer.h"
#include "shell/menus/Menus.h"

#include <tuple>

// Builds the Format and Block menus from command identifiers alone. What an entry does, when it is
// enabled and when it is ticked is attached to the same identifiers in InstallFormatCommands, so a
// new entry needs a registration there too.
std::vector<MenuEntry> MaskeDesignerDoc::FormatMenus()
{
    using E = MenuEntry;
    namespace c = command;
    return {
        E::Submenu(
            text::MenuFormat, QStringLiteral("Format"),
            {E::Submenu(text::MenuCharacters, QStringLiteral("Format.Zeichen"),
                        {E::Item(c::FontNormal), E::Item(c::FontBold), E::Item(c::FontItalic),
                         E::Item(c::FontUnderline), E::Item(c::FontStrikeOut), E::Separator(),
                         E::Item(c::FontColour), E::Item(c::FontFace)}),
             E::Submenu(text::MenuAlignment, QStringLiteral("Format.Ausrichtung"),
                        {E::Item(c::AlignLeft), E::Item(c::AlignCentre), E::Item(c::AlignRight),
                         E::Item(c::AlignJustified)}),
             E::Submenu(text::MenuBackground, QStringLiteral("Format.Hintergrund"),
                        {E::Item(c::NoFill), E::Item(c::FillColour)}),
             E::Submenu(text::MenuPicture, QStringLiteral("Format.Bild"),
                        {E::Item(c::LoadObjectPicture), E::Separator(), E::Item(c::ScalePicture),
                         E::Item(c::ScaleWithFrame), E::Item(c::FullSize), E::Item(c::ActualSize)}),
             E::Anchor(QStringLiteral("Format.Ende"))}),
        E::Submenu(text::MenuBlock, QStringLiteral("Block"),
                   {E::Item(c::SnapToGrid), E::Separator(), E::Item(c::BlockLeft),
                    E::Item(c::BlockCentre), E::Item(c::BlockWidth), E::Item(c::BlockRight),
                    E::Separator(), E::Item(c::BlockTop), E::Item(c::BlockHeight),
                    E::Item(c::BlockBottom)}),
    };
}

// Registers the action and the enabled state of the format commands, and for some a tick or a
// drop-down. The lambdas hold the document by pointer and look up the current object when they are
// called, so they follow the selection without being installed again. Most actions change the
// content first and call RecordChange only when the change reports success.
void MaskeDesignerDoc::InstallFormatCommands()
{
    namespace c = command;
    // Wraps an action in the steps the commands here share: a running in-place edit is ended and
    // the insert tool reset before the action, and the display is refreshed after it. The edit has
    // to end first, or the action would work on the content while a text is still being edited.
    // The action is captured by value, since the returned function outlives this call.
    const auto run = [this](std::function<void()> action) {
        return [this, action] {
            if (m_view)
                m_view->EndInPlaceEdit(true);
            m_insertTool = -1;
            action();
            Refresh();
        };
    };
    // The kinds are copied: a list's own array would be gone once the command is installed.
    const auto currentKind = [this](std::initializer_list<MaskKind> list) {
        return [this, kinds = std::vector<MaskKind>(list)] {
            const int current = CurrentObject();
            if (current < 0)
                return false;
            const MaskKind kind = m_content.objects[std::size_t(current)].record.kind;
            return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
        };
    };
    // Without a current object the character commands go to the card's tab, which is not offered
    // in dialog mode. Pictures, picture fields and buttons are excluded here just as in
    // FontReference, so the enabled state and the tick agree.
    const auto characters = [this] {
        const int current = CurrentObject();
        if (current < 0)
            return !m_dialogMode;
        const MaskKind kind = m_content.objects[std::size_t(current)].record.kind;
        return kind != MaskKind::Picture && kind != MaskKind::PictureField &&
               kind != MaskKind::Button;
    };
    // Each shows whether the font of the current object, else of the card's tab, has it.
    using Ticked = bool (*)(const MaskObject&);
    const std::tuple<const Command*, MaskeFormat::Zeichen, Ticked> formats[] = {
        {&c::FontNormal, MaskeFormat::Zeichen::Normal,
         [](const MaskObject& f) { return !f.bold && !f.italic && !f.underline && !f.strikeOut; }},
        {&c::FontBold, MaskeFormat::Zeichen::Bold, [](const MaskObject& f) { return f.bold; }},
        {&c::FontItalic, MaskeFormat::Zeichen::Italic,
         [](const MaskObject& f) { return f.italic; }},
        {&c::FontUnderline, MaskeFormat::Zeichen::Underline,
         [](const MaskObject& f) { return f.underline; }},
        {&c::FontStrikeOut, MaskeFormat::Zeichen::StrikeOut,
         [](const MaskObject& f) { return f.strikeOut; }},
    };
    for (const auto& [command, format, ticked] : formats) {
        const MaskeFormat::Zeichen f = format;
        // The tick comes from the reference alone: with a bold current object and a plain second
        // one selected, Bold is ticked. Without a reference nothing is ticked.
        m_commands.Add(*command,
                       {.run = run([this, f] {
                            if (MaskeFormat::ApplyCharacterFormat(m_content, m_currentCard, f))
                                RecordChange(text::StepFont);
                        }),
                        .enabled = characters,
                        .checked = [this, is = ticked] {
                            const MaskObject* font = FontReference();
                            return font && is(*font);
                        }});
    }
    m_commands.Add(c::FontColour, {.run = run([this] { OnTextColour(); }), .enabled = characters});
    // Pressing the button applies the colour the bar remembers at that moment; its drop-down opens
    // the picker. The drop-down is not wrapped by the command list, so it builds the wrapped
    // action itself and calls it at once.
    m_commands.Add(c::TextColourButton, {.run = run([this] { ApplyTextColour(BarTextColour()); }),
                                         .enabled = characters,
                                         .dropDown = [this, run](const QRect& button) {
                                             run([this, button] { OnTextColourPicker(button); })();
                                         }});
    m_commands.Add(c::FontFace, {.run = run([this] { OnFont(); }), .enabled = characters});
    const Command* alignments[] = {&c::AlignLeft, &c::AlignCentre, &c::AlignRight,
                                   &c::AlignJustified};
    // The loop index is the alignment number itself, so the order of the array decides what is
    // stored in a label: AlignLeft 0, AlignCentre 1, AlignRight 2, AlignJustified 3.
    for (int a = 0; a < 4; ++a) {
        m_commands.Add(*alignments[a],
                       {.run = run([this, a] {
                            if (MaskeFormat::SetTextAlignment(m_content, m_currentCard, a))
                                RecordChange(text::StepTextAlignment);
                            else
                                ErrorFeedback(Refusal::NotPossible);
                        }),
                        .enabled = currentKind({MaskKind::Label}),
                        .checked = [this, a] {
                            const int current = CurrentObject();
                            return current >= 0 &&
                                   m_content.objects[std::size_t(current)].record.kind ==
                                       MaskKind::Label &&
                                   m_content.objects[std::size_t(current)].record.decimals == a;
                        }});
    }
    // The modes are not in menu order: ScaleWithFrame is 3, and SetPictureScaling treats that
    // number specially.
    const std::pair<const Command*, int> scalings[] = {
        {&c::ScalePicture, 0}, {&c::ScaleWithFrame, 3}, {&c::FullSize, 1}, {&c::ActualSize, 2}};
    for (const auto& [command, mode] : scalings) {
        const int m = mode;
        m_commands.Add(*command,
                       {.run = run([this, m] {
                            if (MaskeFormat::SetPictureScaling(m_content, m_currentCard, m))
                                RecordChange(text::StepPictureAlignment);
                            else
                                ErrorFeedback(Refusal::NotPossible);
                        }),
                        .enabled = currentKind({MaskKind::Picture, MaskKind::PictureField})});
    }
    // Every object has a background to fill but buttons, group frames and check boxes.
    const auto fills = [this] {
        const int current = CurrentObject();
        if (current < 0)
            return false;
        const MaskKind kind = m_content.objects[std::size_t(current)].record.kind;
        return kind != MaskKind::Button && kind != MaskKind::GroupFrame &&
               kind != MaskKind::CheckBox;
    };
    // Enabled and ticked by the current object, but carried out on the selection: ToggleNoFill
    // gives the static objects in it the opposite of the state ticked here.
    m_commands.Add(c::NoFill, {.run = run([this] {
                                   if (MaskeFormat::ToggleNoFill(m_content, m_currentCard))
                                       RecordChange(text::StepNoFill);
                               }),
                               .enabled = fills,
                               .checked = [this] {
                                   const int current = CurrentObject();
                                   return current >= 0 &&
                                          m_content.objects[std::size_t(current)].Transparent();
                               }});
    m_commands.Add(c::FillColour, {.run = run([this] { OnFillColour(); }), .enabled = fills});
    m_commands.Add(c::FillColourButton, {.run = run([this] { ApplyFillColour(BarFillColour()); }),
                                         .enabled = fills,
                                         .dropDown = [this, run](const QRect& button) {
                                             run([this, button] { OnFillColourPicker(button); })();
                                         }});
    m_commands.Add(c::LoadObjectPicture, {.run = run([this] { OnLoadPicture(); }),
                                          .enabled = currentKind({MaskKind::Picture})});
    // Matches the condition in AlignSelection, which refuses fewer than two selected objects.
    const auto two = [this] {
        return MaskeBearbeitung::CountSelected(m_content, m_currentCard) >= 2;
    };
    // Offered only while snapping is switched on, with at least one object selected. If a step is
    // zero or less, SnapToGrid returns false and nothing is recorded.
    m_commands.Add(c::SnapToGrid,
                   {.run = run([this] {
                        if (MaskeFormat::SnapToGrid(m_content, m_currentCard, m_snapX, m_snapY))
                            RecordChange(text::StepSnapToGrid);
                    }),
                    .enabled = [this] {
                        return m_snap &&
                               MaskeBearbeitung::CountSelected(m_content, m_currentCard) > 0;
                    }});
    // These are the numbers AlignSelection switches on; 5 is left out because it has no case
    // there.
    const std::pair<const Command*, int> blocks[] = {
        {&c::BlockLeft, 0}, {&c::BlockCentre, 1}, {&c::BlockWidth, 2}, {&c::BlockRight, 3},
        {&c::BlockTop, 4},  {&c::BlockHeight, 6}, {&c::BlockBottom, 7}};
    for (const auto& [command, alignment] : blocks) {
        const int a = alignment;
        m_commands.Add(*command, {.run = run([this, a] {
                                      if (MaskeFormat::AlignSelection(m_content, m_currentCard, a))
                                          RecordChange(text::StepBlockAlignment);
                                      else
                                          ShowMessageById(text::AlignNeedsTwo);
                                  }),
                                  .enabled = two});
    }
}

// Tells whether there is something to colour and hands out its present text colour: that of the
// current object when there is a selection, else that of the card's tab. The callers rely on the
// check of the card index made here before they access the tab themselves.
bool MaskeDesignerDoc::TextColourTarget(QColor& colour) const
{
    const int current = CurrentObject();
    const bool selection =
        current >= 0 && MaskeBearbeitung::CountSelected(m_content, m_currentCard) > 0;
    if (!selection && m_currentCard >= int(m_content.cards.size()))
        return false;
    colour = selection ? m_content.objects[std::size_t(current)].record.textColor
                       : m_content.cards[std::size_t(m_currentCard)].record.textColor;
    return true;
}

// The font shown by ticks and format bar. A current object without a font gives null and does not
// fall back to the tab, otherwise a command could seem to describe the picture while showing the
// tab. The pointer leads into m_content, so it must not be kept across a change to the list of
// objects or cards.
const MaskObject* MaskeDesignerDoc::FontReference() const
{
    const int current = CurrentObject();
    if (current >= 0) {
        const MaskObject& object = m_content.objects[std::size_t(current)].record;
        const bool text = object.kind != MaskKind::Picture &&
                          object.kind != MaskKind::PictureField && object.kind != MaskKind::Button;
        return text ? &object : nullptr;
    }
    if (m_dialogMode || m_currentCard < 0 || m_currentCard >= int(m_content.cards.size()))
        return nullptr;
    return &m_content.cards[std::size_t(m_currentCard)].record;
}

// Fills in family and size alone, the two properties ApplyFormatBar reads back. The stored height
// may be negative, so its absolute value is used as the point size.
std::optional<QTextCharFormat> MaskeDesignerDoc::FormatOfSelection() const
{
    const MaskObject* reference = FontReference();
    if (!reference)
        return std::nullopt;
    QTextCharFormat format;
    format.setFontFamilies({reference->fontName});
    format.setFontPointSize(qAbs(reference->fontHeight));
    return format;
}

// Takes over family and size from the format bar, each only if the format carries it and it
// differs from the reference. The comparison looks at the reference alone: if the current object
// already has the face, the other selected objects keep theirs. When both differ, two changes are
// recorded, one for the face and one for the height.
void MaskeDesignerDoc::ApplyFormatBar(const QTextCharFormat& format)
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    const MaskObject* reference = FontReference();
    if (!reference)
        return;
    const int current = CurrentObject();
    const bool selection =
        current >= 0 && MaskeBearbeitung::CountSelected(m_content, m_currentCard) > 0;
    // The objects of the current card that are selected, or its tab when none is current.
    const auto each = [this, selection](const std::function<void(MaskObject&)>& change) {
        if (selection) {
            for (MaskeObjekt& object : m_content.objects) {
                if (object.selected && object.record.card == m_currentCard)
                    change(object.record);
            }
        } else {
            change(m_content.cards[std::size_t(m_currentCard)].record);
            MaskenAufbau::LayoutCardTabs(m_content.cards);
        }
    };
    // A current object with nothing selected must not send the change to the card's tab.
    if (current >= 0 && !selection)
        return;
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        // An empty family list gives an empty name here, which the next check drops.
        const QString face = format.fontFamilies().toStringList().value(0);
        if (!face.isEmpty() && face != reference->fontName) {
            const LWaitCursor wait;
            each([&face](MaskObject& object) { object.fontName = face; });
            RecordChange(text::StepFont);
        }
    }
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        // Whole points, the nearest to what was chosen.
        const int height = (int(format.fontPointSize() * 20) + 10) / 20;
        if (height > 0 && height != reference->fontHeight) {
            const LWaitCursor wait;
            each([height](MaskObject& object) { object.fontHeight = height; });
            RecordChange(text::StepFontHeight);
        }
    }
    Refresh();
}

// Colours the selection or the card's tab and returns true only if a change was recorded;
// OnTextColourPicker uses that to decide what the bar remembers. Nothing happens when the colour
// equals that of the current object, even if other selected objects have a different one.
bool MaskeDesignerDoc::ApplyTextColour(const QColor& picked)
{
    const int current = CurrentObject();
    const bool selection =
        current >= 0 && MaskeBearbeitung::CountSelected(m_content, m_currentCard) > 0;
    QColor old;
    if (!TextColourTarget(old))
        return false;
    // Texts keep a standard colour; a card tab takes black for any other.
    if (selection && !IsStandardColour(picked)) {
        ShowMessageById(text::NotAStandardColour);
        return false;
    }
    // For a selection this is the picked colour itself, since others were refused above. A tab
    // given a colour outside the standard ones gets black, and if it was black already the next
    // line ends without a change.
    const QColor colour = IsStandardColour(picked) ? picked : QColor(Qt::black);
    if (colour == old)
        return false;
    const LWaitCursor wait;
    if (selection) {
        for (MaskeObjekt& object : m_content.objects) {
            if (object.selected && object.record.card == m_currentCard)
                object.record.textColor = colour;
        }
    } else {
        // Unlike a font, a colour does not alter the size of the caption, so the tabs are not laid
        // out again.
        m_content.cards[std::size_t(m_currentCard)].record.textColor = colour;
    }
    RecordChange(text::StepTextColour);
    return true;
}

void MaskeDesignerDoc::OnTextColour()
{
    QColor old;
    if (!TextColourTarget(old))
        return;
    const QColor picked = LColorButton::ChooseColour(old, Window());
    // An invalid colour means that none was chosen and must not reach ApplyTextColour, which
    // replaces colours for a tab.
    if (picked.isValid())
        ApplyTextColour(picked);
}

void MaskeDesignerDoc::OnTextColourPicker(const QRect& button)
{
    QColor old;
    // TextColourTarget would accept the card in dialog mode as well, so that case is ruled out
    // first, in line with the enabled state of the command.
    if ((m_dialogMode && CurrentObject() < 0) || !TextColourTarget(old))
        return;
    const std::optional<QColor> picked = LColorButton::PickBelow(button, Qt::black, old, Window());
    if (!picked)
        return;
    // The bar also remembers a standard colour that changed nothing because the object already had
    // it. A refused colour for a selection leaves the remembered one alone, while a tab that was
    // turned black makes the bar remember black. ApplyTextColour stands first because it has to
    // run in either case.
    if (ApplyTextColour(*picked) || IsStandardColour(*picked))
        BarTextColour() = IsStandardColour(*picked) ? *picked : QColor(Qt::black);
}

// Opens the font dialog with the font of the current object or the tab and gives the chosen font
// and text colour to the selection or the tab. The font is edited in a copy, so cancelling leaves
// the content untouched.
void MaskeDesignerDoc::OnFont()
{
    const int current = CurrentObject();
    const bool selection =
        current >= 0 && MaskeBearbeitung::CountSelected(m_content, m_currentCard) > 0;
    if (!selection && m_currentCard >= int(m_content.cards.size()))
        return;
    MaskObject font = selection ? m_content.objects[std::size_t(current)].record
                                : m_content.cards[std::size_t(m_currentCard)].record;
    QFont initial(font.fontName);
    // QFont accepts no point size of zero or below, so a stored height of 0 opens the dialog with
    // 1 and -12 opens it with 12.
    initial.setPointSize(qMax(1, qAbs(font.fontHeight)));
    initial.setBold(font.bold);
    initial.setItalic(font.italic);
    initial.setUnderline(font.underline);
    initial.setStrikeOut(font.strikeOut);
    // The dialog offers the text colour too; one outside the sixteen gives black.
    QFont chosen = initial;
    QColor colour = font.textColor;
    // Confirming the dialog without altering anything counts as cancelling, so that no empty step
    // is recorded. The comparison uses the values the dialog was opened with.
    if (!LFontDialog::GetFont(Window(), chosen, colour, FontWeights::NormalAndBold) ||
        LFontDialog::SameChoice(chosen, colour, initial, font.textColor))
        return;
    font.textColor = IsStandardColour(colour) ? colour : QColor(Qt::black);
    font.fontName = chosen.family();
    // QFont reports -1 as point size when its size was set in pixels; the stored height is kept
    // then.
    font.fontHeight = chosen.pointSize() > 0 ? chosen.pointSize() : font.fontHeight;
    // A width kept from the former font would not fit the newly chosen one.
    font.fontWidth = 0;
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.underline = chosen.underline();
    font.strikeOut = chosen.strikeOut();
    // The text colour is assigned in addition to CopyFont, because this dialog sets both.
    const auto take = [&font](MaskObject& to) {
        MaskeObjekt::CopyFont(font, to);
        to.textColor = font.textColor;
    };
    const LWaitCursor wait;
    if (selection) {
        for (MaskeObjekt& object : m_content.objects) {
            if (object.selected && object.record.card == m_currentCard)
                take(object.record);
        }
    } else {
        take(m_content.cards[std::size_t(m_currentCard)].record);
        MaskenAufbau::LayoutCardTabs(m_content.cards);
    }
    RecordChange(text::StepFont);
}

// Fills the selection with the colour and returns true only if a change was recorded. The current
// object decides first: its own fill colour or an invalid one ends the call, and if it is a data
// field, a colour outside the standard ones is refused with a message.
bool MaskeDesignerDoc::ApplyFillColour(const QColor& picked)
{
    const int current = CurrentObject();
    if (current < 0)
        return false;
    const MaskeObjekt& reference = m_content.objects[std::size_t(current)];
    if (!picked.isValid() || picked == reference.record.fillColor)
        return false;
    const bool standard = IsStandardColour(picked);
    // Fields keep standard colours; other objects take any.
    if (reference.IsDataObject() && !standard) {
        ShowMessageById(text::NotAStandardColour);
        return false;
    }
    const LWaitCursor wait;
    for (MaskeObjekt& object : m_content.objects) {
        // With a label as current object a free colour is accepted, but data fields selected along
        // with it are skipped and keep their fill.
        if (!object.selected || object.record.card != m_currentCard ||
            (object.IsDataObject() && !standard))
            continue;
        // Type 0 switches off no fill, as in ToggleNoFill; without it a transparent object would
        // take the colour and still not show it.
        if (object.IsStatic())
            object.record.type = 0;
        object.record.fillColor = picked;
    }
    RecordChange(text::StepFillColour);
    return true;
}

void MaskeDesignerDoc::OnFillColour()
{
    const int current = CurrentObject();
    if (current < 0)
        return;
    // An invalid colour from a cancelled choice may be passed on, since ApplyFillColour turns it
    // away itself.
    ApplyFillColour(LColorButton::ChooseColour(
        m_content.objects[std::size_t(current)].record.fillColor, Window()));
}

void MaskeDesignerDoc::OnFillColourPicker(const QRect& button)
{
    const int current = CurrentObject();
    if (current < 0)
        return;
    const MaskeObjekt& reference = m_content.objects[std::size_t(current)];
    const std::optional<QColor> picked =
        LColorButton::PickBelow(button, Qt::white, reference.record.fillColor, Window());
    // The comparison has to come before ApplyFillColour, which returns false for an unchanged
    // colour; picking the object's present colour should still set the bar's. A refused colour is
    // not remembered.
    if (picked && (reference.record.fillColor == *picked || ApplyFillColour(*picked)))
        BarFillColour() = *picked;
}

// Loads a picture file into the current object alone, whatever else is selected.
void MaskeDesignerDoc::OnLoadPicture()
{
    const int current = CurrentObject();
    // The kind is checked here too and not left to the enabled state, because the code below
    // writes into the object without asking again.
    if (current < 0 || m_content.objects[std::size_t(current)].record.kind != MaskKind::Picture) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    LPictureFileDialog dialog(Window(), true);
    if (!dialog.DoModal())
        return;
    const QString path = dialog.SelectedPath();
    const LWaitCursor wait;
    // The file is read into a local image first, so one that cannot be read leaves the object with
    // its former picture and path.
    QImage picture = MaskeObjekt::LoadPicture(path);
    if (picture.isNull()) {
        ShowMessageText(text::FileCannotBeOpened.Str() + path);
        return;
    }
    MaskeObjekt& object = m_content.objects[std::size_t(current)];
    object.picture = std::move(picture);
    // Image and path are set together before the change is recorded, so the step covers both.
    object.record.text = path;
    RecordChange(text::StepLoadPicture);
}
