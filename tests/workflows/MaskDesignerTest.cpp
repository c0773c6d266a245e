#include "addressfile/TableHelpers.h"
#include "addressfile/mask/MaskTable.h"
#include "addressfile/secondary/NebenadressTabelle.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "addresswindow/form/KartenReiter.h"
#include "dbase/ProductionIndex.h"
#include "dbase/Table.h"
#include "designer/FeldRahmenDialog.h"
#include "designer/SymbolAuswahl.h"
#include "formats/EtikettenDialog.h"
#include "foundation/Drawing.h"
#include "foundation/FileHelpers.h"
#include "foundation/controls/fonts/LBarFontCombo.h"
#include "foundation/controls/fonts/LFontDialog.h"
#include "foundation/controls/fonts/LFontSizeCombo.h"
#include "foundation/controls/fonts/LFormatBar.h"
#include "foundation/controls/fonts/StoredFont.h"
#include "foundation/controls/lists/LListCtrl.h"
#include "maskdesigner/FeldReihenfolgeDialog.h"
#include "maskdesigner/MaskDesignerCommands.h"
#include "maskdesigner/MaskPruefung.h"
#include "maskdesigner/MaskeAufbau.h"
#include "maskdesigner/MaskeAufbauDateiname.h"
#include "maskdesigner/MaskeBearbeitung.h"
#include "maskdesigner/MaskeDesignerDoc.h"
#include "maskdesigner/MaskeDesignerView.h"
#include "maskdesigner/MaskeFormat.h"
#include "maskdesigner/NeueDatei.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "resources/commands/AddressWindow.h"
#include "resources/commands/Application.h"
#include "resources/commands/Designer.h"
#include "resources/commands/Editing.h"
#include "resources/commands/Records.h"
#include "resources/texts/AddressFile.h"
#include "resources/texts/AddressWindow.h"
#include "resources/texts/Application.h"
#include "resources/texts/Controls.h"
#include "resources/texts/Designer.h"
#include "resources/texts/Rebuild.h"
#include "resources/texts/Search.h"
#include "shell/CMainFrame.h"
#include "shell/Documents.h"
#include "shell/FileDelete.h"
#include "shell/Openers.h"
#include "shell/RecentFiles.h"
#include "shell/StatusPanes.h"
#include "shell/Tiling.h"
#include "shell/commands/CommandRouter.h"
#include "shell/menus/DropDownToolButton.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/notes/NotizEdit.h"
#include "sidewindows/notes/NotizFenster.h"
#include "sidewindows/secondary/NebenadresseDialog.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "support/ModalDriver.h"
#include "support/TableCutShort.h"
#include "support/WrittenFile.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>
#include <QWizard>

#include <algorithm>
#include <functional>
#include <map>

namespace {

MaskeDesignerDoc* Designer()
{
    const auto open = Documents::OfKind(DocumentKind::MaskDesigner);
    return open.empty() ? nullptr : static_cast<MaskeDesignerDoc*>(open.front());
}

MaskeDesignerView& ViewOf(MaskeDesignerDoc& designer)
{
    return *designer.Window()->findChild<MaskeDesignerView*>();
}

void Mouse(QWidget& view, QEvent::Type type, QPoint at, Qt::MouseButtons buttons,
           Qt::KeyboardModifiers modifiers)
{
    QMouseEvent event(type, at, view.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      modifiers);
    QApplication::sendEvent(&view, &event);
}

// Drags with the left button in steps, as a hand would.
void Drag(QWidget& view, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    Mouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
    for (int step = 1; step <= 4; ++step)
        Mouse(view, QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton, modifiers);
    Mouse(view, QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
}

// Draws a new edit field over the band and names it, as one change.
bool AddField(MaskeDesignerDoc& designer, const QRect& band, const QString& name)
{
    if (!CommandRouter::Instance().Trigger(command::InsertEdit.id))
        return false;
    Drag(ViewOf(designer), band.topLeft(), band.bottomRight());
    MaskObject& record = designer.Content().objects.back().record;
    if (record.kind != MaskKind::Edit)
        return false;
    record.field = name;
    designer.RecordChange(text::StepFieldName);
    return true;
}

int IndexOf(const MaskeDesignerDoc& designer, const QString& field)
{
    const auto& objects = designer.Content().objects;
    for (int i = 0; i < int(objects.size()); ++i) {
        if (objects[std::size_t(i)].record.field == field)
            return i;
    }
    return -1;
}

QRect RectInMask(const FensterDoc& doc, const QString& field)
{
    for (const MaskObject& object : doc.Mask()) {
        if (object.IsFieldObject() && object.field == field)
            return object.rect;
    }
    return {};
}

QByteArray FileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The arrow of the tool-bar button of the command.
DropDownToolButton* ArrowButton(const Command& command)
{
    for (auto* button : CMainFrame::Instance()->findChildren<DropDownToolButton*>()) {
        if (button->defaultAction() == CommandRouter::Instance().Find(command.id))
            return button;
    }
    return nullptr;
}

// Opens the button's colour pop-up and picks the standard colour of the index there.
void PickFromArrow(DropDownToolButton& button, int index)
{
    WhenShown<QMenu>([index](QMenu& popup) {
        for (auto* cell : popup.findChildren<QToolButton*>()) {
            if (cell->toolTip() == text::StandardColorNames[index].Str()) {
                cell->click();
                return;
            }
        }
        popup.close();
    });
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() - 3, button.height() / 2));
}

} // namespace

class MaskDesigner : public AppFixture
{
protected:
    // The sizes of the bars the window shows beside its form, narrowest first.
    static std::vector<QSize> Bars(const QMdiSubWindow& window)
    {
        std::vector<QSize> shown;
        for (const QDockWidget* bar : window.widget()->findChildren<QDockWidget*>()) {
            if (bar->isVisible() && !bar->isFloating())
                shown.push_back(bar->size());
        }
        std::sort(shown.begin(), shown.end(), [](const QSize& one, const QSize& other) {
            return std::pair(one.width(), one.height()) < std::pair(other.width(), other.height());
        });
        return shown;
    }

    // A sample file and three copies of it in folders of their own.
    QStringList FourCopies()
    {
        const QString path = WriteSample(3);
        QStringList files{path};
        for (int n = 2; n <= 4; ++n) {
            const QString other = Folder() + QStringLiteral("/kopie%1").arg(n);
            QDir().mkpath(other);
            for (const QFileInfo& file : QFileInfo(path).dir().entryInfoList(QDir::Files))
                QFile::copy(file.filePath(), other + u'/' + file.fileName());
            files << other + u'/' + QFileInfo(path).fileName();
        }
        return files;
    }

    // The designer over the mask of a sample of five records, its surname field selected.
    MaskeDesignerDoc* DesignTheSurname()
    {
        if (!Start({WriteSample(5)}) || !Trigger(command::MaskDesigner))
            return nullptr;
        MaskeDesignerDoc* designer = Designer();
        if (designer)
            designer->SelectObject(IndexOf(*designer, QStringLiteral("NACHNAME")));
        return designer;
    }

    // The designer of the file open, with a new edit field NEU on the form, saved when asked.
    MaskeDesignerDoc* DesignerWithNewField(bool save)
    {
        if (!Trigger(command::MaskDesigner))
            return nullptr;
        MaskeDesignerDoc* designer = Designer();
        if (!designer ||
            !AddField(*designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")))
            return nullptr;
        if (save && !Trigger(command::SaveRecord))
            return nullptr;
        return designer;
    }

    // Drags the designer's surname field down by the distance, a change of the mask.
    static bool MoveTheSurname(MaskeDesignerDoc& designer, int down)
    {
        const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
        if (index < 0)
            return false;
        const QPoint grab = designer.Content().objects[std::size_t(index)].record.rect.center();
        Drag(ViewOf(designer), grab, grab + QPoint(0, down));
        return designer.IsChanged();
    }

    // Whether the active address window's table has the field NEU.
    bool TableHasTheNewField()
    {
        const auto& fields = Doc().Table()->Fields();
        return std::any_of(fields.begin(), fields.end(),
                           [](const dbase::Field& field) { return field.name == "NEU"; });
    }

    // Saves the change just made, then closes the designer while another user has the table
    // open: the question is answered Yes and the rebuild refused, saying that the saved mask
    // waits. Before the close, while the
    // refusal is shown and after it, the mask on disk is the one the designer found (mask), the
    // table as it was, and the designer stays open.
    void SaveAndCloseWhileHeld(MaskeDesignerDoc& designer, const QString& held,
                               const Text& question, const QByteArray& mask)
    {
        const QString maskPath = MaskTable::PathFor(designer.Path());
        ASSERT_TRUE(Trigger(command::SaveRecord));
        EXPECT_FALSE(designer.IsChanged());
        EXPECT_EQ(FileBytes(maskPath), mask);
        auto other = dbase::Table::Open(NativePath(held));
        ASSERT_TRUE(other);
        const QByteArray table = FileBytes(held);
        Messages()
            .Expect(question, Answer::Yes)
            .ExpectContaining(FileLockedText(held, text::SavedMaskWaitsForTheFile))
            .WhileShown([&] { EXPECT_EQ(FileBytes(maskPath), mask); });
        EXPECT_FALSE(designer.CloseDesigner(true));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(FileBytes(maskPath), mask);
        EXPECT_EQ(FileBytes(held), table);
        EXPECT_EQ(Designer(), &designer);
    }
};

TEST_F(MaskDesigner, TakesTheWindowsPlaceAndGivesItBackOnTheCardShownLast)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc* designer = Designer();
    ASSERT_NE(designer, nullptr);
    EXPECT_TRUE(Documents::OfKind(DocumentKind::Address).empty());
    EXPECT_FALSE(designer->CanUndo());
    auto* bar = designer->Window()->findChild<QDockWidget*>(QStringLiteral("Eigenschaften"));
    ASSERT_NE(bar, nullptr);
    const bool shown = bar->isVisible();
    ASSERT_TRUE(Trigger(command::PropertyBar));
    EXPECT_NE(bar->isVisible(), shown);
    ASSERT_TRUE(Trigger(command::PropertyBar));
    EXPECT_EQ(bar->isVisible(), shown);
    ViewOf(*designer).SelectCard(1);
    ASSERT_TRUE(designer->CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_EQ(Designer(), nullptr);
    EXPECT_EQ(Doc().View().CurrentCard(), 1);
}

// The designer that took the place of a window tiled one above the other gives the window back at
// that place and size, tiled still, rather than over the whole area; one the user maximised after
// the tiling comes back maximised, and restored it takes its tiled place again.
TEST_F(MaskDesigner, GivesATiledWindowBackAtItsTiledPlace)
{
    const QString path = WriteSample(3);
    const QString other = Folder() + u"/zweite"_qs;
    ASSERT_TRUE(QDir().mkpath(other));
    for (const QFileInfo& file : QFileInfo(path).dir().entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(file.filePath(), other + u'/' + file.fileName()));
    ASSERT_TRUE(Start({path, other + u'/' + QFileInfo(path).fileName()}));
    QMdiArea& area = CMainFrame::Instance()->WindowArea();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        ASSERT_TRUE(Trigger(command::TileHorizontally));
        QTest::qWait(20);
        auto* window = qobject_cast<QMdiSubWindow*>(Doc().Frame().parentWidget());
        ASSERT_TRUE(window);
        const QRect place = window->geometry();
        ASSERT_LT(place.height(), area.viewport()->height() * 2 / 3);
        if (maximised) {
            window->showMaximized();
            QTest::qWait(20);
        }
        ASSERT_TRUE(Trigger(command::MaskDesigner));
        MaskeDesignerDoc* designer = Designer();
        ASSERT_NE(designer, nullptr);
        ASSERT_TRUE(designer->CloseDesigner(true));
        QTest::qWait(20);
        window = qobject_cast<QMdiSubWindow*>(Doc().Frame().parentWidget());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->isMaximized(), maximised);
        if (maximised) {
            window->showNormal();
            QTest::qWait(40);
        }
        EXPECT_EQ(window->geometry(), place);
        EXPECT_EQ(TiledAs(*window), Tiling::Rows);
    }
}

// Four windows of one file tiled each way in a main window of 800 × 500, as at 200 % on a
// screen of 1600 × 1000, one of them maximised or not: the designer that takes that window's
// place covers the whole window area, with no strip beside it through which the windows behind
// show. The window it gives back takes its own place among them again, not the last, also where
// the area scrolled meanwhile, with its bars as before and as its neighbours have them.
TEST_F(MaskDesigner, OverTiledWindowsCoversTheWholeAreaAndGivesTheWindowBackInItsPlace)
{
    ASSERT_TRUE(Start(FourCopies()));
    CMainFrame& main = *CMainFrame::Instance();
    main.showNormal();
    main.resize(800, 500);
    QTest::qWait(20);
    QMdiArea& area = main.WindowArea();
    for (const Command* arrange : {&command::TileHorizontally, &command::TileVertically}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(testing::Message() << arrange->id << " " << maximised);
            ASSERT_TRUE(Trigger(*arrange));
            QTest::qWait(20);
            const QList<QMdiSubWindow*> windows = area.subWindowList();
            ASSERT_EQ(windows.size(), 4);
            QMdiSubWindow* window = windows.at(1);
            area.setActiveSubWindow(window);
            ASSERT_TRUE(main.ActiveDocument());
            const QString file = main.ActiveDocument()->Path();
            // The places as the area stands unscrolled.
            const auto scrolled = [&area] {
                return QPoint(area.horizontalScrollBar()->value(),
                              area.verticalScrollBar()->value());
            };
            const QRect place = window->geometry().translated(scrolled());
            const std::vector<QSize> before = Bars(*window);
            const std::vector<QSize> neighbour = Bars(*windows.at(2));
            if (maximised) {
                window->showMaximized();
                QTest::qWait(20);
            }
            ASSERT_TRUE(Trigger(command::MaskDesigner));
            QTest::qWait(20);
            MaskeDesignerDoc* designer = Designer();
            ASSERT_NE(designer, nullptr);
            const auto* shown = qobject_cast<QMdiSubWindow*>(designer->Window()->parentWidget());
            ASSERT_TRUE(shown);
            EXPECT_TRUE(shown->geometry().contains(area.viewport()->rect()))
                << shown->width() << " × " << shown->height() << " in " << area.viewport()->width()
                << " × " << area.viewport()->height();
            ASSERT_TRUE(designer->CloseDesigner(true));
            QTest::qWait(20);
            Document* back = Documents::FindByPath(DocumentKind::Address, file);
            ASSERT_TRUE(back);
            window = qobject_cast<QMdiSubWindow*>(back->Window()->parentWidget());
            ASSERT_TRUE(window);
            if (maximised) {
                window->showNormal();
                QTest::qWait(40);
            }
            EXPECT_EQ(window->geometry().translated(scrolled()), place);
            EXPECT_EQ(Bars(*window), before);
            EXPECT_EQ(Bars(*window), neighbour);
        }
    }
}

// Opened from the address window's menu with the mouse, the designer's tool bar comes up under
// the resting pointer: the status bar stays without the tip of the button there ("Beschreibung")
// until the pointer moves, and then names the button pointed at.
TEST_F(MaskDesigner, OpensWithoutTheTipOfTheButtonUnderTheRestingPointer)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    CMainFrame& frame = *CMainFrame::Instance();
    QCursor::setPos(frame.mapToGlobal(QPoint(200, 20)));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    QApplication::processEvents();
    QToolButton* label = nullptr;
    for (auto* button : frame.findChildren<QToolButton*>()) {
        if (button->defaultAction() == CommandRouter::Instance().Find(command::InsertLabel.id))
            label = button;
    }
    ASSERT_TRUE(label);
    const QString tip = label->defaultAction()->statusTip();
    ASSERT_FALSE(tip.isEmpty());
    // What the button's hover does: its tip goes up to the main window.
    const auto hover = [label, &tip] {
        QStatusTipEvent event(tip);
        QApplication::sendEvent(label, &event);
    };
    hover();
    EXPECT_EQ(frame.statusBar()->currentMessage(), QString());
    QCursor::setPos(QCursor::pos() + QPoint(3, 0));
    hover();
    EXPECT_EQ(frame.statusBar()->currentMessage(), tip);
    Messages().Expect(text::QuitProgram, Answer::Ok);
    Stop();
}

TEST_F(MaskDesigner, AMouseMoveIsUndoneRedoneSavedAndShownByTheWindow)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const QRect before = RectInMask(Doc(), QStringLiteral("NACHNAME"));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    ASSERT_GE(index, 0);
    const QRect rect = designer.Content().objects[std::size_t(index)].record.rect;
    ASSERT_EQ(rect, before);

    const QPoint grab = rect.center();
    Drag(ViewOf(designer), grab, grab + QPoint(0, 270));
    const QRect moved = designer.Content().objects[std::size_t(index)].record.rect;
    EXPECT_GT(moved.top(), rect.top() + 250);
    EXPECT_TRUE(designer.IsChanged());
    CommandRouter::Instance().UpdateStates();
    EXPECT_EQ(CommandRouter::Instance().Find(command::Undo.id)->toolTip(),
              text::UndoWord.Str() + u' ' + text::StepMoveResize.Str());

    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.rect, rect);
    EXPECT_FALSE(designer.IsChanged());
    EXPECT_FALSE(designer.CanUndo());
    ASSERT_TRUE(Trigger(command::Redo));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.rect, moved);

    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_FALSE(designer.IsChanged());
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_EQ(RectInMask(Doc(), QStringLiteral("NACHNAME")), moved);
}

TEST_F(MaskDesigner, SavingOverAMaskAnotherUserSavedMeanwhileIsAskedAbout)
{
    MaskeDesignerDoc* open = DesignTheSurname();
    ASSERT_NE(open, nullptr);
    MaskeDesignerDoc& designer = *open;
    const QString path = designer.Path();
    int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    const auto rect = [&] { return designer.Content().objects[std::size_t(index)].record.rect; };
    const auto move = [&](int down) {
        const QPoint grab = rect().center();
        Drag(ViewOf(designer), grab, grab + QPoint(0, down));
        ASSERT_TRUE(designer.IsChanged());
    };
    const auto stored = [&] {
        auto table = MaskTable::Open(path);
        auto objects = table ? table->Read() : std::nullopt;
        EXPECT_TRUE(objects && table->Close());
        return objects.value_or(std::vector<MaskObject>());
    };
    // The first field object the test finds, of the form or of the secondary dialog.
    const auto field = [](std::vector<MaskObject>& objects, bool dialog) {
        const auto found = std::find_if(objects.begin(), objects.end(), [&](const MaskObject& o) {
            return o.IsFieldObject() && o.InSecondaryDialog() == dialog &&
                   (dialog || o.field == u"NACHNAME"_qs);
        });
        return found == objects.end() ? nullptr : &*found;
    };
    // Another user's save of the mask with the surname field at another height.
    const auto othersSave = [&](int top) {
        std::vector<MaskObject> objects = stored();
        ASSERT_NE(field(objects, false), nullptr);
        field(objects, false)->rect.moveTop(top);
        ASSERT_TRUE(WriteMaskTable(path, objects));
    };
    const auto storedTop = [&] {
        std::vector<MaskObject> objects = stored();
        return field(objects, false) ? field(objects, false)->rect.top() : -1;
    };

    // Abbrechen: nothing is written, the design goes on.
    move(270);
    const int mine = rect().top();
    othersSave(700);
    Messages().Expect(text::MaskChangedElsewhere, Answer::Cancel);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(storedTop(), 700);
    EXPECT_TRUE(designer.IsChanged());
    EXPECT_EQ(rect().top(), mine);

    // Nein shows the other user's mask; a save after it asks nothing.
    Messages().Expect(text::MaskChangedElsewhere, Answer::No);
    EXPECT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(designer.IsChanged());
    EXPECT_EQ(rect().top(), 700);
    move(-270);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_EQ(storedTop(), rect().top());

    // Ja puts this user's form over the other's; the secondary dialog he changed with it, which
    // this designer did not design, stays his.
    move(90);
    std::vector<MaskObject> others = stored();
    ASSERT_NE(field(others, true), nullptr);
    const QRect theirs = field(others, true)->rect.translated(0, 9);
    field(others, true)->rect = theirs;
    field(others, false)->rect.moveTop(650);
    ASSERT_TRUE(WriteMaskTable(path, others));
    Messages().Expect(text::MaskChangedElsewhere, Answer::Yes);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(designer.IsChanged());
    EXPECT_EQ(storedTop(), rect().top());
    std::vector<MaskObject> after = stored();
    ASSERT_NE(field(after, true), nullptr);
    EXPECT_EQ(field(after, true)->rect, theirs);

    // His save is asked about before the mask's own checks (here: the surname field laid over
    // the first name): after Nein nothing else is asked, after Ja the checks follow.
    // The mask shown anew may hold its objects in another order.
    const auto ontoFirstName = [&] {
        index = IndexOf(designer, QStringLiteral("NACHNAME"));
        const int first = IndexOf(designer, QStringLiteral("VORNAME"));
        ASSERT_GE(first, 0);
        move(designer.Content().objects[std::size_t(first)].record.rect.top() - rect().top());
    };
    ontoFirstName();
    othersSave(600);
    Messages().Expect(text::MaskChangedElsewhere, Answer::No);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(designer.IsChanged());
    index = IndexOf(designer, QStringLiteral("NACHNAME"));
    EXPECT_EQ(rect().top(), 600);
    ontoFirstName();
    othersSave(650);
    Messages()
        .Expect(text::MaskChangedElsewhere, Answer::Yes)
        .Expect(text::ObjectsOverlap, Answer::Yes);
    ASSERT_TRUE(Trigger(command::SaveRecord));
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(designer.IsChanged());
    EXPECT_EQ(storedTop(), rect().top());
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
}

// Another user's mask cut short since his save: Ja would take what this designer does not design
// from it, and what it lost would be gone for good, so nothing is saved and the changes stay;
// Nein shows what is left of it, saying so as the designer's opening does.
TEST_F(MaskDesigner, SavingOverAnotherUsersMaskCutShortIsRefused)
{
    MaskeDesignerDoc* open = DesignTheSurname();
    ASSERT_NE(open, nullptr);
    MaskeDesignerDoc& designer = *open;
    const QString path = designer.Path();
    const QString maskPath = MaskTable::PathFor(path);
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    const QPoint grab = designer.Content().objects[std::size_t(index)].record.rect.center();
    Drag(ViewOf(designer), grab, grab + QPoint(0, 270));
    ASSERT_TRUE(designer.IsChanged());
    {
        auto table = MaskTable::Open(path);
        auto objects = table ? table->Read() : std::nullopt;
        ASSERT_TRUE(objects && table->Close());
        ASSERT_TRUE(WriteMaskTable(path, *objects));
    }
    ASSERT_TRUE(DropRecordsOf(maskPath, 2.5));
    QFile file(maskPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QString lost = maskPath + QStringLiteral("\n");
    Messages()
        .Expect(text::MaskChangedElsewhere, Answer::Yes)
        .ExpectContaining(lost + text::MaskIncompleteNotSavedOver.Str());
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_TRUE(designer.IsChanged());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();
    Messages()
        .Expect(text::MaskChangedElsewhere, Answer::No)
        .ExpectContaining(lost + text::MaskIncompleteInDesigner.Str());
    Trigger(command::SaveRecord);
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(designer.IsChanged());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
}

// Another file's mask cut short is not adopted without what it lost: the designer says so and
// keeps its own.
TEST_F(MaskDesigner, AMaskCutShortIsNotAdopted)
{
    MaskeDesignerDoc* open = DesignTheSurname();
    ASSERT_NE(open, nullptr);
    MaskeDesignerDoc& designer = *open;
    const QString other = Folder() + u"/Andere.msk"_qs;
    ASSERT_TRUE(QFile::copy(MaskTable::PathFor(designer.Path()), other));
    ASSERT_TRUE(DropRecordsOf(other, 2.5));
    const std::size_t objects = designer.Content().objects.size();
    Messages().ExpectContaining(other + u"\n"_qs + text::MaskTemplateIncomplete.Str());
    EXPECT_FALSE(designer.AdoptMaskFrom(other));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.Content().objects.size(), objects);
    EXPECT_FALSE(designer.IsChanged());
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
}

// Reverting to the stored mask, which empties the undo list as well, asks first: No keeps every
// change and its undo, Yes loads the stored mask.
TEST_F(MaskDesigner, RevertingAsksBeforeTheChangesAreDropped)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    ASSERT_GE(index, 0);
    const QRect rect = designer.Content().objects[std::size_t(index)].record.rect;
    Drag(ViewOf(designer), rect.center(), rect.center() + QPoint(0, 270));
    const QRect moved = designer.Content().objects[std::size_t(index)].record.rect;
    ASSERT_NE(moved, rect);

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        Messages().Expect(text::DiscardChanges, answer);
        ASSERT_TRUE(Trigger(command::RevertMask));
        EXPECT_TRUE(Messages().Done());
        const bool kept = answer == Answer::No;
        EXPECT_EQ(designer.IsChanged(), kept);
        EXPECT_EQ(designer.CanUndo(), kept);
        EXPECT_EQ(designer.Content()
                      .objects[std::size_t(IndexOf(designer, QStringLiteral("NACHNAME")))]
                      .record.rect,
                  kept ? moved : rect);
    }
    ASSERT_TRUE(designer.CloseDesigner(true));
}

// Shift+Enter saves the mask through the designer's own save command.
TEST_F(MaskDesigner, ShiftEnterSavesTheMask)
{
    MaskeDesignerDoc* designer = DesignTheSurname();
    ASSERT_NE(designer, nullptr);
    const int index = IndexOf(*designer, QStringLiteral("NACHNAME"));
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {{Qt::Key_Return, Qt::ShiftModifier}};
    // Below every other object, then further down.
    int down = 270;
    for (const auto& [key, modifier] : keys) {
        const QPoint grab = designer->Content().objects[std::size_t(index)].record.rect.center();
        Drag(ViewOf(*designer), grab, grab + QPoint(0, std::exchange(down, 60)));
        ASSERT_TRUE(designer->IsChanged());
        Press(key, modifier);
        EXPECT_FALSE(designer->IsChanged())
            << QKeySequence(key | modifier).toString().toStdString();
    }
    ASSERT_TRUE(designer->CloseDesigner(true));
}

TEST_F(MaskDesigner, ANewFieldThatIsNotKeptRebuildsNothing)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")));

    // Dropped at the question: the stored mask is unchanged, so no rebuild is offered.
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_TRUE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
}

TEST_F(MaskDesigner, NoToTheRebuildPutsTheOldMaskBack)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    MaskeDesignerDoc* opened = DesignerWithNewField(true);
    ASSERT_TRUE(opened);
    MaskeDesignerDoc& designer = *opened;

    Messages().Expect(text::FieldsChangedRebuild, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_TRUE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NACHNAME")).isNull());
}

TEST_F(MaskDesigner, ASavedFieldWaitsForItsTableAndARefusedRebuildKeepsFileAndDesign)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const QByteArray mask = FileBytes(MaskTable::PathFor(path));
    ASSERT_FALSE(mask.isEmpty());
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")));
    // Saved, but the table has no such field yet: whoever opens the file meanwhile finds the
    // mask that fits it. Another user has the file open: the rebuild is refused, and the design
    // is still there.
    SaveAndCloseWhileHeld(designer, path, text::FieldsChangedRebuild, mask);
    ASSERT_EQ(Designer(), &designer);
    EXPECT_GE(IndexOf(designer, QStringLiteral("NEU")), 0);

    // Once the other user has closed the file, closing again builds table and mask together.
    Messages().Expect(text::FieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
    EXPECT_TRUE(TableHasTheNewField());
}

// The close stores the saved mask with the rebuilt table: another user's save of the mask since
// was written over without a word.
TEST_F(MaskDesigner, TheCloseAsksBeforeStoringTheMaskOverAnotherUsersSave)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    MaskeDesignerDoc* opened = DesignerWithNewField(true);
    ASSERT_TRUE(opened);
    MaskeDesignerDoc& designer = *opened;
    const auto storedSurname = [&] {
        auto table = MaskTable::Open(path);
        auto objects = table ? table->Read() : std::nullopt;
        for (const MaskObject& object : objects.value_or(std::vector<MaskObject>()))
            if (object.IsFieldObject() && object.field == u"NACHNAME"_qs)
                return object.rect.top();
        return -1;
    };
    {
        auto table = MaskTable::Open(path);
        auto objects = table ? table->Read() : std::nullopt;
        ASSERT_TRUE(objects && table->Close());
        for (MaskObject& object : *objects)
            if (object.IsFieldObject() && object.field == u"NACHNAME"_qs)
                object.rect.moveTop(700);
        ASSERT_TRUE(WriteMaskTable(path, *objects));
    }
    // Abbrechen: nothing is stored, the designer stays open.
    Messages().Expect(text::MaskChangedElsewhere, Answer::Cancel);
    EXPECT_FALSE(designer.CloseDesigner(true));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Designer(), &designer);
    EXPECT_EQ(storedSurname(), 700);
    // Ja puts the form over his, and the table is built for it.
    Messages()
        .Expect(text::MaskChangedElsewhere, Answer::Yes)
        .Expect(text::FieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    EXPECT_TRUE(Messages().Done());
    QApplication::processEvents();
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
    EXPECT_TRUE(TableHasTheNewField());
    EXPECT_NE(storedSurname(), 700);
}

// A design saved with a field the table lacks is on the disk at once: a designer that never
// closes (the files as the program left them, opened again elsewhere) leaves it to the next one,
// which shows it as saved and builds it into the table at its close.
TEST_F(MaskDesigner, ASavedFieldOutlivesADesignerThatNeverCloses)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    MaskeDesignerDoc* opened = DesignerWithNewField(true);
    ASSERT_TRUE(opened);
    MaskeDesignerDoc& designer = *opened;
    ASSERT_FALSE(designer.IsChanged());

    const QDir folder(Folder());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("danach")));
    const QString base = QFileInfo(path).completeBaseName();
    for (const QString& name : folder.entryList({base + u'*'}, QDir::Files))
        ASSERT_TRUE(QFile::copy(folder.filePath(name), folder.filePath(u"danach/"_qs + name)));
    const QString copy = folder.filePath(u"danach/"_qs + QFileInfo(path).fileName());
    Messages().Expect(text::FieldsChangedRebuild, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(WaitingMaskPath(path)));

    ASSERT_TRUE(Openers::Open(DocumentKind::Address, copy));
    ASSERT_TRUE(Doc().Path().endsWith(u"danach/"_qs + QFileInfo(path).fileName()));
    EXPECT_TRUE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
    Messages().Expect(text::WaitingMaskTaken);
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& next = *Designer();
    EXPECT_GE(IndexOf(next, QStringLiteral("NEU")), 0);
    EXPECT_FALSE(next.IsChanged());
    Messages().Expect(text::FieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(next.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
    EXPECT_TRUE(TableHasTheNewField());
    EXPECT_FALSE(QFileInfo::exists(WaitingMaskPath(copy)));
}

// A design left waiting by a designer that never closed belongs to its file: deleting the file
// takes it along, and a new file of the name, however the old design stayed, opens its designer
// on its own mask.
TEST_F(MaskDesigner, AWaitingDesignGoesWithItsFileAndANewFileOfTheNameNeverFindsIt)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    MaskeDesignerDoc* opened = DesignerWithNewField(true);
    ASSERT_TRUE(opened);
    const QDir folder(Folder());
    ASSERT_TRUE(folder.mkdir(QStringLiteral("danach")));
    const QDir left(folder.filePath(QStringLiteral("danach")));
    const QString base = QFileInfo(path).completeBaseName();
    for (const QString& name : folder.entryList({base + u'*'}, QDir::Files))
        ASSERT_TRUE(QFile::copy(folder.filePath(name), left.filePath(name)));
    const QString copy = left.filePath(QFileInfo(path).fileName());
    const QByteArray waiting = FileBytes(WaitingMaskPath(copy));
    ASSERT_FALSE(waiting.isEmpty());
    Messages().Expect(text::FieldsChangedRebuild, Answer::No);
    ASSERT_TRUE(opened->CloseDesigner(true));
    QApplication::processEvents();

    EXPECT_TRUE(FileDelete::DeleteSet(copy).isEmpty());
    EXPECT_EQ(left.entryList(QDir::Files), QStringList());

    // Left behind all the same (the files deleted by hand but the address table's).
    ASSERT_TRUE(WriteBytes(WaitingMaskPath(copy), waiting));
    ASSERT_TRUE(StartNewFileDesigner({copy, {}}));
    MaskeDesignerDoc* drawn = Designer();
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(AddField(*drawn, QRect(QPoint(100, 60), QPoint(300, 80)), QStringLiteral("NAME")));
    Messages().Expect(text::SaveChanges, Answer::Yes);
    Messages().Expect(text::BuildFileNow, Answer::Yes);
    ASSERT_TRUE(drawn->CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_FALSE(QFileInfo::exists(WaitingMaskPath(copy)));
    ASSERT_TRUE(Doc().Path().endsWith(u"danach/"_qs + QFileInfo(path).fileName()));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& own = *Designer();
    EXPECT_EQ(IndexOf(own, QStringLiteral("NEU")), -1);
    EXPECT_GE(IndexOf(own, QStringLiteral("NAME")), 0);
    EXPECT_FALSE(own.IsChanged());
    ASSERT_TRUE(own.CloseDesigner(true));
}

// Only a quick-search flag changed: the mask waits for the index to go, as for a rebuild.
TEST_F(MaskDesigner, ASavedSearchFlagWaitsForTheIndexAndARefusalKeepsFileAndDesign)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const QString maskPath = MaskTable::PathFor(path);
    const QByteArray mask = FileBytes(maskPath);
    const QString indexPath = paths::Companion(path, u"mdx");
    ASSERT_TRUE(QFileInfo::exists(indexPath));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int city = IndexOf(designer, QStringLiteral("ORT"));
    ASSERT_GE(city, 0);
    MaskObject& record = designer.Content().objects[std::size_t(city)].record;
    const bool searched = record.quickSearch;
    record.quickSearch = !searched;
    designer.RecordChange(text::StepFieldName);
    SaveAndCloseWhileHeld(designer, path, text::SearchFieldsChangedReindex, mask);
    EXPECT_TRUE(QFileInfo::exists(indexPath));
    ASSERT_EQ(Designer(), &designer);

    Messages().Expect(text::SearchFieldsChangedReindex, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_NE(FileBytes(maskPath), mask);
    dbase::ProductionIndex* index = Doc().Table()->Index();
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->FindTag("ORT_").has_value(), !searched);
}

// A field of the secondary-address dialog made longer: the mask waits for the secondary-address
// table, which another user holding it refuses to have rebuilt.
TEST_F(MaskDesigner, ASavedDialogFieldWaitsForTheSecondaryTable)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const QString maskPath = MaskTable::PathFor(path);
    const QString secondary = NebenadressTabelle::PathFor(path);
    const QByteArray mask = FileBytes(maskPath);
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    // The address window goes, with its secondary-address bar and the table that holds, as the
    // event loop would see to.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    auto& objects = designer.Content().objects;
    const auto field = std::find_if(objects.begin(), objects.end(), [](const MaskeObjekt& object) {
        return object.record.kind == MaskKind::Edit && object.record.type == 0;
    });
    ASSERT_NE(field, objects.end());
    const QString name = field->record.field.trimmed().toUpper();
    const int length = field->record.length + 7;
    field->record.length = length;
    designer.RecordChange(text::StepFieldName);
    SaveAndCloseWhileHeld(designer, secondary, text::SecondaryFieldsChangedRebuild, mask);
    ASSERT_EQ(Designer(), &designer);

    Messages().Expect(text::SecondaryFieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    auto rebuilt = dbase::Table::Open(NativePath(secondary));
    ASSERT_TRUE(rebuilt);
    const auto index = (*rebuilt)->FieldIndex(name.toStdString());
    ASSERT_TRUE(index);
    EXPECT_EQ((*rebuilt)->Fields()[*index].length, length);
    EXPECT_NE(FileBytes(maskPath), mask);
}

TEST_F(MaskDesigner, TheSecondaryDialogIsSizedByKeyAndKeepsItsButtons)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    ASSERT_TRUE(designer.DialogMode());
    const QRect dialog = designer.Content().cards.front().rect;
    EXPECT_EQ(dialog.topLeft(), QPoint(6, 6));

    MaskeDesignerView& view = ViewOf(designer);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(designer.Content().cards.front().rect.width(), dialog.width() - 1);
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().cards.front().rect, dialog);

    // A dialog drawn before the buttons were stored gets them like any other.
    auto& objects = designer.Content().objects;
    objects.emplace_back(MaskKind::Button, 0, 0, 9);
    objects.emplace_back(MaskKind::Button, 0, 1, 9);
    const auto button = objects.end() - 1;
    designer.SelectObject(int(button - objects.begin()));
    Messages().Expect(text::ButtonsCannotBeDeleted);
    designer.OnCut();
    EXPECT_EQ(objects.back().record.kind, MaskKind::Button);

    QTest::keyClick(&view, Qt::Key_Right);
    ASSERT_TRUE(designer.IsChanged());
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    EXPECT_FALSE(designer.DialogMode());
    EXPECT_FALSE(designer.IsChanged());
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, DeletingTheWholeDialogStoresTheMaskWithoutItAndKeepsTheSecondaryTable)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const QString secondary = NebenadressTabelle::PathFor(path);
    ASSERT_TRUE(QFileInfo::exists(secondary));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    designer.SelectObject(-1);
    Messages().Expect(text::DeleteDialogQuestion, Answer::No);
    ASSERT_TRUE(Trigger(command::DesignerDelete));
    EXPECT_TRUE(designer.DialogMode());

    Messages().Expect(text::DeleteDialogQuestion, Answer::Yes);
    ASSERT_TRUE(Trigger(command::DesignerDelete));
    EXPECT_FALSE(designer.DialogMode());
    EXPECT_FALSE(designer.IsChanged());
    EXPECT_FALSE(designer.CanUndo());
    EXPECT_GE(IndexOf(designer, QStringLiteral("NACHNAME")), 0);
    const auto stored = MaskTable::Open(path)->Read();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(std::any_of(stored->begin(), stored->end(), [](const MaskObject& object) {
        return object.IsFieldObject() && object.roleSet == 9;
    }));

    // No dialog, no rebuild: the secondary addresses stay in their table.
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(secondary));
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NACHNAME")).isNull());
}

TEST_F(MaskDesigner, TheSamplesFormAndSecondaryDialogPassTheChecksUnchanged)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    EXPECT_TRUE(MaskPruefung::CheckMask(designer.Content(), false, {}).ok);
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    ASSERT_TRUE(designer.DialogMode());
    EXPECT_TRUE(MaskPruefung::CheckMask(designer.Content(), true, {}).ok);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, TheBarAndTheEditorOnThePageChangeOneThingEachAsOneStep)
{
    MaskeDesignerDoc* open = DesignTheSurname();
    ASSERT_NE(open, nullptr);
    MaskeDesignerDoc& designer = *open;
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    const MaskObject& record = designer.Content().objects[std::size_t(index)].record;
    const int length = record.length;

    auto* maxChars = designer.Window()->findChild<QSpinBox*>(QStringLiteral("MaxZeichen"));
    ASSERT_NE(maxChars, nullptr);
    EXPECT_EQ(maxChars->value(), length);
    maxChars->setValue(length + 5);
    EXPECT_EQ(record.length, length + 5);
    EXPECT_EQ(designer.UndoName(), text::StepLength.Str());

    MaskeDesignerView& view = ViewOf(designer);
    view.BeginInPlaceEdit(index);
    ASSERT_TRUE(view.Editing());
    auto* editor = view.findChild<QLineEdit*>(QStringLiteral("InPlaceEditor"));
    editor->setText(QStringLiteral("1 Familien name"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_FALSE(view.Editing());
    EXPECT_EQ(record.field, u"Familienn");

    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.field, u"NACHNAME");
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.length, length);
    EXPECT_FALSE(designer.IsChanged());
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, AltWithACardsKeyEndsTheInPlaceEditingKeepingItsTextAndShowsTheCard)
{
    MaskeDesignerDoc* open = DesignTheSurname();
    ASSERT_NE(open, nullptr);
    MaskeDesignerDoc& designer = *open;
    const auto& cards = designer.Content().cards;
    ASSERT_GE(cards.size(), 2u);
    const int other = designer.CurrentCard() == 0 ? 1 : 0;
    const QChar hotkey = KartenReiter::ParseHotkey(cards[std::size_t(other)].record.text);
    ASSERT_TRUE(hotkey >= u'A' && hotkey <= u'Z')
        << cards[std::size_t(other)].record.text.toStdString();
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    MaskeDesignerView& view = ViewOf(designer);
    view.BeginInPlaceEdit(index);
    ASSERT_TRUE(view.Editing());
    auto* editor = view.findChild<QLineEdit*>(QStringLiteral("InPlaceEditor"));
    editor->setText(QStringLiteral("Familie"));
    view.window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.window()));
    ASSERT_EQ(QApplication::focusWidget(), editor);
    // As the window system delivers it: to the widget that has the focus after the override.
    QTest::keyClick(view.window()->windowHandle(), Qt::Key(Qt::Key_A + (hotkey.unicode() - u'A')),
                    Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_FALSE(view.Editing());
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.field, u"Familie");
    EXPECT_EQ(designer.CurrentCard(), other);
    ASSERT_TRUE(Trigger(command::Undo));
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
}

TEST_F(MaskDesigner, ThePropertyBarRefusesTypedNumbersOutsideTheRangeKeepsTheFocusAndTheTypedName)
{
    MaskeDesignerDoc* open = DesignTheSurname();
    ASSERT_NE(open, nullptr);
    MaskeDesignerDoc& designer = *open;
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    const auto record = [&]() -> const MaskObject& {
        return designer.Content().objects[std::size_t(index)].record;
    };
    QWidget* bar = designer.Window()->findChild<QWidget*>(QStringLiteral("MaskeEigenschaftLeiste"));
    ASSERT_NE(bar, nullptr);
    // Each box typed in and left with Enter, the focus moving on inside the bar.
    const auto typeInto = [&](const QString& name, const QString& typed) {
        auto* box = bar->findChild<QWidget*>(name);
        EXPECT_TRUE(box);
        if (!box)
            return;
        box->setFocus();
        if (auto* spin = qobject_cast<QSpinBox*>(box))
            spin->selectAll();
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        QWidget* focus = box->window()->focusWidget();
        EXPECT_TRUE(focus && bar->isAncestorOf(focus)) << name.toStdString();
    };
    struct Case
    {
        const char* box;
        const char* typed;
        std::function<int()> stored;
        const char* range;
    };
    // A number outside the range, a comma, a letter: Enter names the range and the box keeps the
    // text and the focus; Escape puts back the number it showed.
    const Case cases[] = {
        {"PositionX", "2500", [&] { return record().rect.left(); }, "zwischen 0 und 2000"},
        {"PositionX", "-5", [&] { return record().rect.left(); }, "zwischen 0 und 2000"},
        {"PositionX", "2,5", [&] { return record().rect.left(); }, "zwischen 0 und 2000"},
        {"Breite", "5", [&] { return record().rect.width(); }, "zwischen 14 und 2000"},
        {"MaxZeichen", "30a", [&] { return record().length; }, "zwischen 1 und 254"},
    };
    for (const Case& c : cases) {
        const int before = c.stored();
        Messages().ExpectContaining(QString::fromLatin1(c.range));
        typeInto(QString::fromLatin1(c.box), QString::fromLatin1(c.typed));
        EXPECT_TRUE(Messages().Done()) << c.box << " " << c.typed;
        auto* box = bar->findChild<QAbstractSpinBox*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->hasFocus()) << c.box << " " << c.typed;
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(c.stored(), before) << c.box << " " << c.typed;
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_EQ(box->text(), QString::number(before));
    }
    typeInto(QStringLiteral("PositionX"), QStringLiteral("120"));
    EXPECT_EQ(record().rect.left(), 120);
    // Left by Tab with a text that is no number, the box shows its number again, and pane 0
    // says that it stays.
    auto* width = bar->findChild<QAbstractSpinBox*>(QStringLiteral("Breite"));
    ASSERT_NE(width, nullptr);
    const int shownWidth = record().rect.width();
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("2,5"));
    QTest::keyClick(width, Qt::Key_Tab);
    EXPECT_EQ(width->text(), QString::number(shownWidth));
    EXPECT_EQ(record().rect.width(), shownWidth);
    EXPECT_EQ(CMainFrame::Instance()->Status().Text(0),
              text::BarNumberPutBack.Str().arg(u"14", u"2000"));
    // The field name keeps the form the bar makes of it.
    typeInto(QStringLiteral("Feldname"), QStringLiteral("strasse 1"));
    EXPECT_EQ(record().field, u"Strasse1");

    // With two objects selected only the position boxes take input: Enter in the last of them
    // goes round to the first, never out of the bar into the format bar's font box.
    designer.SelectObject(IndexOf(designer, QStringLiteral("ORT")));
    designer.Content().objects[std::size_t(index)].selected = true;
    designer.Refresh();
    typeInto(QStringLiteral("PositionY"), QStringLiteral("300"));
    EXPECT_EQ(bar->window()->focusWidget(), bar->findChild<QWidget*>(QStringLiteral("PositionX")));
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

// A value typed into the property bar and not yet committed by leaving its box (Strg+F4 straight
// after typing) was dropped by the close without a question. It counts as a change: a number
// that is none of its range is named and keeps the designer open, a good one is taken over and
// asked about, and so is a card's caption.
TEST_F(MaskDesigner, TheCloseTakesOverWhatIsTypedIntoThePropertyBar)
{
    MaskeDesignerDoc* open = DesignTheSurname();
    ASSERT_NE(open, nullptr);
    MaskeDesignerDoc& designer = *open;
    ASSERT_FALSE(designer.IsChanged());
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    QWidget* bar = designer.Window()->findChild<QWidget*>(QStringLiteral("MaskeEigenschaftLeiste"));
    ASSERT_NE(bar, nullptr);
    auto* length = bar->findChild<QSpinBox*>(QStringLiteral("MaxZeichen"));
    ASSERT_NE(length, nullptr);
    length->setFocus();
    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("2,5"));
    Messages().ExpectContaining(QStringLiteral("zwischen 1 und 254"));
    EXPECT_FALSE(designer.CloseDesigner(true));
    EXPECT_TRUE(Messages().Done());
    ASSERT_EQ(Designer(), &designer);
    EXPECT_TRUE(length->hasFocus());

    length->selectAll();
    QTest::keyClicks(length, QStringLiteral("25"));
    Messages().Expect(text::MaskChangedSave, Answer::Cancel);
    EXPECT_FALSE(designer.CloseDesigner(true));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].record.length, 25);

    // Saved, then the card's caption typed into.
    ASSERT_TRUE(designer.SaveMask());
    designer.SelectObject(-1);
    auto* caption = bar->findChild<QLineEdit*>(QStringLiteral("Bezeichnung"));
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(caption->isEnabled());
    const QString shown = caption->text();
    caption->setFocus();
    caption->end(false);
    QTest::keyClicks(caption, QStringLiteral("Zx"));
    Messages().Expect(text::MaskChangedSave, Answer::Cancel);
    EXPECT_FALSE(designer.CloseDesigner(true));
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(designer.Content().cards[std::size_t(designer.CurrentCard())].record.text,
              shown + u"Zx"_qs);
    Messages().Expect(text::MaskChangedSave, Answer::No);
    Messages().Expect(text::FieldsChangedRebuild, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
}

// The property bar's kind box shows its longest kinds whole, whatever object it was first shown
// for.
TEST_F(MaskDesigner, TheObjectKindBoxShowsEveryKindWhole)
{
    ASSERT_TRUE(Start({WriteSample(5)}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    designer.SelectObject(IndexOf(designer, QStringLiteral("NACHNAME")));
    auto* kind = designer.Window()->findChild<QComboBox*>(QStringLiteral("Objektart"));
    ASSERT_NE(kind, nullptr);
    QStyleOptionComboBox option;
    option.initFrom(kind);
    const int shown =
        kind->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, kind)
            .width();
    for (const Text* name : {&text::KindNumber, &text::KindAddressNumber, &text::KindMultiLine})
        EXPECT_GE(shown, kind->fontMetrics().horizontalAdvance(name->Str()))
            << name->Str().toStdString();
    // The bar scrolls in a window lower than itself, and its title has no menu dots.
    auto* dock = designer.Window()->findChild<QDockWidget*>(QStringLiteral("Eigenschaften"));
    ASSERT_NE(dock, nullptr);
    auto* scroll = qobject_cast<QScrollArea*>(dock->widget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->isAncestorOf(kind));
    EXPECT_EQ(dock->windowTitle(), u"Eigenschaften");
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, TheFieldOrderListsEveryFieldOfTheCardAndRenumbersThem)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    auto& objects = designer.Content().objects;
    int fields = 0;
    int last = -1;
    for (int i = 0; i < int(objects.size()); ++i) {
        if (objects[std::size_t(i)].IsDataObject() && objects[std::size_t(i)].record.card == 0) {
            ++fields;
            last = i;
        }
    }
    // A gap before the last field's number.
    objects[std::size_t(last)].tabOrder += 5;
    int listed = 0;
    WhenShown<FeldReihenfolgeDialog>([&](FeldReihenfolgeDialog& dialog) {
        listed = dialog.Count();
        dialog.accept();
    });
    // The Objekt menu offers both field dialogs, and Ctrl+R opens the order.
    QApplication::processEvents();
    QMenu* menu = nullptr;
    for (QAction* popup : CMainFrame::Instance()->menuBar()->actions()) {
        if (popup->menu() && popup->text() == text::MenuObject.Str())
            menu = popup->menu();
    }
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> entries = menu->actions();
    for (const Command* wanted : {&command::FieldOrder, &command::FieldProperties})
        EXPECT_TRUE(entries.contains(CommandRouter::Instance().Find(wanted->id)))
            << QString::fromUtf16(wanted->text).toStdString();
    ViewOf(designer).setFocus();
    Press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(listed, fields);
    EXPECT_EQ(objects[std::size_t(last)].tabOrder, fields - 1);
    EXPECT_EQ(designer.UndoName(), text::StepTabOrder.Str());
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, ControlDragCopiesTheSelectionAndLeavesItWhereItWas)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int index = IndexOf(designer, QStringLiteral("KUNDENNR"));
    const QRect rect = designer.Content().objects[std::size_t(index)].record.rect;
    const std::size_t before = designer.Content().objects.size();

    Drag(ViewOf(designer), rect.center(), rect.center() + QPoint(0, 90), Qt::ControlModifier);
    const auto& objects = designer.Content().objects;
    ASSERT_EQ(objects.size(), before + 1);
    EXPECT_EQ(objects[std::size_t(index)].record.rect, rect);
    EXPECT_FALSE(objects[std::size_t(index)].selected);
    EXPECT_EQ(objects.back().record.field, u"KUNDENNR");
    EXPECT_TRUE(objects.back().current);
    EXPECT_GT(objects.back().record.rect.top(), rect.top() + 70);
    EXPECT_EQ(designer.UndoName(), text::StepDuplicate.Str());
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(designer.Content().objects.size(), before);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, ANewFieldKeptAtTheRebuildQuestionIsInTheTableWithEveryRecord)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const std::uint32_t records = Doc().Table()->Table().RecCount();
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")));

    Messages().Expect(text::MaskChangedSave, Answer::Yes);
    Messages().Expect(text::FieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
    EXPECT_EQ(Doc().Table()->Table().RecCount(), records);
    EXPECT_TRUE(TableHasTheNewField());
}

TEST_F(MaskDesigner, TheFrameDialogGivesTheSelectedFieldsTheirWindowFrame)
{
    MaskeDesignerDoc* open = DesignTheSurname();
    ASSERT_NE(open, nullptr);
    MaskeDesignerDoc& designer = *open;
    const int index = IndexOf(designer, QStringLiteral("NACHNAME"));
    WhenShown<FeldRahmenDialog>([](FeldRahmenDialog& dialog) {
        dialog.SetIndex(1); // box
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::ObjectFrame));
    EXPECT_EQ(designer.Content().objects[std::size_t(index)].FrameStyle(), 3);
    EXPECT_EQ(designer.UndoName(), text::StepFrame.Str());
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, TheFrameButtonsArrowPicksAStyleThatTheButtonThenAppliesToItsClass)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int surname = IndexOf(designer, QStringLiteral("NACHNAME"));
    const int customer = IndexOf(designer, QStringLiteral("KUNDENNR"));
    designer.SelectObject(surname);
    CommandRouter::Instance().UpdateStates();
    DropDownToolButton* button = ArrowButton(command::FrameButton);
    ASSERT_NE(button, nullptr);

    // A data field offers its five window frames; "Kasten" is style 1.
    int offered = 0;
    WhenShown<SymbolAuswahl>([&](SymbolAuswahl& picker) {
        offered = picker.Count();
        picker.Button(1)->click();
    });
    QTest::mouseClick(button, Qt::LeftButton, {},
                      QPoint(button->width() - 3, button->height() / 2));
    EXPECT_EQ(offered, 5);
    const auto& objects = designer.Content().objects;
    EXPECT_EQ(MaskeFormat::GetFrameStyle(objects[std::size_t(surname)]), 1);
    EXPECT_EQ(designer.UndoName(), text::StepFrame.Str());

    // The button itself gives the next data field the style picked last.
    designer.SelectObject(customer);
    ASSERT_NE(MaskeFormat::GetFrameStyle(objects[std::size_t(customer)]), 1);
    ASSERT_TRUE(Trigger(command::FrameButton));
    EXPECT_EQ(MaskeFormat::GetFrameStyle(objects[std::size_t(customer)]), 1);
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_NE(MaskeFormat::GetFrameStyle(designer.Content().objects[std::size_t(customer)]), 1);
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, ANewFileIsDrawnAndBuiltWhenTheDesignerCloses)
{
    ASSERT_TRUE(Start({}));
    const QString path = Folder() + QStringLiteral("/Neu.tvn");
    ASSERT_TRUE(WriteMaskTable(path, {}));
    ASSERT_TRUE(MaskeDesignerDoc::OpenDesigner(path));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(designer.IsChanged());
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(100, 60), QPoint(300, 80)), QStringLiteral("NAME")));

    Messages().Expect(text::SaveChanges, Answer::Yes);
    Messages().Expect(text::BuildFileNow, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NAME")).isNull());
}

// A new file whose mask is still empty cannot be built. Its designer closed without a word and
// left the new mask and its copy behind, but no file and no window. The user hears that the file
// is not made and may go on designing; closed, the designer leaves nothing behind, on disk or in
// the settings.
TEST_F(MaskDesigner, ANewFileWithAnEmptyMaskSaysThatItIsNotMade)
{
    ASSERT_TRUE(Start({}));
    const QString path = Folder() + QStringLiteral("/neu1/Leer.tvn");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(StartNewFileDesigner({path, {}}));
    MaskeDesignerDoc* designer = Designer();
    ASSERT_NE(designer, nullptr);
    ASSERT_TRUE(designer->Content().objects.empty());
    auto* caption = designer->Window()->findChild<QLineEdit*>(QStringLiteral("Bezeichnung"));
    ASSERT_TRUE(caption && caption->isEnabled());
    caption->setFocus();
    caption->end(false);
    QTest::keyClicks(caption, QStringLiteral("Zx"));

    Messages().Expect(text::NewFileMaskEmpty, Answer::No);
    EXPECT_FALSE(designer->CloseDesigner(true));
    EXPECT_TRUE(Messages().Done());
    ASSERT_EQ(Designer(), designer);
    EXPECT_TRUE(designer->Content().cards.front().record.text.endsWith(u"Zx"));

    Messages().Expect(text::NewFileMaskEmpty, Answer::Yes);
    ASSERT_TRUE(designer->CloseDesigner(true));
    EXPECT_TRUE(Messages().Done());
    QApplication::processEvents();
    EXPECT_EQ(Designer(), nullptr);
    EXPECT_TRUE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files).isEmpty());
    // Nor do the settings remember anything of the file, the card shown last included.
    ASSERT_TRUE(Settings::Flush());
    QFile settings(Settings::FileName(Settings::Scope::User));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    EXPECT_FALSE(stored.contains("Leer.tvn")) << stored.toStdString();
    EXPECT_FALSE(RecentFiles::List().contains(path));
}

TEST_F(MaskDesigner, WideningAddingAndRemovingFieldsKeepsTheRecords)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    const QString surname = Shown(QStringLiteral("NACHNAME"));
    const int number = Doc().CurrentNumber();
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();

    designer.SelectObject(IndexOf(designer, QStringLiteral("NACHNAME")));
    auto* maxChars = designer.Window()->findChild<QSpinBox*>(QStringLiteral("MaxZeichen"));
    maxChars->setValue(maxChars->value() + 10);
    designer.SelectObject(IndexOf(designer, QStringLiteral("TITEL")));
    Messages().Expect(text::DeleteField, Answer::Yes);
    ASSERT_TRUE(Trigger(command::DesignerDelete));
    ASSERT_EQ(IndexOf(designer, QStringLiteral("TITEL")), -1);
    ASSERT_TRUE(
        AddField(designer, QRect(QPoint(400, 600), QPoint(520, 620)), QStringLiteral("NEU")));

    Messages().Expect(text::MaskChangedSave, Answer::Yes);
    Messages().Expect(text::FieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_EQ(Doc().Table()->RecordCount(), 5u);
    ASSERT_TRUE(Doc().GoToRecord(number, false));
    Doc().ShowRecord(false);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), surname);
    EXPECT_TRUE(RectInMask(Doc(), QStringLiteral("TITEL")).isNull());
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NEU")).isNull());
}

// The whole job of a new user: a new file drawn from nothing, records entered, then its fields
// changed in the designer; records, notes and secondary addresses come through.
TEST_F(MaskDesigner, ANewFileIsDrawnFilledAndChangedWithoutLosingAnything)
{
    ASSERT_TRUE(Start({}));
    const QString path = Folder() + QStringLiteral("/Kontakte.tvn");
    WhenShown<MaskeAufbau>([&](MaskeAufbau& wizard) {
        wizard.FilePage().SetPath(path);
        wizard.next();
        wizard.button(QWizard::FinishButton)->click();
    });
    ASSERT_TRUE(Trigger(command::NewFile));
    MaskeDesignerDoc* designer = Designer();
    ASSERT_NE(designer, nullptr);

    // Six fields on two cards.
    const char* first[] = {"NACHNAME", "VORNAME", "ORT"};
    const char* second[] = {"TELEFON", "EMAIL", "BEMERKUNG"};
    for (int i = 0; i < 3; ++i) {
        const QRect band(QPoint(120, 40 + 40 * i), QPoint(320, 60 + 40 * i));
        ASSERT_TRUE(AddField(*designer, band, QString::fromLatin1(first[i])));
    }
    ASSERT_TRUE(Trigger(command::NewCard));
    ASSERT_EQ(designer->Content().cards.size(), 2u);
    for (int i = 0; i < 3; ++i) {
        const QRect band(QPoint(120, 40 + 40 * i), QPoint(320, 60 + 40 * i));
        ASSERT_TRUE(AddField(*designer, band, QString::fromLatin1(second[i])));
    }
    EXPECT_EQ(designer->Content().objects.back().record.card, 1);

    // The secondary-address dialog gets a field of its own.
    Messages().Expect(text::MaskChangedSave, Answer::Yes);
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    ASSERT_TRUE(designer->DialogMode());
    ASSERT_TRUE(
        AddField(*designer, QRect(QPoint(100, 50), QPoint(260, 70)), QStringLiteral("NAME")));
    // In the dialog a field is labelled by its own caption.
    designer->Content().objects.back().record.text = QStringLiteral("Name");
    designer->RecordChange(text::StepCaption);
    Messages().Expect(text::MaskChangedSave, Answer::Yes);
    ASSERT_TRUE(Trigger(command::SecondaryDialog));
    ASSERT_FALSE(designer->DialogMode());

    Messages().Expect(text::BuildFileNow, Answer::Yes);
    ASSERT_TRUE(designer->CloseDesigner(true));
    QApplication::processEvents();
    ASSERT_EQ(QFileInfo(Doc().Path()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());

    for (const char* name : {"Meier", "Schulz"}) {
        if (Doc().OperationMode() != FensterDoc::Mode::New) {
            ASSERT_TRUE(Trigger(command::NewRecord));
        }
        Type(QStringLiteral("NACHNAME"), QString::fromLatin1(name));
        Type(QStringLiteral("ORT"), QStringLiteral("Bonn"));
        ASSERT_TRUE(Trigger(command::SaveRecord));
    }
    const int meier = 1;
    ASSERT_TRUE(Doc().GoToRecord(meier, false));
    Doc().ShowRecord(false);
    auto* notes = Doc().Frame().findChild<NotizFenster*>();
    ASSERT_NE(notes, nullptr);
    notes->Edit().setFocus();
    QTest::keyClicks(&notes->Edit(), QStringLiteral("Rueckruf am Montag"));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    auto* secondary = Doc().Frame().findChild<NebenadresseFenster*>();
    ASSERT_NE(secondary, nullptr);
    ASSERT_FALSE(secondary->Fields().empty());
    {
        NebenadresseDialog dialog(secondary->Table(), secondary->Fields(), secondary->ColumnCount(),
                                  path, Doc().CurrentNumber(), 0, Doc().ProtectionUnlocked(),
                                  nullptr);
        ASSERT_TRUE(dialog.IsBuilt());
        auto* name =
            qobject_cast<QLineEdit*>(dialog.Control(secondary->Fields().front().column.field));
        ASSERT_NE(name, nullptr);
        name->setText(QStringLiteral("Frau Meier"));
        dialog.accept();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }

    // Widen one field, remove one, add one.
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    designer = Designer();
    ASSERT_NE(designer, nullptr);
    designer->SelectObject(IndexOf(*designer, QStringLiteral("ORT")));
    auto* maxChars = designer->Window()->findChild<QSpinBox*>(QStringLiteral("MaxZeichen"));
    ASSERT_NE(maxChars, nullptr);
    maxChars->setValue(maxChars->value() + 20);
    designer->SelectObject(IndexOf(*designer, QStringLiteral("VORNAME")));
    Messages().Expect(text::DeleteField, Answer::Yes);
    ASSERT_TRUE(Trigger(command::DesignerDelete));
    ASSERT_TRUE(
        AddField(*designer, QRect(QPoint(120, 200), QPoint(320, 220)), QStringLiteral("STRASSE")));
    Messages().Expect(text::MaskChangedSave, Answer::Yes);
    Messages().Expect(text::FieldsChangedRebuild, Answer::Yes);
    ASSERT_TRUE(designer->CloseDesigner(true));
    QApplication::processEvents();

    EXPECT_EQ(Doc().Table()->RecordCount(), 2u);
    ASSERT_TRUE(Doc().GoToRecord(meier, false));
    Doc().ShowRecord(false);
    EXPECT_EQ(Shown(QStringLiteral("NACHNAME")), u"Meier");
    EXPECT_EQ(Shown(QStringLiteral("ORT")), u"Bonn");
    EXPECT_EQ(Shown(QStringLiteral("STRASSE")), u"");
    EXPECT_FALSE(Doc().Table()->FieldIndex(QStringLiteral("VORNAME")));
    notes = Doc().Frame().findChild<NotizFenster*>();
    EXPECT_EQ(notes->Edit().toPlainText(), QStringLiteral("Rueckruf am Montag"));
    secondary = Doc().Frame().findChild<NebenadresseFenster*>();
    secondary->Refresh();
    ASSERT_EQ(secondary->List().GetItemCount(), 1);
    EXPECT_EQ(secondary->List().GetItemText(0, 0), QStringLiteral("Frau Meier"));
}

// The font dialog is the program's own and gives the text its colour; OK without a change
// leaves the mask unchanged, with nothing to undo.
TEST_F(MaskDesigner, TheFontDialogIsTheProgramsOneAndGivesTheTextItsColour)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int surname = IndexOf(designer, QStringLiteral("NACHNAME"));
    designer.SelectObject(surname);
    WhenShown<LFontDialog>([](LFontDialog& dialog) { dialog.accept(); });
    ASSERT_TRUE(Trigger(command::FontFace));
    EXPECT_FALSE(designer.CanUndo());
    QString title;
    WhenShown<LFontDialog>([&title](LFontDialog& dialog) {
        title = dialog.windowTitle();
        dialog.SetColor(GetStandardColor(9));
        dialog.accept();
    });
    ASSERT_TRUE(Trigger(command::FontFace));
    EXPECT_EQ(title, text::FontDialogTitle.Str());
    const MaskObject& record = designer.Content().objects[std::size_t(surname)].record;
    EXPECT_EQ(record.textColor, GetStandardColor(9));
    EXPECT_EQ(designer.UndoName(), text::StepFont.Str());
    ASSERT_TRUE(designer.CloseDesigner(false));
    QApplication::processEvents();
}

TEST_F(MaskDesigner, TheFormatBarShowsAndSetsTheFontAndItsColourArrowsPickWhatTheButtonsApply)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    const int surname = IndexOf(designer, QStringLiteral("NACHNAME"));
    const int customer = IndexOf(designer, QStringLiteral("KUNDENNR"));
    const auto& objects = designer.Content().objects;
    const auto record = [&objects](int index) -> const MaskObject& {
        return objects[std::size_t(index)].record;
    };
    designer.SelectObject(surname);
    auto* bar = designer.Window()->findChild<LFormatBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->SizeCombo()->isEnabled());
    EXPECT_EQ(bar->SizeCombo()->currentText(), QString::number(record(surname).fontHeight));

    // A size is one step and undone as one.
    const int height = record(surname).fontHeight;
    bar->SizeCombo()->lineEdit()->setText(QString::number(height + 4));
    emit bar->SizeCombo()->lineEdit()->editingFinished();
    EXPECT_EQ(record(surname).fontHeight, height + 4);
    EXPECT_EQ(designer.UndoName(), text::StepFontHeight.Str());
    ASSERT_TRUE(Trigger(command::Undo));
    EXPECT_EQ(record(surname).fontHeight, height);
    EXPECT_EQ(bar->SizeCombo()->currentText(), QString::number(height));

    // So is a face.
    const QString face = record(surname).fontName;
    QString other;
    for (const QString& family : QFontDatabase::families()) {
        if (family != face)
            other = family;
    }
    ASSERT_FALSE(other.isEmpty());
    bar->FaceCombo()->lineEdit()->setText(other);
    emit bar->FaceCombo()->lineEdit()->editingFinished();
    EXPECT_EQ(record(surname).fontName, other);
    EXPECT_EQ(designer.UndoName(), text::StepFont.Str());
    // A name that is no installed face is refused, and the face shown before comes back.
    bar->FaceCombo()->lineEdit()->setText(QStringLiteral("50"));
    emit bar->FaceCombo()->lineEdit()->editingFinished();
    EXPECT_EQ(record(surname).fontName, other);
    EXPECT_EQ(bar->FaceCombo()->currentText(), other);

    // The arrows pick a colour for the selection, which their buttons then give the next one.
    DropDownToolButton* textColour = ArrowButton(command::TextColourButton);
    DropDownToolButton* fillColour = ArrowButton(command::FillColourButton);
    ASSERT_NE(textColour, nullptr);
    ASSERT_NE(fillColour, nullptr);
    CommandRouter::Instance().UpdateStates();
    PickFromArrow(*textColour, 12);
    EXPECT_EQ(record(surname).textColor, GetStandardColor(12));
    EXPECT_EQ(designer.UndoName(), text::StepTextColour.Str());
    PickFromArrow(*fillColour, 14);
    EXPECT_EQ(record(surname).fillColor, GetStandardColor(14));
    EXPECT_EQ(designer.UndoName(), text::StepFillColour.Str());

    designer.SelectObject(customer);
    ASSERT_TRUE(Trigger(command::TextColourButton));
    ASSERT_TRUE(Trigger(command::FillColourButton));
    EXPECT_EQ(record(customer).textColor, GetStandardColor(12));
    EXPECT_EQ(record(customer).fillColor, GetStandardColor(14));

    // Without a current object the bar shows the card tab's font, as the face that draws it.
    designer.SelectObject(-1);
    EXPECT_EQ(bar->FaceCombo()->currentText(),
              FaceThatDraws(
                  designer.Content().cards[std::size_t(designer.CurrentCard())].record.fontName));
    Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer.CloseDesigner(true));
}

TEST_F(MaskDesigner, ANewFileOverAnOldOneKeepsTheOldFilesUntilItIsBuilt)
{
    const QString path = WriteSample(5);
    ASSERT_TRUE(Start({}));
    const QByteArray table = FileBytes(path);
    const QByteArray mask = FileBytes(MaskTable::PathFor(path));
    ASSERT_FALSE(table.isEmpty());
    const QStringList before = QDir(Folder()).entryList(QDir::Files);

    // Drawn and saved, but not built: the old file is as it was, and no draft is left.
    ASSERT_TRUE(StartNewFileDesigner({path, {}}));
    MaskeDesignerDoc* designer = Designer();
    ASSERT_NE(designer, nullptr);
    EXPECT_TRUE(designer->Content().objects.empty());
    ASSERT_TRUE(
        AddField(*designer, QRect(QPoint(100, 60), QPoint(300, 80)), QStringLiteral("NAME")));
    Messages().Expect(text::SaveChanges, Answer::Yes);
    Messages().Expect(text::BuildFileNow, Answer::No);
    ASSERT_TRUE(designer->CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_EQ(FileBytes(path), table);
    EXPECT_EQ(FileBytes(MaskTable::PathFor(path)), mask);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), before);

    // Another user has the old file open: the build is refused, the old files stay as they were,
    // and so does the design in the designer.
    ASSERT_TRUE(StartNewFileDesigner({path, {}}));
    designer = Designer();
    ASSERT_NE(designer, nullptr);
    ASSERT_TRUE(
        AddField(*designer, QRect(QPoint(100, 60), QPoint(300, 80)), QStringLiteral("NAME")));
    {
        auto other = dbase::Table::Open(NativePath(path));
        ASSERT_TRUE(other);
        Messages().Expect(text::SaveChanges, Answer::Yes);
        Messages().Expect(text::BuildFileNow, Answer::Yes).Expect(text::CannotOpenExclusively);
        EXPECT_FALSE(designer->CloseDesigner(true));
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(FileBytes(path), table);
        EXPECT_EQ(FileBytes(MaskTable::PathFor(path)), mask);
        ASSERT_EQ(Designer(), designer);
        EXPECT_GE(IndexOf(*designer, QStringLiteral("NAME")), 0);
    }

    // Built once the other user has closed it: the new file takes the name and opens with its
    // mask.
    Messages().Expect(text::BuildFileNow, Answer::Yes);
    ASSERT_TRUE(designer->CloseDesigner(true));
    QApplication::processEvents();
    EXPECT_FALSE(RectInMask(Doc(), QStringLiteral("NAME")).isNull());
    EXPECT_TRUE(RectInMask(Doc(), QStringLiteral("NACHNAME")).isNull());
    for (const QString& file : QDir(Folder()).entryList(QDir::Files))
        EXPECT_FALSE(file.startsWith(u'~')) << file.toStdString();
}

TEST_F(MaskDesigner, ItsEntryIsGreyWhileATableLayoutOrPrintFormatOfTheFileIsDesigned)
{
    ASSERT_TRUE(Start({WriteSample(3)}));
    FensterDoc& doc = Doc();
    CommandRouter& router = CommandRouter::Instance();
    // Whether the command may run, the menu entry and the tool-bar button agreeing with it.
    const auto open = [&router](const Command& command) {
        router.UpdateStates();
        const bool enabled = router.IsEnabled(command.id);
        if (QAction* action = router.Find(command)) {
            EXPECT_EQ(action->isEnabled(), enabled) << command.id;
        }
        if (DropDownToolButton* button = ArrowButton(command)) {
            EXPECT_EQ(button->isEnabled(), enabled) << command.id;
        }
        return enabled;
    };
    const Command* designers[] = {&command::DesignTables, &command::DesignLists,
                                  &command::DesignLabels, &command::DesignIndexCards};
    for (const Command* designer : designers) {
        SCOPED_TRACE(designer->id);
        ASSERT_TRUE(open(command::MaskDesigner));
        ASSERT_TRUE(open(*designer));
        // A new label format starts with its sheet: the type offered first is taken.
        if (designer == &command::DesignLabels)
            WhenShown<EtikettenDialog>([](EtikettenDialog& dialog) { dialog.accept(); });
        ASSERT_TRUE(Trigger(*designer));
        Document* opened = CMainFrame::Instance()->ActiveDocument();
        ASSERT_TRUE(opened && opened != &doc);
        CMainFrame::Instance()->Activate(doc);
        QApplication::processEvents();
        EXPECT_FALSE(open(command::MaskDesigner));
        EXPECT_FALSE(Trigger(command::MaskDesigner));
        EXPECT_TRUE(Documents::OfKind(DocumentKind::MaskDesigner).empty());
        EXPECT_FALSE(open(*designer)) << "its own entry is grey too";
        // The other designers of the file stay at hand.
        for (const Command* other : designers) {
            if (other != designer) {
                EXPECT_TRUE(open(*other)) << other->id;
            }
        }
        EXPECT_TRUE(opened->CloseFile(false));
        QApplication::processEvents();
        CMainFrame::Instance()->Activate(doc);
        QApplication::processEvents();
    }
    EXPECT_TRUE(open(command::MaskDesigner));
}

TEST_F(MaskDesigner, TheSampleCardsLeaveTheDesignersMenusTheirAltKeys)
{
    // The designer too shows the card of an Alt key before the menu bar sees it: a sample card
    // with the key of a designer menu ("For&mat") would take that menu away.
    ASSERT_TRUE(Start({WriteSample(3)}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    QString menuKeys;
    for (QAction* menu : CMainFrame::Instance()->menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(menu->text());
        if (menu->isVisible() && !key.isEmpty())
            menuKeys += QKeySequence(key[0].key()).toString().toUpper();
    }
    ASSERT_TRUE(menuKeys.contains(u'M')) << menuKeys.toStdString();
    ASSERT_FALSE(designer.Content().cards.empty());
    for (const auto& card : designer.Content().cards) {
        const QChar key = KartenReiter::ParseHotkey(card.record.text);
        EXPECT_FALSE(key.isNull()) << card.record.text.toStdString();
        EXPECT_FALSE(menuKeys.contains(key)) << card.record.text.toStdString();
    }
    ASSERT_TRUE(designer.CloseDesigner(false));
    QApplication::processEvents();
}

// Each format tool and entry is enabled by the kind of the current object as the designer's
// update rules give it: the character formats for all but pictures, picture fields and buttons,
// the fill for all but buttons, group frames and check boxes, the frame for labels, edit fields,
// address numbers, multi-line fields, pictures and picture fields, the alignment for labels, the
// scaling for pictures and picture fields, loading for pictures. Without a current object only
// the character formats (of the card's tab) are.
TEST_F(MaskDesigner, EachFormatToolIsEnabledByTheKindOfTheCurrentObject)
{
    MaskeDesignerDoc* designer = DesignTheSurname();
    ASSERT_NE(designer, nullptr);
    const int surname = IndexOf(*designer, QStringLiteral("NACHNAME"));
    ASSERT_GE(surname, 0);
    using K = MaskKind;
    const auto among = [](K kind, std::initializer_list<K> kinds) {
        return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
    };
    namespace c = command;
    // The commands of one rule, and the rule for a current object of the kind.
    const std::vector<std::pair<std::vector<const Command*>, std::function<bool(K)>>> rules = {
        {{&c::FontNormal, &c::FontBold, &c::FontItalic, &c::FontUnderline, &c::FontStrikeOut,
          &c::FontColour, &c::TextColourButton, &c::FontFace},
         [&](K k) {
             return !among(k, {K::Picture, K::PictureField, K::Button});
         }},
        {{&c::AlignLeft, &c::AlignCentre, &c::AlignRight, &c::AlignJustified},
         [](K k) { return k == K::Label; }},
        {{&c::NoFill, &c::FillColour, &c::FillColourButton},
         [&](K k) {
             return !among(k, {K::Button, K::GroupFrame, K::CheckBox});
         }},
        {{&c::ObjectFrame, &c::FrameButton},
         [&](K k) {
             return among(k, {K::Label, K::Edit, K::AddressNumber, K::MultiLineEdit,
                              K::PictureField, K::Picture});
         }},
        {{&c::ScalePicture, &c::ScaleWithFrame, &c::FullSize, &c::ActualSize},
         [&](K k) {
             return among(k, {K::Picture, K::PictureField});
         }},
        {{&c::LoadObjectPicture}, [](K k) { return k == K::Picture; }},
        {{&c::BringToFront, &c::SendToBack}, [](K) { return true; }},
    };
    CommandRouter& router = CommandRouter::Instance();
    const auto check = [&](const QString& where, K kind) {
        router.UpdateStates();
        for (const auto& [commands, rule] : rules) {
            const bool wanted = rule(kind);
            for (const Command* command : commands) {
                EXPECT_EQ(router.IsEnabled(command->id), wanted)
                    << where.toStdString() << ' ' << command->id;
                if (QAction* action = router.Find(*command)) {
                    EXPECT_EQ(action->isEnabled(), wanted)
                        << where.toStdString() << ' ' << command->id;
                }
            }
        }
    };
    MaskObject& record = designer->Content().objects[std::size_t(surname)].record;
    const K original = record.kind;
    for (const K kind :
         {K::Edit, K::MultiLineEdit, K::ComboBox, K::ListBox, K::CheckBox, K::AddressNumber,
          K::SecondaryAddresses, K::Label, K::GroupFrame, K::Picture, K::PictureField, K::Button}) {
        record.kind = kind;
        designer->SelectObject(surname);
        check(QStringLiteral("kind %1").arg(int(kind)), kind);
    }
    record.kind = original;
    // Without a current object: the characters of the card's tab alone.
    designer->SelectObject(-1);
    router.UpdateStates();
    for (const auto& [commands, rule] : rules) {
        const bool wanted = commands.front() == &c::FontNormal;
        for (const Command* command : commands) {
            EXPECT_EQ(router.IsEnabled(command->id), wanted) << "none " << command->id;
        }
    }
    if (designer->IsChanged())
        Messages().Expect(text::MaskChangedSave, Answer::No);
    ASSERT_TRUE(designer->CloseDesigner(true));
}

// A mask cut short is told of once as the file opens, with advice for the file, and once more as
// the designer opens over it, with advice for the designer, each as a warning counting the mask's
// objects; the window coming back as the designer closes says nothing again.
TEST_F(MaskDesigner, AMaskCutShortIsToldOfOnceByTheWindowAndOnceByTheDesigner)
{
    const QString path = WriteSample(3);
    const QString maskPath = MaskTable::PathFor(path);
    qint64 cut = 0;
    {
        auto table = dbase::Table::Open(QFile::encodeName(maskPath).toStdString());
        ASSERT_TRUE(table);
        cut = QFileInfo(maskPath).size() - 1 - 3 * qint64((*table)->RecordLength());
    }
    ASSERT_TRUE(QFile::resize(maskPath, cut));
    const QString lost = maskPath + u'\n';
    Messages().ExpectContaining(lost + text::MaskIncomplete.Str());
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(Messages().Done());
    // The advice is a mask's: restored from a backup, and the designer's saving makes the loss
    // lasting; the records are not the mask's, nothing is to be imported.
    ASSERT_FALSE(Messages().Shown().empty());
    const QString advice = Messages().Shown().back().text;
    // The mask opens with what is left: a warning, counting the mask's objects.
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    EXPECT_TRUE(advice.startsWith(text::MaskIncompleteCount.Str().section(u'%', 0, 0)))
        << advice.toStdString();
    EXPECT_FALSE(advice.contains(QStringLiteral("Datensätze"))) << advice.toStdString();
    EXPECT_TRUE(advice.contains(QStringLiteral("Datensicherung"))) << advice.toStdString();
    EXPECT_TRUE(advice.contains(QStringLiteral("Maskendesigner"))) << advice.toStdString();
    EXPECT_FALSE(advice.contains(QStringLiteral("importieren"))) << advice.toStdString();
    Messages().ExpectContaining(lost + text::MaskIncompleteInDesigner.Str());
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    ASSERT_TRUE(Designer());
    EXPECT_TRUE(Messages().Done());
    EXPECT_EQ(Messages().Shown().back().icon, Icon::Warning);
    const std::size_t told = Messages().Shown().size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(Designer());
    ASSERT_FALSE(Documents::OfKind(DocumentKind::Address).empty());
    EXPECT_EQ(Messages().Shown().size(), told);
}

TEST_F(MaskDesigner, ASaveKeepsTheFontsTheUserLeftAloneAsTheyWereRead)
{
    const QString path = WriteSample(5);
    const auto fonts = [&] {
        auto table = MaskTable::Open(path);
        auto objects = table ? table->Read() : std::nullopt;
        EXPECT_TRUE(objects && table->Close());
        std::map<QString, std::pair<QString, int>> byObject;
        for (const MaskObject& o : objects.value_or(std::vector<MaskObject>()))
            byObject[u"%1 %2 %3 %4"_qs.arg(int(o.kind)).arg(o.card).arg(o.field, o.text)] = {
                o.fontName, o.fontHeight};
        return byObject;
    };
    const auto before = fonts();
    ASSERT_TRUE(std::any_of(before.begin(), before.end(),
                            [](const auto& entry) { return entry.second.first.isEmpty(); }));
    ASSERT_TRUE(Start({path}));
    ASSERT_TRUE(Trigger(command::MaskDesigner));
    MaskeDesignerDoc& designer = *Designer();
    ASSERT_TRUE(MoveTheSurname(designer, 270));
    ASSERT_TRUE(Trigger(command::SaveRecord));
    ASSERT_TRUE(designer.CloseDesigner(true));
    QApplication::processEvents();
    const auto after = fonts();
    for (const auto& [object, font] : before) {
        ASSERT_TRUE(after.count(object)) << object.toStdString();
        EXPECT_EQ(after.at(object), font) << object.toStdString();
    }
}

// The designer closes through its save question while that question is still the active window:
// the address window opens again behind it, and once it has gone, the window's first field has
// the keys, with and without a search filter (whose search runs as the window opens).
TEST_F(MaskDesigner, AfterTheSaveQuestionTheWindowGivenBackHasTheKeysInItsFirstField)
{
    ASSERT_TRUE(Start({WriteSample(30)}));
    QWidget question;
    question.resize(300, 100);
    for (const bool filtered : {false, true}) {
        if (filtered) {
            FensterRelation::Search search;
            search.filter = QStringLiteral(".NOT.DELETED().AND.UPPER(ORT)<'M'");
            ASSERT_FALSE(Doc().Relation().Run(search));
            Doc().ApplyFilter(search, Doc().Relation().Found(), {});
        }
        ASSERT_TRUE(Trigger(command::MaskDesigner));
        MaskeDesignerDoc& designer = *Designer();
        ASSERT_TRUE(MoveTheSurname(designer, filtered ? 240 : 270));
        Messages().Expect(text::MaskChangedSave, Answer::Yes).WhileShown([&question] {
            question.show();
            question.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&question));
        });
        ASSERT_TRUE(designer.CloseDesigner(true));
        QApplication::processEvents();
        EXPECT_TRUE(Messages().Done());
        EXPECT_EQ(Doc().FilterOn(), filtered);
        question.hide();
        CMainFrame::Instance()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(CMainFrame::Instance()));
        EXPECT_EQ(Focused(), u"FIRMA") << filtered;
    }
}

TEST_F(MaskDesigner, TheWindowGivenBackKeepsItsSearchFilterOrSaysItWasLifted)
{
    ASSERT_TRUE(Start({WriteSample(30)}));
    FensterRelation::Search search;
    search.filter = QStringLiteral(".NOT.DELETED().AND.UPPER(ORT)<'M'");
    ASSERT_FALSE(Doc().Relation().Run(search));
    const std::vector<std::uint32_t> found = Doc().Relation().Found();
    ASSERT_GT(found.size(), 2u);
    Doc().ApplyFilter(search, found, {});
    ASSERT_TRUE(Doc().FilterOn());

    // Closed unchanged, and closed after a save.
    for (const bool save : {false, true}) {
        ASSERT_TRUE(Trigger(command::MaskDesigner));
        MaskeDesignerDoc& designer = *Designer();
        if (save) {
            ASSERT_TRUE(MoveTheSurname(designer, 270));
            ASSERT_TRUE(Trigger(command::SaveRecord));
        }
        ASSERT_TRUE(designer.CloseDesigner(true));
        QApplication::processEvents();
        EXPECT_TRUE(Messages().Done());
        EXPECT_TRUE(Doc().FilterOn()) << save;
        EXPECT_EQ(Doc().FoundRecords(), found);
        EXPECT_EQ(Doc().FoundPosition(), 1);
    }

    // A search the file can no longer answer lifts the filter, and the user hears so.
    FensterDoc::KeptFilter gone{.search = search, .description = {}};
    gone.search->filter = QStringLiteral("UPPER(GIBTESNICHT)<'M'");
    Doc().SwitchFilterOff();
    Messages().Expect(text::FilterLiftedAfterDesigner);
    Doc().TakeFilterBack(gone);
    EXPECT_TRUE(Messages().Done());
    EXPECT_FALSE(Doc().FilterOn());
}
