// The e-mail address book as a user reaches it: records added from the address window, the list
// under "Extras" with its contacts, and deleting one there.
#include "resources/texts/AddressBook.h"

#include "addressfile/AdressTabelle.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "addresswindow/FensterDoc.h"
#include "communication/addressbook/AddressBookCommands.h"
#include "communication/addressbook/EMailAdressbuchDialog.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "platform/ProgramFolder.h"
#include "platform/VCardFile.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/texts/DesignerDialogs.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <optional>

using AddressBook = AppFixture;

// Adds the same records twice, compares the stored file with what the list shows, then deletes
// through the list and reads the file again. Handlers and expected messages are set up ahead of
// each Trigger, because the dialogs come up while the command runs and the results are checked
// right after it.
TEST_F(AddressBook, RecordsGoInOnceAndTheListShowsAndDeletesThem)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    // A deleted record is no part of "all".
    AdressTabelle& table = *Doc().Table();
    // DeleteRecord works on the current record, so the table has to stand on address 4 first. It
    // returns false on success.
    ASSERT_TRUE(table.GoToNumber(4));
    ASSERT_FALSE(table.DeleteRecord(QStringLiteral("@")));

    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) {
        dialog.SetChoice(Datenbereich::Alle);
        dialog.accept();
    });
    // Four records written less the deleted one give the 3 in the message.
    Messages().ExpectContaining(QStringLiteral("Aktion erfolgreich beendet. Es wurden 3 "
                                               "Datensätze eingefügt."));
    ASSERT_TRUE(Trigger(command::AddToAddressBook));
    ASSERT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().text.indexOf(u"ignoriert"), -1);

    // The same names a second time are duplicates.
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) {
        dialog.SetChoice(Datenbereich::Alle);
        dialog.accept();
    });
    Messages().ExpectContaining(
        QStringLiteral("Kein Datensatz zugefügt. 3 Dubletten oder ungültige Einträge"));
    ASSERT_TRUE(Trigger(command::AddToAddressBook));

    std::vector<vcard::Contact> contacts;
    // Read from disk, not from the dialog, so this also proves that the refused second round left
    // three contacts rather than six.
    ASSERT_EQ(vcard::Read(ProgramFolder::File(u"Adressbuch.vcf"), contacts), vcard::ReadStatus::Ok);
    ASSERT_EQ(contacts.size(), 3u);
    for (const vcard::Contact& contact : contacts) {
        EXPECT_EQ(contact.values[vcard::DisplayName],
                  contact.values[vcard::GivenName] + u' ' + contact.values[vcard::Surname]);
        EXPECT_FALSE(contact.values[vcard::HomeCity].isEmpty());
    }

    // Starting at -1 makes the comparisons below fail if the dialog never came up, since no list
    // has that many rows.
    int rowsBefore = -1, rowsAfter = -1;
    QString firstName, lastName;
    WhenShown<EMailAdressbuchDialog>([&](EMailAdressbuchDialog& dialog) {
        rowsBefore = dialog.List()->GetItemCount();
        firstName = dialog.List()->GetItemText(0, 1);
        // Row 2 is the last of the three. The first delete takes row 0 and the second takes the
        // old row 1, so this name is the one that has to survive.
        lastName = dialog.List()->GetItemText(2, 1);
        dialog.List()->SelectRow(0);
        Messages().Expect(text::ReallyDelete, Answer::Yes);
        dialog.OnDelete();
        // With several rows marked, the contact of the first marked row goes.
        dialog.List()->selectAll();
        Messages().Expect(text::ReallyDelete, Answer::Yes);
        dialog.OnDelete();
        rowsAfter = dialog.List()->GetItemCount();
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::AddressBook));
    EXPECT_EQ(rowsBefore, 3);
    EXPECT_EQ(rowsAfter, 1);
    // Has to be compared before the next Read, which replaces the three contacts held here with
    // the one left in the file.
    EXPECT_EQ(firstName, contacts[0].values[vcard::DisplayName]);
    ASSERT_EQ(vcard::Read(ProgramFolder::File(u"Adressbuch.vcf"), contacts), vcard::ReadStatus::Ok);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].values[vcard::DisplayName], lastName);
}

// From the form without a search filter, Enter adds the record on screen, not the whole file.
TEST_F(AddressBook, TheRangeStartsAtTheCurrentRecord)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    // Stays empty if the dialog never appears, which tells that failure apart from a wrong
    // preselection.
    std::optional<Datenbereich> offered;
    WhenShown<DatenbereichDialog>([&offered](DatenbereichDialog& dialog) {
        offered = dialog.Choice();
        // Accepted without SetChoice, so the command runs with the range the dialog offered by
        // itself.
        dialog.accept();
    });
    Messages().ExpectContaining(QStringLiteral("Es wurde ein Datensatz eingefügt."));
    ASSERT_TRUE(Trigger(command::AddToAddressBook));
    ASSERT_TRUE(offered);
    EXPECT_EQ(int(*offered), int(Datenbereich::Aktueller));
}

TEST_F(AddressBook, ChooseModeGivesTheMarkedContactAndBrowseModeRefusesToChoose)
{
    ASSERT_TRUE(Start({WriteSample(4)}));
    WhenShown<DatenbereichDialog>([](DatenbereichDialog& dialog) {
        dialog.SetChoice(Datenbereich::Alle);
        dialog.accept();
    });
    Messages().ExpectContaining(QStringLiteral("Aktion erfolgreich beendet."));
    ASSERT_TRUE(Trigger(command::AddToAddressBook));
    std::vector<vcard::Contact> contacts;
    ASSERT_EQ(vcard::Read(ProgramFolder::File(u"Adressbuch.vcf"), contacts), vcard::ReadStatus::Ok);
    // Both halves of the test pick row 1, which needs a second contact.
    ASSERT_GE(contacts.size(), 2u);

    // Browse mode: "Gehe zu" (a double-click, the OK key) chooses nothing, the list stays open.
    bool stayedOpen = false;
    WhenShown<EMailAdressbuchDialog>([&](EMailAdressbuchDialog& dialog) {
        dialog.List()->SelectRow(1);
        dialog.OnGoTo();
        // A result of 0 is also what a rejected dialog reports, so visibility has to be checked
        // too, and before the reject below.
        stayedOpen = dialog.isVisible() && dialog.result() == 0;
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::AddressBook));
    EXPECT_TRUE(stayedOpen);

    // Choose mode, as the hyperlink dialog's "Adressbu&ch" opens it.
    WhenShown<EMailAdressbuchDialog>([](EMailAdressbuchDialog& dialog) {
        dialog.List()->SelectRow(1);
        // Nothing here closes the dialog afterwards: in choose mode OnGoTo has to end it itself.
        dialog.OnGoTo();
    });
    const std::optional<QStringList> chosen = ChooseMailContact(nullptr);
    ASSERT_TRUE(chosen);
    // The choice is the display name followed by the e-mail address. Row 1 matching contacts[1]
    // also means that the list keeps the file's order.
    EXPECT_EQ(*chosen, (QStringList{contacts[1].values[vcard::DisplayName],
                                    contacts[1].values[vcard::EMail]}));
}

// Both files are opened from the same dialog, the readable one first, so that the failure has
// another book to replace: falling back means the default book, not the one open just before.
TEST_F(AddressBook, AnotherFileOpensAndOneThatCannotBeReadLeavesTheDefaultOpen)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString other = Folder() + QStringLiteral("/Kollegen.vcf");
    const QString damaged = Folder() + QStringLiteral("/Kaputt.vcf");
    for (const auto& [path, bytes] :
         {std::pair{other, QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nN:Meier;Anna\r\nFN:Anna "
                                      "Meier\r\nEMAIL;INTERNET:anna@example.org\r\nEND:VCARD\r\n")},
          std::pair{damaged, QByteArray("kein Adressbuch")}}) {
        // The file object closes at the end of each round, so both files are completely written
        // before the dialog reads them.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    auto open = [](EMailAdressbuchDialog& dialog, const QString& path) {
        // Registered before OnOpen, which brings up the file dialog. The path is captured by value
        // because the handler runs later.
        WhenShown<QFileDialog>([path](QFileDialog& files) {
            ChooseFile(files, path);
            // QFileDialog declares accept as protected. Through the base class it can be called,
            // and the virtual call still reaches the file dialog's own version.
            static_cast<QDialog&>(files).accept();
        });
        dialog.OnOpen();
    };
    QString otherTitle, damagedTitle;
    int defaultRows = -1, otherRows = -1, damagedRows = -1;
    WhenShown<EMailAdressbuchDialog>([&](EMailAdressbuchDialog& dialog) {
        defaultRows = dialog.List()->GetItemCount();
        open(dialog, other);
        otherTitle = dialog.windowTitle();
        otherRows = dialog.List()->GetItemCount();
        // It says why, as the import does.
        Messages().ExpectContaining(text::VCardNotWhole.Str() + QDir::toNativeSeparators(damaged));
        open(dialog, damaged);
        damagedTitle = dialog.windowTitle();
        damagedRows = dialog.List()->GetItemCount();
        dialog.reject();
    });
    ASSERT_TRUE(Trigger(command::AddressBook));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(otherTitle, QStringLiteral("Adressbuch: Kollegen"));
    EXPECT_EQ(otherRows, 1);
    // The standard book in its place: its name is not said twice.
    EXPECT_EQ(damagedTitle, text::AddressBookDialogTitle.Str());
    // Compared with the count measured at the start, so the test does not depend on how many
    // contacts the default book holds.
    EXPECT_EQ(damagedRows, defaultRows);
}
