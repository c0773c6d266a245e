// Typed and saved work that must not get lost in the address window: a second user writing the
// same record, a run over records with another file open, the ways out of an edited record, and
// keys that are no text.
#include "SampleFile.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/range/RecordRange.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/mask/MaskLoader.h"
#include "addresswindow/table/FensterTabelle.h"
#include "dbase/IndexFile.h"
#include "dbase/Table.h"
#include "filework/DateiInfo.h"
#include "filework/DeletedRecords.h"
#include "foundation/LString.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/SideWindows.h"
#include "shell/CMainFrame.h"
#include "shell/FileCommands.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/secondary/NebenadresseDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "support/DamagedIndex.h"
#include "support/app/AppFixture.h"
#include "support/app/RightsHarness.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class KeptWork : public AppFixture
{
protected:
    // A second user of the file: its own table on the same files.
    std::unique_ptr<AdressTabelle> OtherUser(const QString& path)
    {
        const auto mask = MaskLoader::Load(path);
        AdressTabelle::Problem problem{};
        auto other = AdressTabelle::Open(path, mask.objects, problem);
        EXPECT_TRUE(other);
        return other;
    }

    // What the other user's table now holds in the field of the record with the number.
    static QString StoredText(AdressTabelle& table, int number, const char* field)
    {
        if (!table.GoToNumber(number))
            return QStringLiteral("<gone>");
        return cp1252::Decode(table.Record().Text(*table.FieldIndex(QString::fromLatin1(field))))
            .trimmed();
    }

    // The column of the table view headed by the title; -1 when none is.
    static int ColumnTitled(FensterTabelle& grid, const QString& title)
    {
        for (int c = 0; c < grid.model()->columnCount(); ++c) {
            if (grid.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == title)
                return c;
        }
        return -1;
    }

    // The other user changes a field of the record and saves.
    static void ChangeElsewhere(AdressTabelle& table, int number, const char* field,
                                const QString& text)
    {
        ASSERT_TRUE(table.GoToNumber(number));
        ASSERT_FALSE(table.Record().SetText(*table.FieldIndex(QString::fromLatin1(field)),
                                            cp1252::Encode(text)));
        ASSERT_FALSE(table.Table().LockRecord(table.RecNo()));
        ASSERT_FALSE(table.UpdateRecord(QStringLiteral("Nachbar")));
        table.Table().UnlockRecord(table.RecNo());
    }
};

} // namespace

TEST_F(KeptWork, ARunOverRecordsKeepsItsWindowInFrontWithAnotherFileOpen)
{
    const QString first = WriteSampleFile(Folder() + QStringLiteral("/Eins"), 60);
    const QString second = WriteSampleFile(Folder() + QStringLiteral("/Zwei"), 20);
    ASSERT_TRUE(Start({second, first}));
    FensterDoc& running = Doc();
    ASSERT_EQ(running.Path(), first);
    ASSERT_TRUE(Trigger(command::Table));
    running.Grid()->selectionModel()->select(
        QItemSelection(running.Grid()->model()->index(2, 0), running.Grid()->model()->index(41, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);

    // Every message of the run, and what follows it, stands over the window that ran.
    std::vector<QString> activeAtMessage;
    SetMessageHook([&](const Message&) {
        activeAtMessage.push_back(CMainFrame::Instance()->ActiveDocument()->Path());
        return Answer::Ok;
    });
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    QApplication::processEvents();
    Messages().Install();
    ASSERT_EQ(activeAtMessage.size(), 2u); // the question and the count
    for (const QString& path : activeAtMessage)
        EXPECT_EQ(path.toStdString(), first.toStdString());
    EXPECT_EQ(Doc().Path().toStdString(), first.toStdString());
    // The control that gets the keys when the main window is in front.
    QWidget* focus = CMainFrame::Instance()->focusWidget();
    EXPECT_TRUE(focus && running.Window()->isAncestorOf(focus));
    EXPECT_EQ(running.Grid()->RowCount(), 20);

    // A run from a modal dialog (the replacement, say): when the dialog goes, the window that
    // ran gets the focus back, not the other file's.
    ASSERT_TRUE(Trigger(command::Table));
    running.View().FocusFirstField();
    QDialog dialog(CMainFrame::Instance());
    QTimer::singleShot(0, &dialog, [&] {
        running.SetOperationMode(FensterDoc::Mode::LongRun);
        QApplication::processEvents();
        running.SetOperationMode(FensterDoc::Mode::Browse);
        dialog.accept();
    });
    dialog.exec();
    QApplication::processEvents();
    EXPECT_EQ(Doc().Path().toStdString(), first.toStdString());
    focus = CMainFrame::Instance()->focusWidget();
    EXPECT_TRUE(focus && running.Window()->isAncestorOf(focus));
}

TEST_F(KeptWork, ASaveOverAnotherUsersChangeAsksFirst)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    const int number = Doc().CurrentNumber();
    const QString title = Shown(QStringLiteral("TITEL"));

    // This user begins a change; the other saves one of the same record before it is saved.
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    ChangeElsewhere(*other, number, "FIRMA", QStringLiteral("Andere Firma GmbH"));

    // Cancel: nothing is written and the input stays.
    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Cancel);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), u"Dr.");
    EXPECT_EQ(StoredText(*other, number, "FIRMA"), u"Andere Firma GmbH");
    EXPECT_EQ(StoredText(*other, number, "TITEL"), title);

    // No: the other user's version is shown, for the change to be typed again.
    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::No);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_EQ(Shown(QStringLiteral("FIRMA")), u"Andere Firma GmbH");
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), title);
    EXPECT_EQ(StoredText(*other, number, "FIRMA"), u"Andere Firma GmbH");

    // A change of the record's keywords elsewhere (stamped) is no conflict: the form leaves them.
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    ASSERT_TRUE(other->GoToNumber(number));
    ASSERT_FALSE(other->Record().SetMemo(*other->FieldIndex(QStringLiteral("MEMO2")), "Neu\x1f"));
    ASSERT_FALSE(other->Table().LockRecord(other->RecNo()));
    ASSERT_FALSE(other->UpdateRecord(QStringLiteral("Nachbar")));
    other->Table().UnlockRecord(other->RecNo());
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Pane(0), text::RecordChanged.Str());
    EXPECT_EQ(StoredText(*other, number, "TITEL"), u"Dr.");
    EXPECT_EQ(other->Record().Memo(*other->FieldIndex(QStringLiteral("MEMO2"))), "Neu\x1f");

    // Yes: this user's change is saved, and the other's in a field this user left stays.
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("TITEL"), QStringLiteral("Prof."));
    ChangeElsewhere(*other, number, "FIRMA", QStringLiteral("Dritte Firma AG"));
    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Yes);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Pane(0), text::RecordChanged.Str());
    EXPECT_EQ(StoredText(*other, number, "TITEL"), u"Prof.");
    EXPECT_EQ(StoredText(*other, number, "FIRMA"), u"Dritte Firma AG");
    EXPECT_EQ(Shown(QStringLiteral("FIRMA")), u"Dritte Firma AG");

    // Moving on saves the same way, and asks the same question.
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr. Dr."));
    ChangeElsewhere(*other, number, "ORT", QStringLiteral("Fernstadt"));
    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Cancel);
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_EQ(Doc().CurrentNumber(), number);
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), u"Dr. Dr.");
    // So does closing the window.
    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::No);
    ASSERT_TRUE(Trigger(command::Close));
    EXPECT_TRUE(Messages().Done());
}

// Both users changed the record: the question names what the other changed and tells what Ja
// keeps of it; Ja keeps the other's change in every field this user left, and this user's value
// where both changed one field.
TEST_F(KeptWork, ASaveOverAnotherUsersChangeKeepsWhatThisUserLeft)
{
    // The duplicate check puts the form into the record before the save does.
    Settings().SetValue(u"@", u"DubletteKontrolle", 1);
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    const int number = Doc().CurrentNumber();
    const auto question = [](const QString& named, const QString& yes) {
        return text::RecordChangedElsewhere.Str() + u' ' +
               QString(text::OtherUserChangedFields.Str()).replace(QStringLiteral("%s"), named) +
               QStringLiteral("\n\n") + yes + u'\n' + text::NoShowsTheirVersion.Str() + u'\n' +
               text::CancelKeepsEditing.Str() + QStringLiteral("\n\n") +
               text::SaveYourChanges.Str();
    };

    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Neumann"));
    ChangeElsewhere(*other, number, "VORNAME", QStringLiteral("Bernd"));
    Messages().ExpectContaining(
        question(QStringLiteral("\u201EVorname\u201C"), text::YesKeepsTheirChanges.Str()),
        Answer::Yes);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(StoredText(*other, number, "NACHNAME"), u"Neumann");
    EXPECT_EQ(StoredText(*other, number, "VORNAME"), u"Bernd");
    EXPECT_EQ(Shown(QStringLiteral("VORNAME")), u"Bernd");

    // Both changed the surname; the other user also the street and the place.
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Altmann"));
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    ChangeElsewhere(*other, number, "NACHNAME", QStringLiteral("Berger"));
    ChangeElsewhere(*other, number, "STRASSE", QStringLiteral("Fernweg 9"));
    ChangeElsewhere(*other, number, "ORT", QStringLiteral("Fernstadt"));
    Messages().ExpectContaining(
        question(QStringLiteral("\u201ENachname\u201C, \u201EStraße\u201C und \u201EOrt\u201C"),
                 QString(text::YesReplacesTheirField.Str())
                         .replace(QStringLiteral("%s"), QStringLiteral("\u201ENachname\u201C")) +
                     u' ' + text::TheirOtherChangesStay.Str()),
        Answer::Yes);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(StoredText(*other, number, "NACHNAME"), u"Altmann");
    EXPECT_EQ(StoredText(*other, number, "TITEL"), u"Dr.");
    EXPECT_EQ(StoredText(*other, number, "STRASSE"), u"Fernweg 9");
    EXPECT_EQ(StoredText(*other, number, "ORT"), u"Fernstadt");
    EXPECT_EQ(StoredText(*other, number, "VORNAME"), u"Bernd");
}

// The letter salutation follows the surname as the record is stored: saved with the focus still
// in the surname, and over another user's change, of the addressee form too; one typed by hand
// stays.
TEST_F(KeptWork, TheSalutationFollowsTheSurnameAsTheRecordIsStored)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    const int number = Doc().CurrentNumber();
    ASSERT_EQ(Shown(QStringLiteral("ANREDE")), u"Herr");
    const auto saveOverTheirs = [&](const char* field, const QString& text) {
        ChangeElsewhere(*other, number, field, text);
        Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Yes);
        ASSERT_TRUE(Trigger(command::SaveRecord));
        EXPECT_TRUE(Messages().Done());
    };

    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Altmann"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(StoredText(*other, number, "BRIEFANR"), u"Sehr geehrter Herr Altmann,");

    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Neumann"));
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    saveOverTheirs("ORT", QStringLiteral("Fernstadt"));
    EXPECT_EQ(StoredText(*other, number, "BRIEFANR"), u"Sehr geehrter Herr Neumann,");

    // The other user made the address a woman's, his salutation following; this user's surname
    // and the other's form make the salutation.
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Berger"));
    Type(QStringLiteral("TITEL"), QStringLiteral("Prof."));
    ChangeElsewhere(*other, number, "BRIEFANR", QStringLiteral("Sehr geehrte Frau Neumann,"));
    saveOverTheirs("ANREDE", QStringLiteral("Frau"));
    EXPECT_EQ(StoredText(*other, number, "ANREDE"), u"Frau");
    EXPECT_EQ(StoredText(*other, number, "NACHNAME"), u"Berger");
    EXPECT_EQ(StoredText(*other, number, "BRIEFANR"), u"Sehr geehrte Frau Berger,");
    EXPECT_EQ(Shown(QStringLiteral("BRIEFANR")), u"Sehr geehrte Frau Berger,");

    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("BRIEFANR"), QStringLiteral("Liebe Anna,"));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Carstens"));
    saveOverTheirs("ORT", QStringLiteral("Nahdorf"));
    EXPECT_EQ(StoredText(*other, number, "NACHNAME"), u"Carstens");
    EXPECT_EQ(StoredText(*other, number, "BRIEFANR"), u"Liebe Anna,");

    // A record the other user deleted meanwhile is stored anew with the salutation of its
    // surname, and so is a new record, the focus still in the surname.
    const int second = [&] {
        EXPECT_TRUE(Trigger(command::NextRecord));
        return Doc().CurrentNumber();
    }();
    ASSERT_NE(second, number);
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Dietz"));
    ASSERT_TRUE(other->GoToNumber(second));
    ASSERT_FALSE(other->Table().LockRecord(other->RecNo()));
    ASSERT_FALSE(other->DeleteRecord(QStringLiteral("Nachbar")));
    other->Table().UnlockRecord(other->RecNo());
    Messages().ExpectContaining(text::InputKeptAsNewRecord.Str());
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    const QString salutation = Shown(QStringLiteral("BRIEFANR"));
    EXPECT_TRUE(salutation.endsWith(u" Dietz,")) << salutation.toStdString();
    EXPECT_EQ(StoredText(*other, Doc().CurrentNumber(), "BRIEFANR"), salutation);

    ASSERT_TRUE(Trigger(command::NewRecord));
    for (const FensterView::Field& field : Doc().View().Fields()) {
        if (field.edit && field.edit->FieldName() == u"ANREDE" && field.selector)
            field.selector->SetText(QStringLiteral("Frau"));
    }
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Engel"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(StoredText(*other, Doc().CurrentNumber(), "BRIEFANR"), u"Sehr geehrte Frau Engel,");
}

// A save whose record reaches the disk while its index does not: the save stands and says that
// the index is built anew, and the other user, let in at once as the next to lock the index,
// finds the record by its number. A new record and a change alike.
TEST_F(KeptWork, ASaveWhoseIndexIsNotWrittenIsStoredAndTold)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    // The index takes the mark of the change and then refuses its writes while one lives.
    struct RefusedIndex
    {
        int writes = 0;
        RefusedIndex()
        {
            dbase::IndexFile::SetWriteGate([this] { return ++writes == 1; });
        }
        ~RefusedIndex() { dbase::IndexFile::SetWriteGate({}); }
    };
    for (const bool created : {true, false}) {
        ASSERT_TRUE(Trigger(created ? command::NewRecord : command::ChangeRecord));
        Type(QStringLiteral("NACHNAME"), QString::fromUtf16(created ? u"Neumann" : u"Altmann"));
        {
            const RefusedIndex refused;
            Messages().ExpectContaining(text::RecordIndexNotWritten.Str());
            ASSERT_TRUE(Trigger(command::SaveRecord));
            EXPECT_TRUE(Messages().Done()) << created;
        }
        EXPECT_EQ(Pane(0), (created ? text::RecordCreated : text::RecordChanged).Str());
        EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
        EXPECT_EQ(StoredText(*other, Doc().CurrentNumber(), "NACHNAME"),
                  created ? u"Neumann" : u"Altmann");
    }
}

// The checks before a save read the index: while another user holds it (a whole-file run, say)
// the save says which check could not be made and why, the form keeps what was typed, and the
// next save, with the index free again, stores it. The address number's check and the duplicate
// check alike (a blank number has no check of its own).
TEST_F(KeptWork, ASaveWhoseChecksCannotReadTheIndexKeepsTheInputAndSaysWhy)
{
    Settings().SetValue(u"@", u"DubletteKontrolle", 1);
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    int records = int(Doc().Table()->RecordCount());
    const QString mdx = QFileInfo(path).path() + QStringLiteral("/Kunden.mdx");
    for (const Text* check : {&text::AddressNumberNotChecked, &text::DuplicatesNotChecked}) {
        const QString name = QStringLiteral("Ungeprüft %1").arg(records);
        ASSERT_TRUE(Trigger(command::NewRecord));
        Type(QStringLiteral("NACHNAME"), name);
        if (check == &text::DuplicatesNotChecked)
            Type(QStringLiteral("KUNDENNR"), QString());
        const QString number = Shown(QStringLiteral("KUNDENNR"));
        {
            dbase::IndexFile held;
            ASSERT_FALSE(held.Open(QFile::encodeName(mdx).toStdString(), true));
            ASSERT_FALSE(held.Lock(dbase::IndexLock::Write));
            Messages().ExpectContaining(LString::Format(*check, text::ReadFailedLocked.Str()));
            Trigger(command::SaveRecord);
            ASSERT_TRUE(Messages().Done()) << records;
            EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
            EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), name);
            EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")), number);
            EXPECT_EQ(int(Doc().Table()->RecordCount()), records);
        }
        ASSERT_TRUE(Trigger(command::SaveRecord));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
        EXPECT_EQ(StoredText(*other, Doc().CurrentNumber(), "NACHNAME"), name);
        ++records;
    }
}

// While another user's change holds the index, the records of "Alle" in the sort order cannot
// be listed for a command (printing, an export, an assignment): the user hears that they are
// locked, not of a positioning error; once the index is free, the range holds every record.
TEST_F(KeptWork, AllRecordsWhileAnotherUserWritesTheIndexAreSaidToBeLocked)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    AdressTabelle& table = *Doc().Table();
    RecordRange all;
    {
        dbase::IndexFile held;
        const QString mdx = QFileInfo(path).path() + QStringLiteral("/Kunden.mdx");
        ASSERT_FALSE(held.Open(QFile::encodeName(mdx).toStdString(), true));
        ASSERT_FALSE(held.Lock(dbase::IndexLock::Write));
        Messages().Expect(text::RecordLockedRead);
        EXPECT_FALSE(RecordRange::AllOrSayWhy(table.Table(), table.SortTag(), all));
        ASSERT_TRUE(Messages().Done());
    }
    EXPECT_TRUE(RecordRange::AllOrSayWhy(table.Table(), table.SortTag(), all));
    EXPECT_EQ(all.Count(), std::size_t(table.RecordCount()));
}

// Damage that a read finds while a run lets events through (the table view's rows read, the
// duplicate search) is told once the run has ended: a message shown inside it would hold the
// lock of the run's walk, and keep every other user out of the index, while it stays open.
TEST_F(KeptWork, DamageFoundDuringARunIsToldOnceTheRunHasEnded)
{
    const QString path = WriteSample(8);
    ASSERT_TRUE(Start({path}));
    AdressTabelle& table = *Doc().Table();
    const std::optional<int> sortTag = table.SortTag();
    ASSERT_TRUE(sortTag.has_value());
    ASSERT_NO_FATAL_FAILURE(DamageTagRoot(path, *sortTag));
    {
        const BusyScope run;
        RecordRange all;
        EXPECT_FALSE(RecordRange::All(table.Table(), sortTag, all));
        QTest::qWait(50);
        EXPECT_TRUE(Messages().Shown().empty());
    }
    Messages().ExpectContaining(IndexRebuiltMessage(path));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Messages().Done(); }, 2000));
}

// A walk that finds a tree of the index damaged has the index built anew; what it gathered is
// then read once more from the new index, never taken short: the count of deleted records on the
// information sheet, the list of deleted records and the range of all records.
TEST_F(KeptWork, OverADamagedTreeCountsAndRangesReadTheRebuiltIndex)
{
    const QString path = WriteSample(8);
    ASSERT_TRUE(Start({path}));
    AdressTabelle& table = *Doc().Table();
    const auto damage = [&](const char* name) {
        const std::optional<int> tag = table.FindTag(QString::fromLatin1(name));
        ASSERT_TRUE(tag.has_value()) << name;
        ASSERT_NO_FATAL_FAILURE(DamageTagRoot(path, *tag));
        Messages().ExpectContaining(IndexRebuiltMessage(path));
    };

    for (int i = 0; i < 2; ++i) {
        Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
        ASSERT_TRUE(Trigger(command::DeleteRecord));
    }
    ASSERT_TRUE(Messages().Done());
    // The damage is told once the read has ended.
    const auto told = [this] {
        QCoreApplication::processEvents();
        return Messages().Done();
    };
    ASSERT_NO_FATAL_FAILURE(damage(SystemFields::kDeletedTag));
    const DatensatzInfo info = ReadRecordInfo(table);
    ASSERT_TRUE(told());
    EXPECT_FALSE(info.deletedUnread);
    EXPECT_EQ(info.deleted, 2);

    ASSERT_NO_FATAL_FAILURE(damage(SystemFields::kDeletedTag));
    std::vector<GeloeschterDatensatz> deleted;
    EXPECT_FALSE(ReadDeletedRecords(table, NameFieldsOf(Doc().Mask(), table), deleted));
    ASSERT_TRUE(told());
    EXPECT_EQ(deleted.size(), 2u);

    const std::optional<int> sortTag = table.SortTag();
    ASSERT_TRUE(sortTag.has_value());
    ASSERT_NO_FATAL_FAILURE(DamageTagRoot(path, *sortTag));
    Messages().ExpectContaining(IndexRebuiltMessage(path));
    RecordRange all;
    EXPECT_FALSE(RecordRange::All(table.Table(), sortTag, all));
    ASSERT_TRUE(told());
    EXPECT_EQ(all.Count(), 6u);
}

TEST_F(KeptWork, ACellTypedOverAnotherUsersChangeAsksFirst)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    ASSERT_TRUE(Trigger(command::Table));
    FensterTabelle& grid = *Doc().Grid();
    const int firm = ColumnTitled(grid, QStringLiteral("Firma"));
    ASSERT_GE(firm, 0);
    const int row = 1;
    const int number = int(grid.RowNumber(row));
    // Opens the cell's editor, types, lets the other user save the field, and presses Enter.
    const auto typeAfterAnother = [&](const QString& ours, const QString& theirs) {
        const QModelIndex cell = grid.model()->index(row, firm);
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(
            grid.indexWidget(cell) ? grid.indexWidget(cell) : QApplication::focusWidget());
        ASSERT_TRUE(editor);
        editor->setText(ours);
        ChangeElsewhere(*other, number, "FIRMA", theirs);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };

    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Cancel);
    typeAfterAnother(QStringLiteral("Eigene GmbH"), QStringLiteral("Fremde GmbH"));
    EXPECT_TRUE(grid.IsEditing());
    EXPECT_EQ(StoredText(*other, number, "FIRMA"), u"Fremde GmbH");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // The same edit ended by going to another window: the question comes, and Abbrechen keeps
    // the typed text in its open editor.
    {
        const QModelIndex cell = grid.model()->index(row, firm);
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor);
        editor->setText(QStringLiteral("Eigene GmbH"));
        ChangeElsewhere(*other, number, "FIRMA", QStringLiteral("Andere GmbH"));
        Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Cancel);
        editor->clearFocus();
        QApplication::processEvents();
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(grid.IsEditing());
        ASSERT_TRUE(grid.indexWidget(cell));
        EXPECT_EQ(qobject_cast<QLineEdit*>(grid.indexWidget(cell))->text(), u"Eigene GmbH");
        EXPECT_EQ(StoredText(*other, number, "FIRMA"), u"Andere GmbH");
        grid.indexWidget(cell)->setFocus();
        QTest::keyClick(grid.indexWidget(cell), Qt::Key_Escape);
        QApplication::processEvents();
    }

    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::No);
    typeAfterAnother(QStringLiteral("Eigene GmbH"), QStringLiteral("Zweite GmbH"));
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.GetCellText(row, firm, false), u"Zweite GmbH");
    EXPECT_EQ(StoredText(*other, number, "FIRMA"), u"Zweite GmbH");

    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Yes);
    typeAfterAnother(QStringLiteral("Eigene GmbH"), QStringLiteral("Dritte GmbH"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(StoredText(*other, number, "FIRMA"), u"Eigene GmbH");
    EXPECT_EQ(grid.GetCellText(row, firm, false), u"Eigene GmbH");
}

TEST_F(KeptWork, ASecondaryAddressSavedOverAnotherUsersChangeAsksFirst)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    std::vector<std::uint32_t> recNos;
    ASSERT_FALSE(bar->Table().RecordsOf(unsigned(Doc().CurrentNumber()), recNos));
    ASSERT_FALSE(recNos.empty());
    const std::uint32_t recNo = recNos.front();
    const QString field = bar->Fields().front().column.field;
    auto other = NebenadressTabelle::Open(path);
    ASSERT_TRUE(other);
    dbase::Table& theirs = other->Table();
    const int index = *theirs.FieldIndex(field.toStdString());
    const auto saveElsewhere = [&](const char* name, int into) {
        ASSERT_FALSE(theirs.LockRecord(recNo));
        ASSERT_FALSE(theirs.Go(recNo));
        ASSERT_FALSE(theirs.Record().SetText(into, name));
        ASSERT_FALSE(theirs.Change());
        theirs.UnlockRecord(recNo);
    };
    const auto stored = [&](int from) {
        EXPECT_FALSE(theirs.Go(recNo));
        return QString::fromStdString(theirs.Record().Text(from));
    };
    // A second text field of the dialog, which this user leaves as shown.
    int second = -1;
    for (const auto& shown : bar->Fields()) {
        const int at = *theirs.FieldIndex(shown.column.field.toStdString());
        if (at != index && theirs.Fields()[size_t(at)].type == dbase::FieldType::Character) {
            second = at;
            break;
        }
    }
    ASSERT_GE(second, 0);

    NebenadresseDialog dialog(bar->Table(), bar->Fields(), bar->ColumnCount(), path,
                              Doc().CurrentNumber(), recNo, Doc().ProtectionUnlocked(), nullptr);
    auto* name = qobject_cast<QLineEdit*>(dialog.Control(field));
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Erika Muster"));
    saveElsewhere("Fremd", index);

    // Cancel keeps the dialog and its input; No shows the other's version in it.
    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Cancel);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(name->text(), u"Erika Muster");
    EXPECT_EQ(stored(index), u"Fremd");
    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::No);
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(name->text(), u"Fremd");

    // Typed again while the other user saves once more, that field and another: Yes saves this
    // user's value, and keeps the other's in the field this user left.
    name->setText(QStringLiteral("Erika Muster"));
    saveElsewhere("Zweiter", index);
    saveElsewhere("Anderswo", second);
    Messages().ExpectContaining(text::RecordChangedElsewhere.Str(), Answer::Yes);
    dialog.accept();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(index), u"Erika Muster");
    EXPECT_EQ(stored(second), u"Anderswo");
}

// A secondary address the other user deleted while it was being changed is stored anew for its
// address when the user wants it; once the address is gone too, nothing is stored for it and the
// input stays in the dialog.
TEST_F(KeptWork, ASecondaryAddressDeletedMeanwhileIsStoredAnewOnlyWhileItsAddressIsThere)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto* bar = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_TRUE(bar);
    const unsigned owner = unsigned(Doc().CurrentNumber());
    const QString field = bar->Fields().front().column.field;
    auto other = NebenadressTabelle::Open(path);
    ASSERT_TRUE(other);
    dbase::Table& theirs = other->Table();
    const int index = *theirs.FieldIndex(field.toStdString());
    const auto live = [&] {
        std::vector<std::uint32_t> recNos;
        EXPECT_FALSE(other->RecordsOf(owner, recNos));
        QStringList names;
        for (std::uint32_t recNo : recNos) {
            EXPECT_FALSE(theirs.Go(recNo));
            names << QString::fromStdString(theirs.Record().Text(index)).trimmed();
        }
        return std::pair(recNos, names);
    };
    const auto [recNos, before] = live();
    ASSERT_FALSE(recNos.empty());
    const auto deleteElsewhere = [&](std::uint32_t recNo) {
        ASSERT_FALSE(theirs.LockRecord(recNo));
        ASSERT_FALSE(theirs.Go(recNo));
        ASSERT_FALSE(theirs.Delete());
        theirs.UnlockRecord(recNo);
    };

    auto dialog = bar->MakeDialog(recNos.front(), nullptr);
    ASSERT_TRUE(dialog->IsBuilt());
    auto* name = qobject_cast<QLineEdit*>(dialog->Control(field));
    ASSERT_TRUE(name);
    name->setText(QStringLiteral("Erika Muster"));
    deleteElsewhere(recNos.front());
    // No keeps the dialog with the input; Yes stores it as a new secondary address of the record.
    // Said in the dialog's word for what it edits, and that only the entry was deleted.
    const auto named = [&](const Text& message) {
        return message.Str().replace(QStringLiteral("%1"), dialog->windowTitle());
    };
    const QString asNew = named(text::SecondaryDeletedMeanwhile) + QStringLiteral("\n\n") +
                          named(text::SecondaryStoreAsNew);
    EXPECT_FALSE(asNew.contains(text::RecordDeletedMeanwhile.Str()));
    Messages().ExpectContaining(asNew, Answer::No);
    dialog->accept();
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(name->text(), u"Erika Muster");
    Messages().ExpectContaining(asNew, Answer::Yes);
    dialog->accept();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    auto [after, names] = live();
    EXPECT_EQ(after.size(), recNos.size());
    EXPECT_TRUE(names.contains(u"Erika Muster"));

    // The other user deletes the record with its secondary addresses while one is being changed,
    // and while a new one is being entered.
    dialog = bar->MakeDialog(after.back(), nullptr);
    auto fresh = bar->MakeDialog(0, nullptr);
    ASSERT_TRUE(dialog->IsBuilt() && fresh->IsBuilt());
    name = qobject_cast<QLineEdit*>(dialog->Control(field));
    auto* freshName = qobject_cast<QLineEdit*>(fresh->Control(field));
    ASSERT_TRUE(name && freshName);
    name->setText(QStringLiteral("Erika Muster-Neu"));
    freshName->setText(QStringLiteral("Hans Neu"));
    auto addresses = OtherUser(path);
    ASSERT_TRUE(addresses->GoToNumber(int(owner)));
    ASSERT_FALSE(addresses->Table().LockRecord(addresses->RecNo()));
    ASSERT_FALSE(addresses->DeleteRecord(QStringLiteral("Nachbar")));
    addresses->Table().UnlockRecord(addresses->RecNo());
    ASSERT_FALSE(other->DeleteOf(owner));
    Messages().ExpectContaining(named(text::SecondaryDeletedMeanwhile) + u' ' +
                                    text::SecondaryOwnerDeleted.Str(),
                                Answer::Ok);
    dialog->accept();
    Messages().ExpectContaining(named(text::SecondaryOwnerDeletedNew), Answer::Ok);
    fresh->accept();
    EXPECT_TRUE(Messages().Done());
    for (const auto* kept : {dialog.get(), fresh.get()}) {
        EXPECT_NE(kept->result(), QDialog::Accepted);
        EXPECT_FALSE(kept->OkButton()->isEnabled());
    }
    EXPECT_EQ(name->text(), u"Erika Muster-Neu");
    EXPECT_EQ(freshName->text(), u"Hans Neu");
    EXPECT_TRUE(live().first.empty());
}

TEST_F(KeptWork, ALetterWithAltOrCtrlTypesNothingIntoAFieldOrTheNotes)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    const int number = Doc().CurrentNumber();
    // A key with its text, as the keyboard gives it.
    const auto press = [](int key, Qt::KeyboardModifiers modifiers, const QString& text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(focus, &down);
        QApplication::sendEvent(focus, &up);
    };

    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Meier"));
    press(Qt::Key_N, Qt::AltModifier, QStringLiteral("n"));
    press(Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("N"));
    press(Qt::Key_K, Qt::ControlModifier, QStringLiteral("k"));
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Meier");
    // AltGr, which some keyboards send as Ctrl and Alt, still types.
    Type(QStringLiteral("EMAIL"), QStringLiteral("info"));
    press(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    EXPECT_EQ(Shown(QStringLiteral("EMAIL")), u"info@");
    // A mnemonic of the menu bar still opens its menu, and types nothing either.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), u"&Datei");
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(Shown(QStringLiteral("EMAIL")), u"info@");
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(StoredText(*other, number, "NACHNAME"), u"Meier");

    // The notes the same way.
    auto* notes = Doc().Frame().findChild<NotizEdit*>();
    ASSERT_TRUE(notes);
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    const QString before = notes->toPlainText();
    press(Qt::Key_N, Qt::AltModifier, QStringLiteral("n"));
    EXPECT_EQ(notes->toPlainText(), before);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
}

TEST_F(KeptWork, EveryWayOutOfAnEditedRecordKeepsADateThatDoesNotRead)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    const int number = Doc().CurrentNumber();
    const QString birthday = StoredText(*other, number, "GEBURTSTAG");

    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("GEBURTSTAG"), QStringLiteral("o"));
    // Leaving the field keeps what was typed.
    Type(QStringLiteral("VORNAME"), QStringLiteral("Ida"));
    EXPECT_EQ(Shown(QStringLiteral("GEBURTSTAG")), u"o");

    const QString refusal = QStringLiteral("\u201Eo\u201C ist ungültig");
    auto* window = qobject_cast<QMdiSubWindow*>(Doc().Window()->parentWidget());
    ASSERT_TRUE(window);
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut = {
        {"tool bar", [&] { Trigger(command::Close); }},
        {"window menu", [&] { Trigger(command::CloseWindow); }},
        {"close all", [&] { Trigger(command::CloseAll); }},
        {"window's own button", [&] { window->close(); }},
        // The key goes through the shortcuts as a typed one does.
        {"Ctrl+F4",
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier); }},
        {"next record", [&] { Trigger(command::NextRecord); }},
        {"program exit", [&] { CMainFrame::Instance()->close(); }},
    };
    for (const auto& [way, leave] : waysOut) {
        Messages().ExpectContaining(refusal);
        leave();
        QApplication::processEvents();
        EXPECT_TRUE(Messages().Done()) << way;
        ASSERT_EQ(Doc().Path(), path) << way;
        EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit) << way;
        EXPECT_EQ(Doc().CurrentNumber(), number) << way;
        EXPECT_EQ(Shown(QStringLiteral("GEBURTSTAG")), u"o") << way;
        EXPECT_EQ(Focused(), u"GEBURTSTAG") << way;
    }
    EXPECT_EQ(StoredText(*other, number, "GEBURTSTAG"), birthday);

    // Corrected, the record is saved on the way out.
    Type(QStringLiteral("GEBURTSTAG"), QStringLiteral("1.2.1990"));
    ASSERT_TRUE(Trigger(command::Close));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(CMainFrame::Instance()->WindowArea().subWindowList().isEmpty());
    EXPECT_EQ(StoredText(*other, number, "GEBURTSTAG"), u"19900201");
    EXPECT_EQ(StoredText(*other, number, "VORNAME"), u"Ida");
}

// A new record left as it was begun holds nothing of the user's: no way out of it stores an
// empty record, and none asks. Whatever was entered, in a field or in the notes alone, is kept.
TEST_F(KeptWork, ANewRecordLeftUntouchedIsNotStoredWhateverWayOut)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const auto stored = [&] { return int(OtherUser(path)->RecordCount()); };
    const int records = stored();
    const auto window = [&] {
        return qobject_cast<QMdiSubWindow*>(Doc().Window()->parentWidget());
    };
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut = {
        {"next record", [&] { Trigger(command::NextRecord); }},
        {"file menu", [&] { Trigger(command::Close); }},
        {"window menu", [&] { Trigger(command::CloseWindow); }},
        {"close all", [&] { Trigger(command::CloseAll); }},
        {"window's own button", [&] { window()->close(); }},
        {"Ctrl+F4",
         [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier); }},
    };
    for (const bool typed : {false, true}) {
        int expected = records;
        for (const auto& [way, leave] : waysOut) {
            if (CMainFrame::Instance()->WindowArea().subWindowList().isEmpty()) {
                OpenFile(path);
                QApplication::processEvents();
            }
            ASSERT_TRUE(Trigger(command::NewRecord)) << way;
            if (typed) {
                // Half the ways with a field typed into, half with only a note.
                if (expected % 2)
                    Type(QStringLiteral("NACHNAME"), QStringLiteral("Neu"));
                else
                    Doc().Frame().findChild<NotizEdit*>()->setPlainText(QStringLiteral("Notiz"));
                ++expected;
            }
            leave();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(Messages().Done()) << way << typed;
            EXPECT_EQ(stored(), expected) << way << typed;
        }
    }
    OpenFile(path);
    QApplication::processEvents();
    ASSERT_TRUE(Trigger(command::NewRecord));
    CMainFrame::Instance()->close();
    QApplication::processEvents();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(stored(), records + int(waysOut.size()));
}

// A key refused in a cell's editor (Ctrl+C without the right to copy) shows its message in a box
// that takes the focus for a while: that ends no edit. The typed text stays in the open editor,
// nothing reaches the file, and Escape drops the text as before.
TEST_F(KeptWork, ARefusalInACellsEditorKeepsTheEditOpen)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    auto other = OtherUser(path);
    ASSERT_TRUE(Trigger(command::Table));
    FensterTabelle& grid = *Doc().Grid();
    const int town = ColumnTitled(grid, QStringLiteral("Ort"));
    ASSERT_GE(town, 0);
    const int row = 1;
    const int number = int(grid.RowNumber(row));
    const QString stored = StoredText(*other, number, "ORT");
    LogInWithout(Right::Export);
    const QModelIndex cell = grid.model()->index(row, town);
    grid.setCurrentIndex(cell);
    grid.edit(cell);
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(cell));
    ASSERT_TRUE(editor);
    editor->setFocus();
    editor->setText(QStringLiteral("Koeln"));
    editor->selectAll();
    // The box is modal over the main window, as the message's own is.
    Messages().Expect(text::NoRightToExport).WhileShown([editor] {
        QDialog box(CMainFrame::Instance());
        box.setModal(true);
        box.show();
        EXPECT_TRUE(QTest::qWaitFor([editor] { return !editor->hasFocus(); }, 2000));
        box.close();
    });
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(grid.IsEditing());
    ASSERT_EQ(grid.indexWidget(cell), editor) << "the editor stays open";
    EXPECT_EQ(editor->text(), u"Koeln");
    EXPECT_EQ(StoredText(*other, number, "ORT"), stored) << "nothing saved";
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(cell.data(Qt::DisplayRole).toString().trimmed(), stored);
    EXPECT_EQ(StoredText(*other, number, "ORT"), stored);
    LogInWithout(Right::None);
}
