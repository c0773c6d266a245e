/*
 * Fills the menu, tool bar and drop-down tables for the two merge windows and binds their commands
 * to the document and its view. BuildMenu lays out one document kind, choosing between letter and
 * e-mail commands by a single flag. InstallMergeCommands makes the same choice from the view, so
 * an entry shown in a window finds its handler in that document's command table. The handlers ask
 * for files where needed through the small dialog helpers, which report a cancelled dialog as an
 * empty path, and then hand the work to the view. The enabled and checked conditions are small
 * functions over the view's present state, so they follow the current page, range and letter
 * count.
 */
#include "wordprocessing/merge/MehrfachbriefBefehle.h"

#include "communication/EMailUebertragungDialog.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LDocumentFileDialog.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "foundation/progress/BusyState.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/commands/Merge.h"
#include "resources/commands/Records.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/Table.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/Application.h"
#include "resources/texts/Merge.h"
#include "resources/texts/WordProcessor.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"
#include "wordprocessing/dialogs/SeiteEinrichtenDialog.h"
#include "wordprocessing/dialogs/SuchenDialog.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/formats/FileFormat.h"
#include "wordprocessing/formats/VorlagenRecht.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/merge/MehrfachbriefDoc.h"
#include "wordprocessing/merge/MehrfachbriefFenster.h"
#include "wordprocessing/merge/MehrfachbriefZoomBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QUrl>

namespace {

using E = MenuEntry;
namespace c = command;

// The ampersand marks the letter that opens the menu from the keyboard: n here, e in the entry
// below. Letters within one menu level should differ.
const Text kMenuAttachments{0, u"A&nlagen"};
const Text kMenuGoTo{0, u"G&ehe zu"};
// The recent texts' anchor of the word processor, whose filler lists them here too.
const QString kRecentAnchor = QStringLiteral("Datei.ZuletztText");

// Lays out menus, tool bar, tool-bar widget and drop-down arrows of one kind and stores them in
// the tables of Menus. It names commands and holds no handlers; those come from
// InstallMergeCommands for each document.
void BuildMenu(DocumentKind kind)
{
    MenuModel& model = Menus::Model(kind);
    // A model that already has popups is left as it is, so a repeated call neither replaces the
    // menus nor touches the tool bar.
    if (!model.Popups().empty())
        return;
    // Each choice made by this flag has its twin in InstallMergeCommands, where the view's
    // Serial() decides. Change a pair in one place and the entry here stands for a command that
    // was never added there.
    const bool serial = kind == DocumentKind::SerialMail;
    std::vector<MenuEntry> file{E::Item(c::Close)};
    if (serial)
        file.insert(file.end(), std::initializer_list<MenuEntry>{E::Item(c::SendSerialEMail),
                                                                 E::Item(c::SendSerialAndAssign),
                                                                 E::Separator()});
    file.insert(file.end(),
                std::initializer_list<MenuEntry>{
                    E::Item(serial ? c::OpenSerialTemplate : c::OpenLetterTemplate), E::Separator(),
                    E::Item(c::SaveLetterAs),
                    E::Item(serial ? c::SaveAllEMails : c::SaveAllLetters),
                    E::Item(serial ? c::SaveAllEMailsAndAssign : c::SaveAllAndAssign),
                    E::Separator(), E::Item(c::TextPageSetup), E::Item(c::ListPreview),
                    E::Item(c::TextPrint), E::Item(serial ? c::PrintAllEMails : c::PrintAllLetters),
                    E::Anchor(kRecentAnchor), E::Separator(), E::Item(c::Exit)});
    std::vector<MenuEntry> popups{
        E::Submenu(text::MenuFile, QStringLiteral("Datei"), std::move(file)),
        E::Submenu(text::MenuWpEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::TextCopy), E::Item(c::TextSelectAll), E::Separator(),
                    E::Item(c::DeleteLetter), E::Separator(), E::Item(c::TextFind), E::Separator(),
                    E::Item(c::Refresh)}),
        E::Submenu(text::MenuView, QStringLiteral("Ansicht"),
                   {E::Item(c::ToolBar), E::Item(c::StatusBar), E::Separator(),
                    E::Submenu(kMenuGoTo, QStringLiteral("Ansicht.GeheZu"),
                               {E::Item(serial ? c::GoToEMails : c::GoToLetters),
                                E::Item(c::GoToAddressList), E::Separator(),
                                E::Item(c::FirstLetter), E::Item(c::PreviousLetter),
                                E::Item(c::NextLetter), E::Item(c::LastLetter)}),
                    E::Separator(), E::Item(c::ZoomOriginal), E::Item(c::ZoomIn),
                    E::Item(c::ZoomOut)}),
    };
    // Pushed here so that the attachments stand between the view menu and the communication,
    // window and help menus; the order of the pushes is the order in the menu bar.
    if (serial)
        popups.push_back(
            E::Submenu(kMenuAttachments, QStringLiteral("Anlagen"),
                       {E::Item(c::NewAttachment), E::Item(c::OpenAttachment),
                        E::Item(c::ExploreAttachment), E::Separator(), E::Item(c::AttachmentsAsZip),
                        E::Separator(), E::Item(c::OutboxSettings)}));
    popups.push_back(CommunicationMenu());
    popups.push_back(WindowMenu());
    popups.push_back(HelpMenu());
    model = MenuModel(std::move(popups));
    // The communication menu comes ready made from CommunicationMenu(), so the letters' send
    // commands are added to it by its key once the model exists. Before the assignment above there
    // would be no such popup to insert into.
    if (!serial)
        model.Insert(QStringLiteral("Kommunikation"),
                     {E::Separator(), E::Item(c::SendText), E::Item(c::SendTextZip),
                      E::Item(c::SendAllLetters), E::Item(c::SendAllLettersZip)});
    const Command separator = Menus::kSeparator;
    std::vector<Command> bar{c::Close};
    if (serial)
        bar.push_back(c::SendSerialEMail);
    bar.insert(bar.end(),
               std::initializer_list<Command>{
                   serial ? c::OpenSerialTemplate : c::OpenLetterTemplate, c::SaveLetterAs});
    if (!serial)
        bar.push_back(c::SendText);
    bar.insert(bar.end(), std::initializer_list<Command>{
                              separator, c::FavouritePrintDirect, c::ListPreview, separator,
                              c::TextCopy, c::DeleteLetter, c::Refresh, c::TextFind, separator,
                              c::FirstLetter, c::PreviousLetter, c::NextLetter, c::LastLetter,
                              separator, c::MergeZoomBox, c::ZoomIn, c::ZoomOut, c::ZoomOriginal});
    if (serial)
        bar.insert(bar.end(), std::initializer_list<Command>{separator, c::NewAttachment});
    Menus::ToolBar(kind) = std::move(bar);
    // The zoom box is a widget instead of a button, so the tool bar gets a factory under the
    // command's id. The box is given the parent passed in, which then owns it as Qt parents do.
    Menus::Widgets(kind)[c::MergeZoomBox.id] = [](QWidget* parent) {
        return new MehrfachbriefZoomBox(parent);
    };
    // These ids get an arrow beside their button. InstallMergeCommands gives the same commands a
    // dropDown handler, so an id added here needs one there too.
    Menus::DropDowns(kind).insert({c::SaveLetterAs.id, c::FavouritePrintDirect.id,
                                   serial ? c::SendSerialEMail.id : c::SendText.id});
}

// The arrow beside a tool-bar button: the commands of its kind, below the button.
std::function<void(const QRect&)> DropDownOf(std::vector<Command> items)
{
    // The list is moved into the returned function, because the caller's vector is gone by the
    // time the arrow is clicked. The menu is built anew on each click from the router's own
    // actions; QMenu does not take ownership of an action added this way, so they outlive this
    // local menu.
    return [items = std::move(items)](const QRect& button) {
        QMenu menu;
        CommandRouter& router = CommandRouter::Instance();
        for (const Command& item : items)
            menu.addAction(router.Action(item));
        // The states are brought up to date before the menu opens, so that its entries are greyed
        // and ticked for the present page and selection.
        router.UpdateStates();
        // QRect's bottom is the last row inside the rectangle, hence the one pixel more: a button
        // with top 10 and height 24 has its bottom at 33, and the menu starts at 34.
        menu.exec(button.bottomLeft() + QPoint(0, 1));
    };
}

// What a file dialog gave. An empty path means that nothing was chosen, and callers test the path
// alone; the format then stays 0.
struct Wahl
{
    QString path;
    int format = 0;
};

// `writesChosen` false: a save writes beside the chosen file, never into it, and asks itself
// about the files it would replace, so the dialog does not ask about the chosen one.
Wahl AskForFile(QWidget* parent, bool open, int type, bool templatesOnly,
                const QString& folder = {}, bool writesChosen = true)
{
    LTextFileDialog dialog(parent, open, type, false, templatesOnly);
    if (!open)
        PrepareSaveDialog(dialog);
    if (!writesChosen)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Without a folder the dialog keeps the one it starts in by itself.
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // A dialog confirmed without a path counts as cancelled, so callers have one case to test.
    if (!dialog.DoModal() || dialog.SelectedPath().isEmpty())
        return {};
    return {dialog.SelectedPath(), dialog.DocumentType()};
}

// Asks where the letters are saved: never under the template's name, and after a failed save
// the dialog offers the name and the format that failed.
Wahl AskForLettersFile(MehrfachbriefFenster& view)
{
    // One flag decides the format offered: the failed one after a failed save, otherwise Word. The
    // name needs no such choice, since an empty FailedSave() is passed on as it is.
    const bool failed = !view.FailedSave().isEmpty();
    LTextFileDialog dialog(&view, false,
                           failed ? view.FailedFormat() : static_cast<int>(FileFormat::Word));
    PrepareSaveDialog(
        dialog, [&view](const QString& path) { return view.MayTakeName(path); }, view.FailedSave());
    // The question before replacing a file is left to the view's SavedFileChanged in place of the
    // dialog's usual one.
    dialog.SetOwnReplaceQuestion(
        [&view](const QString& path) { return view.SavedFileChanged(path); });
    if (!dialog.DoModal() || dialog.SelectedPath().isEmpty())
        return {};
    return {dialog.SelectedPath(), dialog.DocumentType()};
}

// Asks for a file in the folder of a setting (a folder below the program folder when none is
// stored), which is made when missing and stored, so that a default is kept on first use. The
// files are saved one by one under numbered names beside the chosen one.
Wahl AskInStoredFolder(QWidget* parent, QStringView section, QStringView name, const Text& fallback,
                       int type)
{
    Settings settings;
    QString folder = settings.String(section, name);
    // A setting of blanks counts as none. The fallback is joined to the program folder, so a text
    // "Briefe" would give the folder Briefe below it.
    if (folder.trimmed().isEmpty())
        folder = QDir(ProgramFolder::Path()).filePath(fallback.Str());
    // Made before the dialog is opened, so that the dialog can start in it.
    QDir().mkpath(folder);
    const Wahl wahl = AskForFile(parent, false, type, false, folder, false);
    // Stores the folder the dialog was opened in, also after a cancel. Moving to another folder
    // within the dialog does not alter the setting; wahl.path alone carries that choice.
    settings.SetValue(section, name, QDir::toNativeSeparators(folder));
    return wahl;
}

} // namespace

// Needs to run before a merge window shows its menus. A second call does no harm, since BuildMenu
// skips a kind whose model is filled.
void BuildMergeMenus()
{
    BuildMenu(DocumentKind::MailMerge);
    BuildMenu(DocumentKind::SerialMail);
}

// Adds the handlers to the document's own command table. They hold references to the document, its
// view and its editor, so they may run only while these exist. Whether the window is for serial
// e-mail is read once here and fixes which commands are added.
void InstallMergeCommands(MehrfachbriefDoc& doc)
{
    CommandTable& t = doc.Commands();
    MehrfachbriefFenster& v = doc.View();
    const bool serial = v.Serial();
    // Weaker than the range condition below: a merge of the current record only, with its one
    // letter, still passes here. Saving with assignment therefore works for a single letter, while
    // printing all is greyed.
    const auto letters = [&v] { return v.Merge().Count() > 0; };
    const auto onLetter = [&v] { return v.Page() == MehrfachbriefFenster::BriefSeite; };
    // A mail merge of the current record only has no other letter to go to.
    const auto range = [&v] {
        return v.Range() != Datenbereich::Aktueller && v.Merge().Count() > 0;
    };
    // Both close commands share this handler. It passes true, unlike the refresh below, which
    // closes with false.
    const auto close = [&doc] { doc.CloseFile(true); };
    t.Add(c::Close, {.run = close});
    t.Add(c::CloseWindow, {.run = close});

    // The dialog opens in the folder of the template now in use and offers templates only. A
    // cancel leaves the present template in place.
    t.Add(serial ? c::OpenSerialTemplate : c::OpenLetterTemplate, {.run = [&v] {
              const Wahl wahl = AskForFile(&v, true, static_cast<int>(FileFormat::Brief), true,
                                           QFileInfo(v.Merge().Vorlage()).absolutePath());
              if (!wahl.path.isEmpty())
                  v.SwitchTemplate(wahl.path);
          }});
    // The recent texts take a run of consecutive ids, RecentText.id up to RecentText.id +
    // kRecentTexts - 1. Each handler keeps its own n by value, since the loop variable is gone
    // when the command runs.
    for (int n = 0; n < c::kRecentTexts; ++n)
        t.Add(c::RecentText.id + n, {.run = [&v, n] {
                  const QStringList files = TextverarbeitungDoc::RecentFiles();
                  // The list is read when the command runs and may be shorter than the number of
                  // commands: with three files, n = 3 finds no entry and does nothing.
                  if (n >= files.size())
                      return;
                  // A file gone since it was listed is reported with its path, and the window
                  // keeps its present template.
                  if (!QFileInfo(files[n]).isFile()) {
                      ShowMessageText(text::FileDoesNotExistColon.Str() +
                                          QDir::toNativeSeparators(files[n]),
                                      Buttons::Ok, Icon::Error);
                      return;
                  }
                  v.SwitchTemplate(files[n]);
              }});

    t.Add(c::SaveLetterAs,
          {.run =
               [&v] {
                   const Wahl wahl = AskForLettersFile(v);
                   if (!wahl.path.isEmpty())
                       v.SaveLetter(wahl.path, wahl.format);
               },
           .dropDown = DropDownOf({c::SaveLetterAs, serial ? c::SaveAllEMails : c::SaveAllLetters,
                                   serial ? c::SaveAllEMailsAndAssign : c::SaveAllAndAssign})});
    t.Add(serial ? c::SaveAllEMails : c::SaveAllLetters, {.run = [&v] {
              const Wahl wahl = AskForLettersFile(v);
              if (!wahl.path.isEmpty())
                  v.SaveAll(wahl.path, wahl.format);
          }});
    // Unlike the plain saves above, this one asks in its own stored folder, needs the right to
    // change and is greyed without letters. A format that is not above 0 is replaced by Word, so
    // the view is handed a usable format.
    t.Add(serial ? c::SaveAllEMailsAndAssign : c::SaveAllAndAssign,
          {.run =
               [&v] {
                   const Wahl wahl =
                       AskInStoredFolder(&v, u"Briefe", u"BriefePfad", text::MergeLettersFolder,
                                         static_cast<int>(FileFormat::Word));
                   if (!wahl.path.isEmpty())
                       v.SaveAllAndAssign(wahl.path, wahl.format > 0
                                                         ? wahl.format
                                                         : static_cast<int>(FileFormat::Word));
               },
           .enabled = letters,
           .needs = Right::Change});
    // The letters hold their records' addresses: every way of printing them prints data.
    t.Add(serial ? c::PrintAllEMails : c::PrintAllLetters,
          {.run = [&v] { v.PrintAll(); }, .enabled = range, .needs = Right::Print});
    // The dialog starts from the shown letter's page. Its result is applied only after OK; a
    // cancel merely repaints the editor.
    t.Add(c::TextPageSetup, {.run = [&v] {
              SeiteEinrichtenDialog dialog(v.Letter().Seite(), &v);
              if (dialog.exec() == QDialog::Accepted)
                  v.SetPageSetup(dialog.Result());
              else
                  v.Editor().viewport()->update();
          }});
    // Print serves three commands: its first argument asks for the preview, its second prints
    // without asking. All three need the print right, the preview too.
    t.Add(c::TextPrint, {.run = [&v] { v.Print(false); }, .needs = Right::Print});
    // The tool bar's button prints on the program's printer without asking.
    t.Add(c::FavouritePrintDirect,
          {.run = [&v] { v.Print(false, true); },
           .dropDown = DropDownOf({c::TextPrint, serial ? c::PrintAllEMails : c::PrintAllLetters}),
           .needs = Right::Print});
    t.Add(c::ListPreview, {.run = [&v] { v.Print(true); }, .needs = Right::Print});
    // Two outcomes end the window: the refresh failed, or it succeeded and left no letter. The
    // message tells which, and closing comes last, so that the handler uses neither view nor
    // document afterwards.
    t.Add(c::Refresh, {.run = [&v, &doc] {
              const bool read = v.Refresh();
              if (read && v.Merge().Count() > 0)
                  return;
              ShowMessageById(read ? text::MergeNoLettersLeft : text::MergeRefreshFailed);
              doc.CloseFile(false);
          }});
    // The page is tested first: a selection left in the editor does not enable copying while the
    // address list is shown.
    t.Add(c::TextCopy,
          {.run = [&v] { v.Editor().Copy(); },
           .enabled = [&v,
                       onLetter] { return onLetter() && v.Editor().TextCursor().hasSelection(); }});
    t.Add(c::TextSelectAll, {.run = [&v] { v.SelectAll(); }});
    // At least one letter has to remain. On the letter page the shown one goes, so two letters are
    // enough. On the address page some rows must be selected, but not all: of five rows, one to
    // four may be deleted, five may not.
    t.Add(c::DeleteLetter, {.run = [&v] { v.DeleteSelected(); },
                            .enabled =
                                [&v, range] {
                                    if (!range() || v.Merge().Count() < 2)
                                        return false;
                                    if (v.Page() == MehrfachbriefFenster::BriefSeite)
                                        return true;
                                    const auto selected = v.SelectedLetters().size();
                                    return selected > 0 && int(selected) < v.RowCount();
                                }});
    // The dialog is shown without waiting, so the letter stays usable beside it. It must therefore
    // live on the heap and delete itself on closing; the view as its parent removes it if the
    // window goes first.
    t.Add(c::TextFind, {.run =
                            [&v] {
                                auto* find = new SuchenDialog(v.Editor(), false, &v);
                                find->setAttribute(Qt::WA_DeleteOnClose);
                                find->show();
                            },
                        .enabled = onLetter});

    // The two page commands tick themselves from the view's current page, so the mark also follows
    // a switch made elsewhere, such as the one after adding attachments.
    t.Add(serial ? c::GoToEMails : c::GoToLetters,
          {.run = [&v] { v.SwitchPage(MehrfachbriefFenster::BriefSeite); }, .checked = onLetter});
    t.Add(c::GoToAddressList,
          {.run = [&v] { v.SwitchPage(MehrfachbriefFenster::AdressenSeite); },
           .checked = [&v] { return v.Page() == MehrfachbriefFenster::AdressenSeite; }});
    // Navigate gets the command's place in the list: first 0, previous 1, next 2, last 3. The
    // capture n = step++ is evaluated as each handler is made, so each keeps its own number.
    // Reordering the list would change what the commands do.
    int step = 0;
    for (const Command& command : {c::FirstLetter, c::PreviousLetter, c::NextLetter, c::LastLetter})
        t.Add(command, {.run = [&v, n = step++] { v.Navigate(n); }, .enabled = range});

    TextEditor& e = v.Editor();
    // Ticked only when the zoom is free and exactly 100. A zoom that happens to be 100 in another
    // mode is not ticked, and choosing the command then makes it free.
    t.Add(c::ZoomOriginal, {.run =
                                [&e] {
                                    e.SetModus(TextEditor::ZoomModus::Frei);
                                    e.SetZoom(100);
                                },
                            .enabled = onLetter,
                            .checked =
                                [&e, onLetter] {
                                    return onLetter() && e.Modus() == TextEditor::ZoomModus::Frei &&
                                           e.Zoom() == 100;
                                }});
    // A step adds 25 and leaves any fitted mode for the free one. Above 375 it is refused with
    // feedback: 375 still goes to 400, while 376 would ask for 401. The enabled test compares with
    // MaxZoom instead, so the command can be enabled and yet refuse the step.
    t.Add(c::ZoomIn,
          {.run =
               [&e] {
                   if (e.Zoom() > 375)
                       return ErrorFeedback(Refusal::NotPossible);
                   e.SetModus(TextEditor::ZoomModus::Frei);
                   e.SetZoom(e.Zoom() + 25);
               },
           .enabled = [&e, onLetter] { return onLetter() && e.Zoom() < TextEditor::MaxZoom; }});
    // The counterpart downwards: 35 still goes to 10, while 34 would ask for 9 and is refused with
    // feedback.
    t.Add(c::ZoomOut,
          {.run =
               [&e] {
                   if (e.Zoom() < 35)
                       return ErrorFeedback(Refusal::NotPossible);
                   e.SetModus(TextEditor::ZoomModus::Frei);
                   e.SetZoom(e.Zoom() - 25);
               },
           .enabled = [&e, onLetter] { return onLetter() && e.Zoom() > TextEditor::MinZoom; }});

    // The letters' window ends here; what follows is added for serial e-mail only. SendLetter's
    // two flags span the four commands: the first sends all letters instead of one, the second
    // sends them zipped.
    if (!serial) {
        t.Add(c::SendText, {.run = [&v] { v.SendLetter(false, false); },
                            .dropDown = DropDownOf({c::SendText, c::SendTextZip, c::SendAllLetters,
                                                    c::SendAllLettersZip})});
        t.Add(c::SendTextZip, {.run = [&v] { v.SendLetter(false, true); }});
        t.Add(c::SendAllLetters, {.run = [&v] { v.SendLetter(true, false); }});
        t.Add(c::SendAllLettersZip, {.run = [&v] { v.SendLetter(true, true); }});
        return;
    }
    t.Add(c::SendSerialEMail,
          {.run = [&v] { v.SendSerial(); },
           .dropDown = DropDownOf({c::SendSerialEMail, c::SendSerialAndAssign})});
    // The path is what tells this from the plain sending above, which calls SendSerial without
    // one. The chosen format is not passed on.
    t.Add(c::SendSerialAndAssign, {.run =
                                       [&v] {
                                           // Tested before asking, so that with no letters neither
                                           // the folder is made nor its setting stored.
                                           if (v.Merge().Count() == 0)
                                               return;
                                           const Wahl wahl = AskInStoredFolder(
                                               &v, u"EMail", u"EMailPfad", text::EMailCopiesFolder,
                                               static_cast<int>(FileFormat::Html));
                                           if (!wahl.path.isEmpty())
                                               v.SendSerial(wahl.path);
                                       },
                                   .needs = Right::Change});
    // Adding, opening and exploring attachments wait until the program is no longer busy.
    const auto idle = [] { return !BusyState::Instance().IsBusy(); };
    t.Add(c::NewAttachment, {.run =
                                 [&v] {
                                     // Titled for what it chooses, in the documents'
                                     // folder last used.
                                     LDocumentFileDialog dialog(true, -1,
                                                                Session::Current().UserName(), &v);
                                     if (!dialog.DoModal())
                                         return;
                                     // Several files may be chosen at once, and each is added on
                                     // its own. The switch to the letter page follows once, and
                                     // not after a cancel.
                                     for (const QString& path : dialog.selectedFiles())
                                         v.AddAttachment(path);
                                     v.SwitchPage(MehrfachbriefFenster::BriefSeite);
                                 },
                             .enabled = idle});
    // The handler tests the path again although the command is greyed without a selection, and
    // gives the same feedback when the system cannot open the file.
    t.Add(c::OpenAttachment,
          {.run =
               [&v] {
                   const QString path = v.SelectedAttachment();
                   if (path.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
                       ErrorFeedback(Refusal::NotPossible);
               },
           .enabled =
               [&v, idle, onLetter] {
                   return idle() && onLetter() && !v.SelectedAttachment().isEmpty();
               }});
    // Opens the folder of the selected attachment. With none selected, or with the address list
    // shown, it falls back to the program folder, so it needs no selection to be enabled.
    t.Add(c::ExploreAttachment, {.run =
                                     [&v] {
                                         const QString path = v.SelectedAttachment();
                                         const QString folder =
                                             path.isEmpty() ||
                                                     v.Page() != MehrfachbriefFenster::BriefSeite
                                                 ? ProgramFolder::Path()
                                                 : QFileInfo(path).absolutePath();
                                         QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
                                     },
                                 .enabled = idle});
    // A switch, not an action: it turns the view's zip setting over and shows it as a tick.
    // Without attachments it is greyed but keeps its tick.
    t.Add(c::AttachmentsAsZip, {.run = [&v] { v.SetZip(!v.Zip()); },
                                .enabled = [&v] { return !v.Attachments().isEmpty(); },
                                .checked = [&v] { return v.Zip(); }});
    t.Add(c::OutboxSettings, {.run = [&v] { EMailUebertragungDialog(&v).exec(); }});
}
