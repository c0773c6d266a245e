#include "foundation/LUpperCaseEdit.h"
#include "foundation/controls/DigitFilter.h"
#include "foundation/controls/LEllipsisLabel.h"
#include "foundation/controls/LMagnifierWnd.h"
#include "foundation/controls/LPlaceButton.h"
#include "foundation/controls/LToolBarCombo.h"
#include "foundation/controls/ToolBarRows.h"
#include "foundation/controls/dates/DateLineEdit.h"
#include "foundation/controls/dates/WholeDateTyping.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

TEST(LMagnifierWnd, LensStaysInsideAndShowsTheEnlargedPart)
{
    const QRect bounds(0, 0, 400, 300);
    // Defaults: a 140-pixel lens showing 70 pixels twice enlarged.
    EXPECT_EQ(LMagnifierWnd::SourceSquare({200, 150}, 140, 20, bounds), QRect(165, 115, 70, 70));
    EXPECT_EQ(LMagnifierWnd::LensRect({200, 150}, 140, bounds), QRect(130, 80, 140, 140));
    // Near a corner the lens and its source keep inside.
    EXPECT_EQ(LMagnifierWnd::LensRect({5, 295}, 140, bounds), QRect(0, 160, 140, 140));
    EXPECT_EQ(LMagnifierWnd::SourceSquare({5, 295}, 140, 20, bounds), QRect(0, 230, 70, 70));
}

TEST(LMagnifierWnd, SettingsAreKeptInTheirLimits)
{
    Settings settings;
    settings.SetValue(u"Anna", u"ZoomVorschauGroesse", 5);
    settings.SetValue(u"Anna", u"ZoomVorschauZoom", 100);
    settings.SetValue(u"Anna", u"ZoomVorschauKreis", 1);
    QWidget view;
    LMagnifierWnd lens(&view);
    lens.LoadSettings(settings, u"Anna");
    EXPECT_EQ(lens.LensSize(), 10);
    EXPECT_EQ(lens.Zoom(), 11);
    EXPECT_TRUE(lens.IsRound());
    lens.LoadSettings(settings, u"Bert");
    EXPECT_EQ(lens.LensSize(), 140);
    EXPECT_EQ(lens.Zoom(), 20);
    EXPECT_FALSE(lens.IsRound());
}

TEST(LMagnifierWnd, ReleasingTheButtonRemovesTheLens)
{
    QWidget view;
    view.resize(300, 200);
    LMagnifierWnd lens(&view);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    lens.Start({50, 50});
    EXPECT_TRUE(lens.IsActive());
    EXPECT_TRUE(lens.isVisible());
    QTest::mouseRelease(&lens, Qt::LeftButton, {}, {60, 60});
    EXPECT_FALSE(lens.IsActive());
    EXPECT_FALSE(lens.isVisible());
}

TEST(LPlaceButton, InactiveIgnoresTheMouseAndAClickSelects)
{
    LPlaceButton button(QStringLiteral("Desktop"), QIcon::fromTheme(QStringLiteral("user-desktop")),
                        40001);
    QSignalSpy commands(&button, &LPlaceButton::CommandTriggered);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(commands.count(), 0);
    button.SetActive(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 40001);
    EXPECT_TRUE(button.IsSelected());
}

TEST(LToolBarCombo, ReportsEnterAndKeepsEscapeFromItsBar)
{
    QToolBar bar;
    auto* combo = new LToolBarCombo(&bar);
    bar.addWidget(combo);
    combo->addItems({QStringLiteral("Telefonbuch"), QStringLiteral("Karte")});
    QSignalSpy enter(combo, &LToolBarCombo::EnterPressed);
    QSignalSpy changed(combo, &QComboBox::currentIndexChanged);
    bar.resize(600, 40);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    combo->SelectIfChanged(0);
    EXPECT_EQ(changed.count(), 0);
}

// A shortened path keeps its start and its file name, and shows whole in the tool tip; once it
// fits, the tool tip goes.
TEST(LEllipsisLabel, APathKeepsItsStartAndFileName)
{
    LEllipsisLabel label(true);
    const QString path =
        QStringLiteral("/home/anna/Dokumente/Kunden/Rheinland/Adressen/kunden.dbf");
    label.SetText(u' ' + path + u' ');
    label.show();
    label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("/home/an...kunden.dbf")) + 8,
                 20);
    const QString shown = label.ShownText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral(" /home"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("...") + QStringLiteral("/kunden.dbf ")))
        << shown.toStdString();
    EXPECT_EQ(label.toolTip(), path);
    label.resize(label.sizeHint().width() + 8, 20);
    EXPECT_EQ(label.ShownText(), u' ' + path + u' ');
    EXPECT_TRUE(label.toolTip().isEmpty());

    LEllipsisLabel end;
    end.SetText(QStringLiteral("Eine sehr lange Beschreibung der Datei"));
    end.resize(80, 20);
    EXPECT_TRUE(end.ShownText().endsWith(QStringLiteral("...")));
}

namespace {

// The first column of the widget's picture that holds a pixel of the text's colour.
int FirstInkColumn(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const QColor ink = widget.palette().color(QPalette::WindowText);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) <= qGray(ink.rgb()) + 60)
                return x;
        }
    }
    return -1;
}

} // namespace

// In a column of values the path starts where the labels' values do.
TEST(LEllipsisLabel, ItsTextStartsWhereALabelsDoes)
{
    const QString text = QStringLiteral("/home/anna/kunden.tvn");
    QLabel plain(text);
    LEllipsisLabel path(true);
    path.SetText(text);
    for (QWidget* widget : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(&path)})
        widget->resize(300, 24);
    const int expected = FirstInkColumn(plain);
    ASSERT_GE(expected, 0);
    EXPECT_EQ(FirstInkColumn(path), expected);
}

namespace {

// Pastes `text` with Ctrl+V, as the user does.
void Paste(QLineEdit& edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(&edit, QKeySequence::Paste);
}

} // namespace

TEST(DigitFilter, APasteKeepsItsDigitsAndWhatFitsAndCtrlZTakesItBack)
{
    // A paste keeps its digits and the box's marks; beyond the box's length the end of the
    // paste is left out.
    QLineEdit prefix;
    DigitFilter::Apply(&prefix, {}, 8);
    Paste(prefix, QStringLiteral("Amt: 0"));
    EXPECT_EQ(prefix.text(), QStringLiteral("0"));
    Paste(prefix, QStringLiteral("123-456-789"));
    EXPECT_EQ(prefix.text(), QStringLiteral("01234567"));
    prefix.setCursorPosition(1);
    QTest::keyClicks(&prefix, QStringLiteral("9"));
    EXPECT_EQ(prefix.text(), QStringLiteral("01234567"));
    EXPECT_EQ(prefix.cursorPosition(), 1);

    // Ctrl+Z takes a paste back, and a letter typed by mistake keeps the undo steps.
    QLineEdit number;
    DigitFilter::Apply(&number, QStringLiteral(" +/-"));
    Paste(number, QStringLiteral("+49 (0) 221/12 34-5"));
    EXPECT_EQ(number.text(), QStringLiteral("+49 0 221/12 34-5"));
    QTest::keySequence(&number, QKeySequence::Undo);
    EXPECT_EQ(number.text(), QString());
    QTest::keyClicks(&number, QStringLiteral("55x47"));
    EXPECT_EQ(number.text(), QStringLiteral("5547"));
    QTest::keySequence(&number, QKeySequence::Undo);
    EXPECT_EQ(number.text(), QString());
    // "Einfügen" of the box's context menu too.
    number.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Tel.:0221/55"));
    QTimer::singleShot(0, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().endsWith(
                    u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText)))
                action->trigger();
        menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                number.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&number, &menuEvent);
    EXPECT_EQ(number.text(), QStringLiteral("0221/55"));
    // A number the program hands over keeps what it holds besides digits, for the user to see.
    number.setText(QStringLiteral("55 47 App. 3"));
    EXPECT_EQ(number.text(), QStringLiteral("55 47 App. 3"));

    // The location's area code: upper case, ten characters, digits only.
    LUpperCaseEdit area(10);
    area.SetDigitsOnly(true);
    Paste(area, QStringLiteral("Vorwahl (0221) 12 34 56 78"));
    EXPECT_EQ(area.text(), QStringLiteral("0221123456"));
    // A box without the filter takes letters again, in upper case, and keeps its length.
    area.SetDigitsOnly(false);
    area.clear();
    QTest::keyClicks(&area, QStringLiteral("koeln-sued 12"));
    EXPECT_EQ(area.text(), QStringLiteral("KOELN-SUED"));
    // Typed in upper case, the letters stay undoable.
    QTest::keySequence(&area, QKeySequence::Undo);
    EXPECT_EQ(area.text(), QString());
}

TEST(DigitFilter, ATypedLetterAWordlessPasteAndADraggedNumberLeaveWhatTheyShould)
{
    // A number from the record with words in it can be edited, but a letter typed into it is
    // still left out.
    QLineEdit number;
    DigitFilter::Apply(&number, QStringLiteral(" +/-"));
    number.setText(QStringLiteral("55 47 App. 3"));
    QTest::keyClicks(&number, QStringLiteral("x4"));
    EXPECT_EQ(number.text(), QStringLiteral("55 47 App. 34"));
    QTest::keyClick(&number, Qt::Key_Backspace);
    EXPECT_EQ(number.text(), QStringLiteral("55 47 App. 3"));

    // A paste without a digit leaves the selected number where it is.
    number.setText(QStringLiteral("0221 55"));
    number.selectAll();
    Paste(number, QStringLiteral("Zentrale"));
    EXPECT_EQ(number.text(), QStringLiteral("0221 55"));
    EXPECT_EQ(number.selectedText(), QStringLiteral("0221 55"));

    // A number dragged in with its words brings its digits; the words stay at the source, as
    // a copy, not a move, leaves them.
    number.clear();
    QMimeData dragged;
    dragged.setText(QStringLiteral("Tel.0221"));
    // (Shift asks for a move, as a drag from another box does by itself.)
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton,
                          Qt::ShiftModifier);
    QApplication::sendEvent(&number, &enter);
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction | Qt::MoveAction, &dragged, Qt::LeftButton,
                    Qt::ShiftModifier);
    ASSERT_EQ(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(&number, &drop);
    EXPECT_EQ(number.text(), QStringLiteral("0221"));
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
}

TEST(DigitFilter, ALetterComposedWithADeadKeyStaysOutOfANumber)
{
    QLineEdit number;
    DigitFilter::Apply(&number, QStringLiteral(" +/-"));
    // A dead key's letter comes as an input method's text: into a number from the record that
    // holds words it is left out too, a digit goes in.
    number.setText(QStringLiteral("55 47 App. 3"));
    QInputMethodEvent accent;
    accent.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(&number, &accent);
    EXPECT_EQ(number.text(), QStringLiteral("55 47 App. 3"));
    QInputMethodEvent digit;
    digit.setCommitString(QStringLiteral("4"));
    QApplication::sendEvent(&number, &digit);
    EXPECT_EQ(number.text(), QStringLiteral("55 47 App. 34"));
}

TEST(LUpperCaseEdit, APasteAndADeadKeyLetterComeInUpperCaseAndCtrlZTakesThemBack)
{
    LUpperCaseEdit id(8);
    Paste(id, QStringLiteral("müller"));
    EXPECT_EQ(id.text(), QStringLiteral("MÜLLER"));
    QInputMethodEvent accent;
    accent.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(&id, &accent);
    EXPECT_EQ(id.text(), QStringLiteral("MÜLLERÉ"));
    QTest::keySequence(&id, QKeySequence::Undo);
    EXPECT_EQ(id.text(), QStringLiteral("MÜLLER"));
    QTest::keySequence(&id, QKeySequence::Undo);
    EXPECT_EQ(id.text(), QString());
    QTest::keySequence(&id, QKeySequence::Redo);
    EXPECT_EQ(id.text(), QStringLiteral("MÜLLER"));
    // A paste after typing is taken back alone.
    LUpperCaseEdit postal(10);
    QTest::keyClicks(&postal, QStringLiteral("d-5"));
    EXPECT_EQ(postal.text(), QStringLiteral("D-5"));
    Paste(postal, QStringLiteral("köln"));
    EXPECT_EQ(postal.text(), QStringLiteral("D-5KÖLN"));
    QTest::keySequence(&postal, QKeySequence::Undo);
    EXPECT_EQ(postal.text(), QStringLiteral("D-5"));
}

// The calendar of a date box opens from the keyboard as well (Alt+Down, F4): the arrow keys pick
// a day, Enter takes it, Escape leaves the date as it was.
TEST(DateLineEdit, TheCalendarIsOpenedAndPickedByKeys)
{
    QWidget window;
    auto* date = new DateLineEdit(QDate(2026, 3, 10), &window);
    window.show();
    date->setFocus();
    const auto calendar = [] {
        QWidget* popup = QApplication::activePopupWidget();
        return popup ? popup->findChild<QCalendarWidget*>() : nullptr;
    };
    QTest::keyClick(date, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(calendar(), nullptr);
    QTest::keyClick(calendar()->focusWidget(), Qt::Key_Right);
    QTest::keyClick(calendar()->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(date->Date(), QDate(2026, 3, 11));

    QTest::keyClick(date, Qt::Key_F4);
    ASSERT_NE(calendar(), nullptr);
    QTest::keyClick(calendar()->focusWidget(), Qt::Key_Down);
    QTest::keyClick(calendar()->focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(date->Date(), QDate(2026, 3, 11));
}

// A date and time box takes a date typed as on paper, part by part or with the cursor keys
// between the parts, whatever day it showed before, also a day the month shown lacks; Tab goes
// on to the next field.
TEST(WholeDateTyping, TakesADateTypedAsOnPaperAndTabGoesToTheNextField)
{
    struct Case
    {
        const char* keys;
        QDateTime wanted;
        bool focused = false; // the box has the focus when it is clicked
        QDateTime shown = QDateTime(QDate(2026, 12, 31), QTime(9, 0));
    };
    const QDateTime february(QDate(2027, 2, 10), QTime(9, 0));
    const Case cases[] = {
        {"01.01.2027 09:00", QDateTime(QDate(2027, 1, 1), QTime(9, 0))},
        {"30", QDateTime(QDate(2026, 12, 30), QTime(9, 0))},
        {"30", QDateTime(QDate(2026, 12, 30), QTime(9, 0)), true},
        {"01>01>2027", QDateTime(QDate(2027, 1, 1), QTime(9, 0))},
        {"28.02.2027 14:30", QDateTime(QDate(2027, 2, 28), QTime(14, 30))},
        {"31.03.2027 10:00", QDateTime(QDate(2027, 3, 31), QTime(10, 0)), false, february},
        {"31>03>2027", QDateTime(QDate(2027, 3, 31), QTime(9, 0)), false, february},
        {"30.04", QDateTime(QDate(2027, 4, 30), QTime(9, 0)), true, february},
        {"29.02.2028", QDateTime(QDate(2028, 2, 29), QTime(9, 0)), false, february},
        // A day the month typed lacks either stays the month's last.
        {"31.04", QDateTime(QDate(2027, 4, 30), QTime(9, 0)), false, february},
    };
    for (const Case& c : cases) {
        QWidget window;
        auto* edit = new QDateTimeEdit(c.shown, &window);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm"));
        TypeDatesAsAWhole(*edit);
        auto* next = new QLineEdit(&window);
        next->move(0, 40);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        if (c.focused)
            edit->setFocus();
        else
            next->setFocus();
        QTest::mouseClick(edit->findChild<QLineEdit*>(), Qt::LeftButton, {}, QPoint(4, 8));
        QApplication::processEvents();
        for (const char* key = c.keys; *key; ++key) {
            if (*key == '>')
                QTest::keyClick(edit, Qt::Key_Right);
            else
                QTest::keyClicks(edit, QString(QChar(*key)));
        }
        EXPECT_EQ(edit->dateTime(), c.wanted) << c.keys << " gave " << edit->text().toStdString();
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus()) << c.keys;
        EXPECT_EQ(edit->dateTime(), c.wanted) << c.keys;
    }
}

// A bar with a named gap goes on in a second row there only where it is wider than the room it
// is given (a screen at 200 %): the second row takes the tools from the gap on, stands below the
// bar, and shows and hides with it; with room enough (at 100 %) the bar keeps its one row.
TEST(ToolBarRows, ABarGoesOnInASecondRowOnlyWhereItHasNoRoom)
{
    for (const bool narrow : {false, true}) {
        SCOPED_TRACE(narrow ? "narrow" : "wide");
        QMainWindow window;
        auto* bar = new QToolBar(QStringLiteral("Leiste"), &window);
        bar->setObjectName(QStringLiteral("bar"));
        QAction* from = nullptr;
        for (int tool = 0; tool < 12; ++tool) {
            if (tool == 8)
                bar->addSeparator();
            QAction* action = bar->addAction(QStringLiteral("Werkzeug %1").arg(tool));
            if (tool == 8)
                from = action;
        }
        bar->hide();
        const int whole = bar->sizeHint().width();
        toolbarrows::Place(window, *bar, Qt::TopToolBarArea, narrow ? whole - 1 : whole, from);
        const std::vector<QToolBar*> rows = toolbarrows::Rows(*bar);
        EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea);
        if (!narrow) {
            EXPECT_EQ(rows, std::vector<QToolBar*>{bar});
            EXPECT_EQ(bar->actions().size(), 13);
            continue;
        }
        ASSERT_EQ(rows.size(), 2u);
        QToolBar* second = rows[1];
        EXPECT_EQ(bar->actions().size(), 8);
        ASSERT_EQ(second->actions().size(), 4);
        EXPECT_EQ(second->actions().front(), from);
        EXPECT_EQ(window.toolBarArea(second), Qt::TopToolBarArea);
        EXPECT_TRUE(window.toolBarBreak(second));
        // It follows the bar, also before the window shows.
        EXPECT_TRUE(second->isHidden());
        bar->show();
        EXPECT_FALSE(second->isHidden());
        window.show();
        EXPECT_TRUE(second->isVisible());
        bar->hide();
        EXPECT_FALSE(second->isVisible());
    }
}

// On a side of the window the tools before the gap go on in further columns where the window's
// height has no room for them, breaking at a gap between groups, and the tools from the gap on
// keep their own column after them: no tool waits behind an arrow, at 100 % or at 200 %. Back
// at the top, the bar is one row or two again; a taller window takes fewer columns.
TEST(ToolBarRows, OnASideEveryToolShowsInColumnsThatFitTheHeight)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget(&window));
    auto* bar = new QToolBar(QStringLiteral("Leiste"), &window);
    bar->setObjectName(QStringLiteral("bar"));
    QAction* from = nullptr;
    QList<QAction*> tools;
    for (int tool = 0; tool < 30; ++tool) {
        if (tool % 5 == 0 && tool > 0)
            bar->addSeparator();
        tools.push_back(bar->addAction(QStringLiteral("W%1").arg(tool)));
        if (tool == 25)
            from = tools.back();
    }
    const int toolHeight = bar->widgetForAction(tools.front())->sizeHint().height();
    window.resize(400, 12 * toolHeight);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    toolbarrows::Place(window, *bar, Qt::LeftToolBarArea, 10000, from);
    QApplication::processEvents();
    const auto expectEveryToolShown = [&](size_t columns) {
        const std::vector<QToolBar*> rows = toolbarrows::Rows(*bar);
        EXPECT_EQ(rows.size(), columns);
        QList<QAction*> shown;
        for (QToolBar* row : rows) {
            row->layout()->activate();
            EXPECT_EQ(window.toolBarArea(row), window.toolBarArea(bar));
            EXPECT_TRUE(row->isVisible());
            const auto* arrow = row->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
            EXPECT_TRUE(!arrow || !arrow->isVisible()) << row->objectName().toStdString();
            for (QAction* action : row->actions()) {
                if (action->isSeparator())
                    continue;
                EXPECT_TRUE(row->widgetForAction(action)->isVisible());
                shown.push_back(action);
            }
        }
        EXPECT_EQ(shown, tools);
        return rows;
    };
    std::vector<QToolBar*> rows = expectEveryToolShown(4);
    // The last column holds the tools from the gap on, the others break between two groups.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows.back()->actions().front(), from);
    for (size_t n = 0; n + 1 < rows.size(); ++n)
        EXPECT_EQ(tools.indexOf(rows[n]->actions().back()) % 5, 4) << n;

    window.resize(400, 40 * toolHeight);
    QApplication::processEvents();
    QApplication::processEvents();
    expectEveryToolShown(2);

    window.addToolBar(Qt::TopToolBarArea, bar);
    QApplication::processEvents();
    EXPECT_EQ(toolbarrows::Rows(*bar), std::vector<QToolBar*>{bar});
    EXPECT_EQ(bar->actions().size(), 35);

    window.addToolBar(Qt::RightToolBarArea, bar);
    window.resize(400, 12 * toolHeight);
    QApplication::processEvents();
    QApplication::processEvents();
    expectEveryToolShown(4);
}
