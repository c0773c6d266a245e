/*
 * Builds the picture window's menu bar and tool bar and hands every address window its picture
 * commands. The work is split by time: the picture window's menus are filled at the first install,
 * while the address window's menu gets its "Bilder" pop-up from a feature callback that is handed
 * a FensterDoc. Both change menu models that Menus holds per document kind, so each step first
 * checks whether its part is already there.
 */
#include "pictures/Pictures.h"

#include "addresswindow/FensterDoc.h"
#include "pictures/BildDoc.h"
#include "pictures/BildZoomBox.h"
#include "pictures/BildfeldBefehle.h"
#include "resources/commands/Application.h"
#include "resources/commands/Pictures.h"
#include "resources/texts/Application.h"
#include "resources/texts/Pictures.h"
#include "shell/Openers.h"
#include "shell/commands/CommandTable.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"

namespace {

// The ampersand marks the access key. "Bearbeiten" takes B, so "Bild" below has to use its I, or
// both menus would claim the same key.
const Text kMenuEdit{0, u"&Bearbeiten"};
const Text kMenuImage{0, u"B&ild"};

// The address window's menu is built with its first window, so its pictures menu joins then.
void InstallAddressMenu()
{
    using E = MenuEntry;
    namespace c = command;
    MenuModel& address = Menus::Model(DocumentKind::Address);
    // The callback can run for one window after another on this same model; without the test a
    // second window would add a second "Bilder" pop-up.
    if (!address.Has(QStringLiteral("Bilder")))
        address.Insert(
            QStringLiteral("Bearbeiten.Ende"),
            {E::Submenu(text::MenuPictures, QStringLiteral("Bilder"),
                        {E::Item(c::EditPicture), E::Item(c::DeletePicture),
                         E::Item(c::LoadPicture), E::Item(c::ScanPicture), E::Separator(),
                         E::Item(c::SavePictureAs), E::Separator(), E::Item(c::PreviewPicture),
                         E::Item(c::PrintPicture), E::Item(c::PrintPicturePoster), E::Separator(),
                         E::Item(c::PictureProperties)})});
}

void InstallMenus()
{
    using E = MenuEntry;
    namespace c = command;
    // The zoom box is a widget rather than a plain button, so the tool bar gets it from this
    // factory, found by the command's id. It is registered before the early return below.
    Menus::Widgets()[c::PictureZoomBox.id] = [](QWidget* bar) { return new BildZoomBox(bar); };
    MenuModel& picture = Menus::Model(DocumentKind::Picture);
    // A model that already has pop-ups stays as it is, and the tool bar set further down is then
    // left alone too.
    if (!picture.Popups().empty())
        return;
    // Assigning through the reference replaces the whole shared model, not a local copy.
    // "Datei.Zuletzt" is an anchor, a named place and not a command, just above Exit.
    picture = MenuModel({
        E::Submenu(text::MenuFile, QStringLiteral("Datei"),
                   {E::Item(c::PictureOpen), E::Item(c::PictureSave), E::Item(c::PictureSaveAs),
                    E::Item(c::Close), E::Separator(), E::Item(c::PicturePreview),
                    E::Item(c::PicturePrint), E::Item(c::PicturePoster), E::Separator(),
                    E::Item(c::SendPicture), E::Item(c::SendPictureZip), E::Item(c::FaxPicture),
                    E::Separator(), E::Item(c::ChooseScannerSource), E::Separator(),
                    E::Item(c::PicturePropertiesWindow), E::Separator(),
                    E::Anchor(QStringLiteral("Datei.Zuletzt")), E::Item(c::Exit)}),
        E::Submenu(kMenuEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::PictureUndo), E::Item(c::PictureRedo), E::Separator(),
                    E::Item(c::PictureCopy), E::Item(c::PicturePaste)}),
        E::Submenu(text::MenuView, QStringLiteral("Ansicht"),
                   {E::Item(c::PictureZoomIn), E::Item(c::PictureZoomOut),
                    E::Item(c::PictureZoomFit), E::Item(c::PictureZoomActual), E::Separator(),
                    E::Item(c::ZoomPreviewSettings)}),
        E::Submenu(kMenuImage, QStringLiteral("Bild"),
                   {E::Item(c::PictureRotateLeft), E::Item(c::PictureRotateRight),
                    E::Item(c::PictureRotate180), E::Separator(), E::Item(c::PictureMirror),
                    E::Item(c::PictureFlip), E::Separator(), E::Item(c::PictureInvert),
                    E::Item(c::PictureResize), E::Item(c::PictureCrop)}),
        WindowMenu(),
        HelpMenu(),
    });
    // The order here is the order of the groups on the bar; PictureZoomBox is the one entry with a
    // widget factory, set above.
    Menus::ToolBar(DocumentKind::Picture) = {
        c::PictureOpen,       c::PictureSave,       Menus::kSeparator,     c::PictureUndo,
        c::PictureRedo,       Menus::kSeparator,    c::PictureCopy,        c::PicturePaste,
        Menus::kSeparator,    c::PictureRotateLeft, c::PictureRotateRight, c::PictureMirror,
        c::PictureFlip,       c::PictureInvert,     c::PictureCrop,        Menus::kSeparator,
        c::PictureZoomBox,    c::PictureZoomIn,     c::PictureZoomOut,     c::PictureZoomFit,
        c::PictureZoomActual, Menus::kSeparator,    c::PicturePrint,
    };
}

} // namespace

void InstallPictures(CommandTable& applicationCommands)
{
    static bool installed = false;
    // Menus and feature are global, so they are set up once per process; a second AddFeature would
    // put the commands on each window twice. The command table and the opener below lie outside
    // the guard and are served on every call.
    if (!installed) {
        installed = true;
        InstallMenus();
        FensterDoc::AddFeature([](FensterDoc& doc) {
            InstallAddressMenu();
            BildfeldBefehle::Install(doc);
        });
    }
    applicationCommands.Add(command::Pictures, {.run = [] { BildDoc::OpenEmpty(); }});
    // A picture named on the command line opens in a window of its own.
    Openers::Set(DocumentKind::Picture,
                 [](const QString& path) { return BildDoc::Open(path) != nullptr; });
}
