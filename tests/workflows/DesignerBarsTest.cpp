// The designers' bars: the program's tool bar holds each designer's own work (files, clipboard,
// objects, block alignment), the designer window's format bar the font boxes and the tools that
// shape the selection's text, each bar on one row with the tools that find no room behind its
// arrow (a designer's bar too wide for the screen on two, broken before its block alignment),
// its colour buttons showing the colour they give; the keys lead from the designer's page to its
// format bar and back.
#include "SampleFormats.h"
#include "designer/ColourStrip.h"
#include "designer/LeistenFarben.h"
#include "formats/designer/VorlageDesignerDoc.h"
#include "formats/designer/VorlageDesignerView.h"
#include "foundation/controls/combos/LZoomComboBox.h"
#include "foundation/controls/fonts/LBarFontCombo.h"
#include "foundation/controls/fonts/LFontSizeCombo.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Designer.h"
#include "resources/commands/PrintFormats.h"
#include "shell/CMainFrame.h"
#include "shell/Document.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/DropDownToolButton.h"
#include "support/app/AppFixture.h"
#include "tabledesigner/TabelleDesignerDoc.h"
#include "tabledesigner/TabelleDesignerGrid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeySequence>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace {

// The program started on a sample with the sample print formats, so that every designer opens.
class DesignerBars : public AppFixture
{
protected:
    bool StartWithFormats()
    {
        const QString path = WriteSample(3);
        return WriteSampleFormats(path) && Start({path});
    }
};

// The bar's tools in their order: a command's number, with "v" when an arrow stands beside it,
// "|" for a separator and "box" for a box.
std::string Described(const QToolBar& bar)
{
    QStringList tools;
    for (QAction* action : bar.actions()) {
        QWidget* widget = bar.widgetForAction(action);
        if (action->isSeparator())
            tools << QStringLiteral("|");
        else if (auto* arrow = qobject_cast<DropDownToolButton*>(widget))
            tools << arrow->defaultAction()->data().toString() + QLatin1Char('v');
        else if (qobject_cast<QComboBox*>(widget))
            tools << QStringLiteral("box");
        else
            tools << action->data().toString();
    }
    return tools.join(QLatin1Char(' ')).toStdString();
}

// The bar keeps one row, and a tool it has no room for waits behind its arrow.
void ExpectOneRowAndTheArrow(const QToolBar& bar, int rowHeight)
{
    EXPECT_LT(bar.height(), 2 * rowHeight) << bar.windowTitle().toStdString();
    const auto* arrow = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"),
                                                    Qt::FindDirectChildrenOnly);
    for (QAction* action : bar.actions()) {
        const QWidget* tool = bar.widgetForAction(action);
        if (tool && !action->isSeparator() && tool->isHidden()) {
            EXPECT_TRUE(arrow && arrow->isVisible()) << action->data().toInt();
        }
    }
}

// Every tool of the row shows, none behind its arrow.
void ExpectEveryToolShown(QToolBar& row)
{
    row.layout()->activate();
    const auto* arrow = row.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"),
                                                    Qt::FindDirectChildrenOnly);
    EXPECT_TRUE(!arrow || !arrow->isVisible()) << Described(row);
    for (QAction* action : row.actions()) {
        const QWidget* tool = row.widgetForAction(action);
        if (!action->isSeparator()) {
            EXPECT_TRUE(tool && tool->isVisible()) << action->data().toInt();
        }
    }
}

// The colour buttons show the colour a click gives, the one picked last, or the shadow while
// they are greyed.
void ExpectColourStrips(const QToolBar& bar)
{
    BarTextColour() = Qt::red;
    BarFillColour() = Qt::blue;
    for (const auto& [command, colour] : {std::pair{command::TextColourButton, Qt::red},
                                          std::pair{command::FillColourButton, Qt::blue}}) {
        const QWidget* button = nullptr;
        for (QAction* action : bar.actions()) {
            if (auto* arrow = qobject_cast<DropDownToolButton*>(bar.widgetForAction(action));
                arrow && arrow->defaultAction()->data() == command.id)
                button = arrow;
        }
        ASSERT_NE(button, nullptr) << command.id;
        auto* strip = button->findChild<ColourStrip*>();
        ASSERT_NE(strip, nullptr) << command.id;
        const QImage shown = strip->grab().toImage();
        const QColor expected =
            button->isEnabled() ? QColor(colour) : strip->palette().color(QPalette::Dark);
        EXPECT_EQ(shown.pixelColor(shown.rect().center()), expected) << command.id;
    }
    BarTextColour() = Qt::black;
    BarFillColour() = Qt::white;
}

bool Holds(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

struct Designer
{
    const char* name;
    Command open;
    DocumentKind kind;
    const char* main;   // the program's tool bar
    const char* format; // the window's format bar
    QWidget* (*page)(QWidget& window);
};

// Lists and labels share their tool bar.
const char* const kPrintFormatBar =
    "18070 18663 19156 | 57608 57609 | 18092 18091 | 57643 57644 | 57635 57634 57637 | 18937 18641 "
    "| 18642 18667 18668 18669 18644 | 18955 18651 18655 18654 18656 18657 18658 | box 18684 18685";

const Designer kDesigners[] = {
    {"table", command::DesignTables, DocumentKind::TableDesigner,
     "18070 18597 19155 | 57608 57609 | 18092 18091 | 57643 57644 | 57635 57634 57637 | 18602 | "
     "18617 18618 18619 18620",
     "box box | 18439 18440 18441 | 18442v 18616v 18613v | 18443 18444 18445",
     [](QWidget& window) -> QWidget* { return window.findChild<TabelleDesignerGrid*>(); }},
    {"mask", command::MaskDesigner, DocumentKind::MaskDesigner,
     "18070 | 18019 18843 | 18092 18091 | 57643 57644 | 57635 57634 57637 | 18635 18636 18637 "
     "18638 18639 18640 18641 | 18642 18643 18644 | 18955 18651 18655 18654 18656 18657 18658 | "
     "18646 18647 18660",
     "box box | 18439 18440 18441 | 18442v 18616v 18613v | 18443 18444 18445 18631 | 18795 18796",
     [](QWidget& window) -> QWidget* { return window.findChild<MaskeDesignerView*>(); }},
    {"list", command::DesignLists, DocumentKind::FormatDesigner, kPrintFormatBar,
     "box box | 18439 18440 18441 | 18442v 18616v 18613v | 18443 18444 18445 18631 | 18795 18796",
     [](QWidget& window) -> QWidget* { return window.findChild<VorlageDesignerView*>(); }},
    {"label", command::DesignLabels, DocumentKind::FormatDesigner, kPrintFormatBar,
     "box box | 18439 18440 18441 | 18442v 18616v 18613v | 18443 18444 18445 18631 | 18795 18796 | "
     "18695",
     [](QWidget& window) -> QWidget* { return window.findChild<VorlageDesignerView*>(); }},
    // Index cards share the lists' bars.
    {"index card", command::DesignIndexCards, DocumentKind::FormatDesigner, kPrintFormatBar,
     "box box | 18439 18440 18441 | 18442v 18616v 18613v | 18443 18444 18445 18631 | 18795 18796",
     [](QWidget& window) -> QWidget* { return window.findChild<VorlageDesignerView*>(); }},
};

// The designer of the case, open in the active window; null when it did not open.
Document* Open(const Designer& designer)
{
    if (!CommandRouter::Instance().Trigger(designer.open.id))
        return nullptr;
    QApplication::processEvents();
    Document* active = CMainFrame::Instance()->ActiveDocument();
    return active && active->Kind() == designer.kind ? active : nullptr;
}

// The colour button of the window's format bar that fills.
DropDownToolButton* FillButton(Document& designer)
{
    for (auto* arrow : designer.Window()->findChildren<DropDownToolButton*>()) {
        if (arrow->defaultAction()->data() == command::FillColourButton.id)
            return arrow;
    }
    return nullptr;
}

// Selects a text of the designer's page (a mask's first label, a print format's first text; a
// table's column is always current), or nothing.
void SelectText(Document& designer, bool select)
{
    if (auto* mask = dynamic_cast<MaskeDesignerDoc*>(&designer)) {
        int label = -1;
        const auto& objects = mask->Content().objects;
        for (size_t index = 0; index < objects.size() && label < 0; ++index) {
            if (objects[index].record.kind == MaskKind::Label &&
                objects[index].record.card == mask->CurrentCard())
                label = int(index);
        }
        ASSERT_GE(label, 0);
        mask->SelectObject(select ? label : -1);
    } else if (auto* format = dynamic_cast<VorlageDesignerDoc*>(&designer)) {
        format->ClearSelection();
        const auto& objects = format->Objects();
        for (size_t index = 0; select && index < objects.size(); ++index) {
            if (!objects[index].object.IsPicture()) {
                format->SelectObject(int(index));
                break;
            }
        }
        ASSERT_TRUE(!select || format->CurrentText());
    }
    CommandRouter::Instance().UpdateStates();
}

// Which of the bar's check tools are shown pressed, by command number.
std::set<int> Pressed(const QToolBar& bar)
{
    std::set<int> pressed;
    for (QAction* action : bar.actions()) {
        const auto* tool = qobject_cast<const QToolButton*>(bar.widgetForAction(action));
        if (tool && tool->isCheckable() && tool->isChecked())
            pressed.insert(action->data().toInt());
    }
    return pressed;
}

// The rows of the designer window's format bar: the bar itself, then the row of its alignment.
std::vector<QToolBar*> FormatRows(Document& designer)
{
    std::vector<QToolBar*> rows;
    if (auto* format = designer.Window()->findChild<LFormatBar*>())
        rows.push_back(format);
    for (auto* bar : designer.Window()->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (!rows.empty() && bar->objectName() == rows.front()->objectName() + ".2")
            rows.push_back(bar);
    }
    return rows;
}

std::string DescribedRows(Document& designer)
{
    std::string tools;
    for (const QToolBar* row : FormatRows(designer))
        tools += (tools.empty() ? "" : " | ") + Described(*row);
    return tools;
}

std::set<int> PressedInRows(Document& designer)
{
    std::set<int> pressed;
    for (const QToolBar* row : FormatRows(designer))
        pressed.merge(Pressed(*row));
    return pressed;
}

} // namespace

// Each style and alignment given to the selected text shows as its tool pressed in the format
// bar, and stays so when the text is selected again; the others are up.
TEST_F(DesignerBars, TheCheckToolsShowTheFormatOfTheSelectedText)
{
    ASSERT_TRUE(StartWithFormats());
    namespace c = command;
    for (const Designer& designer : kDesigners) {
        SCOPED_TRACE(designer.name);
        Document* open = Open(designer);
        ASSERT_NE(open, nullptr);
        auto* format = open->Window()->findChild<LFormatBar*>();
        ASSERT_NE(format, nullptr);
        SelectText(*open, true);
        ASSERT_TRUE(Trigger(c::FontNormal));
        ASSERT_TRUE(Trigger(c::AlignLeft));
        CommandRouter::Instance().UpdateStates();
        EXPECT_EQ(PressedInRows(*open), std::set<int>{c::AlignLeft.id});
        std::set<int> styles;
        for (const Command& style : {c::FontBold, c::FontItalic, c::FontUnderline}) {
            ASSERT_TRUE(Trigger(style));
            styles.insert(style.id);
            SelectText(*open, false);
            SelectText(*open, true);
            std::set<int> expected = styles;
            expected.insert(c::AlignLeft.id);
            EXPECT_EQ(PressedInRows(*open), expected) << style.id;
        }
        ASSERT_TRUE(Trigger(c::FontBold));
        styles.erase(c::FontBold.id);
        for (const Command& alignment : {c::AlignCentre, c::AlignRight, c::AlignJustified}) {
            if (!CommandRouter::Instance().Handles(alignment.id))
                continue; // a table's column has no block alignment
            ASSERT_TRUE(Trigger(alignment));
            CommandRouter::Instance().UpdateStates();
            std::set<int> expected = styles;
            expected.insert(alignment.id);
            EXPECT_EQ(PressedInRows(*open), expected) << alignment.id;
        }
        // Nothing selected on a print format's page, nothing pressed.
        if (open->Kind() == DocumentKind::FormatDesigner) {
            SelectText(*open, false);
            EXPECT_EQ(PressedInRows(*open), std::set<int>{});
        }
        // Unsaved changes are dropped.
        open->CloseFile(false);
        QApplication::processEvents();
    }
}

TEST_F(DesignerBars, EachDesignerHoldsItsToolsInItsBarsOnOneRow)
{
    ASSERT_TRUE(StartWithFormats());
    CMainFrame& frame = *CMainFrame::Instance();
    // At 100 % the designer's window fills the main window; as narrow as at 200 % it has half
    // the room.
    for (const int width : {1280, 640}) {
        frame.resize(width, 800);
        QApplication::processEvents();
        for (const Designer& designer : kDesigners) {
            SCOPED_TRACE(std::string(designer.name) + " " + std::to_string(width));
            Document* open = Open(designer);
            ASSERT_NE(open, nullptr);
            const std::vector<QToolBar*> rows = frame.ToolBarRows(designer.kind);
            ASSERT_FALSE(rows.empty());
            auto* format = open->Window()->findChild<LFormatBar*>();
            ASSERT_NE(format, nullptr);
            EXPECT_TRUE(format->isVisible());
            EXPECT_EQ(DescribedRows(*open), designer.format);
            const int row = format->FaceCombo()->sizeHint().height();
            // The second row goes on where the first ended, at the gap between two groups.
            std::string main;
            for (const QToolBar* bar : rows) {
                EXPECT_TRUE(bar->isVisible());
                main += (main.empty() ? "" : " | ") + Described(*bar);
                ExpectOneRowAndTheArrow(*bar, row);
            }
            EXPECT_EQ(main, designer.main);
            for (const QToolBar* formatRow : FormatRows(*open))
                ExpectOneRowAndTheArrow(*formatRow, row);
            ExpectColourStrips(*format);
            ASSERT_TRUE(Trigger(command::Close));
            QApplication::processEvents();
        }
    }
}

// The page of a designer just opened has the focus. F6 leads from the page to the font box, Tab
// on through the bar's tools, Space on a tool acts on the selection and gives the page the focus
// back; Shift+F6 leads to the last tool, the tool bar's zoom box where the designer has one, also
// behind the arrow, and Escape or F6 lead back.
TEST_F(DesignerBars, TheKeysLeadFromTheDesignersPageToItsFormatBarAndBack)
{
    ASSERT_TRUE(StartWithFormats());
    CMainFrame& frame = *CMainFrame::Instance();
    // As narrow as at 200 %: the last tools wait behind the arrows.
    frame.resize(640, 800);
    for (const Designer& designer : kDesigners) {
        SCOPED_TRACE(designer.name);
        Document* open = Open(designer);
        QWidget* page = open ? designer.page(*open->Window()) : nullptr;
        ASSERT_NE(page, nullptr);
        // The page of a designer just opened takes the keys at once: Shift+F6 leads from it.
        EXPECT_TRUE(Holds(page));
        Press(Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_FALSE(Holds(page));
        Press(Qt::Key_Escape);
        EXPECT_TRUE(Holds(page));
        auto* format = open->Window()->findChild<LFormatBar*>();
        ASSERT_NE(format, nullptr);
        if (auto* window = qobject_cast<QMdiSubWindow*>(open->Window()->parentWidget())) {
            window->showNormal();
            window->resize(360, 500);
        }
        QApplication::processEvents();

        // The font boxes wait for a text to show (a print format's page has none selected at
        // first).
        page->setFocus(Qt::OtherFocusReason);
        if (format->FaceCombo()->isEnabled()) {
            Press(Qt::Key_F6);
            EXPECT_TRUE(Holds(format->FaceCombo()));
            Press(Qt::Key_Tab);
            EXPECT_TRUE(Holds(format->SizeCombo()));
            Press(Qt::Key_F6);
            EXPECT_TRUE(Holds(page));
        }

        // Shift+F6 leads to the last tool: the tool bar's zoom box, which stands in the second
        // row without the arrow, or the format bar's last tool that takes the keys, in its own
        // second row or behind its arrow, which opens; Escape leads back and closes it.
        LZoomComboBox* zoom = nullptr;
        for (QToolBar* row : frame.ToolBarRows(designer.kind)) {
            if (!zoom)
                zoom = row->findChild<LZoomComboBox*>();
        }
        auto* arrow = format->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"),
                                                      Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(arrow && arrow->isVisible());
        EXPECT_TRUE(!zoom || zoom->isVisible());
        Press(Qt::Key_F6, Qt::ShiftModifier);
        const std::vector<QToolBar*> rows = FormatRows(*open);
        EXPECT_TRUE(zoom ? Holds(zoom) : std::any_of(rows.begin(), rows.end(), Holds));
        EXPECT_TRUE(!zoom || !arrow->isChecked());
        if (zoom && Holds(zoom)) {
            // The box zooms the page to what is typed, and shows the zoom the tools give.
            auto* view = static_cast<VorlageDesignerView*>(page);
            zoom->setEditText(QStringLiteral("150"));
            Press(Qt::Key_Return);
            EXPECT_EQ(view->Zoom(), 150);
            ASSERT_TRUE(Trigger(command::PageZoomOut));
            EXPECT_EQ(zoom->currentText().toStdString(), std::to_string(view->Zoom()) + "%");
            EXPECT_LT(view->Zoom(), 150);
        }
        Press(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(Holds(page));
        EXPECT_FALSE(arrow->isChecked());
        ASSERT_TRUE(Trigger(command::Close));
        QApplication::processEvents();
    }

    // Space on the bold tool, reached by the keys, makes the current column bold.
    ASSERT_NE(Open(kDesigners[0]), nullptr);
    auto& table = *static_cast<TabelleDesignerDoc*>(CMainFrame::Instance()->ActiveDocument());
    const auto bold = [&table] {
        return table.Layout().columns[size_t(table.CurrentColumn())].font.bold;
    };
    ASSERT_TRUE(table.HasCurrentColumn());
    const bool before = bold();
    table.Grid()->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_F6);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_NE(bold(), before);
    EXPECT_TRUE(Holds(table.Grid()));
    table.CloseDesigner(false);
    QApplication::processEvents();
}

// Shift+F6 leads from the page of a print format's designer to the tool bar's zoom box also when
// the designer was opened after another one sharing that bar had been closed, and Escape leads
// back (the page took the keys before its window became the active one, and the walk never
// started from it).
TEST_F(DesignerBars, ShiftF6ReachesTheZoomBoxInADesignerOpenedAfterAnotherWasClosed)
{
    ASSERT_TRUE(StartWithFormats());
    const Designer& list = kDesigners[2];
    const Designer& label = kDesigners[3];
    const Designer& card = kDesigners[4];
    for (const auto& [first, then] : {std::pair{&label, &card}, {&card, &list}, {&list, &label}}) {
        SCOPED_TRACE(std::string(first->name) + " closed, then " + then->name);
        ASSERT_NE(Open(*first), nullptr);
        ASSERT_TRUE(Trigger(command::Close));
        QApplication::processEvents();
        Document* open = Open(*then);
        QWidget* page = open ? then->page(*open->Window()) : nullptr;
        ASSERT_NE(page, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(Holds(page));
        LZoomComboBox* zoom = nullptr;
        for (QToolBar* row : CMainFrame::Instance()->ToolBarRows(then->kind)) {
            if (!zoom)
                zoom = row->findChild<LZoomComboBox*>();
        }
        ASSERT_NE(zoom, nullptr);
        Press(Qt::Key_F6, Qt::ShiftModifier);
        EXPECT_TRUE(Holds(zoom));
        Press(Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(Holds(page));
        ASSERT_TRUE(Trigger(command::Close));
        QApplication::processEvents();
    }
}

// A screen at 200 % is 800 pixels wide: a designer's tool bar goes on in a second row before its
// block alignment, so that the alignment tools and a print format's zoom box and buttons show
// without the arrow, also in a program's window as narrow as 640 pixels, and the page keeps its
// room. The table designer's bar has no block alignment and fits in one row.
TEST_F(DesignerBars, AtTwoHundredPercentTheAlignmentAndTheZoomShowWithoutTheArrow)
{
    ASSERT_TRUE(StartWithFormats());
    CMainFrame& frame = *CMainFrame::Instance();
    frame.resize(640, 500);
    QApplication::processEvents();
    namespace c = command;
    for (const Designer& designer : kDesigners) {
        SCOPED_TRACE(designer.name);
        Document* open = Open(designer);
        ASSERT_NE(open, nullptr);
        QApplication::processEvents();
        const std::vector<QToolBar*> rows = frame.ToolBarRows(designer.kind);
        EXPECT_EQ(rows.size(), designer.kind == DocumentKind::TableDesigner ? 1u : 2u);
        std::set<int> shown;
        bool zoom = false;
        for (QToolBar* row : rows) {
            row->layout()->activate();
            int tallest = 0;
            for (QAction* action : row->actions()) {
                const QWidget* tool = row->widgetForAction(action);
                if (!tool || !tool->isVisible())
                    continue;
                tallest = std::max(tallest, tool->height());
                shown.insert(action->data().toInt());
                zoom = zoom || qobject_cast<const LZoomComboBox*>(tool);
            }
            // Each row is one row of tools.
            EXPECT_LT(row->height(), 2 * tallest);
        }
        if (designer.kind != DocumentKind::TableDesigner) {
            for (const Command& tool : {c::SnapToGrid, c::BlockLeft, c::BlockWidth, c::BlockRight,
                                        c::BlockTop, c::BlockHeight, c::BlockBottom})
                EXPECT_TRUE(shown.contains(tool.id)) << tool.id;
        }
        if (designer.kind == DocumentKind::FormatDesigner) {
            EXPECT_TRUE(zoom);
            EXPECT_TRUE(shown.contains(c::PageZoomIn.id));
            EXPECT_TRUE(shown.contains(c::PageZoomOut.id));
        }
        // The page below the bars keeps its room.
        const QWidget* page = designer.page(*open->Window());
        ASSERT_NE(page, nullptr);
        EXPECT_GT(page->height(), frame.height() / 3);
        ASSERT_TRUE(Trigger(c::Close));
        QApplication::processEvents();
    }
}

// At 200 % the window is half the screen's height: a designer's tool bar docked on its left or
// right stands in columns that each fit that height, every tool in view and none behind an arrow,
// also after a restart that keeps the side. The page keeps the rest of the width.
TEST_F(DesignerBars, OnASideEveryToolOfADesignersBarShows)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(WriteSampleFormats(path));
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "restarted" : "dragged");
        ASSERT_TRUE(Start({path}));
        CMainFrame& frame = *CMainFrame::Instance();
        frame.resize(800, 450);
        QApplication::processEvents();
        for (const Designer& designer : kDesigners) {
            if (designer.kind == DocumentKind::TableDesigner)
                continue;
            SCOPED_TRACE(designer.name);
            Document* open = Open(designer);
            ASSERT_NE(open, nullptr);
            QToolBar* bar = frame.ToolBarOf(designer.kind);
            ASSERT_NE(bar, nullptr);
            // Lists and labels share their bar, which the list's case has moved already.
            if (!restarted && frame.toolBarArea(bar) == Qt::TopToolBarArea)
                frame.addToolBar(designer.kind == DocumentKind::MaskDesigner ? Qt::RightToolBarArea
                                                                             : Qt::LeftToolBarArea,
                                 bar);
            QApplication::processEvents();
            QApplication::processEvents();
            const std::vector<QToolBar*> rows = frame.ToolBarRows(designer.kind);
            EXPECT_GE(rows.size(), 3u);
            std::string tools;
            for (QToolBar* row : rows) {
                row->layout()->activate();
                EXPECT_EQ(frame.toolBarArea(row), frame.toolBarArea(bar));
                EXPECT_TRUE(frame.toolBarArea(row) == Qt::LeftToolBarArea ||
                            frame.toolBarArea(row) == Qt::RightToolBarArea);
                EXPECT_LE(row->height(), frame.centralWidget()->height());
                ExpectEveryToolShown(*row);
                tools += (tools.empty() ? "" : " | ") + Described(*row);
            }
            // Every tool of the bar, in its order.
            EXPECT_EQ(tools, designer.main);
            const QWidget* page = designer.page(*open->Window());
            ASSERT_NE(page, nullptr);
            EXPECT_GT(page->width(), frame.width() / 3);
            // The designer's window beside the columns is narrower than its format bar, which
            // goes on in a second row: every tool shows, none behind an arrow.
            QApplication::processEvents();
            std::string format;
            for (QToolBar* row : FormatRows(*open)) {
                ExpectEveryToolShown(*row);
                format += (format.empty() ? "" : " | ") + Described(*row);
            }
            EXPECT_EQ(format, designer.format);
            ASSERT_TRUE(Trigger(command::Close));
            QApplication::processEvents();
        }
        EXPECT_TRUE(frame.close());
        Stop();
    }
}

// A designer's bar docked at a side narrows the window area: the address window behind, standing
// where the user put it, narrows with it (it kept its width, and the area scrolled sideways).
TEST_F(DesignerBars, ABarDockedAtASideLeavesNoWindowReachingPastTheArea)
{
    ASSERT_TRUE(StartWithFormats());
    CMainFrame& frame = *CMainFrame::Instance();
    frame.resize(800, 450);
    QApplication::processEvents();
    QMdiArea& area = frame.WindowArea();
    QMdiSubWindow* address = area.currentSubWindow();
    ASSERT_NE(address, nullptr);
    address->showNormal();
    address->setGeometry(24, 0, area.viewport()->width() - 24, area.viewport()->height());
    const Designer& designer = kDesigners[2];
    Document* open = Open(designer);
    ASSERT_NE(open, nullptr);
    frame.addToolBar(Qt::LeftToolBarArea, frame.ToolBarOf(designer.kind));
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_LT(area.viewport()->width(), 700);
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    for (const QMdiSubWindow* sub : area.subWindowList())
        EXPECT_LE(sub->geometry().right(), area.viewport()->width() - 1)
            << sub->windowTitle().toStdString();
    ASSERT_TRUE(Trigger(command::Close));
}

// As the designer's bar docked at a side goes and comes with the active window, the windows
// narrowed or moved for it get the room back, and a cascade goes on fitting the area, its
// height too as the address window's own bar comes back at the top (they kept the narrow
// width, or reached below the area).
TEST_F(DesignerBars, ABarDockedAtASideGivesTheRoomBackAsItGoes)
{
    ASSERT_TRUE(StartWithFormats());
    CMainFrame& frame = *CMainFrame::Instance();
    frame.resize(1200, 800);
    QApplication::processEvents();
    QMdiArea& area = frame.WindowArea();
    QMdiSubWindow* address = area.currentSubWindow();
    ASSERT_NE(address, nullptr);
    address->showNormal();
    const QRect put(24, 0, area.viewport()->width() - 24, area.viewport()->height() - 10);
    address->setGeometry(put);
    const Designer& designer = kDesigners[2];
    Document* open = Open(designer);
    ASSERT_NE(open, nullptr);
    QMdiSubWindow* designerWindow = area.currentSubWindow();
    frame.addToolBar(Qt::RightToolBarArea, frame.ToolBarOf(designer.kind));
    const auto activate = [&area](QMdiSubWindow* window) {
        area.setActiveSubWindow(window);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    const auto expectFitting = [&area](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area.verticalScrollBar()->isVisible());
        QRect all;
        for (const QMdiSubWindow* sub : area.subWindowList())
            all |= sub->geometry();
        EXPECT_EQ(all, area.viewport()->rect());
    };
    activate(designerWindow);
    ASSERT_LT(address->geometry().right(), put.right());
    activate(address);
    EXPECT_EQ(address->geometry(), put);
    // Cascaded with either window active.
    for (QMdiSubWindow* first : {address, designerWindow}) {
        activate(first);
        ASSERT_TRUE(Trigger(command::Cascade));
        QApplication::processEvents();
        expectFitting("cascaded");
        for (QMdiSubWindow* next : {designerWindow, address, designerWindow, address}) {
            activate(next);
            expectFitting(next == address ? "address window active" : "designer active");
        }
    }
    activate(designerWindow);
    ASSERT_TRUE(Trigger(command::Close));
}

// At the end every tool bar's shown flag is written, the format bar's as "DesignerFormat"; a
// designer's format bar switched off stays off in the next run.
TEST_F(DesignerBars, TheEndWritesEveryBarsShownFlag)
{
    const QString path = WriteSample(3);
    ASSERT_TRUE(WriteSampleFormats(path));
    ASSERT_TRUE(Start({path}));
    ASSERT_NE(Open(kDesigners[2]), nullptr);
    auto* format = CMainFrame::Instance()->ActiveDocument()->Window()->findChild<LFormatBar*>();
    ASSERT_NE(format, nullptr);
    EXPECT_FALSE(format->isHidden());
    ASSERT_TRUE(Trigger(command::FormatToolBar));
    EXPECT_TRUE(format->isHidden());
    ASSERT_TRUE(Trigger(command::Close));
    QApplication::processEvents();
    EXPECT_TRUE(CMainFrame::Instance()->close());
    const Settings settings;
    for (const char* flag :
         {"Haupt", "Bildverarbeitung", "Auskunft", "Terminplaner", "TabelleDesigner",
          "MaskeDesigner", "VorlageDesigner", "Textverarbeitung", "Brief", "Mehrfachbrief",
          "Internet", "BildFormat", "DesignerFormat", "Statusbar"}) {
        EXPECT_EQ(settings.Int(u"ToolBars", QString::fromLatin1(flag), -1),
                  std::string_view(flag) == "DesignerFormat" ? 0 : 1)
            << flag;
    }
    Stop();
    ASSERT_TRUE(Start({path}));
    ASSERT_NE(Open(kDesigners[1]), nullptr);
    format = CMainFrame::Instance()->ActiveDocument()->Window()->findChild<LFormatBar*>();
    ASSERT_NE(format, nullptr);
    EXPECT_TRUE(format->isHidden());
    ASSERT_TRUE(Trigger(command::Close));
}

// With nothing selected, Tab leads from a designer's page to the next field and the page stays
// where it was (the area around it would scroll to show a field that lies outside it); F6 leaves
// the keys on the page while no tool of the format bar can take them.
TEST_F(DesignerBars, WithNothingSelectedThePageStaysAndKeepsTheKeys)
{
    ASSERT_TRUE(StartWithFormats());
    for (const Designer& designer : kDesigners) {
        if (designer.kind == DocumentKind::TableDesigner)
            continue; // a column is always current
        SCOPED_TRACE(designer.name);
        Document* open = Open(designer);
        QWidget* page = open ? designer.page(*open->Window()) : nullptr;
        ASSERT_NE(page, nullptr);
        SelectText(*open, false);
        QApplication::processEvents();
        QAbstractScrollArea* area = nullptr;
        for (QWidget* up = page->parentWidget(); up && !area; up = up->parentWidget())
            area = qobject_cast<QAbstractScrollArea*>(up);
        ASSERT_NE(area, nullptr);
        const QPoint shown(area->horizontalScrollBar()->value(),
                           area->verticalScrollBar()->value());
        page->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_F6);
        // The keys stay on the page, or go to a tool that takes them and shows it.
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const std::vector<QToolBar*> rows = FormatRows(*open);
        EXPECT_TRUE(Holds(page) || (focus->isVisible() && focus->isEnabled() &&
                                    std::any_of(rows.begin(), rows.end(),
                                                [focus](const QToolBar* row) {
                                                    return row->isAncestorOf(focus);
                                                })))
            << focus->metaObject()->className();
        // The page that keeps the keys shows it by a thin frame along the edges of its view,
        // which an object selected takes over.
        page->setFocus(Qt::MouseFocusReason);
        const auto framed = [page] {
            const QRect shown = page->visibleRegion().boundingRect();
            const QImage image = page->grab(shown).toImage();
            return image.pixelColor(image.width() / 2, 0) ==
                       page->palette().color(QPalette::Highlight) &&
                   image.pixelColor(0, image.height() / 2) ==
                       page->palette().color(QPalette::Highlight);
        };
        EXPECT_TRUE(framed());
        SelectText(*open, true);
        EXPECT_FALSE(framed());
        SelectText(*open, false);
        page->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_Tab);
        EXPECT_FALSE(Holds(page));
        EXPECT_EQ(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()),
                  shown);
        ASSERT_TRUE(Trigger(command::Close));
        QApplication::processEvents();
    }
}

// A click on the page's scroll bars leaves the keys with the page, and Tab with nothing selected
// leads from it to the next field with the page where the bar or the wheel scrolled it (the
// area took the keys from the bar, and Tab led from it back into the page, scrolled to its
// middle). Tab to an object outside the view scrolls the page to show it.
TEST_F(DesignerBars, TheTabWalkKeepsTheScrolledPlaceAndShowsTheObjectItSelects)
{
    ASSERT_TRUE(StartWithFormats());
    // As narrow and low as at 200 %: every page scrolls.
    CMainFrame::Instance()->resize(640, 500);
    for (const Designer* each : {&kDesigners[1], &kDesigners[2], &kDesigners[3], &kDesigners[4]}) {
        const Designer& designer = *each;
        SCOPED_TRACE(designer.name);
        Document* open = Open(designer);
        QWidget* page = open ? designer.page(*open->Window()) : nullptr;
        ASSERT_NE(page, nullptr);
        QApplication::processEvents();
        auto* area = qobject_cast<QAbstractScrollArea*>(page->parentWidget()->parentWidget());
        ASSERT_NE(area, nullptr);
        QScrollBar* down = area->verticalScrollBar();
        ASSERT_GT(down->maximum(), 0);
        const auto place = [area] {
            return QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        };

        SelectText(*open, false);
        page->setFocus(Qt::MouseFocusReason);
        // A click on the bar below its handle scrolls a page down.
        QTest::mouseClick(down, Qt::LeftButton, {},
                          QPoint(down->width() / 2, down->height() - down->width() - 2));
        ASSERT_GT(down->value(), 0);
        EXPECT_TRUE(Holds(page));
        const QPoint scrolled = place();
        Press(Qt::Key_Tab);
        EXPECT_FALSE(Holds(page));
        EXPECT_EQ(place(), scrolled);

        // The first object selected, the page scrolled to its end: Tab shows the next one,
        // Shift+Tab the first again.
        const auto current = [&]() -> QRect {
            if (auto* mask = dynamic_cast<MaskeDesignerDoc*>(open)) {
                const int index = mask->CurrentObject();
                return index < 0 ? QRect() : mask->Content().objects[size_t(index)].record.rect;
            }
            auto* format = static_cast<VorlageDesignerDoc*>(open);
            const int index = format->CurrentIndex();
            return index < 0 ? QRect()
                             : static_cast<VorlageDesignerView*>(page)->ToDevice(
                                   format->Objects()[size_t(index)].rect);
        };
        SelectText(*open, true);
        page->setFocus(Qt::MouseFocusReason);
        for (const bool forward : {true, false}) {
            down->setValue(down->maximum());
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
            Press(Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
            EXPECT_TRUE(Holds(page));
            const QRect object = current();
            ASSERT_FALSE(object.isEmpty());
            const QRect inView(page->mapTo(area->viewport(), object.topLeft()), object.size());
            EXPECT_TRUE(area->viewport()->rect().intersects(inView)) << forward;
        }
        ASSERT_TRUE(Trigger(command::Close));
        QApplication::processEvents();
    }
}

// A tool reached by the keys shows its focus mark at once, also when the user had clicked into
// the page before, which leaves the window without marks: Space on a tool that shows none would
// act unseen.
TEST_F(DesignerBars, AToolReachedByTheKeysShowsItsFocus)
{
    ASSERT_TRUE(StartWithFormats());
    CMainFrame& frame = *CMainFrame::Instance();
    for (const Designer& designer : kDesigners) {
        SCOPED_TRACE(designer.name);
        Document* open = Open(designer);
        QWidget* page = open ? designer.page(*open->Window()) : nullptr;
        ASSERT_NE(page, nullptr);
        for (const auto& [key, modifiers] :
             std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_F6, Qt::ShiftModifier},
                                                                {Qt::Key_Tab, Qt::ShiftModifier},
                                                                {Qt::Key_Escape, {}},
                                                                {Qt::Key_F6, {}},
                                                                {Qt::Key_Tab, {}}}) {
            SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
            if (key == Qt::Key_Escape) {
                Press(key, modifiers);
                continue;
            }
            // As after a click.
            frame.setAttribute(Qt::WA_KeyboardFocusChange, false);
            Press(key, modifiers);
            QWidget* tool = QApplication::focusWidget();
            ASSERT_NE(tool, nullptr);
            // A designer without a box to reach by F6 keeps the keys in its page.
            const QWidget* bar = tool;
            while (bar && !qobject_cast<const QToolBar*>(bar))
                bar = bar->parentWidget();
            if (!bar)
                continue;
            EXPECT_TRUE(tool->window()->testAttribute(Qt::WA_KeyboardFocusChange))
                << tool->metaObject()->className() << " " << tool->toolTip().toStdString();
        }
        Press(Qt::Key_Escape);
        ASSERT_TRUE(Trigger(command::Close));
        QApplication::processEvents();
    }
}

// A colour picked from the arrow of a colour button while the pointer went elsewhere left the
// button framed as hovered: once the pop-up has closed, the frame follows the pointer.
TEST_F(DesignerBars, AColourButtonsFrameFollowsThePointerOnceItsArrowHasClosed)
{
    ASSERT_TRUE(StartWithFormats());
    Document* open = Open(kDesigners[0]);
    ASSERT_NE(open, nullptr);
    auto* format = open->Window()->findChild<LFormatBar*>();
    ASSERT_NE(format, nullptr);
    DropDownToolButton* button = nullptr;
    for (auto* arrow : format->findChildren<DropDownToolButton*>()) {
        if (arrow->defaultAction()->data() == command::TextColourButton.id)
            button = arrow;
    }
    ASSERT_TRUE(button && button->isVisible());
    const QPoint arrow(button->width() - 3, button->height() / 2);
    for (const bool stays : {false, true}) {
        QCursor::setPos(button->mapToGlobal(arrow));
        button->setAttribute(Qt::WA_UnderMouse, true); // hovered as the arrow is clicked
        bool opened = false;
        QTimer::singleShot(50, [&, stays] {
            QWidget* popup = QApplication::activePopupWidget();
            opened = popup != nullptr;
            QCursor::setPos(button->mapToGlobal(arrow) + (stays ? QPoint() : QPoint(0, 300)));
            if (popup)
                popup->close();
        });
        QTest::mouseClick(button, Qt::LeftButton, {}, arrow);
        QTest::qWait(50);
        EXPECT_TRUE(opened);
        EXPECT_EQ(button->underMouse(), stays);
    }
    ASSERT_TRUE(Trigger(command::Close));
}

// The fill colour's tip stood in pane 0 when the next designer's format bar came up under the
// resting pointer: a new window names only what the pointer is moved to.
TEST_F(DesignerBars, ANewDesignersFormatBarShowsNoTipUnderTheRestingPointer)
{
    ASSERT_TRUE(StartWithFormats());
    CMainFrame& frame = *CMainFrame::Instance();
    Document* list = Open(kDesigners[2]);
    ASSERT_NE(list, nullptr);
    DropDownToolButton* button = FillButton(*list);
    ASSERT_TRUE(button && button->isVisible());
    const QString tip = button->defaultAction()->statusTip();
    ASSERT_FALSE(tip.isEmpty());
    // What the pointer's coming does: the button's tip goes up to the main window.
    const auto hover = [&tip](QWidget* over) {
        QStatusTipEvent event(tip);
        QApplication::sendEvent(over, &event);
    };
    // The list designer closes under the pointer and the label designer opens with its fill
    // colour at the same place.
    QCursor::setPos(button->mapToGlobal(button->rect().center()));
    hover(button);
    ASSERT_EQ(frame.statusBar()->currentMessage(), tip);
    list->CloseFile(false);
    QApplication::processEvents();
    Document* label = Open(kDesigners[3]);
    ASSERT_NE(label, nullptr);
    button = FillButton(*label);
    ASSERT_TRUE(button && button->isVisible());
    hover(button);
    EXPECT_EQ(frame.statusBar()->currentMessage(), QString());
    QCursor::setPos(QCursor::pos() + QPoint(3, 0));
    hover(button);
    EXPECT_EQ(frame.statusBar()->currentMessage(), tip);
    label->CloseFile(false);
    QApplication::processEvents();
}
