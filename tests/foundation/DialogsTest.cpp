#include "foundation/DialogPlacement.h"
#include "foundation/LApplication.h"
#include "foundation/dialogs/CPropertyDialog.h"
#include "foundation/dialogs/LDialogExpander.h"
#include "foundation/dialogs/LMenuDialog.h"
#include "foundation/dialogs/LResizableDialog.h"
#include "foundation/dialogs/WindowPlacement.h"
#include "foundation/dialogs/WizardLook.h"
#include "platform/Settings.h"
#include "resources/texts/Common.h"
#include "support/AccessKeys.h"
#include "support/ButtonRoom.h"
#include "support/UserFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <QWizard>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Sample : public LResizableDialog
{
public:
    explicit Sample(int id)
        : LResizableDialog(id)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Inhalt"), this));
    }
};

// Fills in more as it shows, as dialogs that load their lists do.
class GrowingSample : public Sample
{
public:
    using Sample::Sample;

protected:
    void showEvent(QShowEvent* event) override
    {
        Sample::showEvent(event);
        layout()->addWidget(new QLabel(QStringLiteral("Eine Zeile, die erst beim Öffnen kommt und "
                                                      "den Dialog breiter macht"),
                                       this));
    }
};

QStringList ButtonTexts(const QDialog& dialog)
{
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    return texts;
}

} // namespace

TEST(LResizableDialog, StoresPlacementOnlyAfterResizing)
{
    Settings().RemoveSection(u"Dialogs");
    {
        Sample moved(0x2bc);
        moved.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&moved));
        QTest::qWait(20);
        ASSERT_TRUE(userframe::MoveFrameTo(moved, moved.geometry().topLeft() + QPoint(40, 40)));
        moved.accept();
    }
    EXPECT_FALSE(Settings().Contains(u"Dialogs\\2bc", u"CX"));
    {
        Sample resized(0x2bc);
        resized.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&resized));
        QTest::qWait(20);
        ASSERT_TRUE(userframe::DragFrameTo(resized, resized.size() + QSize(120, 60)));
        resized.accept();
        EXPECT_EQ(Settings().Int(u"DIALOGS\\2BC", u"cx"), resized.width());
    }
    const int width = Settings().Int(u"Dialogs\\2bc", u"CX");
    Sample restored(0x2bc);
    restored.show();
    EXPECT_EQ(restored.width(), width);
    restored.reject();
}

// Made smaller than its controls need, given a title wider than its controls and filled in as it
// shows: the program widens it as it opens, which is no size the user chose; nor is a size the
// program gives it later (a part folded out), whatever the window manager answers to either.
TEST(LResizableDialog, TheProgramsOwnSizingWhileOpeningIsNotStored)
{
    Settings().RemoveSection(u"Dialogs");
    GrowingSample dialog(0x2c0);
    dialog.setWindowTitle(
        QStringLiteral("Ein Dialog mit einem recht langen Titel, der Platz braucht"));
    dialog.resize(40, 20);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(20);
    EXPECT_GT(dialog.width(), 40);
    dialog.resize(dialog.size() + QSize(0, 80));
    QTest::qWait(300);
    dialog.accept();
    EXPECT_FALSE(Settings().Contains(u"Dialogs\\2c0", u"CX"));
    EXPECT_FALSE(Settings().Contains(u"Dialogs\\2c0", u"X"));
}

// A dialog the user resized and moved opens again where he left it, however often it opens.
TEST(LResizableDialog, APlacementStaysWhatItWasOverReopenings)
{
    Settings().RemoveSection(u"Dialogs");
    QRect chosen;
    {
        Sample dialog(0x2c1);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(20);
        ASSERT_TRUE(userframe::DragFrameTo(dialog, dialog.size() + QSize(90, 50)));
        ASSERT_TRUE(userframe::MoveFrameTo(dialog, QPoint(130, 110)));
        QTest::qWait(20);
        chosen = dialog.geometry();
        dialog.accept();
    }
    for (int opening = 1; opening <= 3; ++opening) {
        Sample dialog(0x2c1);
        dialog.show();
        (void)QTest::qWaitFor([&] { return dialog.geometry() == chosen; }, 1000);
        QTest::qWait(50);
        EXPECT_EQ(dialog.geometry(), chosen) << "opening " << opening;
        dialog.accept();
        const Settings settings;
        EXPECT_EQ(QRect(settings.Int(u"Dialogs\\2c1", u"X"), settings.Int(u"Dialogs\\2c1", u"Y"),
                        settings.Int(u"Dialogs\\2c1", u"CX"), settings.Int(u"Dialogs\\2c1", u"CY")),
                  chosen)
            << "opening " << opening;
    }
}

TEST(LResizableDialog, IgnoresIncompletePlacement)
{
    Settings settings;
    settings.SetValue(u"Dialogs\\2bd", u"X", 10);
    settings.SetValue(u"Dialogs\\2bd", u"Y", 10);
    settings.SetValue(u"Dialogs\\2bd", u"CX", 0);
    settings.SetValue(u"Dialogs\\2bd", u"CY", 900);
    Sample dialog(0x2bd);
    dialog.show();
    EXPECT_LT(dialog.height(), 900);
    dialog.reject();
}

// A placement kept from a larger screen, or from the same screen at a smaller scale (1600 × 1000
// at 100 % and then at 200 %), neither runs off this screen nor reaches beyond its edges.
TEST(LResizableDialog, APlacementFromALargerScreenStaysOnThisOne)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Settings settings;
    settings.SetValue(u"Dialogs\\2be", u"X", area.center().x());
    settings.SetValue(u"Dialogs\\2be", u"Y", area.top() + 40);
    settings.SetValue(u"Dialogs\\2be", u"CX", area.width() + 400);
    settings.SetValue(u"Dialogs\\2be", u"CY", area.height() + 80);
    Sample dialog(0x2be);
    dialog.show();
    EXPECT_LE(dialog.width(), area.width() - 16);
    EXPECT_LE(dialog.height(), area.height() - 48);
    // With the frame the window manager draws, once it has drawn it and placed the dialog.
    const auto inside = [&] {
        return dialog.frameGeometry() != dialog.geometry() && area.contains(dialog.frameGeometry());
    };
    (void)QTest::qWaitFor(inside, 2000);
    EXPECT_TRUE(area.contains(dialog.frameGeometry()))
        << dialog.frameGeometry().top() << " " << dialog.frameGeometry().bottom();
    dialog.reject();
}

TEST(LResizableDialog, KeepsTheSizeButNotAPlaceOffEveryScreen)
{
    Settings settings;
    settings.SetValue(u"Dialogs\\2bf", u"X", -5000);
    settings.SetValue(u"Dialogs\\2bf", u"Y", -5000);
    settings.SetValue(u"Dialogs\\2bf", u"CX", 420);
    settings.SetValue(u"Dialogs\\2bf", u"CY", 260);
    Sample dialog(0x2bf);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(420, 260));
    EXPECT_NE(QGuiApplication::screenAt(dialog.geometry().center()), nullptr);
    dialog.reject();
}

TEST(LMenuDialog, NeverSmallerThan400By250)
{
    LMenuDialog dialog(0x2be);
    dialog.show();
    dialog.resize(300, 200);
    EXPECT_GE(dialog.width(), 400);
    EXPECT_GE(dialog.height(), 250);
    dialog.reject();
}

// A bar wider than the screen, as a dialog's bar is at 200 %, keeps one row: the dialog takes the
// screen's width and no more, the tools without room wait behind the bar's arrow, and the
// controls below keep the height the bars leave them.
TEST(LMenuDialog, ABarWiderThanTheScreenKeepsOneRow)
{
    struct Dialog : LMenuDialog
    {
        using LMenuDialog::AddCommand;
        using LMenuDialog::Body;
        using LMenuDialog::LMenuDialog;
        using LMenuDialog::MenuBar;
        using LMenuDialog::ToolBar;
    } dialog(0x2c0);
    dialog.MenuBar()->addMenu(QStringLiteral("&Favoriten"));
    dialog.MenuBar()->addMenu(QStringLiteral("&Bearbeiten"));
    const int room = QGuiApplication::primaryScreen()->availableGeometry().width();
    int tools = 0;
    while (dialog.ToolBar()->sizeHint().width() < 2 * room && tools < 200) {
        if (++tools % 4 == 0)
            dialog.ToolBar()->addSeparator();
        dialog.AddCommand(nullptr, Command{1000 + tools, u"Werkzeug", nullptr, "document-new"},
                          [] {});
    }
    auto* list = new QPlainTextEdit(&dialog);
    dialog.Body()->addWidget(list, 1);
    dialog.show();
    QApplication::processEvents();
    EXPECT_LE(dialog.width(), room);
    const QList<QToolBar*> bars = dialog.findChildren<QToolBar*>();
    ASSERT_EQ(bars.size(), 1);
    const QWidget* tool = bars.front()->widgetForAction(bars.front()->actions().front());
    ASSERT_TRUE(tool);
    EXPECT_LT(bars.front()->height(), 2 * tool->sizeHint().height());
    EXPECT_LT(dialog.MenuBar()->height(), 2 * dialog.MenuBar()->fontMetrics().height() + 8);
    const auto* arrow = bars.front()->findChild<QToolButton*>(
        QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_GE(list->height(),
              dialog.height() - dialog.MenuBar()->height() - bars.front()->height() - 40);
    dialog.reject();
}

// The menu and tool bar sit flush; the body's parts, and the layouts inside it that take their
// spacing from it, keep the usual distance: a label does not touch its box.
TEST(LMenuDialog, ItsBodyKeepsTheUsualSpacing)
{
    struct Dialog : LMenuDialog
    {
        using LMenuDialog::Body;
        using LMenuDialog::LMenuDialog;
    } dialog(0x2be);
    auto* form = new QFormLayout;
    auto* label = new QLabel(QStringLiteral("Sortierkriterium:"), &dialog);
    auto* box = new QComboBox(&dialog);
    form->addRow(label, box);
    dialog.Body()->addLayout(form);
    dialog.Body()->addWidget(new QLineEdit(&dialog));
    dialog.show();
    QApplication::processEvents();
    EXPECT_GE(dialog.Body()->spacing(), 6);
    EXPECT_GE(form->horizontalSpacing(), 6);
    EXPECT_GE(box->geometry().left() - label->geometry().right() - 1, 6);
    EXPECT_EQ(dialog.layout()->spacing(), 0);
    dialog.reject();
}

TEST(CPropertyDialog, ButtonRows)
{
    CPropertyDialog closing(QStringLiteral("Info"), nullptr, CPropertyDialog::ButtonRow::CloseOnly);
    EXPECT_EQ(ButtonTexts(closing), QStringList{QStringLiteral("&Schließen")});
    CPropertyDialog asking(QStringLiteral("Optionen"), nullptr,
                           CPropertyDialog::ButtonRow::OkCancel);
    EXPECT_EQ(ButtonTexts(asking).size(), 2);
    EXPECT_TRUE(ButtonTexts(asking).contains(QStringLiteral("&Abbrechen")));
}

TEST(LDialogExpander, TogglesPartAndCaption)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* toggle = new QPushButton(QStringLiteral("&Mehr >>"), &dialog);
    auto* extra = new QLabel(QStringLiteral("Weitere Angaben"), &dialog);
    layout->addWidget(toggle);
    layout->addWidget(extra);
    dialog.show();
    LDialogExpander expander(&dialog, extra, toggle, QStringLiteral("&Weniger <<"), false);
    EXPECT_FALSE(extra->isVisible());
    toggle->click();
    EXPECT_TRUE(extra->isVisible());
    EXPECT_EQ(toggle->text(), u"&Weniger <<");
    toggle->click();
    EXPECT_EQ(toggle->text(), u"&Mehr >>");
}

// A window's title drops the "..." of the menu entry that opened it; a value shortened with
// " ..." keeps its mark, and a title inside a window is left as it is.
TEST(WindowTitle, DropsTheEllipsisOfTheMenuEntry)
{
    const std::pair<QString, QString> cases[] = {
        {u"Einstellungen..."_qs, u"Einstellungen"_qs},
        {u"Mehrfachbrief zusammenfassen... "_qs, u"Mehrfachbrief zusammenfassen"_qs},
        {u"Export-Assistent. Einstellungen..."_qs, u"Export-Assistent. Einstellungen"_qs},
        {u"Nachname (Zwieb ...)"_qs, u"Nachname (Zwieb ...)"_qs},
        {u"Suchen nach Zwieb ..."_qs, u"Suchen nach Zwieb ..."_qs},
        {u"Adressbuch: Kollegen"_qs, u"Adressbuch: Kollegen"_qs},
    };
    for (const auto& [title, shown] : cases) {
        QDialog dialog;
        dialog.setWindowTitle(title);
        EXPECT_EQ(dialog.windowTitle(), shown) << title.toStdString();
    }
    QDialog dialog;
    QWidget inside(&dialog);
    inside.setWindowTitle(u"Notizen..."_qs);
    EXPECT_EQ(inside.windowTitle(), u"Notizen..."_qs);
}

// Where the style gives dialog buttons icons, the program's own OK and Abbrechen carry them too;
// other buttons of the box stay as they are.
TEST(DialogButtons, TheProgramsOkAndCancelCarryTheIconsOfQtsOwn)
{
    class ButtonsWithIcons : public QProxyStyle
    {
    public:
        int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                      QStyleHintReturn* answer) const override
        {
            return hint == SH_DialogButtonBox_ButtonsHaveIcons
                       ? 1
                       : QProxyStyle::styleHint(hint, option, widget, answer);
        }
    } style;
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QDialogButtonBox(&dialog);
    layout->addWidget(box);
    box->setStyle(&style);
    QPushButton* ok = box->addButton(text::ButtonOk, QDialogButtonBox::AcceptRole);
    QPushButton* cancel = box->addButton(text::ButtonCancel, QDialogButtonBox::RejectRole);
    QPushButton* other = box->addButton(u"&Vorschau"_qs, QDialogButtonBox::ActionRole);
    dialog.show();
    EXPECT_FALSE(ok->icon().isNull());
    EXPECT_FALSE(cancel->icon().isNull());
    EXPECT_TRUE(other->icon().isNull());

    // A column of buttons beside the dialog's fields, as in the address print dialog.
    QDialog column;
    auto* buttons = new QVBoxLayout(&column);
    QPushButton* looseOk = new QPushButton(text::ButtonOk, &column);
    QPushButton* looseCancel = new QPushButton(text::ButtonCancel, &column);
    QPushButton* preview = new QPushButton(u"&Vorschau"_qs, &column);
    for (QPushButton* button : {looseOk, looseCancel, preview}) {
        button->setStyle(&style);
        buttons->addWidget(button);
    }
    column.show();
    EXPECT_FALSE(looseOk->icon().isNull());
    EXPECT_FALSE(looseCancel->icon().isNull());
    EXPECT_TRUE(preview->icon().isNull());

    // A wizard's "Abbrechen" carries the dialogs' icon, with its A where the page leaves it
    // free, without on a page whose label claims it.
    QWizard wizard;
    ApplyWizardLook(wizard);
    wizard.addPage(new QWizardPage(&wizard));
    auto* claiming = new QWizardPage(&wizard);
    new QLabel(u"&Anrede:"_qs, claiming);
    wizard.addPage(claiming);
    QAbstractButton* wizardCancel = wizard.button(QWizard::CancelButton);
    wizardCancel->setStyle(&style);
    wizard.show();
    EXPECT_EQ(wizardCancel->text(), text::ButtonCancel.Str());
    EXPECT_FALSE(wizardCancel->icon().isNull());
    wizard.next();
    EXPECT_EQ(wizardCancel->text(), QString(text::ButtonCancel).remove(u'&'));
}

// A wizard's buttons, its own and its pages', keep an average character's room on either side of
// their captions: the export's "<< Alle entfernen" and "Fertigstellen" touched their edges.
TEST(WizardLook, ButtonsKeepRoomBesideTheirCaptions)
{
    QWizard wizard;
    ApplyWizardLook(wizard);
    auto* page = new QWizardPage(&wizard);
    auto* column = new QVBoxLayout(page);
    auto* all = new QPushButton(u"<< Alle ent&fernen"_qs, page);
    column->addWidget(all);
    wizard.addPage(page);
    wizard.show();
    QApplication::processEvents();
    for (QPushButton* button :
         {all, static_cast<QPushButton*>(wizard.button(QWizard::FinishButton))}) {
        const QFontMetrics metrics = button->fontMetrics();
        const QString caption = QString(button->text()).remove(u'&');
        EXPECT_GE(button->minimumWidth(),
                  metrics.horizontalAdvance(caption) + 2 * metrics.averageCharWidth())
            << caption.toStdString();
    }
}

// The menus name the keys in German, the Return key as German programs do.
TEST(KeyNames, MenusNameTheKeysInGerman)
{
    const std::pair<const char*, QString> cases[] = {
        {"Shift+Return", u"Umschalt+Enter"_qs},
        {"Ctrl+Return", u"Strg+Enter"_qs},
        {"Ctrl+S", u"Strg+S"_qs},
    };
    for (const auto& [keys, shown] : cases)
        EXPECT_EQ(QKeySequence(QString::fromLatin1(keys)).toString(QKeySequence::NativeText), shown)
            << keys;
}

// Alt with a letter that no label or button claims types nothing into the box with the focus,
// whatever kind of box; AltGr (Ctrl+Alt) still types its character, and a claimed letter still
// presses its button.
TEST(AccessKeys, AnUnclaimedAltLetterTypesNothing)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* line = new QLineEdit(&dialog);
    auto* spin = new QSpinBox(&dialog);
    auto* plain = new QPlainTextEdit(&dialog);
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    auto* button = new QPushButton(QStringLiteral("&Berechnen"), &dialog);
    for (QWidget* widget : std::initializer_list<QWidget*>{line, spin, plain, combo, button})
        layout->addWidget(widget);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const auto typed = [](QWidget* box, Qt::KeyboardModifiers modifiers, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, text);
        QApplication::sendEvent(box, &press);
    };
    const std::vector<std::pair<QWidget*, std::function<QString()>>> boxes = {
        {line, [&] { return line->text(); }},
        {spin, [&] { return spin->cleanText(); }},
        {plain, [&] { return plain->toPlainText(); }},
        {combo, [&] { return combo->currentText(); }},
    };
    for (const auto& [box, shown] : boxes) {
        const QString before = shown();
        for (const char* text : {"q", "7"})
            typed(box, Qt::AltModifier, QString::fromLatin1(text));
        typed(box, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("Q"));
        EXPECT_EQ(shown(), before) << box->metaObject()->className();
    }
    typed(line, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    EXPECT_EQ(line->text(), QStringLiteral("@"));
    line->setFocus();
    QTest::keyClick(line, Qt::Key_B, Qt::AltModifier);
    // A button's access key clicks it a moment later, as a click shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }));
    EXPECT_EQ(line->text(), QStringLiteral("@"));
}

// A dialog's button answers its key letter at once: a dialog closed by it ("&Schließen") is gone
// before the next key comes, which then reaches the window behind it, not the dialog's box.
TEST(AccessKeys, AButtonsLetterClosesItsDialogAtOnce)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* line = new QLineEdit(&dialog);
    auto* close = new QPushButton(QStringLiteral("&Schließen"), &dialog);
    layout->addWidget(line);
    layout->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    line->setFocus();
    QTest::keyClick(line, Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(line->text().isEmpty());
}

// Qt's own dialogs give every button, tab and label that leads to a control a key letter of its
// own, as the program's do, room beside each button's caption, and no letter twice where Qt's
// German texts would (colours: "Grundfar&ben"/"&Benutzerdefinierte Farben",
// "&Helligkeit"/"&HTML"/"&hinzufügen"; OK without one), nor on two of its tabs (the printer's
// "&Seiten von" and duplex "Au&s", "&Alles drucken" and "&Lange Seite"). The printer's "Sortieren"
// and "Seiten" found every letter of theirs taken and went without: another control gives up its
// letter for a free one. The colour and font dialogs, the printer with its settings shown and
// hidden again, and its properties.
TEST(AccessKeys, QtsOwnDialogsGiveEachButtonTabAndLabelALetterOfItsOwn)
{
    QStringList faults;
    const auto look = [&](QDialog& dialog) {
        const QString where =
            QString::fromLatin1(dialog.metaObject()->className()) + QStringLiteral(": ");
        faults << KeyLetterFaults(dialog, where, true);
        // Tabs and the labels that lead to a control have a letter too, as the program's do.
        const auto marked = [](const QString& words) {
            return words.contains(QRegularExpression(QStringLiteral("&[^&]")));
        };
        for (const QTabBar* tabs : dialog.findChildren<QTabBar*>()) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                if (tabs->isVisible() && !marked(tabs->tabText(tab)))
                    faults << where + QStringLiteral("tab without key letter: ") +
                                  tabs->tabText(tab);
            }
        }
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->isVisible() && label->buddy() && !label->text().isEmpty() &&
                !marked(label->text()))
                faults << where + QStringLiteral("label without key letter: ") + label->text();
        }
        // So have its check boxes and options, greyed or not.
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if ((qobject_cast<const QCheckBox*>(button) ||
                 qobject_cast<const QRadioButton*>(button)) &&
                button->isVisible() && !button->text().isEmpty() && !marked(button->text()))
                faults << where + QStringLiteral("option without key letter: ") + button->text();
        }
        // A caption keeps an average character's room on either side.
        for (const QString& cramped : CrampedButtons(dialog))
            faults << where + QStringLiteral("cramped: ") + cramped;
    };
    QColorDialog colours;
    colours.show();
    look(colours);
    QFontDialog fonts;
    fonts.show();
    look(fonts);

    QPrinter printer;
    QPrintDialog setup(&printer);
    setup.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
    look(setup);
    QPushButton* more = nullptr;
    for (QPushButton* button : setup.findChildren<QPushButton*>()) {
        if (button->text().endsWith(QStringLiteral(">>")))
            more = button;
    }
    ASSERT_NE(more, nullptr);
    for (int shown = 0; shown < 2; ++shown) {
        more->click();
        look(setup);
    }
    bool properties = false;
    QTimer::singleShot(0, [&] {
        (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000);
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Looked at as it is shown, with its labels.
            properties = QTest::qWaitForWindowExposed(dialog);
            look(*dialog);
            dialog->reject();
        }
    });
    auto* open = setup.findChild<QPushButton*>(QStringLiteral("properties"));
    ASSERT_NE(open, nullptr);
    open->setEnabled(true);
    open->click();
    EXPECT_TRUE(properties);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Qt on X11 appends a display name set of its own to every window title that does not end with
// it ("Benutzerliste \u2014 Tolvarin"); the program's name serves as the display name instead.
TEST(WindowTitle, NoProgramNameIsAppendedToATitle)
{
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), u"Tolvarin"_qs);
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(u"Probe"_qs);
    const QString shown = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    EXPECT_EQ(shown, u"Probe"_qs);
}

// A small dialog with a long title opens wide enough for the whole title.
TEST(WindowTitle, ADialogOpensWideEnoughForItsTitle)
{
    QDialog dialog;
    dialog.setWindowTitle(u"Routing-Einstellungen für die schnellste Route"_qs);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QPushButton(u"OK"_qs, &dialog));
    dialog.show();
    EXPECT_GE(dialog.width(), LApplication::TitleWidth(dialog.windowTitle()));

    // A dialog whose layout holds it at its own size widens all the same, and keeps one size:
    // one the user could resize gets a resize strip under its buttons from the window manager.
    // Its buttons still reach its right edge.
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        QDialog fixed;
        fixed.setWindowTitle(u"Kopf-/Fußzeile"_qs);
        auto* ok = new QPushButton(u"OK"_qs, &fixed);
        auto* field = new QLineEdit(&fixed);
        QLayout* layout = nullptr;
        if (kind < 2) {
            auto* box = new QBoxLayout(
                kind == 0 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, &fixed);
            box->addWidget(field);
            box->addWidget(ok);
            layout = box;
        } else if (kind == 2) {
            auto* grid = new QGridLayout(&fixed);
            grid->addWidget(field, 0, 0);
            grid->addWidget(ok, 1, 1);
            layout = grid;
        } else {
            auto* form = new QFormLayout(&fixed);
            form->addRow(u"Name:"_qs, field);
            form->addRow(ok);
            layout = form;
        }
        layout->setSizeConstraint(QLayout::SetFixedSize);
        fixed.show();
        QApplication::processEvents();
        EXPECT_GE(fixed.width(), LApplication::TitleWidth(fixed.windowTitle()));
        EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());
        EXPECT_EQ(fixed.size(), fixed.minimumSize());
        EXPECT_EQ(ok->geometry().right() + 1 + layout->contentsMargins().right(), fixed.width());
    }
}

// A dialog almost as tall as the screen opens over its parent with its title bar in view.
TEST(WindowTitle, ATallDialogOpensWithItsTitleBarOnTheScreen)
{
    QWidget parent;
    const QRect area = parent.screen()->availableGeometry();
    parent.setGeometry(area);
    parent.show();
    QDialog dialog(&parent);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QPlainTextEdit(&dialog));
    dialog.resize(400, area.height() - 40);
    dialog.show();
    const int title = dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    EXPECT_GE(dialog.geometry().top(), area.top() + title);
    EXPECT_LE(dialog.geometry().bottom(), area.bottom());
    EXPECT_NEAR(dialog.geometry().center().x(), parent.geometry().center().x(), 20);
}

namespace {

// The part of a dialog that grows it as its height is set: the dialog keeps the size its layout
// asks for.
QPlainTextEdit* GrowingPart(QDialog& dialog)
{
    auto* layout = new QVBoxLayout(&dialog);
    auto* more = new QPlainTextEdit(&dialog);
    more->setFixedHeight(40);
    layout->addWidget(more);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return more;
}

// A main window over the screen's free area with a menu bar, as dialogs are opened from.
void ShowWithMenu(QMainWindow& window)
{
    window.setMenuBar(new QMenuBar(&window));
    window.menuBar()->addMenu(u"&Datei"_qs);
    window.setGeometry(window.screen()->availableGeometry());
    window.show();
}

} // namespace

// A dialog shown over a main window with a menu bar, whose growing part makes it grow.
class GrowingDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        ShowWithMenu(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        more->setFixedWidth(200);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QMainWindow window;
    const QRect area = window.screen()->availableGeometry();
    QDialog dialog{&window};
    QPlainTextEdit* more = GrowingPart(dialog);
};

// A dialog that grows while it is shown, as the printer setup with "Einstellungen >>", moves up
// to keep its frame on the screen below the menu bar of the main window it came from, on the
// frame the window manager draws (a bottom border as well) and at the place it answers with.
TEST_F(GrowingDialog, ADialogThatGrowsStaysOnTheScreen)
{
    // The user moves it low, and once it stands there opens its settings.
    const QPoint low(dialog.x(), area.bottom() - 200);
    dialog.move(low);
    (void)QTest::qWaitFor(
        [&] { return dialog.pos() == low && dialog.frameGeometry() != dialog.geometry(); }, 2000);
    more->setFixedHeight(area.height() / 2);
    QApplication::processEvents();
    const auto placed = [&] {
        const QRect frame = dialog.frameGeometry();
        return frame != dialog.geometry() && area.contains(frame) &&
               frame.top() >= TopBelow(window);
    };
    // A window manager frames and moves it at its own pace.
    (void)QTest::qWaitFor(placed, 2000);
    EXPECT_GT(dialog.height(), area.height() / 2);
    EXPECT_NE(dialog.frameGeometry(), dialog.geometry());
    EXPECT_LE(dialog.frameGeometry().bottom(), area.bottom());
    EXPECT_GE(dialog.frameGeometry().top(), TopBelow(window));
    // Once it stands there, it stays.
    QTest::qWait(200);
    EXPECT_TRUE(placed()) << dialog.frameGeometry().top() << " " << dialog.frameGeometry().bottom();
}

// A dialog that grows and shrinks again where the program placed it, as the printer setup with
// "Einstellungen >>" and "<<", stays centred over the main window it came from, below its menu
// bar and on the screen.
TEST_F(GrowingDialog, ADialogThatGrowsWhereItWasPlacedStaysCentred)
{
    // Placed as it opened on a frame guessed before the window manager drew one, it may stand off
    // by as much as that frame; once grown, it stands centred on the real one.
    const auto centred = [&](int off) {
        const QRect frame = dialog.frameGeometry();
        const QPoint centre = window.frameGeometry().center();
        return std::abs(frame.center().x() - centre.x()) <= off &&
               (std::abs(frame.center().y() - centre.y()) <= off ||
                frame.top() == TopBelow(window) || frame.bottom() == area.bottom()) &&
               area.contains(frame) && frame.top() >= TopBelow(window);
    };
    const auto guessed = [&] {
        return centred(2 + dialog.frameGeometry().height() - dialog.height());
    };
    (void)QTest::qWaitFor(guessed, 2000);
    ASSERT_TRUE(guessed());
    for (const QSize size : {QSize(500, 300), QSize(200, 40), QSize(400, area.height() - 150)}) {
        more->setFixedSize(size);
        QApplication::processEvents();
        (void)QTest::qWaitFor([&] { return more->size() == size && centred(1); }, 2000);
        EXPECT_TRUE(centred(1)) << size.width() << "x" << size.height() << ": "
                                << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
    }
}

// A dialog that takes its size as it shows, as the options sheet does for its pages.
class SizedOnShow : public QDialog
{
public:
    SizedOnShow(QWidget* parent, int height)
        : QDialog(parent)
        , m_height(height)
    {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        resize(width(), m_height);
    }

private:
    int m_height;
};

// A dialog opens at the size it shows with centred over the window its parent lies in (here a
// side bar low in the main window), inside the screen's free area with its title bar, and below
// the main window's menu where the screen has room for it there; a taller one stands as near to
// that menu as it can. A dialog that grows once shown keeps below the menu as long as it fits
// there. A window manager frames and moves a window at its own pace: each place is looked at once
// it holds, or after two seconds.
TEST(WindowTitle, ADialogOpensOverItsParentsWindowBelowItsMenu)
{
    QMainWindow window;
    const QRect area = window.screen()->availableGeometry();
    window.setMenuBar(new QMenuBar(&window));
    window.menuBar()->addMenu(QStringLiteral("Datei"));
    window.setCentralWidget(new QWidget(&window));
    window.setGeometry(area);
    auto* view = new QWidget(window.centralWidget());
    view->setGeometry(0, area.height() * 3 / 4, area.width(), area.height() / 5);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int menu = TopBelow(window);
    SizedOnShow probe(view, 100);
    const int title = probe.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &probe);
    for (const int height : {area.height() / 3, area.height() * 3 / 5, area.height() - 3 * title}) {
        SizedOnShow dialog(view, height);
        dialog.resize(300, 100);
        dialog.show();
        const auto expectedTop = [&] {
            const QRect frame = dialog.frameGeometry();
            const int lowest = area.bottom() + 1 - frame.height();
            const int centred = window.frameGeometry().center().y() - frame.height() / 2;
            return std::clamp(centred, std::max(area.top(), std::min(menu, lowest)), lowest);
        };
        (void)QTest::qWaitFor(
            [&] {
                const QRect frame = dialog.frameGeometry();
                return dialog.height() == height && area.contains(frame) &&
                       std::abs(frame.top() - expectedTop()) <= 1;
            },
            2000);
        ASSERT_EQ(dialog.height(), height);
        const QRect frame = dialog.frameGeometry();
        EXPECT_GE(frame.top(), area.top()) << height;
        EXPECT_LE(frame.bottom(), area.bottom()) << height;
        EXPECT_NEAR(frame.center().x(), window.frameGeometry().center().x(), 1) << height;
        EXPECT_NEAR(frame.top(), expectedTop(), 1) << height;
        EXPECT_LT(frame.top(), view->mapToGlobal(QPoint(0, 0)).y()) << height;
    }

    QDialog dialog(view);
    QPlainTextEdit* more = GrowingPart(dialog);
    dialog.show();
    QApplication::processEvents();
    more->setFixedHeight(area.bottom() - menu - 3 * title);
    const auto placed = [&] {
        const QRect frame = dialog.frameGeometry();
        return frame.top() >= menu && frame.bottom() <= area.bottom();
    };
    (void)QTest::qWaitFor(placed, 2000);
    EXPECT_GE(dialog.frameGeometry().top(), menu);
    EXPECT_LE(dialog.frameGeometry().bottom(), area.bottom());
}

// The frame a window manager draws may be taller than a title bar (a bottom border as well): a
// dialog as tall as the screen leaves, placed on that frame, stands with all of it on the screen,
// still centred over its parent; a dialog opened from a main window leaves its menu in view.
TEST(WindowTitle, ADialogIsPlacedWithTheWholeFrameTheWindowManagerDraws)
{
    QMainWindow window;
    const QRect area = window.screen()->availableGeometry();
    ShowWithMenu(window);
    QApplication::processEvents();
    const int menuBottom = TopBelow(window);
    ASSERT_GT(menuBottom, window.mapToGlobal(QPoint(0, 0)).y());
    const QMargins drawn(2, 24, 2, 8);
    for (const int free : {0, 30, area.height() / 2}) {
        QDialog dialog(&window);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(new QPlainTextEdit(&dialog));
        dialog.resize(300, area.height() - drawn.top() - drawn.bottom() - free);
        dialog.show();
        QApplication::processEvents();
        PlaceShownDialog(dialog, dialog.geometry().marginsAdded(drawn), area);
        const QRect frame = dialog.geometry().marginsAdded(drawn);
        EXPECT_TRUE(area.contains(frame)) << free;
        EXPECT_NEAR(frame.center().x(), window.frameGeometry().center().x(), 1) << free;
        if (free >= menuBottom - area.top()) {
            EXPECT_GE(frame.top(), menuBottom) << free;
        }
    }
}

// A window manager may place a dialog on its own as it maps it, and a wizard may take its size
// only once shown: the user wizard stood half off the screen at 200 %, its buttons out of reach.
// A dialog that opened is brought back inside the screen's free area; once the user works in it,
// a place of the user's holds.
TEST(WindowTitle, ADialogPlacedOffTheScreenAsItOpensIsBroughtBackInside)
{
    QMainWindow window;
    const QRect area = window.screen()->availableGeometry();
    ShowWithMenu(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QDialog dialog(&window);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLineEdit(&dialog));
    dialog.resize(area.width() / 3, area.height() / 2);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    (void)QTest::qWaitFor([&] { return dialog.frameGeometry() != dialog.geometry(); }, 2000);
    const auto inside = [&] { return area.contains(dialog.frameGeometry()); };
    for (const QPoint off : {area.center(), QPoint(area.left() - 50, area.bottom() - 40)}) {
        dialog.move(off);
        (void)QTest::qWaitFor(inside, 1000);
        EXPECT_TRUE(inside()) << off.x() << "," << off.y();
    }
    // Its own late growth, too.
    dialog.resize(dialog.width(), area.height() - 100);
    (void)QTest::qWaitFor(inside, 1000);
    EXPECT_TRUE(inside());

    QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_A);
    const QPoint users(area.right() - 100, area.top() + 40);
    dialog.move(users);
    QTest::qWait(100);
    EXPECT_EQ(dialog.pos(), users);
}

// A dialog the user placed low moves up by no more than it grew, and the user's own moving and
// resizing by the frame afterwards is never fought.
TEST(WindowTitle, AGrownDialogKeepsTheUsersPlaceAndResize)
{
    QDialog dialog;
    const QRect area = dialog.screen()->availableGeometry();
    auto* layout = new QVBoxLayout(&dialog);
    auto* more = new QPlainTextEdit(&dialog);
    more->setMinimumHeight(100);
    layout->addWidget(more);
    dialog.resize(300, 150);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    (void)QTest::qWaitFor([&] { return dialog.size() == QSize(300, 150); }, 2000);
    // Its frame's foot 40 pixels above the screen's; it grows by 60.
    const int below = dialog.frameGeometry().bottom() - dialog.geometry().bottom();
    const QPoint low(dialog.x(), area.bottom() - 40 - below - dialog.height() + 1);
    ASSERT_TRUE(userframe::MoveFrameTo(dialog, low));
    const int placed = dialog.y();
    const int placedHeight = dialog.height();
    more->setMinimumHeight(more->height() + 60);
    (void)QTest::qWaitFor([&] { return dialog.y() < placed; }, 2000);
    QTest::qWait(50);
    ASSERT_GE(dialog.height(), placedHeight + 60);
    EXPECT_GE(dialog.y(), placed - 60);
    EXPECT_LT(dialog.y(), placed);
    EXPECT_LE(dialog.frameGeometry().bottom(), area.bottom());

    ASSERT_TRUE(userframe::MoveFrameTo(dialog, QPoint(dialog.x(), area.top() + 80)));
    const int before = dialog.y();
    // Taller by as much as the screen leaves below it.
    const int room = area.bottom() - dialog.frameGeometry().bottom() - 40;
    ASSERT_GT(room, 40);
    const QSize dragged = dialog.size() + QSize(60, std::min(room, 200));
    ASSERT_TRUE(userframe::DragFrameTo(dialog, dragged));
    QTest::qWait(100);
    EXPECT_EQ(dialog.size(), dragged);
    EXPECT_EQ(dialog.y(), before);
}

// A free window placed inside the program's area keeps its title bar inside the area too: a
// window as tall as the area would otherwise cover the status bar below it by its title bar.
TEST(PlaceInside, TheWindowWithItsTitleBarStaysInsideTheArea)
{
    QWidget area;
    area.setGeometry(100, 100, 600, 300);
    area.show();
    QWidget window;
    window.resize(720, 460);
    PlaceInside(window, area);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    ASSERT_GT(titleBar, 0);
    const QRect room(area.mapToGlobal(QPoint(0, 0)), area.size());
    EXPECT_LE(window.height() + titleBar, room.height());
    EXPECT_TRUE(room.contains(window.frameGeometry()));
    EXPECT_EQ(window.width(), 600);
}

// A window not yet shown is moved by its frame's corner: the title guessed above it is not added
// once more, else the window manager puts the frame that much lower than the place chosen.
TEST(DialogPlacementTest, AWindowNotYetShownHasItsFrameWhereItWasPut)
{
    QDialog dialog;
    dialog.resize(200, 100);
    ASSERT_FALSE(dialog.testAttribute(Qt::WA_WState_Created));
    const QRect frame = GuessedFrame(dialog);
    ASSERT_LT(frame.top(), dialog.geometry().top());
    MoveFrameTo(dialog, frame, QPoint(300, 200));
    EXPECT_EQ(dialog.pos(), QPoint(300, 200));
}

// A dialog over what a search found moves off it, as little as it takes, and stays on the screen
// (800 x 500 logical pixels: the 1600 x 1000 screen at 200 %).
TEST(DialogPlacementTest, ADialogOverThePlaceMovesOffIt)
{
    const QRect area(0, 0, 800, 500);
    const QRect dialog(200, 150, 400, 160);
    const struct
    {
        const char* what;
        QRect place;
        QRect expected;
    } cases[] = {
        {"beside it", QRect(100, 400, 60, 20), dialog},
        {"low: above", QRect(300, 250, 60, 20), QRect(200, 82, 400, 160)},
        {"high: below", QRect(300, 160, 60, 20), QRect(200, 188, 400, 160)},
        {"a tall place: beside", QRect(220, 20, 60, 460), QRect(288, 150, 400, 160)},
        {"no room: the side with more", QRect(0, 120, 800, 300), QRect(200, 0, 400, 160)},
    };
    for (const auto& c : cases) {
        const QRect moved = OutOfTheWay(dialog, c.place, area);
        EXPECT_EQ(moved, c.expected) << c.what;
        EXPECT_TRUE(area.contains(moved)) << c.what;
    }
}

// Qt lays its colour dialog out at a fixed size: in German it still fits the smallest screen the
// program is made for at 200 % (800 x 500 logical pixels) with a frame and the main window's menu
// above it, its OK and Abbrechen inside it.
TEST(WindowTitle, TheColourDialogFitsTheSmallestScreenAtDoubleSize)
{
    QColorDialog colours;
    colours.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&colours));
    const QSize room(800 - 16, 500 - 48);
    EXPECT_LE(colours.width(), room.width());
    EXPECT_LE(colours.height(), room.height());
    const auto* buttons = colours.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_TRUE(
        colours.rect().contains(QRect(buttons->mapTo(&colours, QPoint(0, 0)), buttons->size())));
}

// The icon theme is found where the system's packages put it, also when the session's data
// folders leave that folder out: the tool bars and message boxes keep their icons.
TEST(LApplication, TheIconThemeIsFoundWhateverTheDataFoldersSay)
{
    const QStringList before = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({QStringLiteral(":/icons")});
    QIcon::setThemeName(QStringLiteral("breeze"));
    ASSERT_TRUE(QIcon::fromTheme(QStringLiteral("document-open")).isNull());
    LApplication::FindIconThemes();
    EXPECT_FALSE(QIcon::fromTheme(QStringLiteral("document-open")).isNull());
    const QStringList found = QIcon::themeSearchPaths();
    LApplication::FindIconThemes();
    EXPECT_EQ(QIcon::themeSearchPaths(), found) << "the folder is added once";
    QIcon::setThemeSearchPaths(before);
    QIcon::setThemeName(theme);
}

// A dialog that closes itself after its closing message (the restore list) leaves the keys with
// the window that opened it and its control that had them, even when the window manager, asked
// by the message's answer to give them back to the dialog just before it went, gives them to no
// window: Strg+F and typing went nowhere until a menu was opened with the mouse.
TEST(LDialog, ClosingItselfItLeavesTheKeysWithTheWindowThatOpenedIt)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    new QLineEdit(&window);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    LResizableDialog dialog(0x7fff, &window);
    QObject::connect(&dialog, &QDialog::finished, &window,
                     [] { QApplication::setActiveWindow(nullptr); });
    QTimer::singleShot(0, &dialog, [&] {
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        dialog.accept();
    });
    dialog.exec();
    QTest::qWait(300);
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), field);
}
