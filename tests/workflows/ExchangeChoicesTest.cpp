// What the wizards' pages let the user choose and what the export says at its end: a format that
// shows no error for being chosen, a source without records named for what it is, a field list
// that holds only what the format writes, and a target that cannot be made reported once.
#include "addresswindow/FensterDoc.h"
#include "communication/addressbook/WindowsAdressbuch.h"
#include "exchange/Austauscheinstellung.h"
#include "exchange/Austauschformat.h"
#include "exchange/ExportAssistent.h"
#include "exchange/ImportAssistent.h"
#include "exchange/Textoptionen.h"
#include "foundation/FileHelpers.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/lists/LFieldListCtrl.h"
#include "platform/DiskSpace.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Exchange.h"
#include "resources/texts/NewFile.h"
#include "shell/ProgramSettings.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QWizard>

#include <algorithm>

namespace {

class ExchangeChoices : public AppFixture
{
protected:
    // Chooses the format as a user does in the file page's list.
    static void ChooseFormat(QWizard& wizard, int code)
    {
        auto* formats = wizard.currentPage()->findChild<QComboBox*>();
        const int position = formats->findText(Austauschformate::Find(code)->name.Str());
        ASSERT_GE(position, 0);
        formats->setCurrentIndex(position);
        emit formats->activated(position);
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

TEST_F(ExchangeChoices, AnImportSourceWithoutRecordsIsReportedForWhatItIsAndKeepsThePage)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString html = Folder() + QStringLiteral("/leer.htm");
    WriteFile(html, "<table><tr><th>Name</th><th>Ort</th></tr></table>");
    const QString standard = WindowsAdressbuch::GetWabFileName();
    const struct
    {
        int code;
        const char* source;      // "standard" for the standard address book, else a file to browse
        QByteArray standardBook; // what the standard address book holds; none when null
        Text expected;
        bool composed; // the message names the path after the text
    } cases[] = {
        {27, "standard", QByteArray(), text::FileCannotBeOpened, true},
        {27, "standard", QByteArray(""), text::FileCannotBeOpened, true},
        {20, "leer.htm", QByteArray(), text::NoTableOrRecords, true},
        {6, "leer.dbf", QByteArray(), text::EmptyDbfFile, true},
        {21, "leer.txt", QByteArray(), text::NotATextFile, true},
    };
    WriteFile(Folder() + QStringLiteral("/leer.dbf"), QByteArray());
    WriteFile(Folder() + QStringLiteral("/leer.txt"), QByteArray());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.code));
        QFile::remove(standard);
        if (!c.standardBook.isNull())
            WriteFile(standard, c.standardBook);
        bool stayed = false;
        WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(u"Leer"_qs);
            wizard.next();
            // Choosing the format alone says nothing: a message here fails the test.
            ChooseFormat(wizard, c.code);
            const int page = wizard.currentId();
            if (std::string_view(c.source) == "standard") {
                wizard.next();
            } else {
                WhenShown<QFileDialog>([&](QFileDialog& dialog) {
                    ChooseFile(dialog, Folder() + u'/' + QString::fromLatin1(c.source));
                    QMetaObject::invokeMethod(&dialog, "accept");
                });
                wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs)->click();
                wizard.next(); // no source was taken
            }
            stayed = wizard.currentId() == page;
            wizard.reject();
        });
        // A file is named on the line after the text.
        if (std::string_view(c.source) != "standard")
            Messages().ExpectContaining(
                c.expected.Str() + u'\n' +
                QDir::toNativeSeparators(Folder() + u'/' + QString::fromLatin1(c.source)));
        else if (c.composed)
            Messages().ExpectContaining(c.expected.Str().trimmed());
        else
            Messages().Expect(c.expected);
        if (std::string_view(c.source) != "standard")
            Messages().Expect(text::NoFileGiven);
        ASSERT_TRUE(Trigger(command::ImportRecords));
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(stayed);
    }
    QFile::remove(standard);
}

TEST_F(ExchangeChoices, TheAddressBookKeepsOnlyTheProfilesFieldsItWrites)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    Austauscheinstellung s;
    s.name = QStringLiteral("Alle");
    s.path = Folder() + QStringLiteral("/alle.doc");
    s.fields = {u"NACHNAME"_qs, u"UMSATZ"_qs, u"ORT"_qs, text::Notes.Str()};
    ASSERT_TRUE(Austauschprofile(u"Export\\"_qs + QFileInfo(Doc().Path()).fileName()).Save(s));
    QStringList forMerge, forBook;
    WhenShown<ExportAssistent>([&](ExportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(u"Alle"_qs);
        const auto chosen = [&] {
            wizard.next();
            wizard.next();
            QStringList names;
            for (const LFieldListCtrl::Entry& entry :
                 wizard.currentPage()->findChildren<LFieldListCtrl*>()[1]->Entries())
                names << entry.text;
            wizard.back();
            wizard.back();
            return names;
        };
        wizard.next();
        forMerge = chosen();
        ChooseFormat(wizard, 27);
        forBook = chosen();
        wizard.reject();
    });
    ASSERT_TRUE(Trigger(command::ExportRecords));
    EXPECT_EQ(forMerge.join(u',').toStdString(), "Nachname,Umsatz,Ort,Notizen");
    // The turnover fills no value of a contact and the notes never go into the address book.
    EXPECT_EQ(forBook.join(u',').toStdString(), "Nachname,Ort");
}

TEST_F(ExchangeChoices, ATargetThatCannotBeMadeIsReportedOnceAndNotAsAnExport)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    const QString section = u"Export\\"_qs + QFileInfo(Doc().Path()).fileName();
    const std::vector<const Austauschformat*> formats = Austauschformate::ForExport(false);
    // Text, dBASE, FoxPro and HTML make their target before the first record. (A workbook or a
    // sheet is made whole at the end; one that fails there says how many records it kept.)
    for (int code : {21, 5, 8, 19}) {
        SCOPED_TRACE(code);
        const auto found = std::find_if(formats.begin(), formats.end(),
                                        [&](const Austauschformat* f) { return f->code == code; });
        ASSERT_NE(found, formats.end());
        Austauscheinstellung s;
        s.name = QStringLiteral("Fehlt");
        s.path = Folder() + QStringLiteral("/fehlt/aus.") + (*found)->extension;
        s.table = QStringLiteral("Tabelle1");
        s.formatPosition = int(found - formats.begin());
        s.text = Textoptionen::PresetFor(code);
        s.fields = {u"NACHNAME"_qs};
        ASSERT_TRUE(Austauschprofile(section).Save(s));
        const std::size_t before = Messages().Shown().size();
        bool stayed = false;
        WhenShown<ExportAssistent>([&stayed](ExportAssistent& wizard) {
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(u"Fehlt"_qs);
            while (wizard.nextId() != -1)
                wizard.next();
            wizard.button(QWizard::FinishButton)->click();
            stayed = wizard.isVisible();
            wizard.reject();
        });
        // The writer's own message, and no "Export abgebrochen." after it; the wizard stays for
        // another try.
        Messages().ExpectContaining(u"Fehler"_qs);
        ASSERT_TRUE(Trigger(command::ExportRecords));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Messages().Shown().size(), before + 1);
        EXPECT_TRUE(stayed);
    }
}

// The file page's path is chosen by its button, never typed: it stands in a frame where the name
// will stand, the text above gives the button its key letter, and a page left without a file
// sends the user to that button.
TEST_F(ExchangeChoices, TheFilePageFramesItsPathAndSendsAMissingFileToItsButton)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    for (const Command* command : {&command::ExportRecords, &command::ImportRecords}) {
        SCOPED_TRACE(command->id);
        bool framed = false, stayed = false, focused = false, lettered = false;
        WhenShown<QWizard>([&](QWizard& wizard) {
            wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(u"Ohne Datei"_qs);
            wizard.next();
            ChooseFormat(wizard, 21);
            auto* path = wizard.currentPage()->findChild<LEllipsisLabel*>();
            path->SetText(u" "_qs);
            framed = path->frameShape() != QFrame::NoFrame;
            // The text above names the file and its key letter presses the button.
            auto* browse = wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs);
            for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>())
                lettered = lettered || (label->buddy() == browse && label->text().contains(u'&'));
            const int page = wizard.currentId();
            wizard.next();
            stayed = wizard.currentId() == page;
            // The button shows its focus frame, as after a key, so the user sees it.
            focused = wizard.focusWidget() ==
                          wizard.currentPage()->findChild<QAbstractButton*>(u"browse"_qs) &&
                      wizard.testAttribute(Qt::WA_KeyboardFocusChange);
            wizard.reject();
        });
        Messages().Expect(text::NoFileGiven);
        ASSERT_TRUE(Trigger(*command));
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(framed);
        EXPECT_TRUE(lettered);
        EXPECT_TRUE(stayed);
        EXPECT_TRUE(focused);
    }
}

// Importieren with 4 KB free said "Zu wenig Platz auf dem Datenträger!" and its advice without
// figures, unlike every other room check: the least the import needs and the room free come
// after the file, then that the file was not changed, before the advice; the wizard does not
// open.
TEST_F(ExchangeChoices, AnImportRefusedForRoomSaysWhatItNeedsAndWhatIsFree)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    disk::SetFreeBytes(4096);
    bool opened = false;
    WhenShown<QWizard>([&](QWizard& wizard) {
        opened = true;
        wizard.reject();
    });
    Messages().ExpectContaining(QDir::toNativeSeparators(Doc().Path()));
    const bool triggered = Trigger(command::ImportRecords);
    disk::SetFreeBytes(std::nullopt);
    ASSERT_TRUE(triggered);
    ASSERT_TRUE(Messages().Done());
    EXPECT_FALSE(opened);
    const Message& shown = Messages().Shown().back();
    EXPECT_EQ(shown.text,
              NotEnoughSpaceText(Doc().Path(),
                                 {u"Der Import braucht mindestens 13 KB, frei sind 4 KB."_qs,
                                  u"Die Datei wurde nicht verändert."_qs}));
    EXPECT_EQ(shown.icon, Icon::Warning);
    DropPendingDialogActions();
}

// A record being edited when an import or an export starts is settled as before every other
// command that leaves it: stored, or with "Speichern bestätigen" asked first, where Abbrechen
// keeps the input and opens no wizard. Nothing typed is lost either way.
TEST_F(ExchangeChoices, ARecordBeingEditedIsSettledBeforeEitherWizard)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    int records = Doc().Table()->RecordCount();
    for (const bool confirm : {false, true}) {
        ProgramSettings::Current().confirmSave = confirm;
        for (const Command* command : {&command::ExportRecords, &command::ImportRecords}) {
            SCOPED_TRACE(command->id + confirm);
            ASSERT_TRUE(Trigger(command::NewRecord));
            Type(u"NACHNAME"_qs, u"Getippt"_qs);
            bool opened = false;
            WhenShown<QWizard>([&](QWizard& wizard) {
                opened = Doc().EditState() == FensterDoc::State::Browse;
                wizard.reject();
            });
            if (confirm) {
                Messages().Expect(text::CreateNewRecord, Answer::Cancel);
                ASSERT_TRUE(Trigger(*command));
                EXPECT_EQ(Doc().EditState(), FensterDoc::State::Edit);
                EXPECT_EQ(Shown(u"NACHNAME"_qs), u"Getippt");
                Messages().Expect(text::CreateNewRecord, Answer::Yes);
            }
            ASSERT_TRUE(Trigger(*command));
            EXPECT_TRUE(Messages().Done());
            EXPECT_TRUE(opened);
            EXPECT_EQ(Doc().Table()->RecordCount(), ++records);
            EXPECT_EQ(Shown(u"NACHNAME"_qs), u"Getippt");
        }
    }
    ProgramSettings::Current().confirmSave = false;
}
