/*
 * Connects the commands and page events that bring content into the text with the functions that
 * insert it. The insertions share one path: take the editor's cursor, let a helper change the text
 * through it, then give the cursor back so that the caret follows. Placeholder commands pass
 * MayInsertPlaceholder twice, once to be enabled and again when they run.
 */
#include "wordprocessing/frame/TextInhalt.h"

#include "foundation/Messages.h"
#include "foundation/filedialogs/LPictureFileDialog.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/WordProcessor.h"
#include "shell/commands/CommandRouter.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/frame/TextverarbeitungRahmen.h"
#include "wordprocessing/links/TextLinks.h"
#include "wordprocessing/merge/Feldauswahl.h"
#include "wordprocessing/merge/Platzhalter.h"

#include <QDir>
#include <QToolButton>

namespace {

using Modus = TextverarbeitungDoc::Modus;

// Null while the document has no frame, so callers check it before use.
TextEditor* EditorOf(TextverarbeitungDoc& doc)
{
    return doc.Frame() ? &doc.Frame()->Editor() : nullptr;
}

// Placeholders belong to templates, and to their body.
bool MayInsertPlaceholder(TextverarbeitungDoc& doc)
{
    const TextEditor* editor = EditorOf(doc);
    return editor && doc.Mode() != Modus::Brief && editor->AktiveArt() == 0;
}

// Where the picker opens: under the tool-bar button, or from the menu at a third of the page
// view.
QRect PickerAnchor(TextEditor& editor, bool fromToolBar)
{
    if (fromToolBar) {
        // The action can be tied to several objects, such as menus and buttons; only a visible
        // tool button gives an anchor. With none, the picker opens over the page view as it does
        // from the menu.
        for (QObject* object :
             CommandRouter::Instance().Action(command::InsertField)->associatedObjects())
            if (auto* button = qobject_cast<QToolButton*>(object); button && button->isVisible())
                return QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    const QWidget* view = editor.viewport();
    return QRect(view->mapToGlobal(QPoint(view->width() / 3, view->height() / 3)), QSize(1, 1));
}

void PickField(TextverarbeitungDoc& doc, bool fromToolBar)
{
    TextEditor* editor = EditorOf(doc);
    // This also covers a null editor, which is why the pointer is used below without a check of
    // its own.
    if (!MayInsertPlaceholder(doc)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    QTextCursor cursor = editor->TextCursor();
    // The cursor is handed over to be changed, and the editor takes it back only when the picker
    // reports an insertion.
    if (feldauswahl::Einfuegen(doc.PickerEntries(), PickerAnchor(*editor, fromToolBar), cursor,
                               doc.Frame()))
        editor->SetTextCursor(cursor);
}

void InsertPlaceholder(TextverarbeitungDoc& doc, const QString& placeholder)
{
    if (!MayInsertPlaceholder(doc)) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    TextEditor* editor = EditorOf(doc);
    QTextCursor cursor = editor->TextCursor();
    platzhalter::InsertText(cursor, placeholder);
    editor->SetTextCursor(cursor);
}

// Pictures at the caret, dropped ones each with a blank behind; the files that hold none are named.
void TakePictures(TextEditor& editor, const QStringList& files, bool dropped)
{
    QTextCursor cursor = editor.TextCursor();
    QStringList refused;
    // The width of the text area goes along with the files, and those that could not be inserted
    // come back in the list.
    textlinks::InsertPictures(cursor, files, &refused, editor.TextArea().width(), dropped);
    // The caret is set before the messages, so the pictures that were taken are in place while the
    // user reads about the others.
    editor.SetTextCursor(cursor);
    for (const QString& file : refused)
        ShowMessageText(text::UnknownFileType.Str() + QStringLiteral("\n\n") +
                            QDir::toNativeSeparators(file),
                        Buttons::Ok, Icon::Error);
}

void InsertGraphic(TextverarbeitungDoc& doc)
{
    TextEditor* editor = EditorOf(doc);
    if (!editor)
        return;
    LPictureFileDialog dialog(doc.Frame(), true, 0, true);
    // A cancelled dialog and an empty choice both leave the text as it is.
    if (!dialog.DoModal() || dialog.SelectedPath().isEmpty())
        return;
    TakePictures(*editor, {dialog.SelectedPath()}, false);
}

} // namespace

void InstallContentCommands(TextverarbeitungDoc& doc)
{
    CommandTable& commands = doc.Commands();
    // The handlers hold the document by reference and ask for its state at each call, so a change
    // of mode or of the active part counts without installing the commands again.
    const auto placeholders = [&doc] { return MayInsertPlaceholder(doc); };
    // Both picker commands also need entries to offer, while date and time insert fixed
    // placeholders and do without them.
    commands.Add(
        command::InsertField,
        {.run = [&doc] { PickField(doc, true); },
         .enabled = [&doc] { return MayInsertPlaceholder(doc) && !doc.PickerEntries().empty(); }});
    commands.Add(
        command::InsertFieldMenu,
        {.run = [&doc] { PickField(doc, false); },
         .enabled = [&doc] { return MayInsertPlaceholder(doc) && !doc.PickerEntries().empty(); }});
    commands.Add(
        command::InsertDate,
        {.run = [&doc] { InsertPlaceholder(doc, platzhalter::Datum); }, .enabled = placeholders});
    commands.Add(
        command::InsertTime,
        {.run = [&doc] { InsertPlaceholder(doc, platzhalter::Uhrzeit); }, .enabled = placeholders});
    // A picture needs only an editor, so this command stays enabled in letters, where placeholders
    // are not.
    commands.Add(command::InsertGraphic, {.run = [&doc] { InsertGraphic(doc); },
                                          .enabled = [&doc] { return EditorOf(doc) != nullptr; }});
}

void ConnectEditor(TextverarbeitungDoc& doc, TextEditor& editor)
{
    // With the document as context the connections end when it or the editor is destroyed, so the
    // captured references are not used after that. The path is read at the click, so a text saved
    // elsewhere meanwhile passes its new one.
    QObject::connect(&editor, &TextEditor::LinkClicked, &doc,
                     [&doc](const QString& target) { textlinks::Oeffnen(target, doc.Path()); });
    QObject::connect(&editor, &TextEditor::FilesDropped, &doc,
                     [&editor](const QStringList& files) { TakePictures(editor, files, true); });
    // A dropped web or mail address becomes a link; other text is refused.
    QObject::connect(&editor, &TextEditor::TextDropped, &doc, [&editor](const QString& text) {
        QTextCursor cursor = editor.TextCursor();
        // On refusal the function returns before the cursor is given back, so the caret stays
        // where it was.
        if (!textlinks::LinkAusText(cursor, text))
            return ErrorFeedback(Refusal::NotPossible);
        editor.SetTextCursor(cursor);
    });
}
