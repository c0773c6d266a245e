/*
 * Connects the internet window and the address window's ways into it to menus, tool bar and
 * command router. InstallInternet is the entry point: it sets up the shared menu model once and
 * registers an extension that adds two commands to address documents. InstallCommands fills the
 * command set of one InternetDoc; its handlers look up the current service's page when they run,
 * so they stay valid as the user moves between services. Saving, printing and reading the source
 * finish later through callbacks, which is why those handlers capture only what they still need
 * then.
 */
#include "communication/internet/InternetBefehle.h"

#include "addresswindow/FensterDoc.h"
#include "communication/internet/BrowserFabrik.h"
#include "communication/internet/BrowserLader.h"
#include "communication/internet/BrowserSeite.h"
#include "communication/internet/DienstAuswahl.h"
#include "communication/internet/Homepage.h"
#include "communication/internet/InternetDoc.h"
#include "communication/internet/SeitenVerknuepfung.h"
#include "foundation/FileHelpers.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "foundation/printing/PrinterChoice.h"
#include "foundation/progress/BusyState.h"
#include "platform/SaveFile.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Internet.h"
#include "resources/texts/Application.h"
#include "resources/texts/Internet.h"
#include "resources/texts/WordProcessor.h"
#include "shell/ApplicationPrinter.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>

namespace {

const QString kGoToAnchor = QStringLiteral("Suchdienste.GeheZu");

// The cast rests on Kind alone, so DocumentKind::Internet must be reported by InternetDoc objects
// only. Null when there is no main frame or another kind of window is active.
InternetDoc* ActiveInternetWindow()
{
    CMainFrame* frame = CMainFrame::Instance();
    Document* active = frame ? frame->ActiveDocument() : nullptr;
    return active && active->Kind() == DocumentKind::Internet ? static_cast<InternetDoc*>(active)
                                                              : nullptr;
}

// "&1 DuckDuckGo", "&2 Google", ...: the services of the active window.
void FillGoToMenu(QMenu& menu, QAction* anchor)
{
    // Entries of an earlier fill are recognised by the command id in their data and taken out
    // first, otherwise they would pile up; the anchor stays. The loop runs over a copy of the
    // list, so removing is possible while it goes on.
    for (QAction* action : menu.actions()) {
        const int id = action->data().toInt();
        if (id >= command::GoToService.id && id <= command::GoToServiceLast.id)
            menu.removeAction(action);
    }
    InternetDoc* doc = ActiveInternetWindow();
    if (!doc)
        return;
    CommandRouter& router = CommandRouter::Instance();
    // Services beyond kGoToServices get no entry, because InstallCommands registers only that many
    // ids.
    for (int k = 0; k < doc->Count() && k < command::kGoToServices; ++k) {
        QString shown = doc->Names()[k];
        // A single ampersand in a menu text marks the shortcut letter, so those of the name are
        // doubled before the prefix is added: "A&B" as the third service becomes "&3 A&&B" and
        // shows as "3 A&B" with 3 as its key.
        shown.replace(u'&', QStringLiteral("&&"));
        QAction* action =
            router.Action(command::GoToService.id + k, QStringLiteral("&%1 ").arg(k + 1) + shown);
        // A tick, not a group: the numbers are shared with the sort entries of address windows.
        action->setCheckable(true);
        action->setChecked(k == doc->Current());
        // Inserting before the anchor each time keeps the entries in the order of the services.
        menu.insertAction(anchor, action);
    }
}

void InstallMenus()
{
    using E = MenuEntry;
    namespace c = command;
    MenuModel& model = Menus::Model(DocumentKind::Internet);
    // A model that already has popups is left as it is, and the tool bar, the widget and the
    // filler below are then not set again either.
    if (!model.Popups().empty())
        return;
    model = MenuModel({
        E::Submenu(text::MenuFile, QStringLiteral("Datei"),
                   {E::Item(c::Close), E::Separator(), E::Item(c::PageSaveAs),
                    E::Item(c::AssignLink), E::Separator(), E::Item(c::PagePrint), E::Separator(),
                    E::Item(c::Offline), E::Separator(), E::Anchor(QStringLiteral("Datei.Zuletzt")),
                    E::Item(c::Exit)}),
        E::Submenu(text::InternetMenuEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::PageCut), E::Item(c::PageCopy), E::Item(c::PagePaste),
                    E::Separator(), E::Item(c::PageSelectAll)}),
        E::Submenu(text::InternetMenuView, QStringLiteral("Ansicht"),
                   {E::Item(c::PageBack), E::Item(c::PageForward), E::Item(c::PageHome),
                    E::Separator(), E::Item(c::PageStop), E::Item(c::PageReload), E::Separator(),
                    E::Item(c::ToolBar), E::Item(c::StatusBar)}),
        E::Submenu(
            text::InternetMenuServices, QStringLiteral("Suchdienste"),
            {E::Submenu(text::InternetMenuGoTo, QStringLiteral("GeheZu"), {E::Anchor(kGoToAnchor)}),
             E::Separator(), E::Item(c::SearchServices), E::Separator(), E::Item(c::FirstService),
             E::Item(c::PreviousService), E::Item(c::NextService), E::Item(c::LastService)}),
        WindowMenu(),
        HelpMenu(),
    });
    Menus::ToolBar(DocumentKind::Internet) = {
        c::Close,          c::PageSaveAs,   c::AssignLink,      c::PagePrint,
        Menus::kSeparator, c::PageCut,      c::PageCopy,        c::PagePaste,
        Menus::kSeparator, c::PageBack,     c::PageForward,     c::PageStop,
        c::PageReload,     c::PageHome,     Menus::kSeparator,  c::SearchServices,
        Menus::kSeparator, c::FirstService, c::PreviousService, c::NextService,
        c::LastService,    c::ServicesBox,
    };
    // The tool bar list holds only the id of the services box; this factory supplies the widget
    // for it, one for each bar that asks.
    Menus::Widgets()[c::ServicesBox.id] = [](QWidget* bar) { return new DienstAuswahl(bar); };
    Menus::SetFiller(kGoToAnchor, FillGoToMenu);
}

// The address window's ways into the internet: the search and the home page.
void InstallInAddressWindow(FensterDoc& doc)
{
    FensterDoc* document = &doc;
    // Shared by both commands: neither runs while the document is in a long run or the program is
    // busy.
    const auto idle = [document] {
        return document->OperationMode() != FensterDoc::Mode::LongRun &&
               !BusyState::Instance().IsBusy();
    };
    doc.Commands().Add(command::SearchInternet,
                       {.run = [document] { InternetDoc::OnSearchInInternet(*document); },
                        .enabled = idle,
                        .toolTip =
                            [] {
                                // The tool tip gives the reason when the browser is not available.
                                // Asking for it does not load the plug-in, so hovering over the
                                // button costs no browser start.
                                const QString reason = BrowserLader::Reason();
                                return reason.isEmpty() ? command::SearchInternet.ToolTip()
                                                        : reason;
                            }});
    doc.Commands().Add(command::Internet, {.run = [document] { Homepage::OpenHomepage(*document); },
                                           .enabled =
                                               [document, idle] {
                                                   // OpenHomepage without an address returns at once in
                                                   // criteria mode, so the command is greyed there.
                                                   return idle() && document->OperationMode() !=
                                                                        FensterDoc::Mode::Criteria;
                                               }});
}

// As every failed save is told: the page's statement, the file, why, what stays and what to do;
// the warning icon where the user can mend the reason, else the error icon.
void ShowPageSaveFailure(const QString& path, bool existed)
{
    // The reason is worked out from the path after the failure. It also selects the advice, and an
    // empty advice means the user can do nothing about it.
    const QString reason = WriteFailureReason(path);
    const QString advice =
        AdviceFor(reason, {text::PageSaveMakeRoom, text::PageSaveInOtherFolder,
                           text::PageSaveInExistingFolder, text::PageSaveUnderOtherName});
    // The sentence about the old file appears only if there was one before the save; SaveAs leaves
    // such a file as it was when it fails.
    const QString kept = existed ? text::SaveOldFileKept.Str() : QString();
    ShowMessageText(FileProblemText(text::PageSaveFailed, QDir::toNativeSeparators(path),
                                    {reason, kept, advice}),
                    Buttons::Ok, advice.isEmpty() ? Icon::Error : Icon::Warning);
}

} // namespace

void InternetDoc::InstallCommands()
{
    namespace c = command;
    // Looked up at each call and not stored, since m_current changes with every switch of service;
    // a null result means there is no page for it.
    const auto page = [this] { return Page(m_current); };
    const auto hasPage = [page] { return page() != nullptr; };
    // Returns a handler bound to one action. The page is tested again inside it, so a call without
    // a page does nothing.
    const auto action = [page](BrowserSeite::Aktion aktion) {
        return [page, aktion] {
            if (BrowserSeite* shown = page())
                shown->Trigger(aktion);
        };
    };
    m_commands.Add(c::Close, {.run = [this] { CloseFile(true); }});
    m_commands.Add(c::SearchServices, {.run = [this] { OnSearchInInternet(); }});
    m_commands.Add(c::FirstService, {.run = [this] { OnFirstService(); },
                                     .enabled = [this] { return Count() > 0; }});
    m_commands.Add(c::PreviousService, {.run = [this] { OnPreviousService(); },
                                        .enabled = [this] { return m_current > 0; }});
    // With 5 services, m_current 4 gives 5 < 5, so Next is off on the last one; Previous is off at
    // 0.
    m_commands.Add(c::NextService, {.run = [this] { OnNextService(); },
                                    .enabled = [this] { return m_current + 1 < Count(); }});
    m_commands.Add(c::LastService,
                   {.run = [this] { OnLastService(); }, .enabled = [this] { return Count() > 0; }});
    // All kGoToServices ids are registered whatever the number of services now, and those at or
    // beyond Count() are merely disabled, so a changed list needs no new registration. Each
    // handler holds its own copy of k.
    for (int k = 0; k < c::kGoToServices; ++k) {
        m_commands.Add(c::GoToService.id + k, {.run = [this, k] { ShowService(k); },
                                               .enabled = [this, k] { return k < Count(); },
                                               .checked = [this, k] { return k == m_current; }});
    }
    m_commands.Add(c::PageSaveAs, {.run = [this] { OnSaveAs(); }, .enabled = hasPage});
    m_commands.Add(c::AssignLink, {.run = [this] { OnAssignLink(); },
                                   .enabled = [this] { return MayAssignLink(); },
                                   .needs = Right::Add});
    m_commands.Add(c::PagePrint, {.run = [this] { OnPrint(); }, .enabled = hasPage});
    // The switch belongs to the plug-in and so applies to the pages of all internet windows.
    // Asking for the tick already calls Fabrik, which loads the plug-in if that has not been
    // tried; without a factory the tick stays off and the command does nothing.
    m_commands.Add(c::Offline, {.run =
                                    [] {
                                        if (BrowserFabrik* fabrik = BrowserLader::Fabrik())
                                            fabrik->SetOffline(!fabrik->Offline());
                                    },
                                .checked =
                                    [] {
                                        BrowserFabrik* fabrik = BrowserLader::Fabrik();
                                        return fabrik && fabrik->Offline();
                                    }});
    m_commands.Add(c::PageCut, {.run = action(BrowserSeite::Aktion::Cut), .enabled = hasPage});
    m_commands.Add(c::PageCopy, {.run = action(BrowserSeite::Aktion::Copy), .enabled = hasPage});
    m_commands.Add(c::PagePaste, {.run = action(BrowserSeite::Aktion::Paste), .enabled = hasPage});
    m_commands.Add(c::PageSelectAll,
                   {.run = action(BrowserSeite::Aktion::SelectAll), .enabled = hasPage});
    m_commands.Add(c::PageBack, {.run = action(BrowserSeite::Aktion::Back),
                                 .enabled = [page] { return page() && page()->CanGoBack(); }});
    m_commands.Add(c::PageForward,
                   {.run = action(BrowserSeite::Aktion::Forward),
                    .enabled = [page] { return page() && page()->CanGoForward(); }});
    // The start page of a service is its search.
    m_commands.Add(c::PageHome, {.run =
                                     [this] {
                                         // Loads the address kept for the service instead of
                                         // stepping back through the history, so it works however
                                         // far the user has followed links.
                                         if (BrowserSeite* shown = Page(m_current))
                                             shown->Load(m_urls.value(m_current));
                                     },
                                 .enabled = hasPage});
    // Stop goes to the pages of all services in this window, since those not shown may still be
    // loading; the other page commands act on the shown one only.
    m_commands.Add(c::PageStop, {.run =
                                     [this] {
                                         for (const auto& each : m_pages)
                                             each->Trigger(BrowserSeite::Aktion::Stop);
                                     },
                                 .enabled = hasPage});
    m_commands.Add(c::PageReload,
                   {.run = action(BrowserSeite::Aktion::Reload), .enabled = hasPage});
}

// Tells whether the shown page can be linked to the address record the window was opened for. It
// serves as the command's enabled test and is asked twice more in OnAssignLink, before and after
// the source is read.
bool InternetDoc::MayAssignLink() const
{
    if (!m_owner || !Page(m_current) || !SeitenVerknuepfung::HasLinker())
        return false;
    // The owner is looked for among the open documents by its address before its mode is asked, so
    // a document no longer listed ends the test here.
    const std::vector<Document*>& open = Documents::All();
    if (std::find(open.begin(), open.end(), static_cast<Document*>(m_owner.data())) == open.end())
        return false;
    const FensterDoc::Mode mode = m_owner->OperationMode();
    if (mode == FensterDoc::Mode::Criteria || mode == FensterDoc::Mode::LongRun)
        return false;
    // A new or duplicated record is accepted even with number 0; in the remaining modes the
    // owner's number must be set. Number 0 in Mode::New passes, number 0 while a stored record is
    // shown does not.
    return mode == FensterDoc::Mode::New || mode == FensterDoc::Mode::Duplicate ||
           m_ownerNumber != 0;
}

void InternetDoc::OnAssignLink()
{
    if (!MayAssignLink()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // MayAssignLink has just returned true, which includes that this page exists, so it is used
    // without a further test.
    BrowserSeite* page = Page(m_current);
    if (page->Url().isEmpty()) {
        ShowMessageById(text::DocumentEmpty);
        return;
    }
    // The source arrives from the browser later; the window may have closed by then.
    page->ReadSource([window = QPointer<InternetDoc>(this), page](const QString& source) {
        // The window is tested first, as the other tests need it. The captured page is only
        // compared until it proves to be the one still shown; if the user has moved to another
        // service or the record can no longer take a link, the request is dropped without a
        // message.
        if (!window || window->Page(window->Current()) != page || !window->MayAssignLink())
            return;
        if (source.isEmpty()) {
            ShowMessageById(text::SourceUnreadable, Buttons::Ok, Icon::Error);
            return;
        }
        // The source only proves that the page could be read; it is not passed on. Title and
        // address are taken now, so they are those of the page at the time the source arrives.
        SeitenVerknuepfung::AssignLink(window, *window->Owner(), window->OwnerNumber(),
                                       page->Title(), page->Url());
    });
}

void InternetDoc::OnSaveAs()
{
    BrowserSeite* page = Page(m_current);
    if (!page)
        return;
    // A name typed without an extension is saved as a web page, which the dialog then checks
    // against an existing file like any other name: the program's own save dialog, which asks
    // as every other one does.
    LFileDialog dialog(false, PreviewKind::None, {}, QStringLiteral("htm"), {},
                       {text::PageSaveAsFilter.Str()}, this);
    dialog.setWindowTitle(text::PageSaveAsTitle);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    // Noted before the save starts, because afterwards a file of that name no longer tells whether
    // it was there before.
    const bool existed = QFileInfo(path).isFile();
    // The callback holds copies of the path and the flag and not the window, so a failure can
    // still be reported after this method has returned or the window has closed.
    page->SaveAs(path, [path, existed](bool ok) {
        if (!ok)
            ShowPageSaveFailure(path, existed);
    });
}

void InternetDoc::OnPrint()
{
    BrowserSeite* page = Page(m_current);
    if (!page)
        return;
    // The page goes to the printer set up without asking; with no printer installed, only the
    // name of the PDF file is asked for.
    QPrinter& printer = ApplicationPrinter::Printer();
    // The choice is offered only when no printer is installed; cancelling it ends the command
    // before anything is printed.
    if (!PrinterChoice::HasPrinter() && !PrinterChoice::Choose(printer, this))
        return;
    // Success is silent; a failed print gives the general refusal feedback.
    page->Print(printer, [](bool ok) {
        if (!ok)
            ErrorFeedback(Refusal::NotPossible);
    });
}

void InstallInternet()
{
    // InstallMenus guards itself, but a second AddExtension would register the address window's
    // commands twice, so the whole installation runs once per program run.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    InstallMenus();
    FensterDoc::AddExtension(InstallInAddressWindow);
}
