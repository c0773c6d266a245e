// The side bars of an address window: their layout kept per user and file, and floating bars
// that come and go with their window.
#include "SampleFile.h"
#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterRahmen.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "shell/CMainFrame.h"
#include "support/app/AppFixture.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

using SideBars = AppFixture;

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
