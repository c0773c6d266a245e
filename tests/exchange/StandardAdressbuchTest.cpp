// The import wizard with the e-mail address book as its source: without a chosen file it reads
// the standard address book.
#include "communication/addressbook/WindowsAdressbuch.h"
#include "exchange/Austauschformat.h"
#include "exchange/ImportAssistent.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/lists/LFieldListCtrl.h"
#include "resources/commands/AddressWindow.h"
#include "resources/texts/AddressBook.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QComboBox>
#include <QFile>
#include <QWizard>

#include <gtest/gtest.h>

namespace {

using StandardAdressbuch = AppFixture;

TEST_F(StandardAdressbuch, WithoutAChosenFileTheImportReadsTheStandardBook)
{
    ASSERT_TRUE(Start({WriteSample(2)}));
    {
        // The inner scope destroys the QFile, which flushes and closes the book before the wizard
        // reads it.
        QFile book(WindowsAdressbuch::GetWabFileName());
        ASSERT_TRUE(book.open(QIODevice::WriteOnly));
        book.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Meierling;Hans\r\nFN:Hans Meierling\r\n"
                   "EMAIL:hans@example.org\r\nEND:VCARD\r\n");
    }
    const std::vector<const Austauschformat*> formats = Austauschformate::ForImport();
    // The chooser is set by index, so the format's place in the list is needed, not its code; -1
    // means not found and stops the test before the wizard opens.
    int position = -1;
    for (std::size_t i = 0; i < formats.size(); ++i)
        if (formats[i]->code == 27)
            position = int(i);
    ASSERT_GE(position, 0);

    QString label;
    int pageAfter = -1;
    std::size_t sources = 0;
    // These steps are only registered here; they run once Trigger below shows the wizard, and
    // leave their findings in the locals captured by reference.
    WhenShown<ImportAssistent>([&](ImportAssistent& wizard) {
        wizard.currentPage()->findChild<QComboBox*>()->setCurrentText(QStringLiteral("Buch"));
        wizard.next();
        const int filePage = wizard.currentId();
        auto* chooser = wizard.currentPage()->findChild<QComboBox*>();
        chooser->setCurrentIndex(position);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted
        // by hand.
        emit chooser->activated(position);
        label = wizard.currentPage()->findChild<LEllipsisLabel*>()->Text();
        // No file given: the standard book passes where any other format asks for one.
        wizard.next();
        pageAfter = wizard.currentId();
        // nextId is -1 on the last page, so the loop stops there.
        while (wizard.nextId() != -1)
            wizard.next();
        const auto lists = wizard.currentPage()->findChildren<LFieldListCtrl*>();
        // With any other number of lists, sources stays 0 and the final check fails.
        if (lists.size() == 2)
            sources = lists[1]->Entries().size();
        // A refused next() leaves the page id unchanged; -1 makes that fail the check below, even
        // if the id itself is positive.
        if (pageAfter == filePage)
            pageAfter = -1;
        wizard.reject();
    });
    ASSERT_TRUE(Trigger(command::ImportRecords));
    EXPECT_EQ(label, text::StandardAddressBook.Str());
    EXPECT_GT(pageAfter, 0);
    EXPECT_GT(sources, 0u);
    EXPECT_TRUE(Messages().Done());
}

} // namespace
