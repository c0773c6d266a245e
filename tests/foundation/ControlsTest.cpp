/*
 * Drives the Qt controls of the foundation layer one at a time, without starting the application:
 * key, mouse and drag events go in, and the outcome is read from the widget's state and from
 * signal spies. The history tests go through Settings(), which outlives a single test, so they
 * first clear or write what they read back. Where a pop-up or a modal dialog holds up the caller,
 * its input is queued beforehand with a timer or WhenShown, and that order has to stay.
 */
#include "foundation/Drawing.h"
#include "foundation/controls/buttons/LFlatButton.h"
#include "foundation/controls/colours/LColorButton.h"
#include "foundation/controls/combos/LAutoCompleteCombo.h"
#include "foundation/controls/combos/LHistoryCombo.h"
#include "foundation/controls/combos/LZoomComboBox.h"
#include "foundation/controls/dragdrop/LTextDropTarget.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "foundation/controls/labels/LLinkLabel.h"
#include "foundation/controls/launcher/LCaptionButton.h"
#include "foundation/controls/launcher/LOutBarCtrl.h"
#include "foundation/controls/menus/LMenu.h"
#include "platform/Settings.h"
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QCursor>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// "Meierhof" and "Meiering" share "Meier", so one typed letter completes that far and no further.
// The "m" takes the list's capital, and the added "eier" is selected so that the next key replaces
// it.
TEST(LAutoCompleteCombo, CompletesToTheSharedBeginningOnly)
{
    LAutoCompleteCombo combo;
    combo.addItems(
        {QStringLiteral("Meierhof"), QStringLiteral("Meiering"), QStringLiteral("Schulz")});
    combo.setEditText({});
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("m"));
    EXPECT_EQ(combo.currentText(), "Meier");
    EXPECT_EQ(combo.lineEdit()->selectedText(), "eier");
    // Backspace takes away only the selected completion and must not set off a new one, or the
    // user could never shorten the text.
    QTest::keyClick(combo.lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(combo.currentText(), "M");
    // No entry begins with "Mx", so the text stands as typed.
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(combo.currentText(), "Mx");
}

TEST(LHistoryCombo, KeepsTheNewestEntriesFirst)
{
    // SetHistoryKey loads what is stored under the key, so entries left in the section would upset
    // the counts below.
    Settings().RemoveSection(u"HistoryCombo");
    LHistoryCombo combo;
    combo.SetMaxItems(3);
    EXPECT_TRUE(combo.SetHistoryKey(QStringLiteral("Anna:SpeedSearch")));
    for (const char* entry : {"eins", "zwei", "drei", "vier"})
        EXPECT_TRUE(combo.AddToHistory(QString::fromLatin1(entry)));
    ASSERT_EQ(combo.count(), 3);
    // Four entries into three places leave vier, drei, zwei; the oldest, eins, has dropped out.
    EXPECT_EQ(combo.itemText(2), "zwei");
    // An entry that differs only in case is not a new one: the call returns false, the count
    // stays, and the entry moves to the front in its new spelling. The list is now ZWEI, vier,
    // drei.
    EXPECT_FALSE(combo.AddToHistory(QStringLiteral("ZWEI")));
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "ZWEI");

    // Deleting the last entry, drei at index 2, selects the one that is last now, at index 1.
    combo.setCurrentIndex(2);
    EXPECT_TRUE(combo.DeleteHistoryItem());
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_TRUE(combo.SaveHistory(false));
    // Entries are stored in one value, newest first, with a bar between them.
    EXPECT_EQ(Settings().String(u"HistoryCombo", u"Anna:SpeedSearch"), "ZWEI|vier");
}

TEST(LHistoryCombo, LoadsEveryStoredEntryAndForgetsAnEmptyList)
{
    // The stored value has five parts between its bars, one of them empty; the empty one is
    // skipped on loading, which leaves a, b, c and d.
    Settings().SetValue(u"HistoryCombo", u"Suche", QStringLiteral("a||b|c|d"));
    {
        LHistoryCombo combo;
        // The limit does not cut the stored list as it is loaded, so all four entries appear. It
        // takes hold with the next AddToHistory, which leaves two.
        combo.SetMaxItems(2);
        combo.SetHistoryKey(QStringLiteral("Suche"));
        EXPECT_EQ(combo.count(), 4);
        EXPECT_EQ(combo.currentText(), "a");
        combo.AddToHistory(QStringLiteral("e"));
        EXPECT_EQ(combo.count(), 2);
        combo.clear();
        combo.setEditText({});
    }
    // Once the combo is gone, an emptied list with an empty edit field has to leave no key at all,
    // not a key with an empty value.
    EXPECT_FALSE(Settings().Contains(u"HistoryCombo", u"Suche"));
}

TEST(LZoomComboBox, ReadsTheLeadingNumberAndRewritesTheText)
{
    LZoomComboBox zoom;
    EXPECT_EQ(zoom.currentText(), "100%");
    zoom.setEditText(QStringLiteral("150 Prozent"));
    // GetZoom also rewrites the box: it reads 150 from the start of the text and leaves "150%"
    // behind, so the text is compared only after the call.
    EXPECT_EQ(zoom.GetZoom(), 150);
    EXPECT_EQ(zoom.currentText(), "150%");
    zoom.SetZoom(250);
    // 250 is the last entry of the list, and a zoom the list holds is selected there, not merely
    // shown as text.
    EXPECT_EQ(zoom.currentIndex(), zoom.count() - 1);
    QSignalSpy cancelled(&zoom, &LZoomComboBox::ZoomCancelled);
    QTest::keyClick(&zoom, Qt::Key_Escape);
    EXPECT_EQ(cancelled.count(), 1);
    // Only digits and "%" are typed; Escape sets back what was typed, and what holds no number
    // is no zoom to take.
    zoom.lineEdit()->selectAll();
    // Typing passes through the box's filter, which drops the "a"; setEditText, used elsewhere in
    // this test, goes round it.
    QTest::keyClicks(zoom.lineEdit(), QStringLiteral("7a%"));
    EXPECT_EQ(zoom.currentText(), "7%");
    QTest::keyClick(&zoom, Qt::Key_Escape);
    EXPECT_EQ(zoom.currentText(), "250%");
    // Only setEditText can bring in a text of letters. TakeZoom then returns nothing and puts back
    // the last zoom, 250.
    zoom.setEditText(QStringLiteral("Zoom"));
    EXPECT_EQ(zoom.TakeZoom(10, 400), std::nullopt);
    EXPECT_EQ(zoom.currentText(), "250%");
    zoom.setEditText(QStringLiteral("5"));
    // 5 lies below the least zoom allowed, so it is raised to 10 and not refused, and the box
    // shows the raised value.
    EXPECT_EQ(zoom.TakeZoom(10, 400), 10);
    EXPECT_EQ(zoom.currentText(), "10%");
}

// After a zoom the list does not hold, typed or given, Down and Up choose the next entry above or
// below it, as they do from an entry of the list.
TEST(LZoomComboBox, TheArrowsGoOnFromAZoomTheListDoesNotHold)
{
    LZoomComboBox zoom;
    QSignalSpy chosen(&zoom, &LZoomComboBox::ZoomChosen);
    // 130 lies between the entries 125 and 150, so Down leads to 150 and Up to 125. 30 has no
    // entry below it and 300 none above, so those steps stay where they are. 100 is in the list
    // and serves as the ordinary case.
    const struct
    {
        const char* typed;
        Qt::Key key;
        const char* shown;
    } cases[] = {
        {"60", Qt::Key_Down, "75%"}, {"60", Qt::Key_Up, "50%"},     {"130", Qt::Key_Down, "150%"},
        {"130", Qt::Key_Up, "125%"}, {"30", Qt::Key_Up, "30%"},     {"300", Qt::Key_Down, "300%"},
        {"300", Qt::Key_Up, "250%"}, {"100", Qt::Key_Down, "125%"},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(std::string(step.typed) + (step.key == Qt::Key_Down ? " down" : " up"));
        // Each case starts from the same zoom, with the text selected so that the typed number
        // replaces it.
        zoom.SetZoom(100);
        zoom.lineEdit()->selectAll();
        QTest::keyClicks(zoom.lineEdit(), QString::fromLatin1(step.typed));
        QTest::keyClick(&zoom, Qt::Key_Return);
        ASSERT_EQ(zoom.TakeZoom(10, 400), QString::fromLatin1(step.typed).toInt());
        // Entering the typed zoom may already have signalled a choice; cleared here, the spy
        // counts the arrow key alone.
        chosen.clear();
        QTest::keyClick(&zoom, step.key);
        EXPECT_EQ(zoom.currentText(), QString::fromLatin1(step.shown));
        // An arrow that changes the zoom signals once. One that finds no further entry, as Up from
        // 30, must stay silent.
        EXPECT_EQ(chosen.count(), QString::fromLatin1(step.shown) ==
                                          QStringLiteral("%1%").arg(QString::fromLatin1(step.typed))
                                      ? 0
                                      : 1);
    }
}

// Typed as a user types: a decimal comma or point ends the whole number, and a number under the
// least, 0 as well as 5, is the least; only a box that begins with no number keeps the zoom.
TEST(LZoomComboBox, TakesTheWholeNumberTypedWithinTheLimits)
{
    // The zoom is what TakeZoom returns for the limits 10 to 400, and shown is the text it leaves.
    // "99,9" gives 99, since the fraction is cut off and not rounded, and "1000%" is lowered to
    // 400. Without a leading number the box returns to the 75 set before typing.
    const struct
    {
        QString typed;
        std::optional<int> zoom;
        QString shown;
    } cases[] = {
        {QStringLiteral("10,5"), 10, QStringLiteral("10%")},
        {QStringLiteral("10.5%"), 10, QStringLiteral("10%")},
        {QStringLiteral("99,9"), 99, QStringLiteral("99%")},
        {QStringLiteral("0"), 10, QStringLiteral("10%")},
        {QStringLiteral("5"), 10, QStringLiteral("10%")},
        {QStringLiteral("000"), 10, QStringLiteral("10%")},
        {QStringLiteral("150"), 150, QStringLiteral("150%")},
        {QStringLiteral("1000%"), 400, QStringLiteral("400%")},
        {QStringLiteral(",5"), std::nullopt, QStringLiteral("75%")},
        {QStringLiteral("%"), std::nullopt, QStringLiteral("75%")},
        {QString(), std::nullopt, QStringLiteral("75%")},
    };
    for (const auto& c : cases) {
        LZoomComboBox zoom;
        zoom.SetZoom(75);
        zoom.lineEdit()->selectAll();
        // The box is emptied by its own key press because the last case types nothing: the
        // selected "75%" would otherwise remain and be read as a zoom.
        QTest::keyClick(zoom.lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(zoom.lineEdit(), c.typed);
        // Nothing is corrected while typing; "1000%" stands in the box until TakeZoom is called.
        EXPECT_EQ(zoom.currentText(), c.typed);
        EXPECT_EQ(zoom.TakeZoom(10, 400), c.zoom) << c.typed.toStdString();
        EXPECT_EQ(zoom.currentText(), c.shown) << c.typed.toStdString();
    }
}

TEST(LLinkLabel, BlinksAndReportsClicks)
{
    LLinkLabel label(QStringLiteral("Hinweis"));
    label.SetTextColor(LLinkLabel::HintText).SetBkColor(LLinkLabel::HintBackground).SetBorder(true);
    label.resize(120, 30);
    label.show();
    const QImage shown = label.grab().toImage();
    // Either point may be covered by the text or the border, so it is enough that one of them
    // shows the background.
    EXPECT_EQ(shown.pixelColor(60, 15).rgb() == LLinkLabel::HintBackground.rgb() ||
                  shown.pixelColor(4, 4).rgb() == LLinkLabel::HintBackground.rgb(),
              true);
    label.FlashText(true);
    EXPECT_TRUE(label.IsFlashing());
    // The check relies on the text being in its hidden phase after 600 ms, so this wait and the
    // label's blink interval belong together.
    QTest::qWait(600);
    EXPECT_FALSE(label.IsTextShown());
    // The flashing is stopped while the text is hidden, the case in which it has to be brought
    // back.
    label.FlashText(false);
    EXPECT_TRUE(label.IsTextShown());
    EXPECT_FALSE(label.IsFlashing());

    QSignalSpy clicked(&label, &LLinkLabel::Clicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    // A label reports clicks only after SetLink has made it a link.
    EXPECT_EQ(clicked.count(), 0);
    label.SetLink(true, false);
    QTest::mouseClick(&label, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(LCaptionButton, SplitsTitleAndRightTextAtATab)
{
    using Split = std::pair<QString, QString>;
    EXPECT_EQ(LCaptionButton::SplitCaption(QStringLiteral("Adressen\t12")),
              Split(QStringLiteral("Adressen"), QStringLiteral("12")));
    // A tab with nothing before it does not split: the whole text, tab included, stays the title
    // and the right part is empty.
    EXPECT_EQ(LCaptionButton::SplitCaption(QStringLiteral("\tAdressen")),
              Split(QStringLiteral("\tAdressen"), {}));
    LCaptionButton empty;
    empty.resize(100, 20);
    // Without a caption the middle of the button is plain button colour.
    EXPECT_EQ(empty.grab().toImage().pixelColor(50, 10), empty.palette().color(QPalette::Button));
}

TEST(LOutBarCtrl, ReportsACompletedClickOnAnItem)
{
    LOutBarCtrl bar;
    bar.resize(110, 400);
    EXPECT_EQ(bar.AddFolder(QStringLiteral("Befehle")), 0);
    // Index -1 appends, and so does one beyond the end: 9 becomes 1, the index returned. Inserting
    // at 0 then moves both items down, which gives Neu, Suchen, Drucken, with Drucken and its data
    // 7 at index 2.
    EXPECT_EQ(bar.InsertItem(0, -1, QStringLiteral("Suchen"), QIcon()), 0);
    EXPECT_EQ(bar.InsertItem(0, 9, QStringLiteral("Drucken"), QIcon(), 7), 1);
    EXPECT_EQ(bar.InsertItem(0, 0, QStringLiteral("Neu"), QIcon()), 0);
    bar.SetSelFolder(0);
    bar.show();
    EXPECT_EQ(bar.GetItemText(2), "Drucken");
    EXPECT_EQ(bar.ItemData(2), 7);
    // An index beyond the items gives an empty text.
    EXPECT_EQ(bar.GetItemText(5), "");
    QSignalSpy clicked(&bar, &LOutBarCtrl::ItemClicked);
    QListWidget* list = bar.FolderList(0);
    const QRect item = list->visualItemRect(list->item(1));
    // The click goes to the viewport, because that is where an item view takes its mouse events
    // and what visualItemRect measures from.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().first().toInt(), 1);
}

// An only folder without a name has no empty button above its items; a named one keeps its.
TEST(LOutBarCtrl, AsksForTheHeightOfEveryItemOfTheOpenFolder)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* bar = new LOutBarCtrl(&window);
    layout->addWidget(bar);
    bar->AddFolder(QString());
    for (const char* name : {"Verlauf", "E-Mail-Adresse", "Internetseite", "Datei"})
        bar->InsertItem(0, -1, QString::fromLatin1(name), QIcon());
    bar->SetSelFolder(0);
    // 100 pixels are meant to be too few: the bar has to ask its layout for the height of its four
    // items, so that the window grows until the last one fits.
    window.resize(300, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QListWidget* list = bar->FolderList(0);
    const QRect last = list->visualItemRect(list->item(3));
    EXPECT_TRUE(list->viewport()->rect().contains(last))
        << "the last item at " << last.bottom() << " below " << list->viewport()->height();
    // A folder button would push the list down by its own height; less than 8 pixels leaves room
    // for a frame only.
    EXPECT_LT(list->mapTo(bar, QPoint(0, 0)).y(), 8) << "an empty folder button above the items";
    bar->AddFolder(QStringLiteral("Weitere"));
    int named = 0;
    // isVisibleTo leaves out buttons that were hidden explicitly, so the sum counts the named
    // folder's button only if it would show with the bar.
    for (const QAbstractButton* button : bar->findChildren<QAbstractButton*>())
        named += button->isVisibleTo(bar) && button->text() == QStringLiteral("Weitere");
    EXPECT_EQ(named, 1);
}

TEST(LMenu, ShowsMainEntriesBoldAndFindsCommands)
{
    // A main entry begins with a capital; the "&" of the mnemonic does not count, wherever it
    // stands.
    EXPECT_TRUE(LMenu::IsMainEntry(QStringLiteral("Ö&ffnen...")));
    EXPECT_TRUE(LMenu::IsMainEntry(QStringLiteral("&Bearbeiten")));
    EXPECT_FALSE(LMenu::IsMainEntry(QStringLiteral("bearbeiten")));
    LMenu menu;
    static constexpr Command open{18001, u"Ö&ffnen...\tStrg+O", "Ctrl+O", "document-open"};
    static constexpr Command print{18002, u"&Drucken"};
    EXPECT_TRUE(menu.AddCommand(open)->font().bold());
    LMenu* sub = menu.AddSubMenu(QStringLiteral("&Weitere"));
    // "&Drucken" begins with a capital too but stands in a submenu, where entries are not bold.
    EXPECT_FALSE(sub->AddCommand(print)->font().bold());
    // The search goes down into submenus: the command was added to the submenu, yet it is found
    // from the menu above. An unknown number gives null.
    ASSERT_NE(menu.FindAction(18002), nullptr);
    EXPECT_EQ(menu.FindAction(18002)->text(), "&Drucken");
    EXPECT_EQ(menu.FindAction(4711), nullptr);
}

TEST(LTextDropTarget, TakesTextAsMoveOrCopy)
{
    QWidget window;
    QStringList received;
    LTextDropTarget target(&window, [&](const QString& text) { received << text; });
    QMimeData text;
    text.setText(QStringLiteral("https://example.org"));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt"))});

    // The source offers both actions. Without a modifier the target settles on a move, and with
    // Ctrl on a copy.
    QDragEnterEvent plain(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &plain);
    EXPECT_TRUE(plain.isAccepted());
    EXPECT_EQ(plain.dropAction(), Qt::MoveAction);
    QDragEnterEvent ctrl(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton,
                         Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &ctrl);
    EXPECT_EQ(ctrl.dropAction(), Qt::CopyAction);
    // QMimeData also hands out URLs as text, so a dragged file has to be told apart from real text
    // and refused.
    QDragEnterEvent file(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, &files, Qt::LeftButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &file);
    EXPECT_FALSE(file.isAccepted());

    QDropEvent drop(QPointF(1, 1), Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    // One entry shows that the drop alone delivers the text; the drag events before it passed
    // nothing on.
    EXPECT_EQ(received, QStringList{QStringLiteral("https://example.org")});
}

TEST(ExpandLongPathName, GivesThePathAsTheFileSystemKeepsIt)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Briefe/Alte Briefe"));
    QFile(dir.filePath(QStringLiteral("Briefe/Alte Briefe/Mahnung.txt")))
        .open(QIODevice::WriteOnly);
    QString result = QStringLiteral("unverändert");
    // When the file does not exist the result keeps its old content, so a caller may pass in a
    // fallback.
    EXPECT_FALSE(ExpandLongPathName(dir.filePath(QStringLiteral("fehlt.txt")), result));
    EXPECT_EQ(result, "unverändert");
    // Both folders and the file name are given in another case, and each part comes back in the
    // spelling it has on disk.
    ASSERT_TRUE(
        ExpandLongPathName(dir.filePath(QStringLiteral("briefe/alte briefe/MAHNUNG.TXT")), result));
    EXPECT_EQ(result, dir.filePath(QStringLiteral("Briefe/Alte Briefe/Mahnung.txt")));
}

TEST(LColorButton, PicksFromTheStandardColours)
{
    LColorButton button(QIcon(), Qt::black);
    QSignalSpy picked(&button, &LColorButton::ColorPicked);
    const auto cells = button.Popup()->findChildren<QToolButton*>();
    // The cells are found in the order they were created, so index 12 is the colour red only as
    // long as the order of the standard colours stays.
    ASSERT_EQ(cells.size(), 16);
    EXPECT_EQ(cells[12]->toolTip(), "Rot");
    cells[12]->click();
    EXPECT_EQ(button.Color(), QColor(255, 0, 0));
    ASSERT_EQ(picked.count(), 1);
    // A click on the button itself picks its current colour again and signals it without the
    // pop-up.
    button.click();
    EXPECT_EQ(picked.count(), 2);
}

// The arrow's pop-up opens from the keyboard too: Down, Alt+Down or F4 on the button.
TEST(LColorButton, OpensItsPopupFromTheKeyboard)
{
    LColorButton button(QIcon(), Qt::black);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Down, Qt::NoModifier},
                                         {Qt::Key_Down, Qt::AltModifier},
                                         {Qt::Key_F4, Qt::NoModifier}}) {
        bool opened = false;
        // The key click may not return until the pop-up has closed, so the look at it and its
        // closing are queued before the key is sent.
        QTimer::singleShot(0, [&opened, &button] {
            opened = button.menu()->isVisible();
            button.menu()->close();
        });
        QTest::keyClick(&button, key, modifiers);
        EXPECT_TRUE(opened) << key << " " << int(modifiers);
    }
    // In the pop-up the keys walk the colours from "Automatisch": Down to the first row, Down
    // and Right to the second colour of the second row, blue, which Return picks.
    QSignalSpy picked(&button, &LColorButton::ColorPicked);
    QTimer::singleShot(50, [] {
        // The focus is asked for anew before each key, since it may move as the keys walk the
        // colours.
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return})
            if (QWidget* focus = QApplication::focusWidget())
                QTest::keyClick(focus, key);
    });
    QTest::keyClick(&button, Qt::Key_F4);
    ASSERT_EQ(picked.count(), 1);
    // The 16 colours stand in rows of eight, so the second of the second row has index 8 + 1 = 9.
    EXPECT_EQ(button.Color(), GetStandardColor(9));
}

// A colour picked from the pop-up while the pointer went elsewhere left the button framed as
// hovered until the pointer passed it again: once the pop-up has closed, the frame follows the
// pointer.
TEST(LColorButton, ItsHoverFrameFollowsThePointerOnceThePopupHasClosed)
{
    LColorButton button(QIcon(), Qt::black);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    for (const bool stays : {false, true}) {
        const QPoint over = button.mapToGlobal(button.rect().center());
        QCursor::setPos(over);
        // underMouse() reads this attribute, so setting it gives both passes the same hovered
        // start, whatever the window system reports.
        button.setAttribute(Qt::WA_UnderMouse, true); // hovered as the arrow is clicked
        QTimer::singleShot(50, [&button, stays, over] {
            // The pointer moves before the colour is clicked, because that click closes the pop-up
            // and the button then has to go by where the pointer is. In the first pass it lies 300
            // pixels below, in the second still on the button.
            QCursor::setPos(stays ? over : over + QPoint(0, 300));
            button.Popup()->findChildren<QToolButton*>().value(3)->click();
        });
        QTest::keyClick(&button, Qt::Key_F4);
        // Gives work put off until after the closing time to run before the attribute is read.
        QTest::qWait(50);
        EXPECT_EQ(button.underMouse(), stays);
    }
}

TEST(LFontDialog, ReturnsFontAndColour)
{
    QFont font(QStringLiteral("Liberation Sans"), 12);
    QColor colour = Qt::black;
    // GetFont blocks until its dialog closes, so the answer is arranged first. Only the colour is
    // changed, and the size of 12 has to come back as it was passed in.
    WhenShown<LFontDialog>([](LFontDialog& dialog) {
        dialog.SetColor(QColor(0, 0, 128));
        dialog.accept();
    });
    ASSERT_TRUE(LFontDialog::GetFont(nullptr, font, colour));
    EXPECT_EQ(colour, QColor(0, 0, 128));
    EXPECT_EQ(font.pointSize(), 12);
}

TEST(LFlatButton, PlacesTheIconByItsAlignment)
{
    LFlatButton button(QStringLiteral("&Suchen"));
    // The style follows from what the button holds: text alone without an icon, the icon beside
    // the text once there is one, and above it when so aligned.
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextOnly);
    button.SetIconHandle(button.style()->standardIcon(QStyle::SP_DirIcon));
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    button.SetIconAlignment(LFlatButton::IconAlignment::Above);
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_TRUE(button.IsFlat());
    button.SetFlat(false);
    EXPECT_FALSE(button.IsFlat());
    button.SetTooltipText(QStringLiteral("Adressen suchen"));
    // An empty text leaves the tooltip set before in place.
    button.SetTooltipText({});
    EXPECT_EQ(button.toolTip(), "Adressen suchen");
}
