// The print-format designer's menu and tool bar and the handlers of its commands. The
// catalogue's commands (new, duplicate, change, delete, save, revert, template) stand in the
// menu for the catalogue handling that the table designer shares.

#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "formats/designer/VorlageDruck.h"
#include "foundation/Messages.h"
#include "resources/commands/Application.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Editing.h"
#include "resources/commands/PrintFormats.h"
#include "resources/commands/Records.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/Application.h"
#include "resources/texts/Designer.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"

#include <QPrinter>

namespace {

const Text kMenuEdit{0, u"&Bearbeiten"};

struct Werkzeug
{
    const Command* command;
    ObjektArt kind;
};
const Werkzeug kTools[] = {
    {&command::InsertDataField, ObjektArt::Datenfeld},
    {&command::InsertPictureField, ObjektArt::Bildfeld},
    {&command::InsertLabel, ObjektArt::Text},
    {&command::InsertPageCounter, ObjektArt::Seitenzaehler},
    {&command::InsertDateField, ObjektArt::Datum},
    {&command::InsertTimeField, ObjektArt::Uhrzeit},
    {&command::InsertPicture, ObjektArt::Bilddatei},
};

void BuildDesignerMenu()
{
    MenuModel& model = Menus::Model(DocumentKind::FormatDesigner);
    if (!model.Popups().empty())
        return;
    using E = MenuEntry;
    namespace c = command;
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
                    E::Item(c::ListPrint), E::Separator(), E::Item(c::Close), E::Separator(),
                    E::Anchor(QStringLiteral("Datei.Ende")), E::Item(c::Exit)}),
        E::Submenu(kMenuEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::Undo), E::Item(c::Redo), E::Separator(), E::Item(c::DesignerCut),
                    E::Item(c::DesignerCopy), E::Item(c::DesignerPaste), E::Separator(),
                    E::Item(c::DesignerSelectAll), E::Separator(), E::Item(c::SaveRecord),
                    E::Item(c::RevertRecord), E::Anchor(QStringLiteral("Bearbeiten.Ende"))}),
        E::Submenu(text::MenuView, QStringLiteral("Ansicht"),
                   {E::Item(c::ToolBar), E::Item(c::StatusBar), E::Separator(),
                    E::Item(c::PageZoomWidth), E::Item(c::PageZoomOriginal), E::Item(c::PageZoomIn),
                    E::Item(c::PageZoomOut)}),
        E::Submenu(text::MenuObject, QStringLiteral("Objekt"), std::move(objects)),
        E::Submenu(text::MenuExtras, QStringLiteral("Extras"),
                   {E::Item(c::ToggleUndo), E::Anchor(QStringLiteral("Extras.Ende"))}),
        WindowMenu(),
        HelpMenu(),
    });
    auto& bar = Menus::ToolBar(DocumentKind::FormatDesigner);
    bar = {c::ListPrint,     c::ListPreview,    Menus::kSeparator, c::Undo,
           c::Redo,          Menus::kSeparator, c::DesignerCut,    c::DesignerCopy,
           c::DesignerPaste, c::DesignerDelete, Menus::kSeparator};
    for (const Werkzeug& tool : kTools)
        bar.push_back(*tool.command);
    bar.insert(bar.end(), {Menus::kSeparator, c::PageZoomIn, c::PageZoomOut});
}

} // namespace

void VorlageDesignerDoc::InstallCommands()
{
    BuildDesignerMenu();
    InstallBaseCommands();
    namespace c = command;
    // Every command first takes over what the in-place editor holds and drops a pending kind.
    const auto edited = [this](std::function<void()> handler) {
        return [this, handler] {
            if (m_view)
                m_view->EndInPlaceEdit(true);
            m_pending.reset();
            handler();
        };
    };
    const auto current = [this] { return !m_objects.empty() && CurrentIndex() >= 0; };
    for (const Werkzeug& tool : kTools) {
        const ObjektArt kind = tool.kind;
        // A picture field needs one on the address window's form; lists have none.
        const auto available = [this, kind] {
            return CanAddObject() && (kind != ObjektArt::Bildfeld || m_art != VorlageArt::Liste);
        };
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
    m_commands.Add(c::DesignerDelete,
                   {.run = edited([this] { RemoveSelectedObjects(); }), .enabled = current});
    m_commands.Add(c::DesignerCut, {.run = edited([this] {
                                        CopySelection();
                                        RemoveSelectedObjects();
                                    }),
                                    .enabled = current});
    m_commands.Add(c::DesignerCopy,
                   {.run = edited([this] { CopySelection(); }), .enabled = current});
    m_commands.Add(c::DesignerPaste, {.run = edited([this] { Paste(); }), .enabled = [this] {
                                          return CanAddObject() && !ObjectClipboard().isEmpty();
                                      }});
    m_commands.Add(c::DesignerSelectAll, {.run = edited([this] { SelectAll(); }),
                                          .enabled = [this] { return !m_objects.empty(); }});
    m_commands.Add(c::BringToFront,
                   {.run = edited([this] { BringToFront(true); }), .enabled = current});
    m_commands.Add(c::SendToBack,
                   {.run = edited([this] { BringToFront(false); }), .enabled = current});
    m_commands.Add(c::ListPrint, {.run = edited([this] { OnPrint(); })});
    m_commands.Add(c::ListPreview, {.run = edited([this] { OnPreview(); })});
    m_commands.Add(c::Close, {.run = [this] { CloseDesigner(true); }});
    m_commands.Add(c::CloseWindow, {.run = [this] { CloseDesigner(true); }});
    const auto zoom = [this](int step) {
        return [this, step] {
            if (m_view)
                m_view->SetZoom(step == 0 ? 100 : m_view->Zoom() + step);
        };
    };
    m_commands.Add(c::PageZoomIn, {.run = edited(zoom(25)),
                                   .enabled = [this] { return m_view && m_view->Zoom() < 250; }});
    m_commands.Add(c::PageZoomOut, {.run = edited(zoom(-25)),
                                    .enabled = [this] { return m_view && m_view->Zoom() > 50; }});
    m_commands.Add(c::PageZoomOriginal, {.run = edited(zoom(0)), .checked = [this] {
                                             return m_view && m_view->Zoom() == 100;
                                         }});
    m_commands.Add(c::PageZoomWidth, {.run = edited([this] {
                                          if (m_view)
                                              m_view->FitWidth();
                                      })});
}

bool VorlageDesignerDoc::PrintTo(QPrinter& printer)
{
    VorlageDruck druck(m_objects);
    return druck.PrintTo(printer);
}

void VorlageDesignerDoc::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    VorlageDruck druck(m_objects);
    druck.PrintOn(printer, Window());
}

void VorlageDesignerDoc::OnPreview()
{
    // The preview's print button prints on the default printer without asking.
    VorlageDruck druck(m_objects);
    druck.ShowPrintPreview(Window(), [this] {
        QPrinter printer(QPrinter::HighResolution);
        VorlageDruck paper(m_objects);
        paper.PrintOn(printer, Window(), true);
    });
}
