// Whole jobs on the records of an address window: deleting, moving, searching by typing, the
// keyboard alone, and a second user of the same file.
#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/lists/AdressAuswahlListe.h"
#include "addresswindow/mask/MaskLoader.h"
#include "dbase/Table.h"
#include "foundation/LLocale.h"
#include "foundation/progress/BusyState.h"
#include "platform/Windows1252.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QWheelEvent>

namespace {

class RecordWork : public AppFixture
{
protected:
    // Enters a new record with the surname and saves it; its address number.
    int Enter(const QString& surname)
    {
        EXPECT_TRUE(Trigger(command::NewRecord));
        Type(QStringLiteral("NACHNAME"), surname);
        EXPECT_TRUE(Trigger(command::SaveRecord));
        return Doc().CurrentNumber();
    }

    // The stored record with the address number, deleted or not, read from the file itself. Its
    // table stays open with it: a record's fields belong to its table.
    struct StoredRecord
    {
        std::unique_ptr<dbase::Table> table;
        bool Deleted() const { return table->Record().Deleted(); }
        std::string Text(int field) const { return table->Record().Text(field); }
    };

    static std::optional<StoredRecord> Stored(const QString& path, int number)
    {
        auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
        if (!table)
            return std::nullopt;
        const int field = *(*table)->FieldIndex(SystemFields::kNumber);
        for (std::uint32_t recNo = 1; recNo <= (*table)->RecCount(); ++recNo) {
            (*table)->Go(recNo);
            if (QString::fromStdString((*table)->Record().Text(field)).toInt() == number)
                return StoredRecord{std::move(*table)};
        }
        return std::nullopt;
    }

    static std::string Text(const StoredRecord& record, const dbase::Table& table,
                            const char* field)
    {
        return record.Text(*table.FieldIndex(field));
    }

    // Starts on a file of three records and types the street into its first record; that
    // record's address number.
    int EditingTheFirst(const QString& path, const QString& street)
    {
        EXPECT_TRUE(Start({path}));
        EXPECT_TRUE(Trigger(command::FirstRecord));
        const int first = Doc().CurrentNumber();
        Type(QStringLiteral("STRASSE"), street);
        return first;
    }

    // The file opened by another user's program beside this window's.
    static std::unique_ptr<AdressTabelle> AnotherUser(const QString& path)
    {
        const auto mask = MaskLoader::Load(path);
        AdressTabelle::Problem problem{};
        auto other = AdressTabelle::Open(path, mask.objects, problem);
        EXPECT_TRUE(other);
        return other;
    }

    // That user deletes the record of the address number as the delete command does, under the
    // record's lock; false when it cannot.
    static bool DeleteAs(AdressTabelle& other, int number)
    {
        if (!other.GoToNumber(number) || other.Table().LockRecord(other.RecNo()))
            return false;
        const bool deleted = !other.DeleteRecord(QStringLiteral("Nachbar"));
        other.Table().UnlockRecord(other.RecNo());
        return deleted;
    }

    // The trimmed text of a field of that user's current record.
    static QString TextOf(AdressTabelle& other, const char* field)
    {
        return QString::fromStdString(
                   other.Record().Text(*other.FieldIndex(QString::fromLatin1(field))))
            .trimmed();
    }
};

} // namespace

TEST_F(RecordWork, DeletingAsksStampsTheRecordAndShowsTheNextOne)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const int first = Doc().CurrentNumber();

    Messages().Expect(text::ReallyDeleteRecord, Answer::Cancel);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    EXPECT_EQ(Doc().CurrentNumber(), first);
    EXPECT_EQ(Pane(0), text::RecordNotDeleted.Str());

    const QString surname = Shown(QStringLiteral("NACHNAME"));
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    EXPECT_NE(Doc().CurrentNumber(), first);
    EXPECT_NE(Doc().CurrentNumber(), 0);
    EXPECT_EQ(Pane(0), text::RecordDeleted.Str());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    Stop();

    // Still in the file, restorable: its data kept, and who deleted it and when.
    auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(table);
    const auto record = Stored(path, first);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->Deleted());
    EXPECT_EQ(QString::fromLatin1(Text(*record, **table, "NACHNAME")).trimmed(), surname);
    EXPECT_EQ(Text(*record, **table, SystemFields::kChangedOn),
              QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toStdString());
    const QString user = Session::Current().UserName();
    if (user != u"@") {
        EXPECT_EQ(
            QString::fromStdString(Text(*record, **table, SystemFields::kChangedBy)).trimmed(),
            user);
    }

    ASSERT_TRUE(Start({path}));
    EXPECT_NE(Doc().CurrentNumber(), first);
}

TEST_F(RecordWork, DeletingTheOnlyRecordBeginsANewOne)
{
    const QString path = WriteSample(1);
    ASSERT_TRUE(Start({path}));
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::New);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), QString());
}

TEST_F(RecordWork, DeletingNeedsTheRightAndAFreeRecord)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const int number = Doc().CurrentNumber();
    {
        // Another user holds the record.
        const auto other = AnotherUser(path);
        ASSERT_TRUE(other);
        ASSERT_TRUE(other->GoToNumber(number));
        ASSERT_FALSE(other->Table().LockRecord(other->RecNo()));
        Messages().Expect(text::ReallyDeleteRecord, Answer::Ok).Expect(text::RecordLockedForDelete);
        ASSERT_TRUE(Trigger(command::DeleteRecord));
        EXPECT_EQ(Doc().CurrentNumber(), number);
    }
    EXPECT_FALSE(Stored(path, number)->Deleted());

    Rights rights = Session::Current().AllRights();
    rights.reset(size_t(Right::Delete));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    Messages().Expect(text::NotAllowedToDelete);
    EXPECT_FALSE(Trigger(command::DeleteRecord));
    EXPECT_TRUE(Messages().Done());
}

TEST_F(RecordWork, MovesSayWhereTheyWentAndStopAtTheEnds)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    EXPECT_EQ(Pane(0), text::FirstRecord.Str());
    const int first = Doc().CurrentNumber();
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(Pane(0), text::FirstRecord.Str());
    EXPECT_EQ(Doc().CurrentNumber(), first);
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_EQ(Pane(0), text::NextRecord.Str());
    ASSERT_TRUE(Trigger(command::LastRecord));
    const int last = Doc().CurrentNumber();
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_EQ(Pane(0), text::LastRecord.Str());
    EXPECT_EQ(Doc().CurrentNumber(), last);
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(Pane(0), text::PreviousRecord.Str());

    // A minimised window comes back for a move.
    auto* window = qobject_cast<QMdiSubWindow*>(Doc().Frame().parentWidget());
    ASSERT_TRUE(window);
    window->showMinimized();
    ASSERT_TRUE(Trigger(command::FirstRecord));
    EXPECT_FALSE(window->isMinimized());

    // The same from the keyboard, with the focus in a field.
    Press(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Doc().CurrentNumber(), first);
    Press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Pane(0), text::NextRecord.Str());
    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Doc().CurrentNumber(), last);
    Press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Pane(0), text::PreviousRecord.Str());

    // Pane 3: when the record was entered.
    EXPECT_TRUE(Pane(3).startsWith(text::CreatedOnPrefix.Str())) << Pane(3).toStdString();
    const int created = Enter(QStringLiteral("Neuling"));
    ASSERT_TRUE(created > 0);
    EXPECT_EQ(Pane(3), text::CreatedOnPrefix.Str() + LLocale::CurrentDateText());
}

TEST_F(RecordWork, LeavingADateOrANumberFieldWritesItAsTheFormShowsIt)
{
    const QString path = WriteSample(2);
    ASSERT_TRUE(Start({path}));
    Type(QStringLiteral("GEBURTSTAG"), QStringLiteral("3.4.71"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Shown(QStringLiteral("GEBURTSTAG")), u"03.04.1971");
    Type(QStringLiteral("UMSATZ"), QStringLiteral("12345,5"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Shown(QStringLiteral("UMSATZ")), u"12.345,50");
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Shown(QStringLiteral("UMSATZ")), u"12.345,50");

    // A number wider than its field is refused with the input kept, never dropped in silence.
    const int number = Doc().CurrentNumber();
    Type(QStringLiteral("UMSATZ"), QStringLiteral("9999999999"));
    Messages().ExpectContaining(QStringLiteral("hat in diesem Feld keinen Platz"));
    Trigger(command::SaveRecord);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_NE(Shown(QStringLiteral("UMSATZ")), u"12.345,50");
    const auto stored = Stored(path, number);
    ASSERT_TRUE(stored);
    const auto field = Doc().Table()->FieldIndex(QStringLiteral("UMSATZ"));
    EXPECT_EQ(QString::fromStdString(stored->Text(*field)).trimmed(), u"12345.50");
    ASSERT_TRUE(Trigger(command::RevertRecord));
}

TEST_F(RecordWork, TypingIntoAQuickSearchFieldFindsTheRecord)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const int fisch = Enter(QStringLiteral("Zwiebelfisch"));
    const int mann = Enter(QStringLiteral("Zwiebelmann"));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const int first = Doc().CurrentNumber();
    const QString firstName = Shown(QStringLiteral("NACHNAME"));

    // The whole value of one record: shown at once, nothing was edited.
    Type(QStringLiteral("NACHNAME"), QStringLiteral("zwiebelfisch"));
    EXPECT_TRUE(Doc().InTypedSearch());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_EQ(Pane(3), text::PaneTypedSearch.Str());
    Press(Qt::Key_Tab);
    EXPECT_FALSE(Doc().InTypedSearch());
    EXPECT_EQ(Doc().CurrentNumber(), fisch);
    EXPECT_EQ(Pane(0), text::FoundRecord.Str());

    // A beginning that two records share: picked from the list.
    ASSERT_TRUE(Trigger(command::FirstRecord));
    WhenShown<AdressAuswahlListe>([](AdressAuswahlListe& list) {
        EXPECT_EQ(list.windowTitle(), u"Nachname (Zwieb ...)");
        list.accept();
    });
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Zwieb"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Doc().CurrentNumber(), fisch);
    EXPECT_EQ(Pane(0), text::ChosenRecord.Str());

    // Cancelling the list keeps the record and the field's own text.
    ASSERT_TRUE(Trigger(command::FirstRecord));
    WhenShown<AdressAuswahlListe>([](AdressAuswahlListe& list) { list.reject(); });
    Type(QStringLiteral("NACHNAME"), QStringLiteral("ZwiebelXY"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Doc().CurrentNumber(), first);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), firstName);
    EXPECT_EQ(Pane(0), text::RecordNotPicked.Str());

    // Esc gives the field its text back and searches nothing; the status bar says again what it
    // said before the search.
    const QString said = Pane(0);
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Zwiebelmann"));
    EXPECT_TRUE(Pane(0).contains(text::SearchingFor.Str().trimmed())) << Pane(0).toStdString();
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Doc().InTypedSearch());
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), firstName);
    EXPECT_EQ(Pane(0), said);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Doc().CurrentNumber(), first);

    // Blanks are nothing to search for: the field shows its value again.
    Type(QStringLiteral("NACHNAME"), QStringLiteral("   "));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Doc().CurrentNumber(), first);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), firstName);

    // The start-search command searches by the field that has the focus.
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Zwiebelmann"));
    ASSERT_TRUE(Trigger(command::StartSearch));
    EXPECT_EQ(Doc().CurrentNumber(), mann);

    // Not even the first character begins a value.
    Messages().Expect(text::SearchTermNotFoundMessage);
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Ÿ"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Doc().CurrentNumber(), mann);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Zwiebelmann");
    EXPECT_EQ(Pane(0), text::SearchTermNotFound.Str());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Information);

    // Another command ends the search first: a duplicate takes the record's own values.
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Zwie"));
    ASSERT_TRUE(Trigger(command::DuplicateRecord));
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Zwiebelmann");
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::Duplicate);
}

// A search typed into the record's value, wherever the caret stands (at its end, as after a
// click or a search, or within it), begins a search text of its own: the second search after the
// first is not appended to what the first one found. A text typed over a selection or after
// Backspace is taken as it stands.
TEST_F(RecordWork, ASearchTypedIntoTheRecordsValueBeginsANewSearchText)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const int fisch = Enter(QStringLiteral("Zwiebelfisch"));
    const int mann = Enter(QStringLiteral("Zwiebelmann"));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const QString firstName = Shown(QStringLiteral("NACHNAME"));
    ASSERT_GT(firstName.size(), 2);
    EingabeFeld* field = FieldControl(QStringLiteral("NACHNAME"));
    ASSERT_TRUE(field);
    auto* line = qobject_cast<QLineEdit*>(field->Editor());
    ASSERT_TRUE(line);
    Doc().View().ShowCard(field->Card());
    TypeHere(QString()); // brings the window to the front
    line->setFocus();
    line->end(false);

    TypeHere(QStringLiteral("Zwiebelf"));
    EXPECT_TRUE(Doc().InTypedSearch());
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Zwiebelf");
    Press(Qt::Key_Tab);
    ASSERT_EQ(Doc().CurrentNumber(), fisch);
    // The search gives the field the focus back, with the value found in it.
    ASSERT_EQ(QApplication::focusWidget(), line);
    TypeHere(QStringLiteral("Zwiebelm"));
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Zwiebelm");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Doc().CurrentNumber(), mann);

    ASSERT_TRUE(Trigger(command::FirstRecord));
    line->setFocus();
    line->setCursorPosition(2);
    TypeHere(QStringLiteral("Zwiebelf"));
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Zwiebelf");
    Press(Qt::Key_Escape);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), firstName);

    // Over a selection, and after Backspace, the user edits the value into a search text.
    line->setFocus();
    line->setSelection(1, firstName.size() - 1);
    TypeHere(QStringLiteral("x"));
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), firstName.left(1) + u'x');
    Press(Qt::Key_Escape);
    line->end(false);
    Press(Qt::Key_Backspace);
    TypeHere(QStringLiteral("y"));
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), firstName.chopped(1) + u'y');
    Press(Qt::Key_Escape);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), firstName);
}

TEST_F(RecordWork, WithinAFoundSetTypingIntoAQuickSearchFieldChangesTheRecord)
{
    const QString path = WriteSample(10);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const int number = Doc().CurrentNumber();
    const QString town = Shown(QStringLiteral("ORT"));
    ASSERT_TRUE(Trigger(command::SearchFilter));
    Type(QStringLiteral("ORT"), town);
    ASSERT_TRUE(Trigger(command::StartSearch));
    ASSERT_TRUE(Doc().FilterOn());
    ASSERT_EQ(Doc().CurrentNumber(), number);

    // FIRMA is a quick-search field: here the typing is a change that Speichern stores.
    Type(QStringLiteral("FIRMA"), QStringLiteral("Gefundene GmbH"));
    EXPECT_FALSE(Doc().InTypedSearch());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_TRUE(CommandRouter::Instance().IsEnabled(command::SaveRecord.id));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    const auto stored = Stored(path, number);
    ASSERT_TRUE(stored);
    EXPECT_EQ(QString::fromStdString(Text(*stored, *stored->table, "FIRMA")).trimmed(),
              u"Gefundene GmbH");
}

TEST_F(RecordWork, AChangeBegunElsewhereEndsAHalfTypedSearchWithoutStoringIt)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const int number = Doc().CurrentNumber();
    const QString firm = Shown(QStringLiteral("FIRMA"));
    Type(QStringLiteral("FIRMA"), QStringLiteral("Suchbegriff"));
    ASSERT_TRUE(Doc().InTypedSearch());

    // The wheel over the salutation's list box changes it and leaves the focus where it was.
    AuswahlFeld* salutation = nullptr;
    for (const FensterView::Field& field : Doc().View().Fields()) {
        if (field.edit->FieldName() == u"ANREDE")
            salutation = field.selector;
    }
    ASSERT_TRUE(salutation);
    const int step = salutation->currentIndex() < salutation->count() - 1 ? -120 : 120;
    QWheelEvent wheel(QPointF(5, 5), salutation->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, step), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(salutation, &wheel);
    EXPECT_FALSE(Doc().InTypedSearch());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("FIRMA")), firm);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    const auto stored = Stored(path, number);
    ASSERT_TRUE(stored);
    EXPECT_EQ(QString::fromStdString(Text(*stored, *stored->table, "FIRMA")).trimmed(),
              firm.trimmed());
    EXPECT_EQ(QString::fromStdString(Text(*stored, *stored->table, "ANREDE")).trimmed(),
              salutation->currentText());
}

TEST_F(RecordWork, ARecordIsEnteredChangedDuplicatedFoundAndDeletedByKeyboardAlone)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    Press(Qt::Key_F2);
    ASSERT_EQ(Doc().OperationMode(), FensterDoc::Mode::New);
    // From the first field of the card to the surname by Tab: firm, salutation, title, first name.
    EXPECT_EQ(Focused(), u"FIRMA");
    for (const char* next : {"ANREDE", "TITEL", "VORNAME", "NACHNAME"}) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focused(), QString::fromLatin1(next));
    }
    TypeHere(QStringLiteral("Tastmann"));
    Press(Qt::Key_Up);
    EXPECT_EQ(Focused(), u"VORNAME");
    TypeHere(QStringLiteral("Tina"));
    Press(Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    const int entered = Doc().CurrentNumber();
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Tastmann");

    // Change: Shift+F4, then a new first name.
    Press(Qt::Key_F4, Qt::ShiftModifier);
    ASSERT_EQ(Doc().OperationMode(), FensterDoc::Mode::Change);
    while (Focused() != u"VORNAME")
        Press(Qt::Key_Tab);
    Press(Qt::Key_A, Qt::ControlModifier);
    TypeHere(QStringLiteral("Tom"));
    Press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Shown(QStringLiteral("VORNAME")), u"Tom");

    // Duplicate: F4 and save, a second record of the same name.
    Press(Qt::Key_F4);
    ASSERT_EQ(Doc().OperationMode(), FensterDoc::Mode::Duplicate);
    Press(Qt::Key_Return, Qt::ShiftModifier);
    const int duplicate = Doc().CurrentNumber();
    EXPECT_NE(duplicate, entered);
    EXPECT_EQ(Shown(QStringLiteral("VORNAME")), u"Tom");

    // Found by typing: from the first record, the surname typed and the field left.
    Press(Qt::Key_Home, Qt::ControlModifier);
    while (Focused() != u"NACHNAME")
        Press(Qt::Key_Tab);
    WhenShown<AdressAuswahlListe>([](AdressAuswahlListe& list) {
        // The list in the order of entry: the duplicate is the second row.
        QWidget* rows = list.focusWidget();
        ASSERT_TRUE(rows);
        QTest::keyClick(rows, Qt::Key_Down);
        QTest::keyClick(rows, Qt::Key_Return);
    });
    Press(Qt::Key_A, Qt::ControlModifier);
    TypeHere(QStringLiteral("Tastmann"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Doc().CurrentNumber(), duplicate);

    // Deleted: Shift+Del and OK.
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_NE(Doc().CurrentNumber(), duplicate);
    Stop();

    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Stored(path, entered));
    EXPECT_FALSE(Stored(path, entered)->Deleted());
    EXPECT_TRUE(Stored(path, duplicate)->Deleted());
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Tastmann"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Doc().CurrentNumber(), entered);
    EXPECT_EQ(Shown(QStringLiteral("VORNAME")), u"Tom");
}

// Shift+Del is the window's Löschen in every kind of field: it asks to delete the record and
// cuts nothing out of the field's text (a combo box's text was cut to the clipboard).
TEST_F(RecordWork, ShiftDelAsksToDeleteTheRecordFromEveryKindOfField)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    for (const char* field : {"FIRMA", "KUNDENNR", "KATEGORIE", "GEBURTSTAG", "UMSATZ", "BEMERKUNG",
                              "ANREDE", "NEWSLETTER"}) {
        SCOPED_TRACE(field);
        const QString name = QString::fromLatin1(field);
        EingabeFeld* edit = FieldControl(name);
        ASSERT_TRUE(edit);
        doc.View().ShowCard(edit->Card());
        doc.View().ShownControl(edit->Index())->setFocus();
        // The text is selected where there is one; a list or check box would change its value.
        if (name != u"ANREDE" && name != u"NEWSLETTER") {
            Press(Qt::Key_End);
            Press(Qt::Key_Home, Qt::ShiftModifier);
        }
        const QString shown = Shown(name);
        const int number = doc.CurrentNumber();
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        Messages().Expect(text::ReallyDeleteRecord, Answer::Cancel);
        Press(Qt::Key_Delete, Qt::ShiftModifier);
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
        EXPECT_EQ(Shown(name), shown);
        EXPECT_EQ(doc.CurrentNumber(), number);
    }
}

TEST_F(RecordWork, TwoUsersOfOneFileGetDistinctNumbersAndSeeEachOthersChanges)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const auto other = AnotherUser(path);
    ASSERT_TRUE(other);

    // The other user appends first; this window's new record gets the number after it.
    other->Record().Blank();
    other->Record().SetText(*other->FieldIndex(QStringLiteral("NACHNAME")), "Anderer");
    int theirs = 0;
    ASSERT_FALSE(other->AppendRecord(QStringLiteral("Nachbar"), theirs));
    const int ours = Enter(QStringLiteral("Eigener"));
    EXPECT_EQ(theirs, 4);
    EXPECT_EQ(ours, 5);

    // What the other user changes shows when the record is shown again.
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const int shown = Doc().CurrentNumber();
    ASSERT_TRUE(other->GoToNumber(shown));
    other->Record().SetText(*other->FieldIndex(QStringLiteral("ORT")), "Fernstadt");
    ASSERT_FALSE(other->UpdateRecord(QStringLiteral("Nachbar")));
    ASSERT_TRUE(Trigger(command::NextRecord));
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(Doc().CurrentNumber(), shown);
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Fernstadt");

    // A record the other user holds keeps what was typed.
    ASSERT_FALSE(other->Table().LockRecord(other->RecNo()));
    Type(QStringLiteral("STRASSE"), QStringLiteral("Gesperrter Weg 5"));
    Messages().Expect(text::RecordLockedForChange);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Gesperrter Weg 5");
    other->Table().UnlockRecord(other->RecNo());
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Pane(0), text::RecordChanged.Str());
    ASSERT_TRUE(other->GoToNumber(shown));
    EXPECT_EQ(
        QString::fromStdString(other->Record().Text(*other->FieldIndex(QStringLiteral("STRASSE"))))
            .trimmed(),
        u"Gesperrter Weg 5");
}

TEST_F(RecordWork, CommandsFollowTheStateOfTheWindow)
{
    const auto enabled = [](const Command& command) {
        CommandRouter::Instance().UpdateStates();
        return CommandRouter::Instance().IsEnabled(command.id);
    };
    namespace c = command;
    const QString path = WriteSample(2);
    ASSERT_TRUE(Start({path}));
    for (const Command& on : {c::NewRecord, c::DuplicateRecord, c::ChangeRecord, c::DeleteRecord,
                              c::FirstRecord, c::NextRecord})
        EXPECT_TRUE(enabled(on)) << on.id;
    // Without a found set there is nothing to re-read; without typing nothing to search for.
    for (const Command& off : {c::SaveRecord, c::RevertRecord, c::Refresh, c::StartSearch})
        EXPECT_FALSE(enabled(off)) << off.id;

    Type(QStringLiteral("NACHNAME"), QStringLiteral("Me"));
    EXPECT_TRUE(enabled(c::StartSearch));
    Press(Qt::Key_Escape);

    Type(QStringLiteral("VORNAME"), QStringLiteral("Eva"));
    for (const Command& on : {c::SaveRecord, c::RevertRecord, c::FirstRecord, c::LastRecord})
        EXPECT_TRUE(enabled(on)) << on.id;
    for (const Command& off : {c::NewRecord, c::DuplicateRecord, c::ChangeRecord, c::DeleteRecord})
        EXPECT_FALSE(enabled(off)) << off.id;
    ASSERT_TRUE(Trigger(c::RevertRecord));

    // A run over the records holds the window and its commands until it ends.
    Doc().SetOperationMode(FensterDoc::Mode::LongRun);
    EXPECT_TRUE(BusyState::Instance().IsBusy());
    EXPECT_FALSE(Doc().Frame().isEnabled());
    EXPECT_FALSE(enabled(c::NextRecord));
    Doc().SetOperationMode(FensterDoc::Mode::Browse);
    EXPECT_FALSE(BusyState::Instance().IsBusy());
    EXPECT_TRUE(Doc().Frame().isEnabled());
    EXPECT_TRUE(enabled(c::NextRecord));

    Stop();
    ASSERT_TRUE(Start({WriteSample(0)}));
    ASSERT_TRUE(Trigger(c::RevertRecord));
    EXPECT_TRUE(enabled(c::NewRecord));
    for (const Command& off : {c::DuplicateRecord, c::ChangeRecord, c::DeleteRecord})
        EXPECT_FALSE(enabled(off)) << off.id;
}

namespace {

// How many secondary addresses the address has, read from the file.
size_t SecondaryCount(const QString& path, unsigned number)
{
    auto secondary = NebenadressTabelle::Open(path);
    std::vector<std::uint32_t> recNos;
    if (!secondary || secondary->RecordsOf(number, recNos))
        return size_t(-1);
    return recNos.size();
}

// The first address of the sample that has secondary addresses.
unsigned WithSecondaryAddresses(const QString& path)
{
    for (unsigned candidate = 1; candidate <= 40; ++candidate) {
        const size_t count = SecondaryCount(path, candidate);
        if (count != 0 && count != size_t(-1))
            return candidate;
    }
    return 0;
}

} // namespace

TEST_F(RecordWork, ASavedDuplicateTakesTheSecondaryAddressesOnlyWhenTheUserWantsThem)
{
    const QString path = WriteSample(40);
    ASSERT_TRUE(Start({path}));
    const unsigned number = WithSecondaryAddresses(path);
    ASSERT_NE(number, 0u) << "the sample has no secondary addresses";
    const size_t count = SecondaryCount(path, number);

    for (const bool wanted : {false, true}) {
        ProgramSettings::Current().duplicateSecondaryAddresses = wanted;
        ASSERT_TRUE(Doc().GoToRecord(int(number), true));
        Doc().ShowRecord(true);
        ASSERT_TRUE(Trigger(command::DuplicateRecord));
        ASSERT_TRUE(Trigger(command::SaveRecord));
        const unsigned copy = unsigned(Doc().CurrentNumber());
        ASSERT_NE(copy, number);
        EXPECT_EQ(SecondaryCount(path, copy), wanted ? count : 0u);
        EXPECT_EQ(SecondaryCount(path, number), count);
    }
    // A new record has no source to take any from.
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Ohnenebenadresse"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(SecondaryCount(path, unsigned(Doc().CurrentNumber())), 0u);
    ProgramSettings::Current().duplicateSecondaryAddresses = false;
}

TEST_F(RecordWork, ASavedDuplicateTakesNotesKeywordsAndDocumentsOnlyWhenTheUserWantsThem)
{
    const QString path = WriteSample(40);
    ASSERT_TRUE(Start({path}));
    AdressTabelle& table = *Doc().Table();
    const int notes = *table.FieldIndex(QString::fromLatin1(SystemFields::kNotes));
    const int lists = *table.FieldIndex(QString::fromLatin1(SystemFields::kKeywords));
    // The keywords and documents as they read, whichever of their stored forms was written.
    const auto memos = [&](int number) {
        EXPECT_TRUE(table.GoToNumber(number));
        const Memo2 memo = Memo2::Parse(cp1252::Decode(table.Record().Memo(lists)));
        return std::pair(table.Record().Memo(notes),
                         memo.keywords.IsEmpty() && memo.documents.IsEmpty()
                             ? std::string()
                             : cp1252::Encode(memo.Text(Memo2::Form::Record)));
    };
    int source = 0;
    for (int number = 1; number <= 40 && !source; ++number) {
        const auto [note, list] = memos(number);
        if (!note.empty() && !list.empty())
            source = number;
    }
    ASSERT_NE(source, 0) << "the sample has no record with notes and keywords";
    const auto original = memos(source);

    ProgramSettings& settings = ProgramSettings::Current();
    for (const bool wanted : {false, true}) {
        settings.duplicateNotes = settings.duplicateDocuments = wanted;
        ASSERT_TRUE(Doc().GoToRecord(source, true));
        Doc().ShowRecord(true);
        ASSERT_TRUE(Trigger(command::DuplicateRecord));
        ASSERT_TRUE(Trigger(command::SaveRecord));
        const auto copy = memos(Doc().CurrentNumber());
        if (wanted) {
            EXPECT_EQ(copy, original);
        } else {
            EXPECT_EQ(copy.first, "");
            EXPECT_EQ(copy.second, "");
        }
        EXPECT_EQ(memos(source), original);
    }
    settings.duplicateNotes = settings.duplicateDocuments = false;
}

TEST_F(RecordWork, ARecordsSecondaryAddressesAreDeletedWithIt)
{
    const QString path = WriteSample(40);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().HasSecondaryAddresses());
    const unsigned number = WithSecondaryAddresses(path);
    ASSERT_NE(number, 0u) << "the sample has no secondary addresses";
    ASSERT_TRUE(Doc().GoToRecord(int(number), true));
    Doc().ShowRecord(true);
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    EXPECT_NE(Doc().CurrentNumber(), int(number));

    auto secondary = NebenadressTabelle::Open(path);
    ASSERT_TRUE(secondary);
    std::vector<std::uint32_t> recNos;
    ASSERT_FALSE(secondary->RecordsOf(number, recNos));
    EXPECT_TRUE(recNos.empty());
}

TEST_F(RecordWork, ARecordDeletedByAnotherUserWhileTheListIsOpenIsNotShown)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const int fisch = Enter(QStringLiteral("Zwiebelfisch"));
    Enter(QStringLiteral("Zwiebelmann"));
    ASSERT_TRUE(Trigger(command::FirstRecord));
    const int first = Doc().CurrentNumber();

    const auto other = AnotherUser(path);
    ASSERT_TRUE(other);
    WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
        ASSERT_TRUE(DeleteAs(*other, fisch));
        list.accept();
    });
    Messages().Expect(text::RecordDeletedMeanwhile);
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Zwieb"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Doc().CurrentNumber(), first);
    EXPECT_FALSE(Doc().InTypedSearch());
}

TEST_F(RecordWork, RevertingARecordAnotherUserDeletedSaysSoAndShowsTheNextOne)
{
    const QString path = WriteSample(3);
    const int first = EditingTheFirst(path, QStringLiteral("Entenweg 1"));
    ASSERT_EQ(Doc().EditState(), FensterDoc::State::Edit);

    const auto other = AnotherUser(path);
    ASSERT_TRUE(other);
    ASSERT_TRUE(DeleteAs(*other, first));

    Messages().Expect(text::RecordDeletedMeanwhile);
    ASSERT_TRUE(Trigger(command::RevertRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_NE(Doc().CurrentNumber(), first);
    EXPECT_NE(Doc().CurrentNumber(), 0);
    EXPECT_NE(Shown(QStringLiteral("STRASSE")), u"Entenweg 1");
}

TEST_F(RecordWork, SavingARecordAnotherUserDeletedKeepsTheInputAsANewRecord)
{
    const QString path = WriteSample(3);
    const int first = EditingTheFirst(path, QStringLiteral("Entenweg 2"));

    const auto other = AnotherUser(path);
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->GoToNumber(first));
    const QString name = TextOf(*other, "NACHNAME");
    ASSERT_TRUE(DeleteAs(*other, first));

    // The message itself says that the input stays and what saving it again does; while it is
    // up, the status bar says what happened, not what happened before.
    Messages().ExpectContaining(text::InputKeptAsNewRecord.Str()).WhileShown([&] {
        EXPECT_EQ(Pane(0), text::RecordDeletedMeanwhile.Str());
    });
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    ASSERT_FALSE(Messages().Shown().empty());
    EXPECT_EQ(Messages().Shown().back().text.toStdString(),
              (text::RecordDeletedMeanwhile.Str() + QStringLiteral("\n\n") +
               text::InputKeptAsNewRecord.Str())
                  .toStdString());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::New);
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Entenweg 2");
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), name);
    EXPECT_EQ(Doc().StatusText(0), text::InputKeptAsNewRecord.Str());

    // Saved again, it is a record of its own with the next internal number; the customer number
    // is the one it had, which only the deleted record held.
    const QString customer = Shown(QStringLiteral("KUNDENNR"));
    ASSERT_FALSE(customer.isEmpty());
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    ASSERT_GT(Doc().CurrentNumber(), 3);
    ASSERT_TRUE(other->GoToNumber(Doc().CurrentNumber()));
    EXPECT_FALSE(other->Record().Deleted());
    EXPECT_EQ(TextOf(*other, "STRASSE"), u"Entenweg 2");
    EXPECT_EQ(TextOf(*other, "KUNDENNR").toLongLong(), customer.toLongLong());
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")), customer);
}

TEST_F(RecordWork, ARecordDeletedByAnotherUserGivesWayToTheOneAfterItByNumber)
{
    const QString path = WriteSample(6);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().GoToRecord(1, true));
    Doc().ShowRecord(true);
    const auto other = AnotherUser(path);
    ASSERT_TRUE(other);
    ASSERT_TRUE(other->GoToNumber(2));
    const QString second = TextOf(*other, "NACHNAME");
    ASSERT_TRUE(DeleteAs(*other, 1));

    Messages().Expect(text::RecordDeletedMeanwhile);
    Trigger(command::NextRecord);
    EXPECT_EQ(Doc().CurrentNumber(), 2);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), second);
}
