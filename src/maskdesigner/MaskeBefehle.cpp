// The mask designer's menu and tool bar and the handlers of its object and document commands.

#include "addressfile/mask/MaskTable.h"
#include "foundation/LWaitCursor.h"
#include "foundation/Messages.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "maskdesigner/FeldEigenschaftenDialog.h"
#include "maskdesigner/FeldReihenfolgeDialog.h"
#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "maskdesigner/MaskenAufbau.h"
#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "resources/commands/Application.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Editing.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Designer.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/NewFile.h"
#include "shell/Session.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"

#include <QDockWidget>
#include <QFile>
#include <QFileInfo>

namespace {

const Text kMenuEdit{0, u"&Bearbeiten"};

// Ties an insert command to the kind of object it places. The command is held by pointer and not
// owned, so it must refer to a constant that lives as long as the table.
struct Tool
{
    const Command* command;
    MaskKind kind;
};
// One table feeds two places: the order here is the order at the top of the object menu, and
// InstallCommands registers a command per row. A new kind needs a row here, while its tool bar
// button is listed separately in BuildDesignerMenu.
const Tool kTools[] = {
    {&command::InsertEdit, MaskKind::Edit},
    {&command::InsertMultiLine, MaskKind::MultiLineEdit},
    {&command::InsertComboBox, MaskKind::ComboBox},
    {&command::InsertListBox, MaskKind::ListBox},
    {&command::InsertCheckBox, MaskKind::CheckBox},
    {&command::InsertAddressNumber, MaskKind::AddressNumber},
    {&command::InsertLabel, MaskKind::Label},
    {&command::InsertGroup, MaskKind::GroupFrame},
    {&command::InsertPicture, MaskKind::Picture},
    {&command::InsertPictureField, MaskKind::PictureField},
};

void BuildDesignerMenu()
{
    MenuModel& model = Menus::Model(DocumentKind::MaskDesigner);
    // The model is shared by all designer documents, and InstallCommands comes here for each of
    // them. Once the menus are filled, later calls leave them and the tool bar as they are.
    if (!model.Popups().empty())
        return;
    using E = MenuEntry;
    namespace c = command;
    std::vector<MenuEntry> objects;
    for (const Tool& tool : kTools)
        objects.push_back(E::Item(*tool.command));
    objects.insert(objects.end(),
                   {E::Separator(), E::Item(c::NewCard), E::Separator(), E::Item(c::DesignerDelete),
                    E::Separator(), E::Item(c::BringToFront), E::Item(c::SendToBack),
                    E::Separator(), E::Item(c::FieldProperties), E::Item(c::FieldOrder)});
    // The two entries are taken by index below, so FormatMenus has to return at least two.
    const std::vector<MenuEntry> formats = MaskeDesignerDoc::FormatMenus();
    model = MenuModel({
        E::Submenu(text::MenuFile, QStringLiteral("Datei"),
                   {E::Item(c::SaveMask), E::Item(c::RevertMask), E::Item(c::MaskTemplate),
                    E::Separator(), E::Item(c::SecondaryDialog), E::Separator(), E::Item(c::Close),
                    E::Separator(), E::Anchor(QStringLiteral("Datei.Ende")), E::Item(c::Exit)}),
        E::Submenu(kMenuEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::Undo), E::Item(c::Redo), E::Separator(), E::Item(c::DesignerCut),
                    E::Item(c::DesignerCopy), E::Item(c::DesignerPaste), E::Separator(),
                    E::Item(c::DesignerSelectAll), E::Anchor(QStringLiteral("Bearbeiten.Ende"))}),
        E::Submenu(text::MenuView, QStringLiteral("Ansicht"),
                   {E::Submenu(text::MenuToolBars, QStringLiteral("Ansicht.Symbolleiste"),
                               {E::Item(c::StandardToolBar), E::Item(c::FormatToolBar)}),
                    E::Item(c::StatusBar), E::Separator(), E::Item(c::PropertyBar)}),
        E::Submenu(text::MenuObject, QStringLiteral("Objekt"), std::move(objects)),
        formats[0],
        formats[1],
        E::Submenu(text::MenuExtras, QStringLiteral("Extras"),
                   {E::Item(c::MaskBackground), E::Item(c::MaskPassword), E::Item(c::MaskGrid),
                    E::Separator(), E::Item(c::ToggleUndo),
                    E::Anchor(QStringLiteral("Extras.Ende"))}),
        WindowMenu(),
        HelpMenu(),
    });
    // The tools that shape the selection's text stand in its window's format bar.
    Menus::ToolBar(DocumentKind::MaskDesigner) = {
        c::Close,          Menus::kSeparator,
        c::MaskTemplate,   c::SecondaryDialog,
        Menus::kSeparator, c::SaveMask,
        c::RevertMask,     Menus::kSeparator,
        c::Undo,           c::Redo,
        Menus::kSeparator, c::DesignerCut,
        c::DesignerCopy,   c::DesignerPaste,
        Menus::kSeparator, c::NewCard,
        c::InsertEdit,     c::InsertMultiLine,
        c::InsertComboBox, c::InsertListBox,
        c::InsertCheckBox, c::InsertPictureField,
        Menus::kSeparator, c::InsertLabel,
        c::InsertGroup,    c::InsertPicture,
        Menus::kSeparator, c::SnapToGrid,
        c::BlockLeft,      c::BlockWidth,
        c::BlockRight,     c::BlockTop,
        c::BlockHeight,    c::BlockBottom,
        Menus::kSeparator, c::FieldProperties,
        c::FieldOrder,     c::MaskBackground,
    };
    // Where the screen is too narrow (at 200 %), the block alignment and the mask's dialogs go on
    // in a second row.
    Menus::SecondRowFrom(DocumentKind::MaskDesigner) = c::SnapToGrid.id;
}

} // namespace

// Registers what the menu and tool bar entries do for this document. The menus are built once for
// all designers, whereas the handlers capture this document and read its members when they run, so
// the enabled and checked states follow the current content.
void MaskeDesignerDoc::InstallCommands()
{
    BuildDesignerMenu();
    InstallBaseCommands();
    InstallFormatBarCommand();
    InstallFormatCommands();
    InstallDialogCommands();
    namespace c = command;
    // Every command first takes over what the in-place editor holds.
    const auto edited = [this](void (MaskeDesignerDoc::*handler)()) {
        // The handler pointer is copied into the inner lambda because that lambda is run long
        // after this function has returned. Text from the in-place editor is taken over first, so
        // that a save, copy or delete works on content that includes it.
        return [this, handler] {
            if (m_view)
                m_view->EndInPlaceEdit(true);
            // -1 stands for no insert tool. Running a wrapped command therefore also disarms a
            // tool that was chosen but not yet used.
            m_insertTool = -1;
            (this->*handler)();
        };
    };
    const auto changed = [this] { return m_changed; };
    m_commands.Add(c::SaveMask, {.run = edited(&MaskeDesignerDoc::OnSave), .enabled = changed});
    // Revert does not use the common wrapper: it ends in-place editing with false instead of true,
    // since text still being typed has no place in a mask that is about to be reloaded.
    m_commands.Add(c::RevertMask, {.run =
                                       [this] {
                                           if (m_view)
                                               m_view->EndInPlaceEdit(false);
                                           m_insertTool = -1;
                                           OnRevert();
                                       },
                                   .enabled = changed});
    m_commands.Add(c::MaskTemplate, {.run = edited(&MaskeDesignerDoc::OnTemplate)});
    m_commands.Add(c::SecondaryDialog, {.run = edited(&MaskeDesignerDoc::OnSwitchDialog),
                                        .checked = [this] { return m_dialogMode; }});
    // Both close commands go straight to CloseDesigner, without the wrapper, so nothing is done
    // here about the in-place editor or the insert tool.
    m_commands.Add(c::Close, {.run = [this] { CloseDesigner(true); }});
    m_commands.Add(c::CloseWindow, {.run = [this] { CloseDesigner(true); }});
    // Delete has no enabled condition because it also has a meaning without a current object: it
    // then offers to delete the card or, in dialog mode, the whole dialog.
    m_commands.Add(c::DesignerDelete, {.run = edited(&MaskeDesignerDoc::OnDelete)});
    // The property bar is shown or hidden at once; in-place editing goes on.
    const auto propertyBar = [this] {
        // The bar is looked up by its object name at every use, so the name must match the one
        // given to the dock widget. The result is null without a window or without the bar, and
        // the command is then disabled.
        return Window() ? Window()->findChild<QDockWidget*>(QStringLiteral("Eigenschaften"))
                        : nullptr;
    };
    m_commands.Add(c::PropertyBar, {.run =
                                        [propertyBar] {
                                            if (QDockWidget* bar = propertyBar())
                                                bar->setVisible(!bar->isVisible());
                                        },
                                    .enabled = [propertyBar] { return propertyBar() != nullptr; },
                                    .checked =
                                        [propertyBar] {
                                            const QDockWidget* bar = propertyBar();
                                            return bar && bar->isVisible();
                                        }});
    // The condition looks at the objects of all cards, while OnSelectAll marks those of the
    // current card. The command is thus also enabled on an empty card when another card holds an
    // object.
    m_commands.Add(c::DesignerSelectAll,
                   {.run = edited(&MaskeDesignerDoc::OnSelectAll),
                    .enabled = [this] { return !m_content.objects.empty(); }});
    const auto selection = [this] {
        return MaskeBearbeitung::CountSelected(m_content, m_currentCard) > 0;
    };
    m_commands.Add(c::DesignerCopy,
                   {.run = edited(&MaskeDesignerDoc::OnCopy), .enabled = selection});
    m_commands.Add(c::DesignerCut, {.run = edited(&MaskeDesignerDoc::OnCut), .enabled = selection});
    // The object limit counts the whole mask, not the current card. One object below kMaxObjects
    // still enables the command, however many objects the clipboard holds.
    m_commands.Add(c::DesignerPaste, {.run = edited(&MaskeDesignerDoc::OnPaste), .enabled = [this] {
                                          return !ObjectClipboard().isEmpty() &&
                                                 int(m_content.objects.size()) <
                                                     MaskeInhalt::kMaxObjects;
                                      }});
    m_commands.Add(c::NewCard, {.run = edited(&MaskeDesignerDoc::OnNewCard), .enabled = [this] {
                                    return !m_dialogMode &&
                                           int(m_content.cards.size()) < MaskeInhalt::kMaxCards;
                                }});
    m_commands.Add(c::FieldProperties, {.run = edited(&MaskeDesignerDoc::OnFieldProperties),
                                        .enabled = [this] { return CanEditFieldProperties(); }});
    m_commands.Add(c::FieldOrder, {.run = edited(&MaskeDesignerDoc::OnFieldOrder),
                                   .enabled = [this] { return !m_content.objects.empty(); }});
    // The stacking commands ask for a current object, not for a selection, because they move
    // exactly that one object.
    const auto current = [this] { return CurrentObject() >= 0; };
    m_commands.Add(c::BringToFront,
                   {.run = edited(&MaskeDesignerDoc::OnBringToFront), .enabled = current});
    m_commands.Add(c::SendToBack,
                   {.run = edited(&MaskeDesignerDoc::OnSendToBack), .enabled = current});
    for (const Tool& tool : kTools) {
        // The kind is kept as an int so that m_insertTool can hold either a kind or -1 for none.
        const int kind = int(tool.kind);
        // Address number, picture field and picture can be inserted in the mask itself but not in
        // its dialog; the other tools work in both.
        const bool dialogToo = tool.kind != MaskKind::AddressNumber &&
                               tool.kind != MaskKind::PictureField &&
                               tool.kind != MaskKind::Picture;
        m_commands.Add(*tool.command,
                       {.run =
                            [this, kind] {
                                if (m_view)
                                    m_view->EndInPlaceEdit(true);
                                // This only arms the tool; no object is created yet. Choosing
                                // another tool replaces it, and choosing the same one again leaves
                                // it armed.
                                m_insertTool = kind;
                                Refresh();
                            },
                        .enabled = [this, dialogToo] { return dialogToo || !m_dialogMode; },
                        .checked = [this, kind] { return m_insertTool == kind; }});
    }
}

// What is deleted depends on the current object. With one, the selected objects of the card go;
// without one, it is the dialog in dialog mode and otherwise the current card. Each way asks
// first, and deleting objects or a card becomes an undo step, while deleting the dialog is written
// to the mask at once.
void MaskeDesignerDoc::OnDelete()
{
    const int current = CurrentObject();
    if (current < 0 && m_dialogMode) {
        OnDeleteDialog();
        return;
    }
    if (current < 0) {
        // A mask keeps at least one card, so the last one is refused before the question is asked.
        if (m_content.cards.size() < 2) {
            ErrorFeedback(Refusal::NotPossible);
            return;
        }
        if (ShowMessageById(text::DeleteCardQuestion, Buttons::YesNo, Icon::Question,
                            Answer::Yes) != Answer::Yes)
            return;
        const LWaitCursor wait;
        MaskeBearbeitung::DeselectAll(m_content, m_currentCard);
        if (!MaskeBearbeitung::DeleteCard(m_content, m_currentCard))
            return;
        // Later cards move down, so the same number now shows the following card. Only deleting
        // the last card needs the correction: with three cards and number 2 deleted, two remain
        // and min(2, 1) gives 1.
        m_currentCard = std::min(m_currentCard, int(m_content.cards.size()) - 1);
        RecordChange(text::StepDeleteCard);
        Refresh();
        return;
    }
    // Being current and being selected are separate marks, so a current object alone does not
    // prove that there is something to delete.
    const int selected = MaskeBearbeitung::CountSelected(m_content, m_currentCard);
    if (selected == 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // Buttons are checked before the question, so the user is not asked to confirm a deletion that
    // is then refused.
    if (RefuseButtons())
        return;
    if (ShowMessageById(selected == 1 ? text::DeleteField : text::DeleteObjects, Buttons::YesNo,
                        Icon::Question, Answer::Yes) != Answer::Yes)
        return;
    MaskeBearbeitung::DeleteSelectedObjects(m_content, m_currentCard);
    RecordChange(text::StepDelete);
    Refresh();
}

// Removes the dialog part from the mask. This cannot be undone: the result is stored immediately,
// and LoadPart then starts a new base state from the mask itself.
void MaskeDesignerDoc::OnDeleteDialog()
{
    if (ShowMessageById(text::DeleteDialogQuestion, Buttons::YesNo, Icon::Question, Answer::Yes) !=
        Answer::Yes)
        return;
    const LWaitCursor wait;
    // The mask is saved without its dialog at once; a failed write leaves it as it was.
    if (!StorePart({}, true))
        return;
    // The mode changes only after the store has succeeded, and before LoadPart, which reads it to
    // decide which part to load.
    m_dialogMode = false;
    ClearRedoList();
    LoadPart();
}

void MaskeDesignerDoc::OnSelectAll()
{
    if (m_content.objects.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    MaskeBearbeitung::SelectAll(m_content, m_currentCard);
    Refresh();
}

// Tells whether the selection holds a button of the dialog, and shows the message itself if so.
// One button is enough to refuse everything: with three edit fields and one button selected, none
// of the four is deleted. Outside dialog mode it returns false.
bool MaskeDesignerDoc::RefuseButtons()
{
    const bool buttons =
        m_dialogMode &&
        std::any_of(m_content.objects.begin(), m_content.objects.end(), [](const MaskeObjekt& o) {
            return o.selected && o.record.kind == MaskKind::Button;
        });
    if (buttons)
        ShowMessageById(text::ButtonsCannotBeDeleted);
    return buttons;
}

// Copying leaves the content unchanged, so no undo step is recorded. An empty text means nothing
// was selected, and the clipboard then keeps what it held.
void MaskeDesignerDoc::OnCopy()
{
    const QString text = MaskeBearbeitung::CopySelected(m_content, m_currentCard);
    if (text.isEmpty())
        ErrorFeedback(Refusal::NotPossible);
    else
        SetObjectClipboard(text);
    Refresh();
}

void MaskeDesignerDoc::OnCut()
{
    // The dialog's buttons stay, as Delete keeps them.
    if (MaskeBearbeitung::CountSelected(m_content, m_currentCard) == 0 || RefuseButtons()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The copy has to be taken before the deletion, because it is read from the selected objects.
    // Unlike Delete, Cut asks no question, as the objects can be pasted back.
    SetObjectClipboard(MaskeBearbeitung::CopySelected(m_content, m_currentCard));
    MaskeBearbeitung::DeleteSelectedObjects(m_content, m_currentCard);
    RecordChange(text::StepCut);
    Refresh();
}

void MaskeDesignerDoc::OnPaste()
{
    if (ObjectClipboard().isEmpty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const LWaitCursor wait;
    int refused = 0;
    const int pasted =
        MaskeBearbeitung::Paste(m_content, m_currentCard, ObjectClipboard(), refused);
    // The message appears once for each refused field, so three refused fields give three
    // messages. The fields that did fit are pasted all the same.
    for (int i = 0; i < refused; ++i)
        ShowMessageById(text::DistinctFieldLimit);
    // A paste that brought in nothing leaves no empty step in the undo list.
    if (pasted > 0)
        RecordChange(text::StepPaste);
    Refresh();
}

void MaskeDesignerDoc::OnNewCard()
{
    // The order of the two tests matters: AddCard changes the content when it succeeds, so it must
    // not be reached in dialog mode.
    if (m_dialogMode || !MaskeBearbeitung::AddCard(m_content)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The marks are cleared while m_currentCard still names the old card; after the next line they
    // would stay behind on a card no longer shown.
    MaskeBearbeitung::DeselectAll(m_content, m_currentCard);
    // The new card is at the end, so with three cards after adding its number is 2.
    m_currentCard = int(m_content.cards.size()) - 1;
    RecordChange(text::StepNewCard);
    Refresh();
}

void MaskeDesignerDoc::OnBringToFront()
{
    Restack(MaskeBearbeitung::BringToFront, text::StepToFront);
}

void MaskeDesignerDoc::OnSendToBack()
{
    Restack(MaskeBearbeitung::SendToBack, text::StepToBack);
}

// Shared course of both stacking commands; move is the rule function that does the work. It
// returns false when the object is already at that end, and then no undo step is recorded.
void MaskeDesignerDoc::Restack(bool (*move)(MaskeInhalt&, int), const Text& step)
{
    if (CurrentObject() < 0) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    if (move(m_content, m_currentCard))
        RecordChange(step);
    Refresh();
}

// Moves the current mark to the next or previous object. In-place editing ends first, with the
// typed text taken over, because the editor belongs to the object being left. If there is no other
// object, the selection stays as it is.
void MaskeDesignerDoc::SelectNext(bool forward)
{
    if (m_view)
        m_view->EndInPlaceEdit(true);
    const int next =
        MaskeBearbeitung::NextObject(m_content, m_currentCard, CurrentObject(), forward);
    if (next < 0)
        return;
    SelectObject(next);
}

// Rebuilds the content from the stored records, dropping whatever was changed since. Revert,
// switching and deleting the dialog all end here; callers must set m_dialogMode beforehand and
// settle what happens to unsaved changes, as nothing is asked here.
void MaskeDesignerDoc::LoadPart()
{
    m_content = MaskenAufbau::LoadMask(m_stored, {.dialog = m_dialogMode, .readOwner = true});
    m_currentCard = 0;
    // The base state is recorded after the content and card number are set, so undo cannot go back
    // beyond the freshly loaded part.
    RecordBaseState(text::StepOriginalDocument);
    MarkSaved();
    SetUnchanged();
    Refresh();
}

// Without changes it reloads without asking. The preset answer is No, unlike the deletion
// questions, which can mostly be undone.
void MaskeDesignerDoc::OnRevert()
{
    // Reverting empties the undo list too: the changes are only dropped when the user says so.
    if (m_changed && ShowMessageById(text::DiscardChanges, Buttons::YesNo, Icon::Question,
                                     Answer::No) != Answer::Yes)
        return;
    LoadPart();
}

// Changes to the mask and its dialog are not carried across the switch, since LoadPart reads the
// other part from the stored records. Yes saves first, No goes on and drops the changes, Cancel
// stays.
void MaskeDesignerDoc::OnSwitchDialog()
{
    if (m_changed) {
        const Answer answer = ShowMessageById(text::MaskChangedSave, Buttons::YesNoCancel,
                                              Icon::Question, Answer::Yes);
        // A save that fails keeps the designer where it is, with its changes.
        if (answer == Answer::Cancel || (answer == Answer::Yes && !SaveMask()))
            return;
    }
    const LWaitCursor wait;
    // LoadPart loads the part that m_dialogMode names, so the flag is turned over first.
    m_dialogMode = !m_dialogMode;
    LoadPart();
}

// Serves both as the enabled state of the command and as the check in OnFieldProperties, so the
// two cannot disagree.
bool MaskeDesignerDoc::CanEditFieldProperties() const
{
    const int current = CurrentObject();
    // This must come before the index is converted: -1 as std::size_t would be a huge index far
    // outside the objects.
    if (current < 0)
        return false;
    const MaskObject& record = m_content.objects[std::size_t(current)].record;
    const bool kind = record.kind == MaskKind::Edit || record.kind == MaskKind::MultiLineEdit ||
                      record.kind == MaskKind::ComboBox || record.kind == MaskKind::ListBox ||
                      (record.kind == MaskKind::AddressNumber && !m_dialogMode);
    // The kind alone is not enough: a record whose type is not 0 has no editable properties here,
    // even if it is an edit field.
    return kind && record.type == 0;
}

void MaskeDesignerDoc::OnFieldProperties()
{
    if (!CanEditFieldProperties()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    // The dialog receives the document itself and the object's index, and the result of exec is
    // not evaluated, so nothing is applied here after it closes.
    FeldEigenschaftenDialog dialog(*this, CurrentObject(), Window());
    dialog.exec();
}

void MaskeDesignerDoc::OnFieldOrder()
{
    if (m_content.objects.empty()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    FeldReihenfolgeDialog dialog(*this, Window());
    if (dialog.Count() == 0)
        ErrorFeedback(Refusal::NotPossible);
    dialog.exec();
}

// Lets the user choose a mask file and hands it to AdoptMaskFrom. The start folder is remembered
// per user.
void MaskeDesignerDoc::OnTemplate()
{
    Settings settings;
    const QString user = Session::Current().UserName();
    const QString folder = settings.String(user, u"LastFilesDirOpen");
    LFileDialog dialog(true, PreviewKind::None, LFileDialog::CheckStartFolder(folder), u"msk"_qs,
                       {}, {text::MaskFiles, text::AllFiles}, Window());
    dialog.setWindowTitle(text::TemplateDialogTitle);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.SelectedPath();
    // The filter for all files lets other types be chosen, so the suffix is checked again without
    // regard to case: "KUNDEN.MSK" passes, "kunden.txt" does not. A wrong suffix gets the same
    // message as a missing file.
    if (!QFileInfo::exists(path) ||
        QFileInfo(path).suffix().compare(u"msk", Qt::CaseInsensitive) != 0) {
        ShowMessageText(text::FileDoesNotExistColon.Str() + path);
        return;
    }
    // Remembered once the file has passed the check, whether or not the mask can then be adopted.
    // For "C:/Masken/a.msk" the value is "C:/Masken/".
    settings.SetValue(user, u"LastFilesDirOpen", QFileInfo(path).absolutePath() + u'/');
    AdoptMaskFrom(path);
}

// Replaces the content with that of another mask file, as one undoable step. Every failing path
// returns false before m_content is assigned, so the designer then keeps its mask unchanged.
bool MaskeDesignerDoc::AdoptMaskFrom(const QString& maskPath)
{
    // A template of the oldest layout is converted on a private copy, never in its own place.
    QString source = maskPath;
    const QString copy = TempFolder::Path() + QStringLiteral("/vorlage.msk");
    auto table = MaskTable::Open(source);
    // A mask cut short would be adopted without what it lost, unsaid.
    if (table && table->ReportIfIncomplete(text::MaskTemplateIncomplete))
        return false;
    if (table && table->Format() == MaskFormat::Oldest) {
        // The table lets go of the original before the file is copied; from here on only the copy
        // is opened.
        table.reset();
        // QFile::copy does not overwrite, so a copy left from an earlier run would make it fail.
        QFile::remove(copy);
        if (!QFile::copy(maskPath, copy)) {
            ShowMessageById(text::FileCopyFailed, Buttons::Ok, Icon::Error);
            return false;
        }
        source = copy;
        table = MaskTable::Open(source);
        // Conversion yields a new table or none; a null result is caught by the common check
        // below, together with a file that could not be opened.
        if (table)
            table = ConvertMaskTable(*table);
    }
    if (!table)
        return false;
    // The format is taken after a possible conversion, so it describes the layout the records are
    // actually read from, and before the table is closed.
    const MaskFormat format = table->Format();
    const auto records = table->Read();
    table->Close();
    // The records are in memory by now. The table is closed first because Windows does not delete
    // a file that is open in the usual way; without a copy, remove merely returns false.
    QFile::remove(copy);
    if (!records)
        return false;
    if (records->empty()) {
        ShowMessageById(text::FileIsEmpty);
        return false;
    }
    const LWaitCursor wait;
    MaskeInhalt adopted = MaskenAufbau::LoadMask(
        *records, {.format = format, .dialog = m_dialogMode, .takeOver = true});
    // Owner and password belong to the mask being edited, not to the template, so they are carried
    // over before the content is replaced.
    adopted.owner = m_content.owner;
    adopted.password = m_content.password;
    m_content = std::move(adopted);
    // The template may have fewer cards than the old mask, so the old card number might no longer
    // exist.
    m_currentCard = 0;
    RecordChange(text::StepMaskTemplate);
    Refresh();
    return true;
}
