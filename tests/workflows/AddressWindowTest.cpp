#include "resources/texts/AddressWindow.h"

#include "SampleLetter.h"
#include "addressfile/AdressTabelle.h"
#include "addressfile/SystemFields.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/checks/FeldPruefung.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/memo/Memo2.h"
#include "addressfile/memo/Memo3.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/MarkedRecords.h"
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "addresswindow/lists/AdressAuswahlListe.h"
#include "addresswindow/mask/MaskLoader.h"
#include "addresswindow/table/FensterTabelle.h"
#include "app/options/Einstellungen.h"
#include "dbase/Companion.h"
#include "dbase/IndexFile.h"
#include "dbase/Table.h"
#include "filework/DateiInfo.h"
#include "filework/DeletedRecords.h"
#include "foundation/FileHelpers.h"
#include "foundation/controls/LMagnifierWnd.h"
#include "platform/DiskSpace.h"
#include "platform/Settings.h"
#include "platform/Windows1252.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/commands/Table.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"
#include "resources/texts/Options.h"
#include "resources/texts/Sorting.h"
#include "search/SchnellsucheDialog.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/notes/NotizFenster.h"
#include "sidewindows/textmodules/TextbausteinDialog.h"
#include "support/ChangedMask.h"
#include "support/DamagedIndex.h"
#include "support/DiskRoom.h"
#include "support/FileChoice.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <functional>

class AddressWindow : public AppFixture
{
protected:
    void LeaveTheIndexWaitingForRoom();
};

TEST_F(AddressWindow, NewRecordIsStoredAndShownAfterARestart)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Doc().CurrentNumber(), Doc().Table()->CurrentNumber());
    ASSERT_TRUE(Trigger(command::NewRecord));
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::New);
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Zufall"));
    Type(QStringLiteral("VORNAME"), QStringLiteral("Zoë"));
    Type(QStringLiteral("GEBURTSTAG"), QStringLiteral("1.2.60"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Pane(0), text::RecordCreated.Str());
    EXPECT_EQ(Doc().CurrentNumber(), 6);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    Stop();

    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Doc().CurrentNumber(), 6);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Zufall");
    EXPECT_EQ(Shown(QStringLiteral("VORNAME")), u"Zoë");
    EXPECT_EQ(Shown(QStringLiteral("GEBURTSTAG")), u"01.02.1960");
    // The name the other windows call the address by comes from the stored record.
    EXPECT_EQ(Doc().View().GetDisplayName(), u"Zoë Zufall");
}

// Too little room names the file that found it: the address file for a new record, with the room
// needed and free and that the input stays in the form, the mask file (not the successor built
// beside it, and with the figures too) for a saved mask. Once there is room the record is stored.
TEST_F(AddressWindow, TooLittleRoomNamesTheFileThatFoundIt)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Platzmangel"));
    disk::SetFreeBytes(0);
    Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs);
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text,
              u"Zu wenig Platz auf dem Datenträger!\n"_qs + QDir::toNativeSeparators(path) +
                  u"\nNötig sind mindestens 13 KB, frei sind 0 KB. Ihre Eingaben bleiben im "
                  u"Formular, sind aber noch nicht gespeichert. Bitte löschen Sie die unnötigen "
                  u"Dateien und speichern Sie den Datensatz dann erneut."_qs);
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::New);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Platzmangel");

    const MaskLoader::Result mask = MaskLoader::Load(path);
    ASSERT_TRUE(mask.ok);
    Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs);
    EXPECT_FALSE(WriteMaskTable(path, mask.objects));
    EXPECT_TRUE(Messages().Done());
    // With the room needed and free, as every room check that knows them.
    EXPECT_EQ(Messages().Shown().back().text,
              NotEnoughSpaceText(MaskTable::PathFor(path),
                                 {IndexRoomText(text::RoomNeededAndFree, 12400, 0)}));
    disk::SetFreeBytes(std::nullopt);

    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Pane(0), text::RecordCreated.Str());
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Platzmangel");
}

// A new record that finds no room on the disk as it is written (the free space looked fine before)
// names the table, says that the input stays in the form, unsaved, and what to do: the room
// messages' advice, then to save again, which stores it once there is room.
TEST_F(AddressWindow, ARecordThatFindsNoRoomNamesTheTableAndKeepsTheInput)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Platzmangel"));
    const QString noRoom =
        u"Fehler beim Schreiben des Datensatzes!\n"_qs + QDir::toNativeSeparators(path) +
        u"\nAuf dem Datenträger ist kein Platz mehr. Ihre Eingaben bleiben im Formular, sind "
        u"aber noch nicht gespeichert. Bitte löschen Sie die unnötigen Dateien und speichern "
        u"Sie den Datensatz dann erneut."_qs;
    {
        DiskRoom disk(rlim_t(QFileInfo(path).size()));
        Messages().ExpectContaining(noRoom);
        Trigger(command::SaveRecord);
        ASSERT_TRUE(Messages().Done());
    }
    EXPECT_EQ(Messages().Shown().back().text, noRoom);
    EXPECT_EQ(Messages().Shown().back().id, text::RecordWriteDiskFull.id);
    // The user can act on it: the warning icon, as every message about too little room.
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::New);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Platzmangel");

    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Pane(0), text::RecordCreated.Str());
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Platzmangel");
}

namespace {

// Cuts the last of five records in half; 0 when the table could not be read.
qint64 CutLastOfFiveInHalf(const QString& path)
{
    int recordLength = 0;
    {
        auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
        if (!table)
            return 0;
        recordLength = (*table)->RecordLength();
    }
    const qint64 cut = QFileInfo(path).size() - 1 - recordLength / 2;
    return QFile::resize(path, cut) ? cut : 0;
}

QString FourOfFiveLeft(const QString& path)
{
    return text::TableIncomplete.Str()
               .replace(QStringLiteral("%2"), QStringLiteral("5"))
               .replace(QStringLiteral("%1"), QStringLiteral("4")) +
           path;
}

// The refusal of a new record that would go over the part of the record lost: the first
// sentence, the path on its own line, then reason, what is kept and advice in one paragraph.
QString NewRecordRefused(const QString& path)
{
    return u"Der Datensatz kann nicht angelegt werden:\n"_qs + QDir::toNativeSeparators(path) +
           u"\nDie Datei ist unvollständig, und er würde überschreiben, was vom ersten fehlenden "
           u"Datensatz noch vorhanden ist. "_qs +
           text::AppendRefusedInputKept.Str() + u' ' + text::TableIncompleteReorganiseAdvice.Str();
}

// The list or combo box of the form's field; null when the field has none.
AuswahlFeld* SelectorOf(FensterDoc& doc, const QString& name)
{
    for (const FensterView::Field& field : doc.View().Fields())
        if (field.edit && field.edit->FieldName() == name && field.selector)
            return field.selector;
    return nullptr;
}

} // namespace

TEST_F(AddressWindow, AFileCutShortSaysHowManyRecordsItLostAndKeepsWhatIsLeftOfThem)
{
    const QString path = WriteSample(5);
    // The last record, number 5, lacks its second half.
    const qint64 cut = CutLastOfFiveInHalf(path);
    ASSERT_GT(cut, 0);
    Messages().ExpectContaining(FourOfFiveLeft(path));
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    // The file opens and can be used: a warning.
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Nachzügler"));
    // A new record would go over the first half of the lost one: the user is told, and the
    // form keeps the input.
    Messages().ExpectContaining(NewRecordRefused(path));
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text, NewRecordRefused(path));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Nachzügler");
    EXPECT_EQ(QFileInfo(path).size(), cut);
    // The message points to reorganising: it can be reached from here, and the user says what
    // becomes of the input first. Cancel keeps it, and so does Yes without reorganising.
    Messages().Expect(text::CreateNewRecord, Answer::Cancel);
    ASSERT_TRUE(Trigger(command::Reorganise));
    Messages()
        .Expect(text::CreateNewRecord, Answer::Yes)
        .ExpectContaining(text::ReorganiseQuestion.Str(), Answer::No);
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Nachzügler");
    EXPECT_EQ(QFileInfo(path).size(), cut);
    // No drops it, and the file is reorganised.
    Messages()
        .Expect(text::CreateNewRecord, Answer::No)
        .ExpectContaining(text::ReorganiseQuestion.Str(), Answer::Yes)
        .ExpectContaining(text::FileReorganised.Str());
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
}

TEST_F(AddressWindow, AFileWhoseHeaderCountsTooManyRecordsSaysItOpensWithTheOthers)
{
    const QString path = WriteSample(5);
    {
        // The header's record count, bytes 4 to 7, says 23507.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(4));
        const char count[4] = {char(0xD3), char(0x5B), 0, 0};
        ASSERT_EQ(file.write(count, 4), 4);
    }
    Messages().ExpectContaining(text::TableIncompleteOpened.Str());
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    ASSERT_FALSE(Messages().Shown().empty());
    EXPECT_EQ(Messages().Shown().back().text.toStdString(),
              (text::TableIncomplete.Str()
                   .replace(QStringLiteral("%2"), QStringLiteral("23.507"))
                   .replace(QStringLiteral("%1"), QStringLiteral("5")) +
               path + u'\n' + text::TableIncompleteOpened.Str())
                  .toStdString());
    EXPECT_EQ(int(Doc().Table()->RecordCount()), 5);
}

TEST_F(AddressWindow, AFileCutBetweenTwoRecordsWhileOpenIsToldAtTheNextNewRecordBeforeItIsWritten)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Nachzügler"));
    // Another program cuts the last record away whole, end-of-file mark and all.
    const qint64 cut = QFileInfo(path).size() - 1 - Doc().Table()->Table().RecordLength();
    ASSERT_TRUE(QFile::resize(path, cut));
    Messages().ExpectContaining(FourOfFiveLeft(path) + u"\n"_qs + text::NewRecordNotYetSaved.Str());
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Nachzügler");
    EXPECT_EQ(QFileInfo(path).size(), cut);
    // Told once: saving again stores the record after the four left; the index, which still
    // named the lost record, is built anew.
    Messages().ExpectContaining(IndexRebuiltMessage(path));
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_EQ(int(Doc().Table()->RecordCount()), 5);
}

TEST_F(AddressWindow, ANewRecordAFileCutShortRefusedIsStoredOnceReorganisingMadeItWhole)
{
    const QString path = WriteSample(5);
    ASSERT_GT(CutLastOfFiveInHalf(path), 0);
    Messages().ExpectContaining(FourOfFiveLeft(path));
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Nachzügler"));
    Messages().ExpectContaining(NewRecordRefused(path));
    Trigger(command::SaveRecord);
    // Yes keeps the input through the reorganisation, and the file made whole takes it: the
    // refusal does not come back, and nothing has to be typed again.
    // The part of the lost record that stays holds the customer number given to the input
    // while it was missing: the user is asked before the input takes the next one.
    Messages()
        .Expect(text::CreateNewRecord, Answer::Yes)
        .ExpectContaining(text::ReorganiseQuestion.Str(), Answer::Yes)
        .ExpectContaining(text::FileReorganised.Str())
        .Expect(text::AddressNumberInUse, Answer::Ok);
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Nachzügler");
    // The part of the lost record stayed as record 5; the input follows it.
    EXPECT_EQ(int(Doc().Table()->RecordCount()), 6);
    auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(table);
    ASSERT_EQ((*table)->RecCount(), 6U);
    ASSERT_FALSE((*table)->Go(6));
    const auto name = (*table)->FieldIndex("NACHNAME");
    ASSERT_TRUE(name);
    EXPECT_EQ(cp1252::Decode((*table)->Record().Text(*name)).trimmed(), u"Nachzügler");
}

TEST_F(AddressWindow, ReorganisingAFileCutShortKeepsTheWholeFieldsOfThePartOfARecordInIt)
{
    const QString path = WriteSample(5);
    std::string before;
    std::vector<dbase::Field> fields;
    {
        auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
        ASSERT_TRUE(table);
        ASSERT_FALSE((*table)->Go(5));
        before = (*table)->Record().Raw();
        fields = (*table)->Fields();
    }
    ASSERT_GT(CutLastOfFiveInHalf(path), 0);
    const std::size_t left = before.size() - before.size() / 2;
    const auto whole = [&](const dbase::Field& field) {
        return std::size_t(field.offset + field.length) <= left;
    };
    ASSERT_TRUE(whole(fields.front()));
    ASSERT_FALSE(whole(fields.back()));
    Messages().ExpectContaining(FourOfFiveLeft(path));
    ASSERT_TRUE(Start({path}));
    // The address number went with the second half: the record takes one beyond any the lost
    // record can have had, and the user learns which. The record is named by its number in the
    // file as it was and by the name that survived in its first half.
    Messages()
        .ExpectContaining(text::ReorganiseQuestion.Str(), Answer::Yes)
        .ExpectContaining(
            text::FileReorganised.Str() + u'\n' +
            text::PartOfANamedRecordKept.Str()
                .replace(QStringLiteral("%1"), QStringLiteral("5"))
                .replace(QStringLiteral("%2"), QStringLiteral("Matthias Schneider")) +
            text::PartGotANumber.Str().replace(QStringLiteral("%1"), QStringLiteral("6")));
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(int(Doc().Table()->RecordCount()), 5);
    ASSERT_TRUE(Doc().Table()->GoToNumber(6));
    EXPECT_EQ(Doc().Table()->RecNo(), 5U);
    std::string after = Doc().Table()->Record().Raw();
    ASSERT_EQ(after.size(), before.size());
    for (const dbase::Field& field : fields) {
        const std::string was = before.substr(std::size_t(field.offset), std::size_t(field.length));
        const std::string is = after.substr(std::size_t(field.offset), std::size_t(field.length));
        if (field.name == SystemFields::kNumber)
            EXPECT_EQ(is, "00000006");
        else if (whole(field))
            EXPECT_EQ(is, was) << field.name;
        else
            EXPECT_EQ(is, std::string(was.size(), ' ')) << field.name;
    }
    // A record stored next takes the number after it.
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Nachzügler"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Doc().CurrentNumber(), 7);
}

// A part of the lost record that keeps no field whole is no record: reorganising drops it and
// says so, instead of making an empty address with a new number.
TEST_F(AddressWindow, ReorganisingDropsAPartOfARecordWithoutAWholeField)
{
    const QString path = WriteSample(5);
    int recordLength = 0;
    {
        auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
        ASSERT_TRUE(table);
        recordLength = (*table)->RecordLength();
    }
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - 1 - recordLength + 4));
    Messages().ExpectContaining(FourOfFiveLeft(path));
    ASSERT_TRUE(Start({path}));
    const QString told =
        text::FileReorganised.Str() + u'\n' +
        text::PartOfARecordDropped.Str().replace(QStringLiteral("%1"), QStringLiteral("5"));
    Messages().ExpectContaining(text::ReorganiseQuestion.Str(), Answer::Yes).ExpectContaining(told);
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text, told);
    // A part dropped is a warning, not mere information.
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(int(Doc().Table()->RecordCount()), 4);
    auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)->StatedCount(), 4U);
    EXPECT_EQ((*table)->RecCount(), 4U);
}

// A record whose notes, keywords or entries cannot be read shows them empty: the user is told
// once, with the memo file and what to do, and the record takes no change that would write the
// empty stand-in over what a backup brings back, by command, field, notes bar or keyword.
// A record whose memo reads stays editable.
TEST_F(AddressWindow, AMemoFileCutShortIsNamedOnceAndItsRecordsTakeNoChange)
{
    const QString path = WriteSample(10);
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    ASSERT_TRUE(QFile::exists(memo));
    ASSERT_TRUE(QFile::resize(memo, 512)); // its header alone
    const auto bytesOf = [](const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    };
    const QByteArray table = bytesOf(path);
    // Told as the file opens, with what is lost, what stays and what to do; the first record
    // shown then tells nothing more.
    Messages().ExpectContaining(text::MemoFileIncomplete.Str() + u'\n' + memo + u'\n' +
                                text::MemoFileIncompleteOpened.Str());
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    const auto keywordsField = Doc().Table()->FieldIndex(QStringLiteral("MEMO2"));
    ASSERT_TRUE(keywordsField);
    int unreadKeywords = 0;
    ASSERT_TRUE(Trigger(command::FirstRecord));
    for (int step = 0; step < 10; ++step) {
        if (step > 0) {
            ASSERT_TRUE(Trigger(command::NextRecord));
        }
        if (!unreadKeywords && !Doc().Table()->Record().ReadStoredMemo(*keywordsField))
            unreadKeywords = Doc().CurrentNumber();
    }
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().size(), 1U);
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    // Every record is hit: the message does not speak of one alone.
    EXPECT_FALSE(Messages().Shown().back().text.contains(u"eines Datensatzes"));
    EXPECT_FALSE(Shown(QStringLiteral("NACHNAME")).isEmpty());
    ASSERT_NE(unreadKeywords, 0);
    ASSERT_TRUE(Doc().ShowAddress(unreadKeywords));

    // The refusal is said once for the record, whichever way of changing it comes first: after
    // Ändern, a key or a list box's arrow go without another message. Ändern asked for again is
    // answered again, also after a key on the next such record.
    // It is laid out as the other messages about a file: its first sentence, the notes file's
    // path on a line of its own, then the reason and the advice.
    const QString refused = RefusalWithPathText(text::MemoUnreadableNoChange, memo);
    ASSERT_TRUE(refused.startsWith(u"Der Datensatz kann nicht geändert werden:\n"_qs + memo +
                                   u"\nSeine Notizen"_qs))
        << refused.toStdString();
    EXPECT_TRUE(refused.endsWith(u"damit kommen sie zurück."_qs)) << refused.toStdString();
    Messages().ExpectContaining(refused);
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_NE(Doc().EditState(), FensterDoc::State::Edit);
    const QString name = Shown(QStringLiteral("NACHNAME"));
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    EXPECT_NE(Doc().EditState(), FensterDoc::State::Edit);
    AuswahlFeld* salutation = SelectorOf(Doc(), QStringLiteral("ANREDE"));
    ASSERT_TRUE(salutation);
    Doc().View().ShowCard(FieldControl(QStringLiteral("ANREDE"))->Card());
    const QString chosen = salutation->Text();
    QTest::mouseClick(salutation, Qt::LeftButton);
    EXPECT_FALSE(salutation->view()->isVisible());
    EXPECT_EQ(salutation->Text(), chosen);
    ASSERT_TRUE(Doc().ShowAddress(unreadKeywords == 1 ? 2 : 1));
    ASSERT_TRUE(Doc().ShowsUnreadableMemo());
    Messages().ExpectContaining(refused);
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    EXPECT_TRUE(Messages().Done());
    Messages().ExpectContaining(refused).ExpectContaining(refused);
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_NE(Doc().EditState(), FensterDoc::State::Edit);
    ASSERT_TRUE(Doc().ShowAddress(unreadKeywords));
    Messages().ExpectContaining(refused);
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    EXPECT_TRUE(Messages().Done());
    EXPECT_NE(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), QString());
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), name);
    // Typed into the notes bar next, the refusal is not said again: the text is taken back.
    auto* noteEdit = Doc().Frame().findChild<NotizEdit*>();
    ASSERT_TRUE(noteEdit);
    noteEdit->InsertText(QStringLiteral("Neue Notiz"));
    EXPECT_NE(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_FALSE(noteEdit->toPlainText().contains(u"Neue Notiz"_qs));
    auto* keywords = Doc().Frame().findChild<StichwortFenster*>();
    ASSERT_TRUE(keywords);
    Messages().ExpectContaining(refused);
    EXPECT_FALSE(keywords->Apply({.keywords = {QStringLiteral("Kunde")}}, true));
    EXPECT_TRUE(Messages().Done());
    Stop();
    EXPECT_EQ(bytesOf(path), table);
    EXPECT_EQ(QFileInfo(memo).size(), 512);

    // A record stored since reads: it is changed and saved as any other.
    Messages().ExpectContaining(text::MemoFileIncomplete.Str() + u'\n' + memo);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Neu"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), u"Dr.");
    // Cut again while the record is edited, the save is refused and the input stays.
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("TITEL"), QStringLiteral("Prof."));
    const QByteArray before = bytesOf(path);
    ASSERT_TRUE(QFile::resize(memo, 512));
    Messages().ExpectContaining(refused);
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), u"Prof.");
    EXPECT_EQ(bytesOf(path), before);
    ASSERT_TRUE(Trigger(command::RevertRecord));
}

// A key typed into a record whose memo cannot be read never shows, not even behind the refusal,
// which is said once for the record: neither in a form field nor in the notes bar, which stands
// read-only. A record that reads takes typing as before.
TEST_F(AddressWindow, NothingTypedShowsInARecordWhoseNotesCannotBeRead)
{
    const QString path = StartOverACutMemoFile(4);
    ASSERT_FALSE(path.isEmpty());
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    ASSERT_TRUE(Trigger(command::FirstRecord));
    ASSERT_TRUE(UnreadableMemo(Doc().Table()->Record()));
    auto* notes = Doc().Frame().findChild<NotizEdit*>();
    ASSERT_TRUE(notes);
    EXPECT_TRUE(notes->isReadOnly());
    const QString title = Shown(QStringLiteral("TITEL"));
    notes->setFocus();
    Messages()
        .ExpectContaining(RefusalWithPathText(text::MemoUnreadableNoChange, memo))
        .WhileShown([&] { EXPECT_EQ(notes->toPlainText(), QString()); });
    TypeHere(QStringLiteral("Neu"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(notes->toPlainText(), QString());
    EXPECT_FALSE(notes->InsertText(QStringLiteral("[Datum] ")));
    EXPECT_EQ(notes->toPlainText(), QString());
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), title);
    EXPECT_NE(Doc().EditState(), FensterDoc::State::Edit);

    // The next such record says it once again, before anything shows in its field.
    ASSERT_TRUE(Trigger(command::NextRecord));
    ASSERT_TRUE(UnreadableMemo(Doc().Table()->Record()));
    const QString next = Shown(QStringLiteral("TITEL"));
    Messages()
        .ExpectContaining(RefusalWithPathText(text::MemoUnreadableNoChange, memo))
        .WhileShown([&] { EXPECT_EQ(Shown(QStringLiteral("TITEL")), next); });
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), next);

    // Peters, stored since the memo file was cut, reads.
    ASSERT_TRUE(Doc().ShowAddress(6));
    ASSERT_FALSE(UnreadableMemo(Doc().Table()->Record()));
    EXPECT_FALSE(notes->isReadOnly());
    Type(QStringLiteral("TITEL"), QStringLiteral("Dr."));
    EXPECT_EQ(Shown(QStringLiteral("TITEL")), u"Dr.");
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    ASSERT_TRUE(Trigger(command::RevertRecord));
}

// Nor is a text module (Ctrl+B) chosen for such a record: the refusal comes first, and nothing is
// put into the field to be taken back.
TEST_F(AddressWindow, NoTextModuleGoesIntoARecordWhoseNotesCannotBeRead)
{
    const QString path = StartOverACutMemoFile(3);
    ASSERT_FALSE(path.isEmpty());
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    ASSERT_TRUE(Trigger(command::FirstRecord));
    ASSERT_TRUE(UnreadableMemo(Doc().Table()->Record()));
    // The program's own choice of a text module is what must not be asked: the picker is shared
    // by every window of the process, and so by the tests that come after this one.
    int asked = 0;
    WhenShown<TextbausteinDialog>([&asked](TextbausteinDialog& dialog) {
        ++asked;
        dialog.reject();
    });
    const QString street = Shown(QStringLiteral("STRASSE"));
    FieldControl(QStringLiteral("STRASSE"))->Editor()->setFocus();
    Messages().ExpectContaining(RefusalWithPathText(text::MemoUnreadableNoChange, memo));
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), street);
    EXPECT_NE(Doc().EditState(), FensterDoc::State::Edit);
}

// One rule for a record with a memo that cannot be read, whichever it is: also a change that
// would keep that memo as it is (a keyword while only a later memo is lost) is refused, as the
// opening message says, and nothing is written.
TEST_F(AddressWindow, ARecordWithOneUnreadableMemoTakesNoChangeAtAll)
{
    const QString path = WriteSample(10);
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    ASSERT_TRUE(Start({path}));
    dbase::Table& table = Doc().Table()->Table();
    const int keywords = *table.FieldIndex(SystemFields::kKeywords);
    int number = 0;
    std::uint64_t cut = 0;
    for (std::uint32_t recNo = 1; recNo <= table.RecCount() && !number; ++recNo) {
        ASSERT_FALSE(table.Go(recNo));
        const auto own = table.Record().MemoBlock(keywords);
        for (const char* other : {SystemFields::kNotes, SystemFields::kEntries}) {
            const auto block = table.Record().MemoBlock(*table.FieldIndex(other));
            if (own && block && *block > *own + 1) {
                number = Doc().Table()->CurrentNumber();
                cut = *block;
                break;
            }
        }
    }
    ASSERT_NE(number, 0);
    Stop();
    ASSERT_TRUE(QFile::resize(memo, qint64(cut) * 512));
    Messages().ExpectContaining(text::MemoFileIncomplete.Str());
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().ShowAddress(number));
    EXPECT_TRUE(Messages().Done());
    dbase::Table& cutTable = Doc().Table()->Table();
    ASSERT_TRUE(cutTable.Record().ReadStoredMemo(keywords));
    ASSERT_TRUE(UnreadableMemo(cutTable.Record()));
    QFile read(path);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray before = read.readAll();
    read.close();

    auto* bar = Doc().Frame().findChild<StichwortFenster*>();
    ASSERT_TRUE(bar);
    Messages().ExpectContaining(RefusalWithPathText(text::MemoUnreadableNoChange, memo));
    EXPECT_FALSE(bar->Apply({.keywords = {QStringLiteral("Kunde")}}, false));
    EXPECT_TRUE(Messages().Done());
    Stop();
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), before);
}

// A record whose keywords read while its notes do not (their block lies past the memo file's
// end) renames no keyword in place: the bar's editor does not open, and the refusal is said once.
TEST_F(AddressWindow, AKeywordOfARecordWhoseNotesCannotBeReadIsNotRenamedInPlace)
{
    const QString path = WriteSample(30);
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    ASSERT_TRUE(Start({path}));
    dbase::Table& table = Doc().Table()->Table();
    const int keywords = *table.FieldIndex(SystemFields::kKeywords);
    const dbase::Field notes = table.Fields()[size_t(*table.FieldIndex(SystemFields::kNotes))];
    const qint64 recordLength = table.RecordLength();
    std::uint32_t recNo = 1;
    int number = 0;
    for (; recNo <= table.RecCount() && !number; ++recNo) {
        ASSERT_FALSE(table.Go(recNo));
        if (!Memo2::Parse(cp1252::Decode(table.Record().Memo(keywords))).keywords.IsEmpty())
            number = Doc().Table()->CurrentNumber();
    }
    ASSERT_NE(number, 0);
    --recNo;
    Stop();
    QFile dbf(path);
    ASSERT_TRUE(dbf.open(QIODevice::ReadWrite));
    const QByteArray head = dbf.read(12);
    const qint64 headerLength = quint8(head[8]) | quint8(head[9]) << 8;
    ASSERT_TRUE(dbf.seek(headerLength + (recNo - 1) * recordLength + notes.offset));
    ASSERT_EQ(notes.length, 10);
    ASSERT_EQ(dbf.write(QByteArray::number(999999).rightJustified(10, ' ')), 10);
    dbf.close();

    Messages().ExpectContaining(text::MemoFileUnreadable.Str());
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().ShowAddress(number));
    EXPECT_TRUE(Messages().Done());
    ASSERT_TRUE(UnreadableMemo(Doc().Table()->Record()));
    auto* bar = Doc().Frame().findChild<StichwortFenster*>();
    ASSERT_TRUE(bar);
    EintragsKatalogListe& list = bar->List();
    ASSERT_GT(list.GetItemCount(), 0);
    const QString keyword = list.GetItemText(0, 0);
    Messages().ExpectContaining(RefusalWithPathText(text::MemoUnreadableNoChange, memo));
    list.BeginEdit(0);
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(list.IsEditing());
    list.BeginEdit(0);
    EXPECT_FALSE(list.IsEditing());
    EXPECT_EQ(list.GetItemText(0, 0), keyword);
}

TEST_F(AddressWindow, TypingChangesTheRecordAndRevertGivesItBack)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const QString before = Shown(QStringLiteral("STRASSE"));
    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 1"));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::Change);
    ASSERT_TRUE(Trigger(command::RevertRecord));
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), before);

    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 1"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Pane(0), text::RecordChanged.Str());
    const int number = Doc().CurrentNumber();
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_NE(Doc().CurrentNumber(), number);
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(Doc().CurrentNumber(), number);
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Entenweg 1");
}

TEST_F(AddressWindow, MovingOnSavesTheEditedRecord)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    const int number = Doc().CurrentNumber();
    Type(QStringLiteral("HANDY"), QStringLiteral("030 5550000"));
    ASSERT_TRUE(Trigger(command::NextRecord));
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(Doc().CurrentNumber(), number);
    EXPECT_EQ(Shown(QStringLiteral("HANDY")), u"030 5550000");
}

TEST_F(AddressWindow, WithConfirmationMovingOnAsksToSaveDiscardOrStay)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ProgramSettings::Current().confirmSave = true;
    const int number = Doc().CurrentNumber();
    const QString before = Shown(QStringLiteral("HANDY"));
    struct Case
    {
        Answer answer;
        bool moved;
        const char16_t* kept;
    } cases[] = {
        {Answer::Cancel, false, nullptr},
        {Answer::No, true, nullptr},
        {Answer::Yes, true, u"030 3"},
    };
    int typed = 0;
    for (const Case& c : cases) {
        const QString text = QStringLiteral("030 %1").arg(++typed);
        Type(QStringLiteral("HANDY"), text);
        Messages().Expect(text::SaveChanges, c.answer);
        ASSERT_TRUE(Trigger(command::NextRecord));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Doc().CurrentNumber() != number, c.moved);
        if (!c.moved) {
            EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
            EXPECT_EQ(Shown(QStringLiteral("HANDY")), text);
            ASSERT_TRUE(Trigger(command::RevertRecord));
            continue;
        }
        ASSERT_TRUE(Trigger(command::PreviousRecord));
        EXPECT_EQ(Doc().CurrentNumber(), number);
        EXPECT_EQ(Shown(QStringLiteral("HANDY")), c.kept ? QString::fromUtf16(c.kept) : before);
    }
    ProgramSettings::Current().confirmSave = false;
}

TEST_F(AddressWindow, AnEmptyFileOpensForANewRecordAndKeepsTheFirstOne)
{
    const QString path = WriteSample(0);
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Doc().OperationMode(), FensterDoc::Mode::New);
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Erster"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Doc().CurrentNumber(), 1);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Erster");
}

TEST_F(AddressWindow, ACharacterOutsideTheCodePageIsRefusedWhereItIsTyped)
{
    const QString path = WriteSample(2);
    ASSERT_TRUE(Start({path}));
    Messages().ExpectContaining(QStringLiteral("„Ł“"));
    Type(QStringLiteral("VORNAME"), QStringLiteral("Łukasz"));
    EXPECT_EQ(Shown(QStringLiteral("VORNAME")), u"ukasz");
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Pane(0), text::RecordChanged.Str());
}

// A field without a label in front of it is called by its name as German spells it, in the
// selection list's columns and in the messages that name it.
TEST_F(AddressWindow, AFieldWithoutALabelIsCalledByItsGermanName)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(ChangeMask(path, [](std::vector<MaskObject>& objects) {
        std::erase_if(objects, [](const MaskObject& object) {
            return object.kind == MaskKind::Label && object.text.startsWith(u"Straße");
        });
    }));
    ASSERT_TRUE(Start({path}));
    const FensterView& view = Doc().View();
    const auto street = std::find_if(view.Fields().begin(), view.Fields().end(), [](const auto& f) {
        return f.edit->FieldName().trimmed() == u"STRASSE";
    });
    ASSERT_NE(street, view.Fields().end());
    EXPECT_EQ(view.FieldTitle(*street->edit), u"Straße");
}

TEST_F(AddressWindow, ADuplicateIsListedBeforeItIsSavedAndSavedOnlyWhenChosen)
{
    const QString path = WriteSample(12);
    // The surname's control first on the form, which is not the table's order.
    ASSERT_TRUE(ChangeMask(path, [](std::vector<MaskObject>& objects) {
        const auto field = [&](const char* name) {
            return std::find_if(objects.begin(), objects.end(), [&](const MaskObject& object) {
                return object.IsFieldObject() && object.field.trimmed() == QLatin1String(name);
            });
        };
        std::iter_swap(field("FIRMA"), field("NACHNAME"));
    }));
    Settings().SetValue(u"@", u"DubletteKontrolle", 1);
    ASSERT_TRUE(Start({path}));
    const QString last = Shown(QStringLiteral("NACHNAME"));
    const QString first = Shown(QStringLiteral("VORNAME"));
    const QString code = Shown(QStringLiteral("PLZ"));
    const int records = int(Doc().Table()->RecordCount());

    for (const bool save : {false, true}) {
        ASSERT_TRUE(Trigger(command::NewRecord));
        Type(QStringLiteral("NACHNAME"), last);
        Type(QStringLiteral("VORNAME"), first);
        Type(QStringLiteral("PLZ"), code);
        bool listed = false;
        WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
            listed = list.windowTitle().startsWith(QStringLiteral("Dublette? ("));
            // The first field of the duplicate definition leads the list.
            const QAbstractItemModel* rows = list.findChild<QTableView*>()->model();
            EXPECT_EQ(rows->index(0, 0).data().toString(), last);
            list.done(save ? AdressAuswahlListe::Save : QDialog::Rejected);
        });
        Trigger(command::SaveRecord);
        EXPECT_TRUE(listed);
        EXPECT_EQ(int(Doc().Table()->RecordCount()), records + (save ? 1 : 0));
        EXPECT_EQ(Doc().EditState(), save ? FensterDoc::State::Browse : FensterDoc::State::Edit);
        if (!save) {
            ASSERT_TRUE(Trigger(command::RevertRecord));
        }
    }
}

// A new record given up shows again the record shown before F2, whichever way it is given up
// (after the list of duplicates, after Abbrechen to the question on moving on, with no list at
// all), from either of two records of the same name, in either sort order, with and without a
// search filter.
TEST_F(AddressWindow, AGivenUpNewRecordShowsTheRecordShownBefore)
{
    Settings().SetValue(u"@", u"DubletteKontrolle", 1);
    ASSERT_TRUE(Start({WriteSample(12)}));
    const QString last = Shown(QStringLiteral("NACHNAME"));
    const QString first = Shown(QStringLiteral("VORNAME"));
    const QString code = Shown(QStringLiteral("PLZ"));
    const int original = Doc().CurrentNumber();
    const QString street = Shown(QStringLiteral("STRASSE"));
    const QString number = Shown(QStringLiteral("KUNDENNR"));
    // A second record of the same name and postcode, stored from the list of duplicates, which
    // shows the record duplicated as it is stored, not with the copy's street and number.
    ASSERT_TRUE(Trigger(command::DuplicateRecord));
    Type(QStringLiteral("STRASSE"), QStringLiteral("Uferweg"));
    ASSERT_NE(Shown(QStringLiteral("KUNDENNR")), number);
    QStringList row;
    WhenShown<AdressAuswahlListe>([&row](AdressAuswahlListe& list) {
        const QAbstractItemModel* rows = list.findChild<QTableView*>()->model();
        for (int column = 0; column < rows->columnCount(); ++column)
            row << rows->index(0, column).data().toString();
        list.done(AdressAuswahlListe::Save);
    });
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(row.contains(street)) << row.join(u'|').toStdString();
    EXPECT_TRUE(row.contains(number)) << row.join(u'|').toStdString();
    const int copy = Doc().CurrentNumber();
    ASSERT_NE(copy, original);
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Uferweg");

    enum class Way
    {
        AfterTheList,
        AfterTheQuestion,
        WithoutAList
    };
    const int sorts = int(std::min<qsizetype>(2, Doc().Table()->SortNames().size()));
    for (const bool filtered : {false, true}) {
        if (filtered) {
            FensterRelation::Search search;
            search.filter = QStringLiteral(".NOT.DELETED()");
            ASSERT_FALSE(Doc().Relation().Run(search));
            Doc().ApplyFilter(search, Doc().Relation().Found(), {});
        }
        for (int sort = 0; sort < sorts; ++sort) {
            if (filtered && Doc().Table()->CurrentSort() != Doc().Table()->SortNames()[sort])
                Messages().Expect(text::FoundRecordsResorted);
            Doc().OnSortEntry(sort);
            for (const int shown : {original, copy}) {
                for (const Way way :
                     {Way::AfterTheList, Way::AfterTheQuestion, Way::WithoutAList}) {
                    const std::string what =
                        "filter " + std::to_string(filtered) + ", sort " + std::to_string(sort) +
                        ", from " + std::to_string(shown) + ", way " + std::to_string(int(way));
                    // Moved to as the user moves, which a search filter leaves open.
                    ASSERT_TRUE(Trigger(command::FirstRecord)) << what;
                    for (int step = 0; step < 13 && Doc().CurrentNumber() != shown; ++step)
                        ASSERT_TRUE(Trigger(command::NextRecord)) << what;
                    ASSERT_EQ(Doc().CurrentNumber(), shown) << what;
                    const QString before = Shown(QStringLiteral("STRASSE"));
                    ASSERT_TRUE(Trigger(command::NewRecord)) << what;
                    Type(QStringLiteral("NACHNAME"),
                         way == Way::WithoutAList ? QStringLiteral("Einzig") : last);
                    Type(QStringLiteral("VORNAME"), first);
                    Type(QStringLiteral("PLZ"), code);
                    if (way == Way::AfterTheQuestion) {
                        ProgramSettings::Current().confirmSave = true;
                        Messages().Expect(text::CreateNewRecord, Answer::Cancel);
                        Trigger(command::NextRecord);
                        ProgramSettings::Current().confirmSave = false;
                    }
                    if (way != Way::WithoutAList) {
                        WhenShown<AdressAuswahlListe>(
                            [](AdressAuswahlListe& list) { list.reject(); });
                        Trigger(command::SaveRecord);
                    }
                    EXPECT_TRUE(Messages().Done()) << what;
                    ASSERT_EQ(Doc().EditState(), FensterDoc::State::Edit) << what;
                    ASSERT_TRUE(Trigger(command::RevertRecord)) << what;
                    EXPECT_EQ(Pane(0), text::RecordNotCreated.Str()) << what;
                    EXPECT_EQ(Doc().CurrentNumber(), shown) << what;
                    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), before) << what;
                }
            }
        }
    }
}

// A record changed to match another is saved over itself when the user saves it from the list of
// duplicates, never over the duplicate the list showed last.
TEST_F(AddressWindow, AChangedRecordSavedFromTheListOfDuplicatesIsStoredOverItself)
{
    Settings().SetValue(u"@", u"DubletteKontrolle", 1);
    ASSERT_TRUE(Start({WriteSample(12)}));
    AdressTabelle& table = *Doc().Table();
    const std::uint32_t other = table.RecNo();
    const QString last = Shown(QStringLiteral("NACHNAME"));
    const QString first = Shown(QStringLiteral("VORNAME"));
    const QString code = Shown(QStringLiteral("PLZ"));
    const QString number = Shown(QStringLiteral("KUNDENNR"));
    ASSERT_TRUE(Trigger(command::NextRecord));
    const std::uint32_t changed = table.RecNo();
    ASSERT_NE(changed, other);
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), last);
    Type(QStringLiteral("VORNAME"), first);
    Type(QStringLiteral("PLZ"), code);
    bool listed = false;
    bool numbered = false;
    WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
        // The list reads the duplicate's record to show it, with its customer number, which
        // tells it apart from other records of the same name and place.
        const QAbstractItemModel* rows = list.findChild<QTableView*>()->model();
        listed = !rows->index(0, 0).data().toString().isEmpty();
        for (int column = 0; column < rows->columnCount(); ++column)
            numbered = numbered || CleanAddressNumber(rows->index(0, column).data().toString()) ==
                                       CleanAddressNumber(number);
        list.done(AdressAuswahlListe::Save);
    });
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(listed);
    EXPECT_TRUE(numbered);
    const auto stored = [&](std::uint32_t recNo, const char* field) {
        EXPECT_FALSE(table.GoToRecNo(recNo));
        return cp1252::Decode(table.Record().Text(*table.FieldIndex(QString::fromLatin1(field))))
            .trimmed();
    };
    EXPECT_EQ(stored(changed, "NACHNAME"), last);
    EXPECT_EQ(stored(changed, "VORNAME"), first);
    EXPECT_NE(stored(changed, "KUNDENNR"), stored(other, "KUNDENNR"));
    EXPECT_EQ(CleanAddressNumber(stored(other, "KUNDENNR")), CleanAddressNumber(number));
}

// The list of duplicates shares the room it has beyond its texts among its columns: Straße and
// PLZ keep room beside their texts rather than stand squeezed beside one wide last column.
TEST_F(AddressWindow, TheListOfDuplicatesGivesEveryColumnRoomBesideItsText)
{
    Settings().SetValue(u"@", u"DubletteKontrolle", 1);
    ASSERT_TRUE(Start({WriteSample(12)}));
    const QString last = Shown(QStringLiteral("NACHNAME"));
    const QString first = Shown(QStringLiteral("VORNAME"));
    const QString code = Shown(QStringLiteral("PLZ"));
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), last);
    Type(QStringLiteral("VORNAME"), first);
    Type(QStringLiteral("PLZ"), code);
    QStringList squeezed;
    bool spare = false;
    WhenShown<AdressAuswahlListe>([&](AdressAuswahlListe& list) {
        QApplication::processEvents();
        auto* view = list.findChild<QTableView*>();
        const int columns = view->model()->columnCount();
        const int padding = view->fontMetrics().averageCharWidth();
        int wanted = 0;
        std::vector<int> needs;
        for (int column = 0; column < columns; ++column) {
            needs.push_back(
                std::max(view->horizontalHeader()->sectionSizeHint(column),
                         view->sizeHintForIndex(view->model()->index(0, column)).width()));
            wanted += needs.back() + padding;
        }
        spare = wanted <= view->viewport()->width();
        for (int column = 0; column < columns; ++column)
            if (view->columnWidth(column) < needs[size_t(column)] + padding)
                squeezed << view->model()->headerData(column, Qt::Horizontal).toString();
        list.reject();
    });
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ASSERT_TRUE(spare);
    EXPECT_TRUE(squeezed.isEmpty()) << squeezed.join(u", "_qs).toStdString();
    ASSERT_TRUE(Trigger(command::RevertRecord));
}

// The leading zeros of address numbers, switched on or off in the options, show on the record
// on screen at once, in the form and in the grid; a number being typed stays changed.
TEST_F(AddressWindow, TheLeadingZerosOptionShowsOnTheRecordAtOnce)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_FALSE(ProgramSettings::Current().leadingZeros);
    const QString plain = Shown(QStringLiteral("KUNDENNR"));
    ASSERT_FALSE(plain.isEmpty());
    ASSERT_FALSE(plain.startsWith(u'0'));
    const QString padded = plain.rightJustified(9, u'0');
    const auto switchTo = [&](bool on) {
        WhenShown<Einstellungen>([&](Einstellungen& sheet) {
            sheet.SetCurrentPage(Einstellungen::Bearbeiten);
            for (QCheckBox* box : sheet.findChildren<QCheckBox*>())
                if (box->text() == text::LeadingZeros.Str())
                    box->setChecked(on);
            auto* buttons = sheet.findChild<QDialogButtonBox*>();
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->click();
        });
        ASSERT_TRUE(Trigger(command::Options));
    };
    ASSERT_NO_FATAL_FAILURE(switchTo(true));
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")), padded);
    ASSERT_NO_FATAL_FAILURE(switchTo(false));
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")), plain);

    ASSERT_TRUE(Trigger(command::Table));
    Doc().Grid()->ShowSheet(1);
    const QAbstractItemModel& cells = *Doc().Grid()->model();
    int column = 0;
    while (column < cells.columnCount() &&
           cells.headerData(column, Qt::Horizontal).toString() != u"Kunden-Nr.")
        ++column;
    ASSERT_LT(column, cells.columnCount());
    const int row = Doc().Grid()->CurrentRowIndex();
    ASSERT_NO_FATAL_FAILURE(switchTo(true));
    EXPECT_EQ(cells.index(row, column).data().toString().trimmed(), padded);
    ASSERT_NO_FATAL_FAILURE(switchTo(false));
    EXPECT_EQ(cells.index(row, column).data().toString().trimmed(), plain);
}

TEST_F(AddressWindow, ATakenCustomerNumberIsRefusedOrRenumbered)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    const QString taken = Shown(QStringLiteral("KUNDENNR"));
    const int records = int(Doc().Table()->RecordCount());
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Neumann-Einzig"));
    Type(QStringLiteral("KUNDENNR"), taken);
    Messages().Expect(text::AddressNumberInUse, Answer::Cancel);
    Trigger(command::SaveRecord);
    EXPECT_EQ(int(Doc().Table()->RecordCount()), records);
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")), taken);

    Messages().Expect(text::AddressNumberInUse, Answer::Ok);
    Trigger(command::SaveRecord);
    EXPECT_EQ(int(Doc().Table()->RecordCount()), records + 1);
    EXPECT_NE(Shown(QStringLiteral("KUNDENNR")), taken);
}

TEST_F(AddressWindow, ACustomerNumberOnlyADeletedRecordHeldIsFreeForANewOne)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    const QString freed = Shown(QStringLiteral("KUNDENNR"));
    ASSERT_FALSE(freed.isEmpty());
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    const int records = int(Doc().Table()->RecordCount());
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Nachfolger"));
    Type(QStringLiteral("KUNDENNR"), freed);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_EQ(int(Doc().Table()->RecordCount()), records + 1);
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")), freed);
}

TEST_F(AddressWindow, TheSecondaryAddressTableMustFitItsDescriptionAndGetsItsIndexBack)
{
    const QString path = WriteSample(3);
    const QString secondary = NebenadressTabelle::PathFor(path);
    const QString index = QFileInfo(secondary).path() + QStringLiteral("/Kunden_.mdx");
    ASSERT_TRUE(QFile::remove(index));
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Doc().HasSecondaryAddresses());
    EXPECT_TRUE(QFileInfo::exists(index));
    Stop();

    // A table that lacks a field the mask describes keeps the file shut.
    ASSERT_TRUE(QFile::remove(secondary) && QFile::remove(index));
    ASSERT_TRUE(CreateTable(secondary, {{"NUMER", dbase::FieldType::Character, 8},
                                        {"A_NUMER", dbase::FieldType::Character, 8}}));
    // Told once, for the file named at the start; the file used last, the same, does not stand
    // in for it: the Open dialog asks.
    Messages().Expect(text::SecondaryDescriptionChanged);
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Address).empty());
}

TEST_F(AddressWindow, TheUserFindsTheFileAsHeLeftIt)
{
    const QString path = WriteSample(12);
    ASSERT_TRUE(Start({path}));
    ASSERT_FALSE(Doc().Table()->CurrentSort().isEmpty());
    ASSERT_TRUE(Doc().GoToRecord(7, true));
    Doc().ShowRecord(true);
    Doc().View().ShowCard(1);
    const QString user = Session::Current().UserName();
    Stop();
    const QString sort = Settings().String(user, path).section(u',', 0, 0);
    EXPECT_EQ(Settings().String(user, path), sort + QStringLiteral(",7"));
    EXPECT_EQ(sort, sort.toUpper()); // the tag's name
    EXPECT_EQ(Settings().Int(user, path + QStringLiteral(":Karte"), 0), 1);

    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Doc().CurrentNumber(), 7);
    EXPECT_EQ(Doc().View().CurrentCard(), 1);
    EXPECT_EQ(Pane(0), text::SelectedRecordShown.Str());
    Stop();

    // A record deleted meanwhile: the first by number, whatever the order; a card that is gone:
    // the first card.
    Settings settings;
    settings.SetValue(user, path, sort + QStringLiteral(",99"));
    settings.SetValue(user, path + QStringLiteral(":Karte"), 9);
    settings.Sync();
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(Doc().CurrentNumber(), 1);
    EXPECT_EQ(Doc().Table()->CurrentSort().toUpper(), sort);
    EXPECT_EQ(Doc().View().CurrentCard(), 0);
    EXPECT_EQ(Pane(0), text::FirstRecord.Str());
}

// A form wider than its window scrolls, but a field that takes the focus on another card, or
// on a record gone to, shows with its label and the card tabs from the form's left edge.
TEST_F(AddressWindow, TheFocusedFieldShowsWithItsLabel)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    FensterView& view = Doc().View();
    auto* area = qobject_cast<QScrollArea*>(view.parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(Doc().Window()->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showNormal();
    sub->resize(view.minimumWidth() / 2 + 400, sub->height());
    QApplication::processEvents();
    QScrollBar* across = area->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    for (const int card : {1, 0}) {
        across->setValue(across->maximum());
        view.ShowCard(card);
        QApplication::processEvents();
        const QRect field = view.FocusedFieldArea();
        ASSERT_FALSE(field.isEmpty()) << card;
        ASSERT_GT(field.width(), view.ShownControl(view.FocusFieldIndex())->width()) << card;
        if (field.right() < area->viewport()->width()) {
            EXPECT_EQ(across->value(), 0) << card;
        } else {
            // The field's start with its label, and all of it where the view has room.
            EXPECT_LE(across->value(), field.left()) << card;
            if (field.width() < area->viewport()->width()) {
                EXPECT_GE(across->value() + area->viewport()->width(), field.right()) << card;
            }
        }
    }

    // A field wider than the form's room, starting near its edge, shows from the edge with the
    // labels and the card tabs: as the window lays out its room (so at its first showing), and
    // when the focus stays on it as a new record is shown.
    const QRect first = view.FocusedFieldArea();
    ASSERT_LT(2 * first.left(), first.width() - 80);
    // The side bars give way to the form as the window narrows: the room is measured again.
    for (int pass = 0; pass < 3; ++pass) {
        sub->resize(sub->width() - area->viewport()->width() + first.width() - 80, sub->height());
        QApplication::processEvents();
    }
    ASSERT_GT(first.width(), area->viewport()->width());
    const struct
    {
        const char* when;
        std::function<void()> run;
    } steps[] = {
        {"the room changes", [&] { sub->resize(sub->width() + 20, sub->height()); }},
        {"a new record", [&] { ASSERT_TRUE(Trigger(command::NewRecord)); }},
    };
    for (const auto& step : steps) {
        across->setValue(across->maximum());
        step.run();
        QApplication::processEvents();
        EXPECT_EQ(view.FocusedFieldArea(), first) << step.when;
        EXPECT_EQ(across->value(), 0) << step.when;
    }
    ASSERT_TRUE(Trigger(command::RevertRecord));
}

TEST_F(AddressWindow, AFileThatCannotBeOpenedSaysWhy)
{
    // A file opened once is the last one, which the start does not try in place of the file
    // named: each failure is told once, and the Open dialog asks.
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    Stop();
    const QString folder = QFileInfo(path).path() + u'/';
    const QString mask = MaskTable::PathFor(path);
    // Each damage of the address table's header first, the path on its own line, then what the
    // file holds, that it stays as it is and what to do.
    const auto damaged = [&](const Text& damage) {
        return FileProblemText(damage.Str(), path, {text::AddressTableDamaged.Str()});
    };
    const auto withoutMemo3 = [&] {
        std::vector<dbase::Field> fields;
        {
            auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
            ASSERT_TRUE(table);
            fields = (*table)->Fields();
        }
        fields.pop_back();
        ASSERT_EQ(fields.back().name, "MEMO2");
        for (const char* file : {"Kunden.tvn", "Kunden.dbt", "Kunden.mdx"})
            ASSERT_TRUE(QFile::remove(folder + QLatin1String(file)));
        ASSERT_TRUE(CreateTable(path, fields));
    };
    // A header whose length disagrees with its descriptors would show and write every field
    // shifted; a field of length 0 leaves no layout at all. Either is refused, the file untouched.
    const auto changeHeader = [&](const std::function<void(QByteArray&)>& change) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.read(512);
        change(bytes);
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    const auto headerLonger = [&] {
        changeHeader([](QByteArray& bytes) {
            const int length = (std::uint8_t(bytes[8]) | std::uint8_t(bytes[9]) << 8) + 64;
            bytes[8] = char(length & 0xFF), bytes[9] = char(length >> 8);
        });
    };
    const auto thirdFieldEmpty = [&] {
        changeHeader([](QByteArray& bytes) { bytes[32 + 2 * 32 + 16] = 0; });
    };
    // A field type none of ours: the header says the file is ours all the same.
    const auto fifthFieldUnknown = [&](bool sixthEmpty) {
        changeHeader([=](QByteArray& bytes) {
            bytes[32 + 4 * 32 + 11] = 'Q';
            if (sixthEmpty)
                bytes[32 + 5 * 32 + 16] = 0;
        });
    };
    const struct
    {
        std::function<void()> damage;
        QString message;
    } cases[] = {
        {[&] { ASSERT_TRUE(QFile::remove(folder + QStringLiteral("Kunden.msk"))); },
         text::MaskFileMissing.Str()},
        {withoutMemo3,
         text::NotATolvarinFile.Str() + path + u'\n' + text::ForeignTableCanBeImported.Str()},
        // Another program's table, without a mask beside it, is told the same way.
        {[&] {
             withoutMemo3();
             ASSERT_TRUE(QFile::remove(folder + QStringLiteral("Kunden.msk")));
         },
         text::NotATolvarinFile.Str() + path + u'\n' + text::ForeignTableCanBeImported.Str()},
        // A damaged header names what to do.
        {headerLonger, damaged(text::TableHeaderLengthWrong)},
        {thirdFieldEmpty, damaged(text::TableFieldLengthWrong)},
        {[&] { fifthFieldUnknown(false); }, damaged(text::TableFieldTypeWrong)},
        {[&] { fifthFieldUnknown(true); }, damaged(text::TableFieldTypeWrong)},
        // First bytes overwritten: beside its mask it is ours, with its header damaged.
        {[&] {
             changeHeader([](QByteArray& bytes) { bytes.replace(0, 12, QByteArray(12, 'X')); });
         },
         damaged(text::TableHeaderUnreadable)},
        // Cut inside its header: the same layout, told as cut short.
        {[&] { ASSERT_TRUE(QFile::resize(path, 20)); }, damaged(text::TableHeaderCut)},
        // Its mask cut inside its header, damaged or empty: the same layout, with the mask's
        // consequences.
        {[&] { ASSERT_TRUE(QFile::resize(mask, 1000)); },
         FileProblemText(text::TableHeaderCut.Str(), mask, {text::MaskTableDamaged.Str()})},
        {[&] { ASSERT_TRUE(QFile::resize(mask, 0)); },
         FileProblemText(text::FileOfNoBytes.Str(), mask, {text::MaskTableDamaged.Str()})},
    };
    const auto bytesOf = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const auto& broken : cases) {
        ASSERT_EQ(WriteSample(3), path);
        broken.damage();
        const QByteArray before = bytesOf();
        Messages().ExpectContaining(broken.message);
        WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
        ASSERT_TRUE(Start({path}));
        EXPECT_TRUE(Messages().Done()) << broken.message.toStdString();
        EXPECT_TRUE(Documents::OfKind(DocumentKind::Address).empty())
            << broken.message.toStdString();
        Stop();
        EXPECT_EQ(bytesOf(), before) << broken.message.toStdString();
    }
}

TEST_F(AddressWindow, ALetterChosenToOpenIsToldToBeNoAddressFile)
{
    // "Datei › Öffnen" opens address files: a letter chosen among all files is no table, which
    // is what the user is told, rather than that its mask is missing: with its path and where a
    // letter is opened ("keine DBF-Datei" named neither), called a Briefvorlage, below the path
    // without a blank line.
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString letter = WriteSampleLetter(Folder());
    ASSERT_FALSE(letter.isEmpty());
    ChooseInFileDialog(letter);
    Messages().ExpectContaining(text::NotATolvarinFile.Str() + letter + u'\n' +
                                text::LetterIsOpenedAsALetter.Str());
    ASSERT_TRUE(Trigger(command::OpenFile));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Documents::OfKind(DocumentKind::Address).size(), 1u);
}

TEST_F(AddressWindow, WalkingThroughTheFieldsOfEveryCardChangesNothing)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    FensterView& view = Doc().View();
    for (int card = 0; card < view.CardCount(); ++card) {
        view.ShowCard(card);
        const int fields = int(view.Fields().size());
        for (int step = 0; step <= fields; ++step)
            Press(Qt::Key_Tab);
        EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse) << "card " << card;
    }
    // Switching away from a card whose combo box had the focus is no change either.
    view.ShowCard(0);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
}

TEST_F(AddressWindow, TypingWithoutTheRightToChangeIsRefusedOncePerRecord)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    Rights rights = Session::Current().AllRights();
    rights.reset(size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    const QString street = Shown(QStringLiteral("STRASSE"));

    Messages().Expect(text::NotAllowedToChangeTyped);
    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 1"));
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), street);
    // Further keys on the same record bring no second message and no edit.
    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 2"));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), street);

    ASSERT_TRUE(Trigger(command::NextRecord));
    Messages().Expect(text::NotAllowedToChangeTyped);
    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 3"));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    ASSERT_TRUE(Trigger(command::PreviousRecord));
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), street);
}

// Without the right to change, nothing typed or chosen shows behind the refusal, which is said
// once for the record: not in a form field, not in the notes bar, not in a list box picked with
// the arrow keys, whose pop-up does not open either.
TEST_F(AddressWindow, NothingTypedOrChosenShowsWithoutTheRightToChange)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    Rights rights = Session::Current().AllRights();
    rights.reset(size_t(Right::Change));
    Session::Current().LogIn(Session::Current().UserName(), 1, QString(), {}, rights);
    AuswahlFeld* salutation = SelectorOf(Doc(), QStringLiteral("ANREDE"));
    ASSERT_TRUE(salutation);
    Doc().View().ShowCard(FieldControl(QStringLiteral("ANREDE"))->Card());
    salutation->setFocus();
    const QString chosen = salutation->Text();
    Messages().Expect(text::NotAllowedToChangeTyped).WhileShown([&] {
        EXPECT_EQ(salutation->Text(), chosen);
    });
    const bool last = salutation->currentIndex() + 1 >= salutation->count();
    QTest::keyClick(salutation, last ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_TRUE(Messages().Done());
    QTest::keyClick(salutation, last ? Qt::Key_Home : Qt::Key_End);
    QTest::mouseClick(salutation, Qt::LeftButton);
    EXPECT_FALSE(salutation->view()->isVisible());
    EXPECT_EQ(salutation->Text(), chosen);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);

    ASSERT_TRUE(Trigger(command::NextRecord));
    const QString street = Shown(QStringLiteral("STRASSE"));
    Messages().Expect(text::NotAllowedToChangeTyped).WhileShown([&] {
        EXPECT_EQ(Shown(QStringLiteral("STRASSE")), street);
    });
    Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 1"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), street);

    ASSERT_TRUE(Trigger(command::NextRecord));
    auto* notes = Doc().Frame().findChild<NotizEdit*>();
    ASSERT_TRUE(notes);
    const QString written = notes->toPlainText();
    notes->setFocus();
    Messages().Expect(text::NotAllowedToChangeTyped).WhileShown([&] {
        EXPECT_EQ(notes->toPlainText(), written);
    });
    TypeHere(QStringLiteral("Neu"));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(notes->toPlainText(), written);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
}

// A list box, a combo box and a check box that the mask locks show no new choice behind their
// refusal, which is said for every try, while browsing and while the record is edited; the
// record's other fields take their changes.
TEST_F(AddressWindow, ControlsTheMaskLocksShowNoNewChoiceBehindTheRefusal)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(ChangeMask(path, [](std::vector<MaskObject>& mask) {
        bool owned = false;
        for (MaskObject& object : mask) {
            // Locks hold for everyone but the mask's owner.
            if (object.kind == MaskKind::Card && !owned) {
                object.owner = QStringLiteral("Meier");
                owned = true;
            }
            if (object.field == u"ANREDE" || object.field == u"KATEGORIE" ||
                object.field == u"NEWSLETTER")
                object.access = MaskAccess::ReadOnly;
        }
    }));
    ASSERT_TRUE(Start({path}));
    ASSERT_FALSE(Doc().ProtectionUnlocked());
    AuswahlFeld* salutation = nullptr;
    AuswahlFeld* category = nullptr;
    KontrollFeld* newsletter = nullptr;
    for (const FensterView::Field& field : Doc().View().Fields()) {
        if (field.edit->FieldName() == u"ANREDE")
            salutation = field.selector;
        if (field.edit->FieldName() == u"KATEGORIE")
            category = field.selector;
        if (field.edit->FieldName() == u"NEWSLETTER")
            newsletter = field.checkBox;
    }
    ASSERT_TRUE(salutation && category && newsletter);
    for (const bool editing : {false, true}) {
        SCOPED_TRACE(editing ? "editing" : "browsing");
        if (editing)
            Type(QStringLiteral("STRASSE"), QStringLiteral("Entenweg 1"));
        ASSERT_EQ(Doc().EditState(), editing ? FensterDoc::State::Edit : FensterDoc::State::Browse);

        // Nothing shows another value, not even for a moment.
        const QSignalSpy salutationShown(salutation, &QComboBox::currentTextChanged);
        const QSignalSpy categoryShown(category, &QComboBox::currentTextChanged);
        const QSignalSpy tickShown(newsletter, &QCheckBox::stateChanged);
        Doc().View().ShowCard(FieldControl(QStringLiteral("ANREDE"))->Card());
        salutation->setFocus();
        const QString chosen = salutation->Text();
        const auto salutationKept = [&] { EXPECT_EQ(salutation->Text(), chosen); };
        const bool last = salutation->currentIndex() + 1 >= salutation->count();
        Messages().Expect(text::NotAllowedToChangeTyped).WhileShown(salutationKept);
        QTest::keyClick(salutation, last ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_TRUE(Messages().Done());
        Messages().Expect(text::NotAllowedToChangeTyped).WhileShown([&] {
            EXPECT_FALSE(salutation->view()->isVisible());
        });
        QTest::mouseClick(salutation, Qt::LeftButton);
        EXPECT_TRUE(Messages().Done());
        EXPECT_FALSE(salutation->view()->isVisible());
        salutationKept();

        Doc().View().ShowCard(FieldControl(QStringLiteral("KATEGORIE"))->Card());
        category->lineEdit()->setFocus();
        const QString typed = category->Text();
        Messages().Expect(text::NotAllowedToChangeTyped).WhileShown([&] {
            EXPECT_EQ(category->Text(), typed);
        });
        QTest::keyClick(category->lineEdit(), Qt::Key_X);
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(category->Text(), typed);

        Doc().View().ShowCard(FieldControl(QStringLiteral("NEWSLETTER"))->Card());
        newsletter->setFocus();
        const Qt::CheckState ticked = newsletter->checkState();
        const auto tickKept = [&] { EXPECT_EQ(newsletter->checkState(), ticked); };
        Messages().Expect(text::NotAllowedToChangeTyped).WhileShown(tickKept);
        QTest::keyClick(newsletter, Qt::Key_Space);
        EXPECT_TRUE(Messages().Done());
        Messages().Expect(text::NotAllowedToChangeTyped).WhileShown(tickKept);
        QTest::mouseClick(newsletter, Qt::LeftButton);
        EXPECT_TRUE(Messages().Done());
        Messages().Expect(text::NotAllowedToChangeTyped).WhileShown(tickKept);
        Press(Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(Messages().Done());
        tickKept();
        EXPECT_EQ(salutationShown.count(), 0);
        EXPECT_EQ(categoryShown.count(), 0);
        EXPECT_EQ(tickShown.count(), 0);
        EXPECT_EQ(Doc().EditState(), editing ? FensterDoc::State::Edit : FensterDoc::State::Browse);
    }
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"Entenweg 1");
}

TEST_F(AddressWindow, APictureDroppedOnAPictureFieldIsStoredAtOnceAndShownUnderTheLens)
{
    const QString path = WriteSample(3);
    std::vector<MaskObject> mask = MaskLoader::Load(path).objects;
    MaskObject picture;
    picture.kind = MaskKind::PictureField;
    picture.card = 0;
    picture.field = QStringLiteral("FOTO");
    picture.rect = QRect(700, 120, 120, 140);
    mask.push_back(picture);
    ASSERT_TRUE(WriteMaskTable(path, mask));
    const QString file = Folder() + QStringLiteral("/Foto.png");
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(file));

    ASSERT_TRUE(Start({path}));
    const int number = Doc().CurrentNumber();
    const auto drop = [&](const QPoint& at) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Doc().View(), &enter);
        QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&Doc().View(), &event);
    };
    const auto stored = [&] {
        AdressTabelle& table = *Doc().Table();
        EXPECT_TRUE(table.GoToNumber(number));
        const int memo = *table.FieldIndex(QString::fromLatin1(SystemFields::kEntries));
        return Memo3::Parse(cp1252::Decode(table.Record().Memo(memo))).PicturePath(u"FOTO"_qs);
    };
    // Beside the picture field nothing happens.
    drop(QPoint(650, 300));
    EXPECT_EQ(stored(), u"");
    // Another user changed the record after it was shown: only the picture is new, and the
    // other's change stays.
    {
        AdressTabelle::Problem problem{};
        auto other = AdressTabelle::Open(path, mask, problem);
        ASSERT_TRUE(other && other->GoToNumber(number));
        ASSERT_FALSE(other->Record().SetText(*other->FieldIndex(u"FIRMA"_qs), "Fremde Firma"));
        ASSERT_FALSE(other->Table().LockRecord(other->RecNo()));
        ASSERT_FALSE(other->UpdateRecord(u"Nachbar"_qs));
        other->Table().UnlockRecord(other->RecNo());
    }
    drop(QPoint(760, 190));
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
    EXPECT_EQ(stored(), file);
    EXPECT_EQ(Doc().Table()->Record().Text(*Doc().Table()->FieldIndex(u"FIRMA"_qs)),
              "Fremde Firma");
    EXPECT_EQ(Shown(u"FIRMA"_qs), u"Fremde Firma");
    Stop();

    ASSERT_TRUE(Start({path}));
    const auto shown = std::find_if(
        Doc().View().Elements().begin(), Doc().View().Elements().end(),
        [](const MaskenElement& element) { return element.Kind() == MaskKind::PictureField; });
    ASSERT_NE(shown, Doc().View().Elements().end());
    EXPECT_TRUE(shown->HasPicture());
    EXPECT_EQ(shown->PicturePath(), file);

    // Shift and the left button on it hold the lens over the form.
    QTest::mousePress(&Doc().View(), Qt::LeftButton, Qt::ShiftModifier, QPoint(760, 190));
    auto* lens = Doc().View().findChild<LMagnifierWnd*>();
    ASSERT_TRUE(lens);
    EXPECT_TRUE(lens->isVisible());
    QTest::mouseRelease(lens, Qt::LeftButton, Qt::ShiftModifier, QPoint(760, 190));
    EXPECT_FALSE(lens->isVisible());
}

TEST_F(AddressWindow, TheSampleCardsLeaveTheMenusTheirAltKeys)
{
    // Alt with a letter shows the card whose tab has it before the menu bar sees the key, so a
    // tab named like a menu would take that menu's key.
    ASSERT_TRUE(Start({WriteSample(3)}));
    QString menuKeys;
    for (QAction* menu : CMainFrame::Instance()->menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        if (!key.isEmpty())
            menuKeys += QKeySequence(key[0].key()).toString().toUpper();
    }
    ASSERT_TRUE(menuKeys.contains(u'K')) << menuKeys.toStdString();
    for (const KartenReiter& card : Doc().View().Cards()) {
        EXPECT_FALSE(card.GetHotkey().isNull());
        EXPECT_FALSE(menuKeys.contains(card.GetHotkey()))
            << QString(card.GetHotkey()).toStdString();
    }
}

// Alt with a card's letter shows the card and types nothing into the field that then has the
// focus; the next key with Alt, once the card is shown, reaches its box as usual.
TEST_F(AddressWindow, AltWithACardsLetterShowsItAndLeavesTheNextKeysAlone)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterView& view = Doc().View();
    ASSERT_GE(view.CardCount(), 2);
    const QChar hotkey = view.Cards()[1].GetHotkey();
    ASSERT_FALSE(hotkey.isNull());
    view.ShowCard(0);
    QLineEdit* field = nullptr;
    for (QLineEdit* edit : view.findChildren<QLineEdit*>())
        if (!field && edit->isVisible() && !edit->isReadOnly())
            field = edit;
    ASSERT_NE(field, nullptr);
    field->setFocus();
    Press(hotkey.toUpper().unicode(), Qt::AltModifier);
    EXPECT_EQ(view.CurrentCard(), 1);
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);

    struct Box : QWidget
    {
        int presses = 0;
        void keyPressEvent(QKeyEvent*) override { ++presses; }
    } box;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(box.presses, 1);
}

// A damaged index is built anew when the file opens, and the window says so; the records are
// all there in their order.
TEST_F(AddressWindow, ADamagedIndexIsBuiltAnewAndTheUserIsTold)
{
    const QString path = WriteSample(12);
    const QString index = QFileInfo(path).path() + QStringLiteral("/Kunden.mdx");
    {
        QFile file(index);
        ASSERT_TRUE(file.resize(1000));
    }
    Messages().ExpectContaining(IndexRebuiltMessage(path));
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(int(Doc().Table()->RecordCount()), 12);
    ASSERT_TRUE(Doc().GoToRecord(7, true));
    EXPECT_EQ(Doc().Table()->CurrentNumber(), 7);
    EXPECT_GT(QFileInfo(index).size(), 1000);
}

// A file whose memo file is gone names the memo file, not the address file, says what it holds
// and what to do, and opens again once its memo file is back.
TEST_F(AddressWindow, AMissingMemoFileIsNamedInsteadOfTheAddressFile)
{
    const QString path = WriteSample(12);
    const QString memo = QFileInfo(path).path() + QStringLiteral("/Kunden.dbt");
    ASSERT_TRUE(QFile::rename(memo, memo + QStringLiteral(".weg")));
    Messages().ExpectContaining(WithPathAfterFirstSentence(text::MemoFileMissing.Str(), memo));
    // With no window open the program asks for a file.
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(Start({path}));
    EXPECT_FALSE(Documents::FindByPath(DocumentKind::Address, path));
    Stop();
    ASSERT_TRUE(QFile::rename(memo + QStringLiteral(".weg"), memo));
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(int(Doc().Table()->RecordCount()), 12);
}

// When the damaged index cannot be built because another user has the file open, the user is told
// so, and the status bar does not go on saying that the file is being indexed.
TEST_F(AddressWindow, AnIndexThatCannotBeBuiltLeavesNoWordOfIndexingBehind)
{
    const QString path = WriteSample(12);
    {
        QFile file(QFileInfo(path).path() + QStringLiteral("/Kunden.mdx"));
        ASSERT_TRUE(file.resize(1000));
    }
    auto other = dbase::Table::Open(NativePath(path));
    ASSERT_TRUE(other);
    Messages().ExpectContaining(WithPathAfterFirstSentence(text::CannotOpenExclusively, path));
    // With no window open the program asks for a file.
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_TRUE(Start({path}));
    EXPECT_FALSE(Documents::FindByPath(DocumentKind::Address, path));
    EXPECT_NE(CMainFrame::Instance()->Status().Text(0), text::Indexing.Str());
    EXPECT_NE(CMainFrame::Instance()->Status().Text(3), text::StatusIndexing.Str());
}

namespace {

// The index file finds no room on the disk while it lives.
struct FullIndexDisk
{
    FullIndexDisk() { dbase::IndexFile::SetDiskFull(true); }
    ~FullIndexDisk() { dbase::IndexFile::SetDiskFull(false); }
};

} // namespace

// On a disk that takes no index pages: a change of the record shown is stored, its index cycle
// cut off after its mark, so that the index is left to be built anew and waits for room.
void AddressWindow::LeaveTheIndexWaitingForRoom()
{
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Vollmer"));
    int writes = 0;
    dbase::IndexFile::SetWriteGate([&] { return ++writes == 1; });
    Messages().ExpectContaining(text::RecordIndexNotWritten.Str());
    ASSERT_TRUE(Trigger(command::SaveRecord));
    dbase::IndexFile::SetWriteGate({});
    ASSERT_TRUE(Messages().Done());
}

// A disk with room for records but none for the index's rebuild: a changed record is stored and
// the index left to be built; each save after it stores its record too, a new one with the next
// customer number proposed and the next address number, and the room the index needs is said
// once. With room again the index is built with every record.
TEST_F(AddressWindow, WhileTheIndexWaitsForRoomRecordsAreSavedWithTheirNumbers)
{
    const QString path = WriteSample(6);
    qint64 next = 1;
    {
        auto table = dbase::Table::Open(QFile::encodeName(path).toStdString());
        ASSERT_TRUE(table);
        const auto field = (*table)->FieldIndex("KUNDENNR");
        ASSERT_TRUE(field);
        for (std::uint32_t recNo = 1; recNo <= (*table)->RecCount(); ++recNo) {
            ASSERT_FALSE((*table)->Go(recNo));
            next = std::max(
                next, QString::fromStdString((*table)->Record().Text(*field)).toLongLong() + 1);
        }
    }
    ASSERT_TRUE(Start({path}));
    {
        FullIndexDisk full;
        ASSERT_NO_FATAL_FAILURE(LeaveTheIndexWaitingForRoom());
        Messages().ExpectContaining(text::RecordStoredIndexWaits.Str());
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(Trigger(command::NewRecord));
            EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")).toLongLong(), next + round);
            Type(QStringLiteral("NACHNAME"), QStringLiteral("Platzmangel %1").arg(round));
            // A number taken is found among the records as in the index.
            if (round == 1) {
                Type(QStringLiteral("KUNDENNR"), QString::number(next - 1));
                Messages().Expect(text::AddressNumberInUse, Answer::Ok);
            }
            ASSERT_TRUE(Trigger(command::SaveRecord));
            EXPECT_TRUE(Messages().Done()) << round;
            EXPECT_EQ(Doc().CurrentNumber(), 7 + round);
            EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")).toLongLong(), next + round);
            EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
        }
    }
    Stop();

    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(int(Doc().Table()->RecordCount()), 8);
    ASSERT_TRUE(Doc().GoToRecord(8, true));
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Platzmangel 1");
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")).toLongLong(), next + 1);
    ASSERT_TRUE(Trigger(command::NewRecord));
    EXPECT_EQ(Shown(QStringLiteral("KUNDENNR")).toLongLong(), next + 2);
}

// While the index waits for room, the deleted records are read from the records themselves: the
// list to restore from holds them, and the information sheet counts them.
TEST_F(AddressWindow, WhileTheIndexWaitsForRoomDeletedRecordsAreListedAndCounted)
{
    const QString path = WriteSample(6);
    ASSERT_TRUE(Start({path}));
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    ASSERT_TRUE(Messages().Done());
    FullIndexDisk full;
    ASSERT_NO_FATAL_FAILURE(LeaveTheIndexWaitingForRoom());
    AdressTabelle& table = *Doc().Table();
    std::vector<GeloeschterDatensatz> deleted;
    EXPECT_FALSE(ReadDeletedRecords(table, NameFieldsOf(Doc().Mask(), table), deleted));
    EXPECT_EQ(deleted.size(), 1u);
    const DatensatzInfo info = ReadRecordInfo(table);
    EXPECT_FALSE(info.deletedUnread);
    EXPECT_EQ(info.deleted, 1);
}

// While the index waits for room, the deleted records are listed in the order of their numbers,
// as the index lists them, and restoring them stores them, the wait told once and not as a failed
// write; the index built again with room holds them. "Alle" of a command (an assignment, the
// favourites, a fax, an export) says why the file's order cannot be listed.
TEST_F(AddressWindow, WhileTheIndexWaitsForRoomDeletedRecordsAreListedInOrderAndRestored)
{
    const QString path = WriteSample(6);
    std::vector<int> numbers;
    {
        // Records 2 and 3 deleted, with their numbers swapped: record order is not number order.
        auto opened = dbase::Table::Open(QFile::encodeName(path).toStdString());
        ASSERT_TRUE(opened);
        dbase::Table& table = **opened;
        const auto field = table.FieldIndex(SystemFields::kNumber);
        ASSERT_TRUE(field);
        ASSERT_FALSE(table.Go(2));
        const std::string second = table.Record().Text(*field);
        ASSERT_FALSE(table.Go(3));
        const std::string third = table.Record().Text(*field);
        numbers = {std::stoi(second), std::stoi(third)};
        for (const auto& [recNo, number] : {std::pair{2u, third}, std::pair{3u, second}}) {
            ASSERT_FALSE(table.Go(recNo));
            ASSERT_FALSE(table.Record().SetText(*field, number));
            ASSERT_FALSE(table.Change());
            ASSERT_FALSE(table.Delete());
        }
        ASSERT_FALSE(table.Flush());
    }
    ASSERT_TRUE(Start({path}));
    {
        FullIndexDisk full;
        ASSERT_NO_FATAL_FAILURE(LeaveTheIndexWaitingForRoom());
        Messages().ExpectContaining(text::IndexOrderWaits.Str());
        EXPECT_FALSE(RangeOf(Doc(), Datenbereich::Alle));
        EXPECT_TRUE(Messages().Done());

        AdressTabelle& table = *Doc().Table();
        std::vector<GeloeschterDatensatz> deleted;
        ASSERT_FALSE(ReadDeletedRecords(table, NameFieldsOf(Doc().Mask(), table), deleted));
        ASSERT_EQ(deleted.size(), 2u);
        EXPECT_EQ(deleted[0].recNo, 3u);
        EXPECT_EQ(deleted[1].recNo, 2u);
        Messages().ExpectContaining(text::RecordStoredIndexWaits.Str());
        const RunOutcome restored = RestoreDeletedRecords(table, {3, 2}, false, {});
        EXPECT_TRUE(restored.Complete());
        EXPECT_EQ(restored.done, 2);
        EXPECT_TRUE(Messages().Done());
    }
    Stop();

    ASSERT_TRUE(Start({path}));
    AdressTabelle& table = *Doc().Table();
    for (const int number : numbers) {
        ASSERT_TRUE(table.GoToNumber(number)) << number;
        EXPECT_FALSE(table.Table().Record().Deleted()) << number;
    }
}

// While the index waits for room, a change of a record shown, its notes too, is stored and the
// form goes on showing it, and an address asked for by its number is shown; the wait is told
// once. Moving and searching in the file's order say why they cannot, and so does a delete; the
// record stays. With room again all works, the changes kept.
TEST_F(AddressWindow, WhileTheIndexWaitsForRoomChangesAreSavedAndMovesSayWhyTheyCannot)
{
    const QString path = WriteSample(6);
    ASSERT_TRUE(Start({path}));
    const int first = Doc().CurrentNumber();
    ASSERT_TRUE(Trigger(command::NextRecord));
    const int number = Doc().CurrentNumber();
    auto* notes = Doc().Frame().findChild<NotizFenster*>();
    ASSERT_TRUE(notes);
    auto* noteEdit = notes->findChild<NotizEdit*>();
    ASSERT_TRUE(noteEdit);
    auto* keywords = Doc().Frame().findChild<StichwortFenster*>();
    ASSERT_TRUE(keywords);
    // The index file on a line of its own, as every message about a file.
    const QString orderWaits = text::IndexOrderWaits.Str() + u'\n' +
                               QDir::toNativeSeparators(QFile::decodeName(
                                   dbase::CompanionPath(NativePath(path), "MDX").c_str())) +
                               u'\n';
    {
        FullIndexDisk full;
        ASSERT_NO_FATAL_FAILURE(LeaveTheIndexWaitingForRoom());
        for (const QString& name : {QStringLiteral("Zweitens"), QStringLiteral("Drittens")}) {
            ASSERT_TRUE(Trigger(command::ChangeRecord));
            Type(QStringLiteral("NACHNAME"), name);
            noteEdit->moveCursor(QTextCursor::End);
            ASSERT_TRUE(noteEdit->InsertText(u" Notiz "_qs + name));
            // The file on a line of its own, as every message about a file.
            if (name == u"Zweitens")
                Messages().ExpectContaining(text::RecordStoredIndexWaits.Str() + u'\n' +
                                            QDir::toNativeSeparators(path) + u'\n' +
                                            text::IndexWaitsForRoom.Str().left(40));
            ASSERT_TRUE(Trigger(command::SaveRecord));
            ASSERT_TRUE(Messages().Done()) << name.toStdString();
            EXPECT_EQ(Doc().EditState(), FensterDoc::State::Browse);
            EXPECT_EQ(Doc().CurrentNumber(), number);
            EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), name);
            EXPECT_TRUE(noteEdit->toPlainText().endsWith(u"Notiz "_qs + name));
            // A keyword added between two saves is stored as well; that its catalogue (another
            // file) was written does not have the wait told again.
            if (name == u"Zweitens") {
                ASSERT_TRUE(keywords->Apply({.keywords = {QStringLiteral("Platzmangel")}}, true));
                ASSERT_TRUE(Messages().Done());
            }
        }
        for (const Command* move : {&command::NextRecord, &command::FirstRecord, &command::Table,
                                    &command::FindDuplicates}) {
            Messages().ExpectContaining(orderWaits);
            ASSERT_TRUE(Trigger(*move));
            ASSERT_TRUE(Messages().Done()) << move->id;
            EXPECT_FALSE(Doc().InTableMode());
            EXPECT_EQ(Doc().CurrentNumber(), number);
            EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Drittens");
        }
        // An address asked for by its number ("Gehe zu") is found among the records.
        ASSERT_TRUE(Doc().ShowAddress(first));
        EXPECT_EQ(Doc().CurrentNumber(), first);
        ASSERT_TRUE(Doc().ShowAddress(number));
        EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Drittens");
        // The record that would follow a deleted one cannot be found: the delete is refused
        // before it is asked for.
        Messages().ExpectContaining(text::DeleteWaitsForIndex.Str() + u'\n' +
                                    orderWaits.section(u'\n', 1, 1) + u'\n' +
                                    text::IndexWaitsForRoom.Str().left(40));
        ASSERT_TRUE(Trigger(command::DeleteRecord));
        ASSERT_TRUE(Messages().Done());
        EXPECT_EQ(Doc().CurrentNumber(), number);
        EXPECT_FALSE(Doc().Table()->Record().Deleted());
        // A search typed into a quick-search field, and the quick-search dialog.
        Type(QStringLiteral("NACHNAME"), QStringLiteral("Zwie"));
        Messages().ExpectContaining(orderWaits);
        Press(Qt::Key_Tab);
        ASSERT_TRUE(Messages().Done());
        EXPECT_FALSE(Doc().InTypedSearch());
        EXPECT_EQ(Doc().CurrentNumber(), number);
        EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Drittens");
        bool asked = false;
        WhenShown<SchnellsucheDialog>([&](SchnellsucheDialog& dialog) {
            dialog.findChild<QComboBox*>()->setCurrentText(QStringLiteral("Dr"));
            Messages().ExpectContaining(orderWaits);
            dialog.accept();
            asked = Messages().Done();
            dialog.reject();
        });
        ASSERT_TRUE(Trigger(command::QuickSearch));
        EXPECT_TRUE(asked);
        EXPECT_EQ(Doc().CurrentNumber(), number);
    }
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_NE(Doc().CurrentNumber(), number);
    Stop();
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().GoToRecord(number, true));
    Doc().ShowRecord(true);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Drittens");
    EXPECT_TRUE(cp1252::Decode(Doc().Table()->Record().Memo(
                                   *Doc().Table()->FieldIndex(QStringLiteral("MEMO1"))))
                    .endsWith(u"Notiz Drittens"));
    EXPECT_TRUE(keywords = Doc().Frame().findChild<StichwortFenster*>());
    EXPECT_TRUE(keywords && keywords->Keywords().Contains(QStringLiteral("Platzmangel")));
}

// Maximising and restoring a window, or minimising it and bringing it back, leaves the focus in
// the field the user was typing in, with the caret where it stood and nothing selected: the next
// key goes on typing instead of replacing a neighbour's text.
TEST_F(AddressWindow, MaximiseAndRestoreKeepTheFocusAndCaret)
{
    ASSERT_TRUE(Start({WriteSample(3), WriteSample(3)}));
    auto* sub = qobject_cast<QMdiSubWindow*>(Doc().Window()->parentWidget());
    ASSERT_NE(sub, nullptr);
    const auto lineOf = [this](const QString& field) -> QLineEdit* {
        for (const FensterView::Field& entry : Doc().View().Fields()) {
            if (entry.edit && entry.edit->FieldName() == field)
                return qobject_cast<QLineEdit*>(entry.edit->Editor());
        }
        return nullptr;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"maximise, restore",
         [sub] {
             sub->showMaximized();
             QTest::qWait(20);
             sub->showNormal();
         }},
        {"minimise, restore",
         [sub] {
             sub->showMinimized();
             QTest::qWait(20);
             sub->showNormal();
             CMainFrame::Instance()->WindowArea().setActiveSubWindow(sub);
         }},
        {"another window in front, then this one",
         [sub] {
             QMdiArea& area = CMainFrame::Instance()->WindowArea();
             for (QMdiSubWindow* other : area.subWindowList()) {
                 if (other != sub)
                     area.setActiveSubWindow(other);
             }
             QTest::qWait(20);
             area.setActiveSubWindow(sub);
         }},
        {"cascaded", [this] { Trigger(command::Cascade); }},
        {"tiled, maximise, restore",
         [this, sub] {
             Trigger(command::TileVertically);
             QTest::qWait(20);
             sub->showMaximized();
             QTest::qWait(20);
             sub->showNormal();
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        CMainFrame::Instance()->WindowArea().setActiveSubWindow(sub);
        QLineEdit* line = lineOf(QStringLiteral("NACHNAME"));
        ASSERT_NE(line, nullptr);
        ASSERT_GE(line->text().size(), 2);
        line->setFocus(Qt::MouseFocusReason);
        line->setCursorPosition(2);
        QApplication::processEvents();
        change();
        QTest::qWait(40);
        EXPECT_EQ(Focused(), u"NACHNAME");
        EXPECT_EQ(QApplication::focusWidget(), line)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "");
        EXPECT_EQ(line->cursorPosition(), 2);
        EXPECT_FALSE(line->hasSelectedText());
        for (QLineEdit* other : Doc().Window()->findChildren<QLineEdit*>())
            EXPECT_FALSE(other->hasSelectedText()) << other->text().toStdString();
    }
}

// An address table of no bytes, with its mask or without (a .dbf opened as it is), gave 20114 and
// the path alone: the reason follows, as for an empty mask; beside its mask, the file is the
// program's own, and the backup advice follows too.
TEST_F(AddressWindow, AnEmptyAddressTableSaysItIsEmpty)
{
    const QString path = WriteSample(2);
    ASSERT_TRUE(Start({}));
    const QString dbf = QFileInfo(path).absolutePath() + u"/Fremd.dbf"_qs;
    for (const QString& empty : {path, dbf}) {
        SCOPED_TRACE(empty.toStdString());
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.close();
        const QString told = empty == path ? FileProblemText(text::FileOfNoBytes.Str(), path,
                                                             {text::AddressTableDamaged.Str()})
                                           : text::FileCannotBeOpened.Str() + empty + u'\n' +
                                                 text::FileOfNoBytes.Str();
        Messages().ExpectContaining(told);
        EXPECT_FALSE(FensterDoc::OpenInWindow(empty));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().text, told);
    }
}

// A record changed in the form after another program cut the file short before it: the save
// said only "Fehler beim Schreiben des Datensatzes!". It says that the file lost the record and
// what to do, writes nothing, and the form keeps the input.
TEST_F(AddressWindow, ARecordSavedAfterAnotherProgramReplacedTheFileIsRefusedWithWhatToDo)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().GoToRecord(2, true));
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Geändert"));
    // Another program puts a copy in the file's place, as a restore from a backup does.
    const QString copy = path + u".kopie"_qs;
    ASSERT_TRUE(QFile::copy(path, copy));
    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()),
              0);
    const QByteArray before = FileContents(path);
    Messages().ExpectContaining(text::FileReplacedMeanwhile.Str() + path);
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Geändert");
    EXPECT_EQ(FileContents(path), before);
    // Closed, the window tries once more to keep the input, and says so again.
    Messages().ExpectContaining(text::FileReplacedMeanwhile.Str() + path);
}

TEST_F(AddressWindow, ARecordTheFileLostMeanwhileIsNotSavedAndSaysWhy)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Doc().GoToRecord(3, true));
    ASSERT_TRUE(Trigger(command::ChangeRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Geändert"));
    const int recordLength = Doc().Table()->Table().RecordLength();
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - recordLength / 2));
    const qint64 cut = QFileInfo(path).size();
    Messages().ExpectContaining(text::RecordLostMeanwhile.Str() + path);
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Geändert");
    EXPECT_EQ(QFileInfo(path).size(), cut);
    // Closed, the window tries once more to keep the input, and says so again.
    Messages().ExpectContaining(text::RecordLostMeanwhile.Str() + path);
}
