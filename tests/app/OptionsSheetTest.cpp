#include "app/options/Einstellungen.h"
#include "app/options/EinstellungenAllgemein.h"
#include "app/options/EinstellungenAuskunftAllgemein.h"
#include "app/options/EinstellungenAuskunftFarben.h"
#include "app/options/EinstellungenBearbeiten.h"
#include "app/options/EinstellungenTelekommunikation.h"
#include "app/options/EinstellungenTerminplaner.h"
#include "foundation/controls/fonts/LFontCombo.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "platform/Settings.h"
#include "resources/texts/Options.h"
#include "shell/ProgramSettings.h"
#include "shell/Session.h"
#include "support/AccessKeys.h"
#include "support/ButtonRoom.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <gtest/gtest.h>

TEST(OptionsSheetTest, TheIntervalIsCorrectedWhileTypingAndClampedOnOk)
{
    const struct
    {
        const char* typed;
        const char* shown;
        int stored;
    } cases[] = {
        {"2000", "1440", 2000}, {"0", "1", 1},    {"x", "1", 1},
        {"-5", "1", 1},         {"90", "90", 90}, {"5000", "1440", 3000},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        EXPECT_EQ(EinstellungenTerminplaner::CorrectedWhileTyping(typed), QLatin1String(c.shown))
            << c.typed;
        EXPECT_EQ(EinstellungenTerminplaner::StoredInterval(typed), c.stored) << c.typed;
    }

    EinstellungenTerminplaner page;
    page.show();
    QLineEdit* edit = page.IntervalBox()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("2000"));
    EXPECT_EQ(page.IntervalBox()->currentText(), QStringLiteral("1440"));
    // Typed into the box, a number stays what the correction made of it: no entry of the list
    // completes it ("1" is no "10").
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    edit->setFocus();
    for (const auto& [typed, shown] :
         {std::pair{"x", "1"}, std::pair{"1", "1"}, std::pair{"3", "3"}}) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(typed));
        EXPECT_EQ(page.IntervalBox()->currentText(), QLatin1String(shown)) << typed;
    }
}

TEST(OptionsSheetTest, WithoutIsdnTheTelephoneManagerIsOffAndTheFaxLineFixed)
{
    ProgramSettings::Current().telephoneLine = 2;
    ProgramSettings::Current().telephoneManager = true;
    EinstellungenTelekommunikation page(false);
    EXPECT_EQ(page.TelephoneLine()->count(), 2);
    EXPECT_EQ(page.TelephoneLine()->currentText(),
              QStringLiteral("Modem - serielle Schnittstelle"));
    EXPECT_FALSE(page.ManagerBox()->isChecked());
    EXPECT_FALSE(page.ManagerBox()->isEnabled());
    EXPECT_FALSE(page.FaxLine()->isEnabled());

    EinstellungenTelekommunikation isdn(true);
    isdn.TelephoneLine()->setCurrentIndex(2);
    isdn.CallSoundBox()->setChecked(false);
    isdn.ManagerBox()->setChecked(false);
    isdn.CallSoundBox()->setChecked(true);
    EXPECT_TRUE(isdn.ManagerBox()->isChecked()) << "the call sound needs the telephone manager";
    // Each switch of the page is reached by a letter, as its neighbours are.
    for (const QCheckBox* box : isdn.findChildren<QCheckBox*>())
        EXPECT_FALSE(AccessKey(box->text()).isNull()) << box->text().toStdString();
}

TEST(OptionsSheetTest, OkStoresOnlyThePagesTheUserHasSeen)
{
    ProgramSettings& settings = ProgramSettings::Current();
    settings.countryCode = QStringLiteral("D  ");
    settings.reminderMinutes = 15;
    Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr, Einstellungen::Bearbeiten);
    sheet.show();
    auto* editing = static_cast<EinstellungenBearbeiten*>(sheet.PageAt(Einstellungen::Bearbeiten));
    QLineEdit* code = editing->CountryCodeEdit();
    code->clear();
    QTest::keyClicks(code, QStringLiteral("chxy"));
    EXPECT_EQ(code->text(), QStringLiteral("CHX")) << "upper case, three places";
    auto* planner =
        static_cast<EinstellungenTerminplaner*>(sheet.PageAt(Einstellungen::Terminplaner));
    planner->IntervalBox()->setEditText(QStringLiteral("30"));
    sheet.Pages()->setCurrentIndex(0);

    emit sheet.Apply();
    EXPECT_EQ(settings.countryCode, QStringLiteral("CHX"));
    EXPECT_EQ(settings.reminderMinutes, 15) << "the planner page was never shown";
}

TEST(OptionsSheetTest, WithoutDirectoryDataTheAssistantSettingStays)
{
    ProgramSettings& settings = ProgramSettings::Current();
    settings.assistantActive = true;
    Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr, Einstellungen::Allgemein);
    sheet.show();
    emit sheet.Apply();
    EXPECT_TRUE(settings.assistantActive) << "a greyed box must not switch the assistant off";
}

// "Arial" is not installed here and is drawn by a substitute: the page and its font dialog show
// what draws it, and OK without a change keeps the stored name and size.
TEST(OptionsSheetTest, ThePrintFontKeepsAStoredFaceThatASubstituteDraws)
{
    ProgramSettings& settings = ProgramSettings::Current();
    settings.printFontFace = QStringLiteral("Arial");
    settings.printFontHeight = 14; // 10.5 points, which the dialog shows as 11
    settings.printFontWeight = 400;
    settings.printFontItalic = false;
    EinstellungenAllgemein page(false);
    page.show();
    const QString drawn = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    EXPECT_EQ(page.FontBox()->currentText(), drawn);
    EXPECT_EQ(page.PrintFont().family(), u"Arial");
    QString shown;
    WhenShown<LFontDialog>([&shown](LFontDialog& dialog) {
        shown = dialog.SelectedFont().family();
        dialog.accept();
    });
    page.FontButton()->click();
    EXPECT_EQ(shown, drawn);
    EXPECT_EQ(page.FontBox()->currentText(), drawn);
    EXPECT_EQ(page.FontButton()->text(), text::PrintFontMore.Str());
    page.Store();
    EXPECT_EQ(settings.printFontFace, u"Arial");
    EXPECT_EQ(settings.printFontHeight, 14);
    EXPECT_EQ(settings.printFontWeight, 400);
}

TEST(OptionsSheetTest, TheLookupPageKeepsTheTakeOverFile)
{
    Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr,
                        Einstellungen::AuskunftAllgemein);
    sheet.show();
    auto* page = static_cast<EinstellungenAuskunftAllgemein*>(
        sheet.PageAt(Einstellungen::AuskunftAllgemein));
    EXPECT_TRUE(page->FirstTakenBox()->isChecked()) << "the first record taken is shown";
    page->SetTakeOverFile(QStringLiteral("/daten/Kunden.tvn"));
    page->FirstTakenBox()->setChecked(false);
    emit sheet.Apply();
    const Settings settings;
    const QString user = Session::Current().UserName();
    EXPECT_EQ(settings.String(user, u"UebernahmeDatei"), u"/daten/Kunden.tvn");
    EXPECT_EQ(settings.Int(user, u"UebernahmeStart", 1), 0);
}

TEST(OptionsSheetTest, LookupColoursTakeEffectAtOnceAndDefaultsResetTheWholeDisplay)
{
    LookupDisplay& display = ProgramSettings::Current().lookup;
    display.showLine = 0;
    display.viewMode = 0x5;
    {
        Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr,
                            Einstellungen::AuskunftFarben);
        sheet.show();
        auto* page =
            static_cast<EinstellungenAuskunftFarben*>(sheet.PageAt(Einstellungen::AuskunftFarben));
        page->Choose(0, QColor(0x10, 0x20, 0x30));
        EXPECT_EQ(display.listBackA, 0x302010) << "stored as blue, green, red";
        sheet.reject();
    }
    EXPECT_EQ(display.listBackA, 0x302010) << "cancelling keeps a colour chosen";
    Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr, Einstellungen::AuskunftFarben);
    static_cast<EinstellungenAuskunftFarben*>(sheet.PageAt(Einstellungen::AuskunftFarben))
        ->RestoreDefaults();
    EXPECT_EQ(display.listBackA, 0xFFFFFF);
    EXPECT_EQ(display.showLine, 1);
    EXPECT_EQ(display.viewMode, 0);
}

// The print font's colour and the lookup's colours open the colour dialog under one title.
TEST(OptionsSheetTest, EveryColourButtonOpensTheColourDialogUnderOneTitle)
{
    const auto titleFrom = [](Einstellungen::Page page, const QString& caption) {
        Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr, page);
        sheet.show();
        QApplication::processEvents();
        QPushButton* button = nullptr;
        for (QPushButton* candidate : sheet.PageAt(page)->findChildren<QPushButton*>()) {
            if (!button &&
                (caption.isEmpty() ? candidate->text().isEmpty() : candidate->text() == caption))
                button = candidate;
        }
        if (!button)
            return QStringLiteral("(no button)");
        QString title;
        WhenShown<QColorDialog>([&title](QColorDialog& dialog) {
            title = dialog.windowTitle();
            dialog.reject();
        });
        button->click();
        DropPendingDialogActions();
        return title;
    };
    EXPECT_EQ(titleFrom(Einstellungen::Allgemein, text::PrintFontColour), u"Farbenauswahl");
    EXPECT_EQ(titleFrom(Einstellungen::AuskunftFarben, QString()), u"Farbenauswahl");
}

// Every button of the sheet's pages and of the colour dialog its colour buttons open keeps an
// average character's room on either side of its caption ("Standardfarben", "Schriftart...",
// "Zu benutzerdefinierten Farben hinzufügen").
TEST(OptionsSheetTest, EveryButtonKeepsRoomBesideItsCaption)
{
    QStringList cramped;
    Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr, Einstellungen::Allgemein);
    sheet.show();
    QApplication::processEvents();
    for (int page = 0; page < sheet.Pages()->count(); ++page) {
        sheet.Pages()->setCurrentIndex(page);
        QApplication::processEvents();
        cramped << CrampedButtons(sheet);
    }
    sheet.Pages()->setCurrentIndex(Einstellungen::Allgemein);
    QPushButton* colour = nullptr;
    for (QPushButton* button : sheet.PageAt(Einstellungen::Allgemein)->findChildren<QPushButton*>())
        if (button->text() == text::PrintFontColour.Str())
            colour = button;
    ASSERT_NE(colour, nullptr);
    bool shown = false;
    WhenShown<QColorDialog>([&](QColorDialog& dialog) {
        shown = true;
        QApplication::processEvents();
        cramped << CrampedButtons(dialog);
        dialog.reject();
    });
    colour->click();
    DropPendingDialogActions();
    EXPECT_TRUE(shown);
    cramped.removeDuplicates();
    EXPECT_TRUE(cramped.isEmpty()) << cramped.join(u", ").toStdString();
}

// "Standardfarben" stands as high as the colour buttons above it.
TEST(OptionsSheetTest, TheLookupColourButtonsAreAsHighAsTheDefaultsButton)
{
    Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr, Einstellungen::AuskunftFarben);
    sheet.show();
    QApplication::processEvents();
    const auto buttons = sheet.PageAt(Einstellungen::AuskunftFarben)->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 9);
    for (const QPushButton* button : buttons)
        EXPECT_EQ(button->height(), buttons.front()->height()) << button->text().toStdString();
}

// At 200 % a screen of 1600 × 1000 pixels is one of 800 × 500: the sheet still fits there with
// its buttons, its pages scrolling where they are taller.
TEST(OptionsSheetTest, TheSheetFitsAScreenOf800By500)
{
    // The test platform's screen is 800 pixels wide.
    ASSERT_LE(QGuiApplication::primaryScreen()->availableGeometry().width(), 800);
    Einstellungen sheet(QStringLiteral("Einstellungen"), nullptr);
    const QSize least = sheet.minimumSizeHint();
    EXPECT_LE(least.width(), 800);
    EXPECT_LE(least.height(), 500 - 48);
}

// There, too, every tab shows its caption whole, none scrolled out of sight, and the sheet
// stays on the screen; the user cannot drag it smaller than that.
TEST(OptionsSheetTest, EveryTabIsWholeOnAScreenOf800)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LE(screen.width(), 800);
    Einstellungen sheet(QStringLiteral("Einstellungen"), nullptr);
    sheet.show();
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(sheet.frameGeometry()));
    // Dragged as small as the user can, it keeps every tab and its contents whole.
    for (const bool dragged : {false, true}) {
        SCOPED_TRACE(dragged ? "dragged smaller" : "as shown");
        if (dragged) {
            sheet.resize(600, 400);
            QApplication::processEvents();
            EXPECT_GE(sheet.width(), sheet.Pages()->tabBar()->sizeHint().width());
            EXPECT_GE(sheet.height(), std::min(sheet.sizeHint().height(), screen.height() - 48));
        }
        const QTabBar* tabs = sheet.Pages()->tabBar();
        const QFontMetrics metrics = tabs->fontMetrics();
        for (int i = 0; i < tabs->count(); ++i) {
            SCOPED_TRACE(tabs->tabText(i).toStdString());
            const QRect tab = tabs->tabRect(i);
            EXPECT_GE(tab.left(), 0);
            EXPECT_LE(tab.right(), tabs->width() - 1);
            EXPECT_GE(tab.width(),
                      metrics.size(Qt::TextShowMnemonic, tabs->tabText(i)).width() + 6);
            EXPECT_GE(tab.height(), metrics.height() + 4);
        }
    }
}

// On the general page, Alt with a letter leads to one control: "S&prachausgabe aktiv" no longer
// shares the S of "&Schaltflächen ...".
TEST(OptionsSheetTest, TheGeneralPageClaimsEachAccessKeyOnce)
{
    Einstellungen sheet(QStringLiteral("Einstellungen..."), nullptr, Einstellungen::Allgemein);
    auto* page = sheet.findChild<EinstellungenAllgemein*>();
    ASSERT_TRUE(page);
    EXPECT_EQ(SharedAccessKeys(*page).join(u"; ").toStdString(), "");
}

// Each tab of the sheet has a letter of its own: "Aus&kunft-Farben" shared the K of
// "Tele&kommunikation", so that Alt+K reached the lookup's colours only on a second press.
TEST(OptionsSheetTest, EachTabClaimsAnAccessKeyOfItsOwn)
{
    Einstellungen sheet(QStringLiteral("Einstellungen"), nullptr, Einstellungen::Standort);
    QStringList keys;
    for (int i = 0; i < sheet.Pages()->count(); ++i) {
        const QString caption = sheet.Pages()->tabText(i);
        const qsizetype at = caption.indexOf(u'&');
        ASSERT_GE(at, 0) << caption.toStdString();
        const QString key = caption.mid(at + 1, 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << caption.toStdString();
        keys << key;
    }
}

// The own location's narrow boxes (postal code, house number, area code) show ten characters
// whole, upper-case letters among them, rather than scroll them.
TEST(OptionsSheetTest, TheLocationsNarrowBoxesShowTenCharactersWhole)
{
    Einstellungen sheet(QStringLiteral("Einstellungen"), nullptr, Einstellungen::Standort);
    sheet.show();
    QApplication::processEvents();
    const QString code = u"NL-1234 AB"_qs;
    int narrow = 0;
    for (QLineEdit* edit : sheet.PageAt(Einstellungen::Standort)->findChildren<QLineEdit*>()) {
        if (edit->maxLength() != 10)
            continue;
        ++narrow;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const QRect inside =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // The line edit keeps two pixels on each side of its text.
        EXPECT_GE(inside.width() - 4, edit->fontMetrics().horizontalAdvance(code));
    }
    EXPECT_EQ(narrow, 3);
}

// Alt and a tab's letter switch to that tab at one press from every page, also where a control of
// the page shown claimed the letter as well: the tab comes first, whichever control has the focus.
TEST(OptionsSheetTest, AltAndATabsLetterReachTheTabFromEveryPage)
{
    Einstellungen sheet(QStringLiteral("Einstellungen"), nullptr, Einstellungen::Standort);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QTabWidget* tabs = sheet.Pages();
    for (int from = 0; from < tabs->count(); ++from) {
        for (int to = 0; to < tabs->count(); ++to) {
            tabs->setCurrentIndex(from);
            for (QWidget* control : tabs->widget(from)->findChildren<QWidget*>()) {
                if (control->isVisible() && control->isEnabled() &&
                    (control->focusPolicy() & Qt::TabFocus)) {
                    control->setFocus();
                    break;
                }
            }
            const QString caption = tabs->tabText(to);
            const qsizetype at = caption.indexOf(u'&');
            ASSERT_GE(at, 0) << "no letter on " << caption.toStdString() << " from page " << from;
            QTest::keyClick(QApplication::focusWidget(), caption.at(at + 1).toLower().toLatin1(),
                            Qt::AltModifier);
            EXPECT_EQ(tabs->currentIndex(), to)
                << QString(caption).remove(u'&').toStdString() << " from page " << from;
        }
    }
    // A letter that no tab claims stays the page's: "&PLZ/Ort:" leads to its box.
    tabs->setCurrentIndex(Einstellungen::Standort);
    const QWidget* postcode = nullptr;
    for (const QLabel* label : tabs->widget(Einstellungen::Standort)->findChildren<QLabel*>()) {
        if (label->text() == u"&PLZ/Ort:")
            postcode = label->buddy();
    }
    ASSERT_TRUE(postcode);
    QTest::keyClick(QApplication::focusWidget(), 'p', Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), postcode);
}

// Alt and a tab's letter always go to the tab, so a control of a page that claims a tab's letter
// can never be reached by its own: on every page each control's letter is neither a tab's nor
// another control's of the page or of the sheet's buttons. The filter page's radio buttons once
// took the tabs' B, G, R and U, and "Nebenadre&ssen duplizieren" the S of "&Standort".
TEST(OptionsSheetTest, EveryControlsLetterLeadsToIt)
{
    Einstellungen sheet(QStringLiteral("Einstellungen"), nullptr, Einstellungen::Standort);
    QTabWidget* tabs = sheet.Pages();
    QString tabLetters;
    for (int i = 0; i < tabs->count(); ++i)
        tabLetters += AccessKey(tabs->tabText(i));
    QStringList buttons;
    for (const QAbstractButton* button :
         sheet.findChild<QDialogButtonBox*>()->findChildren<QAbstractButton*>())
        buttons << button->text();
    for (int i = 0; i < tabs->count(); ++i) {
        QStringList texts = buttons;
        const QWidget* page = tabs->widget(i);
        for (const QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
            texts << button->text();
        for (const QGroupBox* group : page->findChildren<QGroupBox*>())
            texts << group->title();
        for (const QString& words : texts) {
            const QChar key = AccessKey(words);
            if (key.isNull())
                continue;
            EXPECT_FALSE(tabLetters.contains(key))
                << words.toStdString() << " on " << tabs->tabText(i).toStdString();
            const auto same = [&](const QString& other) { return AccessKey(other) == key; };
            EXPECT_EQ(std::count_if(texts.begin(), texts.end(), same), 1)
                << words.toStdString() << " on " << tabs->tabText(i).toStdString();
        }
    }
}
