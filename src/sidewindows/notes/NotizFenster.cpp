/*
 * Connects the notes editor with the record the document shows and with the document's command
 * table. As a record part it is filled, cleared and asked to store by the document; m_filling
 * separates that filling from the user's typing, and the editor's modified flag later decides
 * whether the notes are written back. Commands from the table and from the editor's context menu
 * meet in Run, which tests the state, brings the bar out and then inserts, sends, speaks or
 * prints. Install is the way in, as the constructor alone registers no commands.
 */
#include "sidewindows/notes/NotizFenster.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/EintragsListe.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "communication/SendEMail.h"
#include "foundation/LLocale.h"
#include "foundation/Messages.h"
#include "foundation/Speech.h"
#include "foundation/progress/BusyState.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Notes.h"
#include "resources/texts/SideWindows.h"
#include "shell/Session.h"
#include "sidewindows/hyperlink/HyperlinkDialog.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/textmodules/TextbausteinDialog.h"

#include <QDesktopServices>
#include <QTime>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The text of the first form field with the role that holds text; for e-mail (22) only one
// with "@".
QString RoleText(FensterView& view, int role)
{
    // A field that is blank, or has no "@" where role 22 needs one, does not end the search. With
    // two fields of role 22 holding "none" and "a@b", the second is returned.
    for (const FensterView::Field& field : view.Fields()) {
        if (field.edit->Role() != role)
            continue;
        const QString text = field.edit->Text().trimmed();
        if (!text.isEmpty() && (role != 22 || text.contains(u'@')))
            return text;
    }
    return {};
}

} // namespace

NotizFenster::NotizFenster(FensterDoc& doc)
    : QDockWidget(text::BarNotes, &doc.Frame())
    , m_doc(doc)
    , m_alive(&doc)
    , m_edit(new NotizEdit(doc, this))
{
    setObjectName(QStringLiteral("Notizen"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setWidget(m_edit);
    connect(m_edit, &QTextEdit::textChanged, this, &NotizFenster::OnTextChanged);
    connect(m_edit, &NotizEdit::CommandWanted, this, [this](int id) { Run(id); });
    // Registered last, when the editor that the record calls work on exists.
    doc.AddRecordPart(this);
}

NotizFenster::~NotizFenster()
{
    // m_doc is a reference and cannot tell whether its object still lives; the guarded pointer
    // turns null when the document is destroyed first.
    if (m_alive)
        m_doc.RemoveRecordPart(this);
}

NotizFenster* NotizFenster::Install(FensterDoc& doc)
{
    auto* bar = new NotizFenster(doc);
    doc.Frame().AddSideBar(bar);
    bar->InstallCommands();
    return bar;
}

void NotizFenster::ShowRecordPart(AdressTabelle& table)
{
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kNotes));
    // setPlainText emits textChanged, which without this flag would count as an edit by the user
    // and put the record into editing.
    m_filling = true;
    m_edit->setPlainText(memo ? WithoutTrailingWhite(cp1252::Decode(table.Record().Memo(*memo)))
                              : QString());
    // Without this, undo could bring the notes of the record shown before into this one.
    m_edit->document()->clearUndoRedoStacks();
    // StoreRecordPart relies on this flag: from here on it means that the user changed the notes
    // of this very record.
    m_edit->document()->setModified(false);
    m_edit->UpdateLinks();
    // Notes that could not be read show empty and take nothing typed, as the record takes no
    // change.
    m_edit->setReadOnly(m_doc.ShowsUnreadableMemo());
    m_filling = false;
}

void NotizFenster::ClearRecordPart()
{
    m_filling = true;
    m_edit->clear();
    // Lifts the lock that a record with unreadable notes may have left behind.
    m_edit->setReadOnly(false);
    m_edit->document()->clearUndoRedoStacks();
    m_edit->document()->setModified(false);
    m_filling = false;
}

// True means that nothing stands in the way of storing, also when there was nothing to write;
// false comes after a message about a character that cannot be stored.
bool NotizFenster::StoreRecordPart(AdressTabelle& table)
{
    const FensterDoc::Mode mode = m_doc.OperationMode();
    // A changed record gets the notes only when they were edited here: what another user wrote
    // meanwhile stays otherwise.
    const bool entering = mode == FensterDoc::Mode::New || mode == FensterDoc::Mode::Duplicate;
    // A new or duplicated record takes the notes even when they were not touched, since the
    // modified flag says nothing about what such a record still lacks.
    if (!entering && !m_edit->document()->isModified())
        return true;
    const auto memo = table.FieldIndex(QString::fromLatin1(SystemFields::kNotes));
    if (!memo)
        return true;
    // The same string must serve for encoding and for the message, because bad is an index into
    // it. With "→" at index 5, which Windows-1252 does not have, bad is 5 and the message shows
    // notes[5].
    const QString notes = WithoutTrailingWhite(m_edit->toPlainText());
    qsizetype bad = -1;
    const std::string bytes = cp1252::Encode(notes, &bad);
    if (bad >= 0) {
        ShowMessageText(
            QString(text::CharacterNotStorable.Str()).replace(QStringLiteral("%s"), notes[bad]),
            Buttons::Ok, Icon::Warning);
        // The bar has to be visible before it can take the focus.
        Reveal();
        m_edit->setFocus();
        return false;
    }
    table.Record().SetMemo(*memo, bytes);
    return true;
}

void NotizFenster::OnTextChanged()
{
    if (!m_filling)
        m_doc.OnSideWindowEdited();
}

void NotizFenster::Reveal()
{
    // The frame only offers a toggle, so calling it for a visible bar would hide it.
    if (!isVisible())
        m_doc.Frame().ToggleSideBar(this);
}

bool NotizFenster::Allowed() const
{
    return !BusyState::Instance().IsBusy() && m_doc.OperationMode() != FensterDoc::Mode::Criteria;
}

QString NotizFenster::Title() const
{
    // The trim removes the joining space when one part is missing: an empty role 1 and "Meier" in
    // role 2 give "Meier". Only when both are empty do roles 4 and 3 get their turn, and after
    // them the bar's own caption.
    QString name = (RoleText(m_doc.View(), 1) + u' ' + RoleText(m_doc.View(), 2)).trimmed();
    if (name.isEmpty())
        name = (RoleText(m_doc.View(), 4) + u' ' + RoleText(m_doc.View(), 3)).trimmed();
    return name.isEmpty() ? text::BarNotes.Str() : name;
}

void NotizFenster::InstallCommands()
{
    CommandTable& commands = m_doc.Commands();
    const auto allowed = [this] { return Allowed(); };
    // Notes of nothing but white space count as empty, as in the editor's context menu.
    const auto withNotes = [this] {
        return Allowed() && !m_edit->toPlainText().trimmed().isEmpty();
    };
    for (const Command* command : {&command::NotesTextModule, &command::NotesDate,
                                   &command::NotesTime, &command::NotesHyperlink}) {
        // The id is copied because the loop variable is gone by the time the command runs.
        commands.Add(*command, {.run = [this, id = command->id] { Run(id); },
                                .enabled = allowed,
                                .needs = Right::Change});
    }
    commands.Add(
        command::NotesUserName,
        {.run = [this] { Run(command::NotesUserName.id); },
         .enabled =
             [this] { return Allowed() && Session::Current().UserName() != QStringLiteral("@"); },
         .needs = Right::Change});
    commands.Add(command::NotesSend, {.run = [this] { Run(command::NotesSend.id); },
                                      .enabled = withNotes,
                                      .needs = Right::Export});
    commands.Add(command::NotesPreview, {.run = [this] { Run(command::NotesPreview.id); },
                                         .enabled = withNotes,
                                         .needs = Right::Print});
    commands.Add(command::NotesPrint, {.run = [this] { Run(command::NotesPrint.id); },
                                       .enabled = withNotes,
                                       .needs = Right::Print});
    // Captures by value: withNotes is a local of this method, while the table keeps the lambda
    // beyond it.
    commands.Add(command::NotesSpeak,
                 {.run = [this] { Run(command::NotesSpeak.id); },
                  .enabled = [=] { return withNotes() && Speech::Instance().IsActive(); }});
    // Does not go through Run or Allowed, so the bar can also be shown and hidden during a
    // criteria entry.
    commands.Add(command::ViewNotes,
                 {.run = [this] { m_doc.Frame().ToggleSideBar(this); },
                  .checked = [this] { return m_doc.Frame().IsSideBarShown(this); }});
}

void NotizFenster::Run(int id)
{
    // Tested again although the table has its enabled conditions, because CommandWanted from the
    // context menu arrives here without passing the table.
    if (!Allowed()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    Reveal();
    const QString user = Session::Current().UserName();
    if (id == command::NotesDate.id) {
        m_edit->InsertText(u'[' + LLocale::CurrentDateText() + QStringLiteral("] "));
    } else if (id == command::NotesTime.id) {
        // At five past two in the afternoon this gives "[14:05", the suffix and "] ". The closing
        // space lets typing go on directly. InsertText reports its own refusal, so its result is
        // not needed here.
        m_edit->InsertText(u'[' + QTime::currentTime().toString(u"hh:mm") + text::TimeSuffix.Str() +
                           QStringLiteral("] "));
    } else if (id == command::NotesUserName.id) {
        if (user != QStringLiteral("@"))
            m_edit->InsertText(u'[' + user + QStringLiteral("] "));
    } else if (id == command::NotesTextModule.id) {
        // Asked before the dialog opens; InsertText would refuse as well, but only after the user
        // had made a choice for nothing.
        if (!Session::Current().Has(Right::Change)) {
            ShowMessageById(text::NotAllowedToChange);
            return;
        }
        TextbausteinDialog dialog(TextbausteinDialog::Mode::Choose, window());
        if (dialog.Run() && !dialog.Chosen().isEmpty())
            m_edit->InsertText(dialog.Chosen());
    } else if (id == command::NotesHyperlink.id) {
        if (!Session::Current().Has(Right::Change)) {
            ShowMessageById(text::NotAllowedToChange);
            return;
        }
        HyperlinkDialog dialog(HyperlinkDialog::Mode::LinkOnly, window());
        if (dialog.exec() == QDialog::Accepted)
            m_edit->InsertText(dialog.Link() + u' ');
    } else if (id == command::NotesSend.id) {
        // Read before the question about saving, so what is sent is the text the user saw when
        // giving the command, whatever saving does to the editor.
        const QString notes = m_edit->toPlainText();
        if (notes.trimmed().isEmpty() || !m_doc.QuerySaveRecord())
            return;
        SendEMail(RoleText(m_doc.View(), 22), text::NotesSubject, notes, {}, false);
    } else if (id == command::NotesSpeak.id) {
        const QString notes = m_edit->toPlainText();
        if (!notes.trimmed().isEmpty() && m_doc.QuerySaveRecord())
            Speech::Instance().Say(notes);
    } else if (id == command::NotesPreview.id) {
        // Unlike sending and speaking, preview and print do not ask to save the record first.
        m_edit->PrintPreview(Title());
    } else if (id == command::NotesPrint.id) {
        m_edit->Print(Title());
    }
}
