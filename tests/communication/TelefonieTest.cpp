/*
 * Exercises telephony and fax from the text functions for numbers, rates and pages up to whole
 * dialogs run against a scripted modem or a launcher that plays the desktop. Tests with a line
 * write the device into the settings, start the program, act on a dialog and compare the commands
 * the modem recorded, the status texts and the messages shown. Handlers for dialogs and expected
 * messages are registered before the action that brings them up. The line object and the current
 * program settings are shared by the whole program, so the fixture closes the line after a test
 * and order matters where a test changes a setting.
 */
#include "addressfile/AdressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/fields/EingabeFeld.h"
#include "app/options/Einstellungen.h"
#include "communication/fax/FaxSendenDialog.h"
#include "communication/fax/FaxnummernDialog.h"
#include "communication/fax/Telefax.h"
#include "communication/telephony/Rollenfelder.h"
#include "communication/telephony/Rufnummer.h"
#include "communication/telephony/TarifDaten.h"
#include "communication/telephony/TarifDialog.h"
#include "communication/telephony/TelefonDialog.h"
#include "communication/telephony/ZeitMeldung.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "foundation/picture/ScannerQuelleDialog.h"
#include "platform/FaxDatei.h"
#include "platform/Scanner.h"
#include "platform/Settings.h"
#include "platform/TelefonLeitung.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Fax.h"
#include "resources/commands/Pictures.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Desktop.h"
#include "resources/texts/Telephony.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "shell/commands/CommandRouter.h"
#include "support/AccessKeys.h"
#include "support/DesktopLauncher.h"
#include "support/ModalDriver.h"
#include "support/SaneTestDevices.h"
#include "support/ScriptedModem.h"
#include "support/app/AppFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using rufnummer::DialDigits;

TEST(Rufnummer, DialledDigits)
{
    // In "+49 (0211) 4711" the plus becomes 00 and the zero in front of the area code falls away,
    // leaving 00 49 211 4711. Without a country code that zero stays, as in "(0211) 47-11". Text
    // without a digit gives an empty string, not an error.
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("+49 (0211) 4711"), QStringLiteral("00492114711")},
        {QStringLiteral("0049 (0211) 4711"), QStringLiteral("00492114711")},
        {QStringLiteral("+49 (0) 211 4711"), QStringLiteral("00492114711")},
        // Abroad the zero may belong to the number: it is dialled as written.
        {QStringLiteral("+39 06 12345"), QStringLiteral("00390612345")},
        {QStringLiteral("+225 07 12 34 56 78"), QStringLiteral("002250712345678")},
        {QStringLiteral("0043 1 234"), QStringLiteral("00431234")},
        {QStringLiteral("(0211) 47-11"), QStringLiteral("02114711")},
        {QStringLiteral("12/34"), QStringLiteral("1234")},
        {QStringLiteral("*#"), QString()},
    };
    for (const auto& [number, digits] : cases)
        EXPECT_EQ(DialDigits(number), digits) << number.toStdString();
    // The opposite direction: the own country code is replaced by the zero of the area code, so
    // +49 211 4711 becomes 0211 4711.
    EXPECT_EQ(rufnummer::NationalDigits(QStringLiteral("+492114711")), QStringLiteral("02114711"));
}

TEST(Rufnummer, ARecordOffersItsNumbersComposedAndEachOnce)
{
    // The second value keeps the numbers of one address together: 17, 18 and 19 with value 0 are
    // joined to "0049 (12) 34", while 20 is taken as it stands. The entries with value 1 have no
    // 17 or 18 beside them and so gain no codes.
    const std::vector<rufnummer::Feld> fields = {
        {17, 0, QStringLiteral("0049")},    {18, 0, QStringLiteral("12")},
        {19, 0, QStringLiteral("34")},      {20, 0, QStringLiteral("0171 99")},
        {19, 1, QStringLiteral("12/34")},   {19, 1, QStringLiteral("(12) 3")},
        {19, 1, QStringLiteral("(12) 34")},
    };
    // Fields 19 and 20 are asked for, with no typed text and no chosen field. In that case the
    // first number of the list becomes the current one.
    const rufnummer::Auswahl numbers = rufnummer::Numbers(fields, {19, 20}, {}, -1, -1);
    // "12/34" comes out as "(12) 34", which is why that form stands before "(12) 3" and the later
    // "(12) 34" adds nothing.
    EXPECT_EQ(numbers.entries,
              QStringList({QStringLiteral("0049 (12) 34"), QStringLiteral("0171 99"),
                           QStringLiteral("(12) 34"), QStringLiteral("(12) 3")}))
        << "a number that begins another is listed too; equal ones once";
    EXPECT_EQ(numbers.current, QStringLiteral("0049 (12) 34"));
    // Here the text of field 19 is given separately and differs from the stored "34". It already
    // carries its area code in brackets, so the 12 of field 18 must not be put in front of it.
    EXPECT_EQ(rufnummer::Numbers(fields, {19}, QStringLiteral("(5) 6"), 19, 0).current,
              QStringLiteral("(5) 6"))
        << "never a second area code";
}

TEST(Tarif, ProvidersByDayAndHour)
{
    QTemporaryDir folder;
    // The file object is destroyed when the lambda ends, which closes the file and writes out its
    // buffer, so the readers below find the complete content. The ASSERT inside needs a lambda
    // that returns nothing.
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // The first line sends numbers of country 0043 to a list of their own. The others are rates:
    // day, hour, provider code and price text, with -1 matching any day or hour.
    write("Fern.txt", "0043;Oesterreich.txt\r\n1;-1;01011;4,9 ct\r\n-1;-1;01088;7 ct\r\n");
    write("Oesterreich.txt", "2;10;01013;12 ct\r\n");
    write("Anbieter.txt", "01011;Erster\r\n01088;Zweiter\r\n01013;Dritter\r\n");
    const QString list = folder.filePath(QStringLiteral("Fern.txt"));
    // One of the three lines names a country, and the rate lines must not be counted as countries.
    // The country's name is its file name without the ending.
    ASSERT_EQ(tarif::ReadCountries(list).size(), 1u);
    EXPECT_EQ(tarif::ReadCountries(list)[0].name, QStringLiteral("Oesterreich"));
    // Two neighbouring days, so that the same list and the same hour differ in nothing but the
    // kind of day.
    const QDate monday(2026, 12, 28), sunday(2026, 12, 27);
    const auto home = tarif::Providers(list, QStringLiteral("0049"), monday, 3);
    ASSERT_TRUE(home);
    // On the Monday both the line with day 1 and the line with day -1 apply. On the Sunday the
    // first one drops out, which leaves the single provider checked below.
    ASSERT_EQ(home->size(), 2u);
    EXPECT_EQ((*home)[0].info, QStringLiteral("4,9 ct"));
    EXPECT_EQ(tarif::Providers(list, QStringLiteral("0049"), sunday, 3)->size(), 1u);
    // 0043 switches to the country's own list, where the line "2;10" covers this Sunday at hour
    // 10. The name comes from looking up 01013 in the provider file.
    EXPECT_EQ(tarif::Providers(list, QStringLiteral("0043"), sunday, 10)->at(0).name,
              QStringLiteral("Dritter"));
    QFile::remove(folder.filePath(QStringLiteral("Anbieter.txt")));
    // Without the file of provider names there is no result at all, which callers can tell from a
    // list that is merely empty.
    EXPECT_FALSE(tarif::Providers(list, QStringLiteral("0049"), monday, 3));
}

TEST(Tarif, AltPressesOnlyAButtonAndTheAreaCodeTakesDigits)
{
    QTemporaryDir folder;
    for (const auto& [name, content] : {std::pair{"Fern.txt", QByteArray("-1;-1;01011;4,9 ct\r\n")},
                                        {"Anbieter.txt", QByteArray("01011;Sparfon\r\n")}}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The dialog gets its list and the own codes by hand, so this test needs neither a telephone
    // line nor the started program.
    TarifDialog dialog(nullptr);
    dialog.SetRateList(folder.filePath(QStringLiteral("Fern.txt")));
    dialog.SetOwn(QStringLiteral("0049"), QStringLiteral("0221"), QString());
    dialog.show();
    dialog.activateWindow();
    // Shortcuts with Alt are delivered to the active window, so pressing them earlier would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QList<QLineEdit*> edits = dialog.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
    // The edits are picked by position among the dialog's direct children. The count is checked
    // first, so that an added or removed edit fails here instead of shifting the positions
    // unnoticed.
    ASSERT_EQ(edits.size(), 5);
    QLineEdit* area = edits.at(3);
    QLineEdit* number = edits.at(4);
    // "&Berechnen" is greyed while the area code is empty; neither its key nor one that no
    // control claims types its letter.
    for (Qt::Key key : {Qt::Key_B, Qt::Key_T}) {
        // The key is sent to the edit itself, because that is where a letter no shortcut has taken
        // would end up as text.
        QTest::keyClick(area, key, Qt::AltModifier);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(area->text(), QString());
    EXPECT_EQ(dialog.ProviderList()->topLevelItemCount(), 0);
    // The two fields filter differently. The area code keeps digits alone, so "0a2-2 1" becomes
    // 0221. The number also keeps hyphen and slash, so "55x5-47/20" loses nothing but its x.
    QTest::keyClicks(area, QStringLiteral("0a2-2 1"));
    QTest::keyClicks(number, QStringLiteral("55x5-47/20"));
    EXPECT_EQ(area->text(), QStringLiteral("0221"));
    EXPECT_EQ(number->text(), QStringLiteral("555-47/20"));
    // Gives a pending update the chance to enable the button now that the area code is filled,
    // before its key is pressed.
    QCoreApplication::processEvents();
    QTest::keyClick(area, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.ProviderList()->topLevelItemCount() == 1; }))
        << "Alt+B computes";
    EXPECT_EQ(area->text(), QStringLiteral("0221"));
    // A pasted number keeps its digits; the dial string takes them.
    number->selectAll();
    // The whole text is selected first, so the paste replaces it. Pasted text passes the same
    // filter as typed text: "Tel.:" is dropped and the hyphen stays.
    QGuiApplication::clipboard()->setText(QStringLiteral("Tel.:5547-20"));
    QTest::keySequence(number, QKeySequence::Paste);
    EXPECT_EQ(number->text(), QStringLiteral("5547-20"));
    area->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("(0228)"));
    QTest::keySequence(area, QKeySequence::Paste);
    EXPECT_EQ(area->text(), QStringLiteral("0228"));
    // The end alone is compared, because what precedes area code and number in the dial string is
    // not the subject here.
    EXPECT_TRUE(dialog.DialString().endsWith(QStringLiteral("0228 5547-20")))
        << dialog.DialString().toStdString();
}

class Telefonie : public AppFixture
{
protected:
    // Starts the program with the scripted modem as its telephone device and a leading 0 for
    // outside calls. The settings are written and synced before Start, because the program opens
    // its line from them while starting. The result has to be asserted by the caller, since a
    // failed start leaves no document to work on.
    bool StartWithLine(int records)
    {
        Settings settings;
        settings.SetValue(u"Telefon", u"Geraet", modem.Device());
        settings.SetValue(u"Telefon", u"Amtsvorwahl", 1);
        settings.SetValue(u"Telefon", u"AmtsvorwahlNummer", QStringLiteral("0"));
        settings.Sync();
        return Start({WriteSample(records)});
    }
    // The line is a single object that outlives the test, so it is closed here and the next test
    // does not begin with it open. The modem is a member of the fixture and still exists at this
    // point.
    void TearDown() override
    {
        AppFixture::TearDown();
        TelefonLeitung::Instance().Close();
    }
    // Compares whole commands with everything received so far and looks just once. Where the
    // command may still be on its way, the caller wraps this in a wait.
    bool Sent(const QByteArray& command) const
    {
        const auto& list = modem.Commands();
        return std::find(list.begin(), list.end(), command) != list.end();
    }

    // A fresh fixture object is made for each test, so the recorded commands and pages start out
    // empty.
    ScriptedModem modem;
};

// Alt and a letter reach one control of the telephone each: "Rufnummer:" and "Anrufen" shared
// the R.
TEST_F(Telefonie, EachKeyOfTheTelephoneLeadsToOneControl)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    // Filled with a text beforehand: if the dialog never appears, the handler does not replace the
    // list and the test fails instead of passing on an empty one.
    QStringList shared{QStringLiteral("the telephone was not shown")};
    // Registered before the command, because Trigger comes back after the dialog has been closed,
    // and closing it is this handler's task.
    WhenShown<TelefonDialog>([&](TelefonDialog& dialog) {
        shared = SharedAccessKeys(dialog);
        // Called through the base class, where reject is public. Being virtual, it still runs the
        // dialog's own version if there is one.
        static_cast<QDialog&>(dialog).reject();
    });
    ASSERT_TRUE(Trigger(command::Telephone));
    EXPECT_TRUE(shared.isEmpty()) << shared.join(u"; ").toStdString();
}

// The telephone has nothing that would grow with its window: it keeps one size, with its status
// line shown or not, and so gets no resize strip under its buttons.
TEST_F(Telefonie, TheTelephoneKeepsOneSize)
{
    // The first argument holds the numbers on offer and the one that is current. The dialog is
    // built directly, without a command, so it can be measured while it stays open.
    TelefonDialog dialog({{QStringLiteral("4711")}, QStringLiteral("4711")}, {}, nullptr);
    dialog.show();
    QApplication::processEvents();
    // Equal minimum and maximum sizes are what keeps a window from being resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    dialog.findChild<QStatusBar*>()->showMessage(QString());
    QApplication::processEvents();
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.size(), dialog.maximumSize());
    dialog.hide();
}

TEST_F(Telefonie, ARecordsNumberIsDialledWithThePrefix)
{
    ASSERT_TRUE(StartWithLine(3));
    // The 0 after ATD is the outside line prefix from StartWithLine, and the closing semicolon
    // makes it a voice call. A record with "(0211) 47-11" would give "ATD002114711;".
    const QString expected =
        QStringLiteral("ATD0") + DialDigits(Shown(QStringLiteral("TELEFON"))) + u';';
    QString status;
    WhenShown<TelefonDialog>([&](TelefonDialog& dialog) {
        dialog.OnDial();
        // The modem answers after OnDial has returned, so the connection has to be waited for
        // inside the handler, while the dialog is still open.
        ScriptedModem::WaitFor([] {
            return TelefonLeitung::Instance().State() == TelefonLeitung::Zustand::Verbunden;
        });
        // Read before the dialog is closed, since closing ends the call and with it this status.
        status = dialog.StatusText();
        static_cast<QDialog&>(dialog).reject();
    });
    ASSERT_TRUE(Trigger(command::Telephone));
    EXPECT_TRUE(Sent(expected.toLatin1())) << expected.toStdString();
    EXPECT_EQ(status, text::StatusConnected.Str());
    // The hang-up is sent in the course of closing, so it may reach the modem a little later than
    // Trigger returns.
    EXPECT_TRUE(ScriptedModem::WaitFor([&] { return Sent("ATH"); })) << "closing hangs up";
}

TEST_F(Telefonie, TheStatusFollowsTheCallAsTheDeviceAnswers)
{
    ASSERT_TRUE(StartWithLine(1));
    // The commands that set up the modem have to be through first. Otherwise they could be
    // mistaken below for the dial command, which is recognised by the growing number of commands.
    ASSERT_TRUE(ScriptedModem::WaitFor([&] { return modem.Commands().size() >= 2; }));
    const auto texts = [](std::initializer_list<Text> list) {
        QStringList result;
        for (const Text& text : list)
            result << text.Str();
        return result;
    };
    // The expected sequences are put together from shared beginnings and ends: a call that is
    // connected and then hung up here passes two, two and four texts, eight in all.
    const QStringList dialling = texts({text::StatusInitialising, text::StatusDialling});
    const QStringList connected = dialling + texts({text::StatusReply, text::StatusConnected});
    const QStringList ownEnd = texts({text::StatusHangUpRunning, text::StatusDisconnecting,
                                      text::StatusLineClosed, text::StatusCallOver});
    // What happens once the number has been dialled: nothing more, hanging up here with or without
    // an answer from the modem, the other side hanging up, or the device disappearing.
    enum Danach
    {
        Nichts,
        Auflegen,
        AuflegenOhneAntwort,
        GegenstelleLegtAuf,
        GeraetWeg
    };
    // One call from start to end: the modem's answer, the event that follows and the status texts
    // expected in exactly this order.
    struct Fall
    {
        QByteArray reply; // to the dial command; none leaves it unanswered
        Danach then;
        QStringList shown;
    };
    // OK and CONNECT both count as a connection. The other answers end the call by themselves,
    // each with its own text, so nothing has to follow them.
    const std::vector<Fall> cases = {
        {"BUSY", Nichts, dialling + texts({text::StatusEndBusy})},
        {"NO ANSWER", Nichts, dialling + texts({text::StatusEndNoAnswer})},
        {"NO DIALTONE", Nichts, dialling + texts({text::StatusEndNoDialTone})},
        {"NO CARRIER", Nichts, dialling + texts({text::StatusCallerHungUp})},
        {"ERROR", Nichts, dialling + texts({text::StatusNoConnection})},
        {"OK", Auflegen, connected + ownEnd},
        {"CONNECT", GegenstelleLegtAuf, connected + texts({text::StatusCallerHungUp})},
        {"OK", AuflegenOhneAntwort,
         connected +
             texts({text::StatusHangUpRunning, text::StatusCauseUnknown, text::StatusCallOver})},
        // Hung up while the device still dials: it breaks off and answers the dial command.
        {"", Auflegen, dialling + ownEnd},
        {"OK", GeraetWeg, connected + texts({text::StatusEndNoLine, text::StatusCallEnded})},
    };
    const auto run = [&](const std::vector<Fall>& cases) {
        for (const Fall& fall : cases) {
            const bool silentHangUp = fall.then == AuflegenOhneAntwort;
            // The timeout is set anew for each case because the line object keeps it from one case
            // to the next. It is short where the modem does not answer the hang-up, so that the
            // unanswered end is reached quickly.
            TelefonLeitung::Instance().SetReplyTimeout(silentHangUp ? 200 : 90000);
            // The answer is copied into the script, as the modem keeps the script beyond this
            // statement. For "OK" with a silent hang-up, ATD gets OK, ATH gets nothing and any
            // other command gets OK. An empty answer leaves ATD open.
            modem.SetScript([reply = fall.reply,
                             silentHangUp](const QByteArray& command) -> std::vector<QByteArray> {
                if (command == "ATH" && silentHangUp)
                    return {};
                if (!command.startsWith("ATD"))
                    return {"OK"};
                if (reply.isEmpty())
                    return {};
                return {reply};
            });
            // Names the case in failures by answer and number of the event, for example "BUSY then
            // 0".
            const std::string name =
                fall.reply.toStdString() + " then " + std::to_string(fall.then);
            TelefonDialog dialog({{QStringLiteral("4711")}, QStringLiteral("4711")}, {}, nullptr);
            // A new dialog has to find the line free again. This also shows that the case before
            // it was brought to its end.
            EXPECT_EQ(dialog.StatusText(), text::StatusLineFree.Str()) << name;
            QStringList shown;
            // Connected after the dialog is built, so the text for the free line is not collected.
            // The signal also reports the clearing of the line with an empty text, which is
            // skipped.
            QObject::connect(dialog.findChild<QStatusBar*>(), &QStatusBar::messageChanged, &dialog,
                             [&](const QString& message) {
                                 if (!message.isEmpty())
                                     shown << message;
                             });
            const auto state = [] { return TelefonLeitung::Instance().State(); };
            // Taken before dialling: an unanswered dial causes no connection to wait for, so one
            // more command is the sign that it has gone out.
            const std::size_t before = modem.Commands().size();
            dialog.OnDial();
            switch (fall.then) {
            case Nichts:
                break;
            case Auflegen:
            case AuflegenOhneAntwort:
                ASSERT_TRUE(ScriptedModem::WaitFor([&] {
                    // An answered call is hung up once it is connected, an unanswered one as soon
                    // as the modem has received the dial command.
                    return fall.reply.isEmpty() ? modem.Commands().size() > before
                                                : state() == TelefonLeitung::Zustand::Verbunden;
                })) << name;
                dialog.OnHangUp();
                if (fall.reply.isEmpty()) {
                    // The condition stays false, so this is a plain pause. After it the modem
                    // gives the late answer to the dial command that hanging up has broken off.
                    ScriptedModem::WaitFor([] { return false; }, 100);
                    modem.Push({"NO CARRIER"});
                }
                break;
            case GegenstelleLegtAuf:
            case GeraetWeg:
                // Both events presuppose a running call. Sent earlier, NO CARRIER would be the
                // answer to the dial command and lead to the shorter sequence of the case above.
                ASSERT_TRUE(ScriptedModem::WaitFor([&] {
                    return state() == TelefonLeitung::Zustand::Verbunden;
                })) << name;
                if (fall.then == GeraetWeg)
                    modem.Unplug();
                else
                    modem.Push({"NO CARRIER"});
                break;
            }
            // The first wait ends as soon as enough texts have come. The second gives a surplus
            // text time to appear, so that one too many fails as well.
            ScriptedModem::WaitFor([&] { return shown.size() >= fall.shown.size(); });
            ScriptedModem::WaitFor([] { return false; }, 150);
            // Joined to one string, so that a failure shows both sequences in full and order and
            // repetition are compared along with the texts.
            EXPECT_EQ(shown.join(u'|').toStdString(), fall.shown.join(u'|').toStdString()) << name;
            EXPECT_NE(state(), TelefonLeitung::Zustand::Waehlt) << name;
        }
    };
    // An ISDN line shows its own notices: waiting, connected, hanging up, one end text. (First:
    // the last modem case pulls the device.)
    ProgramSettings::Current().telephoneLine = 2;
    // ISDN has one waiting text where the modem line shows initialising and dialling, so these
    // expectations start from a base of their own.
    const QStringList waiting = texts({text::StatusWaiting});
    const QStringList isdnConnected = waiting + texts({text::StatusConnected});
    // The same answers lead to different texts here than on the modem line. A hang-up without an
    // answer ends in a line fault and has no text for the ended call after it.
    run({
        {"BUSY", Nichts, waiting + texts({text::StatusBusy})},
        {"NO ANSWER", Nichts, waiting + texts({text::StatusNoAnswer})},
        {"NO DIALTONE", Nichts, waiting + texts({text::StatusNoLine})},
        {"NO CARRIER", Nichts, waiting + texts({text::StatusRejected})},
        {"OK", Auflegen, isdnConnected + texts({text::StatusHangingUp, text::StatusCallEnded})},
        {"OK", AuflegenOhneAntwort,
         isdnConnected + texts({text::StatusHangingUp, text::StatusLineFault})},
    });
    // A modem line shows the states of the call as it passes them.
    ProgramSettings::Current().telephoneLine = 1;
    run(cases);
}

TEST_F(Telefonie, TheTariffComparisonDialsTheChosenProvidersCode)
{
    ASSERT_TRUE(StartWithLine(3));
    const QString folder = Session::Current().ProgramFolder() + QStringLiteral("/Tarvelo");
    // The rate lists are put where the program itself looks for them, because here the comparison
    // is opened from the telephone and is not handed a list.
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const auto& [name, content] : {std::pair{"Fern.txt", QByteArray("-1;-1;01011;4,9 ct\r\n")},
                                        {"Anbieter.txt", QByteArray("01011;Sparfon\r\n")}}) {
        QFile file(folder + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    ProgramSettings::Current().location.areaCode = QStringLiteral("0221");
    const QString number = Shown(QStringLiteral("TELEFON"));
    // Two dialogs are open at once: the telephone's handler clicks the tariff button, and the
    // comparison that this opens is served by this handler. So both have to be registered before
    // the command is triggered.
    WhenShown<TarifDialog>([&](TarifDialog& tariff) {
        tariff.OnCompute();
        ASSERT_EQ(tariff.ProviderList()->topLevelItemCount(), 1);
        // The selected row decides whose code goes in front of the number when the dialog is
        // accepted.
        tariff.ProviderList()->topLevelItem(0)->setSelected(true);
        static_cast<QDialog&>(tariff).accept();
    });
    WhenShown<TelefonDialog>([&](TelefonDialog& dialog) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            // Found by its label, as the dialog has several buttons. It has to be enabled, since a
            // click on a disabled button does nothing.
            if (button->text() == text::TariffButton.Str()) {
                ASSERT_TRUE(button->isEnabled());
                button->click();
            }
        }
        static_cast<QDialog&>(dialog).reject();
    });
    ASSERT_TRUE(Trigger(command::Telephone));
    // First the 0 for the outside line, then the provider code 01011, then the number itself, so
    // the command begins with ATD001011.
    const QByteArray expected = "ATD001011" + DialDigits(number).toLatin1() + ';';
    EXPECT_TRUE(ScriptedModem::WaitFor([&] { return Sent(expected); })) << expected.constData();
}

TEST_F(Telefonie, TheTelephoneOffersTheNumbersOfTheSecondaryAddressesToo)
{
    ASSERT_TRUE(StartWithLine(20));
    QStringList secondary;
    // Not each sample record need have a second address with a number, so the records are walked
    // from the first until one has. The form then stays on that record for the telephone to open
    // with.
    for (int n = 0; n < 20 && secondary.isEmpty(); ++n) {
        n == 0 ? Doc().OnFirstRecord() : Doc().OnNextRecord();
        secondary = SecondaryNumbers(Doc(), {19});
    }
    // Without this the loop at the end would have nothing to check and the test would pass without
    // having tested anything.
    ASSERT_FALSE(secondary.isEmpty());
    QStringList offered;
    WhenShown<TelefonDialog>([&](TelefonDialog& dialog) {
        for (int i = 0; i < dialog.NumberBox()->count(); ++i)
            offered << dialog.NumberBox()->itemText(i);
        static_cast<QDialog&>(dialog).reject();
    });
    ASSERT_TRUE(Trigger(command::Telephone));
    // The number of the main address must stay on offer beside the secondary ones.
    EXPECT_TRUE(offered.contains(Shown(QStringLiteral("TELEFON"))));
    for (const QString& number : secondary)
        EXPECT_TRUE(offered.contains(number)) << number.toStdString();
}

// The notice of an incoming call, once it is shown; null when none comes.
static QMessageBox* CallNotice()
{
    QMessageBox* box = nullptr;
    // The notice is opened by the line and not by a call in the test, so it is searched for among
    // the top-level windows by its object name. If none turns up before the wait runs out, the
    // pointer stays null and the caller has to check it.
    ScriptedModem::WaitFor([&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QStringLiteral("Anruf") && widget->isVisible())
                box = qobject_cast<QMessageBox*>(widget);
        return box != nullptr;
    });
    return box;
}

TEST_F(Telefonie, ARingFindsTheCallersRecord)
{
    ASSERT_TRUE(StartWithLine(3));
    // The number is read from the last record and the form then goes back to the first. The record
    // must really have changed, or finding the caller could not be told from staying put.
    Doc().OnLastRecord();
    const int wanted = Doc().CurrentNumber();
    const QString number = DialDigits(Shown(QStringLiteral("TELEFON")));
    Doc().OnFirstRecord();
    ASSERT_NE(Doc().CurrentNumber(), wanted);
    // The modem reports the ring first and the caller's number in a line of its own, just the
    // digits as they would be dialled.
    modem.Push({"RING", "NMBR = " + number.toLatin1()});
    QMessageBox* box = CallNotice();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().contains(number)) << box->text().toStdString();
    // The form moves to the caller's record after the notice has been confirmed, possibly a moment
    // later, which is why the result is waited for.
    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(ScriptedModem::WaitFor([&] { return Doc().CurrentNumber() == wanted; }));
}

TEST_F(Telefonie, WithoutTheSearchOptionARingOnlyTellsTheNumber)
{
    ASSERT_TRUE(StartWithLine(3));
    // "Suchen in Aktiv-Datei nach Rufnummernidentifikation" off.
    ProgramSettings::Current().telephoneSearch = false;
    Doc().OnLastRecord();
    const int wanted = Doc().CurrentNumber();
    const QString number = DialDigits(Shown(QStringLiteral("TELEFON")));
    Doc().OnFirstRecord();
    modem.Push({"RING", "NMBR = " + number.toLatin1()});
    QMessageBox* box = CallNotice();
    ASSERT_TRUE(box);
    // The notice shows the number without its leading zero: 02114711 is announced as 2114711.
    QString national = rufnummer::NationalDigits(number);
    if (national.startsWith(u'0'))
        national.remove(0, 1);
    EXPECT_EQ(box->text(), text::CallFrom.Str().arg(national));
    // With the search off there is nothing to decide, so OK is the single button.
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->button(QMessageBox::Ok)->click();
    // A jump to the record might still be queued, so it gets its chance before the record is
    // compared.
    QApplication::processEvents();
    EXPECT_NE(Doc().CurrentNumber(), wanted);
    ProgramSettings::Current().telephoneSearch = true;
}

TEST_F(Telefonie, ASerialFaxWithABusyRecipientReportsAndKeepsThatOne)
{
    ASSERT_TRUE(StartWithLine(6));
    // The last record with a fax number is busy.
    std::vector<QByteArray> numbers;
    // Collected in the order of the records, so that after the empty ones are removed the last
    // entry belongs to the last recipient. That one is made busy.
    for (int n = 0; n < 6; ++n) {
        n == 0 ? Doc().OnFirstRecord() : Doc().OnNextRecord();
        numbers.push_back(DialDigits(Shown(QStringLiteral("TELEFAX"))).toLatin1());
    }
    std::erase(numbers, QByteArray());
    ASSERT_GE(numbers.size(), 2u);
    modem.SetScript(ScriptedModem::FaxModem({numbers.back()}));
    std::vector<int> recipients;
    RecordRange range;
    // All gives back something that is true when it fails, so success is the false case. The range
    // itself comes back in the last argument.
    ASSERT_FALSE(RecordRange::All(Doc().Table()->Table(), std::nullopt, range));
    ASSERT_TRUE(telefax::CollectFaxRecipients(Doc(), range, recipients));
    const auto withFax = numbers.size();
    ASSERT_EQ(recipients.size(), std::size_t(withFax));
    // The list is handed over still filled: an empty range must empty it and yet report success.
    // It is then filled again for the sending below.
    EXPECT_TRUE(telefax::CollectFaxRecipients(Doc(), RecordRange(), recipients));
    EXPECT_TRUE(recipients.empty()) << "an empty range gives no recipient";
    telefax::CollectFaxRecipients(Doc(), range, recipients);

    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the picture is free again when
    // the dialog receives it.
    QPainter(&picture).fillRect(50, 50, 300, 100, Qt::black);
    // The abbreviation keeps its full stop in the title.
    {
        FaxnummernDialog range(Doc(), nullptr);
        EXPECT_EQ(range.windowTitle(), u"Fax-Nr.");
        // One size: resizing would only stretch its choices.
        range.show();
        QApplication::processEvents();
        EXPECT_EQ(range.minimumSize(), range.maximumSize());
    }
    FaxSendenDialog dialog(&Doc(), {}, picture, nullptr);
    dialog.SetRecipients(recipients);
    dialog.show();
    // With four fax numbers the summary would speak of three sent and one not sent. It has to be
    // announced before sending starts.
    Messages().ExpectContaining(text::FaxesSentPartly.Str().arg(withFax - 1).arg(1));
    dialog.OnSend();
    // Sending goes on after OnSend has returned, so the results may be looked at once the dialog
    // reports that it has finished.
    ASSERT_TRUE(ScriptedModem::WaitFor([&] { return !dialog.Sending(); }, 10000));
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_EQ(modem.Pages().size(), std::size_t(withFax - 1));
    // Recipients that got their fax leave the list, so a repeated sending would go to the busy one
    // alone.
    ASSERT_EQ(dialog.Recipients().size(), 1u);
    EXPECT_EQ(dialog.RecipientList()->GetItemCount(), 1);
    EXPECT_EQ(dialog.View(), 1);
}

TEST_F(Telefonie, ARecipientDeletedMeanwhileGetsNoFaxAndTheFormKeepsItsRecord)
{
    ASSERT_TRUE(StartWithLine(6));
    modem.SetScript(ScriptedModem::FaxModem());
    std::vector<int> recipients;
    RecordRange range;
    ASSERT_FALSE(RecordRange::All(Doc().Table()->Table(), std::nullopt, range));
    ASSERT_TRUE(telefax::CollectFaxRecipients(Doc(), range, recipients));
    // Three at least, so that the deleted second one has a recipient before it and another after
    // it, and the run has to continue past the gap.
    ASSERT_GE(recipients.size(), 3u);
    const std::size_t count = recipients.size();
    Doc().OnFirstRecord();
    // Remembered because the sending moves the table from record to record, while the form has to
    // find it on its own record afterwards.
    const int current = Doc().CurrentNumber();
    QImage picture(FaxDatei::kWidth, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    FaxSendenDialog dialog(&Doc(), {}, picture, nullptr);
    dialog.SetRecipients(recipients);
    dialog.show();
    // Another user of the shared file deletes the second recipient.
    AdressTabelle& table = *Doc().Table();
    // The deletion goes through the very table the form uses and under another user's name.
    // DeleteRecord returns something false on success.
    ASSERT_TRUE(table.GoToNumber(recipients[1]));
    ASSERT_FALSE(table.DeleteRecord(QStringLiteral("Andere")));
    // The notice of the deleted record is expected before the summary and once more after it. The
    // summary counts the deleted recipient as the one not sent.
    Messages().Expect(text::RecordDeletedMeanwhile);
    Messages().ExpectContaining(text::FaxesSentPartly.Str().arg(count - 1).arg(1));
    Messages().Expect(text::RecordDeletedMeanwhile);
    dialog.OnSend();
    ASSERT_TRUE(ScriptedModem::WaitFor([&] { return !dialog.Sending(); }, 10000));
    EXPECT_EQ(modem.Pages().size(), count - 1);

    // A run that sends every fax closes the window; the table is back on the form's record.
    dialog.SetRecipients({recipients[0]});
    Messages().ExpectContaining(text::FaxesSentAll.Str());
    dialog.OnSend();
    ASSERT_TRUE(ScriptedModem::WaitFor([&] { return !dialog.Sending(); }, 10000));
    // The first run delivered count - 1 pages. The single recipient of the second run adds one,
    // and the modem's list is not reset in between.
    EXPECT_EQ(modem.Pages().size(), count);
    EXPECT_EQ(table.CurrentNumber(), current);
}

TEST_F(Telefonie, TheFaxIsWrittenInTheResolutionItsCallAnnounces)
{
    ASSERT_TRUE(StartWithLine(1));
    ProgramSettings::Current().faxResolution = 0;
    modem.SetScript(ScriptedModem::FaxModem());
    QImage picture(FaxDatei::kWidth, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    std::vector<qsizetype> sizes;
    // Each pass builds its own dialog and sends one page, with nothing but the resolution changed.
    // There is no document behind it, so the number is handed over directly.
    for (const int choice : {0, 1}) {
        FaxSendenDialog dialog(nullptr, {{}, QStringLiteral("4711")}, picture, nullptr);
        QComboBox* resolution = nullptr;
        // The dialog has more than one choice box, so the one for the resolution is recognised by
        // its entry "Fein".
        for (QComboBox* box : dialog.findChildren<QComboBox*>())
            if (box->findText(QStringLiteral("Fein")) >= 0)
                resolution = box;
        ASSERT_TRUE(resolution);
        resolution->setCurrentIndex(choice);
        Messages().ExpectContaining(text::FaxSent.Str());
        dialog.OnSend();
        ASSERT_TRUE(ScriptedModem::WaitFor([&] { return !dialog.Sending(); }, 10000));
        // One more page than sizes noted so far, so the last page is surely the one from this
        // pass.
        ASSERT_EQ(modem.Pages().size(), sizes.size() + 1);
        // The sizes are compared in bytes, and these need not double exactly with the lines. More
        // than one and a half times is therefore enough: a page of 1000 bytes asks for over 1500.
        sizes.push_back(modem.Pages().back().size());
        EXPECT_TRUE(Sent(choice ? "AT+FDIS=1" : "AT+FDIS=0"));
    }
    // A fine page has twice the lines of a standard one.
    EXPECT_GT(sizes[1], sizes[0] * 3 / 2);
}

TEST_F(Telefonie, TheFaxWindowOpensTheOptions)
{
    ASSERT_TRUE(StartWithLine(1));
    FaxSendenDialog dialog(nullptr, {}, {}, nullptr);
    QAction* options = nullptr;
    for (QAction* action : dialog.findChildren<QAction*>())
        if (action->text() == command::Options.MenuText())
            options = action;
    ASSERT_TRUE(options);
    // The flag is set in the handler, as the options may close again without leaving a trace that
    // could be checked afterwards.
    bool shown = false;
    WhenShown<Einstellungen>([&](Einstellungen& sheet) {
        shown = true;
        static_cast<QDialog&>(sheet).reject();
    });
    options->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(Telefonie, TheFaxWindowsToolBarHoldsItsButtonsInOrder)
{
    ASSERT_TRUE(StartWithLine(1));
    FaxSendenDialog dialog(nullptr, {}, {}, nullptr);
    std::vector<int> ids;
    // Each action carries its command number as data. Separators have none to compare and are left
    // out, so the list checks the order of the buttons but not their grouping.
    for (QAction* action : dialog.findChild<QToolBar*>()->actions())
        if (!action->isSeparator())
            ids.push_back(action->data().toInt());
    EXPECT_EQ(ids, (std::vector<int>{18757, 18753, 18754, 18758, 57608, 57609, 18759, 18472, 18464,
                                     18465, 18466, 18467, 18468}));
}

// One grip in the window's corner, none of the status line above it.
TEST_F(Telefonie, TheFaxWindowShowsOneSizeGrip)
{
    ASSERT_TRUE(StartWithLine(1));
    FaxSendenDialog dialog(nullptr, {}, {}, nullptr);
    dialog.show();
    QApplication::processEvents();
    const QList<QSizeGrip*> grips = dialog.findChildren<QSizeGrip*>();
    // Invisible grips are allowed, such as that of a status line. The count is of visible ones,
    // which requires the dialog to be shown first.
    EXPECT_EQ(std::count_if(grips.begin(), grips.end(),
                            [](const QSizeGrip* grip) { return grip->isVisible(); }),
              1);
    dialog.hide();
}

// A page taller than the window is shown whole, fitted into the template's area, also after the
// window was made smaller; a small picture keeps its own size.
TEST_F(Telefonie, TheFaxTemplateIsShownWholeInItsArea)
{
    ASSERT_TRUE(StartWithLine(1));
    QImage page(FaxDatei::kWidth, FaxDatei::kWidth * 3 / 2, QImage::Format_RGB32);
    page.fill(Qt::white);
    FaxSendenDialog dialog(nullptr, {}, page, nullptr);
    dialog.show();
    QApplication::processEvents();
    const QScrollArea* scroll = dialog.findChild<QScrollArea*>();
    const QWidget* area = scroll->viewport();
    // Fetched anew at each call, since the label gets another pixmap when the window changes its
    // size.
    const auto shownSize = [&] { return static_cast<QLabel*>(scroll->widget())->pixmap().size(); };
    // 0 stands for the size the dialog opens with, 500 for the pass in which it is made smaller.
    for (const int width : {0, 500}) {
        if (width)
            dialog.resize(width, 360);
        QApplication::processEvents();
        SCOPED_TRACE(width);
        const QSize shown = shownSize();
        EXPECT_LE(shown.width(), area->width());
        EXPECT_LE(shown.height(), area->height());
        // Fitting keeps the proportions, so one side has to touch the area's edge. In an area of
        // 300 by 300 this page of 2 to 3 would be shown as 200 by 300.
        EXPECT_TRUE(shown.height() == area->height() || shown.width() == area->width());
    }
    dialog.SetTemplate(page.scaled(40, 60));
    EXPECT_EQ(shownSize(), QSize(40, 60));
    dialog.hide();
}

TEST_F(Telefonie, TheFaxWindowScansItsTemplateWithTheChosenScanner)
{
    // Lives until the end of the test, because the scanner is asked for again when scanning. Where
    // the test devices cannot be provided, the test is skipped and does not fail.
    const SaneTestDevices sane;
    if (!sane.Missing().isEmpty())
        GTEST_SKIP() << sane.Missing().toStdString();
    ASSERT_TRUE(StartWithLine(1));
    FaxSendenDialog dialog(nullptr, {{}, QStringLiteral("4711")}, {}, nullptr);
    dialog.show();
    const auto find = [&](const Command& command) {
        for (QAction* action : dialog.findChildren<QAction*>())
            if (action->text() == command.MenuText())
                return action;
        // The cast gives both returns the same type, which a lambda without a declared return type
        // requires.
        return static_cast<QAction*>(nullptr);
    };
    QAction* choose = find(command::ChooseScannerSource);
    QAction* scan = find(command::FaxScan);
    QAction* send = find(command::FaxSend);
    ASSERT_TRUE(choose && scan && send);
    // Brings the actions up to date before their state is read: a key without an effect of its
    // own, then a turn of the event loop.
    const auto update = [&] {
        QTest::keyClick(&dialog, Qt::Key_Shift);
        QCoreApplication::processEvents();
    };
    update();
    EXPECT_TRUE(choose->isEnabled());
    EXPECT_FALSE(dialog.findChild<QToolBar*>()->actions().contains(choose))
        << "the choice is a menu item only";
    EXPECT_FALSE(send->isEnabled()) << "no template yet";

    WhenShown<ScannerQuelleDialog>([](ScannerQuelleDialog& chooser) {
        auto* list = chooser.findChild<QTreeWidget*>();
        // The device name stands in column 2 of the list, so that is the column searched.
        list->setCurrentItem(list->findItems(QStringLiteral("test:1"), Qt::MatchExactly, 2)[0]);
        chooser.accept();
    });
    choose->trigger();
    EXPECT_EQ(scanner::ChosenDevice(), u"test:1");
    scan->trigger();
    update();
    EXPECT_TRUE(send->isEnabled()) << "the scanned picture is the template";
}

TEST_F(Telefonie, TheOptionsKeepTheFaxAndTheCallMonitorOfTheOpenLine)
{
    ASSERT_TRUE(StartWithLine(1));
    ProgramSettings& settings = ProgramSettings::Current();
    // The starting values are asserted, or the checks after Apply could pass on settings that were
    // off from the beginning.
    ASSERT_EQ(settings.faxLine, 1);
    ASSERT_TRUE(settings.telephoneManager);
    Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr,
                        Einstellungen::Telekommunikation);
    sheet.show();
    // Nothing on the sheet has been changed, so applying it has to write back what was already set
    // and leave the open line usable.
    emit sheet.Apply();
    EXPECT_EQ(settings.faxLine, 1);
    EXPECT_TRUE(settings.telephoneManager);
    EXPECT_TRUE(telefax::FaxLineOpen());
}

TEST(Telefax, APictureBecomesAPageOfFaxWidthOnWhite)
{
    // Narrower than the fax width of 1728, so it is not enlarged but set at the left of a white
    // page. Column 10 lies in the picture and is black, column 1000 lies beyond its 800 columns
    // and is white.
    QImage narrow(800, 1000, QImage::Format_RGB32);
    narrow.fill(Qt::black);
    const QImage page = telefax::FitPictureToFaxWidth(narrow);
    EXPECT_EQ(page.size(), QSize(1728, 1000));
    EXPECT_EQ(page.pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(1000, 10), qRgb(255, 255, 255));
    // A wider picture is reduced in proportion: 3456 is twice 1728, so 2000 lines become 1000. The
    // picture is left unfilled because its size is all that is checked.
    EXPECT_EQ(telefax::FitPictureToFaxWidth(QImage(3456, 2000, QImage::Format_RGB32)).size(),
              QSize(1728, 1000));
}

} // namespace

TEST_F(Telefonie, WithoutADeviceTheDesktopDials)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    // The premise of the test: with an open line the call would go to the modem and not to the
    // desktop.
    ASSERT_FALSE(TelefonLeitung::Instance().IsOpen());
    const QString digits = DialDigits(Shown(QStringLiteral("TELEFON")));
    // A desktop with a telephone program, then one without: that one is said, and the dialog
    // shows no call.
    for (const int exitCode : {0, 3}) {
        SCOPED_TRACE(exitCode);
        // Takes the place of the desktop's launcher for one pass and ends with the given code.
        // What it was given starts afresh with each pass, as one address is expected both times.
        const DesktopLauncher desktop(exitCode);
        QString status;
        WhenShown<TelefonDialog>([&](TelefonDialog& dialog) {
            dialog.OnDial();
            status = dialog.StatusText();
            static_cast<QDialog&>(dialog).reject();
        });
        // The message belongs to the failing pass alone and is announced before the command, since
        // it comes up while the telephone is still open.
        if (exitCode != 0)
            Messages().ExpectContaining(text::DesktopNoTelephone.Str().arg(digits));
        ASSERT_TRUE(Trigger(command::Telephone));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(DesktopLauncher::Given(), QStringList{QStringLiteral("tel:") + digits});
        EXPECT_EQ(status,
                  exitCode == 0 ? text::StatusDialling.Str() : text::StatusNoConnection.Str());
    }
    EXPECT_FALSE(CommandRouter::Instance().IsEnabled(command::Fax.id)) << "no fax without a line";
}

// Return in the number dials it, as Anrufen does: a desktop without a telephone program is said.
TEST_F(Telefonie, ReturnInTheNumberDialsIt)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    const QString digits = DialDigits(Shown(QStringLiteral("TELEFON")));
    const DesktopLauncher desktop(3);
    WhenShown<TelefonDialog>([&](TelefonDialog& dialog) {
        auto* number = dialog.findChild<QComboBox*>();
        ASSERT_NE(number, nullptr);
        // Sent to the edit inside the choice box, which is where the keyboard input goes when a
        // number is typed.
        QTest::keyClick(number->lineEdit(), Qt::Key_Return);
        static_cast<QDialog&>(dialog).reject();
    });
    Messages().ExpectContaining(text::DesktopNoTelephone.Str().arg(digits));
    ASSERT_TRUE(Trigger(command::Telephone));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(DesktopLauncher::Given(), QStringList{QStringLiteral("tel:") + digits});
}

// Dialled a second time while a slow desktop still looks for a telephone program: the first
// launcher's late "no program" comes while the second is waited for. It is told once that wait is
// over, and the second's while the first is still being answered is told after it.
TEST_F(Telefonie, ASecondDialWhileTheFirstLauncherStillLooksTellsEachVerdictOnce)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    // The launcher reports "no program" after 4 seconds, which is longer than OnDial waits for it.
    // Its verdict therefore arrives after the call that started it has returned.
    const DesktopLauncher desktop(3, 4);
    TelefonDialog dialog({{QStringLiteral("4711")}, QStringLiteral("4711")}, {}, nullptr);
    dialog.show();
    // The first message is answered as a user would, after the second launcher has ended.
    Messages()
        .ExpectContaining(text::DesktopNoTelephone.Str().arg(QStringLiteral("4711")))
        .WhileShown([] { QTest::qWait(3500); });
    Messages().ExpectContaining(text::DesktopNoTelephone.Str().arg(QStringLiteral("4711")));
    dialog.OnDial();
    dialog.OnDial();
    // Leaves time for the second message as well, which cannot appear until the first has been
    // answered.
    QTest::qWait(4500);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(DesktopLauncher::Given(), QStringList(2, QStringLiteral("tel:4711")));
    static_cast<QDialog&>(dialog).reject();
}

// Return in the number dials once, also for a number chosen from its list: the key that dialled
// does not go on to the default button once the message about the dial is answered.
TEST_F(Telefonie, ReturnInTheNumberDialsOnceAlsoForANumberChosenFromTheList)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const DesktopLauncher desktop(3);
    TelefonDialog dialog({{QStringLiteral("4711"), QStringLiteral("0815")}, QStringLiteral("4711")},
                         {}, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QComboBox* number = dialog.NumberBox();
    number->setFocus();
    // Alt and Down open the list of the choice box, so the number is chosen as a user would do it
    // and not set by code.
    QTest::keyClick(number, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = number->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    // The list must be closed before the next Return, or that key would go to the list and not to
    // the number field.
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }));
    ASSERT_EQ(number->currentText(), QStringLiteral("0815"));
    Messages().ExpectContaining(text::DesktopNoTelephone.Str().arg(QStringLiteral("0815")));
    // Sent to whatever has the focus after the choice, as a real key press would be. A second dial
    // caused by the same key would show as a second address below.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(DesktopLauncher::Given(), QStringList{QStringLiteral("tel:0815")});
    static_cast<QDialog&>(dialog).reject();
}

// While the launcher is waited for, the keys that reach the telephone are dropped, not kept for
// after the wait: a second Return meanwhile does not dial a second time.
TEST_F(Telefonie, ReturnPressedWhileTheLauncherIsWaitedForDoesNotDialAgain)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const DesktopLauncher desktop(0, 1.5);
    TelefonDialog dialog({{QStringLiteral("4711")}, QStringLiteral("4711")}, {}, nullptr);
    dialog.show();
    QLineEdit* number = dialog.NumberBox()->lineEdit();
    // Strikes in the middle of the wait, 0.5 of 1.5 seconds after the first Return. The events are
    // posted, so they pass through the event queue, which takes ownership of them.
    QTimer::singleShot(500, number, [number] {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(number,
                                        new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
    });
    QTest::keyClick(number, Qt::Key_Return);
    // Long enough for a key kept back during the wait to take effect, which would show as a second
    // address.
    QTest::qWait(2000);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(DesktopLauncher::Given(), QStringList{QStringLiteral("tel:4711")});
    EXPECT_EQ(dialog.StatusText(), text::StatusDialling.Str());
    static_cast<QDialog&>(dialog).reject();
}

// The telephone ends with its status line, whether it has something to say or not: the dialog
// keeps one size as the status comes and goes.
TEST_F(Telefonie, TheTelephoneEndsWithItsStatusLineAndKeepsItsSize)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const DesktopLauncher desktop(0);
    TelefonDialog dialog({{QStringLiteral("4711")}, QStringLiteral("4711")}, {}, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.StatusText(), QString());
    auto* status = dialog.findChild<QStatusBar*>();
    ASSERT_NE(status, nullptr);
    const QSize size = dialog.size();
    EXPECT_TRUE(status->isVisible());
    // QRect counts the last row as its bottom, so one is added to get the edge that has to meet
    // the dialog's height.
    EXPECT_EQ(status->geometry().bottom() + 1, dialog.height());
    // The controls' foot and the status line's top: no more than a margin apart.
    int lowest = 0;
    // Direct children alone, because the geometry of deeper ones is relative to their own parent
    // and cannot be compared with the status line's.
    for (const QWidget* child : dialog.findChildren<QWidget*>())
        if (child->isVisible() && child->parentWidget() == &dialog && child != status)
            lowest = std::max(lowest, child->geometry().bottom() + 1);
    EXPECT_LE(status->geometry().top() - lowest, dialog.layout()->contentsMargins().left());
    dialog.OnDial();
    QApplication::processEvents();
    EXPECT_EQ(status->currentMessage(), text::StatusDialling.Str());
    EXPECT_EQ(dialog.size(), size);
    // Emptying the line must not shrink the dialog either, just as filling it did not make it
    // grow.
    status->clearMessage();
    QApplication::processEvents();
    EXPECT_EQ(dialog.size(), size);
    static_cast<QDialog&>(dialog).reject();
}

// A desktop that finds no telephone program only after the wait takes back "Anrufen.": the
// status line says what the user is told.
TEST_F(Telefonie, ALateNoProgramTakesBackTheDialStatus)
{
    ASSERT_TRUE(Start({WriteSample(1)}));
    const DesktopLauncher desktop(3, 3.5);
    TelefonDialog dialog({{QStringLiteral("4711")}, QStringLiteral("4711")}, {}, nullptr);
    dialog.show();
    dialog.OnDial();
    // OnDial has stopped waiting by now and assumes that the desktop is dialling. The launcher,
    // which needs 3.5 seconds, has not given its verdict yet.
    EXPECT_EQ(dialog.StatusText(), text::StatusDialling.Str());
    QString statusWhileSaid;
    // The status is read while the message is open. This proves that it is corrected before the
    // user is told and not after the message is closed.
    Messages()
        .ExpectContaining(text::DesktopNoTelephone.Str().arg(QStringLiteral("4711")))
        .WhileShown([&] { statusWhileSaid = dialog.StatusText(); });
    QTest::qWait(1500);
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(statusWhileSaid, text::StatusNoConnection.Str());
    EXPECT_EQ(dialog.StatusText(), text::StatusNoConnection.Str());
    static_cast<QDialog&>(dialog).reject();
}

// A number field double-clicked while no line serves it says where to set one up.
TEST_F(Telefonie, ADoubleClickedNumberWithoutALineSaysWhereToSetOneUp)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_FALSE(telefax::FaxLineOpen());
    // Looks the field up by name and double-clicks the middle of its editor. It returns false if
    // the form has no such field, so the caller does not wait in vain for a message.
    const auto doubleClick = [&](const QString& name) {
        for (const FensterView::Field& field : Doc().View().Fields()) {
            if (field.edit->FieldName() == name) {
                QWidget* editor = field.edit->Editor();
                QTest::mouseDClick(editor, Qt::LeftButton, {}, editor->rect().center());
                return true;
            }
        }
        return false;
    };
    // The field needs a number to be dialled, so an empty one would not show what happens when the
    // line is missing.
    ASSERT_FALSE(Shown(QStringLiteral("TELEFAX")).trimmed().isEmpty());
    Messages().Expect(text::NoFaxLine, Answer::Ok);
    ASSERT_TRUE(doubleClick(QStringLiteral("TELEFAX")));
    EXPECT_TRUE(Messages().Done());

    // A missing device alone would let the desktop dial the number. With 0 there is no telephone
    // line set at all, and this is what brings up the notice.
    ProgramSettings::Current().telephoneLine = 0;
    Messages().Expect(text::NoTelephoneLine, Answer::Ok);
    ASSERT_TRUE(doubleClick(QStringLiteral("TELEFON")));
    EXPECT_TRUE(Messages().Done());
}

TEST(MissingLine, EveryMessageNamesTheSamePlaceToSetItUp)
{
    for (const Text* said : {&text::NoFaxLine, &text::NoTelephoneLine, &text::DesktopNoTelephone}) {
        const QString shown = said->Str();
        // The spaces around the > are no-break spaces and the quotation marks are the German ones,
        // so a text with ordinary ones does not match.
        EXPECT_TRUE(
            shown.contains(QStringLiteral("„Extras\u00A0>\u00A0Einstellungen...“ auf der Seite "
                                          "„Telekommunikation“")))
            << shown.toStdString();
    }
}

TEST(ZeitMeldung, ClosesByItselfOnlyAfterMoreThanASecond)
{
    ZeitMeldung quick(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("x"),
                      QMessageBox::Ok, 1300, 100);
    // Attached before the message is shown, so that its end cannot be missed. The first argument
    // of the signal is the result, which tells running out of time from a click on OK.
    QSignalSpy finished(&quick, &QMessageBox::finished);
    quick.show();
    ASSERT_TRUE(ScriptedModem::WaitFor([&] { return finished.count() == 1; }, 3000));
    EXPECT_EQ(finished[0][0].toInt(), ZeitMeldung::TimedOut);

    // Exactly 1000 is not more than a second, so this message has to be closed by the user, while
    // the 1300 above ran out by itself.
    ZeitMeldung stays(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("x"),
                      QMessageBox::Ok, 1000, 100);
    QSignalSpy open(&stays, &QMessageBox::finished);
    stays.show();
    // A pause of 1400, longer than the 1000 given, so a message that did close by itself would be
    // gone by now.
    ScriptedModem::WaitFor([] { return false; }, 1400);
    EXPECT_EQ(open.count(), 0);
    EXPECT_TRUE(stays.isVisible());
}
