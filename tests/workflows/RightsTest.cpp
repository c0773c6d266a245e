// Each of the fourteen rights, taken away alone: the user finds no way in by menu, tool bar, key,
// pop-up menu or drop. A user who has every right but one sees the commands that the right guards
// greyed, refused when triggered, and their keys do nothing; what no right guards stays open.
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/table/FensterTabelle.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Appointments.h"
#include "resources/commands/Documents.h"
#include "resources/commands/Records.h"
#include "resources/commands/SideWindows.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressWindow.h"
#include "shell/CMainFrame.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/documents/DokumentFenster.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "support/app/AppFixture.h"
#include "support/app/RightsHarness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <map>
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
    std::vector<const Text*> fieldMenu;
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
         {&c::ChangeRecord, &c::Replace},
         {&text::FieldCut, &text::FieldCopy, &text::FieldPaste, &text::FieldInsertTextModule,
          &text::FieldDelete},
         {&c::ChangeKeyword},
         {&c::ChangeSecondary}},
        {Right::Delete,
         "Delete",
         {&c::DeleteRecord, &c::MoveRecords, &c::CutRecord},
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
         {},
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

EingabeFeld* FirstLineField(FensterDoc& doc)
{
    for (EingabeFeld* field : doc.View().findChildren<EingabeFeld*>()) {
        if (field->isVisible() && field->Editor())
            return field;
    }
    return nullptr;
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

TEST_F(RightsWorkflow, WithoutOneRightItsCommandsAreGreyedRefusedAndTheirKeysDoNothing)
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
            EXPECT_FALSE(Trigger(*command)) << "refused however it is reached";
            if (!command->keys)
                continue;
            QApplication::clipboard()->setText(QStringLiteral("vorher"));
            const Unchanged before = Take(doc);
            const QKeySequence keys(QString::fromLatin1(command->keys));
            Press(keys[0].key(), keys[0].keyboardModifiers());
            ExpectSame(before, Take(doc));
        }
        // In a field of the form Ctrl+C and Ctrl+X are the record's clipboard keys.
        if (rightCase.right == Right::Export) {
            EingabeFeld* field = FirstLineField(doc);
            ASSERT_TRUE(field);
            field->Editor()->setFocus();
            if (auto* line = qobject_cast<QLineEdit*>(field->Editor()))
                line->selectAll();
            QApplication::clipboard()->setText(QStringLiteral("vorher"));
            const Unchanged before = Take(doc);
            Press(Qt::Key_C, Qt::ControlModifier);
            Press(Qt::Key_X, Qt::ControlModifier);
            ExpectSame(before, Take(doc));
        }
        // The commands that no single right guards stay open.
        EXPECT_TRUE(Open(c::Properties));
        EXPECT_TRUE(Open(c::NextRecord));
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
        for (const Text* guarded : rightCase.fieldMenu) {
            const auto entry = edit.find(guarded->Str().section(u'\t', 0, 0));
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
        {Right::Change, "Change", {}, {&c::CellCut, &c::CellPaste}},
        {Right::Delete, "Delete", {&c::DeleteRecord, &c::CutRecord}, {}},
        {Right::Print, "Print", {&c::PrintTable, &c::PrintDirect, &c::PrintPreview}, {}},
        {Right::Export, "Export", {&c::CopyRecord, &c::CutRecord}, {}},
        {Right::Tables, "Tables", {&c::DesignTables}, {}},
    };
    for (const TableCase& tableCase : cases) {
        SCOPED_TRACE(tableCase.name);
        LogInWithout(Right::None);
        for (const Command* command : tableCase.commands)
            EXPECT_TRUE(Open(*command)) << command->id << " is open with every right";
        LogInWithout(tableCase.right);
        for (const Command* command : tableCase.commands) {
            EXPECT_FALSE(Open(*command)) << command->id;
            EXPECT_FALSE(Trigger(*command)) << command->id;
        }
        grid.setFocus();
        grid.setCurrentIndex(grid.model()->index(1, 1));
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        const int rows = grid.RowCount();
        // The grid's own keys: Del deletes, Ctrl+X and Ctrl+C cut and copy the marked records.
        if (tableCase.right == Right::Delete) {
            Messages().Expect(text::NotAllowedToDelete);
            QTest::keyClick(&grid, Qt::Key_Delete);
            QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
        } else if (tableCase.right == Right::Export) {
            QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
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
    }
    LogInWithout(Right::None);
}
