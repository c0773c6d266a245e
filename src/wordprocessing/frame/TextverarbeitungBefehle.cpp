/*
 * Describes the menus and tool bars for texts and letters, and registers the handlers behind their
 * commands with a document. BuildWordProcessorMenus fills the models per DocumentKind;
 * InstallTextCommands serves one document, its Install functions passing small lambdas to Add. A
 * handler fetches the editor only when it runs, changes a copy of the editor's cursor and hands it
 * back, or merges a format through the editor. The handlers hold the document by reference, so it
 * has to outlive them. The availability tests double as preconditions: several table functions use
 * the caret's table without testing for it.
 */
#include "wordprocessing/frame/TextverarbeitungBefehle.h"

#include "foundation/Messages.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/filedialogs/LTextFileDialog.h"
#include "foundation/printing/PrinterChoice.h"
#include "resources/commands/Application.h"
#include "resources/commands/Editing.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/WordProcessor.h"
#include "resources/texts/Application.h"
#include "resources/texts/WordProcessor.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/ApplicationMenu.h"
#include "shell/menus/Menus.h"
#include "sidewindows/hyperlink/HyperlinkDialog.h"
#include "sidewindows/textmodules/TextbausteinDialog.h"
#include "wordprocessing/dialogs/AbsatzDialog.h"
#include "wordprocessing/dialogs/KopfFusszeileDialog.h"
#include "wordprocessing/dialogs/NummerierungDialog.h"
#include "wordprocessing/dialogs/SeiteEinrichtenDialog.h"
#include "wordprocessing/dialogs/TabelleEinfuegenDialog.h"
#include "wordprocessing/dialogs/TabellenEigenschaftenDialog.h"
#include "wordprocessing/dialogs/ZeichenDialog.h"
#include "wordprocessing/document/AbsatzHinterDemCursor.h"
#include "wordprocessing/document/TextFeld.h"
#include "wordprocessing/document/TextFormate.h"
#include "wordprocessing/editor/Lineal.h"
#include "wordprocessing/editor/SeitenMass.h"
#include "wordprocessing/editor/TextEditor.h"
#include "wordprocessing/frame/TextDruck.h"
#include "wordprocessing/frame/TextInhalt.h"
#include "wordprocessing/frame/TextSenden.h"
#include "wordprocessing/frame/TextverarbeitungDoc.h"
#include "wordprocessing/frame/TextverarbeitungRahmen.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTextBlock>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>

namespace {

using E = MenuEntry;
namespace c = command;

const Text kMenuFile{0, u"&Datei"};
// Names the place in the File menu where the recent texts appear. BuildMenu puts the anchor there
// and BuildWordProcessorMenus registers FillRecentTexts under the same name, so both have to use
// this constant.
const QString kRecentAnchor = QStringLiteral("Datei.ZuletztText");

// Fills the menu model and the tool bar of one document kind. The common entries are laid down
// first; what differs between templates and letters is then inserted at named anchors of the model
// and at fixed positions of the bar.
void BuildMenu(DocumentKind kind)
{
    MenuModel& model = Menus::Model(kind);
    // A model that already has popups is left alone. Without this a second call would assign the
    // model and the bar afresh and drop whatever had been inserted into them since.
    if (!model.Popups().empty())
        return;
    // The strings beside the titles are keys for Insert and SetFiller, not shown texts. Renaming
    // one means changing the calls that use it as well, such as those for "Kommunikation" and
    // "Datei.Speichern" below.
    model = MenuModel({
        E::Submenu(kMenuFile, QStringLiteral("Datei"),
                   {E::Item(c::NewText), E::Item(c::OpenText), E::Item(c::Close), E::Separator(),
                    E::Item(c::SaveText), E::Item(c::SaveTextAs),
                    E::Anchor(QStringLiteral("Datei.Speichern")), E::Separator(),
                    E::Item(c::TextPageSetup), E::Item(c::ListPreview), E::Item(c::TextPrint),
                    E::Anchor(kRecentAnchor), E::Separator(), E::Item(c::Exit)}),
        E::Submenu(text::MenuWpEdit, QStringLiteral("Bearbeiten"),
                   {E::Item(c::Undo), E::Item(c::Redo), E::Separator(), E::Item(c::TextCut),
                    E::Item(c::TextCopy), E::Item(c::TextPaste), E::Item(c::TextDelete),
                    E::Separator(), E::Item(c::TextSelectAll), E::Separator(), E::Item(c::TextFind),
                    E::Item(c::TextReplace), E::Separator(),
                    E::Submenu(text::MenuWpNotes, QStringLiteral("Bearbeiten.Notizen"),
                               {E::Item(c::InsertLink), E::Item(c::InsertTextModule)}),
                    E::Anchor(QStringLiteral("Bearbeiten.Ende"))}),
        E::Submenu(text::MenuWpView, QStringLiteral("Ansicht"),
                   {E::Item(c::ViewNormal), E::Item(c::ViewPageLayout), E::Separator(),
                    E::Item(c::ToolBar), E::Item(c::StatusBar), E::Item(c::Ruler), E::Separator(),
                    E::Item(c::FormattingMarks), E::Item(c::HeaderFooter), E::Separator(),
                    E::Submenu(text::MenuWpZoom, QStringLiteral("Zoom"),
                               {E::Item(c::ZoomPageWidth), E::Item(c::ZoomPageHeight),
                                E::Item(c::ZoomOriginal), E::Separator(), E::Item(c::ZoomIn),
                                E::Item(c::ZoomOut)})}),
        E::Submenu(text::MenuWpInsert, QStringLiteral("Einfügen"),
                   {E::Item(c::InsertFile), E::Anchor(QStringLiteral("Einfügen.Felder")),
                    E::Separator(), E::Item(c::InsertPageNumber), E::Item(c::InsertRule),
                    E::Item(c::InsertPageBreak), E::Separator(), E::Item(c::InsertGraphic),
                    E::Anchor(QStringLiteral("Einfügen.Ende"))}),
        E::Submenu(
            text::MenuWpFormat, QStringLiteral("Format"),
            {E::Submenu(text::MenuWpCharacter, QStringLiteral("Zeichen"),
                        {E::Item(c::CharPlain), E::Item(c::CharBold), E::Item(c::CharItalic),
                         E::Item(c::CharUnderline), E::Item(c::CharStrikeOut), E::Separator(),
                         E::Item(c::CharColour), E::Item(c::CharFont)}),
             E::Item(c::CharDialog),
             E::Submenu(text::MenuWpBackground, QStringLiteral("Hintergrund"),
                        {E::Item(c::BackgroundColour)}),
             E::Separator(),
             E::Submenu(text::MenuWpAlignment, QStringLiteral("Ausrichtung"),
                        {E::Item(c::TextAlignLeft), E::Item(c::AlignCenter),
                         E::Item(c::TextAlignRight), E::Item(c::AlignJustify)}),
             E::Item(c::ParagraphDialog),
             E::Submenu(text::MenuWpNumbering, QStringLiteral("Nummerierung"),
                        {E::Item(c::NumberingDialog), E::Separator(), E::Item(c::NumberDecimal),
                         E::Item(c::NumberUpper), E::Item(c::NumberRomanUpper),
                         E::Item(c::NumberRomanLower), E::Item(c::NumberLower), E::Item(c::Bullets),
                         E::Separator(), E::Item(c::IndentLess), E::Item(c::IndentMore)})}),
        E::Submenu(
            text::MenuWpTable, QStringLiteral("Tabelle"),
            {E::Submenu(text::MenuWpTableInsert, QStringLiteral("Tabelle.Einfügen"),
                        {E::Item(c::InsertTable), E::Separator(), E::Item(c::InsertColumnLeft),
                         E::Item(c::InsertColumnRight), E::Item(c::InsertRowAbove),
                         E::Item(c::InsertRowBelow)}),
             E::Submenu(
                 text::MenuWpTableDelete, QStringLiteral("Tabelle.Löschen"),
                 {E::Item(c::DeleteTextTable), E::Item(c::DeleteRows), E::Item(c::DeleteColumns)}),
             E::Submenu(text::MenuWpTableSelect, QStringLiteral("Tabelle.Markieren"),
                        {E::Item(c::SelectTable), E::Item(c::SelectRow), E::Item(c::SelectCell)}),
             E::Separator(), E::Item(c::TableProperties), E::Item(c::GridLines)}),
        CommunicationMenu(),
        WindowMenu(),
        HelpMenu(),
    });
    // Templates and letters alike are sent as an attachment, as the mail merge sends its letters.
    model.Insert(QStringLiteral("Kommunikation"),
                 {E::Separator(), E::Item(c::SendText), E::Item(c::SendTextZip)});
    // Placeholders are written into templates; a letter is saved beside its record.
    if (kind == DocumentKind::WordProcessor)
        model.Insert(QStringLiteral("Einfügen.Felder"),
                     {E::Item(c::InsertFieldMenu), E::Item(c::InsertDate), E::Item(c::InsertTime)});
    else
        model.Insert(QStringLiteral("Datei.Speichern"), {E::Item(c::SaveAndAssign)});
    const Command separator = Menus::kSeparator;
    // The positions used further down count from this list, separators included: 2 is SaveText, 3
    // the separator behind it and 16 InsertTable. An entry added or removed here shifts them.
    Menus::ToolBar(kind) = {
        c::NewText,     c::OpenText,    c::SaveText,     separator,          c::TextPrint,
        c::ListPreview, separator,      c::TextCut,      c::TextCopy,        c::TextPaste,
        separator,      c::Undo,        c::Redo,         separator,          c::TextFind,
        separator,      c::InsertTable, c::HeaderFooter, c::FormattingMarks, separator,
        c::ZoomOut,     c::ZoomIn,
    };
    std::vector<Command>& bar = Menus::ToolBar(kind);
    // Templates get InsertField at 16, directly before InsertTable. Letters get no extra button:
    // SaveAndAssign takes the place of SaveText at 2.
    if (kind == DocumentKind::WordProcessor)
        bar.insert(bar.begin() + 16, c::InsertField);
    else
        bar[2] = c::SaveAndAssign;
    // SendText goes behind the save button, before the separator at 3. This has to come after the
    // insertion at 16, since it moves everything from 3 onwards by one; done first, it would put
    // InsertField before the separator in front of the table button.
    bar.insert(bar.begin() + 3, c::SendText);
}

// The last texts, newest first, behind the print commands of the File menu.
void FillRecentTexts(QMenu& menu, QAction* anchor)
{
    const QString separatorName = QStringLiteral("Datei.ZuletztText.Trenner");
    // Takes out what the previous filling left, so that the list doesn't grow with repeated
    // fillings. Entries are recognised by their id, from RecentText.id up to but excluding
    // RecentText.id + kRecentTexts, and the separator by its object name, as it has no command id.
    // The loop runs over the list returned by actions(), so removing from the menu doesn't disturb
    // it.
    for (QAction* action : menu.actions()) {
        const int id = action->data().toInt();
        if ((id >= c::RecentText.id && id < c::RecentText.id + c::kRecentTexts) ||
            action->objectName() == separatorName)
            menu.removeAction(action);
    }
    const QStringList files = TextverarbeitungDoc::RecentFiles();
    if (files.isEmpty())
        return;
    // The separator is added only when there are files, so an empty list leaves no stray line.
    // Everything is inserted before the same anchor, which keeps the order: separator, first file,
    // second file and so on.
    menu.insertSeparator(anchor)->setObjectName(separatorName);
    CommandRouter& router = CommandRouter::Instance();
    for (int n = 0; n < files.size(); ++n) {
        QString shown = QDir::toNativeSeparators(files[n]);
        // A single ampersand in a menu text marks the access key and isn't shown. Doubled, it
        // appears as itself: "A&B.docx" is written "A&&B.docx". This is done before the number is
        // put in front, whose own ampersand is meant as a mark.
        shown.replace(u'&', QStringLiteral("&&"));
        // The index in the list is also the offset of the command id: the first file gets
        // RecentText.id and the label "&1 ", the second RecentText.id + 1 and "&2 ".
        menu.insertAction(
            anchor, router.Action(c::RecentText.id + n, QStringLiteral("&%1 ").arg(n + 1) + shown));
    }
}

// What a command needs: the window's editor, or nothing when the window is gone.
TextEditor* EditorOf(TextverarbeitungDoc& doc)
{
    return doc.Frame() ? &doc.Frame()->Editor() : nullptr;
}

// The character format at the caret, for the check marks of bold, italic and the like. With the
// window gone it is a default format, which reads as not bold, not italic, not underlined and not
// struck out.
QTextCharFormat CaretFormat(TextverarbeitungDoc& doc)
{
    TextEditor* editor = EditorOf(doc);
    return editor ? editor->TextCursor().charFormat() : QTextCharFormat();
}

// Registers one command with the document. The given functions are wrapped so that they are called
// only with an existing editor: with the window gone, running does nothing and the command counts
// as disabled and unchecked. Code inside them may therefore use doc.Frame() without testing it.
void Add(TextverarbeitungDoc& doc, const Command& command, std::function<void(TextEditor&)> run,
         std::function<bool(TextEditor&)> enabled = {},
         std::function<bool(TextEditor&)> checked = {}, Right needs = Right::None)
{
    CommandHandler handler;
    handler.needs = needs;
    handler.run = [&doc, run] {
        if (TextEditor* editor = EditorOf(doc))
            run(*editor);
    };
    // Leaving out the test means the command is available whenever there is an editor, as for
    // Paste or SelectAll.
    handler.enabled = [&doc, enabled] {
        TextEditor* editor = EditorOf(doc);
        return editor && (!enabled || enabled(*editor));
    };
    // The handler gets a check function only if one was passed, so a command without an on/off
    // state stays distinguishable from one that is currently off.
    if (checked)
        handler.checked = [&doc, checked] {
            TextEditor* editor = EditorOf(doc);
            return editor && checked(*editor);
        };
    doc.Commands().Add(command, std::move(handler));
}

// The alignment of the caret's paragraph. Qt reports left for a paragraph in which none was set,
// so the "left" command shows its check mark there too.
Qt::Alignment BlockAlignment(TextEditor& editor)
{
    return editor.TextCursor().blockFormat().alignment();
}

// Merges a format that holds nothing but the alignment, so margins, indents and list membership of
// the paragraphs keep their values.
void SetAlignment(TextEditor& editor, Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    editor.MergeBlockFormat(format);
}

// Applies a list style to the selected paragraphs, depending on the list at the caret. The same
// style again takes the paragraphs out of the list, another style restyles the list, and outside
// lists a new one is created. Pressing Bullets twice on a plain paragraph thus makes it an item
// and then a plain paragraph again.
void SetList(TextEditor& editor, QTextListFormat::Style style)
{
    QTextCursor cursor = editor.TextCursor();
    // The edit block joins the steps up to endEditBlock into one undo step, so a single Undo takes
    // back the whole change. The two calls have to stay paired on each path.
    cursor.beginEditBlock();
    if (QTextList* list = cursor.currentList(); list && list->format().style() == style) {
        // The same style again ends the list for these paragraphs.
        for (QTextBlock block = editor.Aktiv().findBlock(cursor.selectionStart());
             block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next())
            list->remove(block);
        // Qt adds the list's indent to a paragraph taken out of it, so the text would stay shifted
        // to the right. Setting the indent to 0 brings it back to the margin.
        QTextBlockFormat plain = cursor.blockFormat();
        plain.setIndent(0);
        cursor.setBlockFormat(plain);
    } else if (QTextList* current = cursor.currentList()) {
        // The format belongs to the list, so the new style applies to all its items, also to those
        // outside the selection. Starting from the existing format keeps its level and the rest of
        // its settings.
        QTextListFormat format = current->format();
        format.setStyle(style);
        current->setFormat(format);
    } else {
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(1);
        // Qt's list styles are negative numbers: disc -1, circle -2, square -3 and the numbered
        // ones from decimal at -4 downwards. "Less than square" thus means numbered, and only
        // those styles are given the full stop, as in "1.".
        if (style < QTextListFormat::ListSquare)
            format.setNumberSuffix(QStringLiteral("."));
        cursor.createList(format);
    }
    cursor.endEditBlock();
    editor.SetTextCursor(cursor);
}

// Tells whether the caret is in a list of this style, for the check marks in the menu. Outside
// lists it is false for every style.
bool HasListStyle(TextEditor& editor, QTextListFormat::Style style)
{
    const QTextList* list = editor.TextCursor().currentList();
    return list && list->format().style() == style;
}

// Moves the selected paragraphs one level in or out, with step 1 or -1. In a list the level is the
// list's indent; elsewhere the left margin is shifted instead.
void ChangeListLevel(TextEditor& editor, int step)
{
    QTextCursor cursor = editor.TextCursor();
    QTextList* list = cursor.currentList();
    if (!list) {
        // Outside lists the paragraph's indent moves by a centimetre.
        QTextBlockFormat format = cursor.blockFormat();
        const double centimetre = seitenmass::Dpi() / 2.54;
        // One centimetre is the resolution divided by 2.54, at 96 dpi about 37.8 units. The margin
        // stops at 0: from 20 units, a step outwards gives 0 and not -17.8.
        format.setLeftMargin(std::max(0.0, format.leftMargin() + step * centimetre));
        editor.MergeBlockFormat(format);
        return;
    }
    QTextListFormat format = list->format();
    const int level = format.indent() + step;
    // Levels run from 1 to 10. A step beyond either end leaves the text as it is, without an undo
    // step; a list at level 1 therefore stays a list and is ended through its style command or the
    // dialog.
    if (level < 1 || level > 10)
        return;
    format.setIndent(level);
    cursor.beginEditBlock();
    // The level is a property of the whole list, so changing it in place would move items outside
    // the selection too. A new list with the same style takes over just the selected paragraphs,
    // and the others remain in the old one.
    cursor.createList(format);
    cursor.endEditBlock();
    editor.SetTextCursor(cursor);
}

// The colour dialog for the text colour or the background of the selection.
void PickColour(TextverarbeitungDoc& doc, TextEditor& editor, bool foreground)
{
    const QTextCharFormat current = editor.TextCursor().charFormat();
    const QBrush brush = foreground ? current.foreground() : current.background();
    // The dialog starts with the colour in use. Where no brush is set, it starts with what the
    // reader sees in that case: black for text, white for the background.
    const QColor start = brush.style() != Qt::NoBrush ? brush.color()
                         : foreground                 ? QColor(Qt::black)
                                                      : QColor(Qt::white);
    const QColor colour = LColorButton::ChooseColour(start, doc.Frame());
    // An invalid colour stands for no choice, and the text stays unchanged.
    if (!colour.isValid())
        return;
    QTextCharFormat format;
    if (foreground)
        format.setForeground(colour);
    else
        format.setBackground(colour);
    editor.MergeCharFormat(format);
}

// The table around the caret, or null outside tables. The table commands use it as their
// availability test and again when they run.
QTextTable* TableAt(TextEditor& editor)
{
    return editor.TextCursor().currentTable();
}

// Selects from the start of one cell to the end of another, both included and counted from 0. For
// a table of 3 rows and 4 columns the whole of it is 0, 0 to 2, 3. The anchor stays in the first
// cell and the caret ends in the last; naming the same cell twice selects its contents.
void SelectCells(TextEditor& editor, int fromRow, int fromColumn, int toRow, int toColumn)
{
    QTextTable* table = TableAt(editor);
    if (!table)
        return;
    QTextCursor cursor = table->cellAt(fromRow, fromColumn).firstCursorPosition();
    cursor.setPosition(table->cellAt(toRow, toColumn).lastCursorPosition().position(),
                       QTextCursor::KeepAnchor);
    editor.SetTextCursor(cursor);
}

// Asks for rows and columns, inserts the table and puts the caret into its first cell, ready for
// typing. InsertTableAtCaret is handed the actual insertion as a function and returns the table
// this created.
void InsertTable(TextverarbeitungDoc& doc, TextEditor& editor)
{
    TabelleEinfuegenDialog dialog(doc.Frame());
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextCursor cursor = editor.TextCursor();
    QTextTable* table = InsertTableAtCaret(cursor, [&](QTextCursor& at) {
        return at.insertTable(dialog.rows, dialog.columns, NewTableFormat(dialog.columns));
    });
    editor.SetTextCursor(table->cellAt(0, 0).firstCursorPosition());
}

// Inserts a horizontal rule as an empty paragraph that carries Qt's ruler property. With the caret
// in "ab|cd" the result is "ab", the rule, then "cd" with the caret before it. At the start of a
// paragraph no extra split is needed and the rule comes directly before the text.
void InsertRule(TextEditor& editor)
{
    QTextCursor cursor = editor.TextCursor();
    cursor.beginEditBlock();
    // The rule doesn't replace a selection: the cursor collapses to its end, and the selected text
    // stays.
    if (cursor.hasSelection())
        cursor.setPosition(cursor.selectionEnd());
    if (cursor.positionInBlock() != 0)
        cursor.insertBlock();
    QTextBlockFormat rule = cursor.blockFormat();
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                     QTextLength(QTextLength::PercentageLength, 100));
    cursor.setBlockFormat(rule);
    cursor.insertBlock();
    // The paragraph behind the rule takes over its format, so the ruler property has to be cleared
    // there or a second line would appear. This needs setBlockFormat: merging a format that lacks
    // a property leaves the property in place.
    QTextBlockFormat plain = cursor.blockFormat();
    plain.clearProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    cursor.setBlockFormat(plain);
    cursor.endEditBlock();
    editor.SetTextCursor(cursor);
}

// Loads the chosen file into a document of its own first. If loading fails, the failure is
// reported and the open text hasn't been touched; only a complete load is inserted at the caret.
void InsertFile(TextverarbeitungDoc& doc, TextEditor& editor)
{
    LTextFileDialog dialog(doc.Frame(), true, textformat::Word, true);
    if (!dialog.DoModal() || dialog.SelectedPath().isEmpty())
        return;
    const QString path = dialog.SelectedPath();
    TextDokument inserted;
    QString fehler;
    if (!inserted.Load(path, fehler))
        return TextverarbeitungDoc::ReportLoadFailure(path, fehler);
    QTextCursor cursor = editor.TextCursor();
    InsertDocument(cursor, inserted.Text());
    editor.SetTextCursor(cursor);
}

void InsertTextModule(TextverarbeitungDoc& doc, TextEditor& editor)
{
    TextbausteinDialog dialog(TextbausteinDialog::Mode::Choose, doc.Frame());
    if (dialog.Run() && !dialog.Chosen().isEmpty())
        editor.InsertText(dialog.Chosen());
}

// Inserts a link field at the caret. Without a name the address itself is shown; without an
// address nothing is inserted. The space behind the field sets off what is typed next.
void InsertLink(TextverarbeitungDoc& doc, TextEditor& editor)
{
    HyperlinkDialog dialog(HyperlinkDialog::Mode::Full, doc.Frame());
    if (dialog.exec() != QDialog::Accepted || dialog.Link().isEmpty())
        return;
    QTextCursor cursor = editor.TextCursor();
    const QString name = dialog.Name().isEmpty() ? dialog.Link() : dialog.Name();
    feld::Insert(cursor, FeldArt::Link, name, dialog.Link());
    cursor.insertText(QStringLiteral(" "));
    editor.SetTextCursor(cursor);
}

// Edits the distances of header and footer and whether the first page has its own. Standard kinds
// have the numbers 1 and 4, their first-page partners 2 and 8, so a shift by one bit changes
// between the two. The distances are shown in millimetres and kept in twips.
void EditHeaderFooterProperties(TextverarbeitungDoc& doc, TextEditor& editor)
{
    TextSeite seite = doc.Text().Seite();
    KopfFusszeileDialog dialog(doc.Frame());
    dialog.kopfMillimeter = seitenmass::Millimeter(seite.kopfAbstand);
    dialog.fussMillimeter = seitenmass::Millimeter(seite.fussAbstand);
    dialog.ersteSeiteAnders = seite.ErsteSeiteAnders();
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int kopf = seitenmass::TwipsAusMillimeter(dialog.kopfMillimeter);
    const int fuss = seitenmass::TwipsAusMillimeter(dialog.fussMillimeter);
    // The distances are compared after conversion back to twips, the unit they are kept in. With
    // both equal, neither the page measures nor the modified mark is touched by this step.
    if (kopf != seite.kopfAbstand || fuss != seite.fussAbstand) {
        seite.kopfAbstand = kopf;
        seite.fussAbstand = fuss;
        doc.Text().SetSeitenMasse(seite);
        doc.Text().SetModified(true);
    }
    int art = editor.AktiveArt();
    const int first = int(KopfFussArt::ErsteKopf) | int(KopfFussArt::ErsteFuss);
    if (dialog.ersteSeiteAnders) {
        // 0xF sets all four bits, 1, 2, 4 and 8, so that standard and first-page kinds both exist
        // from here on.
        doc.Text().SetVorhanden(doc.Text().Vorhanden() | 0xF);
        // On a one-page text the header being edited is the first page's.
        if ((art == int(KopfFussArt::Kopf) || art == int(KopfFussArt::Fuss)) &&
            editor.PageCount() < 2)
            art <<= 1;
    } else {
        // Clears only the two first-page bits and leaves the standard kinds. If a first-page kind
        // was being edited it no longer exists, so editing goes on in its standard partner: 2
        // becomes 1 and 8 becomes 4.
        doc.Text().SetVorhanden(doc.Text().Vorhanden() & ~first);
        if (art & first)
            art >>= 1;
    }
    // Leaves the header or footer for the body text, which is 0, and enters the one worked out
    // above. This happens even when its number is the same as before, after the settings have been
    // stored.
    editor.EditKopfFuss(0);
    editor.EditKopfFuss(art);
}

// The header or footer opposite the one being edited, on the same kind of page.
int Opposite(int art)
{
    switch (KopfFussArt(art)) {
    case KopfFussArt::Kopf:
        return int(KopfFussArt::Fuss);
    case KopfFussArt::ErsteKopf:
        return int(KopfFussArt::ErsteFuss);
    case KopfFussArt::Fuss:
        return int(KopfFussArt::Kopf);
    case KopfFussArt::ErsteFuss:
        return int(KopfFussArt::ErsteKopf);
    }
    // Here no header or footer is being edited. 0 stands for the body text, so the result can go
    // to EditKopfFuss as it is.
    return 0;
}

// Leaves the header or footer if one is being edited; otherwise switches to page layout and opens
// a header. If the text has neither yet, both standard kinds are added first, so that there is
// something to open.
void ToggleHeaderFooter(TextverarbeitungDoc& doc, TextEditor& editor)
{
    if (editor.AktiveArt() != 0) {
        editor.EditKopfFuss(0);
        return;
    }
    // Headers and footers live on pages.
    editor.SetSeitenlayout(true);
    if (!doc.Text().SeitenMasse().HatKopfFuss())
        doc.Text().SetVorhanden(int(KopfFussArt::Kopf) | int(KopfFussArt::Fuss));
    // On page 1 the first page's own header is opened, if there is one. On later pages, or without
    // such a header, it is the standard one.
    const bool firstPage =
        editor.CurrentPage() == 1 && doc.Text().SeitenMasse().Hat(KopfFussArt::ErsteKopf);
    editor.EditKopfFuss(int(firstPage ? KopfFussArt::ErsteKopf : KopfFussArt::Kopf));
}

// Prints the text and returns the result of PrintOn. The command calls it with the dialog, the
// preview without. Where no printer is installed the output goes to a PDF, and this is chosen
// before SetUp, which thus gets the printer object with its final output format.
bool Print(TextverarbeitungDoc& doc, TextEditor& editor, bool withoutDialog)
{
    TextDruck druck(editor);
    QPrinter printer(QPrinter::HighResolution);
    if (!PrinterChoice::HasPrinter())
        printer.setOutputFormat(QPrinter::PdfFormat);
    druck.SetUp(printer);
    // A PDF of a letter is offered under its template's name.
    printer.setDocName(
        QFileInfo(doc.Path().isEmpty() ? doc.TemplatePath() : doc.Path()).completeBaseName());
    return druck.PrintOn(printer, doc.Frame(), withoutDialog);
}

// Undo, clipboard, selection and search. Undo and redo follow the editor's own state; cutting,
// copying and deleting need a selection.
void InstallEditCommands(TextverarbeitungDoc& doc)
{
    Add(
        doc, c::Undo, [](TextEditor& e) { e.Undo(); }, [](TextEditor& e) { return e.CanUndo(); });
    Add(
        doc, c::Redo, [](TextEditor& e) { e.Redo(); }, [](TextEditor& e) { return e.CanRedo(); });
    const auto selected = [](TextEditor& e) { return e.TextCursor().hasSelection(); };
    Add(
        doc, c::TextCut, [](TextEditor& e) { e.Cut(); }, selected);
    Add(
        doc, c::TextCopy, [](TextEditor& e) { e.Copy(); }, selected);
    Add(doc, c::TextPaste, [](TextEditor& e) { e.Paste(); });
    Add(
        doc, c::TextDelete, [](TextEditor& e) { e.DeleteSelection(); }, selected);
    Add(doc, c::TextSelectAll, [](TextEditor& e) { e.SelectAll(); });
    Add(doc, c::TextFind, [&doc](TextEditor&) { doc.Frame()->ShowFind(false); });
    Add(doc, c::TextReplace, [&doc](TextEditor&) { doc.Frame()->ShowFind(true); });
}

// Registers the commands for layout, zoom, ruler and marks, and those for moving between headers
// and footers. Most of them carry a check function, so the menu reflects the editor's state and no
// separate flag is kept here.
void InstallViewCommands(TextverarbeitungDoc& doc)
{
    using Z = TextEditor::ZoomModus;
    Add(
        doc, c::ViewNormal,
        [](TextEditor& e) {
            e.SetSeitenlayout(false);
            // Sets the current zoom mode once more after the layout has changed, so the choice of
            // page width, whole page or free zoom carries over into the new layout.
            e.SetModus(e.Modus());
        },
        {}, [](TextEditor& e) { return !e.Seitenlayout(); });
    Add(
        doc, c::ViewPageLayout,
        [](TextEditor& e) {
            e.SetSeitenlayout(true);
            e.SetModus(e.Modus());
        },
        {}, [](TextEditor& e) { return e.Seitenlayout(); });
    Add(
        doc, c::FormattingMarks, [](TextEditor& e) { e.SetFormattingMarks(!e.FormattingMarks()); },
        {}, [](TextEditor& e) { return e.FormattingMarks(); });
    Add(
        doc, c::ZoomPageWidth, [](TextEditor& e) { e.SetModus(Z::Breite); }, {},
        [](TextEditor& e) { return e.Modus() == Z::Breite; });
    Add(
        doc, c::ZoomPageHeight, [](TextEditor& e) { e.SetModus(Z::Seite); }, {},
        [](TextEditor& e) { return e.Modus() == Z::Seite; });
    Add(
        doc, c::ZoomOriginal,
        [](TextEditor& e) {
            // Both parts are needed, as the check function asks for both: a page-width zoom that
            // happens to come to 100 percent doesn't count as original size.
            e.SetModus(Z::Frei);
            e.SetZoom(100);
        },
        {}, [](TextEditor& e) { return e.Modus() == Z::Frei && e.Zoom() == 100; });
    Add(
        doc, c::ZoomIn,
        [](TextEditor& e) {
            // Steps are 25 percent. 375 is the last value with a step left and leads to 400; from
            // 376 on the step is refused with feedback, though the command itself is available up
            // to MaxZoom.
            if (e.Zoom() > 375)
                return ErrorFeedback(Refusal::NotPossible);
            e.SetModus(Z::Frei);
            e.SetZoom(e.Zoom() + 25);
        },
        [](TextEditor& e) { return e.Zoom() < TextEditor::MaxZoom; });
    Add(
        doc, c::ZoomOut,
        [](TextEditor& e) {
            // The counterpart at the lower end: 35 still steps down to 10, while 34 would give 9
            // and is refused. Setting the free mode first turns a fitted zoom into a fixed one,
            // from which the step is taken.
            if (e.Zoom() < 35)
                return ErrorFeedback(Refusal::NotPossible);
            e.SetModus(Z::Frei);
            e.SetZoom(e.Zoom() - 25);
        },
        [](TextEditor& e) { return e.Zoom() > TextEditor::MinZoom; });
    Add(
        doc, c::Ruler,
        [&doc](TextEditor&) { doc.Frame()->Ruler().setVisible(!doc.Frame()->Ruler().isVisible()); },
        {}, [&doc](TextEditor&) { return doc.Frame()->Ruler().isVisible(); });
    Add(
        doc, c::HeaderFooter, [&doc](TextEditor& e) { ToggleHeaderFooter(doc, e); }, {},
        [](TextEditor& e) { return e.AktiveArt() != 0; });
    const auto editing = [](TextEditor& e) { return e.AktiveArt() != 0; };
    Add(
        doc, c::HeaderFooterSwitch, [](TextEditor& e) { e.EditKopfFuss(Opposite(e.AktiveArt())); },
        editing);
    Add(
        doc, c::HeaderFooterFirst,
        [&doc](TextEditor& e) {
            // One bit to the left leads from a standard kind to its first-page partner, 1 to 2 and
            // 4 to 8. The availability test limits this to 1 and 4 and asks that the partner
            // exists.
            const int target = e.AktiveArt() << 1;
            if (doc.Text().SeitenMasse().Hat(KopfFussArt(target)))
                e.EditKopfFuss(target);
        },
        [&doc](TextEditor& e) {
            const int art = e.AktiveArt();
            return (art == 1 || art == 4) && doc.Text().SeitenMasse().Hat(KopfFussArt(art << 1));
        });
    Add(
        doc, c::HeaderFooterStandard, [](TextEditor& e) { e.EditKopfFuss(e.AktiveArt() >> 1); },
        [](TextEditor& e) {
            // The way back, 2 to 1 or 8 to 4, needs a second page: on a one-page text the only
            // page is the first, so the standard header has no page to be edited on.
            return (e.AktiveArt() == 2 || e.AktiveArt() == 8) && e.PageCount() >= 2;
        });
    Add(
        doc, c::HeaderFooterProperties,
        [&doc](TextEditor& e) { EditHeaderFooterProperties(doc, e); }, editing);
}

// Character, paragraph and list commands. The toggles read the format at the caret and merge a
// format holding only the changed property, so other properties of a mixed selection survive.
void InstallFormatCommands(TextverarbeitungDoc& doc)
{
    Add(doc, c::CharPlain, [](TextEditor& e) {
        const QTextCharFormat current = e.TextCursor().charFormat();
        // With nothing to take away at the caret, the command ends here and leaves no undo step.
        if (current.fontWeight() <= QFont::Normal && !current.fontItalic() &&
            !current.fontUnderline() && !current.fontStrikeOut())
            return;
        // The four properties are written with their plain values, since a merge ignores what
        // isn't in the given format. Font, size and colour aren't mentioned and so stay.
        QTextCharFormat format;
        format.setFontWeight(QFont::Normal);
        format.setFontItalic(false);
        format.setFontUnderline(false);
        format.setFontStrikeOut(false);
        e.MergeCharFormat(format);
    });
    Add(
        doc, c::CharBold,
        [](TextEditor& e) {
            QTextCharFormat format;
            // Any weight above normal counts as bold. A demibold text is therefore shown as bold
            // and goes to normal first, not to bold.
            const bool bold = e.TextCursor().charFormat().fontWeight() > QFont::Normal;
            format.setFontWeight(bold ? QFont::Normal : QFont::Bold);
            e.MergeCharFormat(format);
        },
        {}, [&doc](TextEditor&) { return CaretFormat(doc).fontWeight() > QFont::Normal; });
    // One row per on/off property: the command with the Qt getter and setter for it. Another
    // toggle of this kind needs only another row in the list below.
    struct Schalter
    {
        Command command;
        bool (QTextCharFormat::*get)() const;
        void (QTextCharFormat::*set)(bool);
    };
    for (const Schalter& schalter :
         {Schalter{c::CharItalic, &QTextCharFormat::fontItalic, &QTextCharFormat::setFontItalic},
          Schalter{c::CharUnderline, &QTextCharFormat::fontUnderline,
                   &QTextCharFormat::setFontUnderline},
          Schalter{c::CharStrikeOut, &QTextCharFormat::fontStrikeOut,
                   &QTextCharFormat::setFontStrikeOut}}) {
        // Copied out of the row because the handlers run long after the loop, when the list of
        // rows no longer exists.
        const auto get = schalter.get;
        const auto set = schalter.set;
        Add(
            doc, schalter.command,
            [get, set](TextEditor& e) {
                QTextCharFormat format;
                (format.*set)(!(e.TextCursor().charFormat().*get)());
                e.MergeCharFormat(format);
            },
            {}, [&doc, get](TextEditor&) { return (CaretFormat(doc).*get)(); });
    }
    Add(doc, c::CharColour, [&doc](TextEditor& e) { PickColour(doc, e, true); });
    Add(doc, c::BackgroundColour, [&doc](TextEditor& e) { PickColour(doc, e, false); });
    // One function serves both the font and the character command. Only what the dialog reports as
    // changes is merged, so the selection keeps its other properties.
    const auto character = [&doc](TextEditor& e) {
        ZeichenDialog dialog(e.TextCursor().charFormat(), doc.Frame());
        if (dialog.exec() == QDialog::Accepted)
            e.MergeCharFormat(dialog.Changes());
    };
    Add(doc, c::CharFont, character);
    Add(doc, c::CharDialog, character);

    const std::pair<Command, Qt::Alignment> alignments[] = {{c::TextAlignLeft, Qt::AlignLeft},
                                                            {c::AlignCenter, Qt::AlignHCenter},
                                                            {c::TextAlignRight, Qt::AlignRight},
                                                            {c::AlignJustify, Qt::AlignJustify}};
    for (const auto& [command, alignment] : alignments) {
        // A copy for the handlers, which outlive the table. The comparison below masks out the
        // vertical flags, so only the horizontal part decides on the check mark.
        const Qt::Alignment a = alignment;
        Add(
            doc, command, [a](TextEditor& e) { SetAlignment(e, a); }, {},
            [a](TextEditor& e) { return (BlockAlignment(e) & Qt::AlignHorizontal_Mask) == a; });
    }
    Add(doc, c::ParagraphDialog, [&doc](TextEditor& e) {
        AbsatzDialog dialog(e.TextCursor().blockFormat(), doc.Frame());
        if (dialog.exec() == QDialog::Accepted)
            e.MergeBlockFormat(dialog.Changes());
    });
    Add(doc, c::NumberingDialog, [&doc](TextEditor& e) {
        QTextCursor cursor = e.TextCursor();
        QTextList* list = cursor.currentList();
        // Outside lists the dialog starts with a default format; inside one it shows the current
        // settings.
        NummerierungDialog dialog(list ? list->format() : QTextListFormat(), doc.Frame());
        // An OK without a change leaves the letter unchanged and nothing to undo.
        if (dialog.exec() != QDialog::Accepted || !dialog.Changed())
            return;
        const QTextListFormat format = dialog.Result();
        // No numbering for paragraphs outside any list leaves the letter as it was.
        if (format.style() == QTextListFormat::ListStyleUndefined && !list)
            return;
        cursor.beginEditBlock();
        if (format.style() == QTextListFormat::ListStyleUndefined) {
            // The list exists here, as the case without one has returned above. Blocks count up to
            // the one holding the end of the selection: with paragraphs at 0, 10 and 20, a
            // selection from 5 to 20 covers all three.
            for (QTextBlock block = e.Aktiv().findBlock(cursor.selectionStart());
                 block.isValid() && block.position() <= cursor.selectionEnd(); block = block.next())
                list->remove(block);
        } else if (list) {
            // Changes the whole list around the caret, also items that aren't selected. Only
            // paragraphs outside lists get a new one, through createList.
            list->setFormat(format);
        } else {
            cursor.createList(format);
        }
        cursor.endEditBlock();
        e.SetTextCursor(cursor);
    });
    const std::pair<Command, QTextListFormat::Style> lists[] = {
        {c::NumberDecimal, QTextListFormat::ListDecimal},
        {c::NumberUpper, QTextListFormat::ListUpperAlpha},
        {c::NumberRomanUpper, QTextListFormat::ListUpperRoman},
        {c::NumberRomanLower, QTextListFormat::ListLowerRoman},
        {c::NumberLower, QTextListFormat::ListLowerAlpha},
        {c::Bullets, QTextListFormat::ListDisc}};
    for (const auto& [command, style] : lists) {
        const QTextListFormat::Style s = style;
        Add(
            doc, command, [s](TextEditor& e) { SetList(e, s); }, {},
            [s](TextEditor& e) { return HasListStyle(e, s); });
        // The styles are alternatives: the menu marks the current one with a check, as for
        // every style; only the tool bar shows the pictures of the two that have one there.
        CommandRouter::Instance().Action(command)->setIconVisibleInMenu(false);
    }
    Add(doc, c::IndentLess, [](TextEditor& e) { ChangeListLevel(e, -1); });
    Add(doc, c::IndentMore, [](TextEditor& e) { ChangeListLevel(e, 1); });
}

// Page numbers are available only while a header or footer is being edited, page breaks only in
// the body text. The two tests are opposites, so at most one of the two commands is enabled.
void InstallInsertCommands(TextverarbeitungDoc& doc)
{
    Add(doc, c::InsertFile, [&doc](TextEditor& e) { InsertFile(doc, e); });
    Add(
        doc, c::InsertPageNumber, [](TextEditor& e) { e.InsertPageNumber(); },
        [](TextEditor& e) { return e.AktiveArt() != 0; });
    Add(doc, c::InsertRule, [](TextEditor& e) { InsertRule(e); });
    Add(doc, c::InsertTextModule, [&doc](TextEditor& e) { InsertTextModule(doc, e); });
    Add(doc, c::InsertLink, [&doc](TextEditor& e) { InsertLink(doc, e); });
    Add(
        doc, c::InsertPageBreak, [](TextEditor& e) { e.InsertPageBreak(); },
        [](TextEditor& e) { return e.AktiveArt() == 0; });
}

// Rows and columns beside the caret's cell; `after` 1 puts them behind it.
void InsertColumn(TextEditor& e, int after)
{
    // The table isn't tested: the command is enabled only inside one. With the caret in column 2,
    // `after` 0 inserts at 2 and pushes the caret's column to the right, while 1 inserts at 3.
    // InsertRow does the same for rows.
    QTextTable* t = TableAt(e);
    t->insertColumns(t->cellAt(e.TextCursor()).column() + after, 1);
}

void InsertRow(TextEditor& e, int after)
{
    QTextTable* t = TableAt(e);
    t->insertRows(t->cellAt(e.TextCursor()).row() + after, 1);
}

// Removes the caret's table as a whole. Qt keeps a marker before the first and behind the last
// position of a table; the selection has to reach over both, as otherwise only the cells' contents
// would go and an empty table would stay.
void RemoveTable(TextEditor& e)
{
    QTextTable* t = TableAt(e);
    QTextCursor cursor = e.TextCursor();
    cursor.setPosition(t->firstPosition() - 1);
    cursor.setPosition(t->lastPosition() + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    e.SetTextCursor(cursor);
}

// Deletes the selected rows or columns, or those of the caret's cell; deleting every row
// deletes the table, the last column stays.
void DeleteCells(TextEditor& e, bool rowsNotColumns)
{
    QTextTable* t = TableAt(e);
    const QTextCursor cursor = e.TextCursor();
    const QTextTableCell cell = t->cellAt(cursor);
    int row = cell.row(), rows = 1, column = cell.column(), columns = 1;
    // Only a selection across cells is asked for its range. For a plain caret, or text marked
    // within one cell, Qt would report -1 for the values, so the caret's cell with a count of 1
    // stays in force.
    if (cursor.hasComplexSelection())
        cursor.selectedTableCells(&row, &rows, &column, &columns);
    // In a table of 3 rows, a selection over all 3 removes the table and one over 2 removes just
    // those rows. For columns the count has to be below the table's, so selecting all of them
    // deletes nothing.
    if (rowsNotColumns && rows >= t->rows())
        return RemoveTable(e);
    if (rowsNotColumns)
        t->removeRows(row, rows);
    else if (columns < t->columns())
        t->removeColumns(column, columns);
}

// Table commands. All but inserting a table and switching the grid lines carry the test inTable,
// on which the functions above rely when they use the table without checking it.
void InstallTableCommands(TextverarbeitungDoc& doc)
{
    const auto inTable = [](TextEditor& e) { return TableAt(e) != nullptr; };
    Add(doc, c::InsertTable, [&doc](TextEditor& e) { InsertTable(doc, e); });
    Add(
        doc, c::InsertColumnLeft, [](TextEditor& e) { InsertColumn(e, 0); }, inTable);
    Add(
        doc, c::InsertColumnRight, [](TextEditor& e) { InsertColumn(e, 1); }, inTable);
    Add(
        doc, c::InsertRowAbove, [](TextEditor& e) { InsertRow(e, 0); }, inTable);
    Add(
        doc, c::InsertRowBelow, [](TextEditor& e) { InsertRow(e, 1); }, inTable);
    Add(doc, c::DeleteTextTable, RemoveTable, inTable);
    Add(
        doc, c::DeleteRows, [](TextEditor& e) { DeleteCells(e, true); }, inTable);
    Add(
        doc, c::DeleteColumns, [](TextEditor& e) { DeleteCells(e, false); }, inTable);
    Add(
        doc, c::SelectTable,
        [](TextEditor& e) {
            QTextTable* t = TableAt(e);
            SelectCells(e, 0, 0, t->rows() - 1, t->columns() - 1);
        },
        inTable);
    Add(
        doc, c::SelectRow,
        [](TextEditor& e) {
            QTextTable* t = TableAt(e);
            const int row = t->cellAt(e.TextCursor()).row();
            SelectCells(e, row, 0, row, t->columns() - 1);
        },
        inTable);
    Add(
        doc, c::SelectCell,
        [](TextEditor& e) {
            const QTextTableCell cell = TableAt(e)->cellAt(e.TextCursor());
            SelectCells(e, cell.row(), cell.column(), cell.row(), cell.column());
        },
        inTable);
    Add(
        doc, c::GridLines, [](TextEditor& e) { e.SetGridLines(!e.GridLines()); }, {},
        [](TextEditor& e) { return e.GridLines(); });
    Add(
        doc, c::TableProperties,
        [&doc](TextEditor& e) {
            QTextTable* t = TableAt(e);
            TabellenEigenschaftenDialog dialog(t->format(), doc.Frame());
            // An OK without a change doesn't touch the table, so no undo step arises.
            if (dialog.exec() == QDialog::Accepted && dialog.Changed())
                t->setFormat(dialog.Result());
        },
        inTable);
}

void InstallPageCommands(TextverarbeitungDoc& doc)
{
    // Changed measures are stored and the text is marked as modified with them. Cancelling, or an
    // OK without a change, does neither.
    Add(doc, c::TextPageSetup, [&doc](TextEditor&) {
        SeiteEinrichtenDialog dialog(doc.Text().Seite(), doc.Frame());
        if (dialog.exec() != QDialog::Accepted || !dialog.Changed())
            return;
        doc.Text().SetSeitenMasse(dialog.Result());
        doc.Text().SetModified(true);
    });
    // A letter holds its record's address: printing it, also from its preview, prints data.
    const Right print =
        doc.Mode() == TextverarbeitungDoc::Modus::Brief ? Right::Print : Right::None;
    Add(
        doc, c::TextPrint, [&doc](TextEditor& e) { Print(doc, e, false); }, {}, {}, print);
    Add(
        doc, c::ListPreview,
        [&doc](TextEditor& e) {
            // The preview sets up its pages with this TextDruck, while printing from it goes
            // through Print, which makes its own and skips the dialog. The second function refers
            // to the local object and is valid only while this handler runs.
            TextDruck druck(e);
            druck.ShowPrintPreview(
                doc.Frame(), [&doc, &e] { return Print(doc, e, true); },
                [&druck](QPrinter& printer) { druck.SetUp(printer); });
        },
        {}, {}, print);
}

} // namespace

// The look of a new table: solid collapsed borders, some padding and the full width of the text.
// `columns` has to match the number of columns inserted, as one width is given for each.
QTextTableFormat NewTableFormat(int columns)
{
    QTextTableFormat format;
    // A whole pixel: a collapsed table draws no thinner line at all.
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(4);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // Columns of one width, not ones that grow with what is typed into them.
    format.setColumnWidthConstraints(
        QList<QTextLength>(columns, QTextLength(QTextLength::PercentageLength, 100.0 / columns)));
    return format;
}

// Builds the models of both kinds and registers the filler for the recent texts once, as both File
// menus contain the same anchor. A repeated call keeps existing models.
void BuildWordProcessorMenus()
{
    BuildMenu(DocumentKind::WordProcessor);
    BuildMenu(DocumentKind::Letter);
    Menus::SetFiller(kRecentAnchor, FillRecentTexts);
}

// Installs the complete set of commands for one document. Most of what is registered above looks
// at the window only when a command is run or queried; the document's mode, however, is read
// during installation for the print commands.
void InstallTextCommands(TextverarbeitungDoc& doc)
{
    InstallEditCommands(doc);
    InstallViewCommands(doc);
    InstallFormatCommands(doc);
    InstallInsertCommands(doc);
    InstallTableCommands(doc);
    InstallPageCommands(doc);
    InstallContentCommands(doc);
    InstallSendCommands(doc);
}
