// Each of the fourteen rights, taken away alone: the user finds no way in by menu, tool bar, key,
// pop-up menu or drop. A user who has every right but one sees the commands that the right guards
// greyed; triggered or by their keys they are refused with the right's message and change
// nothing; what no right guards stays open.
#include "addressfile/passwords/DateiPasswortDialog.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/table/FensterTabelle.h"
#include "backup/RestaurierenDialog.h"
#include "backup/SicherungDialog.h"
#include "dbase/Table.h"
#include "filework/Zusammenfuehren.h"
#include "foundation/FileHelpers.h"
#include "foundation/Scrambler.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "maskdesigner/MaskDesignerCommands.h"
#include "maskdesigner/MaskeAufbauDateiname.h"
#include "maskdesigner/NeueDatei.h"
#include "platform/ProgramFolder.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Appointments.h"
#include "resources/commands/Documents.h"
#include "resources/commands/Records.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/SideWindows.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/FileCommands.h"
#include "shell/FileDelete.h"
#include "shell/ProgramSettings.h"
#include "shell/RightRefusal.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "shell/users/Benutzer.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "support/FileChoice.h"
#include "support/ModalDriver.h"
#include "support/ProtectedMask.h"
#include "support/WriteProtectedFolder.h"
#include "support/app/AppFixture.h"
#include "support/app/RightsHarness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

using RightsWorkflow = AppFixture;

namespace {

namespace c = command;

struct RightCase
{
    Right right;
    const char* name;
    // The address window's commands (menu entries, tool-bar buttons and their keys) that the
    // right guards and that are open in the sample with every right.
    std::vector<const Command*> commands;
    // The entries of the form's field pop-up that it guards.
    std::vector<const Command*> fieldMenu;
    // The entries of the keyword bar's and the secondary-address bar's pop-ups that it guards.
    std::vector<const Command*> keywordMenu;
    std::vector<const Command*> secondaryMenu;
};

const std::vector<RightCase>& Cases()
{
    static const std::vector<RightCase> cases = {
        {Right::Administrator, "Administrator", {&c::Users, &c::Reorganise}},
        {Right::Add,
         "Add",
         {&c::NewRecord, &c::DuplicateRecord, &c::ImportRecords, &c::RestoreRecords, &c::MergeFiles,
          &c::AddFavourites, &c::PasteRecord, &c::NewKeyword, &c::NewSecondary},
         {},
         {&c::ListPaste, &c::NewKeyword},
         {&c::ListPaste, &c::NewSecondary}},
        {Right::Change,
         "Change",
         {&c::ChangeRecord, &c::Replace, &c::NewDocument},
         {&c::FieldCut, &c::FieldPaste, &c::FieldInsertTextModule, &c::FieldDelete},
         {&c::ChangeKeyword},
         {&c::ChangeSecondary}},
        {Right::Delete,
         "Delete",
         {&c::DeleteRecord, &c::MoveRecords, &c::CutRecord, &c::DeleteFile},
         {},
         {&c::ListCut, &c::DeleteKeyword},
         {&c::ListCut, &c::DeleteSecondary}},
        {Right::Print,
         "Print",
         {&c::PrintList, &c::PrintLabels, &c::PrintIndexCard, &c::PrintPreview, &c::PrintDirect,
          &c::PageSetup},
         {},
         {},
         {&c::PreviewSecondary, &c::PrintSecondary}},
        {Right::Export,
         "Export",
         {&c::SaveRecordsAs, &c::MoveRecords, &c::MergeFiles, &c::ExportRecords, &c::CopyRecord,
          &c::CutRecord, &c::BackUpFile, &c::SingleLetter, &c::MultipleLetter, &c::SerialLetter,
          &c::SerialEMail},
         {&c::FieldCut, &c::FieldCopy},
         {&c::ListCut, &c::ListCopy},
         {&c::ListCut, &c::ListCopy}},
        {Right::Appointments, "Appointments", {&c::Planner, &c::NewAppointment}},
        // Seeing the others' appointments is decided for each appointment in the planner and the
        // appointment bar; the address window has no entry of its own for it.
        {Right::OthersAppointments, "OthersAppointments", {}},
        {Right::Masks, "Masks", {&c::MaskDesigner, &c::NewFile}},
        {Right::Tables, "Tables", {&c::DesignTables}},
        {Right::Lists, "Lists", {&c::DesignLists}},
        {Right::Labels, "Labels", {&c::DesignLabels}},
        {Right::IndexCards, "IndexCards", {&c::DesignIndexCards}},
        {Right::Templates, "Templates", {&c::LetterTemplates}},
    };
    return cases;
}

// True when the command may run and every menu entry and button made for its number says so.
bool Open(const Command& command)
{
    CommandRouter& router = CommandRouter::Instance();
    router.UpdateStates();
    const bool enabled = router.IsEnabled(command.id);
    if (QAction* action = router.Find(command)) {
        EXPECT_EQ(action->isEnabled(), enabled) << "the entry follows the router";
    }
    return enabled;
}

// Opens the editor of the first cell of the row that edits as text and shows something.
QLineEdit* EditFirstTextCell(FensterTabelle& grid, int row)
{
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        const QModelIndex cell = grid.model()->index(row, column);
        if (!(grid.model()->flags(cell) & Qt::ItemIsEditable) ||
            cell.data(Qt::DisplayRole).toString().trimmed().isEmpty())
            continue;
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        if (auto* line = grid.viewport()->findChild<QLineEdit*>())
            return line;
        QTest::keyClick(grid.viewport()->focusWidget(), Qt::Key_Escape);
    }
    return nullptr;
}

EingabeFeld* FirstLineField(FensterDoc& doc)
{
    for (EingabeFeld* field : doc.View().findChildren<EingabeFeld*>()) {
        if (field->isVisible() && field->Editor())
            return field;
    }
    return nullptr;
}

// The message that refuses the command to a user without the right.
const Text* RefusalOf(const Command& command, Right missing)
{
    // Cutting and moving name both of their rights.
    if (command.id == c::CutRecord.id || command.id == c::MoveRecords.id)
        return &text::NotAllowedToCut;
    return RightRefusal(missing);
}

// The way in shows the refusal's message, or gives the short refusal where there is none.
void ExpectRefused(MessageScript& script, const Text* refusal, const std::function<void()>& way)
{
    std::vector<QString> shown;
    int refusals = 0;
    SetMessageHook([&shown](const Message& message) {
        shown.push_back(message.text);
        return Answer::Ok;
    });
    SetRefusalHook([&refusals](Refusal kind) {
        EXPECT_EQ(int(kind), int(Refusal::NotAllowed));
        ++refusals;
    });
    way();
    SetRefusalHook({});
    script.Install();
    EXPECT_EQ(shown, refusal ? std::vector<QString>{refusal->Str()} : std::vector<QString>{})
        << "the right's message is shown";
    EXPECT_EQ(refusals, refusal ? 0 : 1);
}

bool ClipboardKey(const QKeySequence& keys)
{
    const QString written = keys.toString(QKeySequence::PortableText);
    for (const char* key : {"Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Ins", "Shift+Ins"}) {
        if (written == QLatin1String(key))
            return true;
    }
    return false;
}

// What a key that does nothing leaves as it was.
struct Unchanged
{
    FensterDoc::Mode mode;
    FensterDoc::State state;
    int number;
    qsizetype windows;
    QString clipboard;
};

Unchanged Take(FensterDoc& doc)
{
    return {doc.OperationMode(), doc.EditState(), doc.CurrentNumber(),
            CMainFrame::Instance()->WindowArea().subWindowList().size(),
            QApplication::clipboard()->text()};
}

void ExpectSame(const Unchanged& before, const Unchanged& after)
{
    EXPECT_EQ(int(before.mode), int(after.mode));
    EXPECT_EQ(int(before.state), int(after.state));
    EXPECT_EQ(before.number, after.number);
    EXPECT_EQ(before.windows, after.windows) << "no window opened";
    EXPECT_EQ(before.clipboard, after.clipboard) << "nothing copied";
}

} // namespace

TEST_F(RightsWorkflow, WithoutOneRightItsCommandsAreGreyedAndTheirKeysSayWhy)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    FensterDoc& doc = Doc();
    for (const RightCase& rightCase : Cases()) {
        SCOPED_TRACE(rightCase.name);
        LogInWithout(Right::None);
        for (const Command* command : rightCase.commands)
            EXPECT_TRUE(Open(*command)) << command->id << " is open with every right";

        LogInWithout(rightCase.right);
        for (const Command* command : rightCase.commands) {
            SCOPED_TRACE(command->id);
            EXPECT_FALSE(Open(*command));
            // Cutting and moving name both of their rights; every other right has its message.
            const Text* refusal = RefusalOf(*command, rightCase.right);
            EXPECT_NE(refusal, nullptr) << "the refusal says in words which right is missing";
            const auto expectRefused = [this, refusal](const std::function<void()>& way) {
                ExpectRefused(Messages(), refusal, way);
            };
            // A document may be linked to a record being entered without the right to change:
            // the entry is greyed by the record's state as well.
            if (command == &c::NewDocument) {
                EXPECT_FALSE(Trigger(*command));
                continue;
            }
            expectRefused(
                [&] { EXPECT_FALSE(Trigger(*command)) << "refused however it is reached"; });
            if (!command->keys)
                continue;
            QApplication::clipboard()->setText(QStringLiteral("vorher"));
            const Unchanged before = Take(doc);
            for (const QKeySequence& keys :
                 QKeySequence::listFromString(QString::fromLatin1(command->keys))) {
                SCOPED_TRACE(keys.toString().toStdString());
                // The clipboard's keys in a field are the field's own; without the right to
                // copy they say so there too.
                if (ClipboardKey(keys) && rightCase.right == Right::Export)
                    ExpectRefused(Messages(), &text::NoRightToExport,
                                  [&] { Press(keys[0].key(), keys[0].keyboardModifiers()); });
                else if (ClipboardKey(keys))
                    Press(keys[0].key(), keys[0].keyboardModifiers());
                else
                    expectRefused([&] { Press(keys[0].key(), keys[0].keyboardModifiers()); });
                ExpectSame(before, Take(doc));
            }
        }
        // A paste key, the field's own, put the clipboard's text into a quick-search field as a
        // search text; Esc takes it back before the focus leaves the field to search for it.
        if (doc.InTypedSearch())
            Press(Qt::Key_Escape);
        // In a field of the form the keys that copy or cut its text copy nothing, and say why
        // as the table's keys do; pasting into it is no copying out.
        if (rightCase.right == Right::Export) {
            EingabeFeld* field = FirstLineField(doc);
            ASSERT_TRUE(field);
            field->Editor()->setFocus();
            if (auto* line = qobject_cast<QLineEdit*>(field->Editor()))
                line->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("vorher"));
            const Unchanged before = Take(doc);
            const std::pair<Qt::Key, Qt::KeyboardModifiers> copying[] = {
                {Qt::Key_C, Qt::ControlModifier},
                {Qt::Key_X, Qt::ControlModifier},
                {Qt::Key_Insert, Qt::ControlModifier}};
            for (const auto& [key, modifiers] : copying) {
                SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
                ExpectRefused(Messages(), &text::NoRightToExport,
                              [&, key, modifiers] { Press(key, modifiers); });
            }
            ExpectSame(before, Take(doc));
            // What a multi-line field gives to a copy is what a drag out of it would carry.
            EingabeFeld* multi = nullptr;
            for (EingabeFeld* candidate : doc.View().findChildren<EingabeFeld*>())
                if (candidate->IsMultiLine())
                    multi = candidate;
            ASSERT_TRUE(multi) << "the sample has a multi-line field";
            const QString kept = multi->Text();
            multi->SetText(QStringLiteral("Zeile"));
            auto* text = qobject_cast<QPlainTextEdit*>(multi->Editor());
            ASSERT_TRUE(text);
            text->selectAll();
            text->copy();
            EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("Zeile")));
            text->setFocus();
            ExpectRefused(Messages(), &text::NoRightToExport,
                          [this] { Press(Qt::Key_C, Qt::ControlModifier); });
            EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("Zeile")));
            multi->SetText(kept);
            // The text of a combo box ("Kategorie") neither by its keys nor by its pop-up.
            QLineEdit* typed = nullptr;
            for (AuswahlFeld* combo : doc.View().findChildren<AuswahlFeld*>())
                if (combo->lineEdit())
                    typed = combo->lineEdit();
            ASSERT_TRUE(typed) << "the sample has a combo box";
            const QString keptText = typed->text();
            typed->setText(QStringLiteral("Kunde"));
            typed->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("vorher"));
            ExpectRefused(Messages(), &text::NoRightToExport,
                          [typed] { QTest::keyClick(typed, Qt::Key_C, Qt::ControlModifier); });
            const auto own = PopUp([typed] {
                QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                        typed->mapToGlobal(QPoint(2, 2)));
                QCoreApplication::sendEvent(typed, &event);
            });
            const QString copy = QCoreApplication::translate("QLineEdit", "&Copy");
            const QString cut = QCoreApplication::translate("QLineEdit", "Cu&t");
            ASSERT_TRUE(own.contains(copy) && own.contains(cut));
            EXPECT_FALSE(own.at(copy));
            EXPECT_FALSE(own.at(cut));
            EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
            typed->setText(keptText);
        }
        // The commands that no single right guards stay open.
        EXPECT_TRUE(Open(c::Properties));
        EXPECT_TRUE(Open(c::NextRecord));
    }
    LogInWithout(Right::None);
}

// A user with no right at all, in the address window and in the main window without one: every
// key of an entry that the missing rights grey says why it does nothing, in words.
TEST_F(RightsWorkflow, EveryKeyOfAnEntryGreyedForARightSaysWhy)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    CommandRouter& router = CommandRouter::Instance();
    for (const bool window : {true, false}) {
        SCOPED_TRACE(window ? "address window" : "main window");
        if (!window) {
            ASSERT_TRUE(Trigger(c::Close));
        }
        LogInWithout(Right::None);
        std::vector<QAction*> greyed;
        std::vector<QAction*> open;
        for (QAction* action : router.findChildren<QAction*>()) {
            if (action->isEnabled() && !action->shortcuts().isEmpty())
                open.push_back(action);
        }
        Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, Rights());
        router.UpdateStates();
        for (QAction* action : open) {
            if (!action->isEnabled())
                greyed.push_back(action);
        }
        EXPECT_FALSE(greyed.empty());
        for (QAction* action : greyed) {
            for (const QKeySequence& keys : action->shortcuts()) {
                const QString name = action->text() + u' ' + keys.toString();
                SCOPED_TRACE(name.toStdString());
                // The clipboard's keys in a field are the field's own.
                if (ClipboardKey(keys))
                    continue;
                std::vector<QString> shown;
                int refusals = 0;
                SetMessageHook([&shown](const Message& message) {
                    shown.push_back(message.text);
                    return Answer::Ok;
                });
                SetRefusalHook([&refusals](Refusal) { ++refusals; });
                Press(keys[0].key(), keys[0].keyboardModifiers());
                SetRefusalHook({});
                Messages().Install();
                EXPECT_EQ(shown.size(), 1u) << "one message says why";
                EXPECT_EQ(refusals, 0) << "not only a beep";
            }
        }
    }
    LogInWithout(Right::None);
}

// Every kind of field the form holds, reached as the user reaches it (the focus on the control the
// card shows, its text selected by keys), on a record shown and on one being changed: each key
// that copies or cuts says why it takes nothing out, and the field keeps its text. On a record
// shown, Ctrl+X in a list or a check box is the record's own cut, which names both its rights.
TEST_F(RightsWorkflow, EveryKindOfFieldRefusesEveryCopyKey)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    LogInWithout(Right::Export);
    struct FieldCase
    {
        const char* kind;
        const char* field;
        const char* typed; // none: the field offers a choice, nothing is typed
    };
    const FieldCase fields[] = {
        {"edit", "FIRMA", "Meier GmbH"},     {"address number", "KUNDENNR", "123"},
        {"combo box", "KATEGORIE", "Kunde"}, {"date", "GEBURTSTAG", "19.07.1992"},
        {"number", "UMSATZ", "1234,50"},     {"multi-line", "BEMERKUNG", "Zeile"},
        {"list box", "ANREDE", nullptr},     {"check box", "NEWSLETTER", nullptr},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifiers> copying[] = {
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},
    };
    for (const bool changing : {false, true}) {
        SCOPED_TRACE(changing ? "changing" : "shown");
        if (changing) {
            ASSERT_TRUE(Trigger(c::ChangeRecord));
        }
        for (const FieldCase& fieldCase : fields) {
            SCOPED_TRACE(fieldCase.kind);
            const QString name = QString::fromLatin1(fieldCase.field);
            EingabeFeld* edit = FieldControl(name);
            ASSERT_TRUE(edit);
            doc.View().ShowCard(edit->Card());
            if (changing && fieldCase.typed)
                Type(name, QString::fromLatin1(fieldCase.typed));
            else
                doc.View().ShownControl(edit->Index())->setFocus();
            if (fieldCase.typed) {
                Press(Qt::Key_End);
                Press(Qt::Key_Home, Qt::ShiftModifier);
            }
            const QString shown = Shown(name);
            for (const auto& [key, modifiers] : copying) {
                SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
                QApplication::clipboard()->setText(QStringLiteral("vorher"));
                const bool recordCut = !changing && !fieldCase.typed && key == Qt::Key_X;
                ExpectRefused(Messages(),
                              recordCut ? &text::NotAllowedToCut : &text::NoRightToExport,
                              [&, key, modifiers] { Press(key, modifiers); });
                EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"))
                    << "nothing copied";
                EXPECT_EQ(Shown(name), shown) << "nothing cut";
            }
        }
    }
    LogInWithout(Right::None);
}

TEST_F(RightsWorkflow, ThePopUpMenusGreyWhatTheRightGuards)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    FensterDoc& doc = Doc();
    EingabeFeld* field = FirstLineField(doc);
    ASSERT_TRUE(field);
    auto* documents = doc.Frame().findChild<DokumentFenster*>();
    ASSERT_TRUE(documents);
    QFile linked(Folder() + QStringLiteral("/Angebot.txt"));
    ASSERT_TRUE(linked.open(QIODevice::WriteOnly));
    linked.close();
    ASSERT_TRUE(documents->AddDocuments({linked.fileName()}));
    for (const RightCase& rightCase : Cases()) {
        SCOPED_TRACE(rightCase.name);
        LogInWithout(rightCase.right);

        // The record's pop-up on the form shows the router's entries, greyed as the menus.
        const auto record = PopUp([&doc] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    doc.View().mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(&doc.View(), &event);
        });
        ASSERT_FALSE(record.empty());
        for (const Command* command : {&c::CutRecord, &c::CopyRecord, &c::AddFavourites}) {
            const auto entry = record.find(command->MenuText());
            ASSERT_NE(entry, record.end()) << command->id;
            EXPECT_EQ(entry->second, CommandRouter::Instance().IsEnabled(command->id))
                << command->id;
        }

        // The field's pop-up: editing entries need the right to change.
        field->Editor()->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(field->Editor()))
            line->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("Text"));
        const auto edit = PopUp([field] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    field->Editor()->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(field->Editor(), &event);
        });
        ASSERT_FALSE(edit.empty());
        for (const Command* guarded : rightCase.fieldMenu) {
            const auto entry = edit.find(guarded->MenuText().section(u'\t', 0, 0));
            ASSERT_NE(entry, edit.end()) << guarded->id;
            EXPECT_FALSE(entry->second) << guarded->id;
        }

        // The side bars' pop-ups, with every entry of their lists selected.
        const auto bar = [](LListCtrl& list) {
            list.selectAll();
            QApplication::clipboard()->setText(QStringLiteral("S\x1eEintrag"));
            return PopUp([&list] { emit list.customContextMenuRequested(QPoint(2, 2)); });
        };
        const auto expectGreyed = [](const std::map<QString, bool>& entries,
                                     const std::vector<const Command*>& guarded) {
            for (const Command* command : guarded) {
                const auto entry = entries.find(command->MenuText());
                ASSERT_NE(entry, entries.end()) << command->id;
                EXPECT_FALSE(entry->second) << command->id;
            }
        };
        if (auto* keywords = doc.Frame().findChild<StichwortFenster*>())
            expectGreyed(bar(keywords->List()), rightCase.keywordMenu);
        else
            ADD_FAILURE() << "the sample has a keyword bar";
        if (auto* secondary = doc.Frame().findChild<NebenadresseFenster*>())
            expectGreyed(bar(secondary->List()), rightCase.secondaryMenu);
        if (rightCase.right == Right::Delete) {
            // Taking a document off the record is deleting an entry of its list.
            expectGreyed(bar(documents->List()), {&c::RemoveDocuments});
            documents->List().selectAll();
            Messages().Expect(text::NotAllowedToDelete);
            documents->DeleteSelected(true);
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(documents->List().GetItemCount(), 1);
        }
    }
    LogInWithout(Right::None);
}

TEST_F(RightsWorkflow, FilesDroppedOnTheFormNeedTheRightToAdd)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    FensterDoc& doc = Doc();
    const QString path = Folder() + QStringLiteral("/bild.png");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    LogInWithout(Right::Add);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&doc.View(), &enter);
    ASSERT_TRUE(enter.isAccepted()) << "the form takes files";
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    Messages().Expect(text::NotAllowedToAdd);
    QCoreApplication::sendEvent(&doc.View(), &drop);
    EXPECT_TRUE(Messages().Done());
    LogInWithout(Right::None);
}

TEST_F(RightsWorkflow, TheTableViewRefusesWhatTheRightGuards)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    ASSERT_TRUE(Trigger(c::Table));
    FensterDoc& doc = Doc();
    ASSERT_TRUE(doc.Grid());
    FensterTabelle& grid = *doc.Grid();
    struct TableCase
    {
        Right right;
        const char* name;
        std::vector<const Command*> commands;
        std::vector<const Command*> cellMenu;
    };
    const std::vector<TableCase> cases = {
        {Right::Change, "Change", {}, {&c::FieldCut, &c::FieldPaste}},
        {Right::Delete, "Delete", {&c::DeleteRecord, &c::CutRecord}, {}},
        {Right::Print, "Print", {&c::PrintTable, &c::PrintDirect, &c::PrintPreview}, {}},
        {Right::Export, "Export", {&c::CopyRecord, &c::CutRecord}, {&c::FieldCut, &c::FieldCopy}},
        {Right::Tables, "Tables", {&c::DesignTables}, {}},
        {Right::Add, "Add", {&c::DuplicateRecord}, {}},
        {Right::Masks, "Masks", {&c::NewFile}, {}},
    };
    for (const TableCase& tableCase : cases) {
        SCOPED_TRACE(tableCase.name);
        LogInWithout(Right::None);
        for (const Command* command : tableCase.commands)
            EXPECT_TRUE(Open(*command)) << command->id << " is open with every right";
        LogInWithout(tableCase.right);
        for (const Command* command : tableCase.commands) {
            EXPECT_FALSE(Open(*command)) << command->id;
            ExpectRefused(Messages(), RefusalOf(*command, tableCase.right),
                          [&] { EXPECT_FALSE(Trigger(*command)) << command->id; });
            // The keys of the menu's entries say so in the table as in the form.
            if (!command->keys)
                continue;
            for (const QKeySequence& keys :
                 QKeySequence::listFromString(QString::fromLatin1(command->keys))) {
                if (ClipboardKey(keys))
                    continue;
                SCOPED_TRACE(keys.toString().toStdString());
                grid.setFocus();
                ExpectRefused(Messages(), RefusalOf(*command, tableCase.right), [&] {
                    QTest::keyClick(&grid, keys[0].key(), keys[0].keyboardModifiers());
                    QApplication::processEvents();
                });
            }
        }
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(1, 1));
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        const int rows = grid.RowCount();
        // The grid's own keys: Del deletes, Ctrl+X and Ctrl+C cut and copy the marked records,
        // Ctrl+V and Shift+Ins paste records; each refusal names the missing right.
        if (tableCase.right == Right::Delete) {
            Messages().Expect(text::NotAllowedToDelete).Expect(text::NotAllowedToCut);
            QTest::keyClick(&grid, Qt::Key_Delete);
            QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
        } else if (tableCase.right == Right::Export) {
            Messages().Expect(text::NotAllowedToCut).Expect(text::NoRightToExport);
            QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        } else if (tableCase.right == Right::Add) {
            Messages().Expect(text::NotAllowedToAdd).Expect(text::NotAllowedToAdd);
            QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(&grid, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (tableCase.right == Right::Change) {
            // Typing into a cell says why no editor opens as the form says it, once for the
            // record: not again for a repeat of a held key, nor for the next key.
            Messages().Expect(text::NotAllowedToChangeTyped);
            QTest::keyClick(&grid, Qt::Key_Q);
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"),
                             true);
            QCoreApplication::sendEvent(&grid, &repeat);
            QTest::keyClick(&grid, Qt::Key_W);
            for (const QWidget* editor : grid.viewport()->findChildren<QWidget*>())
                EXPECT_FALSE(editor->isVisible()) << "no editor opened";
            // The next cases begin on a record that was not refused.
            grid.GoToRow(0);
            grid.GoToRow(1);
        }
        QApplication::processEvents();
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(grid.RowCount(), rows) << "nothing deleted";
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
        if (tableCase.cellMenu.empty()) {
            QApplication::clipboard()->clear();
            continue;
        }
        const QRect cell = grid.visualRect(grid.model()->index(1, 1));
        const auto entries = PopUp([&grid, cell] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(),
                                    grid.viewport()->mapToGlobal(cell.center()));
            QCoreApplication::sendEvent(grid.viewport(), &event);
        });
        ASSERT_FALSE(entries.empty());
        for (const Command* command : tableCase.cellMenu) {
            const auto entry = entries.find(command->MenuText());
            ASSERT_NE(entry, entries.end()) << command->id;
            EXPECT_FALSE(entry->second) << command->id;
        }
        if (tableCase.right != Right::Export)
            continue;
        // The cell's editor: its own pop-up and keys copy nothing out of the record either.
        QLineEdit* editor = EditFirstTextCell(grid, 1);
        ASSERT_TRUE(editor);
        editor->selectAll();
        ASSERT_TRUE(editor->hasSelectedText());
        const auto own = PopUp([editor] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    editor->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(editor, &event);
        });
        for (const Command* guarded : {&c::FieldCut, &c::FieldCopy}) {
            const auto entry = own.find(guarded->MenuText());
            ASSERT_NE(entry, own.end()) << guarded->id;
            EXPECT_FALSE(entry->second) << guarded->id;
        }
        EXPECT_TRUE(own.at(c::FieldPaste.MenuText())) << "what the right allows stays open";
        Messages().Expect(text::NoRightToExport).Expect(text::NoRightToExport);
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_TRUE(Messages().Done()) << "the keys say why they copy nothing";
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    LogInWithout(Right::None);
}

namespace {

void AcceptRange()
{
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) { dialog.accept(); });
}

// The dialog showing every file of the folder, the address files' companions with them; the
// list's row of the file once it is there.
QModelIndex RowOf(QFileDialog& files, const QString& folder, const QString& path)
{
    files.setDirectory(folder);
    files.setNameFilter(QStringLiteral("*"));
    auto* view = files.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* proxy = view ? qobject_cast<QSortFilterProxyModel*>(view->model()) : nullptr;
    auto* model = proxy ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
    QModelIndex index;
    if (model && !QTest::qWaitFor([&] {
            index = proxy->mapFromSource(model->index(path));
            return index.isValid();
        }))
        return {};
    return index;
}

} // namespace

// The commands that work on whole files hold the right at the file itself: greyed in the menus,
// and however they are reached, a user without the right deletes, replaces, packs or copies out
// no file.
namespace {

// Chooses the archive to restore and takes the restore dialog's folder, which is refused: the
// dialog stays for another folder and is then cancelled.
void RefusedRestoreFrom(const QString& archive)
{
    WhenShown<QFileDialog>([archive](QFileDialog& files) {
        WhenShown<RestaurierenDialog>([](RestaurierenDialog& dialog) {
            dialog.accept();
            dialog.reject();
        });
        ChooseFile(files, archive);
        QMetaObject::invokeMethod(&files, "accept");
    });
}

} // namespace

TEST_F(RightsWorkflow, WholeFileCommandsHoldTheRightAtTheFile)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(4)}));
    FensterDoc& doc = Doc();
    const QString path = doc.Path();
    // Another address file beside it, which the commands could replace or delete.
    const QString other = Folder() + QStringLiteral("/Andere.tvn");
    ChooseInFileDialog(other, true);
    AcceptRange();
    Messages().ExpectContaining(text::FileCreated.Str());
    ASSERT_TRUE(Trigger(c::SaveRecordsAs));
    ASSERT_TRUE(Messages().Done());
    const QByteArray otherBytes = FileContents(other);
    ASSERT_FALSE(otherBytes.isEmpty());
    // A backup of the file, for the restore at the end.
    WhenShown<SicherungDialog>([](SicherungDialog& dialog) { dialog.accept(); });
    Messages().ExpectContaining(text::FilesBackedUp);
    ASSERT_TRUE(Trigger(c::BackUpFile));
    ASSERT_TRUE(Messages().Done());
    const QString archive =
        QDir(ProgramFolder::Path())
            .filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".sav"));
    ASSERT_TRUE(QFileInfo::exists(archive));

    {
        SCOPED_TRACE("delete a file");
        LogInWithout(Right::None);
        EXPECT_TRUE(Open(c::DeleteFile));
        LogInWithout(Right::Delete);
        EXPECT_FALSE(Open(c::DeleteFile));
        Messages().Expect(text::NotAllowedToDelete);
        EXPECT_FALSE(Trigger(c::DeleteFile));
        Messages().Expect(text::NotAllowedToDelete);
        FileDelete::OnFileDelete();
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(QFileInfo::exists(other));
    }
    for (const auto& [right, refusal] : {std::pair{Right::Delete, &text::NotAllowedToDelete},
                                         std::pair{Right::Change, &text::NotAllowedToChange}}) {
        SCOPED_TRACE(right == Right::Delete ? "without delete" : "without change");
        LogInWithout(right);
        {
            // Refused in the dialog, before anyone asks whether to replace it.
            SCOPED_TRACE("save records over an existing file");
            bool asked = false;
            ChooseRefusedInFileDialog(other, &asked);
            Messages().Expect(*refusal);
            ASSERT_TRUE(Trigger(c::SaveRecordsAs));
            EXPECT_TRUE(Messages().Done());
            EXPECT_FALSE(asked);
            EXPECT_EQ(FileContents(other), otherBytes);
        }
        {
            SCOPED_TRACE("a new file in the place of an existing one");
            bool asked = false;
            ChooseRefusedInFileDialog(other, &asked);
            Messages().Expect(*refusal);
            MaskeAufbauDateiname page;
            page.ChooseButton()->click();
            EXPECT_TRUE(Messages().Done());
            EXPECT_FALSE(asked);
            EXPECT_TRUE(page.Result().isEmpty());
            Messages().Expect(*refusal);
            EXPECT_FALSE(StartNewFileDesigner({other, {}}));
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(FileContents(other), otherBytes);
        }
    }
    {
        SCOPED_TRACE("merge without the right to copy");
        LogInWithout(Right::Export);
        EXPECT_FALSE(Open(c::MergeFiles));
        Messages().Expect(text::NoRightToExport);
        Zusammenfuehren::OnMerge(doc);
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(FileContents(other), otherBytes);
    }
    {
        SCOPED_TRACE("moving records packs the source only for an administrator");
        LogInWithout(Right::Administrator);
        ChooseInFileDialog(Folder() + QStringLiteral("/Verschoben.tvn"), true);
        AcceptRange();
        Messages().ExpectContaining(QStringLiteral("Es wurden 4 Datensätze verschoben."));
        Messages().Expect(text::FileIsEmpty); // what the window then shows
        ASSERT_TRUE(Trigger(c::MoveRecords));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(doc.Table()->Table().RecCount(), 4u) << "the moved records stay restorable";
    }
    {
        SCOPED_TRACE("restore a backup over the file");
        ASSERT_TRUE(Trigger(c::Close));
        const QByteArray saved = FileContents(path);
        for (const auto& [right, refusal] : {std::pair{Right::Delete, &text::NotAllowedToDelete},
                                             std::pair{Right::Change, &text::NotAllowedToChange}}) {
            LogInWithout(right);
            RefusedRestoreFrom(archive);
            Messages().Expect(*refusal);
            ASSERT_TRUE(Trigger(c::RestoreFile));
            EXPECT_TRUE(Messages().Done());
            EXPECT_EQ(FileContents(path), saved);
        }
    }
    LogInWithout(Right::None);
}

// A file that another user has open is not put in the place of: saving records over it, a new
// file of its name and a restored backup are refused as it is chosen, with its path and the
// reason, before any question and with no second message.
TEST_F(RightsWorkflow, AFileAnotherUserHasOpenIsRefusedBeforeAnyQuestion)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(4)}));
    const QString path = Doc().Path();
    const QString other = Folder() + QStringLiteral("/Andere.tvn");
    ChooseInFileDialog(other, true);
    AcceptRange();
    Messages().ExpectContaining(text::FileCreated.Str());
    ASSERT_TRUE(Trigger(c::SaveRecordsAs));
    // A backup of this file, in place of one an earlier test left.
    const QString archive =
        QDir(ProgramFolder::Path())
            .filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".sav"));
    QFile::remove(archive);
    WhenShown<SicherungDialog>([](SicherungDialog& dialog) { dialog.accept(); });
    Messages().ExpectContaining(text::FilesBackedUp);
    ASSERT_TRUE(Trigger(c::BackUpFile));
    ASSERT_TRUE(Messages().Done());
    const QByteArray otherBytes = FileContents(other);
    const QString refusal = text::FileOpenByAnotherUser.Str() + u'\n';
    // Each refusal says, on the line after the path, what the user can do: in the file dialog,
    // which stays open, to choose another file or this one once it is free.
    const QString waits = u'\n' + text::ReplaceChooseAnotherFile.Str();
    {
        auto elsewhere = dbase::Table::Open(QFile::encodeName(other).toStdString(), {});
        ASSERT_TRUE(elsewhere);
        {
            SCOPED_TRACE("save records over it");
            bool asked = false;
            ChooseRefusedInFileDialog(other, &asked);
            Messages().ExpectContaining(refusal + QDir::toNativeSeparators(other) + waits);
            ASSERT_TRUE(Trigger(c::SaveRecordsAs));
            EXPECT_TRUE(Messages().Done());
            EXPECT_FALSE(asked);
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
        }
        {
            SCOPED_TRACE("a new file of its name");
            bool asked = false;
            ChooseRefusedInFileDialog(other, &asked);
            Messages().ExpectContaining(refusal + QDir::toNativeSeparators(other) + waits);
            MaskeAufbauDateiname page;
            page.ChooseButton()->click();
            EXPECT_TRUE(Messages().Done());
            EXPECT_FALSE(asked);
        }
        {
            // 20117's first sentence, the file, then that it is locked and when to try again.
            SCOPED_TRACE("delete it");
            ChooseInFileDialog(other);
            const auto [first, locked] = SplitFirstSentence(text::CannotOpenExclusively);
            Messages().ExpectContaining(first + u'\n' + QDir::toNativeSeparators(other) + u'\n' +
                                        locked + u' ' + text::FileNotDeleted.Str() + u' ' +
                                        text::DeleteWaitsForTheFile.Str());
            FileDelete::OnFileDelete();
            EXPECT_TRUE(Messages().Done());
            ASSERT_FALSE(Messages().Shown().empty());
            EXPECT_FALSE(Messages().Shown().back().text.contains(u"\n\n"_qs));
            // The user can wait for the other and try again.
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
        }
        EXPECT_EQ(FileContents(other), otherBytes);
    }
    {
        SCOPED_TRACE("restore a backup over it");
        ASSERT_TRUE(Trigger(c::Close));
        const QByteArray saved = FileContents(path);
        auto elsewhere = dbase::Table::Open(QFile::encodeName(path).toStdString(), {});
        ASSERT_TRUE(elsewhere);
        RefusedRestoreFrom(archive);
        Messages().ExpectContaining(refusal + QDir::toNativeSeparators(path) + u'\n' +
                                    text::TargetFolderUnchanged.Str() + u' ' +
                                    text::RestoreWaitsForTheFile.Str());
        ASSERT_TRUE(Trigger(c::RestoreFile));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
        EXPECT_EQ(FileContents(path), saved);
    }
}

// A file dialog's pop-up and Delete key renamed or deleted a file of an address file that another
// user had open (its companions kept the old name, and what the other saved went into a file no
// longer in its place) without a word: the file stays, and the user is told why, as Datei >
// Löschen tells it, or which of his windows has it. Any other file is renamed as before.
TEST_F(RightsWorkflow, AFileDialogKeepsAFileThatIsOpenAndSaysWhy)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(4)}));
    // The dialogs rename and delete only with the right to delete.
    LogInWithout(Right::None);
    const QString own = Doc().Path();
    // Another address file beside it: its files copied under another name.
    const qsizetype base = QFileInfo(own).completeBaseName().size();
    for (const QString& file : FileDelete::FilesOf(own)) {
        const QFileInfo info(file);
        ASSERT_TRUE(QFile::copy(file, info.absoluteDir().filePath(QStringLiteral("Andere") +
                                                                  info.fileName().mid(base))));
    }
    const QString other = Folder() + QStringLiteral("/Andere.tvn");
    const QString note = Folder() + QStringLiteral("/Notiz.txt");
    {
        QFile file(note);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto elsewhere = dbase::Table::Open(QFile::encodeName(other).toStdString(), {});
    ASSERT_TRUE(elsewhere);
    const auto [first, locked] = SplitFirstSentence(text::CannotOpenExclusively);
    const QString byOther = first + u'\n' + QDir::toNativeSeparators(other) + u'\n' + locked + u' ';
    const QStringList set = FileDelete::FilesOf(other);
    ASSERT_GE(set.size(), 2);
    const QString companion = set[1];
    const struct
    {
        const char* name;
        QString path;
        bool rename;
        QString told; // empty: the file is renamed
    } cases[] = {
        {"rename, another user's", other, true,
         byOther + text::FileNotRenamed.Str() + u' ' + text::RenameWaitsForTheFile.Str()},
        {"delete, another user's", other, false,
         byOther + text::FileNotDeleted.Str() + u' ' + text::DeleteWaitsForTheFile.Str()},
        {"rename a companion", companion, true,
         first + u'\n' + QDir::toNativeSeparators(companion) + u'\n' + locked + u' ' +
             text::FileNotRenamed.Str()},
        {"rename, in an own window", own, true,
         text::FileOpenInOwnWindow.Str() + QDir::toNativeSeparators(own) + u'\n' +
             text::CloseOwnWindowToRename.Str()},
        {"rename another file", note, true, {}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        std::optional<bool> renamed;
        WhenShown<QFileDialog>([&](QFileDialog& files) {
            const QModelIndex index = RowOf(files, Folder(), item.path);
            ASSERT_TRUE(index.isValid());
            auto* view = files.findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
            if (!item.told.isEmpty()) {
                Messages().ExpectContaining(item.told);
            }
            if (item.rename) {
                renamed = proxy->setData(
                    index, QStringLiteral("Neu_%1").arg(QFileInfo(item.path).fileName()));
            } else {
                view->setCurrentIndex(index);
                QApplication::setActiveWindow(&files);
                view->setFocus();
                QTest::keyClick(view, Qt::Key_Delete);
                QTest::qWait(50);
                auto* remove = files.findChild<QAction*>(QStringLiteral("qt_delete_action"));
                ASSERT_TRUE(remove);
                // The pop-up's Löschen alike.
                Messages().ExpectContaining(item.told);
                remove->setEnabled(true);
                remove->trigger();
            }
            // The refusal comes once the list is done with the name or the key.
            QTest::qWait(50);
            files.reject();
        });
        ASSERT_TRUE(Trigger(c::OpenFile));
        EXPECT_TRUE(Messages().Done());
        if (!item.told.isEmpty()) {
            ASSERT_FALSE(Messages().Shown().empty());
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
        }
        EXPECT_EQ(QFileInfo(item.path).isFile(), !item.told.isEmpty());
        if (item.rename) {
            EXPECT_EQ(renamed, std::optional<bool>(item.told.isEmpty()));
        }
    }
}

// A file dialog's Delete key and pop-up asked the toolkit's own question ("Sind Sie sicher, dass
// Sie 'Notiz.txt' löschen möchten?"): they ask the program's, as Datei > Löschen asks it, with the
// path on its own line and Abbrechen for Enter, and delete the file only on yes.
TEST_F(RightsWorkflow, AFileDialogAsksItsOwnQuestionBeforeDeleting)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    LogInWithout(Right::None);
    const QString note = Folder() + QStringLiteral("/Notiz.txt");
    for (const auto& [name, answer, byMenu] :
         {std::tuple{"Delete, cancelled", Answer::Cancel, false},
          std::tuple{"pop-up, cancelled", Answer::Cancel, true},
          std::tuple{"Delete, yes", Answer::Ok, false}}) {
        SCOPED_TRACE(name);
        if (!QFileInfo::exists(note)) {
            QFile file(note);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        WhenShown<QFileDialog>([&, byMenu = byMenu](QFileDialog& files) {
            const QModelIndex index = RowOf(files, Folder(), note);
            ASSERT_TRUE(index.isValid());
            auto* view = files.findChild<QTreeView*>(QStringLiteral("treeView"));
            view->setCurrentIndex(index);
            QApplication::setActiveWindow(&files);
            view->setFocus();
            // The toolkit's question, if it came, is turned down so that the test goes on.
            QTimer guard;
            QObject::connect(&guard, &QTimer::timeout, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->reject();
            });
            guard.start(20);
            if (byMenu) {
                auto* remove = files.findChild<QAction*>(QStringLiteral("qt_delete_action"));
                ASSERT_TRUE(remove);
                remove->setEnabled(true);
                remove->trigger();
            } else {
                QTest::keyClick(view, Qt::Key_Delete);
            }
            QTest::qWait(50);
            files.reject();
        });
        Messages().ExpectContaining(text::ReallyDeleteFile.Str(), answer);
        ASSERT_TRUE(Trigger(c::OpenFile));
        EXPECT_TRUE(Messages().Done());
        ASSERT_FALSE(Messages().Shown().empty());
        const Message& asked = Messages().Shown().back();
        EXPECT_EQ(asked.text,
                  text::ReallyDeleteFile.Str() + u'\n' + QDir::toNativeSeparators(note));
        EXPECT_EQ(asked.icon, Icon::Question);
        EXPECT_EQ(asked.buttons, Buttons::OkCancel);
        EXPECT_EQ(asked.preferred, Answer::Cancel);
        EXPECT_EQ(QFileInfo::exists(note), answer != Answer::Ok);
    }
}

// A file dialog's own pop-up and Delete key remove or rename the files it lists, address files
// among them: only a user with the right to delete gets them. Without it the pop-up's entries
// were greyed, but Delete, Shift+Delete, F2 and a file dropped on a folder did nothing without a
// word, and Delete on the open file said to close its window first: each says which right is
// missing, and the files stay where they are.
TEST_F(RightsWorkflow, TheFileDialogsDeleteAndRenameOnlyWithTheRightToDelete)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    for (const auto& [right, readOnly] :
         {std::pair{Right::Delete, true}, std::pair{Right::None, false}}) {
        SCOPED_TRACE(readOnly ? "without delete" : "with every right");
        LogInWithout(right);
        std::optional<bool> shownReadOnly;
        WhenShown<QFileDialog>([&shownReadOnly](QFileDialog& files) {
            shownReadOnly = files.testOption(QFileDialog::ReadOnly);
            files.reject();
        });
        ASSERT_TRUE(Trigger(c::OpenFile));
        ASSERT_TRUE(shownReadOnly.has_value()) << "the open dialog was shown";
        EXPECT_EQ(*shownReadOnly, readOnly);
    }

    LogInWithout(Right::Delete);
    const QString own = Doc().Path();
    const QString other = Folder() + QStringLiteral("/Test.tvn");
    ASSERT_TRUE(QFile::copy(own, other));
    const QString folder = Folder() + QStringLiteral("/Ablage");
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct
    {
        const char* name;
        QString path;
        QKeyCombination key; // none: the file is dropped on the folder
    } cases[] = {
        {"Delete", other, Qt::Key_Delete},  {"Shift+Delete", other, Qt::SHIFT | Qt::Key_Delete},
        {"F2", other, Qt::Key_F2},          {"Delete on the open file", own, Qt::Key_Delete},
        {"dropped on a folder", other, {}},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        WhenShown<QFileDialog>([&](QFileDialog& files) {
            files.setDirectory(Folder());
            auto* view = files.findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* proxy = view ? qobject_cast<QSortFilterProxyModel*>(view->model()) : nullptr;
            auto* model = proxy ? qobject_cast<QFileSystemModel*>(proxy->sourceModel()) : nullptr;
            ASSERT_TRUE(model);
            QModelIndex index, target;
            EXPECT_TRUE(QTest::qWaitFor([&] {
                index = proxy->mapFromSource(model->index(item.path));
                target = proxy->mapFromSource(model->index(folder));
                return index.isValid() && target.isValid();
            }));
            view->setCurrentIndex(index);
            QApplication::setActiveWindow(&files);
            view->setFocus();
            Messages().Expect(text::NotAllowedToDelete);
            if (item.key != QKeyCombination()) {
                QTest::keyClick(view, item.key.key(), item.key.keyboardModifiers());
            } else {
                QMimeData dragged;
                dragged.setUrls({QUrl::fromLocalFile(item.path)});
                const QPoint at = view->visualRect(target).center();
                QDragEnterEvent enter(at, Qt::MoveAction, &dragged, Qt::LeftButton, {});
                QApplication::sendEvent(view->viewport(), &enter);
                QDragMoveEvent move(at, Qt::MoveAction, &dragged, Qt::LeftButton, {});
                QApplication::sendEvent(view->viewport(), &move);
                EXPECT_TRUE(move.isAccepted()) << "the drop is taken to be refused";
                QDropEvent drop(at, Qt::MoveAction, &dragged, Qt::LeftButton, {});
                QApplication::sendEvent(view->viewport(), &drop);
            }
            QTest::qWait(50);
            files.reject();
        });
        ASSERT_TRUE(Trigger(c::OpenFile));
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(QFileInfo(item.path).isFile());
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
    LogInWithout(Right::None);
}

// The mask's owner code is kept readable and the login password scrambled: a user whose password
// is the owner code opens the file unlocked without being asked, another user is asked.
TEST_F(RightsWorkflow, TheMaskOwnerIsTheUserWhosePasswordIsItsCode)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(ProtectFirstCard(path, QStringLiteral("Chef"), QStringLiteral("geheim")));
    // Nobody is logged in at the start: the open password opens it.
    WhenShown<DateiPasswortDialog>([](DateiPasswortDialog& prompt) {
        prompt.findChild<QLineEdit*>()->setText(QStringLiteral("geheim"));
        prompt.accept();
    });
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(c::Close));
    const auto logIn = [](const char* password) {
        Session::Current().LogIn(QStringLiteral("Meier"), 2, QString(),
                                 Benutzer::StoredForm(QString::fromLatin1(password),
                                                      Benutzer::PasswordWidth, ScramblerAddend()),
                                 Rights().set());
    };
    for (const char* password : {"Chef", "anders"}) {
        SCOPED_TRACE(password);
        logIn(password);
        bool asked = false;
        WhenShown<DateiPasswortDialog>([&asked](DateiPasswortDialog& prompt) {
            asked = true;
            prompt.findChild<QLineEdit*>()->setText(QStringLiteral("geheim"));
            prompt.accept();
        });
        OpenFile(path);
        QApplication::processEvents();
        EXPECT_EQ(asked, std::string(password) != "Chef");
        ASSERT_FALSE(Documents::OfKind(DocumentKind::Address).empty());
        EXPECT_EQ(Doc().MaskUnlocked(), std::string(password) == "Chef");
        ASSERT_TRUE(Trigger(c::Close));
        DropPendingDialogActions();
    }
    LogInWithout(Right::None);
}

// Selecting a field's text offers it to the desktop's selection, which a middle click pastes
// into any program: without the right to copy data nothing is offered. (Only a platform with such
// a selection can show it.)
TEST_F(RightsWorkflow, WithoutTheRightToCopySelectingTextOffersNothingToTheDesktop)
{
    if (!QApplication::clipboard()->supportsSelection())
        GTEST_SKIP() << "the platform has no selection";
    ASSERT_TRUE(Start({WriteSample(3)}));
    EingabeFeld* field = FirstLineField(Doc());
    ASSERT_TRUE(field);
    auto* line = qobject_cast<QLineEdit*>(field->Editor());
    ASSERT_TRUE(line && !line->text().isEmpty());
    for (const Right right : {Right::None, Right::Export}) {
        LogInWithout(right);
        QApplication::clipboard()->setText(QStringLiteral("vorher"), QClipboard::Selection);
        line->setFocus();
        line->selectAll();
        QTest::mouseRelease(line, Qt::LeftButton);
        QTest::qWait(50);
        EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Selection) == line->text(),
                  right == Right::None);
    }
    LogInWithout(Right::None);
}

// "Drucken" under "Datei" holds only printing: without the right it is greyed itself instead of
// opening on four greyed entries; with the right it opens again.
TEST_F(RightsWorkflow, AMenuOfGreyedEntriesIsGreyedItself)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QMenuBar* bar = CMainFrame::Instance()->menuBar();
    const auto printMenu = [bar]() -> QAction* {
        QAction* list = CommandRouter::Instance().Find(c::PrintList);
        for (QMenu* menu : bar->findChildren<QMenu*>()) {
            if (menu->actions().contains(list) && menu->menuAction()->associatedObjects().size())
                return menu->menuAction();
        }
        return nullptr;
    };
    const auto opened = [bar] {
        for (QAction* top : bar->actions()) {
            if (top->menu())
                emit top->menu()->aboutToShow();
        }
    };
    LogInWithout(Right::Print);
    opened();
    ASSERT_TRUE(printMenu());
    EXPECT_FALSE(printMenu()->isEnabled());
    LogInWithout(Right::None);
    opened();
    EXPECT_TRUE(printMenu()->isEnabled());
}

// Verschieben into a folder that takes no file closed the file dialog and, after the range, said
// that the mask designer's changes were lost: the dialog keeps the choice open and says why, with
// the path, that nothing was moved or saved and that another folder is to be chosen.
TEST_F(RightsWorkflow, AFolderThatTakesNoFileIsRefusedWhileTheFileDialogIsOpen)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    const QString folder = Folder() + QStringLiteral("/zu");
    const std::pair<WriteProtectedFolder::Kind, const Text*> kinds[] = {
        {WriteProtectedFolder::Kind::Medium, &text::ReadOnlyMedium},
        {WriteProtectedFolder::Kind::NoRight, &text::FolderNoRight},
    };
    for (const auto& [kind, reason] : kinds) {
        SCOPED_TRACE(reason->Str().toStdString());
        WriteProtectedFolder closed(kind, folder);
        if (!closed.Ready())
            continue;
        const QString target = folder + QStringLiteral("/Neu.tvn");
        // Speichern als says as much, and that nothing was saved.
        for (const auto& [command, kept] :
             {std::pair{&c::MoveRecords, &text::NothingMovedSourceKept},
              std::pair{&c::SaveRecordsAs, &text::NothingSavedSourceKept}}) {
            bool asked = false;
            ChooseRefusedInFileDialog(target, &asked);
            Messages().ExpectContaining(text::FileBuildFailed.Str());
            ASSERT_TRUE(Trigger(*command));
            ASSERT_TRUE(Messages().Done());
            EXPECT_EQ(Messages().Shown().back().text.toStdString(),
                      (text::FileBuildFailed.Str() + QDir::toNativeSeparators(target) + u'\n' +
                       reason->Str() + u' ' + kept->Str() + u' ' + text::ChooseOtherFolder.Str())
                          .toStdString());
            EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
            EXPECT_FALSE(asked);
            EXPECT_EQ(Doc().Table()->RecordCount(), 4u);
        }
    }
}
