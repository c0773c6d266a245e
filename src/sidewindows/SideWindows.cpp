#include "sidewindows/SideWindows.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Documents.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/Documents.h"
#include "resources/texts/SideWindows.h"
#include "shell/commands/CommandRouter.h"
#include "shell/commands/CommandTable.h"
#include "shell/menus/Menus.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/notes/NotizFenster.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "sidewindows/textmodules/TextbausteinDialog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

const QString kSideBarAnchor = QStringLiteral("Ansicht.Seitenleisten");
const QString kSideBarSeparator = QStringLiteral("Ansicht.Seitenleisten.Trenner");

void InstallMenus()
{
    using E = MenuEntry;
    namespace c = command;
    MenuModel& model = Menus::Model(DocumentKind::Address);
    if (model.Has(QStringLiteral("Notizen")))
        return;
    model.Insert(
        QStringLiteral("Bearbeiten.Ende"),
        {E::Submenu(text::MenuNotes, QStringLiteral("Notizen"),
                    {E::Item(c::NotesTextModule), E::Item(c::NotesDate), E::Item(c::NotesTime),
                     E::Item(c::NotesUserName), E::Item(c::NotesHyperlink), E::Separator(),
                     E::Item(c::NotesSend), E::Item(c::NotesPreview), E::Item(c::NotesPrint),
                     E::Separator(), E::Item(c::NotesSpeak)}),
         E::Submenu(text::MenuKeywords, QStringLiteral("Stichwoerter"),
                    {E::Item(c::NewKeyword), E::Item(c::ChangeKeyword), E::Item(c::DeleteKeyword),
                     E::Separator(), E::Item(c::KeywordCatalog)}),
         E::Submenu(text::MenuSecondary, QStringLiteral("Nebenadressen"),
                    {E::Item(c::NewSecondary), E::Item(c::ChangeSecondary),
                     E::Item(c::DeleteSecondary), E::Separator(), E::Item(c::PreviewSecondary),
                     E::Item(c::PrintSecondary)}),
         E::Submenu(
             text::MenuDocuments, QStringLiteral("Dokumente"),
             {E::Item(c::NewDocument), E::Item(c::OpenDocument), E::Item(c::RemoveDocuments)})});
}

// The secondary addresses' entry stands in "Ansicht" only for a window whose file has them,
// parted by a line from the bars every window has.
void FillSideBarEntries(QMenu& menu, QAction* anchor)
{
    CommandRouter& router = CommandRouter::Instance();
    QAction* entry = router.Action(command::ShowSecondaryBar);
    for (QAction* action : menu.actions()) {
        if (action == entry || action->objectName() == kSideBarSeparator)
            menu.removeAction(action);
    }
    if (!router.Handles(command::ShowSecondaryBar.id))
        return;
    menu.insertSeparator(anchor)->setObjectName(kSideBarSeparator);
    menu.insertAction(anchor, entry);
}

} // namespace

void InstallSideWindows(CommandTable& applicationCommands)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        Menus::SetFiller(kSideBarAnchor, FillSideBarEntries);
        // The form's text fields take text modules through Ctrl+B and their menu.
        EingabeFeld::SetTextModulePicker([](QWidget* parent) {
            TextbausteinDialog dialog(TextbausteinDialog::Mode::Choose, parent);
            return dialog.Run() ? dialog.Chosen() : QString();
        });
        FensterDoc::AddFeature([](FensterDoc& doc) {
            InstallMenus();
            StichwortFenster::Install(doc);
            NotizFenster::Install(doc);
            NebenadresseFenster::Install(doc);
            DokumentFenster::Install(doc);
        });
    }
    applicationCommands.Add(command::TextModules, {.run = [] {
                                TextbausteinDialog dialog(TextbausteinDialog::Mode::Maintain,
                                                          QApplication::activeWindow());
                                dialog.exec();
                            }});
}
