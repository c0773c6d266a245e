// Backing up, restoring and reorganising from the menus of the running program.
#include "addressfile/TableHelpers.h"
#include "addresswindow/FensterDoc.h"
#include "backup/RestaurierenDialog.h"
#include "backup/SicherungDialog.h"
#include "dbase/Table.h"
#include "foundation/FileHelpers.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/dates/DateLineEdit.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/dialogs/LButtonBox.h"
#include "platform/DiskSpace.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Backup.h"
#include "resources/texts/Common.h"
#include "resources/texts/FileDialogs.h"
#include "shell/Documents.h"
#include "shell/FileDelete.h"
#include "support/AccessKeys.h"
#include "support/FileChoice.h"
#include "support/ModalDriver.h"
#include "support/Printed.h"
#include "support/WriteProtectedFolder.h"
#include "support/app/AppFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

using BackupWorkflow = AppFixture;

namespace {

// The backup's and the restore's dialogs keep one size, so that they have no resize strip under
// their buttons: their list shows every file without empty room below, and they fit the screen.
void ExpectOneSizeWithEveryFileInView(QDialog& dialog)
{
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.size() == dialog.maximumSize(); }, 2000));
    EXPECT_LE(dialog.frameGeometry().height(), dialog.screen()->availableGeometry().height());
    const auto* list = dialog.findChild<LListCtrl*>();
    ASSERT_TRUE(list);
    const int rows = list->GetItemCount();
    ASSERT_GT(rows, 0);
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 0) << "every file is in view";
    const int below = list->viewport()->height() -
                      (list->rowViewportPosition(rows - 1) + list->rowHeight(rows - 1));
    EXPECT_LT(below, list->rowHeight(0)) << "no empty room under the files";
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        EXPECT_LE(label->geometry().right(), dialog.width()) << label->text().toStdString();
}

} // namespace

TEST_F(BackupWorkflow, BackedUpFromTheMenuAndRestoredAfterTheFileWasDeleted)
{
    const QString path = WriteSample(12);
    ASSERT_TRUE(Start({path}));
    const QString folder = QFileInfo(path).absolutePath();
    const QString archive = QDir(ProgramFolder::Path()).filePath(QStringLiteral("Kunden.sav"));
    QFile::remove(archive);

    WhenShown<SicherungDialog>([](SicherungDialog& dialog) {
        ExpectOneSizeWithEveryFileInView(dialog);
        // "Archiv:" leads by its letter to the button that chooses another archive, and no
        // other label or button of the dialog claims that letter.
        bool archiveKey = false;
        QStringList letters;
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            archiveKey = archiveKey || (label->text() == text::ArchiveChoiceLabel.Str() &&
                                        qobject_cast<QAbstractButton*>(label->buddy()));
            letters << label->text();
        }
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            letters << button->text();
        EXPECT_TRUE(archiveKey);
        EXPECT_TRUE(SharedAccessKeys(letters).isEmpty())
            << SharedAccessKeys(letters).join(u" | ").toStdString();
        dialog.accept();
    });
    Messages().ExpectContaining(text::FilesBackedUp);
    ASSERT_TRUE(Trigger(command::BackUpFile));
    ASSERT_TRUE(QFileInfo::exists(archive));

    ASSERT_TRUE(Trigger(command::Close));
    const auto saved = FolderContents(folder);
    const auto savedTables = FolderContents(folder, false);
    for (const auto& [name, bytes] : saved)
        ASSERT_TRUE(QFile::remove(QDir(folder).filePath(name)));

    // The restore offers the folder the file was saved from.
    WhenShown<QFileDialog>([&](QFileDialog& files) {
        WhenShown<RestaurierenDialog>([](RestaurierenDialog& dialog) {
            ExpectOneSizeWithEveryFileInView(dialog);
            // "Verzeichnis:" leads by its letter to the button that chooses another folder.
            bool folderKey = false;
            for (const QLabel* label : dialog.findChildren<QLabel*>())
                folderKey = folderKey || (label->text() == text::FolderLabel.Str() &&
                                          qobject_cast<QAbstractButton*>(label->buddy()));
            EXPECT_TRUE(folderKey);
            dialog.accept();
        });
        ChooseFile(files, archive);
        QMetaObject::invokeMethod(&files, "accept");
    });
    ASSERT_TRUE(Trigger(command::RestoreFile));
    // The files come back as they were saved; the index, built anew at the opening for the
    // table's new time, serves the same records.
    EXPECT_TRUE(FolderContents(folder, false) == savedTables);
    EXPECT_EQ(FolderContents(folder).size(), saved.size());
    EXPECT_EQ(Doc().Path(), path);
    EXPECT_NE(Doc().CurrentNumber(), 0);

    // Neither restored over nor deleted while this program has the file open: the user is told
    // which file it is and what to do.
    WhenShown<QFileDialog>([&](QFileDialog& files) {
        WhenShown<RestaurierenDialog>([](RestaurierenDialog& dialog) {
            dialog.accept();
            dialog.reject();
        });
        ChooseFile(files, archive);
        QMetaObject::invokeMethod(&files, "accept");
    });
    const QString open =
        text::FileOpenInOwnWindow.Str() + QDir::toNativeSeparators(path) + QStringLiteral("\n");
    Messages().ExpectContaining(open + text::CloseOwnWindowToRestore.Str());
    ASSERT_TRUE(Trigger(command::RestoreFile));
    const auto before = FolderContents(folder);
    ChooseInFileDialog(path);
    Messages().ExpectContaining(open + text::CloseOwnWindowToDelete.Str());
    ASSERT_TRUE(Trigger(command::DeleteFile));
    EXPECT_TRUE(FolderContents(folder) == before);
}

// Datei > Löschen... names the file its question deletes, and Enter (Abbrechen) keeps it.
TEST_F(BackupWorkflow, TheDeleteQuestionNamesTheFileAndEnterKeepsIt)
{
    const QString first = WriteSample(3);
    const QString other = Folder() + QStringLiteral("/Lieferanten.tvn");
    const QString base = QFileInfo(first).completeBaseName();
    for (const QString& file : FileDelete::FilesOf(first)) {
        const QString name = QFileInfo(file).fileName();
        ASSERT_TRUE(
            QFile::copy(file, Folder() + QStringLiteral("/Lieferanten") + name.mid(base.size())));
    }
    ASSERT_TRUE(Start({first}));
    for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
        ChooseInFileDialog(other);
        Messages().ExpectContaining(
            text::ReallyDeleteFile.Str() + u'\n' + QDir::toNativeSeparators(other), answer);
        ASSERT_TRUE(Trigger(command::DeleteFile));
        ASSERT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().back().preferred, Answer::Cancel);
        EXPECT_EQ(QFileInfo::exists(other), answer == Answer::Cancel);
    }
}

TEST_F(BackupWorkflow, ReorganisingRemovesTheDeletedRecordsAndKeepsTheAddressShown)
{
    const QString path = WriteSample(12);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::NextRecord));
    Messages().Expect(text::ReallyDeleteRecord, Answer::Ok);
    ASSERT_TRUE(Trigger(command::DeleteRecord));
    const int shown = Doc().CurrentNumber();
    ASSERT_EQ(Doc().Table()->Table().RecCount(), 12u);

    // Too little room to build the file anew is told before anything is asked, as every lack of
    // room: 20005 with the file below its first sentence, the room needed and free, that the file
    // was not changed, the advice.
    const qint64 length = QFileInfo(path).size();
    disk::SetFreeBytes(2 * length);
    Messages().ExpectContaining(
        u"Zu wenig Platz auf dem Datenträger!\n"_qs + QDir::toNativeSeparators(path) + u'\n' +
        IndexRoomText(text::ReorganiseNeedsRoom, std::uint64_t(3 * length), 2 * length) +
        u" Die Datei wurde nicht verändert. Bitte löschen Sie die unnötigen Dateien und "
        u"wiederholen Sie."_qs);
    ASSERT_TRUE(Trigger(command::Reorganise));
    disk::SetFreeBytes(std::nullopt);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(Doc().Table()->Table().RecCount(), 12u);

    // The question names the file it reorganises on a line of its own.
    Messages().ExpectContaining(
        text::ReorganiseQuestion.Str() + u'\n' + QDir::toNativeSeparators(path), Answer::No);
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_TRUE(Messages().Shown().back().text.endsWith(QDir::toNativeSeparators(path)));
    EXPECT_EQ(Doc().Table()->Table().RecCount(), 12u);

    Messages()
        .ExpectContaining(text::ReorganiseQuestion.Str(), Answer::Yes)
        .Expect(text::FileReorganised);
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_EQ(Doc().Table()->Table().RecCount(), 11u);
    EXPECT_EQ(Doc().CurrentNumber(), shown);
    EXPECT_NE(Pane(0), text::Reorganising.Str());
    EXPECT_NE(Pane(3), text::StatusCompress.Str());
    ASSERT_TRUE(Trigger(command::NextRecord));
    EXPECT_NE(Doc().CurrentNumber(), shown);
}

// Reorganising is a job on the whole file: what a record's refused save left in the first pane
// goes when it ends. A second user's refusal is told while the panes show what they showed. It
// came after the question about a backup, without the file's name: it comes first, naming the
// file, why and what to do.
TEST_F(BackupWorkflow, ReorganisingEndsWithTheReadyTextAndARefusalKeepsThePanes)
{
    const QString path = WriteSample(4);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::NewRecord));
    Type(QStringLiteral("NACHNAME"), QStringLiteral("Adler"));
    Type(QStringLiteral("GEBURTSTAG"), QStringLiteral("o"));
    Messages().ExpectContaining(QStringLiteral("\u201Eo\u201C"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ASSERT_EQ(Pane(0), text::RecordNotCreated.Str());
    ASSERT_TRUE(Trigger(command::RevertRecord));
    const QString panes[] = {Pane(0), Pane(1), Pane(2), Pane(3), Pane(4)};

    auto other = dbase::Table::Open(NativePath(path));
    ASSERT_TRUE(other);
    Messages()
        .ExpectContaining(WithPathAfterFirstSentence(text::CannotOpenExclusively.Str(),
                                                     QDir::toNativeSeparators(Doc().Path())) +
                          u" "_qs + text::ReorganiseKeptTheFile.Str() + u" "_qs +
                          text::ReorganiseWaitsForTheFile.Str())
        .WhileShown([&] {
            for (int pane = 0; pane < 5; ++pane)
                EXPECT_EQ(Pane(pane), panes[pane]) << pane;
        });
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    (*other).reset();

    Messages()
        .ExpectContaining(text::ReorganiseQuestion.Str(), Answer::Yes)
        .Expect(text::FileReorganised);
    ASSERT_TRUE(Trigger(command::Reorganise));
    EXPECT_EQ(Pane(0), text::IdleStatus.Str());
}

// A date that is not one is refused with the form's date message, and a date left empty is told
// as missing: nothing is written, and the typed text stays in the box for mending, whatever the
// box does when it loses the focus.
TEST_F(BackupWorkflow, ADateThatIsNoneIsRefusedAndStaysForMending)
{
    const QString path = WriteSample(12);
    ASSERT_TRUE(Start({path}));
    const QString archive = QDir(ProgramFolder::Path()).filePath(QStringLiteral("Kunden.sav"));
    QFile::remove(archive);
    bool seen = false;
    WhenShown<SicherungDialog>([&](SicherungDialog& dialog) {
        seen = true;
        auto* date = dialog.findChild<DateLineEdit*>();
        ASSERT_NE(date, nullptr);
        const struct
        {
            QString typed;
            QString told;
        } cases[] = {{u"xx.13.20"_qs, u"„xx.13.20“"_qs},
                     {u"31.02.2026"_qs, u"„31.02.2026“"_qs},
                     {QString(), text::DateMissing.Str()}};
        for (const auto& [typed, told] : cases) {
            dialog.findChildren<QLineEdit*>().back()->setFocus();
            QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(date->width() / 2, 4));
            QTest::keyClick(date, Qt::Key_Delete);
            QTest::keyClicks(date, typed);
            dialog.findChildren<QLineEdit*>().back()->setFocus();
            Messages().ExpectContaining(told);
            // Once by Enter in the box, then by OK.
            if (typed.startsWith(u'x'))
                QTest::keyClick(date, Qt::Key_Return);
            else
                dialog.accept();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), 0);
            EXPECT_EQ(date->text(), typed);
            EXPECT_TRUE(date->hasFocus() || !dialog.isActiveWindow());
            EXPECT_FALSE(QFileInfo::exists(archive)) << typed.toStdString();
        }
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::BackUpFile));
    EXPECT_TRUE(seen);
}

// An archive of the name typed is replaced only after a question that names it, with Nein for
// Enter; Nein keeps the dialog and the old archive.
TEST_F(BackupWorkflow, ReplacingAnArchiveAsksWithItsPathAndEnterKeepsIt)
{
    const QString path = WriteSample(12);
    ASSERT_TRUE(Start({path}));
    const QString archive = QDir(ProgramFolder::Path()).filePath(QStringLiteral("Kunden.sav"));
    {
        QFile old(archive);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
        old.write("old");
    }
    const QString question = u"Die Datei existiert bereits!\n"_qs +
                             QDir::toNativeSeparators(archive) + u"\nSoll sie gelöscht werden?"_qs;
    int seen = 0;
    WhenShown<SicherungDialog>([&](SicherungDialog& dialog) {
        ++seen;
        Messages().ExpectContaining(question, Answer::No);
        dialog.accept();
        ASSERT_FALSE(Messages().Shown().empty());
        const Message& asked = Messages().Shown().back();
        EXPECT_EQ(asked.text, question);
        EXPECT_EQ(asked.id, text::ReplaceArchive.id);
        EXPECT_EQ(asked.icon, Icon::Question);
        EXPECT_EQ(asked.buttons, Buttons::YesNo);
        EXPECT_EQ(asked.preferred, Answer::No);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QFileInfo(archive).size(), 3);
        Messages().ExpectContaining(question, Answer::Yes).ExpectContaining(text::FilesBackedUp);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::BackUpFile));
    EXPECT_EQ(seen, 1);
    EXPECT_GT(QFileInfo(archive).size(), 3);
}

TEST_F(BackupWorkflow, TheDateIsTypedAsAWholeAndTheFilesSortBySize)
{
    const QString path = WriteSample(12);
    const QString folder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(Start({path}));
    bool seen = false;
    WhenShown<SicherungDialog>([&](SicherungDialog& dialog) {
        seen = true;
        auto* date = dialog.findChild<DateLineEdit*>();
        ASSERT_NE(date, nullptr);
        // Clicked into and typed over, wherever the click went, as a user types a date; also
        // where the click comes while another window is active.
        QWidget elsewhere;
        for (const int x : {4, date->width() / 2, -1}) {
            if (x < 0) {
                elsewhere.show();
                elsewhere.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
            }
            for (const QString& typed :
                 {QStringLiteral("03.08.2001"), QStringLiteral("3.8.2001")}) {
                QTest::mouseClick(date, Qt::LeftButton, {},
                                  QPoint(x < 0 ? 4 : x, date->height() / 2));
                QTest::keyClicks(date, typed);
                dialog.findChildren<QLineEdit*>().back()->setFocus();
                EXPECT_EQ(date->Date(), QDate(2001, 8, 3)) << x << " " << typed.toStdString();
                date->SetDate(QDate(2026, 12, 29));
            }
        }
        // A click on the size heading orders the files by their bytes, the shown texts
        // ("372 Bytes", "63,41 KB") notwithstanding; the same for the dates.
        auto* files = dialog.findChild<LListCtrl*>();
        ASSERT_NE(files, nullptr);
        ASSERT_GT(files->GetItemCount(), 3);
        files->SortByColumn(1, false);
        std::vector<qint64> sizes;
        for (int row = 0; row < files->GetItemCount(); ++row)
            sizes.push_back(QFileInfo(QDir(folder).filePath(files->GetItemText(row, 0))).size());
        EXPECT_TRUE(std::is_sorted(sizes.begin(), sizes.end()) ||
                    std::is_sorted(sizes.rbegin(), sizes.rend()));
        EXPECT_NE(sizes.front(), sizes.back());
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::BackUpFile));
    EXPECT_TRUE(seen);
}

// An archive that its folder refuses is named with why, and the dialog stays with what was typed
// so that another folder may be chosen; a restore into such a folder alike.
TEST_F(BackupWorkflow, AFolderThatTakesNothingIsToldWithWhyAndTheDialogStays)
{
    const QString path = WriteSample(12);
    ASSERT_TRUE(Start({path}));
    QTemporaryDir dir;
    const WriteProtectedFolder folder(WriteProtectedFolder::Kind::Medium,
                                      dir.filePath(QStringLiteral("cd")));
    if (!folder.Ready())
        GTEST_SKIP() << "no write-protected medium can be made here";
    const QString refused = QDir(folder.Path()).filePath(QStringLiteral("Kunden.sav"));
    const QString archive = QDir(ProgramFolder::Path()).filePath(QStringLiteral("Kunden.sav"));
    QFile::remove(archive);
    {
        Settings settings;
        settings.SetValue(QStringLiteral("Backup"), QStringLiteral("BackupPfad"),
                          folder.Path() + u'/');
        settings.Sync();
    }
    int seen = 0;
    WhenShown<SicherungDialog>([&](SicherungDialog& dialog) {
        ++seen;
        QList<QLineEdit*> typed;
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            if (!qobject_cast<DateLineEdit*>(edit))
                typed << edit;
        ASSERT_EQ(typed.size(), 2);
        typed[0]->setText(u"Jörg"_qs);
        typed[1]->setText(u"Quartal"_qs);
        Messages().ExpectContaining(text::FileBuildFailed.Str() + refused + u'\n' +
                                    text::ReadOnlyMedium.Str());
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(typed[0]->text(), u"Jörg"_qs);
        EXPECT_EQ(typed[1]->text(), u"Quartal"_qs);
        // Another folder takes it.
        for (LEllipsisLabel* label : dialog.findChildren<LEllipsisLabel*>())
            if (label->Text().trimmed() == QDir::toNativeSeparators(refused))
                label->SetText(QDir::toNativeSeparators(archive));
        Messages().ExpectContaining(text::FilesBackedUp);
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::BackUpFile));
    EXPECT_EQ(seen, 1);
    ASSERT_TRUE(QFileInfo::exists(archive));
    EXPECT_FALSE(QFileInfo::exists(refused));

    WhenShown<QFileDialog>([&](QFileDialog& files) {
        WhenShown<RestaurierenDialog>([&](RestaurierenDialog& dialog) {
            for (LEllipsisLabel* label : dialog.findChildren<LEllipsisLabel*>())
                label->SetText(QDir::toNativeSeparators(folder.Path()));
            Messages().ExpectContaining(text::ReadOnlyMedium.Str());
            dialog.accept();
            EXPECT_TRUE(dialog.isVisible());
            dialog.reject();
        });
        ChooseFile(files, archive);
        QMetaObject::invokeMethod(&files, "accept");
    });
    ASSERT_TRUE(Trigger(command::RestoreFile));
    EXPECT_TRUE(QDir(folder.Path()).isEmpty());
}

// Damage that the list of saved files shows already is told as it is listed: a date that names
// no day marks its row and is named under the list; a name that is not the address file's greys
// OK, as the file could only be written under a wrong name.
TEST_F(BackupWorkflow, TheRestoreListTellsTheDamageItShowsAtOnce)
{
    Sicherungskopf saved;
    saved.date = 20270101;
    for (const char* name : {"Kunden.tvn", "Kunden.stw", "Kunden_.tvs"})
        saved.files.push_back({u"/daten/"_qs + QString::fromLatin1(name), 20270101, 372});
    const std::string block = saved.Serialise();
    const auto mutated = [&](const std::string& from, const std::string& to) {
        std::string bytes = block;
        bytes.replace(bytes.find(from), from.size(), to);
        return Sicherungskopf::Parse(bytes);
    };
    struct Case
    {
        const char* what;
        std::optional<Sicherungskopf> header;
        bool damaged;
        bool restorable;
    };
    const Case cases[] = {
        {"whole", Sicherungskopf::Parse(block), false, true},
        {"a date with a wrong byte",
         mutated("stw\x1f"
                 "20270101",
                 "stw\x1f"
                 "21\xe2"
                 "70101"),
         true, true},
        {"a date that names no day",
         mutated("stw\x1f"
                 "20270101",
                 "stw\x1f"
                 "20271341"),
         true, true},
        {"a name with a wrong byte", mutated("Kunden.stw", "Kunden.st\xe2"), true, false},
        {"a name of another file", mutated("Kunden_.tvs", "Kundin_.tvs"), true, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.header) << c.what;
        RestaurierenDialog dialog(u"/nirgends/Kunden.sav"_qs, *c.header, nullptr);
        QString told;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->text().startsWith(text::ListShowsDamage.Str().section(u'%', 0, 0)))
                told = label->text();
        EXPECT_EQ(!told.isEmpty(), c.damaged) << c.what;
        if (c.damaged) {
            EXPECT_TRUE(told.endsWith(text::UseAnotherBackup.Str())) << c.what;
            EXPECT_TRUE(told.contains(text::DamagedNameNotRestored.Str()) != c.restorable)
                << c.what;
        }
        const auto* buttons = dialog.findChild<LButtonBox*>();
        ASSERT_TRUE(buttons);
        EXPECT_EQ(buttons->Ok()->isEnabled(), c.restorable) << c.what;
        if (!c.damaged)
            continue;
        // The row's sign is one drawing at every scale: at twice the scale, brought back to the
        // size of the plain one, it is that sign (the theme's small sign is of another kind).
        const auto* list = dialog.findChild<LListCtrl*>();
        ASSERT_TRUE(list) << c.what;
        // The damaged entry's row: a name changed, else Kunden.stw's, whose date is damaged.
        const QStringList names{u"Kunden.tvn"_qs, u"Kunden.stw"_qs, u"Kunden_.tvs"_qs};
        int row = 1;
        for (int at = 0; at < list->GetItemCount(); ++at)
            if (list->GetItemText(at, 0) != names.value(at))
                row = at;
        const QIcon sign = list->model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        ASSERT_FALSE(sign.isNull()) << c.what;
        // Drawn as the list draws it, onto a screen of that scale.
        const auto drawn = [&](qreal scale) {
            QImage image(QSize(16, 16) * scale, QImage::Format_ARGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            sign.paint(&painter, QRect(0, 0, 16, 16));
            painter.end();
            image.setDevicePixelRatio(1);
            return image.scaled(QSize(16, 16), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        };
        const QImage plain = drawn(1);
        const QImage twice = drawn(2);
        ASSERT_EQ(plain.size(), twice.size()) << c.what;
        double differs = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const QColor a = plain.pixelColor(x, y);
                const QColor b = twice.pixelColor(x, y);
                differs += std::abs(a.alpha() - b.alpha()) + std::abs(a.red() - b.red()) +
                           std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
            }
        EXPECT_LT(differs / (plain.width() * plain.height() * 4), 12.0) << c.what;
    }
}
