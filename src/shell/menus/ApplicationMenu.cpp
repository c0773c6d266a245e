/*
 * Describes the menu bar and tool bar for DocumentKind::None as data; no widget or action is made
 * here. The communication, window and help menus come from functions of their own, which build a
 * new entry tree on each call and can therefore serve other menu bars too. BuildApplicationMenu
 * puts them after the file, view and extras menus and stores the result in Menus.
 */
#include "shell/menus/ApplicationMenu.h"

#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/texts/Application.h"
#include "shell/menus/Menus.h"

MenuEntry CommunicationMenu()
{
    using E = MenuEntry;
    namespace c = command;
    return E::Submenu(
        text::MenuCommunication, QStringLiteral("Kommunikation"),
        {E::Item(c::Telephone), E::Item(c::Fax), E::Item(c::EMail), E::Item(c::Internet)});
}

// The list anchor comes last, behind its own separator, so what is placed there stays apart from
// the closing commands.
MenuEntry WindowMenu()
{
    using E = MenuEntry;
    namespace c = command;
    return E::Submenu(text::MenuWindow, QStringLiteral("Fenster"),
                      {E::Item(c::Cascade), E::Item(c::TileHorizontally),
                       E::Item(c::TileVertically), E::Item(c::ArrangeIcons), E::Separator(),
                       E::Item(c::CloseWindow), E::Item(c::CloseAll), E::Separator(),
                       E::Anchor(QStringLiteral("Fenster.Liste"))});
}

MenuEntry HelpMenu()
{
    using E = MenuEntry;
    namespace c = command;
    return E::Submenu(text::MenuHelp, QStringLiteral("Hilfe"),
                      {E::Item(c::HelpContents), E::Item(c::HelpFind), E::Item(c::Tips),
                       E::Separator(), E::Item(c::WebSite), E::Item(c::Support), E::Separator(),
                       E::Item(c::About)});
}

// Both parts are assigned whole, so a second call replaces the earlier model and tool bar instead
// of adding to them.
void BuildApplicationMenu()
{
    using E = MenuEntry;
    namespace c = command;
    // An anchor carries a name instead of a command, prefixed with the name of its menu, as in
    // "Datei.Zuletzt" within "Datei". Code that looks for an anchor depends on that exact
    // spelling. No separator stands between "Datei.Zuletzt" and Exit, whereas "Datei.Dateien" is
    // followed by one and so belongs to the group of file commands.
    Menus::Model(DocumentKind::None) = MenuModel({
        E::Submenu(text::MenuFile, QStringLiteral("Datei"),
                   {E::Item(c::NewFile), E::Item(c::OpenFile), E::Item(c::DeleteFile),
                    E::Anchor(QStringLiteral("Datei.Dateien")), E::Separator(),
                    E::Submenu(text::MenuBackup, QStringLiteral("Datensicherung"),
                               {E::Item(c::RestoreFile)}),
                    E::Separator(), E::Item(c::PrintSetup), E::Separator(),
                    E::Anchor(QStringLiteral("Datei.Zuletzt")), E::Item(c::Exit)}),
        E::Submenu(text::MenuView, QStringLiteral("Ansicht"),
                   {E::Item(c::ToolBar), E::Item(c::StatusBar)}),
        E::Submenu(text::MenuExtras, QStringLiteral("Extras"),
                   {E::Item(c::Lookup), E::Item(c::Planner), E::Item(c::Calendar),
                    E::Item(c::Pictures), E::Separator(), E::Item(c::TextModules),
                    E::Item(c::ManageFavourites), E::Item(c::AddressBook), E::Separator(),
                    E::Item(c::Users), E::Item(c::Options), E::Item(c::SpeechOptions),
                    E::Anchor(QStringLiteral("Extras.Ende"))}),
        CommunicationMenu(),
        WindowMenu(),
        HelpMenu(),
    });
    // Held as a Command so that it can stand in the same list as the buttons.
    const Command separator = Menus::kSeparator;
    // Many of these commands, such as SaveRecord and NewRecord, have no entry in the menus above.
    // They can run only while the active window or the application has a handler for them, which
    // the router checks. The order here is the order of the buttons, and each separator divides
    // two groups, with none at either end.
    Menus::ToolBar(DocumentKind::None) = {
        c::Close,        separator,       c::OpenFile,        separator,       c::PrintDirect,
        c::PrintPreview, separator,       c::Table,           c::SaveRecord,   c::RevertRecord,
        separator,       c::NewRecord,    c::DuplicateRecord, c::ChangeRecord, c::DeleteRecord,
        separator,       c::SearchFilter, separator,          c::FirstRecord,  c::PreviousRecord,
        c::NextRecord,   c::LastRecord,   separator,          c::EMail,        c::Telephone,
        c::Internet,     separator,       c::Planner,         c::Lookup,
    };
}
