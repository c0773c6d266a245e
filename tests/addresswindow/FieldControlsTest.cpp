// The rules of the form's field controls: keys, links, typed dates and numbers, and controls
// that must keep the value they were given.
#include "addresswindow/fields/AuswahlFeld.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "addresswindow/fields/FeldLink.h"
#include "addresswindow/fields/FieldKeys.h"
#include "addresswindow/fields/FieldRoles.h"
#include "addresswindow/fields/KontrollFeld.h"
#include "foundation/dialogs/KalenderDialog.h"
#include "resources/texts/AddressWindow.h"
#include "shell/Session.h"
#include "support/DesktopThemes.h"
#include "support/MessageScript.h"
#include "support/ModalDriver.h"
#include "support/PopUpEntries.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Field name and rectangle are the same for all controls here, as the tests tell them apart by
// kind and type only. For an Edit, type 2 gives the date field of the tests below.
MaskObject Object(MaskKind kind, int type = 0)
{
    MaskObject object;
    object.kind = kind;
    object.type = type;
    object.field = QStringLiteral("FELD");
    object.rect = QRect(0, 0, 120, 22);
    return object;
}

} // namespace

// Each row gives a key, its modifiers, the kind of control that has it and the action expected.
// Action::None means the key is not used for walking, so the control or the window can have it:
// Return in a multi-line field, the arrows in a combo, Shift with Return or Escape.
TEST(FieldKeys, WalkTheCardAndLeaveSaveAndRevertToTheWindow)
{
    using FieldKeys::Action;
    using FieldKeys::Kind;
    struct Case
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        Kind kind;
        Action action;
    } cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, Kind::Line, Action::NextField},
        {Qt::Key_Backtab, Qt::ShiftModifier, Kind::Combo, Action::PreviousField},
        {Qt::Key_Return, Qt::NoModifier, Kind::Line, Action::NextField},
        {Qt::Key_Enter, Qt::KeypadModifier, Kind::CheckBox, Action::NextField},
        {Qt::Key_Return, Qt::NoModifier, Kind::MultiLine, Action::None},
        {Qt::Key_Return, Qt::ShiftModifier, Kind::Line, Action::None}, // saves the record
        {Qt::Key_Down, Qt::NoModifier, Kind::Line, Action::NextField},
        {Qt::Key_Up, Qt::NoModifier, Kind::CheckBox, Action::PreviousField},
        {Qt::Key_Down, Qt::NoModifier, Kind::Combo, Action::None},
        {Qt::Key_Up, Qt::NoModifier, Kind::MultiLine, Action::None},
        {Qt::Key_Escape, Qt::NoModifier, Kind::MultiLine, Action::Escape},
        {Qt::Key_Escape, Qt::ShiftModifier, Kind::Line, Action::None}, // reverts the record
        {Qt::Key_Escape, Qt::NoModifier, Kind::Combo, Action::None},
        {Qt::Key_Tab, Qt::ControlModifier, Kind::Line, Action::None},
    };
    for (const Case& c : cases) {
        // The event is only handed to For as a value to read and is not sent anywhere, so the
        // rules can be checked without a widget or focus.
        const QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(FieldKeys::For(key, c.kind), c.action) << c.key << " " << int(c.kind);
    }
}

// Both functions return an empty result for text they refuse, so EXPECT_FALSE below means that no
// link was made.
TEST(FeldLink, OnlyMailAndWebLinksAreMadeAndTheTextStaysInsideThem)
{
    // Blanks around the address are dropped, while a blank inside it, as in the third refusal
    // below, makes the text no address at all.
    EXPECT_EQ(FeldLink::MailTo(u" anna@example.de "_qs)->toString(), u"mailto:anna@example.de");
    // A query written into the field cannot add a subject, a body or other recipients.
    const QUrl mail = *FeldLink::MailTo(u"a@example.de?cc=b@example.de&body=x"_qs);
    EXPECT_EQ(mail.scheme(), u"mailto");
    EXPECT_FALSE(mail.hasQuery());
    EXPECT_FALSE(FeldLink::MailTo(u"keine Adresse"_qs));
    EXPECT_FALSE(FeldLink::MailTo(u"a b@example.de"_qs));
    EXPECT_FALSE(FeldLink::MailTo(u"a@example.de\nBcc: c@example.de"_qs));

    EXPECT_EQ(FeldLink::WebPage(u"www.example.de/kontakt"_qs)->toString(),
              u"http://www.example.de/kontakt");
    EXPECT_EQ(FeldLink::WebPage(u"WWW.Example.de/Kontakt"_qs)->toString(),
              u"http://www.example.de/Kontakt");
    EXPECT_EQ(FeldLink::WebPage(u"example.de/Pfad/www.x"_qs)->toString(),
              u"http://www.example.de/Pfad/www.x");
    EXPECT_EQ(FeldLink::WebPage(u"https://shop.example.de/A"_qs)->toString(),
              u"https://shop.example.de/A");
    EXPECT_EQ(FeldLink::WebPage(u"HTTPS://example.org"_qs)->scheme(), u"https");
    for (const char16_t* refused : {u"file:///etc/passwd", u"javascript://alert(1)",
                                    u"smb://server/share", u"", u"http://"}) {
        EXPECT_FALSE(FeldLink::WebPage(QString::fromUtf16(refused)))
            << QString::fromUtf16(refused).toStdString();
    }
}

TEST(EingabeFeld, TypedDatesAndNumbersAreWrittenAsTheFormShowsThem)
{
    QWidget form;
    EingabeFeld date(Object(MaskKind::Edit, 2), 0, false, &form);
    // Day and month are filled up to two digits and the year 60 is read as 1960.
    date.SetText(u"1.2.60"_qs);
    date.FormatInput(-1);
    EXPECT_EQ(date.Text(), u"01.02.1960");
    EXPECT_EQ(date.StoredText(), u"01.02.1960");
    // A date that does not read stays as typed, for the save to point it out.
    date.SetText(u"31.2.2020"_qs);
    date.FormatInput(-1);
    EXPECT_EQ(date.Text(), u"31.2.2020");
    // The stored text stays at the last date that could be read, so the shown and the stored text
    // differ from here on.
    EXPECT_EQ(date.StoredText(), u"01.02.1960");

    EingabeFeld number(Object(MaskKind::Edit, 1), 1, false, &form);
    const struct
    {
        // The limits are not symmetric: a number too large ends at 999.999.999,999 and one too
        // small at -1.000.000.000. Of 12abc the leading number counts and gives 12,00. An empty
        // field stays empty and does not turn into 0,00.
        const char16_t* typed;
        int decimals;
        const char16_t* shown;
    } cases[] = {
        {u"1234,5", 2, u"1.234,50"},
        {u"1.000.000.000.000", 3, u"999.999.999,999"},
        {u"-5000000000", 0, u"-1.000.000.000"},
        {u"12abc", 2, u"12,00"},
        {u"", 2, u""},
    };
    for (const auto& c : cases) {
        number.SetText(QString::fromUtf16(c.typed));
        number.FormatInput(c.decimals);
        EXPECT_EQ(number.Text(), QString::fromUtf16(c.shown))
            << QString::fromUtf16(c.typed).toStdString();
    }
    // A text field is left as it was typed.
    number.SetText(u"7,5"_qs);
    // Here -1 stands for no decimals given, so the same field that was formatted as a number above
    // now keeps 7,5 as it is.
    number.FormatInput(-1);
    EXPECT_EQ(number.Text(), u"7,5");
}

TEST(AuswahlFeld, AListKeepsAStoredValueItDoesNotOffer)
{
    QWidget form;
    AuswahlFeld list(Object(MaskKind::ListBox), 0, false, true, &form);
    // The blank first entry is what an empty value selects, and Entries() leaves it out again at
    // the end.
    list.addItems({QString(), u"Herr"_qs, u"Frau"_qs});
    list.SetText(u"Frau"_qs);
    list.SetText(u"Dr. med."_qs);
    EXPECT_EQ(list.Text(), u"Dr. med.");
    list.SetText(u"Prof."_qs);
    EXPECT_EQ(list.Text(), u"Prof.");
    // Three entries of its own and one foreign value: Prof. has taken the place of Dr. med. and
    // was not added beside it, which would make five.
    EXPECT_EQ(list.count(), 4);
    list.SetText(QString());
    EXPECT_EQ(list.currentIndex(), 0);
    // The next record's list offers only the mask's entries again.
    list.SetText(u"Herr"_qs);
    EXPECT_EQ(list.Text(), u"Herr");
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.Entries(), QStringList({u"Herr"_qs, u"Frau"_qs}));
}

TEST(AuswahlFeld, AReadOnlyComboRefusesAPickAndShowsItsValueAgain)
{
    MessageScript messages;
    QWidget form;
    AuswahlFeld combo(Object(MaskKind::ComboBox), 0, true, false, &form);
    combo.addItems({QString(), u"Kunde"_qs, u"Lieferant"_qs});
    combo.SetText(u"Kunde"_qs);
    combo.StoreText();
    int edits = 0;
    QObject::connect(&combo, &AuswahlFeld::Edited, [&] { ++edits; });
    messages.Expect(text::NotAllowedToChangeTyped);
    combo.setCurrentIndex(2);
    // Qt emits activated only when the user picks an entry, not for setCurrentIndex. The test
    // therefore does both by hand: the index moves to Lieferant first, then the signal reports the
    // pick that the control has to undo.
    emit combo.activated(2);
    EXPECT_EQ(combo.Text(), u"Kunde");
    EXPECT_EQ(edits, 0);
    EXPECT_TRUE(messages.Done());
}

TEST(KontrollFeld, AReadOnlyCheckBoxGoesBackToItsState)
{
    MessageScript messages;
    QWidget form;
    KontrollFeld box(Object(MaskKind::CheckBox), 0, true, &form);
    box.SetState(Qt::Checked);
    int edits = 0;
    QObject::connect(&box, &KontrollFeld::Edited, [&] { ++edits; });
    messages.Expect(text::NotAllowedToChangeTyped);
    // click() toggles the box before anyone hears of it, so the control has to set the check mark
    // again, and must do so without emitting Edited.
    box.click();
    EXPECT_EQ(box.checkState(), Qt::Checked);
    EXPECT_EQ(edits, 0);

    // The counter is shared with the read-only box. Going from 0 to 1 here shows that a real
    // change is reported, so the 0 above is not just a silent signal.
    KontrollFeld writable(Object(MaskKind::CheckBox), 1, false, &form);
    QObject::connect(&writable, &KontrollFeld::Edited, [&] { ++edits; });
    writable.click();
    EXPECT_EQ(writable.checkState(), Qt::Checked);
    EXPECT_EQ(edits, 1);
}

TEST(EingabeFeld, ADoubleClickOnADateFieldPicksTheDateFromTheCalendar)
{
    MessageScript messages;
    // The session is shared by the whole process. Its rights are kept here and handed back in the
    // last line, so that the tests run afterwards do not inherit those set in between.
    const Rights before = Session::Current().AllRights();
    Session::Current().LogIn(u"Test"_qs, 1, QString(), {}, Rights().set());
    QWidget form;
    EingabeFeld date(Object(MaskKind::Edit, 2), 0, false, &form);
    date.SetText(u"01.02.1960"_qs);
    date.StoreText();
    int edits = 0;
    QObject::connect(&date, &EingabeFeld::Edited, [&] { ++edits; });

    // Has to be set up before the double click: the calendar is modal, so mouseDClick does not
    // return until the handler has accepted it. The handler also checks that the calendar opens on
    // the field's date.
    WhenShown<KalenderDialog>([](KalenderDialog& calendar) {
        auto* days = calendar.findChild<QCalendarWidget*>();
        ASSERT_TRUE(days);
        EXPECT_EQ(days->selectedDate(), QDate(1960, 2, 1));
        days->setSelectedDate(QDate(2024, 3, 15));
        calendar.accept();
    });
    QTest::mouseDClick(date.Editor(), Qt::LeftButton);
    EXPECT_EQ(date.Text(), u"15.03.2024");
    EXPECT_EQ(date.StoredText(), u"15.03.2024");
    EXPECT_EQ(edits, 1);

    // The same date again writes nothing.
    WhenShown<KalenderDialog>([](KalenderDialog& calendar) { calendar.accept(); });
    QTest::mouseDClick(date.Editor(), Qt::LeftButton);
    EXPECT_EQ(edits, 1);

    // Without the right to change data the calendar does not open.
    Session::Current().LogIn(u"Test"_qs, 1, QString(), {}, Rights());
    messages.Expect(text::NotAllowedToChange);
    QTest::mouseDClick(date.Editor(), Qt::LeftButton);
    EXPECT_TRUE(messages.Done());
    EXPECT_EQ(date.Text(), u"15.03.2024");
    Session::Current().LogIn(u"@"_qs, 0, QString(), {}, before);
}

// The field's pop-up shows each entry's icon, as the side bars' pop-ups do: its entries showed
// words only, the text module's and the communication entries' among them.
TEST(EingabeFeld, ThePopUpShowsEveryEntrysIcon)
{
    FindTheDesktopsThemes();
    const struct
    {
        MaskKind kind;
        int type;
        int role;
        const char16_t* last; // the entry below the text's own
    } cases[] = {
        {MaskKind::Edit, 0, 0, u"Alles markieren"},
        {MaskKind::MultiLineEdit, 0, 0, u"Alles markieren"},
        {MaskKind::Edit, 2, 0, u"Kalender"},
        {MaskKind::Edit, 0, role::Phone, u"Telefon"},
        {MaskKind::Edit, 0, role::Fax, u"Fax senden..."},
        {MaskKind::Edit, 0, role::EMail, u"E-Mail senden"},
        {MaskKind::Edit, 0, role::Internet, u"Internetseite öffnen"},
    };
    for (const auto& c : cases) {
        QWidget form;
        MaskObject object = Object(c.kind, c.type);
        object.role = c.role;
        EingabeFeld field(object, 0, false, &form);
        form.show();
        // ReadPopUp is given the action that opens the pop-up. The event goes straight to the
        // inner editor, with the same point once in its own and once in screen coordinates.
        const std::vector<PopUpEntry> entries = ReadPopUp([&field] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    field.Editor()->mapToGlobal(QPoint(2, 2)));
            QCoreApplication::sendEvent(field.Editor(), &event);
        });
        // Seven entries belong to the text itself; a date field or a field with a role adds one
        // below them. Going through string_view compares the characters, where two plain pointers
        // would compare addresses.
        ASSERT_EQ(entries.size(), c.last == std::u16string_view(u"Alles markieren") ? 7u : 8u)
            << c.role;
        EXPECT_EQ(entries.back().words, QString::fromUtf16(c.last));
        for (const PopUpEntry& entry : entries)
            EXPECT_TRUE(entry.icon) << entry.words.toStdString() << " " << c.role;
    }
}
