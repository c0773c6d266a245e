#include "platform/Settings.h"
#include "shell/CMainFrame.h"
#include "shell/TippDialog.h"
#include "support/ModalDriver.h"
#include "support/app/AppFixture.h"

#include <QAction>
#include <QIcon>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

using StartUp = AppFixture;

TEST_F(StartUp, TheTipOfTheDayComesOverTheShownMainWindow)
{
    const QString path = WriteSample(3);
    Settings settings;
    settings.SetValue(u"@", u"TipsTricks", 1);
    settings.Sync();
    bool shown = false;
    bool overFrame = false;
    WhenShown<TippDialog>([&](TippDialog& tip) {
        shown = true;
        CMainFrame* frame = CMainFrame::Instance();
        overFrame = frame && frame->isVisible() && tip.parentWidget() == frame;
        tip.reject();
    });
    ASSERT_TRUE(Start({path}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 3000)) << "the tip waits for the frame";
    EXPECT_TRUE(overFrame);
}

TEST_F(StartUp, EveryButtonOfTheShownToolBarHasItsIcon)
{
    // The test platform knows no desktop, so it is told where the desktop's themes live.
    QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() +
                               QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                         QStringLiteral("icons"),
                                                         QStandardPaths::LocateDirectory));
    ASSERT_TRUE(Start({WriteSample(3)}));
    int buttons = 0;
    for (QToolBar* bar : CMainFrame::Instance()->findChildren<QToolBar*>()) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            if (action->isSeparator())
                continue;
            ++buttons;
            EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
            EXPECT_FALSE(action->icon().pixmap(22).isNull()) << action->text().toStdString();
        }
    }
    EXPECT_GT(buttons, 10);
}
