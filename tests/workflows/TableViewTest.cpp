// The table view on the sample file: F7 and back, editing cells as typed input, marking rows,
// the duplicate search and adding favourites.
#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/formats/Formatkatalog.h"
#include "addressfile/formats/TabellenFormat.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/favourites/FavoritenDialog.h"
#include "addresswindow/favourites/FavoritenTabelle.h"
#include "addresswindow/table/FensterTabelle.h"
#include "addresswindow/table/TabellenModell.h"
#include "dbase/Companion.h"
#include "dbase/File.h"
#include "dbase/IndexFile.h"
#include "dbase/Table.h"
#include "dbase/TableIndex.h"
#include "dbase/TableLocks.h"
#include "foundation/Messages.h"
#include "foundation/Numbers.h"
#include "foundation/printing/LPrintable.h"
#include "foundation/progress/BusyState.h"
#include "foundation/progress/StatusProgress.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/commands/TableDesigner.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/DesignerDialogs.h"
#include "resources/texts/Search.h"
#include "resources/texts/Table.h"
#include "search/ErsetzenDialog.h"
#include "search/SchnellsucheDialog.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/notes/NotizFenster.h"
#include "support/ChangedMask.h"
#include "support/DamagedIndex.h"
#include "support/DesktopThemes.h"
#include "support/ModalDriver.h"
#include "support/Printed.h"
#include "support/ReplaceDialog.h"
#include "support/app/AppFixture.h"
#include "tabledesigner/TabelleDesignerDoc.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QtEndian>

#include <optional>
#include <set>

namespace {

// Record numbers in their order, to compare marks whatever the order of the rows.
std::vector<std::uint32_t> Sorted(std::vector<std::uint32_t> recNos)
{
    std::sort(recNos.begin(), recNos.end());
    return recNos;
}

class TableView : public AppFixture
{
protected:
    FensterTabelle& Grid()
    {
        FensterTabelle* grid = Doc().Grid();
        EXPECT_NE(grid, nullptr);
        return *grid;
    }

    // The row goes current, the others are marked beside it.
    void MarkRows(int current, std::initializer_list<int> rows)
    {
        Grid().GoToRow(current);
        for (const int row : rows)
            Grid().selectionModel()->select(Grid().model()->index(row, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    }

    // The grid's first printed page on an A4 page of 600 dots per inch.
    QImage PrintedFirstPage()
    {
        QImage page(2480, 3508, QImage::Format_RGB32);
        page.setDotsPerMeterX(23622);
        page.setDotsPerMeterY(23622);
        page.fill(Qt::white);
        QPainter painter(&page);
        PrintInfo info;
        info.pageRect = page.rect();
        Grid().BeginPrinting(painter, info);
        info.page = 1;
        Grid().PrintPage(painter, info);
        Grid().EndPrinting(painter, info);
        painter.end();
        return page;
    }

    int ColumnTitled(const QString& title)
    {
        for (int c = 0; c < Grid().model()->columnCount(); ++c) {
            if (Grid().model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == title)
                return c;
        }
        return -1;
    }

    // The table layout "Adressen" as the file's catalogue now holds it.
    static std::optional<TabellenFormat> StoredLayout(const QString& path)
    {
        auto catalogue = Formatkatalog::Open(Formatkatalog::PathFor(path, KatalogArt::Tabelle),
                                             Formatkatalog::Missing::Refuse);
        const auto recNo = catalogue ? catalogue->Find(QStringLiteral("Adressen")) : std::nullopt;
        if (!recNo)
            return std::nullopt;
        return ReadTableFormat(*catalogue->Load(*recNo), TabellenLeser::Ansicht);
    }

    // Copies of the fifth record, each under its own number: duplicates of it.
    static void CopyFifthRecord(const QString& path, std::initializer_list<const char*> numbers)
    {
        auto table = dbase::Table::Open(QFile::encodeName(path).toStdString(),
                                        {.productionIndex = dbase::OpenProductionIndex()});
        ASSERT_TRUE(table);
        for (const char* number : numbers) {
            ASSERT_FALSE((*table)->Go(5));
            (*table)->AppendStart();
            (*table)->Record().SetText(*(*table)->FieldIndex("NUMER"), number);
            ASSERT_FALSE((*table)->Append());
        }
    }

    // The sample of twelve with two copies of its fifth record (a group of three with one key),
    // shown as the duplicates list.
    void ShowThreeDuplicates()
    {
        const QString path = WriteSample(12);
        ASSERT_NO_FATAL_FAILURE(CopyFifthRecord(path, {"00000100", "00000101"}));
        ASSERT_TRUE(Start({path}));
        ASSERT_TRUE(Trigger(command::FindDuplicates));
        ASSERT_TRUE(Doc().InDuplicatesMode());
    }

    // The window of the table view, active, with the grid holding the focus: keys typed into it
    // go to the grid.
    QWindow* TypingWindow()
    {
        Grid().window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Grid().window()));
        Grid().setFocus();
        return Grid().window()->windowHandle();
    }

    // Opens the file's table view for keys typed into its column of places.
    void OpenForTyping(const QString& path)
    {
        ASSERT_TRUE(Start({path}));
        ASSERT_TRUE(Trigger(command::Table));
        window = TypingWindow();
        place = ColumnTitled(QStringLiteral("Ort"));
        ASSERT_GE(place, 0);
    }
    QWindow* window = nullptr;
    int place = -1;

    // Return in the open editor is refused with the message; the editor stays open with the text
    // typed.
    void ExpectSaveRefused(const Text& message, const QString& typed)
    {
        Messages().Expect(message);
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_TRUE(Messages().Done());
        ASSERT_TRUE(Grid().IsEditing());
        auto* editor = Grid().viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), typed);
    }

    static void TypeKeys(QWindow* window, const char* keys)
    {
        for (const char* key = keys; *key; ++key)
            QTest::keyClick(window, *key);
    }

    QString Stored(const char* field)
    {
        AdressTabelle& table = *Doc().Table();
        Doc().GoToRecord(Doc().CurrentNumber(), false);
        return QString::fromLatin1(
                   table.Record().Text(*table.FieldIndex(QString::fromLatin1(field))))
            .trimmed();
    }
};

} // namespace

TEST_F(TableView, F7ShowsEveryRecordAndReturnsToTheRowChosen)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(Doc().InTableMode());
    EXPECT_EQ(Grid().RowCount(), 40);
    EXPECT_EQ(Grid().SheetCount(), 2);
    EXPECT_EQ(Pane(0), text::PaneTableShown.Str());
    EXPECT_EQ(Pane(3), QStringLiteral(" 1:40"));

    Grid().GoToRow(7);
    const int number = int(Grid().RowNumber(7));
    EXPECT_EQ(Doc().CurrentNumber(), number);
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_FALSE(Doc().InTableMode());
    EXPECT_EQ(Doc().Grid(), nullptr);
    EXPECT_EQ(Doc().CurrentNumber(), number);
}

// Closing the file from inside a command (opening the mask designer does) frees the table at once
// while the table view waits for that command's loop to end before it is deleted: its timers
// read the freed table then, and the program crashed now and then. The view stops reading it.
TEST_F(TableView, ATableViewWaitingToGoNeverReadsTheFileClosedBeforeIt)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    ASSERT_TRUE(Trigger(command::Table));
    const QPointer<TabellenModell> model = qobject_cast<TabellenModell*>(Grid().model());
    ASSERT_TRUE(model);
    bool waiting = false;
    bool reading = false;
    QEventLoop outer;
    QTimer::singleShot(0, &outer, [&] {
        Doc().CloseFile(false);
        QEventLoop inner;
        QTimer::singleShot(50, &inner, &QEventLoop::quit);
        inner.exec();
        waiting = !model.isNull();
        if (waiting) {
            for (const QTimer* timer : model->findChildren<QTimer*>())
                reading = reading || timer->isActive();
        }
        outer.quit();
    });
    outer.exec();
    EXPECT_TRUE(waiting) << "the view went at once; the test shows nothing";
    EXPECT_FALSE(reading);
}

// A walk that finds the sort order's tree damaged has the index built anew: the table view then
// shows the rows of the new one, and the user hears of the damage, not of a lock.
TEST_F(TableView, F7OverADamagedSortOrderShowsTheRowsOfTheRebuiltIndex)
{
    const QString path = WriteSample(40);
    ASSERT_TRUE(Start({path}));
    const std::optional<int> sortTag = Doc().Table()->SortTag();
    ASSERT_TRUE(sortTag.has_value());
    ASSERT_NO_FATAL_FAILURE(DamageTagRoot(path, *sortTag));
    Messages().ExpectContaining(IndexRebuiltMessage(path));
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(Doc().InTableMode());
    EXPECT_EQ(Grid().RowCount(), 40);
}

// The duplicate search over a damaged tree of its tag lists the duplicates the rebuilt index
// holds; the user hears of the damage, not of a lock. A key overwritten out of the tree's order
// used to hide its record's group without a word.
TEST_F(TableView, TheDuplicateSearchOverADamagedTreeListsTheDuplicatesOfTheRebuiltIndex)
{
    const QString path = WriteSample(40);
    ASSERT_NO_FATAL_FAILURE(CopyFifthRecord(path, {"00000100"}));
    ASSERT_TRUE(Start({path}));
    const std::vector<std::function<void(const QString&, int)>> damages = {DamageTagRoot,
                                                                           OverwriteRepeatedKey};
    for (std::size_t damage = 0; damage < damages.size(); ++damage) {
        const std::optional<int> tag =
            Doc().Table()->FindTag(QString::fromLatin1(SystemFields::kDuplicateTag));
        ASSERT_TRUE(tag.has_value());
        ASSERT_NO_FATAL_FAILURE(damages[damage](path, *tag));
        Messages().ExpectContaining(IndexRebuiltMessage(path));
        ASSERT_TRUE(Trigger(command::FindDuplicates));
        ASSERT_TRUE(Messages().Done()) << damage;
        ASSERT_TRUE(Doc().InDuplicatesMode());
        std::vector<std::uint32_t> rows;
        for (int r = 0; r < Grid().RowCount(); ++r)
            rows.push_back(Grid().RowNumber(r));
        // The fifth record and its copy, each once.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), 5u), 1) << damage;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), 100u), 1) << damage;
    }
}

TEST_F(TableView, CellsStoreWhatIsTypedAsTheFormWouldAndRefuseWhatDoesNotRead)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    ASSERT_TRUE(Trigger(command::Table));
    Grid().GoToRow(2);
    const int place = ColumnTitled(QStringLiteral("Ort"));
    const int birthday = ColumnTitled(QStringLiteral("Geburtstag"));
    const int revenue = ColumnTitled(QStringLiteral("Umsatz"));
    ASSERT_GE(place, 0);
    ASSERT_GE(birthday, 0);
    ASSERT_GE(revenue, 0);

    EXPECT_TRUE(Grid().StoreCell(2, place, QStringLiteral("Görlitz")));
    EXPECT_EQ(Grid().GetCellText(2, place, false), QStringLiteral("Görlitz"));
    EXPECT_TRUE(Grid().StoreCell(2, birthday, QStringLiteral("3.4.1970")));
    EXPECT_EQ(Stored("GEBURTSTAG"), QStringLiteral("19700403"));
    EXPECT_TRUE(Grid().StoreCell(2, revenue, QStringLiteral("1.234,5")));
    EXPECT_EQ(Stored("UMSATZ"), QStringLiteral("1234.50"));
    // A check box cell takes back what was copied from one ("1", "0"), a yes or no, or nothing
    // (cut) as no.
    const int newsletter = ColumnTitled(QStringLiteral("Newsletter"));
    ASSERT_GE(newsletter, 0);
    for (const auto& [typed, stored] :
         {std::pair{"1", "Y"}, std::pair{"0", "N"}, std::pair{"ja", "Y"}, std::pair{"", "N"}}) {
        EXPECT_TRUE(Grid().StoreCell(2, newsletter, QString::fromLatin1(typed))) << typed;
        EXPECT_EQ(Stored("NEWSLETTER"), QString::fromLatin1(stored)) << typed;
    }
    EXPECT_FALSE(Grid().StoreCell(2, newsletter, QStringLiteral("vielleicht")));

    // A date or number that does not read stores nothing.
    for (const auto& [column, typed] : {std::pair{birthday, QStringLiteral("31.2.1970")},
                                        std::pair{revenue, QStringLiteral("zwölf")}}) {
        EXPECT_FALSE(Grid().StoreCell(2, column, typed)) << typed.toStdString();
    }
    EXPECT_EQ(Stored("GEBURTSTAG"), QStringLiteral("19700403"));
    EXPECT_EQ(Stored("UMSATZ"), QStringLiteral("1234.50"));
    // The record is not left locked: the form can change it at once.
    dbase::Table& table = Doc().Table()->Table();
    EXPECT_FALSE(table.LockRecord(Doc().Table()->RecNo()));
    table.UnlockRecord(Doc().Table()->RecNo());
}

TEST_F(TableView, ATakenCustomerNumberIsOfferedTheNextFreeOne)
{
    ASSERT_TRUE(Start({WriteSample(6)}));
    ASSERT_TRUE(Trigger(command::Table));
    Grid().ShowSheet(1);
    const int column = ColumnTitled(QStringLiteral("Kunden-Nr."));
    ASSERT_GE(column, 0);
    Grid().GoToRow(0);
    const QString own = Grid().GetCellText(0, column, false);
    const QString taken = Grid().GetCellText(1, column, false);
    ASSERT_FALSE(taken.isEmpty());

    Messages().Expect(text::AddressNumberInUse, Answer::Cancel);
    EXPECT_FALSE(Grid().CheckAddressNumber(column, 0, taken));
    EXPECT_EQ(Grid().GetCellText(0, column, false), own);

    Messages().Expect(text::AddressNumberInUse, Answer::Ok);
    EXPECT_TRUE(Grid().CheckAddressNumber(column, 0, taken));
    qint64 highest = 0;
    for (int row = 1; row < Grid().RowCount(); ++row)
        highest = std::max(highest, Grid().GetCellText(row, column, false).toLongLong());
    EXPECT_EQ(Grid().GetCellText(0, column, false).toLongLong(), highest + 1);
    EXPECT_TRUE(Messages().Done());

    // Once the last number is given out, a taken one is refused and nothing is stored.
    EXPECT_TRUE(Grid().CheckAddressNumber(column, 1, QStringLiteral("999999998")));
    Messages().Expect(text::AddressNumberInUse, Answer::Ok);
    EXPECT_TRUE(Grid().CheckAddressNumber(column, 0, QStringLiteral("999999998")));
    const QString third = Grid().GetCellText(2, column, false);
    Messages().Expect(text::AddressNumberInUse, Answer::Ok).Expect(text::AddressNumberExhausted);
    EXPECT_FALSE(Grid().CheckAddressNumber(column, 2, QStringLiteral("999999998")));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Grid().GetCellText(2, column, false), third);
    dbase::Table& table = Doc().Table()->Table();
    EXPECT_FALSE(table.LockRecord(Doc().Table()->RecNo())); // and no lock is left behind
    table.UnlockRecord(Doc().Table()->RecNo());
}

TEST_F(TableView, MarkingAllRowsCountsInThePane)
{
    ASSERT_TRUE(Start({WriteSample(30)}));
    ASSERT_TRUE(Trigger(command::Table));
    Grid().selectAll();
    EXPECT_EQ(Grid().GetSelectedRowCount(), 30);
    EXPECT_EQ(Pane(3), QStringLiteral(" 30:30"));
    EXPECT_EQ(Grid().MarkedRecNos().size(), 30u);
    EXPECT_EQ(Grid().GetNextSelectedRow(28), 29);
    EXPECT_EQ(Grid().GetNextSelectedRow(29), -1);
}

// Marks belong to records: a new sort shows them on the rows their records moved to, a
// Shift+click after it marks the rows between in the new order, and Ctrl+A survives F5.
TEST_F(TableView, MarksFollowTheirRecordsThroughASortAndTheMouseMarksInTheNewOrder)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    ASSERT_TRUE(Trigger(command::Table));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    const QStringList sorts = Doc().Table()->SortNames();
    ASSERT_GE(sorts.size(), 2);
    const int original = int(sorts.indexOf(Doc().Table()->CurrentSort()));
    const auto click = [&](int row, Qt::KeyboardModifiers keys) {
        const QRect cell = Grid().visualRect(model.index(row, 0));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, keys, cell.center());
    };
    click(2, {});
    click(5, Qt::ControlModifier);
    click(9, Qt::ControlModifier);
    click(5, Qt::ControlModifier); // toggled off again
    const std::vector<std::uint32_t> marked = Sorted({model.RecNo(2), model.RecNo(9)});
    ASSERT_EQ(Sorted(Grid().MarkedRecNos()), marked);
    EXPECT_EQ(Pane(3), QStringLiteral(" 2:40"));

    std::vector<std::uint32_t> before;
    for (int row = 0; row < model.Rows(); ++row)
        before.push_back(model.RecNo(row));
    Doc().OnSortEntry(original == 0 ? 1 : 0);
    ASSERT_EQ(model.Rows(), 40);
    bool reordered = false;
    for (int row = 0; row < model.Rows(); ++row) {
        reordered = reordered || model.RecNo(row) != before[size_t(row)];
        const bool wasMarked = std::binary_search(marked.begin(), marked.end(), model.RecNo(row));
        EXPECT_EQ(Grid().IsRowMarked(row), wasMarked) << row;
    }
    EXPECT_TRUE(reordered);
    EXPECT_EQ(Sorted(Grid().MarkedRecNos()), marked);

    click(1, {});
    click(4, Qt::ShiftModifier);
    EXPECT_EQ(Grid().MarkedRecNos(), (std::vector<std::uint32_t>{model.RecNo(1), model.RecNo(2),
                                                                 model.RecNo(3), model.RecNo(4)}));
    EXPECT_EQ(Pane(3), QStringLiteral(" 4:40"));

    QTest::keyClick(&Grid(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(Grid().GetSelectedRowCount(), 40);
    ASSERT_TRUE(Trigger(command::Refresh));
    EXPECT_EQ(Grid().GetSelectedRowCount(), 40);
    EXPECT_EQ(Grid().MarkedRecNos().size(), 40u);
    EXPECT_EQ(Pane(3), QStringLiteral(" 40:40"));
}

// A row shown while another user writes its record (as a run over many records does, group by
// group) cannot be read for the moment: it is shown again and read once the write is over, and
// keeps its record; it never stays blank as if the record held nothing.
TEST_F(TableView, ARowReadWhileAnotherUserWritesItsRecordIsReadAgainAfterwards)
{
    const QString path = WriteSample(200);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    QAbstractItemModel& model = *Grid().model();
    int column = -1;
    for (int c = 0; c < model.columnCount() && column < 0; ++c)
        if (!model.data(model.index(0, c), Qt::DisplayRole).toString().trimmed().isEmpty())
            column = c;
    ASSERT_GE(column, 0);
    const int row = 190; // far below the screen: never read so far
    auto writer = dbase::FileSystem::Posix().Open(QFile::encodeName(path).toStdString(),
                                                  dbase::OpenMode::ReadWrite);
    ASSERT_TRUE(writer);
    ASSERT_FALSE((*writer)->Lock(dbase::lockrange::Writing, dbase::lockrange::RecordSpan,
                                 dbase::LockKind::Exclusive));
    QSignalSpy shown(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.data(model.index(row, column), Qt::DisplayRole).toString().isEmpty());
    (*writer)->Unlock(dbase::lockrange::Writing, dbase::lockrange::RecordSpan);
    // The next row of the same screen waits with it instead of waiting for the lock once more.
    EXPECT_TRUE(model.data(model.index(row + 1, column), Qt::DisplayRole).toString().isEmpty());

    EXPECT_TRUE(shown.wait(2000));
    for (const int shownRow : {row, row + 1}) {
        EXPECT_FALSE(model.data(model.index(shownRow, column), Qt::DisplayRole)
                         .toString()
                         .trimmed()
                         .isEmpty());
        EXPECT_NE(Grid().RowNumber(shownRow), 0u);
    }
}

// Another user's long run (deleting a million marked rows) holds the index group by group: a
// change of row takes the row's record by its place in the file and shows it at once, never
// waiting for the index. A record that another user is writing just then is told of in the
// status bar and shown once it can be read.
TEST_F(TableView, ARowChangeWhileAnotherUserHoldsTheIndexShowsTheRowsRecordAtOnce)
{
    const QString path = WriteSample(40);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    const int row = 7;
    const int number = int(Grid().RowNumber(row)); // read, as the screen reads it
    dbase::IndexFile held;
    ASSERT_FALSE(
        held.Open(dbase::CompanionPath(QFile::encodeName(path).toStdString(), "MDX"), true));
    ASSERT_FALSE(held.Lock(dbase::IndexLock::Write));
    QSignalSpy shown(&Doc(), &FensterDoc::RecordShown);
    QElapsedTimer clock;
    clock.start();
    Grid().GoToRow(row);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(Grid().CurrentRowIndex(), row);
    EXPECT_EQ(Doc().CurrentNumber(), number);
    EXPECT_EQ(shown.count(), 1);

    const int far = 30; // never read so far
    auto writer = dbase::FileSystem::Posix().Open(QFile::encodeName(path).toStdString(),
                                                  dbase::OpenMode::ReadWrite);
    ASSERT_TRUE(writer);
    ASSERT_FALSE((*writer)->Lock(dbase::lockrange::Writing, dbase::lockrange::RecordSpan,
                                 dbase::LockKind::Exclusive));
    Grid().GoToRow(far);
    EXPECT_EQ(Pane(0), text::RecordLockedRead.Str());
    EXPECT_EQ(Grid().CurrentRowIndex(), row); // the side bars still show that row's record
    EXPECT_EQ(Doc().CurrentNumber(), number);
    (*writer)->Unlock(dbase::lockrange::Writing, dbase::lockrange::RecordSpan);
    for (int wait = 0; wait < 40 && Grid().CurrentRowIndex() != far; ++wait)
        QTest::qWait(50);
    EXPECT_EQ(Grid().CurrentRowIndex(), far);
    EXPECT_EQ(Doc().CurrentNumber(), int(Grid().RowNumber(far)));
    EXPECT_EQ(Pane(0), text::PaneTableShown.Str());

    // The record's secondary addresses, whose index another user holds, are not waited for:
    // their list is said not to be read, never left empty without a word, and is read as soon
    // as the index is free again.
    held.Unlock();
    dbase::IndexFile secondary;
    ASSERT_FALSE(secondary.Open(
        dbase::CompanionPath(QFile::encodeName(NebenadressTabelle::PathFor(path)).toStdString(),
                             "MDX"),
        true));
    ASSERT_FALSE(secondary.Lock(dbase::IndexLock::Write));
    clock.restart();
    Grid().GoToRow(far + 1);
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_EQ(Doc().CurrentNumber(), int(Grid().RowNumber(far + 1)));
    EXPECT_EQ(Pane(0), text::RecordLockedRead.Str());
    QTest::qWait(2 * TabellenModell::kReadAgainMs);
    EXPECT_EQ(Pane(0), text::RecordLockedRead.Str());
    secondary.Unlock();
    for (int wait = 0; wait < 40 && Pane(0) != text::PaneTableShown.Str(); ++wait)
        QTest::qWait(50);
    EXPECT_EQ(Pane(0), text::PaneTableShown.Str());
    EXPECT_EQ(Grid().CurrentRowIndex(), far + 1);
}

// Rows of records that another user deletes show empty once the file tells of the change, as
// rows read only after the deletion do; reading them again waits for no index. Going to such a
// row says why its record is not shown.
TEST_F(TableView, RowsOfRecordsDeletedByAnotherUserShowEmptyOnceTheFileChanged)
{
    const QString path = WriteSample(40);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    const int place = ColumnTitled(QStringLiteral("Ort"));
    ASSERT_GE(place, 0);
    const auto cell = [&](int row) {
        return model.data(model.index(row, place), Qt::DisplayRole).toString();
    };
    ASSERT_FALSE(cell(3).isEmpty());
    ASSERT_FALSE(cell(4).isEmpty());
    Grid().GoToRow(2);
    const int shown = Doc().CurrentNumber();
    {
        AdressTabelle::Problem problem{};
        auto other = AdressTabelle::Open(path, {}, problem);
        ASSERT_TRUE(other);
        ASSERT_FALSE(other->Table().LockRecord(model.RecNo(3)));
        ASSERT_FALSE(other->GoToRecNo(model.RecNo(3)));
        ASSERT_FALSE(other->DeleteRecord(u"Andere"_qs));
    }
    QSignalSpy changed(&model, &TabellenModell::StoredChanged);
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_TRUE(cell(3).isEmpty());
    EXPECT_FALSE(cell(4).isEmpty());

    dbase::IndexFile held;
    ASSERT_FALSE(
        held.Open(dbase::CompanionPath(QFile::encodeName(path).toStdString(), "MDX"), true));
    ASSERT_FALSE(held.Lock(dbase::IndexLock::Write));
    QElapsedTimer clock;
    clock.start();
    model.Reread(3);
    EXPECT_TRUE(cell(3).isEmpty());
    Grid().GoToRow(3);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(Pane(0), text::RecordDeletedMeanwhile.Str());
    EXPECT_EQ(Grid().CurrentRowIndex(), 2);
    EXPECT_EQ(Doc().CurrentNumber(), shown);
    Grid().GoToRow(4);
    EXPECT_EQ(Grid().CurrentRowIndex(), 4);
    EXPECT_EQ(Pane(0), text::PaneTableShown.Str());
}

// On a file system that keeps whole seconds, another user's change of a record within the same
// second leaves the file's time and length as they were: the rows are read again all the same.
TEST_F(TableView, AnotherUsersChangeWithinTheFileTimesTickIsShown)
{
    const QString path = WriteSample(40);
    const QDateTime tick = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    const auto keepTime = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadWrite) &&
               file.setFileTime(tick, QFileDevice::FileModificationTime);
    };
    ASSERT_TRUE(keepTime());
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    const int place = ColumnTitled(QStringLiteral("Ort"));
    ASSERT_GE(place, 0);
    const auto cell = [&] { return model.data(model.index(3, place), Qt::DisplayRole).toString(); };
    ASSERT_NE(cell(), u"Anderswo"_qs);
    {
        AdressTabelle::Problem problem{};
        auto other = AdressTabelle::Open(path, {}, problem);
        ASSERT_TRUE(other);
        const std::optional<int> field = other->Table().FieldIndex("ORT");
        ASSERT_TRUE(field);
        ASSERT_FALSE(other->Table().LockRecord(model.RecNo(3)));
        ASSERT_FALSE(other->GoToRecNo(model.RecNo(3)));
        std::string bytes = "Anderswo";
        bytes.resize(size_t(other->Fields()[size_t(*field)].length), ' ');
        ASSERT_FALSE(other->Record().SetBytes(*field, bytes));
        ASSERT_FALSE(other->UpdateRecord(u"Andere"_qs));
        other->Table().UnlockRecord(model.RecNo(3));
    }
    ASSERT_TRUE(keepTime());
    QSignalSpy changed(&model, &TabellenModell::StoredChanged);
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_EQ(cell(), u"Anderswo"_qs);
}

// A character typed in the grid opens the current cell's editor with it; in a cell that cannot
// be edited (first and last name together) it is refused. It never searches the rows for the
// text typed, which read record after record and moved the current row.
TEST_F(TableView, TypingInTheGridOpensTheCellsEditorOrIsRefusedAndNeverSearches)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    ASSERT_TRUE(Trigger(command::Table));
    QWindow* window = TypingWindow();
    const int name = ColumnTitled(QStringLiteral("Name"));
    const int place = ColumnTitled(QStringLiteral("Ort"));
    ASSERT_GE(name, 0);
    ASSERT_GE(place, 0);
    QAbstractItemModel& model = *Grid().model();
    // A letter that names of later rows begin with.
    char letter = 0;
    for (int row = 20; row < 40 && !letter; ++row) {
        const QString later = model.data(model.index(row, name), Qt::DisplayRole).toString();
        if (!later.isEmpty() && later[0] >= u'A' && later[0] <= u'Z')
            letter = later[0].toLower().toLatin1();
    }
    ASSERT_NE(letter, 0);

    int refusals = 0;
    SetRefusalHook([&refusals](Refusal) { ++refusals; });
    Grid().setCurrentIndex(model.index(2, name));
    ASSERT_EQ(Grid().CurrentRowIndex(), 2);
    QTest::keyClick(window, letter);
    EXPECT_EQ(Grid().CurrentRowIndex(), 2);
    EXPECT_EQ(Grid().currentIndex().row(), 2);
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Grid().IsEditing());

    Grid().setCurrentIndex(model.index(2, place));
    QTest::keyClick(window, 'a');
    QTest::keyClick(window, 'b');
    SetRefusalHook({});
    EXPECT_EQ(refusals, 1);
    ASSERT_TRUE(Grid().IsEditing());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("ab"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(Grid().IsEditing());
}

// Another user's long run holds the index: a cell's pop-up menu opens on its row's record taken
// by its place in the file, and a save that cannot write for now says so and keeps what was typed
// in the open editor, which stores it once the index is free again. A record that another user
// holds cannot be changed, and the grid says so in the same way.
TEST_F(TableView, ACellSavedWhileAnotherUserHoldsTheIndexKeepsItsTextUntilItCanBeStored)
{
    const QString path = WriteSample(40);
    ASSERT_NO_FATAL_FAILURE(OpenForTyping(path));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    Grid().GoToRow(5);
    Grid().setCurrentIndex(model.index(6, place));
    ASSERT_EQ(Grid().CurrentRowIndex(), 6);
    const int number = Doc().CurrentNumber();

    dbase::IndexFile held;
    ASSERT_FALSE(
        held.Open(dbase::CompanionPath(QFile::encodeName(path).toStdString(), "MDX"), true));
    ASSERT_FALSE(held.Lock(dbase::IndexLock::Write));
    bool menuShown = false;
    WhenShown<QMenu>([&](QMenu& menu) {
        menuShown = true;
        menu.close();
    });
    QContextMenuEvent menuEvent(
        QContextMenuEvent::Mouse, Grid().visualRect(model.index(8, place)).center(),
        Grid().viewport()->mapToGlobal(Grid().visualRect(model.index(8, place)).center()));
    QApplication::sendEvent(Grid().viewport(), &menuEvent);
    EXPECT_TRUE(menuShown);
    EXPECT_EQ(Doc().CurrentNumber(), number);
    EXPECT_EQ(Doc().Table()->CurrentNumber(), number); // the table is back on the current row

    TypeKeys(window, "Zeitz");
    ASSERT_TRUE(Grid().IsEditing());
    ASSERT_NO_FATAL_FAILURE(ExpectSaveRefused(text::RecordLockedForWrite, QStringLiteral("Zeitz")));
    held.Unlock();

    // The record itself held by another user: nothing is stored, the text stays.
    AdressTabelle::Problem problem{};
    auto other = AdressTabelle::Open(path, {}, problem);
    ASSERT_TRUE(other);
    ASSERT_FALSE(other->Table().LockRecord(model.RecNo(6)));
    ASSERT_NO_FATAL_FAILURE(
        ExpectSaveRefused(text::RecordLockedForChange, QStringLiteral("Zeitz")));
    other->Table().UnlockRecord(model.RecNo(6));

    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Grid().GetCellText(6, place, false), QStringLiteral("Zeitz"));
    EXPECT_EQ(Stored("ORT"), QStringLiteral("Zeitz"));
}

// A record that another user deleted a moment ago, before the grid learnt of it, takes no typing:
// its row refuses the editor and the status bar says why. An editor opened before the deletion
// stores nothing into the deleted record, nor into a record that took its place, and keeps
// the text typed.
TEST_F(TableView, ARowWhoseRecordWasJustDeletedElsewhereTakesNoTyping)
{
    const QString path = WriteSample(40);
    ASSERT_NO_FATAL_FAILURE(OpenForTyping(path));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    ASSERT_FALSE(Grid().GetCellText(3, place, false).isEmpty());
    ASSERT_FALSE(Grid().GetCellText(4, place, false).isEmpty());
    AdressTabelle::Problem problem{};
    auto other = AdressTabelle::Open(path, {}, problem);
    ASSERT_TRUE(other);
    const auto deleteElsewhere = [&](int row) {
        const std::uint32_t recNo = model.RecNo(row);
        ASSERT_FALSE(other->Table().LockRecord(recNo));
        ASSERT_FALSE(other->GoToRecNo(recNo));
        ASSERT_FALSE(other->DeleteRecord(u"Andere"_qs));
        other->Table().UnlockRecord(recNo);
    };

    Grid().setCurrentIndex(model.index(3, place));
    ASSERT_EQ(Grid().CurrentRowIndex(), 3);
    deleteElsewhere(3);
    int refusals = 0;
    SetRefusalHook([&refusals](Refusal) { ++refusals; });
    QTest::keyClick(window, 'x');
    SetRefusalHook({});
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Pane(0), text::RecordDeletedMeanwhile.Str());

    Grid().setCurrentIndex(model.index(4, place));
    TypeKeys(window, "Zeitz");
    ASSERT_TRUE(Grid().IsEditing());
    deleteElsewhere(4);
    ASSERT_NO_FATAL_FAILURE(
        ExpectSaveRefused(text::RecordDeletedMeanwhile, QStringLiteral("Zeitz")));
    ASSERT_FALSE(other->GoToRecNo(model.RecNo(4)));
    EXPECT_TRUE(other->Table().Record().Deleted());
    EXPECT_NE(QString::fromLatin1(other->Table().Record().Text(*other->Table().FieldIndex("ORT")))
                  .trimmed(),
              QStringLiteral("Zeitz"));
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(Grid().IsEditing());
}

// A row whose record's memo cannot be read opens no cell editor for what would not be stored:
// the first key is refused with the reason, the next without a word, and nothing typed shows.
TEST_F(TableView, ARowWhoseNotesCannotBeReadOpensNoEditor)
{
    const QString path = WriteSample(5);
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    ASSERT_TRUE(QFile::resize(memo, 512));
    Messages().ExpectContaining(text::MemoFileIncomplete.Str() + u'\n' + memo);
    ASSERT_NO_FATAL_FAILURE(OpenForTyping(path));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    Grid().setCurrentIndex(model.index(1, place));
    ASSERT_EQ(Grid().CurrentRowIndex(), 1);
    const QString shown = Grid().GetCellText(1, place, false);
    Messages().ExpectContaining(RefusalWithPathText(text::MemoUnreadableNoChange, memo));
    QTest::keyClick(window, 'x');
    EXPECT_TRUE(Messages().Done());
    QTest::keyClick(window, 'y');
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Grid().GetCellText(1, place, false), shown);
    // Nor does the cell's pop-up write into it (paste, delete).
    EXPECT_FALSE(Grid().StoreCell(1, place, QStringLiteral("Neustadt")));
    EXPECT_EQ(Grid().GetCellText(1, place, false), shown);
}

// Without the right to change, a record's refusal is said once, whichever view the user types
// into first: the form, a cell of the table view or the notes. Another record is told once more.
TEST_F(TableView, WithoutTheRightToChangeARecordSaysItsRefusalOnceAcrossTheViews)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    Rights rights = Session::Current().AllRights();
    rights.reset(size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    const int first = Doc().CurrentNumber();
    Messages().Expect(text::NotAllowedToChangeTyped);
    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 1"));
    ASSERT_TRUE(Messages().Done());

    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(Doc().InTableMode());
    window = TypingWindow();
    place = ColumnTitled(QStringLiteral("Ort"));
    ASSERT_GE(place, 0);
    QAbstractItemModel& model = *Grid().model();
    const int row = Grid().CurrentRowIndex();
    ASSERT_EQ(Doc().CurrentNumber(), first);
    Grid().setCurrentIndex(model.index(row, place));
    const QString shown = Grid().GetCellText(row, place, false);
    QTest::keyClick(window, 'x');
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Grid().GetCellText(row, place, false), shown);

    const int other = row == 0 ? 1 : 0;
    Grid().setCurrentIndex(model.index(other, place));
    ASSERT_EQ(Grid().CurrentRowIndex(), other);
    ASSERT_NE(Doc().CurrentNumber(), first);
    Messages().Expect(text::NotAllowedToChangeTyped);
    QTest::keyClick(window, 'x');
    EXPECT_TRUE(Messages().Done());
    QTest::keyClick(window, 'y');
    EXPECT_FALSE(Grid().IsEditing());
    NotizEdit& notes = Doc().Frame().findChild<NotizFenster*>()->Edit();
    const QString written = notes.toPlainText();
    notes.setFocus();
    TypeHere(QStringLiteral("Neu"));
    EXPECT_EQ(notes.toPlainText(), written);

    // Back in the form, the record shown was told already.
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_FALSE(Doc().InTableMode());
    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 2"));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
}

// A cell brought into sight at the grid's right edge, and saved, moves the columns beside the
// locked first one by whole columns: none is left with its start cut off under the locked one.
TEST_F(TableView, ACellsEditAndSaveLeaveNoColumnCutUnderTheLockedOne)
{
    ASSERT_NO_FATAL_FAILURE(OpenForTyping(WriteSample(40)));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    ASSERT_GT(place, 1);
    // The view ends inside the column of the places.
    const int right = Grid().columnViewportPosition(place) + Grid().columnWidth(place) / 2;
    Grid().Box()->setFixedWidth(Grid().Box()->width() - Grid().viewport()->width() + right);
    QTest::qWait(50);
    ASSERT_EQ(Grid().columnAt(Grid().viewport()->width() - 1), place);
    const auto cutUnderTheLockedOne = [&] {
        const int edge = Grid().LockedWidth();
        const int beside = edge > 0 ? Grid().columnAt(edge) : -1;
        return beside > 0 && Grid().columnViewportPosition(beside) < edge;
    };
    Grid().setCurrentIndex(model.index(2, place));
    EXPECT_GT(Grid().horizontalScrollBar()->value(), 0);
    EXPECT_FALSE(cutUnderTheLockedOne());
    const int across = Grid().horizontalScrollBar()->value();
    TypeKeys(window, "Zeitz");
    ASSERT_TRUE(Grid().IsEditing());
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Grid().GetCellText(2, place, false), QStringLiteral("Zeitz"));
    EXPECT_EQ(Grid().horizontalScrollBar()->value(), across);
    EXPECT_FALSE(cutUnderTheLockedOne());
}

// A command over the marked rows counts them for its dialog without reading the records never
// shown: with a million marked each read kept the dialog waiting for seconds. Had a row far from
// the screen been read, its record deleted meanwhile would be known gone.
TEST_F(TableView, ADialogOverTheMarkedRowsReadsNoRecordToCountThem)
{
    const QString path = WriteSample(1200);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    Grid().selectAll();
    QString marked;
    WhenShown<ErsetzenDialog>([&](ErsetzenDialog& dialog) {
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
            if (button->isChecked())
                marked = button->text();
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::Replace));
    EXPECT_EQ(marked, text::RangeMarkedMany.Str() + GroupedNumber(1200) + u')');

    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    const std::uint32_t far = model.RecNo(600);
    {
        AdressTabelle::Problem problem{};
        auto other = AdressTabelle::Open(path, {}, problem);
        ASSERT_TRUE(other);
        ASSERT_FALSE(other->GoToRecNo(far));
        ASSERT_FALSE(other->DeleteRecord(u"Andere"_qs));
    }
    EXPECT_EQ(model.KnownRecNo(600), far);
}

// A replacement over the marked rows leaves them marked, for the next run over the same
// records; only the current row stayed marked.
TEST_F(TableView, AReplacementOverTheMarkedRowsKeepsThemMarked)
{
    ASSERT_TRUE(Start({WriteSample(12)}));
    ASSERT_TRUE(Trigger(command::Table));
    MarkRows(1, {3, 4, 8});
    const std::vector<std::uint32_t> marked = Grid().MarkedRecNos();
    ASSERT_EQ(marked.size(), 4u);

    Messages().ExpectContaining(text::ReplacedFound.Str());
    WhenShown<ErsetzenDialog>([](ErsetzenDialog& dialog) {
        ReplaceInOneField(dialog, QStringLiteral("e"), QStringLiteral("E"),
                          QStringLiteral("NACHNAME"));
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::Replace));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Sorted(Grid().MarkedRecNos()), Sorted(marked));
    EXPECT_EQ(Grid().CurrentRowIndex(), 1);
}

// F5 keeps the marks on their records whatever another user changed meanwhile: a marked record
// that a new name moves keeps its mark in its new row, a deleted one takes its mark with it, and a
// new record comes unmarked, also beside marked rows and when every row was marked.
TEST_F(TableView, RefreshingKeepsTheMarksOnTheirRecordsAfterAnotherUsersChanges)
{
    const QString path = WriteSample(12);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    MarkRows(1, {3, 4, 8});
    const std::uint32_t moved = model.RecNo(8), gone = model.RecNo(3), kept = model.RecNo(4);
    const std::uint32_t current = model.RecNo(1);
    auto other = dbase::Table::Open(QFile::encodeName(path).toStdString(),
                                    {.productionIndex = dbase::OpenProductionIndex()});
    ASSERT_TRUE(other);
    dbase::Table& table = **other;
    // The other user deletes one record and copies another, whose copy is a new record with its
    // name and comes next to it; then F5. The copy's record number.
    const auto refreshedAfter = [&](std::uint32_t deleted, std::uint32_t copied,
                                    const char* number) {
        EXPECT_FALSE(table.Go(deleted));
        EXPECT_FALSE(table.Delete());
        EXPECT_FALSE(table.Go(copied));
        table.AppendStart();
        table.Record().SetText(*table.FieldIndex("NUMER"), number);
        EXPECT_FALSE(table.Append());
        EXPECT_FALSE(table.Flush());
        EXPECT_TRUE(Trigger(command::Refresh));
        EXPECT_EQ(Grid().RowCount(), 12);
        return table.RecCount();
    };
    ASSERT_FALSE(table.Go(moved));
    table.Record().SetText(*table.FieldIndex("NACHNAME"), "Aaberg");
    ASSERT_FALSE(table.Change());
    const std::uint32_t added = refreshedAfter(gone, kept, "00000100");
    EXPECT_EQ(Sorted(Grid().MarkedRecNos()), Sorted({current, kept, moved}));
    EXPECT_EQ(Grid().RowOfRecord(moved), 0);
    EXPECT_TRUE(Grid().IsRowMarked(0));
    EXPECT_FALSE(Grid().IsRowMarked(Grid().RowOfRecord(added)));
    EXPECT_EQ(Pane(3), QStringLiteral(" 3:12"));

    Grid().selectAll();
    const std::uint32_t second = refreshedAfter(kept, current, "00000101");
    EXPECT_EQ(Grid().GetSelectedRowCount(), 11);
    EXPECT_FALSE(Grid().IsRowMarked(Grid().RowOfRecord(second)));
    EXPECT_EQ(Grid().MarkedRecNos().size(), 11u);
    EXPECT_EQ(Pane(3), QStringLiteral(" 11:12"));
}

// While the file is closed for work on it (reorganising, a new mask), the grid still paints and
// its look for other users' changes still comes round: neither may reach for the closed table.
TEST_F(TableView, TheGridWaitsWhileTheFileIsClosedForWorkOnIt)
{
    ASSERT_TRUE(Start({WriteSample(12)}));
    ASSERT_TRUE(Trigger(command::Table));
    Grid().viewport()->repaint();
    EXPECT_TRUE(Doc().WhileTablesClosed([&] {
        qobject_cast<TabellenModell*>(Grid().model())->Reread(2);
        Grid().viewport()->repaint();
        QTest::qWait(1300);
    }));
    EXPECT_FALSE(Grid().model()->data(Grid().model()->index(0, 1)).toString().isEmpty());
}

// A file that cannot be opened again after the work on it (reorganising runs busy) closes its
// window once the run has ended, in the form and in the table view: the window used to stay,
// refused its close as busy, and its next paint or command reached for the missing table.
TEST_F(TableView, AWindowWhoseFileCannotBeOpenedAgainClosesOnceTheRunHasEnded)
{
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table);
        const QString path = WriteSample(12);
        ASSERT_TRUE(Start({path}));
        if (table) {
            ASSERT_TRUE(Trigger(command::Table));
        }
        QPointer<FensterDoc> doc = &Doc();
        Messages().ExpectContaining(text::FileDoesNotExistColon.Str());
        {
            BusyScope busy;
            EXPECT_FALSE(doc->WhileTablesClosed([&] {
                QFile::remove(path + QStringLiteral(".aside"));
                ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".aside")));
            }));
            // What the run's own message box lets through before it ends.
            CommandRouter::Instance().UpdateStates();
            QTest::qWait(50);
        }
        for (int round = 0; round < 5 && doc; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(20);
        }
        EXPECT_TRUE(doc.isNull());
        EXPECT_TRUE(Messages().Done());
        Stop();
    }
}

// Reorganising removes the deleted records and so gives the records after them new record
// numbers: the marks stay on the records that were marked, not on the records that take their
// numbers, which a delete of the marked rows would then remove.

TEST_F(TableView, ReorganisingKeepsTheMarksOnTheRecordsMarked)
{
    const QString path = WriteSample(12);
    {
        auto other = dbase::Table::Open(QFile::encodeName(path).toStdString(),
                                        {.productionIndex = dbase::OpenProductionIndex()});
        ASSERT_TRUE(other);
        ASSERT_FALSE((*other)->Go(1));
        ASSERT_FALSE((*other)->Delete());
        ASSERT_FALSE((*other)->Flush());
    }
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    auto& model = *qobject_cast<TabellenModell*>(Grid().model());
    const auto numbersOf = [&](const std::vector<std::uint32_t>& recNos) {
        dbase::Table& table = Doc().Table()->Table();
        std::vector<std::string> numbers;
        for (const std::uint32_t recNo : recNos) {
            EXPECT_FALSE(table.Go(recNo));
            numbers.push_back(table.Record().Text(*table.FieldIndex(SystemFields::kNumber)));
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    Grid().GoToRow(1);
    for (const int row : {3, 4, 8})
        Grid().selectionModel()->select(model.index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::vector<std::string> marked = numbersOf(Grid().MarkedRecNos());
    ASSERT_EQ(marked.size(), 4u);

    Messages()
        .ExpectContaining(text::ReorganiseQuestion.Str(), Answer::Yes)
        .Expect(text::FileReorganised);
    ASSERT_TRUE(Trigger(command::Reorganise));
    ASSERT_EQ(Doc().Table()->Table().RecCount(), 11u);
    ASSERT_EQ(Grid().RowCount(), 11);
    EXPECT_EQ(numbersOf(Grid().MarkedRecNos()), marked);
}

// The record keys move the one marked row, as the arrow keys do: with Ctrl held, each row
// passed used to join the marked ones, and a later delete or print took them all. Counts in the
// pane have their thousands points.
TEST_F(TableView, TheRecordKeysMoveTheMarkedRowAndThePaneGroupsItsCounts)
{
    ASSERT_TRUE(Start({WriteSample(1200)}));
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_EQ(Pane(3), QStringLiteral(" 1:1200"));
    QWindow* window = TypingWindow();
    QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Grid().CurrentRowIndex(), 2);
    EXPECT_EQ(Grid().GetSelectedRowCount(), 1);
    QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid().CurrentRowIndex(), 1199);
    EXPECT_EQ(Grid().MarkedRecNos().size(), 1u);
    EXPECT_EQ(Pane(3), QStringLiteral(" 1:1200"));
}

TEST_F(TableView, DeleteInTheTableDeletesEveryMarkedRowAfterOneQuestion)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    ASSERT_TRUE(Trigger(command::Table));
    const auto mark = [&](int first, int last) {
        Grid().selectionModel()->select(
            QItemSelection(Grid().model()->index(first, 0), Grid().model()->index(last, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    mark(2, 4);
    Messages().Expect(text::ReallyDeleteMarkedRecords, Answer::Cancel);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    EXPECT_EQ(Pane(0), text::RecordsNotDeleted.Str());
    EXPECT_EQ(Grid().RowCount(), 20);

    const std::vector<std::uint32_t> gone = Grid().MarkedRecNos();
    ASSERT_EQ(gone.size(), 3u);
    Messages().Expect(text::ReallyDeleteMarkedRecords, Answer::Ok);
    Messages().ExpectContaining(QStringLiteral("Es wurden 3 Datensätze gelöscht."));
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text, u"Es wurden 3 Datensätze gelöscht.");
    EXPECT_EQ(Grid().RowCount(), 17);
    AdressTabelle& table = *Doc().Table();
    for (const std::uint32_t recNo : gone) {
        ASSERT_FALSE(table.GoToRecNo(recNo));
        EXPECT_TRUE(table.Record().Deleted());
    }
    EXPECT_TRUE(Doc().InTableMode());
}

// The status bar keeps showing the table's mode through a delete, asked off or done, of one row
// or of several, by the key or by the menu; back in the form it shows the form's.
TEST_F(TableView, TheStatusKeepsTheTableModeThroughADelete)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_EQ(Pane(2), text::PaneTable.Str());
    const auto mark = [&](int first, int last) {
        Grid().setCurrentIndex(Grid().model()->index(first, 0));
        Grid().selectionModel()->select(
            QItemSelection(Grid().model()->index(first, 0), Grid().model()->index(last, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    };
    const auto byKey = [&] { QTest::keyClick(&Grid(), Qt::Key_Delete); };
    const auto byMenu = [&] { ASSERT_TRUE(Trigger(command::DeleteRecord)); };
    struct Case
    {
        int first, last;
        bool key;
        Answer answer;
        int rowsAfter;
    };
    for (const Case& c : {Case{3, 3, true, Answer::Cancel, 20}, Case{3, 3, true, Answer::Ok, 19},
                          Case{5, 5, false, Answer::Ok, 18}, Case{2, 4, false, Answer::Cancel, 18},
                          Case{2, 4, true, Answer::Ok, 15}}) {
        SCOPED_TRACE(testing::Message() << c.first << "-" << c.last << (c.key ? " key" : " menu"));
        mark(c.first, c.last);
        const bool one = c.first == c.last;
        Messages().Expect(one ? text::ReallyDeleteRecord : text::ReallyDeleteMarkedRecords,
                          c.answer);
        if (!one && c.answer == Answer::Ok)
            Messages().ExpectContaining(QStringLiteral("Datensätze gelöscht."));
        c.key ? byKey() : byMenu();
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Grid().RowCount(), c.rowsAfter);
        EXPECT_TRUE(Doc().InTableMode());
        EXPECT_EQ(Pane(2), text::PaneTable.Str());
    }
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_EQ(Pane(2), text::StatusShow.Str());
}

// Secondary addresses that cannot be deleted with their records (another user holds their table)
// are told of once for the run, not once for every record.
TEST_F(TableView, DeletingMarkedRowsTellsOnceOfSecondaryAddressesKept)
{
    const QString path = WriteSample(20);
    ASSERT_TRUE(Start({path}));
    auto other =
        dbase::Table::Open(QFile::encodeName(NebenadressTabelle::PathFor(path)).toStdString(),
                           {.lockWait = std::chrono::milliseconds(0)});
    ASSERT_TRUE(other);
    ASSERT_FALSE((*other)->LockAll());
    ASSERT_TRUE(Trigger(command::Table));
    Grid().selectionModel()->select(
        QItemSelection(Grid().model()->index(0, 0), Grid().model()->index(14, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Messages().Expect(text::ReallyDeleteMarkedRecords, Answer::Ok);
    Messages().Expect(text::RecordWriteFailed);
    Messages().ExpectContaining(QStringLiteral("Es wurden 15 Datensätze gelöscht."));
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text, u"Es wurden 15 Datensätze gelöscht.");
    EXPECT_EQ(Grid().RowCount(), 5);
}

// The duplicates list heads the compared fields' columns with their names as German spells them.
TEST_F(TableView, TheDuplicatesColumnsAreHeadedByTheFieldsGermanNames)
{
    const QString path = WriteSample(12);
    ASSERT_TRUE(ChangeMask(path, [](std::vector<MaskObject>& objects) {
        for (MaskObject& object : objects) {
            if (object.kind == MaskKind::DuplicateDefinition && object.text.trimmed() == u"PLZ")
                object.text = u"STRASSE"_qs;
        }
    }));
    ASSERT_NO_FATAL_FAILURE(CopyFifthRecord(path, {"00000100"}));
    // The duplicates' tag follows the new definition.
    Messages().ExpectContaining(IndexRebuiltMessage(path));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::FindDuplicates));
    ASSERT_TRUE(Doc().InDuplicatesMode());
    EXPECT_GE(ColumnTitled(u"Straße"_qs), 0);
    EXPECT_EQ(ColumnTitled(u"Strasse"_qs), -1);
}

TEST_F(TableView, DuplicatesListEachGroupWithItsLaterMembersMarked)
{
    ASSERT_NO_FATAL_FAILURE(ShowThreeDuplicates());
    // The group of the fifth record: it plain, its two copies marked after it.
    std::vector<std::uint32_t> rows;
    for (int r = 0; r < Grid().RowCount(); ++r)
        rows.push_back(Grid().RowNumber(r));
    const auto group = std::find(rows.begin(), rows.end(), 5u);
    ASSERT_TRUE(group != rows.end() && rows.end() - group >= 3);
    const int row = int(group - rows.begin());
    EXPECT_FALSE(Grid().HasMarkingColour(row));
    EXPECT_TRUE(Grid().HasMarkingColour(row + 1));
    EXPECT_TRUE(Grid().HasMarkingColour(row + 2));
    EXPECT_EQ(std::set<std::uint32_t>({rows[size_t(row + 1)], rows[size_t(row + 2)]}),
              std::set<std::uint32_t>({100u, 101u}));
    int marked = 0;
    for (int r = 0; r < Grid().RowCount(); ++r)
        marked += Grid().HasMarkingColour(r);
    EXPECT_FALSE(Grid().HasMarkingColour(0));

    ASSERT_TRUE(Trigger(command::SelectAllDuplicates));
    EXPECT_EQ(Grid().GetSelectedRowCount(), marked);
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_FALSE(Doc().InTableMode());
    EXPECT_FALSE(Doc().InDuplicatesMode());
}

// Refreshing the duplicates (F5, and after a replacement over the marked rows) keeps the rows
// the user marked on their records; only the first later member, the current row again, used
// to stay marked.
TEST_F(TableView, RefreshingTheDuplicatesKeepsTheMarkedRows)
{
    const QString path = WriteSample(12);
    ASSERT_NO_FATAL_FAILURE(CopyFifthRecord(path, {"00000100", "00000101", "00000102"}));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::FindDuplicates));
    ASSERT_TRUE(Doc().InDuplicatesMode());
    ASSERT_GE(Grid().RowCount(), 4);
    // Two rows marked, the current one the first.
    Grid().GoToRow(0);
    Grid().selectionModel()->select(Grid().model()->index(2, 0),
                                    QItemSelectionModel::ClearAndSelect |
                                        QItemSelectionModel::Rows);
    Grid().selectionModel()->select(Grid().model()->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const std::vector<std::uint32_t> marked = Grid().MarkedRecNos();
    ASSERT_EQ(marked.size(), 2u);

    ASSERT_TRUE(Trigger(command::Refresh));
    ASSERT_TRUE(Doc().InDuplicatesMode());
    EXPECT_EQ(Sorted(Grid().MarkedRecNos()), Sorted(marked));
    EXPECT_EQ(Grid().CurrentRowIndex(), 1);
    EXPECT_EQ(Grid().GetSelectedRowCount(), 2);

    // Another user deletes one marked duplicate and adds one more: the other keeps its mark,
    // the new one comes unmarked.
    {
        auto other = dbase::Table::Open(QFile::encodeName(path).toStdString(),
                                        {.productionIndex = dbase::OpenProductionIndex()});
        ASSERT_TRUE(other);
        ASSERT_FALSE((*other)->Go(marked[1]));
        ASSERT_FALSE((*other)->Delete());
        ASSERT_FALSE((*other)->Flush());
    }
    ASSERT_NO_FATAL_FAILURE(CopyFifthRecord(path, {"00000103"}));
    const int rows = Grid().RowCount();
    ASSERT_TRUE(Trigger(command::Refresh));
    ASSERT_EQ(Grid().RowCount(), rows);
    EXPECT_EQ(Grid().MarkedRecNos(), std::vector<std::uint32_t>{marked[0]});
    EXPECT_EQ(Grid().GetSelectedRowCount(), 1);
}

// The duplicates' grid has one tab of its own: leaving it keeps the width the user gave the
// table's sheet tabs, which it stored as its own and showed the table's sheets cut ever after.
TEST_F(TableView, TheDuplicateSearchKeepsTheWidthOfTheTablesSheetTabs)
{
    const QString path = WriteSample(12);
    ASSERT_NO_FATAL_FAILURE(CopyFifthRecord(path, {"00000100", "00000101"}));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    const int width = Grid().TabWidth();
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(Trigger(command::FindDuplicates));
    ASSERT_TRUE(Doc().InDuplicatesMode());
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_FALSE(Doc().InDuplicatesMode());
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_EQ(Grid().TabWidth(), width);
}

// "Alle Dubletten selektieren" marks exactly the later members of each group, in place of what
// was marked, and goes to the first of them.
TEST_F(TableView, SelectingAllDuplicatesMarksTheLaterMembersOnly)
{
    ASSERT_NO_FATAL_FAILURE(ShowThreeDuplicates());
    Grid().selectAll();
    ASSERT_TRUE(Trigger(command::SelectAllDuplicates));
    std::vector<int> later;
    for (int row = 0; row < Grid().RowCount(); ++row) {
        if (Grid().HasMarkingColour(row))
            later.push_back(row);
    }
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(Grid().MarkedRows(), later);
    EXPECT_EQ(Grid().CurrentRowIndex(), later.front());
}

// Favourites that cannot be stored (the file cut short within its only entry) are refused with
// the reason and what mends it, and the closing count names none of them as an empty record passed
// over.
TEST_F(TableView, FavouritesThatCannotBeStoredAreNotCountedAsEmptyRecords)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    const QString path = FavoritenTabelle::Path();
    QFile::remove(path);
    ASSERT_TRUE(FavoritenTabelle::Save(
        {{QStringLiteral("Anna"), QStringLiteral("00000001"), Doc().Path()}}));
    const int recordLength = OpenTable(path, 3)->RecordLength();
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - recordLength / 2 - 1));
    ASSERT_TRUE(Trigger(command::Table));
    Grid().selectionModel()->select(
        QItemSelection(Grid().model()->index(2, 0), Grid().model()->index(4, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) { dialog.accept(); });
    Messages().ExpectContaining(text::FavouritesCutNoAdd.Str() + path);
    Messages().ExpectContaining(
        QStringLiteral("3 Datensätze wurden nicht zu Favoriten hinzugefügt"));
    ASSERT_TRUE(Trigger(command::AddFavourites));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(Messages().Shown().back().text.contains(text::EmptyRecordSkipped.Str()));
}

TEST_F(TableView, MarkedRowsBecomeFavouritesThatTheManagerOpensAndReorders)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    QFile::remove(FavoritenTabelle::Path());
    ASSERT_TRUE(Trigger(command::Table));
    Grid().selectionModel()->select(
        QItemSelection(Grid().model()->index(2, 0), Grid().model()->index(4, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const std::uint32_t third = Grid().RowNumber(2);
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) {
        EXPECT_EQ(dialog.Choice(), Datenbereich::Markierte);
        dialog.accept();
    });
    Messages().ExpectContaining(QStringLiteral("3 Datensätze eingefügt"));
    ASSERT_TRUE(Trigger(command::AddFavourites));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Information);

    std::vector<Favorit> stored = FavoritenTabelle::Open()->Read();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].number.toUInt(), third);

    // The manager: the last moved first and saved; then going to it shows its record.
    {
        FavoritenDialog manager;
        ASSERT_EQ(manager.Count(), 3);
        std::reverse(stored.begin(), stored.end());
        ASSERT_TRUE(FavoritenTabelle::Save(stored));
        manager.OnRestore();
        EXPECT_FALSE(manager.IsChanged());
    }
    const std::vector<Favorit> reordered = FavoritenTabelle::Open()->Read();
    ASSERT_EQ(reordered.size(), 3u);
    EXPECT_EQ(reordered[2].number.toUInt(), third);
    // In table mode the grid goes to the favourite's row; in the form the form shows it.
    ASSERT_TRUE(FavoritenDialog::OpenAtRecord(reordered[2].path, reordered[2].number.toInt()));
    ASSERT_TRUE(Doc().InTableMode());
    EXPECT_EQ(Grid().RowNumber(Grid().CurrentRowIndex()), third);
    EXPECT_EQ(Doc().CurrentNumber(), int(third));
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    ASSERT_TRUE(FavoritenDialog::OpenAtRecord(reordered[0].path, reordered[0].number.toInt()));
    EXPECT_EQ(Doc().CurrentNumber(), reordered[0].number.toInt());
}

TEST_F(TableView, NotesGoToTheRecordShownWhenTheRowChangesAndStayWithTheGridWhenTheWriteFails)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    NotizEdit& notes = Doc().Frame().findChild<NotizFenster*>()->Edit();
    Grid().GoToRow(1);
    const int first = Doc().CurrentNumber();

    // Another user holds the record: the note is not written and its record stays shown.
    auto other = dbase::Table::Open(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(other);
    const std::uint32_t recNo = Doc().Table()->RecNo();
    ASSERT_FALSE((*other)->LockRecord(recNo));
    notes.setPlainText(QStringLiteral("Rückruf erbeten"));
    notes.document()->setModified(true);
    ASSERT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    Messages().Expect(text::RecordLockedForChange);
    Grid().GoToRow(3);
    EXPECT_EQ(Grid().CurrentRowIndex(), 1);
    EXPECT_EQ(Doc().CurrentNumber(), first);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    // Nor does the form take the place of the grid (F7), with the notes as stored.
    Messages().Expect(text::RecordLockedForChange);
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(Doc().InTableMode());
    EXPECT_EQ(Doc().CurrentNumber(), first);
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("Rückruf erbeten"));
    (*other)->UnlockRecord(recNo);

    // Free again: the note reaches the record it was written for.
    Grid().GoToRow(2);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_NE(Doc().CurrentNumber(), first);
    ASSERT_TRUE(Doc().GoToRecord(first, false));
    AdressTabelle& table = *Doc().Table();
    EXPECT_EQ(cp1252::Decode(table.Record().Memo(*table.FieldIndex(QStringLiteral("MEMO1")))),
              QStringLiteral("Rückruf erbeten"));
    EXPECT_TRUE(Messages().Done());
}

TEST_F(TableView, PrintsEveryRowOnAsManyPagesAsItCounted)
{
    ASSERT_TRUE(Start({WriteSample(120)}));
    ASSERT_TRUE(Trigger(command::Table));
    const QString pdf = Folder() + QStringLiteral("/Tabelle.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(Grid().PrintTo(printer));
    // 120 rows do not fit on one page; every page holds some, and the footer of each counts the
    // pages there are.
    QStringList pages = PdfText(pdf).split(u'\f');
    pages.removeIf([](const QString& page) { return page.trimmed().isEmpty(); });
    ASSERT_GT(pages.size(), 2);
    const QRegularExpression footer(QStringLiteral("Seite (\\d+) von (\\d+)"));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QRegularExpressionMatch match = footer.match(pages[i]);
        ASSERT_TRUE(match.hasMatch()) << i;
        EXPECT_EQ(match.captured(1).toInt(), i + 1);
        EXPECT_EQ(match.captured(2).toInt(), pages.size());
    }
}

TEST_F(TableView, NarrowColumnsOnPaperKeepTheirDatesNumbersAndHeadingsWhole)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    ASSERT_TRUE(Trigger(command::Table));
    const QStringList narrow = {QStringLiteral("PLZ"), QStringLiteral("Geburtstag"),
                                QStringLiteral("Umsatz"), QStringLiteral("Newsletter")};
    for (const QString& title : narrow) {
        const int column = ColumnTitled(title);
        ASSERT_GE(column, 0) << title.toStdString();
        Grid().setColumnWidth(column, 20);
    }
    const QString pdf = Folder() + QStringLiteral("/Schmal.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ASSERT_TRUE(Grid().PrintTo(printer));
    const QString text = PdfText(pdf);
    // Nothing is cut, and every heading is there in full.
    EXPECT_FALSE(text.contains(QStringLiteral("..."))) << text.toStdString();
    for (const QString& title : narrow)
        EXPECT_TRUE(text.contains(title)) << title.toStdString();
    // Every date and every number as the grid shows it, on one line.
    const int birthday = ColumnTitled(QStringLiteral("Geburtstag"));
    const int revenue = ColumnTitled(QStringLiteral("Umsatz"));
    int dates = 0;
    for (int row = 0; row < Grid().RowCount(); ++row) {
        dates += Grid().GetPrintCellText(row, birthday).isEmpty() ? 0 : 1;
        const QString number = Grid().GetPrintCellText(row, revenue);
        EXPECT_TRUE(text.contains(number)) << number.toStdString();
    }
    ASSERT_GT(dates, 10);
    // Each page's footer has today's date too.
    const qsizetype pages = text.count(u'\f');
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\b\\d\\d\\.\\d\\d\\.\\d{4}\\b"))),
              dates + pages);
}

TEST_F(TableView, TextsOfNeighbouringColumnsStandApartOnPaper)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    ASSERT_TRUE(Trigger(command::Table));
    // A blank of the print font is wider than this; two cells' texts stand further apart, with
    // their margins on both sides of the line between them.
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        const QString pdf = Folder() + QStringLiteral("/Spalten.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        ASSERT_TRUE(Grid().PrintTo(printer));
        const auto [gap, words] = NarrowestGap(pdf);
        EXPECT_GT(gap, 2.0) << words.toStdString() << ' ' << int(orientation);
        EXPECT_LT(gap, 1000);
        // And no heading is cut where the page has the room for its words.
        EXPECT_FALSE(PdfText(pdf).contains(QStringLiteral("..."))) << int(orientation);
    }
}

// The printout is the paper's, never the screen's: a window as narrow as at 200 % on a screen of
// 1600 x 1000 pixels prints the same pages, line for line, as a wide one.
TEST_F(TableView, TheSameFilePrintsTheSamePagesInANarrowWindow)
{
    ASSERT_TRUE(Start({WriteSample(1000)}));
    ASSERT_TRUE(Trigger(command::Table));
    const auto print = [this](const QString& name) {
        const QString pdf = Folder() + u'/' + name;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        EXPECT_TRUE(Grid().PrintTo(printer));
        // Without the time in the footers.
        return PdfText(pdf).remove(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d")));
    };
    CMainFrame::Instance()->showNormal();
    CMainFrame::Instance()->resize(1600, 1000);
    QApplication::processEvents();
    const QString wide = print(QStringLiteral("breit.pdf"));
    CMainFrame::Instance()->resize(800, 500);
    QApplication::processEvents();
    const QString narrow = print(QStringLiteral("schmal.pdf"));
    EXPECT_GT(wide.count(u'\f'), 10);
    EXPECT_EQ(wide, narrow);
}

TEST_F(TableView, AQuickSearchMovesTheGridToTheRecordFound)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_EQ(Grid().CurrentRowIndex(), 0);
    // The customer number of a row far down, found through its field.
    AdressTabelle& table = *Doc().Table();
    const int wanted = Grid().RowCount() - 3;
    Grid().GoToRow(wanted);
    const std::uint32_t recNo = table.RecNo();
    const QString number =
        cp1252::Decode(table.Record().Text(*table.FieldIndex(QStringLiteral("KUNDENNR"))))
            .trimmed();
    Grid().GoToRow(0);
    bool searched = false;
    WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
        auto* fields = dialog.findChild<QListWidget*>();
        const auto rows = fields->findItems(QStringLiteral("Kundennr"), Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        fields->setCurrentItem(rows.front());
        dialog.findChild<QComboBox*>()->setCurrentText(number);
        searched = true;
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::QuickSearch));
    ASSERT_TRUE(searched);
    EXPECT_EQ(table.RecNo(), recNo);
    EXPECT_EQ(Grid().CurrentRowIndex(), wanted);
    EXPECT_EQ(Grid().RowOfRecord(recNo), wanted);
}

// The table view over a layout file whose first bytes were written over said "Die Datei ist keine
// Tolvarin-Datei:" and its path alone; cut short so that it holds no layout, it was told so and
// then called missing or empty, with the designer offered. Each is told once as what it is, and
// the view stays off, its tool-bar button not pressed while the message shows nor after it.
TEST_F(TableView, ADamagedLayoutFileIsToldAsDamagedAndTheViewStaysOff)
{
    const QString path = WriteSample(6);
    ASSERT_TRUE(Start({path}));
    const QString layouts = Formatkatalog::PathFor(path, KatalogArt::Tabelle);
    QFile file(layouts);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray whole = file.readAll();
    ASSERT_TRUE(file.seek(0));
    ASSERT_EQ(file.write(QByteArray(64, 'X')), 64);
    file.close();
    CommandRouter::Instance().UpdateStates();
    QAction* button = CommandRouter::Instance().Find(command::Table.id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isCheckable());
    const auto staysOff = [&] {
        EXPECT_FALSE(Doc().InTableMode());
        EXPECT_FALSE(button->isChecked());
    };
    for (int click = 0; click < 2; ++click) {
        Messages()
            .ExpectContaining(text::TableHeaderUnreadable.Str() + layouts + u'\n' +
                              text::TableLayoutsDamaged.Str() + u' ' +
                              text::CatalogueDamagedAdvice.Str())
            .WhileShown(staysOff);
        button->trigger();
        EXPECT_TRUE(Messages().Done());
        QApplication::processEvents();
        staysOff();
    }
    // Cut within its first layout, it holds none.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(whole.left(8000)), 8000);
    file.close();
    Messages()
        .ExpectContaining(layouts + u'\n' + text::CatalogueIncompleteOpened.Str())
        .WhileShown(staysOff);
    button->trigger();
    EXPECT_TRUE(Messages().Done());
    QApplication::processEvents();
    staysOff();
    EXPECT_TRUE(Documents::OfKind(DocumentKind::TableDesigner).empty());
}

TEST_F(TableView, TheFirstLayoutOfAFileOpensTheTableViewAtOnce)
{
    const QString path = WriteSample(6);
    ASSERT_TRUE(QFile::remove(Formatkatalog::PathFor(path, KatalogArt::Tabelle)));
    ASSERT_TRUE(Start({path}));
    Messages().Expect(text::NoTableLayout, Answer::Yes);
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(Messages().Done());
    const auto designers = Documents::OfKind(DocumentKind::TableDesigner);
    ASSERT_EQ(designers.size(), 1u);
    auto* designer = dynamic_cast<TabelleDesignerDoc*>(designers.front());
    ASSERT_NE(designer, nullptr);
    designer->Window()
        ->findChild<QLineEdit*>(QStringLiteral("Formatname"))
        ->setText(QStringLiteral("Erste"));
    designer->SetColumnFields(0, QStringLiteral("Nachname"));
    ASSERT_TRUE(Trigger(command::SaveTable));
    ASSERT_TRUE(designer->CloseDesigner(false));
    QApplication::processEvents();
    // Without moving to another record, the view and its printing are there, as the menu
    // shows them.
    EXPECT_TRUE(CommandRouter::Instance().Find(command::Table.id)->isEnabled());
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_TRUE(Doc().InTableMode());
    CommandRouter::Instance().UpdateStates();
    EXPECT_TRUE(CommandRouter::Instance().Find(command::PrintTable.id)->isEnabled());
}

TEST_F(TableView, AWidenedColumnIsStoredInItsLayoutAfterAsking)
{
    const QString path = WriteSample(8);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    // Leaving after only looking asks nothing.
    ASSERT_TRUE(Trigger(command::Table));
    ASSERT_TRUE(Trigger(command::Table));
    QHeaderView* header = Grid().horizontalHeader();
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    Grid().setColumnWidth(0, 321);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    Messages().Expect(text::SaveChanges, Answer::Yes);
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_TRUE(Messages().Done());

    const std::optional<TabellenFormat> layout = StoredLayout(path);
    ASSERT_TRUE(layout);
    const TabellenFormat& stored = *layout;
    ASSERT_FALSE(stored.columns.empty());
    EXPECT_EQ(stored.columns[0].width, 321);
    EXPECT_EQ(stored.columns[0].title, QStringLiteral("Firma"));
    // The rows were shown as high as the layout says, and so it keeps their height.
    EXPECT_EQ(stored.rowHeight, 20);
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_EQ(Grid().rowHeight(0), 20);
}

// With one row height in the layout, the row the user sizes gives its height to every row and
// the layout keeps it.
TEST_F(TableView, ARowSizedByTheUserSizesEveryRowAndIsStoredInItsLayout)
{
    const QString path = WriteSample(8);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    QHeaderView* rows = Grid().verticalHeader();
    ASSERT_EQ(rows->sectionResizeMode(2), QHeaderView::Interactive);
    const int height = rows->sectionSize(2) + 11;
    QTest::mousePress(rows->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    rows->resizeSection(2, height);
    QTest::mouseRelease(rows->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCoreApplication::processEvents();
    for (const int row : {0, 2, 7})
        EXPECT_EQ(Grid().rowHeight(row), height) << row;
    EXPECT_TRUE(Grid().LayoutChanged());

    Messages().Expect(text::SaveChanges, Answer::Yes);
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_TRUE(Messages().Done());
    const std::optional<TabellenFormat> stored = StoredLayout(path);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rowHeight, height);
    ASSERT_TRUE(Trigger(command::Table));
    EXPECT_EQ(Grid().rowHeight(5), height);
}

TEST_F(TableView, AFailedSaveOfTheFavouritesPutsTheOldOnesBack)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    QFile::remove(FavoritenTabelle::Path());
    const std::vector<Favorit> before = {
        {QStringLiteral("Anna"), QStringLiteral("00000001"), QStringLiteral("/a.tvn")},
        {QStringLiteral("Bernd"), QStringLiteral("00000002"), QStringLiteral("/a.tvn")}};
    ASSERT_TRUE(FavoritenTabelle::Save(before));
    // The second entry cannot be stored once the table was emptied.
    Messages().ExpectContaining(QStringLiteral("kann nicht gespeichert werden"));
    EXPECT_FALSE(FavoritenTabelle::Save(
        {{QStringLiteral("Carla"), QStringLiteral("00000003"), QStringLiteral("/a.tvn")},
         {QStringLiteral("Dieter \u2192 Emil"), QStringLiteral("00000004"),
          QStringLiteral("/a.tvn")}}));
    EXPECT_TRUE(Messages().Done());
    const std::vector<Favorit> after = FavoritenTabelle::Open()->Read();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].label, QStringLiteral("Anna"));
    EXPECT_EQ(after[1].label, QStringLiteral("Bernd"));

    // The manager stays open with its list when saving before closing fails (here the table
    // cannot even be copied aside).
    FavoritenDialog manager;
    manager.show();
    ASSERT_EQ(manager.Count(), 2);
    Messages().Expect(text::ReallyDelete, Answer::Yes);
    manager.OnDelete();
    ASSERT_TRUE(QFile::remove(FavoritenTabelle::Path()));
    ASSERT_TRUE(QDir().mkdir(FavoritenTabelle::Path()));
    Messages().Expect(text::SaveChanges, Answer::Yes).Expect(text::FileCopyFailed);
    manager.OnCloseCommand();
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(manager.isVisible());
    EXPECT_TRUE(manager.IsChanged());
    EXPECT_EQ(manager.Count(), 1);
    QDir().rmdir(FavoritenTabelle::Path());
}

TEST_F(TableView, AFewRowsShowTheReadingBarInTheStatusLine)
{
    // Records the bar's text while the short run lasts.
    struct Bar : StatusProgress
    {
        QStringList messages;
        void Begin(int, const QString& message, int, int) override { messages << message; }
        void SetPosition(int) override {}
        void End() override {}
    } bar;
    ASSERT_TRUE(Start({WriteSample(30)}));
    StatusProgress* before = StatusProgress::Current();
    StatusProgress::SetCurrent(&bar);
    const bool shown = Trigger(command::Table);
    StatusProgress::SetCurrent(before);
    ASSERT_TRUE(shown);
    EXPECT_EQ(bar.messages, QStringList{text::StatusReading.Str()});
}

TEST_F(TableView, PrintedGridLinesKeepTheirWidthUnderTheNextCells)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    ASSERT_TRUE(Trigger(command::Table));
    // A page of 600 dots per inch, where the grid lines are four dots wide.
    const QImage page = PrintedFirstPage();

    // Down the first column just right of its left line: every line across is whole.
    const QRgb line = qRgb(128, 128, 128);
    int x = 0;
    while (x < page.width() && page.pixel(x, page.height() / 2) != line)
        ++x;
    ASSERT_LT(x, page.width());
    x += 6;
    std::vector<int> runs;
    for (int y = 0, run = 0; y < page.height(); ++y) {
        if (page.pixel(x, y) == line) {
            ++run;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    // The headings' lines, the rows of the page, each as high as its words in the columns of a
    // small page need, and the footer's line.
    ASSERT_GT(runs.size(), 4u);
    for (const int run : runs)
        EXPECT_GE(run, 4);
}

// A cell's text keeps its room from the rules above and below it on paper of any resolution:
// four pixels of the printer are nothing at 600 dots per inch.
TEST_F(TableView, PrintedTextKeepsItsRoomFromTheRulesAboveAndBelow)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    ASSERT_TRUE(Trigger(command::Table));
    // Two columns, the first with streets, whose names have umlauts and descenders.
    const int first = ColumnTitled(QStringLiteral("Straße"));
    ASSERT_GE(first, 0);
    for (int c = 0; c < Grid().model()->columnCount(); ++c)
        Grid().setColumnHidden(c, c != first && c != ColumnTitled(QStringLiteral("Ort")));
    const QImage page = PrintedFirstPage();

    // The first column, between its left and right lines.
    const QRgb line = qRgb(128, 128, 128);
    const int middle = page.height() / 2;
    int left = 0;
    while (left < page.width() && page.pixel(left, middle) != line)
        ++left;
    while (left < page.width() && page.pixel(left, middle) == line)
        ++left;
    int right = left;
    while (right < page.width() && page.pixel(right, middle) != line)
        ++right;
    ASSERT_LT(right, page.width());
    ASSERT_GT(right - left, 100);
    // The rows' bands between the rules across, and the ink of the text in each.
    const auto isRule = [&](int y) { return page.pixel(left + 2, y) == line; };
    const auto inkIn = [&](int y) {
        for (int x = left + 2; x < right - 2; ++x)
            if (qGray(page.pixel(x, y)) < 100)
                return true;
        return false;
    };
    // A third of a millimetre at 600 dots per inch, above an umlaut and below a descender.
    const int room = 8;
    int bands = 0;
    for (int y = 0; y < page.height(); ++y) {
        if (!isRule(y) || y + 1 >= page.height() || isRule(y + 1))
            continue;
        int next = y + 1;
        while (next < page.height() && !isRule(next))
            ++next;
        if (next >= page.height())
            break;
        int top = -1, bottom = -1;
        for (int row = y + 1; row < next; ++row)
            if (inkIn(row)) {
                top = top < 0 ? row : top;
                bottom = row;
            }
        if (top >= 0) {
            ++bands;
            EXPECT_GE(top - y - 1, room) << "band at " << y;
            EXPECT_GE(next - 1 - bottom, room) << "band at " << y;
        }
        y = next - 1;
    }
    EXPECT_GT(bands, 5);
}

TEST_F(TableView, ADoubleClickOnARowsHeaderShowsItsRecordInTheForm)
{
    ASSERT_TRUE(Start({WriteSample(20)}));
    ASSERT_TRUE(Trigger(command::Table));
    QHeaderView* header = Grid().verticalHeader();
    ASSERT_TRUE(header->isVisible());
    const int number = int(Grid().RowNumber(4));
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(header->width() / 2,
                              header->sectionViewportPosition(4) + header->sectionSize(4) / 2));
    EXPECT_FALSE(Doc().InTableMode());
    EXPECT_EQ(Doc().CurrentNumber(), number);
}

TEST_F(TableView, TheCellOfAnOpenMenuIsOutlined)
{
    ASSERT_TRUE(Start({WriteSample(10)}));
    ASSERT_TRUE(Trigger(command::Table));
    const QModelIndex cell = Grid().model()->index(3, 0);
    const QRect place = Grid().visualRect(cell);
    bool seen = false;
    WhenShown<QMenu>([&](QMenu& menu) {
        seen = true;
        EXPECT_EQ(Grid().MenuCell(), cell);
        const QImage shown = Grid().viewport()->grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(place.topLeft() + QPoint(4, 0))), QColor(Qt::black));
        EXPECT_EQ(QColor(shown.pixel(place.topLeft() + QPoint(4, 1))), QColor(Qt::white));
        menu.close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, place.center(),
                            Grid().viewport()->mapToGlobal(place.center()));
    QApplication::sendEvent(Grid().viewport(), &click);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(Grid().MenuCell().isValid());
}

// While a protected mask is locked, the table shows none of the fields it hides and changes none
// of those it makes read-only, by typing, pasting or the check box.
TEST_F(TableView, AProtectedMaskHidesAndGuardsItsFieldsInTheTable)
{
    const QString path = WriteSample(5);
    std::vector<MaskObject> objects;
    {
        auto mask = MaskTable::Open(path);
        ASSERT_TRUE(mask);
        objects = *mask->Read();
    }
    bool owned = false;
    for (MaskObject& object : objects) {
        if (object.kind == MaskKind::Card && !owned) {
            object.owner = QStringLiteral("Meier");
            owned = true;
        }
        if (object.field == u"ORT")
            object.access = MaskAccess::Invisible;
        if (object.field == u"UMSATZ" || object.field == u"NEWSLETTER")
            object.access = MaskAccess::ReadOnly;
    }
    ASSERT_TRUE(WriteMaskTable(path, objects));
    ASSERT_TRUE(Start({path}));
    ASSERT_FALSE(Doc().ProtectionUnlocked());
    ASSERT_TRUE(Trigger(command::Table));
    Grid().GoToRow(1);

    const int place = ColumnTitled(QStringLiteral("Ort"));
    ASSERT_GE(place, 0);
    EXPECT_TRUE(Grid().isColumnHidden(place));
    EXPECT_EQ(Grid().GetCellText(1, place, true), QString());

    const int revenue = ColumnTitled(QStringLiteral("Umsatz"));
    const int newsletter = ColumnTitled(QStringLiteral("Newsletter"));
    ASSERT_GE(revenue, 0);
    ASSERT_GE(newsletter, 0);
    const QString before = Stored("UMSATZ");
    const QString ticked = Stored("NEWSLETTER");
    EXPECT_FALSE(Grid().model()->flags(Grid().model()->index(1, revenue)) & Qt::ItemIsEditable);
    EXPECT_FALSE(Grid().StoreCell(1, revenue, QStringLiteral("99")));
    Grid().setCurrentIndex(Grid().model()->index(1, newsletter));
    QTest::keyClick(&Grid(), Qt::Key_Space);
    Grid().setCurrentIndex(Grid().model()->index(1, revenue));
    QTest::keyClick(&Grid(), Qt::Key_7);
    EXPECT_FALSE(Grid().IsEditing());
    EXPECT_EQ(Stored("UMSATZ"), before);
    EXPECT_EQ(Stored("NEWSLETTER"), ticked);

    // The other fields stay as editable as ever.
    EXPECT_TRUE(Grid().StoreCell(1, ColumnTitled(QStringLiteral("PLZ")), QStringLiteral("01067")));
}

// The cell menu of a telephone column offers dialling as the telephony's command, run on the
// menu's cell, with the icons of its entries.
TEST_F(TableView, ATelephoneCellOffersTheTelephonysCommandOnItsNumber)
{
    FindTheDesktopsThemes();
    ASSERT_TRUE(Start({WriteSample(10)}));
    ASSERT_TRUE(Trigger(command::Table));
    Grid().ShowSheet(1);
    const int phone = ColumnTitled(QStringLiteral("Telefon"));
    ASSERT_GE(phone, 0);
    const QModelIndex cell = Grid().model()->index(2, phone);
    const QString number = Grid().GetCellText(2, phone, false);
    ASSERT_FALSE(number.isEmpty());
    const auto entry = [](QMenu& menu) -> QAction* {
        for (QAction* action : menu.actions()) {
            if (action->text() == command::FieldPhone.MenuText())
                return action;
        }
        return nullptr;
    };
    const auto openMenu = [&] {
        Grid().scrollTo(cell);
        const QRect place = Grid().visualRect(cell);
        QContextMenuEvent click(QContextMenuEvent::Mouse, place.center(),
                                Grid().viewport()->mapToGlobal(place.center()));
        QApplication::sendEvent(Grid().viewport(), &click);
    };
    bool offered = false;
    WhenShown<QMenu>([&](QMenu& menu) {
        QAction* dial = entry(menu);
        ASSERT_NE(dial, nullptr);
        offered = true;
        EXPECT_TRUE(dial->isEnabled()) << "the telephony handles it";
        const QList<QAction*> items = menu.actions();
        EXPECT_EQ(std::count_if(items.begin(), items.end(),
                                [](const QAction* item) { return item->isSeparator(); }),
                  1); // nothing of mail, web page or calendar
        // Every entry shows its icon, as the form's fields' pop-up does: the text module's and
        // the dialling showed none.
        for (const QAction* item : items) {
            if (!item->isSeparator()) {
                EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
            }
        }
        menu.close();
    });
    openMenu();
    ASSERT_TRUE(offered);

    QString dialled;
    Doc().Commands().Add(command::Telephone, {.run = [&] {
                             const QModelIndex at = Grid().MenuCell();
                             dialled = Grid().GetCellText(at.row(), at.column(), false);
                         }});
    WhenShown<QMenu>([&](QMenu& menu) {
        QAction* dial = entry(menu);
        ASSERT_NE(dial, nullptr);
        EXPECT_TRUE(dial->isEnabled());
        menu.close();
        dial->trigger();
    });
    openMenu();
    EXPECT_EQ(dialled, number);
    Doc().Commands().Remove(command::Telephone.id);
}

// Adding favourites that the user cancels says so with the number really added, never that the
// action succeeded.
TEST_F(TableView, CancelledFavouritesSayHowManyWereAdded)
{
    ASSERT_TRUE(Start({WriteSample(3000)}));
    QFile::remove(FavoritenTabelle::Path());
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) {
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
            if (button->text().remove(u'&').startsWith(QStringLiteral("Alle")))
                button->setChecked(true);
        }
        dialog.accept();
    });
    // The progress window's Cancel, once the run has let events through a second time.
    QTimer cancel;
    QElapsedTimer running;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (!BusyState::Instance().IsBusy())
            return;
        if (!running.isValid())
            running.start();
        else if (running.elapsed() >= 20)
            BusyState::Instance().SetBusy(false);
    });
    cancel.start(0);
    Messages().ExpectContaining(text::ActionCancelled.Str().trimmed());
    ASSERT_TRUE(Trigger(command::AddFavourites));
    cancel.stop();
    ASSERT_TRUE(Messages().Done());
    const int stored = int(FavoritenTabelle::Open()->Read().size());
    EXPECT_GE(stored, 1);
    EXPECT_LT(stored, 3000);
    const QString said = Messages().Shown().back().text;
    EXPECT_FALSE(said.contains(QStringLiteral("erfolgreich")));
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning) << "a cancelled run is no success";
    // On a loaded machine the cancel may come after the first record already.
    EXPECT_TRUE(
        said.contains(stored == 1 ? QStringLiteral("ein Datensatz") : GroupedNumber(stored)))
        << said.toStdString();
}

TEST_F(TableView, TheLastDuplicateDeletedLeavesItsWindowTheActiveOne)
{
    // Another file open behind, and one copy of the fifth record in the file in front.
    const QString path = WriteSample(8);
    const QString behind = Folder() + QStringLiteral("/Hinten");
    ASSERT_TRUE(QDir().mkpath(behind));
    for (const QFileInfo& file : QFileInfo(path).dir().entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(file.absoluteFilePath(), behind + u'/' + file.fileName()));
    ASSERT_NO_FATAL_FAILURE(CopyFifthRecord(path, {"00000100"}));
    ASSERT_TRUE(Start({behind + u'/' + QFileInfo(path).fileName(), path}));
    FensterDoc& front = Doc();
    ASSERT_EQ(front.Path(), path);
    ASSERT_TRUE(Trigger(command::FindDuplicates));
    ASSERT_TRUE(front.InDuplicatesMode());
    Grid().setFocus();
    ASSERT_TRUE(Trigger(command::SelectAllDuplicates));
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok).Expect(text::NoDuplicatesFound);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    ASSERT_TRUE(Messages().Done());
    EXPECT_FALSE(front.InTableMode());
    EXPECT_EQ(CMainFrame::Instance()->ActiveDocument(), &front);
}

// Notes typed for a record in the table view are saved to it before the search for duplicates
// rebuilds the grid, never dropped; no other record changes.
TEST_F(TableView, NotesTypedBeforeTheDuplicateSearchStayTheirRecords)
{
    const QString path = WriteSample(12);
    ASSERT_NO_FATAL_FAILURE(CopyFifthRecord(path, {"00000100"}));
    const auto memos = [&] {
        auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
        std::vector<std::string> all;
        for (std::uint32_t r = 1; r <= (*table)->RecCount(); ++r) {
            EXPECT_FALSE((*table)->Go(r));
            all.push_back(std::string((*table)->Record().Memo(*(*table)->FieldIndex("MEMO1"))));
        }
        return all;
    };
    const std::vector<std::string> before = memos();
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::Table));
    NotizEdit& notes = Doc().Frame().findChild<NotizFenster*>()->Edit();
    Grid().GoToRow(2);
    const std::uint32_t recNo = Doc().Table()->RecNo();
    notes.setPlainText(QStringLiteral("Rückruf erbeten"));
    notes.document()->setModified(true);
    ASSERT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    ASSERT_TRUE(Trigger(command::FindDuplicates));
    EXPECT_TRUE(Doc().InDuplicatesMode());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    Stop();
    std::vector<std::string> after = memos();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(cp1252::Decode(after[recNo - 1]), QStringLiteral("Rückruf erbeten"));
    after[recNo - 1] = before[recNo - 1];
    EXPECT_EQ(after, before);
}
