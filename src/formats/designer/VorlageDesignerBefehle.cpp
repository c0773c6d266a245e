// The print-format designer's menu and tool bar and the handlers of its commands. The
// catalogue's commands (new, duplicate, change, delete, save, revert, template) stand in the
// menu for the catalogue handling that the table designer shares.

#include "designer/RasterDialog.h"
#include "designer/SchreibweiseDialog.h"
#include "formats/EtikettenLayoutDialog.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "formats/designer/VorlageDruck.h"
#include "formats/designer/VorlageZoomBox.h"
#include "foundation/Messages.h"
#include "resources/commands/Application.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Editing.h"
#include "resources/commands/PrintFormats.h"
#include "resources/commands/Records.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/Table.h"
#include "resources/texts/Application.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FormatDesigner.h"
#include "resources/texts/Printing.h"
#include "shell/ApplicationPrinter.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"

#include <QPrinter>

namespace {

const Text kMenuEdit{0, u"&Bearbeiten"};

// Pairs an insert command with the object kind that m_pending takes when it runs. The command is
// held by pointer, so it has to outlive the table.
struct Werkzeug
{
    const Command* command;
    ObjektArt kind;
};
// The order matters, because the menu, the tool bar and the handlers are all built by walking this
// table. The tool bar sets a separator right after the Bildfeld entry, so the two field tools have
// to stay in front of the page's own objects. A tool added here gets its menu entry, button and
// handler from those loops.
const Werkzeug kTools[] = {
    {&command::InsertDataField, ObjektArt::Datenfeld},
    {&command::InsertPictureField, ObjektArt::Bildfeld},
    {&command::InsertLabel, ObjektArt::Text},
    {&command::InsertPageCounter, ObjektArt::Seitenzaehler},
    {&command::InsertDateField, ObjektArt::Datum},
    {&command::InsertTimeField, ObjektArt::Uhrzeit},
    {&command::InsertPicture, ObjektArt::Bilddatei},
};

// Fills the menu and tool bar that Menus holds per document kind, not per window. InstallCommands
// calls this for each designer it sets up. Once the model has popups the function returns at once,
// so the bar and the menu are not assembled a second time.
void BuildDesignerMenu()
{
    MenuModel& model = Menus::Model(DocumentKind::FormatDesigner);
    if (!model.Popups().empty())
        return;
    using E = MenuEntry;
    namespace c = command;
    // Built ahead of the model because its first entries come from kTools. The vector is moved
    // into the object submenu below and must not be used after that.
    std::vector<MenuEntry> objects;
    for (const Werkzeug& tool : kTools)
        objects.push_back(E::Item(*tool.command));
    objects.insert(objects.end(), {E::Separator(), E::Item(c::DesignerDelete), E::Separator(),
                                   E::Item(c::BringToFront), E::Item(c::SendToBack)});
    model = MenuModel({
        E::Submenu(text::MenuFile, QStringLiteral("Datei"),
                   {E::Item(c::FormatFromTemplate), E::Item(c::LabelCatalogue), E::Separator(),
                    E::Item(c::FormatNew), E::Item(c::FormatDuplicate), E::Item(c::FormatChange),
                    E::Item(c::FormatDelete), E::Separator(), E::Item(c::ListPreview),
                    E::Item(c::ListPrint), E::Item(c::PrintSetup), E::Separator(),
                    E::Item(c::Close), E::Separator(), E::Anchor(QStringLiteral("Datei.Ende")),
                    E::Item(c::Exit)}),
        E::Submenu(kMenuEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::Undo), E::Item(c::Redo), E::Separator(), E::Item(c::DesignerCut),
                    E::Item(c::DesignerCopy), E::Item(c::DesignerPaste), E::Separator(),
                    E::Item(c::DesignerSelectAll), E::Separator(), E::Item(c::SaveFormat),
                    E::Item(c::RevertRecord), E::Anchor(QStringLiteral("Bearbeiten.Ende"))}),
        E::Submenu(text::MenuView, QStringLiteral("Ansicht"),
                   {E::Submenu(text::MenuToolBars, QStringLiteral("Ansicht.Symbolleiste"),
                               {E::Item(c::StandardToolBar), E::Item(c::FormatToolBar)}),
                    E::Item(c::StatusBar), E::Item(c::PropertyBar), E::Item(c::Rulers),
                    E::Separator(), E::Item(c::PageZoomWidth), E::Item(c::PageZoomHeight),
                    E::Item(c::PageZoomOriginal), E::Item(c::PageZoomIn), E::Item(c::PageZoomOut)}),
        E::Submenu(text::MenuObject, QStringLiteral("Objekt"), std::move(objects)),
        E::Submenu(
            text::MenuFormat, QStringLiteral("Format"),
            {E::Submenu(text::MenuCharacters, QStringLiteral("Format.Zeichen"),
                        {E::Item(c::FontNormal), E::Item(c::FontBold), E::Item(c::FontItalic),
                         E::Item(c::FontUnderline), E::Item(c::FontStrikeOut), E::Separator(),
                         E::Item(c::FontColour), E::Item(c::FontFace)}),
             E::Submenu(text::MenuAlignment, QStringLiteral("Format.Ausrichtung"),
                        {E::Item(c::AlignLeft), E::Item(c::AlignCentre), E::Item(c::AlignRight),
                         E::Item(c::AlignJustified)}),
             E::Item(c::TextCase), E::Separator(), E::Item(c::ObjectFrame),
             E::Submenu(text::MenuBackground, QStringLiteral("Format.Hintergrund"),
                        {E::Item(c::NoFill), E::Item(c::FillColour)}),
             E::Separator(),
             E::Submenu(text::MenuPicture, QStringLiteral("Format.Bild"),
                        {E::Item(c::LoadObjectPicture), E::Separator(), E::Item(c::ScalePicture),
                         E::Item(c::ScaleWithFrame), E::Item(c::FullSize),
                         E::Item(c::ActualSize)})}),
        E::Submenu(text::MenuBlock, QStringLiteral("Blockausrichtung"),
                   {E::Item(c::SnapToGrid), E::Separator(), E::Item(c::BlockLeft),
                    E::Item(c::BlockCentre), E::Item(c::BlockWidth), E::Item(c::BlockRight),
                    E::Item(c::BlockTop), E::Item(c::BlockHeight), E::Item(c::BlockBottom)}),
        E::Submenu(text::MenuExtras, QStringLiteral("Extras"),
                   {E::Item(c::MaskGrid), E::Item(c::LabelLayout), E::Separator(),
                    E::Submenu(text::MenuBackground, QStringLiteral("Extras.Hintergrund"),
                               {E::Item(c::BackgroundLoad), E::Item(c::BackgroundScan),
                                E::Item(c::BackgroundDelete)}),
                    E::Separator(), E::Item(c::ToggleUndo),
                    E::Anchor(QStringLiteral("Extras.Ende"))}),
        WindowMenu(),
        HelpMenu(),
    });
    // The tools that shape the selection's text stand in its window's format bar; the page's
    // zoom ends the tool bar.
    auto& bar = Menus::ToolBar(DocumentKind::FormatDesigner);
    // The assignment replaces whatever the bar held, and the later parts are appended in the order
    // they show. The closing separator divides the clipboard commands from the tools that the loop
    // adds next.
    bar = {c::Close,
           c::FormatNew,
           c::FormatFromTemplate,
           Menus::kSeparator,
           c::FavouritePrintDirect,
           c::ListPreview,
           Menus::kSeparator,
           c::SaveFormat,
           c::RevertRecord,
           Menus::kSeparator,
           c::Undo,
           c::Redo,
           Menus::kSeparator,
           c::DesignerCut,
           c::DesignerCopy,
           c::DesignerPaste,
           Menus::kSeparator};
    for (const Werkzeug& tool : kTools) {
        bar.push_back(*tool.command);
        // The fields drawn from the file stand apart from the objects of the page.
        if (tool.kind == ObjektArt::Bildfeld)
            bar.push_back(Menus::kSeparator);
    }
    // SnapToGrid has to stay the first command of this group, since its id marks where the second
    // row begins. A command put before it would remain in the first row.
    bar.insert(bar.end(), {Menus::kSeparator, c::SnapToGrid, c::BlockLeft, c::BlockWidth,
                           c::BlockRight, c::BlockTop, c::BlockHeight, c::BlockBottom,
                           Menus::kSeparator, c::DesignerZoomBox, c::PageZoomIn, c::PageZoomOut});
    // Where the screen is too narrow (at 200 %), the block alignment and the zoom go on in a
    // second row.
    Menus::SecondRowFrom(DocumentKind::FormatDesigner) = c::SnapToGrid.id;
    // Registered as a function and not as a finished widget, because a widget can have only one
    // parent. A tool bar that asks for the box gets a new one under the parent it passes.
    Menus::Widgets(DocumentKind::FormatDesigner)[c::DesignerZoomBox.id] = [](QWidget* parent) {
        return new VorlageZoomBox(parent);
    };
}

} // namespace

// Registers the handlers in m_commands. OnOpenDocument calls this after the view is made and
// before the catalogue is opened, so the handlers capture this and look up objects, zoom and
// selection when they run. The enabled and checked functions likewise read the state of the
// moment.
void VorlageDesignerDoc::InstallCommands()
{
    BuildDesignerMenu();
    InstallBaseCommands();
    InstallPropertyBarCommand();
    InstallFormatBarCommand();
    namespace c = command;
    // Every command first takes over what the in-place editor holds and drops a pending kind.
    const auto edited = [this](std::function<void()> handler) {
        // The handler is copied into the returned function, since the argument is gone by the time
        // the command runs. Ending the edit has to come first: a copy, for example, would
        // otherwise take the object without the text just typed.
        return [this, handler] {
            if (m_view)
                m_view->EndInPlaceEdit(true);
            m_pending.reset();
            handler();
        };
    };
    // True when an object has the focus, which is a narrower test than having something marked.
    const auto current = [this] { return !m_objects.empty() && CurrentIndex() >= 0; };
    for (const Werkzeug& tool : kTools) {
        const ObjektArt kind = tool.kind;
        // A picture field needs one on the address window's form; lists have none.
        const auto available = [this, kind] {
            return CanAddObject() && (kind != ObjektArt::Bildfeld || m_art != VorlageArt::Liste);
        };
        // Choosing a tool places nothing yet; it only notes the kind in m_pending, which also
        // gives the tool its tick. Availability is asked again after the edit has ended, because
        // taking over the edit can change the state the enabled test saw. If it fails, no tool
        // stays chosen. Choosing the same tool twice leaves it chosen.
        m_commands.Add(*tool.command, {.run =
                                           [this, kind, available] {
                                               if (m_view)
                                                   m_view->EndInPlaceEdit(true);
                                               m_pending.reset();
                                               if (available())
                                                   m_pending = kind;
                                           },
                                       .enabled = available,
                                       .checked = [this, kind] { return m_pending == kind; }});
    }
    // This asks the user first, whereas cutting goes straight to RemoveSelectedObjects without a
    // question.
    m_commands.Add(c::DesignerDelete,
                   {.run = edited([this] { DeleteSelectedObjects(); }), .enabled = current});
    // Copying has to come before removing, because both find their objects by the marks and the
    // marks vanish with the objects. The step text lets the undo list tell a cut from a deletion.
    m_commands.Add(c::DesignerCut, {.run = edited([this] {
                                        CopySelection();
                                        RemoveSelectedObjects(text::StepCut);
                                    }),
                                    .enabled = current});
    m_commands.Add(c::DesignerCopy,
                   {.run = edited([this] { CopySelection(); }), .enabled = current});
    // Room for one more object is enough to enable pasting, even if the clipboard holds several.
    // Paste stops by itself when the limit is reached.
    m_commands.Add(c::DesignerPaste, {.run = edited([this] { Paste(); }), .enabled = [this] {
                                          return CanAddObject() && !ObjectClipboard().isEmpty();
                                      }});
    m_commands.Add(c::DesignerSelectAll, {.run = edited([this] { SelectAll(); }),
                                          .enabled = [this] { return !m_objects.empty(); }});
    m_commands.Add(c::BringToFront,
                   {.run = edited([this] { BringToFront(true); }), .enabled = current});
    m_commands.Add(c::SendToBack,
                   {.run = edited([this] { BringToFront(false); }), .enabled = current});
    InstallFormatCommands();
    InstallObjectCommands();
    InstallCatalogueCommands();
    // m_layout is written by Entries and SnapshotText for labels alone, so changing it in a list
    // or card would have no lasting effect.
    m_commands.Add(c::LabelLayout, {.run = edited([this] { OnLabelLayout(); }),
                                    .enabled = [this] { return m_art == VorlageArt::Etikett; }});
    m_commands.Add(c::MaskGrid, {.run = edited([this] { OnGrid(); })});
    m_commands.Add(c::ListPrint, {.run = edited([this] { OnPrint(); })});
    m_commands.Add(c::ListPreview, {.run = edited([this] { OnPreview(); })});
    m_commands.Add(c::FavouritePrintDirect, {.run = edited([this] { OnPrintDirect(); })});
    // Not wrapped in edited, so choosing a printer leaves an open in-place edit and a chosen tool
    // as they are. The two closing commands need no wrapper either, as CloseDesigner ends the edit
    // itself.
    m_commands.Add(c::PrintSetup, {.run = [this] { OnPrintSetup(); }});
    m_commands.Add(c::Close, {.run = [this] { CloseDesigner(true); }});
    m_commands.Add(c::CloseWindow, {.run = [this] { CloseDesigner(true); }});
    // Step 0 stands for 100 %, other steps are added to the present zoom. Together with the
    // enabled tests below, the two commands ask for 50 to 250: at 225 zooming in gives 250 and is
    // then disabled, at 75 zooming out gives 50. The sum is not rounded here, so from 110 the next
    // step asks for 135.
    const auto zoom = [this](int step) {
        return [this, step] {
            if (m_view)
                m_view->SetZoom(step == 0 ? 100 : m_view->Zoom() + step);
        };
    };
    m_commands.Add(c::PageZoomIn, {.run = edited(zoom(25)),
                                   .enabled = [this] { return m_view && m_view->Zoom() <= 225; }});
    m_commands.Add(c::PageZoomOut, {.run = edited(zoom(-25)),
                                    .enabled = [this] { return m_view && m_view->Zoom() >= 75; }});
    m_commands.Add(c::PageZoomOriginal, {.run = edited(zoom(0)), .checked = [this] {
                                             return m_view && m_view->Zoom() == 100;
                                         }});
    m_commands.Add(c::PageZoomHeight, {.run = edited([this] {
                                           if (m_view)
                                               m_view->FitHeight();
                                       })});
    m_commands.Add(c::PageZoomWidth, {.run = edited([this] {
                                          if (m_view)
                                              m_view->FitWidth();
                                      })});
}

bool VorlageDesignerDoc::PrintTo(QPrinter& printer)
{
    VorlageDruck druck(m_objects, m_art);
    return druck.PrintTo(printer);
}

// Prints the objects as they stand in the designer, saved or not. SetUpJob has to prepare the
// printer before PrintOn draws on it.
void VorlageDesignerDoc::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    ApplicationPrinter::SetUpJob(printer);
    VorlageDruck druck(m_objects, m_art);
    druck.PrintOn(printer, Window());
}

// Differs from OnPrint in the last argument and in handing back the result. The preview's print
// button uses that result; when this runs as a command it is dropped.
bool VorlageDesignerDoc::OnPrintDirect()
{
    QPrinter printer(QPrinter::HighResolution);
    ApplicationPrinter::SetUpJob(printer);
    VorlageDruck druck(m_objects, m_art);
    return druck.PrintOn(printer, Window(), true);
}

void VorlageDesignerDoc::OnPrintSetup()
{
    ApplicationPrinter::OnFilePrintSetup(Window());
    // The sheet follows the paper of the printer now chosen.
    if (m_view)
        m_view->TakePageFrom(ApplicationPrinter::Printer());
}

void VorlageDesignerDoc::OnPreview()
{
    // The preview's print button prints on the default printer without asking.
    VorlageDruck druck(m_objects, m_art);
    // The print button goes through OnPrintDirect, which makes its own printer and its own
    // VorlageDruck, so printing does not reuse those of the preview.
    druck.ShowPrintPreview(
        Window(), [this] { return OnPrintDirect(); }, ApplicationPrinter::SetUpJob);
}

// The commands here share one pattern. The current object supplies the old value and the tick, and
// the marked objects receive the new value. Each handler ends the in-place edit and drops the
// pending tool itself, directly or in the method it calls, so none is wrapped as in
// InstallCommands.
void VorlageDesignerDoc::InstallFormatCommands()
{
    namespace c = command;
    const auto text = [this] { return CurrentText() != nullptr; };
    // Registers one font command: change alters a copy of the current text's font, ticked decides
    // from that font whether the command shows its tick. Both are copied into the handlers, which
    // outlive this call.
    const auto font = [this, text](const Command& command, const Text& step,
                                   std::function<void(DruckSchrift&)> change,
                                   std::function<bool(const DruckSchrift&)> ticked) {
        m_commands.Add(command, {.run =
                                     [this, step, change] {
                                         if (m_view)
                                             m_view->EndInPlaceEdit(true);
                                         m_pending.reset();
                                         // Fetched after the edit has ended, so that the font
                                         // compared below is the one now in force.
                                         const Druckobjekt* current = CurrentText();
                                         if (!current) {
                                             ErrorFeedback(Refusal::NotPossible);
                                             return;
                                         }
                                         // All marked take the current object's font with the
                                         // one attribute changed.
                                         DruckSchrift font = current->font;
                                         change(font);
                                         // No difference means no undo step, for instance when
                                         // FontNormal meets a current text that is already plain.
                                         // The other marked texts are then left alone too.
                                         if (font == current->font)
                                             return;
                                         // The whole font is assigned, not just the attribute. If
                                         // the current text has size 10 and another marked text
                                         // size 14, FontBold leaves both bold at size 10. The
                                         // lambda holds a copy, because current points into the
                                         // list being changed.
                                         ChangeTextObjects(step, [font](Druckobjekt& object) {
                                             object.font = font;
                                         });
                                     },
                                 .enabled = text,
                                 .checked =
                                     [this, ticked] {
                                         const Druckobjekt* current = CurrentText();
                                         return current && ticked(current->font);
                                     }});
    };
    const auto bold = [](const DruckSchrift& f) { return f.bold; };
    // Clears the four attributes and leaves the rest, such as face and size. The tick shows when
    // none of the four is set.
    font(
        c::FontNormal, text::StepFont,
        [](DruckSchrift& f) { f.bold = f.italic = f.underline = f.strikeOut = false; },
        [](const DruckSchrift& f) { return !f.bold && !f.italic && !f.underline && !f.strikeOut; });
    font(
        c::FontBold, text::StepFont, [](DruckSchrift& f) { f.bold = !f.bold; }, bold);
    font(
        c::FontItalic, text::StepFont, [](DruckSchrift& f) { f.italic = !f.italic; },
        [](const DruckSchrift& f) { return f.italic; });
    font(
        c::FontUnderline, text::StepFont, [](DruckSchrift& f) { f.underline = !f.underline; },
        [](const DruckSchrift& f) { return f.underline; });
    font(
        c::FontStrikeOut, text::StepFont, [](DruckSchrift& f) { f.strikeOut = !f.strikeOut; },
        [](const DruckSchrift& f) { return f.strikeOut; });
    // The position in this array is the value stored in Druckobjekt::alignment: 0 left, 1 centre,
    // 2 right, 3 justified. Reordering the entries would give existing formats another alignment.
    const Command* alignments[] = {&c::AlignLeft, &c::AlignCentre, &c::AlignRight,
                                   &c::AlignJustified};
    for (int value = 0; value < 4; ++value) {
        m_commands.Add(*alignments[value],
                       {.run =
                            [this, value] {
                                if (m_view)
                                    m_view->EndInPlaceEdit(true);
                                m_pending.reset();
                                // The old value is not compared, so choosing the alignment already
                                // set still records a step.
                                ChangeTextObjects(text::StepTextAlignment,
                                                  [value](Druckobjekt& o) { o.alignment = value; });
                            },
                        .enabled = text,
                        .checked =
                            [this, value] {
                                const Druckobjekt* current = CurrentText();
                                return current && current->alignment == value;
                            }});
    }
    m_commands.Add(c::TextCase, {.run =
                                     [this] {
                                         if (m_view)
                                             m_view->EndInPlaceEdit(true);
                                         m_pending.reset();
                                         OnTextCase();
                                     },
                                 .enabled = text});
    const auto current = [this] { return CurrentIndex() >= 0; };
    // Unlike the font commands this applies to pictures as well, so it tests for a current object
    // and not for a current text.
    m_commands.Add(c::NoFill, {.run =
                                   [this] {
                                       if (m_view)
                                           m_view->EndInPlaceEdit(true);
                                       m_pending.reset();
                                       const int index = CurrentIndex();
                                       if (index < 0)
                                           return;
                                       // The new value is the opposite of the current object's and
                                       // goes to all marked objects, so a mixed selection becomes
                                       // uniform. With the current object filled and another one
                                       // unfilled, both end up unfilled.
                                       const bool on = !m_objects[std::size_t(index)].object.noFill;
                                       for (VorlageObjekt& object : m_objects) {
                                           if (object.marked)
                                               object.object.noFill = on;
                                       }
                                       MarkChanged(text::StepNoFill);
                                   },
                               .enabled = current,
                               .checked =
                                   [this] {
                                       const int index = CurrentIndex();
                                       return index >= 0 &&
                                              m_objects[std::size_t(index)].object.noFill;
                                   }});
    const auto several = [this] { return CountSelected() > 1; };
    // The enabled test mirrors the conditions at the head of SnapSelectionToGrid, which also ends
    // the edit itself.
    m_commands.Add(c::SnapToGrid, {.run = [this] { SnapSelectionToGrid(); },
                                   .enabled =
                                       [this] {
                                           return m_grid.snap && m_grid.snapHorizontal > 0 &&
                                                  m_grid.snapVertical > 0 && HasSelection();
                                       }});
    using B = Blockausrichtung;
    const std::pair<const Command*, B> blocks[] = {
        {&c::BlockLeft, B::Links},       {&c::BlockCentre, B::Zentriert},
        {&c::BlockWidth, B::Horizontal}, {&c::BlockRight, B::Rechts},
        {&c::BlockTop, B::Oben},         {&c::BlockHeight, B::Vertikal},
        {&c::BlockBottom, B::Unten}};
    // The alignment is captured by value, since the table is gone when this method returns.
    for (const auto& [command, how] : blocks)
        m_commands.Add(*command, {.run = [this, how] { AlignSelection(how); }, .enabled = several});
}

// Applies a face, a size or both to the marked texts. An empty face or a size of 0 or less means
// that this part stays as it is. In contrast to the font commands, just the named attribute is
// set, so marked texts of different sizes keep them when the face changes.
void VorlageDesignerDoc::ApplyFontFace(const QString& face, int size)
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    m_pending.reset();
    const Druckobjekt* current = CurrentText();
    if (!current)
        return;
    if (!face.isEmpty() && face != current->font.face)
        ChangeTextObjects(text::StepFont, [face](Druckobjekt& o) { o.font.face = face; });
    // Looked up again because the first change has run through MarkChanged, which saves a state
    // and notifies listeners. A pointer into m_objects should not be carried across that. If both
    // parts differ, two undo steps arise.
    current = CurrentText();
    if (current && size > 0 && size != current->font.size)
        ChangeTextObjects(text::StepFontHeight, [size](Druckobjekt& o) { o.font.size = size; });
}

// Returns the focused object unless it is a picture, otherwise nullptr; data fields, dates and
// counters thus count as text. The pointer leads into m_objects and becomes invalid when the list
// grows, shrinks or is rebuilt.
const Druckobjekt* VorlageDesignerDoc::CurrentText() const
{
    const int index = CurrentIndex();
    if (index < 0 || m_objects[std::size_t(index)].object.IsPicture())
        return nullptr;
    return &m_objects[std::size_t(index)].object;
}

// Runs change on the marked objects that are not pictures and records one undo step for them
// together. The step is recorded as soon as one object was visited, whether or not its value
// differed, so callers who want to avoid empty steps compare beforehand. With no such object the
// user gets the refusal and nothing is recorded.
void VorlageDesignerDoc::ChangeTextObjects(const Text& step,
                                           const std::function<void(Druckobjekt&)>& change)
{
    bool changed = false;
    for (VorlageObjekt& object : m_objects) {
        if (object.marked && !object.object.IsPicture()) {
            change(object.object);
            changed = true;
        }
    }
    if (changed)
        MarkChanged(step);
    else
        ErrorFeedback(Refusal::NotPossible);
}

namespace {

// A value on the snap step: halfway and below goes down, but never under the minimum.
int Snapped(int value, int step, int minimum)
{
    const int rest = value % step;
    if (rest == 0)
        return value;
    // With a step of 50, the value 126 has a rest of 26 and goes up to 150, while 125 has a rest
    // of 25 and goes down to 100.
    if (rest > step / 2)
        return value + step - rest;
    // The minimum matters when rounding down would make a box vanish: a width of 20 at step 50
    // would become 0 and is held at 25.
    return qMax(minimum, value - rest);
}

} // namespace

// The smallest box around the marked objects, or a null rectangle when nothing is marked. The
// boxes are normalized first, because one with negative width or height would distort the union.
QRect VorlageDesignerDoc::SelectionBounds() const
{
    QRect bounds;
    for (const VorlageObjekt& object : m_objects) {
        if (object.marked)
            bounds = bounds.isNull() ? object.rect.normalized()
                                     : bounds.united(object.rect.normalized());
    }
    return bounds;
}

void VorlageDesignerDoc::SnapSelectionToGrid()
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    m_pending.reset();
    // Boxes are kept in tenths of a millimetre, so the grid's value is multiplied by ten: a snap
    // of 5 becomes a step of 50.
    const int stepX = m_grid.snapHorizontal * 10, stepY = m_grid.snapVertical * 10;
    if (!m_grid.snap || stepX <= 0 || stepY <= 0 || !HasSelection())
        return;
    for (VorlageObjekt& object : m_objects) {
        if (!object.marked)
            continue;
        const QRect r = object.rect.normalized();
        // Position and size are rounded separately, the position with 0 as its lower limit and the
        // size with 25, which is 2.5 mm. At step 50, a box at x 126 with width 140 comes to x 150
        // and width 150, so its right side lands on the grid as well.
        object.rect = QRect(Snapped(r.x(), stepX, 0), Snapped(r.y(), stepY, 0),
                            Snapped(r.width(), stepX, 25), Snapped(r.height(), stepY, 25));
    }
    MarkChanged(text::StepSnapToGrid);
}

// Aligns the marked objects to the box around them all, not to the current object. The result
// therefore does not depend on which one has the focus.
void VorlageDesignerDoc::AlignSelection(Blockausrichtung how)
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    m_pending.reset();
    if (m_objects.empty())
        return;
    // A single object is its own bounding box, so aligning it would change nothing. The user is
    // told so instead of getting an empty undo step.
    if (CountSelected() < 2) {
        ShowMessageById(text::AlignNeedsTwo, Buttons::Ok, Icon::Information);
        return;
    }
    // Taken before the loop, because the loop changes the very boxes it is computed from.
    const QRect b = SelectionBounds();
    for (VorlageObjekt& object : m_objects) {
        if (!object.marked)
            continue;
        QRect& r = object.rect;
        r = r.normalized();
        switch (how) {
        case Blockausrichtung::Links:
            r.moveLeft(b.left());
            break;
        case Blockausrichtung::Zentriert:
            // With bounds from 100 and 400 wide, an object 200 wide gets its left side at 100 +
            // (400 - 200) / 2 = 200.
            r.moveLeft(b.left() + (b.width() - r.width()) / 2);
            break;
        case Blockausrichtung::Horizontal:
            // Horizontal and Vertikal stretch the objects to the full width or height of the
            // bounds; the other cases just move them.
            r.setRect(b.left(), r.top(), b.width(), r.height());
            break;
        case Blockausrichtung::Rechts:
            // Reckoned with widths, since QRect::right() is one less than left plus width. In the
            // same example the left side comes to 100 + 400 - 200 = 300.
            r.moveLeft(b.left() + b.width() - r.width());
            break;
        case Blockausrichtung::Oben:
            r.moveTop(b.top());
            break;
        case Blockausrichtung::Vertikal:
            r.setRect(r.left(), b.top(), r.width(), b.height());
            break;
        case Blockausrichtung::Unten:
            r.moveTop(b.top() + b.height() - r.height());
            break;
        }
    }
    MarkChanged(text::StepBlockAlignment);
}

void VorlageDesignerDoc::OnLabelLayout()
{
    EtikettenLayoutDialog dialog(m_layout, Window(), View().PageSize());
    // Cancelling, or accepting without a change, leaves the format unmarked and adds no undo step.
    if (dialog.exec() != QDialog::Accepted || !dialog.Changed())
        return;
    m_layout = dialog.Layout();
    MarkChanged(text::LabelLayoutStep);
}

// The dialog is not asked for its values; after acceptance the settings are loaded anew. The grid
// belongs to the designer and not to the format, so MarkChanged is not called. Just this
// document's copy is renewed here.
void VorlageDesignerDoc::OnGrid()
{
    RasterDialog dialog(Window(), DesignerArt::Format);
    if (dialog.exec() == QDialog::Accepted)
        m_grid = RasterEinstellungen::Load(DesignerArt::Format);
    Refresh();
}

void VorlageDesignerDoc::OnTextCase()
{
    const Druckobjekt* current = CurrentText();
    if (!current)
        return;
    SchreibweiseDialog dialog(Window(), current->textCase);
    // Accepting the case that is already set ends here, so no undo step arises from it.
    if (dialog.exec() != QDialog::Accepted || dialog.Index() == current->textCase)
        return;
    const int value = dialog.Index();
    ChangeTextObjects(text::StepCase, [value](Druckobjekt& o) { o.textCase = value; });
}
