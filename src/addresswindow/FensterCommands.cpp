// The address window's menu, tool bar and the handlers of its record commands.

#include "addresswindow/FensterDoc.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"

namespace {

// Builds the address window's menu bar and connects its record commands to the document's
// handlers. The menu model is filled once and shared by the address documents, while each document
// registers its own handlers in m_commands when it opens. Menu entries carry only command ids;
// what a command runs, when it is enabled and which right it needs are given to m_commands. The
// enabling tests read m_flags, which the browse and edit states replace as the document moves
// between them. Code elsewhere joins in through AddExtension, whose functions run at the end of
// InstallCommands.
const Text kMenuEdit{0, u"&Bearbeiten"};
const Text kMenuRecord{0, u"Da&tensatz"};
const Text kMenuSearch{0, u"&Suchen"};
const Text kMenuSort{0, u"So&rtieren"};
const Text kMenuFormat{0, u"For&mat"};
const Text kMenuPrint{0, u"&Drucken"};
const Text kMenuKeywords{0, u"Stich&wörter"};
const Text kMenuDocuments{0, u"D&okumente"};

// Takes the communication menu by value and lengthens that copy, so the entries added here stay
// out of the menu CommunicationMenu gives to other callers.
MenuEntry AddressCommunicationMenu()
{
    using E = MenuEntry;
    namespace c = command;
    MenuEntry menu = CommunicationMenu();
    menu.children.insert(menu.children.end(),
                         {E::Separator(), E::Item(c::SerialEMail), E::Item(c::SerialFax),
                          E::Item(c::AddToAddressBook), E::Separator(), E::Item(c::ShowOnMap)});
    return menu;
}

// Writes through a reference into the model that Menus keeps for address documents; nothing is
// returned.
void BuildAddressMenu()
{
    MenuModel& model = Menus::Model(DocumentKind::Address);
    // InstallCommands comes here for each file opened. From the second one on the model already
    // has its popups, and assigning it again would discard whatever was put into it since.
    if (!model.Popups().empty())
        return;
    using E = MenuEntry;
    namespace c = command;
    // The order here is the order on screen. A submenu has a caption for the user and a separate
    // fixed name such as "Datei", so a caption can change without touching the name. Anchors carry
    // a name but no command: they mark a place within their menu, as "Datei.Zuletzt" does just
    // before Exit.
    model = MenuModel({
        E::Submenu(text::MenuFile, QStringLiteral("Datei"),
                   {E::Item(c::NewFile),
                    E::Item(c::OpenFile),
                    E::Item(c::Close),
                    E::Item(c::DeleteFile),
                    E::Separator(),
                    E::Submenu(text::MenuBackup, QStringLiteral("Datensicherung"),
                               {E::Item(c::BackUpFile), E::Item(c::RestoreFile)}),
                    E::Item(c::SaveRecordsAs),
                    E::Item(c::MoveRecords),
                    E::Item(c::MergeFiles),
                    E::Separator(),
                    E::Item(c::ImportRecords),
                    E::Item(c::ExportRecords),
                    E::Separator(),
                    E::Item(c::Reorganise),
                    E::Item(c::Properties),
                    E::Anchor(QStringLiteral("Datei.Dateien")),
                    E::Separator(),
                    E::Submenu(kMenuPrint, QStringLiteral("Drucken"),
                               {E::Item(c::PrintTable), E::Item(c::PrintList),
                                E::Item(c::PrintLabels), E::Item(c::PrintIndexCard)}),
                    E::Item(c::PrintPreview),
                    E::Anchor(QStringLiteral("Datei.Drucken")),
                    E::Separator(),
                    E::Item(c::PrintSetup),
                    E::Separator(),
                    E::Anchor(QStringLiteral("Datei.Zuletzt")),
                    E::Item(c::Exit)}),
        E::Submenu(kMenuEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::CutRecord), E::Item(c::CopyRecord), E::Item(c::PasteRecord),
                    E::Anchor(QStringLiteral("Bearbeiten.Zwischenablage")),
                    E::Item(c::RestoreRecords), E::Separator(), E::Item(c::AddFavourites),
                    E::Separator(), E::Item(c::SingleLetter), E::Item(c::MultipleLetter),
                    E::Item(c::SerialLetter), E::Anchor(QStringLiteral("Bearbeiten.Ende"))}),
        E::Submenu(text::MenuView, QStringLiteral("Ansicht"),
                   {E::Item(c::Table), E::Item(c::Refresh), E::Separator(), E::Item(c::ToolBar),
                    E::Item(c::StatusBar), E::Separator(), E::Item(c::ViewNotes),
                    E::Item(c::ViewKeywords), E::Item(c::ViewDocuments),
                    E::Item(c::ViewAppointments),
                    E::Anchor(QStringLiteral("Ansicht.Seitenleisten"))}),
        E::Submenu(kMenuRecord, QStringLiteral("Datensatz"),
                   {E::Item(c::NewRecord), E::Item(c::DuplicateRecord), E::Item(c::ChangeRecord),
                    E::Item(c::SaveRecord), E::Item(c::RevertRecord), E::Separator(),
                    E::Item(c::DeleteRecord), E::Anchor(QStringLiteral("Datensatz.Loeschen")),
                    E::Separator(), E::Item(c::FirstRecord), E::Item(c::PreviousRecord),
                    E::Item(c::NextRecord), E::Item(c::LastRecord),
                    E::Anchor(QStringLiteral("Datensatz.Ende"))}),
        E::Submenu(kMenuSearch, QStringLiteral("Suchen"),
                   {E::Item(c::SearchFilter), E::Item(c::ExtendedFilter),
                    E::Item(c::ChangeCriteria), E::Item(c::StartSearch), E::Separator(),
                    E::Item(c::SaveFilter), E::Item(c::LoadFilter), E::Separator(),
                    E::Item(c::QuickSearch), E::Item(c::FullTextSearch), E::Separator(),
                    E::Item(c::FindDuplicates), E::Item(c::SelectAllDuplicates), E::Separator(),
                    E::Item(c::Replace), E::Item(c::SearchInternet),
                    E::Anchor(QStringLiteral("Suchen.Ende"))}),
        E::Submenu(kMenuSort, QStringLiteral("Sortieren"),
                   {E::Item(c::SortCriteria), E::Anchor(QStringLiteral("Sortieren.Ende"))}),
        E::Submenu(kMenuFormat, QStringLiteral("Format"),
                   {E::Item(c::MaskDesigner), E::Separator(), E::Item(c::DesignTables),
                    E::Item(c::DesignLists), E::Item(c::DesignLabels), E::Item(c::DesignIndexCards),
                    E::Separator(), E::Item(c::LetterTemplates)}),
        E::Submenu(
            text::MenuExtras, QStringLiteral("Extras"),
            {E::Item(c::Lookup), E::Item(c::PhoneBook), E::Item(c::Planner), E::Item(c::Calendar),
             E::Item(c::Pictures), E::Separator(),
             E::Submenu(kMenuKeywords, QStringLiteral("Stichwoerter"),
                        {E::Item(c::KeywordCatalog)}),
             E::Submenu(kMenuDocuments, QStringLiteral("Dokumente"), {E::Item(c::DocumentCatalog)}),
             E::Separator(), E::Item(c::DefineDuplicates), E::Item(c::TextModules),
             E::Item(c::ManageFavourites), E::Item(c::AddressBook), E::Separator(),
             E::Item(c::Users), E::Item(c::Options), E::Anchor(QStringLiteral("Extras.Ende"))}),
        AddressCommunicationMenu(),
        WindowMenu(),
        HelpMenu(),
    });
}

// The list is a local static, constructed at the first call. AddExtension can therefore be used
// while other static objects are still being initialised, whatever their order.
std::vector<FensterDoc::Extension>& Extensions()
{
    static std::vector<FensterDoc::Extension> extensions;
    return extensions;
}

} // namespace

// Reaches only documents opened afterwards, since InstallCommands walks the list once per
// document. Nothing checks for duplicates: an extension added twice runs twice.
void FensterDoc::AddExtension(Extension extension)
{
    Extensions().push_back(std::move(extension));
}

// OnOpenDocument calls this once the table is open and its first read has succeeded, but before
// the features are installed and a record is shown. The handlers capture this, so they belong to
// this one document.
void FensterDoc::InstallCommands()
{
    BuildAddressMenu();
    namespace c = command;
    // Gives back a test that reads the flag at each query, not its value now. EnterBrowseState and
    // EnterEditState assign m_flags as a whole, so a value copied here would be out of date after
    // the first change of state.
    const auto flag = [this](bool CommandFlags::*member) {
        return [this, member] { return m_flags.*member; };
    };
    // A half-typed search never goes into another command: the fields get their texts back.
    const auto fresh = [this](void (FensterDoc::*handler)()) {
        // The search has to end before the handler runs. OnChangeRecord, for one, goes straight to
        // the edit state, and a later save would store the search text as the field's value.
        return [this, handler] {
            if (m_typedSearch)
                EndTypedSearch(true);
            (this->*handler)();
        };
    };
    // Without the right, F2 in an empty file is refused without a message, as the command is.
    m_commands.Add(c::NewRecord,
                   {.run = fresh(&FensterDoc::OnNewRecord),
                    .enabled = flag(&CommandFlags::newRecord),
                    .needs = Right::Add,
                    .refuse = [this] { RefuseWithoutRight(Right::Add, text::NotAllowedToAdd); }});
    // EnterBrowseState sets this flag only when a record is present, whereas newRecord is set in
    // an empty file too.
    m_commands.Add(c::DuplicateRecord, {.run = fresh(&FensterDoc::OnDuplicateRecord),
                                        .enabled = flag(&CommandFlags::duplicate),
                                        .needs = Right::Add});
    m_commands.Add(c::ChangeRecord, {.run = fresh(&FensterDoc::OnChangeRecord),
                                     .enabled = flag(&CommandFlags::change),
                                     .needs = Right::Change});
    // The editing flag alone is not enough: EnterEditState sets it for criteria entry as well,
    // where the form holds search terms and no record to save.
    m_commands.Add(c::SaveRecord,
                   {.run = [this] { OnSaveRecord(); },
                    .enabled = [this] { return m_flags.editing && m_mode != Mode::Criteria; }});
    // Stays enabled during criteria entry, unlike saving: OnRevertRecord then ends the entry
    // through EndCriteriaEntry.
    m_commands.Add(c::RevertRecord,
                   {.run = [this] { OnRevertRecord(); }, .enabled = flag(&CommandFlags::editing)});
    // EnterBrowseState sets remove only with a record present, and EnterEditState does not set it,
    // so input has to be saved or reverted first.
    m_commands.Add(c::DeleteRecord, {.run = [this] { OnDeleteRecord(); },
                                     .enabled = flag(&CommandFlags::remove),
                                     .needs = Right::Delete});
    // Re-reading has something to do only for a found set or the table view.
    m_commands.Add(c::Refresh,
                   {.run = [this] { OnRefresh(); }, .enabled = flag(&CommandFlags::refresh)});
    // One test serves all four moves. The flag is also set while a record is being edited and in
    // an empty file, so the handlers must cope with unsaved input and with no record at all.
    const auto navigate = flag(&CommandFlags::navigate);
    m_commands.Add(c::FirstRecord, {.run = [this] { OnFirstRecord(); }, .enabled = navigate});
    m_commands.Add(c::PreviousRecord, {.run = [this] { OnPreviousRecord(); }, .enabled = navigate});
    m_commands.Add(c::NextRecord, {.run = [this] { OnNextRecord(); }, .enabled = navigate});
    m_commands.Add(c::LastRecord, {.run = [this] { OnLastRecord(); }, .enabled = navigate});
    // The search by criteria adds its own start when it comes; this one searches by the field.
    m_commands.Add(c::StartSearch, {.run = [this] { OnStartSearch(); },
                                    .enabled = [this] { return m_typedSearch; }});
    InstallTableCommands();
    m_commands.Add(c::Close, {.run = [this] {
                       if (m_typedSearch)
                           EndTypedSearch(true);
                       // With true the user is asked about unsaved input. Cancelling, a run in
                       // progress or a close check can each refuse, and the window then stays
                       // open. On success the document goes through deleteLater, so this function,
                       // held by the document's own m_commands, can still return normally.
                       CloseFile(true);
                   }});
    // Runs last, in the order of registration, so an extension finds the commands above already
    // added. The document is not yet listed in Documents at this point.
    for (const Extension& extension : Extensions())
        extension(*this);
}
