// The whole-file work from the address window's menus, as a user goes through it on the sample.
#include "addressfile/AdressTabelle.h"
#include "addressfile/TableHelpers.h"
#include "addressfile/keywords/StichwortKatalog.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/passwords/DateiPasswortDialog.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/mask/MaskLoader.h"
#include "addresswindow/table/FensterTabelle.h"
#include "filework/DateiEigenschaftenDialog.h"
#include "filework/DatensatzWiederherstellenDialog.h"
#include "filework/RecordTransfer.h"
#include "foundation/FileHelpers.h"
#include "foundation/Numbers.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/filedialogs/LFileDialog.h"
#include "platform/DiskSpace.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileDialogs.h"
#include "resources/texts/FileWork.h"
#include "resources/texts/Table.h"
#include "shell/ProgramSettings.h"
#include "shell/commands/CommandRouter.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/keywords/StichwortFenster.h"
#include "sidewindows/secondary/NebenadressTransfer.h"
#include "support/DiskRoom.h"
#include "support/FileChoice.h"
#include "support/ModalDriver.h"
#include "support/ProtectedMask.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <map>

namespace {

void AcceptRange()
{
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) { dialog.accept(); });
}

} // namespace

using FileWorkWindow = AppFixture;

TEST_F(FileWorkWindow, CopyPasteAndCutKeepThePreviousCutUntilConfirmed)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(5)}));
    const QString name = Shown(QStringLiteral("NACHNAME"));
    ASSERT_TRUE(Trigger(command::CopyRecord));
    const QByteArray copied = FileContents(TransferFilePath());
    ASSERT_TRUE(copied.startsWith("A\x1b"));
    ASSERT_TRUE(Trigger(command::PasteRecord));
    EXPECT_EQ(Doc().CurrentNumber(), 6);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), name);

    Messages().Expect(text::CutCurrentRecordQuestion, Answer::Cancel);
    ASSERT_TRUE(Trigger(command::CutRecord));
    EXPECT_EQ(FileContents(TransferFilePath()), copied);
    EXPECT_EQ(Doc().CurrentNumber(), 6);

    Messages().Expect(text::CutCurrentRecordQuestion, Answer::Ok);
    ASSERT_TRUE(Trigger(command::CutRecord));
    EXPECT_EQ(Doc().Table()->RecordCount(), 6u);
    EXPECT_NE(Doc().CurrentNumber(), 6);
    ASSERT_TRUE(Trigger(command::PasteRecord)); // one record: no question
    // The highest live number was 5: the cut record comes back as number 6 again.
    EXPECT_EQ(Doc().CurrentNumber(), 6);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), name);
}

TEST_F(FileWorkWindow, DeletedRecordComesBackAndTheSheetCountsIt)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    const int number = Doc().CurrentNumber();
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    EXPECT_NE(Doc().CurrentNumber(), number);

    QString deletedCount;
    bool pathShown = false;
    const QString path = QDir::toNativeSeparators(QFileInfo(Doc().Path()).absoluteFilePath());
    WhenShown<DateiEigenschaftenDialog>([&](DateiEigenschaftenDialog& sheet) {
        const auto labels = sheet.Pages()->widget(0)->findChildren<QLabel*>();
        for (QLabel* label : labels)
            if (label->text() == u"1")
                deletedCount = label->text();
        // The path as it is, never upper-cased.
        for (auto* name : sheet.findChildren<LEllipsisLabel*>())
            pathShown = pathShown || name->Text().trimmed() == path;
        sheet.reject();
    });
    ASSERT_TRUE(Trigger(command::Properties));
    EXPECT_EQ(deletedCount, u"1");
    EXPECT_TRUE(pathShown) << path.toStdString();

    // On a full disk the list still opens: its OK says the room, and the dialog stays open.
    {
        disk::SetFreeBytes(0);
        const auto restoreRoom = qScopeGuard([] { disk::SetFreeBytes(std::nullopt); });
        bool stayed = false;
        WhenShown<DatensatzWiederherstellenDialog>([&](DatensatzWiederherstellenDialog& dialog) {
            auto* list = dialog.findChild<QTreeWidget*>();
            ASSERT_EQ(list->topLevelItemCount(), 1);
            list->topLevelItem(0)->setSelected(true);
            dialog.accept();
            stayed = dialog.isVisible();
            dialog.reject();
        });
        Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs + path + u'\n' +
                                    IndexRoomText(text::RoomNeededAndFree, 12400, 0) +
                                    u" Die Datei wurde nicht verändert. Bitte löschen Sie die "
                                    u"unnötigen Dateien und klicken Sie dann erneut auf "
                                    u"„Wiederherstellen“."_qs);
        Trigger(command::RestoreRecords);
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(stayed);
    }
    WhenShown<DatensatzWiederherstellenDialog>([](DatensatzWiederherstellenDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>();
        ASSERT_EQ(list->topLevelItemCount(), 1);
        list->topLevelItem(0)->setSelected(true);
        dialog.accept();
    });
    Messages().Expect(text::ReallyRestore, Answer::Yes);
    Messages().ExpectContaining(text::OneRecordRestored.Str());
    ASSERT_TRUE(Trigger(command::RestoreRecords));
    Messages().Expect(text::NoDeletedRecords);
    ASSERT_TRUE(Trigger(command::RestoreRecords));
}

// A deleted record's customer number that another record holds meanwhile (given it by another
// user) is not given back twice: the restored record gets the field's next free number, and the
// closing message says which, naming the field by its label.
TEST_F(FileWorkWindow, ARestoredRecordNeverSharesItsCustomerNumber)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    ProgramSettings::Current().leadingZeros = true;
    AdressTabelle& table = *Doc().Table();
    const int field = *table.FieldIndex(u"KUNDENNR"_qs);
    const auto customer = [&](std::uint32_t recNo) {
        EXPECT_FALSE(table.GoToRecNo(recNo));
        return QString::fromStdString(table.Record().Text(field)).trimmed();
    };
    const QString number = customer(1);
    qint64 highest = 0;
    for (std::uint32_t recNo = 1; recNo <= 5; ++recNo)
        highest = std::max(highest, customer(recNo).toLongLong());
    ASSERT_FALSE(table.GoToRecNo(1));
    ASSERT_FALSE(table.DeleteRecord(u"Löscher"_qs));
    ASSERT_FALSE(table.GoToRecNo(3));
    ASSERT_FALSE(table.Record().SetText(field, number.toStdString()));
    ASSERT_FALSE(table.Table().Change());

    WhenShown<DatensatzWiederherstellenDialog>([](DatensatzWiederherstellenDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>();
        ASSERT_EQ(list->topLevelItemCount(), 1);
        list->topLevelItem(0)->setSelected(true);
        dialog.accept();
    });
    const QString next = QStringLiteral("%1").arg(highest + 1, 9, 10, QChar(u'0'));
    Messages().Expect(text::ReallyRestore, Answer::Yes);
    Messages().ExpectContaining(text::OneRecordRestored.Str().trimmed() + u'\n' +
                                text::OneRestoredRenumbered.Str().mid(1).section(u'%', 0, 0));
    ASSERT_TRUE(Trigger(command::RestoreRecords));
    EXPECT_EQ(customer(3), number);
    EXPECT_EQ(customer(1), next);
    const Message& shown = Messages().Shown().back();
    EXPECT_TRUE(shown.text.contains(number) && shown.text.contains(next))
        << shown.text.toStdString();
    // The field is named as the form labels it, not by its stored name.
    EXPECT_TRUE(shown.text.contains(u"„Kundennummer“"_qs)) << shown.text.toStdString();
}

// A list longer than the window scrolls only up and down: its columns share the width beside
// the scroll bar, on the first opening and on the next, and so do widths the user set.
TEST_F(FileWorkWindow, TheRestoreListScrollsNoWaySideways)
{
    ASSERT_TRUE(Start({WriteSample(40)}));
    AdressTabelle& table = *Doc().Table();
    for (std::uint32_t recNo = 1; recNo <= 30; ++recNo) {
        ASSERT_FALSE(table.GoToRecNo(recNo));
        ASSERT_FALSE(table.DeleteRecord(u"Löscher"_qs));
    }
    // The second opening follows the widths the user gave at the first.
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        bool upAndDown = false, sideways = true;
        WhenShown<DatensatzWiederherstellenDialog>([&](DatensatzWiederherstellenDialog& dialog) {
            QApplication::processEvents();
            auto* list = dialog.findChild<QTreeWidget*>();
            upAndDown = list->verticalScrollBar()->isVisible();
            sideways = list->horizontalScrollBar()->isVisible();
            if (opening == 1)
                list->header()->resizeSection(1, list->header()->sectionSize(1) + 20);
            dialog.reject();
        });
        ASSERT_TRUE(Trigger(command::RestoreRecords));
        EXPECT_TRUE(upAndDown);
        EXPECT_FALSE(sideways);
    }
}

// Speichern als that the disk stops names the file the user chose, never the one built beside
// it, and says that the source is unchanged, the partial file gone and an older one kept.
TEST_F(FileWorkWindow, ASaveAsStoppedByAFullDiskNamesTheChosenFile)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(200)}));
    const QString target = Folder() + QStringLiteral("/Auszug.tvn");
    ChooseInFileDialog(target);
    AcceptRange();
    Messages().ExpectContaining(text::FileCreated.Str());
    ASSERT_TRUE(Trigger(command::SaveRecordsAs));
    const QByteArray older = FileContents(target);
    const QDir folder(Folder());
    const QStringList filesBefore = folder.entryList(QDir::Files, QDir::Name);
    ChooseInFileDialog(target, true);
    AcceptRange();
    Messages().ExpectContaining(u"Fehler beim Schreiben des Datensatzes!\n"_qs +
                                QDir::toNativeSeparators(target) + u'\n');
    Messages().ExpectContaining(text::ActionCancelled.Str());
    {
        DiskRoom room(rlim_t(24 * 1024));
        Trigger(command::SaveRecordsAs);
    }
    ASSERT_TRUE(Messages().Done());
    const Message& failed = Messages().Shown().end()[-2];
    EXPECT_TRUE(failed.text.contains(text::NewFileRemovedSourceKept.Str() + u' ' +
                                     text::OlderFileKept.Str()))
        << failed.text.toStdString();
    EXPECT_EQ(failed.icon, Icon::Warning);
    EXPECT_EQ(FileContents(target), older);
    EXPECT_EQ(folder.entryList(QDir::Files, QDir::Name), filesBefore);
}

TEST_F(FileWorkWindow, SavedFileTakesTheMergeOfTheSample)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(4)}));
    const QString target = Folder() + QStringLiteral("/Auszug.tvn");
    ChooseInFileDialog(target);
    AcceptRange();
    // One blank between the sentences.
    Messages().ExpectContaining(
        QStringLiteral("Datei erfolgreich erzeugt. Es wurden 4 Datensätze gespeichert."));
    ASSERT_TRUE(Trigger(command::SaveRecordsAs));
    // The secondary addresses went along, and the keywords' catalogue and the mask beside them.
    const auto secondaries = [](const QString& file) {
        auto table = NebenadressTabelle::Open(file);
        return table ? table->Table().RecCount() : 0u;
    };
    const std::uint32_t sourceSecondaries = secondaries(Doc().Path());
    ASSERT_GT(sourceSecondaries, 0u);
    EXPECT_EQ(secondaries(target), sourceSecondaries);
    EXPECT_TRUE(QFileInfo::exists(MaskTable::PathFor(target)));

    ChooseInFileDialog(target);
    AcceptRange();
    Messages().ExpectContaining(QStringLiteral(
        "Zusammenführung erfolgreich abgeschlossen. Es wurden 4 Datensätze eingefügt."));
    ASSERT_TRUE(Trigger(command::MergeFiles));
    EXPECT_EQ(secondaries(target), 2 * sourceSecondaries);

    // The window's own file is no target.
    ChooseInFileDialog(Doc().Path());
    Messages().Expect(text::MergeSourceIsTarget);
    ASSERT_TRUE(Trigger(command::MergeFiles));
}

// A target needs as much room free as it is large: a merge refused for less says how much is
// needed and how much is free, so that the user knows what to make room for, and that the
// target was not changed (the check comes before anything is written). So does Speichern als.
TEST_F(FileWorkWindow, MergeWithoutRoomSaysTheRoomNeededAndFreeAndWhatStays)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(80)}));
    const QString target = Folder() + QStringLiteral("/Auszug.tvn");
    ChooseInFileDialog(target);
    AcceptRange();
    Messages().ExpectContaining(text::FileCreated.Str());
    ASSERT_TRUE(Trigger(command::SaveRecordsAs));
    // A target whose index is still to be built says the room that needs, and what is free.
    disk::SetFreeBytes(QFileInfo(target).size() / 2);
    ChooseInFileDialog(target);
    Messages().ExpectContaining(QDir::toNativeSeparators(target));
    ASSERT_TRUE(Trigger(command::MergeFiles));
    disk::SetFreeBytes(std::nullopt);
    ASSERT_TRUE(Messages().Done());
    EXPECT_TRUE(Messages().Shown().back().text.contains(u", frei sind "_qs))
        << Messages().Shown().back().text.toStdString();

    // Opened once, the target has its index and needs no room to build it.
    {
        AdressTabelle::Problem problem{};
        ASSERT_TRUE(AdressTabelle::Open(target, MaskLoader::Load(target).objects, problem));
    }
    const qint64 length = QFileInfo(target).size();
    // Enough for the work on the open file (12400 bytes), too little for the target.
    const qint64 free = length - 4096;
    ASSERT_GT(free, 12400);
    disk::SetFreeBytes(free);
    ChooseInFileDialog(target);
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes(target);
    Messages().ExpectContaining(
        u"Zu wenig Platz auf dem Datenträger!\n"_qs + QDir::toNativeSeparators(target) + u'\n' +
        IndexRoomText(text::RoomNeededAndFree, std::uint64_t(length), free) +
        u" Die Zieldatei wurde nicht verändert. Bitte löschen Sie die unnötigen Dateien und "
        u"wiederholen Sie."_qs);
    // The refusal comes on OK and keeps the dialog open with what was chosen.
    bool stayedOpen = false;
    WhenShown<DatenbereichDialog>([&](DatenbereichDialog& dialog) {
        auto* check = dialog.findChild<QCheckBox*>();
        ASSERT_TRUE(check);
        check->setChecked(true);
        dialog.accept();
        stayedOpen = dialog.isVisible() && dialog.result() != QDialog::Accepted;
        EXPECT_TRUE(check->isChecked());
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::MergeFiles));
    disk::SetFreeBytes(std::nullopt);
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(bytes(target), before);
    AdressTabelle::Problem problem{};
    EXPECT_EQ(AdressTabelle::Open(target, {}, problem)->RecordCount(), 80u);

    // Speichern als asks the target's drive once the target is chosen, with the file dialog kept
    // open: a full drive under the open file does not keep its records from going elsewhere.
    const QString open = Doc().Path();
    const QString fresh = Folder() + QStringLiteral("/Neu.tvn");
    const std::uint64_t openLength = std::uint64_t(QFileInfo(open).size());
    struct Case
    {
        const Command* command;
        QString chosen;
        QString stays;
        QString button;
    };
    for (const Case& c :
         {Case{&command::SaveRecordsAs, fresh,
               u"Es wurde kein Datensatz gespeichert; die Quelldatei bleibt unverändert."_qs,
               u"Speichern"_qs},
          Case{&command::MoveRecords, target,
               u"Es wurde kein Datensatz verschoben; die Quelldatei bleibt unverändert. Die "
               u"bisherige Datei dieses Namens bleibt unverändert erhalten."_qs,
               u"Verschieben"_qs}}) {
        SCOPED_TRACE(c.button.toStdString());
        disk::SetFreeBytes(0);
        const QByteArray older = bytes(target);
        bool asked = false;
        ChooseRefusedInFileDialog(c.chosen, &asked);
        Messages().ExpectContaining(
            u"Zu wenig Platz auf dem Datenträger!\n"_qs + QDir::toNativeSeparators(c.chosen) +
            u'\n' + IndexRoomText(text::RoomNeededAndFree, openLength, 0) + u' ' + c.stays +
            u" Bitte löschen Sie die unnötigen Dateien und klicken Sie dann erneut "
            u"auf „"_qs +
            c.button + u"“."_qs);
        Trigger(*c.command);
        disk::SetFreeBytes(std::nullopt);
        EXPECT_TRUE(Messages().Done());
        EXPECT_FALSE(asked);
        EXPECT_FALSE(QFileInfo::exists(fresh));
        EXPECT_EQ(bytes(target), older);
    }
}

// A name that differs from the open file's only in case is refused: the companions of such a
// name are found whatever their case, so writing it would reach the open file's own index,
// memo and mask.
TEST_F(FileWorkWindow, SaveAsRefusesANameThatDiffersFromTheOpenFilesOnlyInCase)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    const QFileInfo source(Doc().Path());
    const QString target =
        source.absolutePath() + u'/' + source.completeBaseName().toUpper() + QStringLiteral(".tvn");
    ASSERT_NE(target, source.absoluteFilePath());
    QDir folder(source.absolutePath());
    std::map<QString, QByteArray> before;
    for (const QString& name : folder.entryList(QDir::Files))
        before[name] = FileContents(folder.filePath(name));
    ChooseInFileDialog(target);
    // The refusal names the file and says what to do, as the file dialog's own check does.
    Messages().ExpectContaining(text::FileAlreadyOpen.Str() + u'\n' +
                                QDir::toNativeSeparators(target) + u'\n' +
                                text::ChooseOtherNameOrFolder.Str());
    ASSERT_TRUE(Trigger(command::SaveRecordsAs));
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_FALSE(QFileInfo::exists(target));
    for (const auto& [name, contents] : before)
        EXPECT_EQ(FileContents(folder.filePath(name)), contents) << name.toStdString();
}

// Agreeing to pack after a move packs the source at once: no second question, and the moved
// records are gone from it for good while the target holds them.
TEST_F(FileWorkWindow, MovedRecordsLeaveTheSourceWhenThePackIsAgreed)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    const QString target = Folder() + QStringLiteral("/Verschoben.tvn");
    // The file dialog's button names the move, not a save.
    QString button;
    WhenShown<LFileDialog>([&](LFileDialog& dialog) {
        button = dialog.labelText(QFileDialog::Accept);
        ChooseFile(dialog, target);
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    AcceptRange();
    Messages().ExpectContaining(QStringLiteral("Es wurden 4 Datensätze verschoben."), Answer::Ok);
    ASSERT_TRUE(Trigger(command::MoveRecords));
    EXPECT_EQ(button, text::MoveRecordsButton.Str());
    EXPECT_EQ(Doc().Table()->Table().RecCount(), 0u);
    AdressTabelle::Problem problem{};
    EXPECT_EQ(AdressTabelle::Open(target, {}, problem)->RecordCount(), 4u);
}

// A target whose mask asks for a password when it is opened asks for it before the merge too.
TEST_F(FileWorkWindow, PasswordProtectedTargetAsksAsOnOpening)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString target = Folder() + QStringLiteral("/Geschuetzt.tvn");
    ChooseInFileDialog(target);
    AcceptRange();
    Messages().ExpectContaining(text::FileCreated.Str());
    ASSERT_TRUE(Trigger(command::SaveRecordsAs));
    ASSERT_TRUE(ProtectFirstCard(target, QStringLiteral("Chef"), QStringLiteral("geheim")));

    const auto answer = [](const char* password) {
        WhenShown<DateiPasswortDialog>([password](DateiPasswortDialog& prompt) {
            if (!password) {
                prompt.reject();
                return;
            }
            prompt.findChild<QLineEdit*>()->setText(QString::fromLatin1(password));
            prompt.accept();
        });
    };
    ChooseInFileDialog(target);
    answer(nullptr);
    ASSERT_TRUE(Trigger(command::MergeFiles));
    AdressTabelle::Problem problem{};
    EXPECT_EQ(AdressTabelle::Open(target, {}, problem)->RecordCount(), 3u);

    ChooseInFileDialog(target);
    answer("geheim");
    AcceptRange();
    Messages().ExpectContaining(text::MergeSucceeded.Str());
    ASSERT_TRUE(Trigger(command::MergeFiles));
    EXPECT_EQ(AdressTabelle::Open(target, {}, problem)->RecordCount(), 6u);
}

// A merge whose target finds no room names the target's table, that the records merged so far
// stay there and how to merge the rest without copying those twice; the count follows.
TEST_F(FileWorkWindow, AMergeThatFindsNoRoomNamesTheTargetAndWhatStays)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(30)}));
    const QString target = Folder() + QStringLiteral("/Ziel.tvn");
    ChooseInFileDialog(target);
    AcceptRange();
    Messages().ExpectContaining(text::FileCreated.Str());
    ASSERT_TRUE(Trigger(command::SaveRecordsAs));

    const QString noRoom =
        u"Fehler beim Schreiben des Datensatzes!\n"_qs + QDir::toNativeSeparators(target) +
        u"\nAuf dem Datenträger ist kein Platz mehr. "_qs + text::MergedSoFarKept.Str() + u' ' +
        FreeRoomAdvice(text::MergeAgainWithDuplicateCheck);
    // Its index is built before the disk fills.
    AdressTabelle::Problem problem{};
    ASSERT_TRUE(AdressTabelle::Open(target, MaskLoader::Load(target).objects, problem));
    ChooseInFileDialog(target);
    AcceptRange();
    {
        DiskRoom room(rlim_t(QFileInfo(target).size()));
        Messages().ExpectContaining(noRoom).ExpectContaining(text::ActionCancelled.Str());
        ASSERT_TRUE(Trigger(command::MergeFiles));
        ASSERT_TRUE(Messages().Done());
    }
    EXPECT_EQ(Messages().Shown().end()[-2].text, noRoom);
    // The closing message of a merge that did not finish has the warning icon.
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(AdressTabelle::Open(target, {}, problem)->RecordCount(), 30u);

    // With room for a few records they are counted, and said to stay in the target. The
    // source's keywords that then find no room in the target's catalogue are told as missing
    // there, never as a target left unchanged.
    {
        auto keywords = StichwortKatalog::Open(Doc().Path());
        ASSERT_TRUE(keywords && keywords->Add(QStringLiteral("Platzprobe")));
    }
    const auto restoreRoom = qScopeGuard([] { disk::SetFreeBytes(std::nullopt); });
    const qint64 size = QFileInfo(target).size();
    const QString catalogue = StichwortKatalog::PathFor(target);
    ChooseInFileDialog(target);
    AcceptRange();
    {
        DiskRoom room(rlim_t(size + size / 10));
        Messages()
            .ExpectContaining(text::MergedSoFarKept.Str())
            .WhileShown([] { disk::SetFreeBytes(0); })
            .ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs +
                              QDir::toNativeSeparators(catalogue) + u'\n')
            .ExpectContaining(text::MergeStoppedKept.Str());
        ASSERT_TRUE(Trigger(command::MergeFiles));
        ASSERT_TRUE(Messages().Done());
    }
    disk::SetFreeBytes(std::nullopt);
    const QString keywordsMissing = Messages().Shown().end()[-2].text;
    EXPECT_TRUE(keywordsMissing.contains(text::MergeKeywordsNotTaken.Str()))
        << keywordsMissing.toStdString();
    EXPECT_FALSE(keywordsMissing.contains(text::FileNotChanged.Str()));
    const Message& closing = Messages().Shown().back();
    EXPECT_EQ(closing.icon, Icon::Warning);
    const auto count = AdressTabelle::Open(target, {}, problem)->RecordCount();
    ASSERT_GT(count, 30u);
    const QString inserted = count == 31 ? text::OneRecordInserted.Str()
                                         : WithCount(text::RecordsInserted, int(count - 30));
    EXPECT_TRUE(closing.text.startsWith(text::ActionCancelled.Str() + inserted.trimmed() + u' ' +
                                        text::MergeStoppedKept.Str()))
        << closing.text.toStdString();
}

// A disk with no byte free is a full one, not one that cannot tell its room: the work on the
// records is refused before it writes anything (or asks for a target), each with the figures.
// Speichern als and Verschieben ask the target's drive instead, and the restore asks on OK.
TEST_F(FileWorkWindow, NoByteFreeRefusesTheFileWorkBeforeItStarts)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(4)}));
    ASSERT_TRUE(Trigger(command::CopyRecord));
    const auto restoreRoom = qScopeGuard([] { disk::SetFreeBytes(std::nullopt); });
    const QString path = Doc().Path();
    const QByteArray before = FileContents(path);
    for (const Command* command :
         {&command::MergeFiles, &command::PasteRecord, &command::CopyRecord}) {
        SCOPED_TRACE(command->MenuText().toStdString());
        disk::SetFreeBytes(0);
        // Should the check let the command on, the dialog it opens is closed again.
        bool opened = false;
        WhenShown<QDialog>(
            [&](QDialog& dialog) {
                opened = true;
                dialog.reject();
            },
            1000);
        Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs +
                                    QDir::toNativeSeparators(path) + u'\n');
        Trigger(*command);
        disk::SetFreeBytes(std::nullopt);
        DropPendingDialogActions();
        ASSERT_TRUE(Messages().Done());
        const Message& shown = Messages().Shown().back();
        EXPECT_TRUE(shown.text.contains(u", frei sind 0 KB."_qs)) << shown.text.toStdString();
        EXPECT_EQ(shown.icon, Icon::Warning);
        EXPECT_FALSE(opened);
    }
    // In a field, Strg+V with no text on the clipboard is the menu's Einfügen: it says the room
    // too, each time, and never does nothing.
    ASSERT_TRUE(Trigger(command::CopyRecord));
    QApplication::clipboard()->clear();
    QLineEdit* name = nullptr;
    for (const FensterView::Field& field : Doc().View().Fields())
        if (field.edit->FieldName() == u"NACHNAME")
            name = qobject_cast<QLineEdit*>(field.edit->Editor());
    ASSERT_TRUE(name);
    const QString typed = name->text();
    disk::SetFreeBytes(0);
    for (int time = 0; time < 2; ++time) {
        name->setFocus();
        Messages().ExpectContaining(u"Zu wenig Platz auf dem Datenträger!\n"_qs +
                                    QDir::toNativeSeparators(path) + u'\n');
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        ASSERT_TRUE(Messages().Done());
    }
    disk::SetFreeBytes(std::nullopt);
    EXPECT_EQ(name->text(), typed);
    // Text on the clipboard is pasted into the field as ever.
    QApplication::clipboard()->setText(QStringLiteral("Müller"));
    name->setFocus();
    name->selectAll();
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_EQ(name->text(), u"Müller");
    EXPECT_EQ(FileContents(path), before);
}

// The Bearbeiten menu names the record clipboard's keys, and they act on the record where no
// text control or bar of its own takes them: a field copies its text, the keywords their own.
TEST_F(FileWorkWindow, EditMenuKeysActOnTheRecordOutsideFieldsAndBars)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(5)}));
    CommandRouter& router = CommandRouter::Instance();
    const auto keys = [&](const Command& command) {
        QAction* entry = router.Find(command);
        return entry ? entry->shortcuts() : QList<QKeySequence>();
    };
    EXPECT_EQ(keys(command::CutRecord), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_X)});
    EXPECT_EQ(keys(command::CopyRecord),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_C),
                                   QKeySequence(Qt::CTRL | Qt::Key_Insert)}));
    EXPECT_EQ(keys(command::PasteRecord),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_V),
                                   QKeySequence(Qt::SHIFT | Qt::Key_Insert)}));

    QFile::remove(TransferFilePath());
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    Press(Qt::Key_Insert, Qt::ControlModifier);
    const auto copied = ReadTransferFile(TransferFilePath());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->size(), 1u);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Doc().Table()->RecordCount(), 6u);

    // In a field the keys are the field's own.
    QFile::remove(TransferFilePath());
    QLineEdit* name = nullptr;
    for (const FensterView::Field& field : Doc().View().Fields()) {
        if (field.edit->FieldName() == u"NACHNAME")
            name = qobject_cast<QLineEdit*>(field.edit->Editor());
    }
    ASSERT_TRUE(name);
    name->setFocus();
    name->selectAll();
    // As a keyboard sends it: Ctrl+C types the control character, no letter.
    QTest::sendKeyEvent(QTest::Click, name, Qt::Key_C, QString(QChar(3)), Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), name->text());
    EXPECT_FALSE(QFile::exists(TransferFilePath()));

    // The keyword bar copies its keywords, in its own form.
    auto* keywords = Doc().Frame().findChild<StichwortFenster*>();
    ASSERT_TRUE(keywords);
    ASSERT_TRUE(keywords->Apply({.keywords = {QStringLiteral("Kunde")}}, false));
    keywords->show();
    keywords->List().SelectRow(0);
    keywords->List().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&keywords->List()));
    Press(Qt::Key_C, Qt::ControlModifier);
    const QString keywordsCopied = QApplication::clipboard()->text();
    EXPECT_TRUE(keywordsCopied.startsWith(QStringLiteral("S\x1e"))) << keywordsCopied.toStdString();
    EXPECT_FALSE(QFile::exists(TransferFilePath()));
}

// In the table view the clipboard keys copy, cut and paste the marked records.
TEST_F(FileWorkWindow, ClipboardKeysOfTheGridActOnTheMarkedRecords)
{
    ProgramSettings::Current().duplicateCheck = false;
    ASSERT_TRUE(Start({WriteSample(6)}));
    ASSERT_TRUE(Trigger(command::Table));
    FensterTabelle* grid = Doc().Grid();
    ASSERT_TRUE(grid);
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(1, 0), grid->model()->index(2, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const auto copied = ReadTransferFile(TransferFilePath());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->size(), 2u);

    Messages().ExpectContaining(text::PasteCountStart.Str() + u'2', Answer::Ok);
    Messages().ExpectContaining(QStringLiteral(" Es wurden 2 Datensätze eingefügt."));
    QTest::keyClick(grid, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Doc().Table()->RecordCount(), 8u);

    grid = Doc().Grid();
    ASSERT_EQ(grid->RowCount(), 8);
    grid->selectionModel()->select(
        QItemSelection(grid->model()->index(6, 0), grid->model()->index(7, 0)),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Messages().Expect(text::CutMarkedRecordsQuestion, Answer::Ok);
    QTest::keyClick(grid, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Doc().Grid()->RowCount(), 6);
}

// The information sheet shows each page at the size it wants where the screen has room, not
// at the two thirds of the screen a window gets by default, which cut the path and, at 200 %,
// put the record page's counts behind a scroll bar.
TEST_F(FileWorkWindow, TheInformationSheetShowsItsPagesWhole)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    QStringList cut, cramped;
    bool fixed = false;
    WhenShown<DateiEigenschaftenDialog>([&](DateiEigenschaftenDialog& sheet) {
        fixed = sheet.minimumSize() == sheet.maximumSize();
        for (int page = 0; page < sheet.Pages()->count(); ++page) {
            sheet.Pages()->setCurrentIndex(page);
            QApplication::processEvents();
            auto* scroller = qobject_cast<QScrollArea*>(sheet.Pages()->widget(page));
            ASSERT_TRUE(scroller);
            if (scroller->viewport()->width() < scroller->widget()->sizeHint().width() ||
                scroller->horizontalScrollBar()->isVisible())
                cut << sheet.Pages()->tabText(page);
            // Every name stands clear of its value, the longest too.
            for (auto* form : sheet.Pages()->widget(page)->findChildren<QFormLayout*>()) {
                for (int row = 0; row < form->rowCount(); ++row) {
                    auto* name = qobject_cast<QLabel*>(
                        form->itemAt(row, QFormLayout::LabelRole)
                            ? form->itemAt(row, QFormLayout::LabelRole)->widget()
                            : nullptr);
                    QLayoutItem* value = form->itemAt(row, QFormLayout::FieldRole);
                    if (!name || !value || !value->widget())
                        continue;
                    const int textEnd =
                        name->x() + name->fontMetrics().horizontalAdvance(name->text());
                    if (value->widget()->x() - textEnd <
                        3 * name->fontMetrics().averageCharWidth() / 2)
                        cramped << name->text();
                }
            }
        }
        sheet.reject();
    });
    ASSERT_TRUE(Trigger(command::Properties));
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u", "_qs).toStdString();
    EXPECT_TRUE(cramped.isEmpty()) << cramped.join(u", "_qs).toStdString();
    // A sheet of values keeps one size: one the user could resize gets a resize strip under its
    // button.
    EXPECT_TRUE(fixed);
}
