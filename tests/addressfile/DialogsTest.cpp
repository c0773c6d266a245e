/*
 * Drives the password and record range dialogs as a user would, by filling their controls and
 * calling accept. Most dialogs are shown without blocking, so the test can look at them between
 * two steps; Ask needs its answer prepared beforehand. In the password tests an expected message
 * is announced before the call that shows it, and the fixture checks at the end that none is left
 * over.
 */
#include "AddressFileFixture.h"
#include "addressfile/passwords/DateiPasswortDialog.h"
#include "addressfile/passwords/LPasswordDialog.h"
#include "addressfile/range/DatenbereichDialog.h"
#include "foundation/progress/BusyState.h"
#include "resources/texts/AddressFile.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>

namespace {

// The tests rely on the order of the result: in LPasswordDialog the password comes first and its
// confirmation second.
QList<QLineEdit*> Edits(QDialog& dialog)
{
    return dialog.findChildren<QLineEdit*>();
}

// Compares only the beginning, because the dialog may add a count to the label, as in "&Markierte
// Datensätze (3)". Gives null when no button fits.
QRadioButton* Radio(QDialog& dialog, const Text& label)
{
    for (auto* button : dialog.findChildren<QRadioButton*>())
        if (button->text().startsWith(label.Str()))
            return button;
    return nullptr;
}

} // namespace

using PasswordDialogTest = AddressFileTest;

TEST_F(PasswordDialogTest, PromptAcceptsEitherPasswordAndGivesUpAfterThreeWrongTries)
{
    {
        DateiPasswortDialog prompt(u"Kunden.tvn"_qs, u"chef  "_qs, u"offen"_qs);
        // Must be set up before Ask, which does not return until the dialog is closed.
        WhenShown<DateiPasswortDialog>([](DateiPasswortDialog& dialog) {
            Edits(dialog)[0]->setText(u"offen  "_qs); // trailing blanks do not count
            dialog.accept();
        });
        EXPECT_EQ(prompt.Ask(), DateiPasswortDialog::Treffer::Zweites);
    }
    DateiPasswortDialog prompt(u"Kunden.tvn"_qs, u"chef"_qs, u"chef"_qs);
    prompt.show();
    QLineEdit* edit = Edits(prompt)[0];
    messages.Expect(text::PasswordMissing);
    prompt.accept(); // empty: no try counted
    // Case and leading blanks count, unlike trailing ones. The first wrong try gets the plain
    // warning, the second the one for the last try.
    for (const QString& wrong : {u"Chef"_qs, u" chef"_qs}) {
        messages.Expect(wrong == u"Chef" ? text::WrongPassword : text::WrongPasswordLastTry);
        edit->setText(wrong);
        prompt.accept();
        EXPECT_TRUE(prompt.isVisible());
    }
    // The third wrong try closes the dialog without a message; an unannounced one would not fit
    // the script.
    edit->setText(u"falsch"_qs);
    prompt.accept();
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.Result(), DateiPasswortDialog::Treffer::Keiner);
    for (const Message& shown : messages.Shown())
        EXPECT_EQ(shown.icon, Icon::Warning) << shown.text.toStdString();
}

TEST_F(PasswordDialogTest, SettingAPasswordNeedsItTwice)
{
    LPasswordDialog dialog(nullptr, u"alt"_qs);
    dialog.show();
    auto edits = Edits(dialog);
    ASSERT_EQ(edits.size(), 2);
    EXPECT_EQ(edits[0]->text(), u"alt");
    EXPECT_EQ(edits[1]->text(), u"alt");
    // An empty confirmation counts as missing, a different one as wrong. Password() keeps giving
    // the old text until accept succeeds.
    edits[1]->clear();
    messages.Expect(text::PasswordMissing);
    dialog.accept();
    edits[1]->setText(u"anders"_qs);
    messages.Expect(text::WrongPassword);
    dialog.accept();
    EXPECT_EQ(dialog.Password(), u"alt");
    // A character the file cannot keep would make the password impossible to type again.
    edits[0]->setText(u"neu\u0151"_qs);
    // Both fields hold the same text, so only the check of the characters can refuse it.
    edits[1]->setText(u"neu\u0151"_qs);
    messages.ExpectContaining(u"\u0151"_qs);
    dialog.accept();
    EXPECT_EQ(dialog.Password(), u"alt");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    edits[0]->clear(); // an empty password removes it, whatever the confirmation says
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Password(), u"");
}

// The password dialogs have nothing that grows with them: each keeps one size, fixed before it
// shows, and so gets no resize strip under its buttons.
TEST_F(PasswordDialogTest, ThePasswordDialogsKeepOneSize)
{
    DateiPasswortDialog prompt(u"Kunden.tvn"_qs, u"chef"_qs, u"offen"_qs);
    LPasswordDialog setting(nullptr, QString());
    for (QDialog* dialog : std::initializer_list<QDialog*>{&prompt, &setting}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        // Lets pending layout events run, so that the final sizes are compared.
        QApplication::processEvents();
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_EQ(dialog->size(), dialog->maximumSize());
        dialog->hide();
    }
}

TEST(DatenbereichDialog, OffersWhatTheWindowsStateAllows)
{
    struct Case
    {
        DatenbereichLage lage;
        Datenbereich expected;
    };
    // The first case sets everything at once: entering a record outranks marked rows and the
    // filter. In table mode marked rows decide, and without them the current record; a filter
    // alone selects the found ones.
    const Case cases[] = {
        {{.enteringRecord = true, .tableMode = true, .markedRows = 3, .filterOn = true},
         Datenbereich::Aktueller},
        {{.tableMode = true, .markedRows = 3}, Datenbereich::Markierte},
        {{.tableMode = true}, Datenbereich::Aktueller},
        {{.filterOn = true}, Datenbereich::Gefundene},
        {{}, Datenbereich::Aktueller},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultDatenbereich(c.lage), c.expected);

    DatenbereichDialog marked({.tableMode = true, .markedRows = 3}, nullptr);
    marked.show();
    EXPECT_EQ(Radio(marked, text::RangeMarkedMany)->text(), u"&Markierte Datensätze (3)");
    EXPECT_FALSE(Radio(marked, text::RangeCurrent)->isVisible());
    EXPECT_FALSE(Radio(marked, text::RangeFound)->isEnabled());
    // Accepted untouched, so the choice must be the default for three marked rows.
    marked.accept();
    EXPECT_EQ(marked.Choice(), Datenbereich::Markierte);
    EXPECT_EQ(marked.MarkedCount(), 3);
    // Large counts are grouped in the German way, with dots.
    DatenbereichDialog million({.tableMode = true, .markedRows = 1234567}, nullptr);
    million.show();
    EXPECT_EQ(Radio(million, text::RangeMarkedMany)->text(), u"&Markierte Datensätze (1.234.567)");

    // A record still being entered rules out the range of all records even though a filter is on.
    DatenbereichDialog entering({.enteringRecord = true, .filterOn = true}, nullptr,
                                text::AddToAddressBookTitle);
    entering.show();
    EXPECT_EQ(entering.windowTitle(), u"Zufügen in E-Mail-Adressbuch"_qs);
    EXPECT_FALSE(Radio(entering, text::RangeAll)->isEnabled());
    EXPECT_FALSE(Radio(entering, text::RangeMarkedOne)->isVisible());

    DatenbereichDialog busy({}, nullptr);
    busy.show();
    // The default for an empty state is Aktueller, so Alle at the end proves that the click was
    // kept.
    Radio(busy, text::RangeAll)->setChecked(true);
    {
        // While the scope lives, accept does nothing and the dialog stays open; the same call
        // works once the scope has ended.
        BusyScope running;
        busy.accept();
        EXPECT_TRUE(busy.isVisible());
    }
    busy.accept();
    EXPECT_EQ(busy.Choice(), Datenbereich::Alle);
}
