/*
 * Puts the session's rights and the record's state in front of the ways text enters or leaves the
 * notes editor. Keys and menu entries lead to the checked methods, which refuse with a message or
 * an error signal and only then call the editor's own cut, copy or paste; those pass through the
 * three clipboard overrides, which also cover dragging. The editor does not carry out the
 * document's commands itself: it emits CommandWanted with the id, and the notes bar runs the
 * command and comes back through InsertText for text to be inserted.
 */
#include "sidewindows/notes/NotizEdit.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/fields/FieldKeys.h"
#include "foundation/MenuEntry.h"
#include "foundation/Messages.h"
#include "foundation/Speech.h"
#include "foundation/progress/BusyState.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/SideWindows.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/SideWindows.h"
#include "shell/Session.h"
#include "sidewindows/SideWindowRights.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

NotizEdit::NotizEdit(FensterDoc& doc, QWidget* parent)
    : LRichEditCtrl(parent)
    , m_doc(doc)
{
    setObjectName(QStringLiteral("Notizen"));
    SetDefaultFont();
    AddDefaultLinkPrefixes();
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
}

bool NotizEdit::RefusedHere()
{
    // The record refuses a change (said once for it); read-only, its notes could not be read.
    const bool refused = m_doc.RefusesTyping(-1);
    // RefusesTyping has already run at this point, so the record gets to state its refusal even
    // when the editor is read-only as well.
    return refused || isReadOnly();
}

bool NotizEdit::InsertText(const QString& text)
{
    if (!AllowedOrSay(Right::Change, text::NotAllowedToChange) || RefusedHere())
        return false;
    // The cursor is a copy, but its edits go into the shared document: a selection is replaced,
    // and textChanged reaches the notes bar, which reports the edit to the document.
    textCursor().insertText(text);
    UpdateLinks();
    return true;
}

void NotizEdit::CutChecked()
{
    // Cut takes the text out of the record and hands it on: both rights are needed.
    if (!AllowedOrSay(Right::Change, text::NotAllowedToChange) || RefusedHere())
        return;
    // Change was tested first, so a user who lacks both rights gets the message about changing,
    // not this one about cutting.
    if (!HasRight(Right::Export)) {
        ShowMessageById(text::NotAllowedToCut);
        return;
    }
    if (!textCursor().hasSelection()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    cut();
}

void NotizEdit::CopyChecked()
{
    if (!AllowedOrSay(Right::Export, text::NoRightToExport))
        return;
    if (!textCursor().hasSelection()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    copy();
}

void NotizEdit::PasteChecked()
{
    if (!AllowedOrSay(Right::Change, text::NotAllowedToChange) || RefusedHere())
        return;
    paste();
}

void NotizEdit::DeleteChecked()
{
    if (!AllowedOrSay(Right::Change, text::NotAllowedToChange) || RefusedHere())
        return;
    // Without a selection this removes nothing and gives no signal, unlike cut and copy.
    textCursor().removeSelectedText();
}

// Gives an empty object instead of null when the right is missing, as Qt's callers take over the
// result and use it. No message appears here; CutChecked and CopyChecked have spoken before they
// get this far.
QMimeData* NotizEdit::createMimeDataFromSelection() const
{
    // Copy, cut and dragging text out all come through here.
    if (!Session::Current().Has(Right::Export))
        return new QMimeData;
    return LRichEditCtrl::createMimeDataFromSelection();
}

// Qt asks this while a drag is still moving over the editor, so it answers from the right and the
// data alone and must not show a message.
bool NotizEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return Session::Current().Has(Right::Change) && source->hasText();
}

// Paste and drop both end here. A drop has passed none of the checked methods, so the right and
// the record's state are tested again.
void NotizEdit::insertFromMimeData(const QMimeData* source)
{
    if (!Session::Current().Has(Right::Change) || RefusedHere())
        return;
    LRichEditCtrl::insertFromMimeData(source);
}

void NotizEdit::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is dropped so that Ins and Del on the keypad work like the others. The
    // comparisons below are for equality: Ctrl+Shift+V leaves both flags in mods, ctrl is false
    // and the key does not paste.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        // Esc never closes anything here; Shift+Esc throws the edited record away.
        if (mods == Qt::ShiftModifier && m_doc.EditState() == FensterDoc::State::Edit)
            m_doc.OnRevertRecord();
        // Accepted even when nothing was reverted; otherwise the key would travel on to the parent
        // widgets.
        event->accept();
        return;
    }
    if ((ctrl && key == Qt::Key_X) || (mods == Qt::ShiftModifier && key == Qt::Key_Delete)) {
        CutChecked();
    } else if ((ctrl && (key == Qt::Key_C || key == Qt::Key_Insert))) {
        CopyChecked();
    } else if ((ctrl && key == Qt::Key_V) || (mods == Qt::ShiftModifier && key == Qt::Key_Insert)) {
        PasteChecked();
    } else if (ctrl && key == Qt::Key_B) {
        emit CommandWanted(command::NotesTextModule.id);
    } else if (FieldKeys::TypesNoText(*event)) {
        // A letter with Alt or Ctrl that no command took is no text of the notes.
    } else if (FieldKeys::ChangesValue(*event, FieldKeys::Kind::MultiLine) && RefusedHere()) {
    } else {
        // The branches above are tried in order, and RefusedHere is asked only for a key that
        // would change the text, so moving the cursor in a locked record brings no message. The
        // base class decides itself whether it accepts the event, hence the return before accept.
        LRichEditCtrl::keyPressEvent(event);
        return;
    }
    event->accept();
}

void NotizEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (BusyState::Instance().IsBusy() || m_doc.OperationMode() == FensterDoc::Mode::Criteria) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    const Session& session = Session::Current();
    const bool change = session.Has(Right::Change);
    const bool selected = textCursor().hasSelection();
    const bool empty = toPlainText().trimmed().isEmpty();
    QMenu menu(this);
    auto add = [&](const Command& command, bool enabled, auto run) {
        return AddMenuEntry(menu, command, enabled, this, run);
    };
    // For entries that the notes bar carries out. The id is copied into the lambda, and the keys,
    // where the command has some, are shown beside the entry.
    auto addCommand = [&](const Command& command, bool enabled) {
        QAction* action =
            add(command, enabled, [this, id = command.id] { emit CommandWanted(id); });
        if (command.keys)
            action->setShortcut(QKeySequence(QString::fromLatin1(command.keys)));
    };
    // Undo is the one changing entry without a checked method behind it, so its right is decided
    // here alone.
    add(command::FieldUndo, document()->isUndoAvailable() && change, [this] { undo(); });
    menu.addSeparator();
    add(command::FieldCut, change && selected && session.Has(Right::Export),
        [this] { CutChecked(); });
    add(command::FieldCopy, selected && session.Has(Right::Export), [this] { CopyChecked(); });
    // A clipboard that holds nothing may have no data at all.
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    add(command::FieldPaste, change && copied && copied->hasText(), [this] { PasteChecked(); });
    addCommand(command::NotesTextModule, change);
    add(command::FieldDelete, change && selected, [this] { DeleteChecked(); });
    menu.addSeparator();
    add(command::FieldSelectAll, !empty, [this] { selectAll(); });
    menu.addSeparator();
    addCommand(command::NotesDate, change);
    addCommand(command::NotesTime, change);
    addCommand(command::NotesUserName, change && session.UserName() != QStringLiteral("@"));
    addCommand(command::NotesHyperlink, change);
    menu.addSeparator();
    addCommand(command::NotesSend, !empty && session.Has(Right::Export));
    addCommand(command::NotesPreview, !empty && session.Has(Right::Print));
    addCommand(command::NotesPrint, !empty && session.Has(Right::Print));
    menu.addSeparator();
    addCommand(command::NotesSpeak, !empty && Speech::Instance().IsActive());
    menu.exec(event->globalPos());
}
