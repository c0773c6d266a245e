// The side bars of an address window: their layout kept per user and file, and floating bars
// that come and go with their window.
#include "SampleFile.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "addresswindow/FensterView.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/commands/Records.h"
#include "shell/CMainFrame.h"
#include "shell/FileCommands.h"
#include "shell/RecentFiles.h"
#include "shell/Session.h"
#include "sidewindows/catalogue/EintragsKatalogListe.h"
#include "sidewindows/secondary/NebenadresseFenster.h"
#include "support/app/AppFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

class SideBars : public AppFixture
{
protected:
    // The files opened in a main window of this size, as "HauptFenster" keeps it.
    bool StartAt(QStringView placement, const QStringList& files)
    {
        Settings().SetValue(Session::Current().UserName(), u"HauptFenster", placement.toString());
        if (!Start(files))
            return false;
        QApplication::processEvents();
        return true;
    }
    // The files opened in a window of a large screen's size: the test screen is smaller, and a
    // window stored larger than the screen is fitted to it, so the window takes that size
    // before the files open.
    bool OpenInALargeWindow(const QStringList& files, const QSize& size = {1500, 1000})
    {
        // The files open in that window, not at the start as files left open or last.
        for (const QString& file : files)
            RecentFiles::Remove(file, Qt::CaseInsensitive);
        for (int n = 1; n <= 4; ++n)
            Settings().SetValue(u"OpenFiles\\", QStringLiteral("Datei_%1").arg(n), QString());
        if (!Start({}))
            return false;
        CMainFrame::Instance()->resize(size);
        QApplication::processEvents();
        for (const QString& file : files)
            OpenFile(file);
        QApplication::processEvents();
        return true;
    }
    // A press or a release of the left button on the window's own parts, as on the separator
    // between its bars: what lies between is the user's dragging.
    static void Drag(FensterRahmen& frame, QEvent::Type type)
    {
        QMouseEvent event(type, QPointF(1, 1), frame.mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&frame, &event);
    }
    // How far the form and the docked bars fall short of the window's width.
    static int GapBesideForm(FensterRahmen& frame)
    {
        const QWidget* form = frame.findChild<QScrollArea*>()->widget();
        for (QDockWidget* docked : frame.findChildren<QDockWidget*>()) {
            if (docked->isVisible() && !docked->isFloating())
                return frame.width() - form->sizeHint().width() - docked->width();
        }
        return frame.width();
    }
};

TEST_F(SideBars, AFloatingBarFollowsItsWindowAndTheLayoutIsKeptFromAFullWindowOnly)
{
    const QString first = WriteSample(3);
    QDir().mkpath(Folder() + QStringLiteral("/zwei"));
    QString problem;
    const QString second = WriteSampleFile(Folder() + QStringLiteral("/zwei"), 3, &problem);
    ASSERT_FALSE(second.isEmpty()) << problem.toStdString();
    ASSERT_TRUE(Start({first}));
    FensterDoc& doc = Doc();
    FensterRahmen& frame = doc.Frame();
    auto* bar = new QDockWidget(QStringLiteral("Notizen"), &frame);
    bar->setObjectName(QStringLiteral("Notizen"));
    frame.AddSideBar(bar);
    bar->setFloating(true);
    bar->show();
    Settings().Remove(frame.LayoutSection(), u"Leisten");

    // Another window in front: the bar goes, and the layout of the full window is kept.
    ASSERT_TRUE(FensterDoc::OpenInWindow(second));
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(Settings().String(frame.LayoutSection(), u"Leisten").isEmpty());
    CMainFrame::Instance()->Activate(doc);
    QApplication::processEvents();
    EXPECT_TRUE(bar->isVisible());

    // A small window keeps nothing.
    Settings().Remove(frame.LayoutSection(), u"Leisten");
    auto* sub = qobject_cast<QMdiSubWindow*>(frame.parentWidget());
    ASSERT_TRUE(sub);
    sub->showNormal();
    sub->resize(300, 200);
    CMainFrame::Instance()->WindowArea().activateNextSubWindow();
    QApplication::processEvents();
    EXPECT_TRUE(Settings().String(frame.LayoutSection(), u"Leisten").isEmpty());

    // A bar the user closed stays closed when its window comes back.
    CMainFrame::Instance()->Activate(doc);
    QApplication::processEvents();
    bar->close();
    CMainFrame::Instance()->WindowArea().activateNextSubWindow();
    CMainFrame::Instance()->Activate(doc);
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(SideBars, ARestoredLayoutKeepsTheBarsWidthsThroughTheTableView)
{
    const QString file = WriteSample(3);
    ASSERT_TRUE(Start({file}));
    Stop();
    // Started again, the window has the layout its bars were left in.
    ASSERT_TRUE(Start({file}));
    QApplication::processEvents();
    FensterRahmen& frame = Doc().Frame();
    ASSERT_FALSE(Settings().String(frame.LayoutSection(), u"Leisten").isEmpty());
    const auto shownBars = [&frame] {
        std::vector<std::pair<QString, QRect>> bars;
        for (QDockWidget* bar : frame.findChildren<QDockWidget*>()) {
            if (bar->isVisible())
                bars.emplace_back(bar->objectName(), bar->geometry());
        }
        return bars;
    };
    const auto before = shownBars();
    ASSERT_FALSE(before.empty());
    const QRect form = frame.centralWidget()->geometry();

    // To the table and back: the bars keep their places and the form its width.
    ASSERT_TRUE(Trigger(command::Table));
    QApplication::processEvents();
    EXPECT_EQ(shownBars(), before);
    ASSERT_TRUE(Trigger(command::Table));
    QApplication::processEvents();
    EXPECT_EQ(shownBars(), before);
    EXPECT_EQ(frame.centralWidget()->geometry(), form);
}

TEST_F(SideBars, ALayoutKeepsItsProportionsInAWindowOfAnotherSize)
{
    // A layout left in a small window (as at 200 %, where the screen holds half the pixels) and
    // opened in a larger one: each bar keeps its share of the height and the bars their share
    // of the width.
    const QString file = WriteSample(3);
    const auto shares = [](FensterRahmen& frame) {
        std::vector<double> parts;
        int total = 0;
        QDockWidget* any = nullptr;
        for (QDockWidget* bar : frame.findChildren<QDockWidget*>()) {
            if (bar->isVisible() && !bar->isFloating()) {
                total += bar->height();
                any = bar;
            }
        }
        if (!any || total == 0)
            return parts;
        for (QDockWidget* bar : frame.findChildren<QDockWidget*>()) {
            if (bar->isVisible() && !bar->isFloating())
                parts.push_back(double(bar->height()) / total);
        }
        parts.push_back(double(any->width()) / frame.width());
        return parts;
    };
    ASSERT_TRUE(OpenInALargeWindow({file}, {1000, 500}));
    FensterRahmen& small = Doc().Frame();
    std::vector<QDockWidget*> bars;
    for (QDockWidget* bar : small.findChildren<QDockWidget*>()) {
        if (bar->isVisible() && !bar->isFloating())
            bars.push_back(bar);
    }
    ASSERT_GE(bars.size(), 3u);
    // The last bar takes most of the height, the bars a third of the width.
    QList<QDockWidget*> docks(bars.begin(), bars.end());
    QList<int> heights(docks.size(), 40);
    heights.back() = small.height();
    Drag(small, QEvent::MouseButtonPress);
    small.resizeDocks(docks, heights, Qt::Vertical);
    small.resizeDocks({docks.front()}, {small.width() / 3}, Qt::Horizontal);
    QApplication::processEvents();
    Drag(small, QEvent::MouseButtonRelease);
    QApplication::processEvents();
    const std::vector<double> before = shares(small);
    ASSERT_GT(before[bars.size() - 1], 0.4);
    const int smallHeight = small.height();
    Stop();

    ASSERT_TRUE(OpenInALargeWindow({file}, {1300, 790}));
    FensterRahmen& large = Doc().Frame();
    ASSERT_GT(large.height(), smallHeight + 100);
    const std::vector<double> after = shares(large);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(after[i], before[i], 0.04) << "share " << i;
}

TEST_F(SideBars, ABarLeftNarrowOpensWideEnoughForItsTitle)
{
    // Bars left narrow at 100 % keep their share of the width, which at 200 % cut their titles
    // ("Ansprechpart…"): they open as wide as their titles need.
    const QString file = WriteSample(3);
    ASSERT_TRUE(OpenInALargeWindow({file}, {1000, 700}));
    const auto docked = [](FensterRahmen& frame) {
        std::vector<QDockWidget*> bars;
        for (QDockWidget* bar : frame.findChildren<QDockWidget*>()) {
            if (bar->isVisible() && !bar->isFloating())
                bars.push_back(bar);
        }
        return bars;
    };
    FensterRahmen& narrow = Doc().Frame();
    const std::vector<QDockWidget*> bars = docked(narrow);
    ASSERT_GE(bars.size(), 3u);
    // As an earlier layout left it, before the bars kept their titles' width.
    for (QDockWidget* bar : bars)
        bar->setMinimumWidth(0);
    narrow.resizeDocks({bars.front()}, {40}, Qt::Horizontal);
    QApplication::processEvents();
    const auto titleWidth = [](QDockWidget* bar) {
        int width = bar->fontMetrics().horizontalAdvance(bar->windowTitle());
        for (QAbstractButton* button :
             bar->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            width += button->isHidden() ? 0 : button->sizeHint().width();
        return width;
    };
    int widest = 0;
    for (QDockWidget* bar : bars)
        widest = qMax(widest, titleWidth(bar));
    ASSERT_LT(bars.front()->width(), widest);
    Stop();

    ASSERT_TRUE(OpenInALargeWindow({file}, {1000, 700}));
    FensterRahmen& frame = Doc().Frame();
    for (QDockWidget* bar : docked(frame))
        EXPECT_GE(bar->width(), titleWidth(bar)) << bar->windowTitle().toStdString();
    EXPECT_LE(docked(frame).front()->width(), frame.width() / 2);
}

TEST_F(SideBars, AFileOpenedTheFirstTimeGivesTheBarsTheRoomBesideTheForm)
{
    // No layout kept yet: the form shows whole and the bars take the rest of the window, not a
    // narrow strip with grey between it and the form. Beside the form there is room for little
    // more than the dock's separator and a scroll bar. The test screen is smaller than the
    // window a large screen gives, and a window stored larger than the screen is fitted to it:
    // the window takes that size before the files open.
    const QString file = WriteSample(3);
    ASSERT_TRUE(OpenInALargeWindow({file}));
    FensterRahmen& frame = Doc().Frame();
    auto* form = frame.findChild<QScrollArea*>();
    ASSERT_TRUE(form && form->widget());
    ASSERT_GT(frame.width(), form->widget()->sizeHint().width() + 300);
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    EXPECT_GE(GapBesideForm(frame), 0);
    EXPECT_LE(GapBesideForm(frame), 40);
    Stop();

    // Another file opened at once leaves the first window before its bars have their width:
    // that window keeps no layout, and opens the next time as the first time.
    QDir().mkpath(Folder() + QStringLiteral("/zwei"));
    QString problem;
    const QString second = WriteSampleFile(Folder() + QStringLiteral("/zwei"), 3, &problem);
    ASSERT_FALSE(second.isEmpty()) << problem.toStdString();
    ASSERT_TRUE(OpenInALargeWindow({second, file}));
    Stop();
    ASSERT_TRUE(OpenInALargeWindow({second}));
    EXPECT_LE(GapBesideForm(Doc().Frame()), 40);
}

TEST_F(SideBars, ALayoutLeftAtAnotherScaleGivesTheBarsTheRoomBesideTheForm)
{
    // The form needs as many of the program's points at 100 % as at 200 %, where the window
    // holds half as many: bars that kept their share of a layout left at 200 % would leave grey
    // beside the form. At the scale it was left at, the layout keeps its share.
    const QString file = WriteSample(3);
    ASSERT_TRUE(OpenInALargeWindow({file}));
    FensterRahmen& left = Doc().Frame();
    QList<QDockWidget*> docked;
    for (QDockWidget* bar : left.findChildren<QDockWidget*>()) {
        if (bar->isVisible() && !bar->isFloating())
            docked += bar;
    }
    ASSERT_FALSE(docked.isEmpty());
    left.resizeDocks({docked.front()}, {left.width() / 4}, Qt::Horizontal);
    QApplication::processEvents();
    ASSERT_GT(GapBesideForm(left), 100);
    const QString section = left.LayoutSection();
    Stop();
    for (const bool otherScale : {false, true}) {
        if (otherScale)
            Settings().SetValue(section, u"LeistenMassstab", 200);
        ASSERT_TRUE(OpenInALargeWindow({file}));
        if (otherScale)
            EXPECT_LE(GapBesideForm(Doc().Frame()), 40);
        else
            EXPECT_GT(GapBesideForm(Doc().Frame()), 100);
        Stop();
    }
}

TEST_F(SideBars, AWindowTooNarrowForFormAndBarsKeepsTheFormsLabelsAndFirstFieldsWhole)
{
    // As at 200 % on a small screen: the bars give way to the form's labels and the first field
    // beside each, down to their titles, and take what the form leaves them; a window too narrow
    // for those beside the form closes the bars up, and they open again as the window grows.
    ASSERT_TRUE(OpenInALargeWindow({WriteSample(3)}, {900, 600}));
    FensterRahmen& frame = Doc().Frame();
    auto* form = frame.findChild<QScrollArea*>();
    const auto* view = frame.findChild<FensterView*>();
    ASSERT_TRUE(form && view && form->widget());
    ASSERT_LT(frame.width(), form->widget()->sizeHint().width() + 300);
    QWidget* window = frame.parentWidget();
    const auto docked = [&frame] {
        std::vector<QDockWidget*> bars;
        for (QDockWidget* bar : frame.findChildren<QDockWidget*>()) {
            if (bar->isVisible() && !bar->isFloating())
                bars.push_back(bar);
        }
        return bars;
    };
    const size_t shown = docked().size();
    ASSERT_GE(shown, 4u);
    for (const int width : {window->width(), 700, window->width()}) {
        window->resize(width, window->height());
        QApplication::processEvents();
        SCOPED_TRACE(width);
        EXPECT_GE(form->viewport()->width(), view->LeadingFieldsWidth());
        const std::vector<QDockWidget*> bars = docked();
        if (width == 700) {
            EXPECT_TRUE(bars.empty());
            continue;
        }
        ASSERT_EQ(bars.size(), shown);
        for (const QDockWidget* bar : bars)
            EXPECT_GE(bar->width(), bar->fontMetrics().horizontalAdvance(bar->windowTitle()));
        EXPECT_LE(frame.width() - form->width() - bars.front()->width(), 10);
    }
}

TEST_F(SideBars, ALayoutOpensAsItWasLeftRunAfterRun)
{
    // Every run stores the bars' shares and the next lays the bars out by them: shares rounded
    // down left the bars a pixel narrower at every start.
    const QString file = WriteSample(3);
    Settings().SetValue(Session::Current().UserName(), u"HauptFenster",
                        u"0,1,0,0,0,0,0,0,1300,900"_qs);
    std::vector<int> kept;
    for (int run = 0; run < 4; ++run) {
        ASSERT_TRUE(Start({file}));
        QApplication::processEvents();
        std::vector<int> sizes;
        for (QDockWidget* bar : Doc().Frame().findChildren<QDockWidget*>()) {
            if (bar->isVisible() && !bar->isFloating()) {
                sizes.push_back(bar->width());
                sizes.push_back(bar->height());
            }
        }
        // The first run lays the bars out by default; from the second on they open as stored.
        if (run == 1) {
            kept = sizes;
        } else if (run > 1) {
            EXPECT_EQ(sizes, kept) << "run " << run;
        }
        Stop();
    }
}

// A maximised window at 800 × 500, as at 200 % on a screen of 1600 × 1000, left on a record
// without contacts: the next run's heights are the window's own, not the user's, so that a record
// with two contacts shows both rows whole above the list's sideways scroll bar rather than a row
// and a half. Heights the user dragged are kept run after run.
TEST_F(SideBars, HeightsTheWindowGaveItsBarsFollowTheRowsInTheNextRun)
{
    const QString file = WriteSample(3);
    const auto open = [&] {
        if (!OpenInALargeWindow({file}, {800, 500}))
            return false;
        auto* sub = qobject_cast<QMdiSubWindow*>(Doc().Frame().parentWidget());
        if (!sub)
            return false;
        sub->showMaximized();
        QTest::qWait(60);
        return true;
    };
    const auto contacts = [this] { return Doc().Frame().findChild<NebenadresseFenster*>(); };
    // The rows of the contacts list shown whole above its sideways scroll bar, up to two.
    const auto wholeRows = [](const QTableView& list) {
        return list.viewport()->height() / std::max(1, list.verticalHeader()->defaultSectionSize());
    };
    ASSERT_TRUE(open());
    ASSERT_TRUE(contacts() && contacts()->isVisible());
    ASSERT_TRUE(Trigger(command::FirstRecord));
    QTest::qWait(40);
    ASSERT_EQ(contacts()->List().model()->rowCount(), 2);
    ASSERT_GE(wholeRows(contacts()->List()), 2) << "laid out on the record with contacts";
    ASSERT_TRUE(Trigger(command::NextRecord));
    QTest::qWait(40);
    ASSERT_EQ(contacts()->List().model()->rowCount(), 0);
    Stop();

    ASSERT_TRUE(open());
    ASSERT_TRUE(Trigger(command::FirstRecord));
    QTest::qWait(60);
    ASSERT_EQ(contacts()->List().model()->rowCount(), 2);
    EXPECT_GE(wholeRows(contacts()->List()), 2)
        << contacts()->height() << " of " << Doc().Frame().height();

    // The user drags the contacts lower, though not to the least height of a list with rows or
    // without: that stays, on every record and in the next run.
    FensterRahmen& frame = Doc().Frame();
    Drag(frame, QEvent::MouseButtonPress);
    frame.resizeDocks({contacts()}, {contacts()->height() - 12}, Qt::Vertical);
    QApplication::processEvents();
    Drag(frame, QEvent::MouseButtonRelease);
    QTest::qWait(40);
    const int dragged = contacts()->height();
    ASSERT_TRUE(Trigger(command::NextRecord));
    QTest::qWait(60);
    EXPECT_NEAR(contacts()->height(), dragged, 2);
    Stop();
    ASSERT_TRUE(open());
    ASSERT_TRUE(Trigger(command::FirstRecord));
    QTest::qWait(60);
    EXPECT_NEAR(contacts()->height(), dragged, 2);
}

TEST_F(SideBars, AResizedWindowKeepsTheBarsShareOfItsWidth)
{
    // Made narrower, the form keeps its part of the width instead of shrinking to a strip beside
    // bars as wide as before, and shows whole where the bars' share would cut it; back at full
    // size, the bars are as they were. The
    // window takes a large screen's size before the file opens, as the test screen is smaller.
    const QString file = WriteSample(3);
    ASSERT_TRUE(Start({}));
    CMainFrame::Instance()->resize(1500, 1000);
    QApplication::processEvents();
    OpenFile(file);
    QApplication::processEvents();
    FensterRahmen& frame = Doc().Frame();
    QWidget* window = frame.parentWidget();
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(window));
    QDockWidget* bar = nullptr;
    for (QDockWidget* docked : frame.findChildren<QDockWidget*>()) {
        if (docked->isVisible() && !docked->isFloating())
            bar = docked;
    }
    ASSERT_TRUE(bar);
    const int full = bar->width();
    const double share = double(full) / frame.width();
    const QSize size = window->size();
    // Half as wide, the bars close up rather than leave the form less than its labels and first
    // fields.
    for (const int width : {size.width() * 7 / 8, size.width() / 2, size.width()}) {
        window->resize(width, size.height());
        QApplication::processEvents();
        if (width == size.width() / 2) {
            EXPECT_FALSE(bar->isVisible());
            continue;
        }
        ASSERT_TRUE(bar->isVisible()) << width;
        // Where the share would cut the form, the form shows whole and the bars take the rest.
        const auto* form = frame.findChild<QScrollArea*>();
        ASSERT_TRUE(form && form->widget());
        if (share * frame.width() > frame.width() - form->widget()->sizeHint().width()) {
            EXPECT_GE(form->viewport()->width(), form->widget()->sizeHint().width()) << width;
            EXPECT_LE(frame.width() - form->width() - bar->width(), 10) << width;
        } else {
            EXPECT_NEAR(double(bar->width()) / frame.width(), share, 0.02) << width;
        }
    }
    EXPECT_NEAR(bar->width(), full, 4);
}
