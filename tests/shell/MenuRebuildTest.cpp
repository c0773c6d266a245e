// A command chosen in a pop-up of the menu bar may rebuild the bar while the pop-up's own handler
// is still running (a dialog it opens activates another window): the pop-up lives until that
// handler is over, and goes after it.
#include "resources/commands/Application.h"
#include "resources/texts/Application.h"
#include "shell/commands/CommandRouter.h"
#include "shell/commands/CommandTable.h"
#include "shell/menus/MenuModel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(MenuRebuild, APopUpRebuiltUnderItsOwnCommandLivesUntilTheCommandIsOver)
{
    CommandRouter router;
    // Each command opens a dialog, and while it is open the bar is built anew, as when the
    // dialog's coming back activates another window.
    CommandTable commands;
    std::function<void()> run;
    for (const Command* command : {&command::PageSetup, &command::PrintSetup})
        commands.Add(*command, {.run = [&] { run(); }});
    router.SetApplicationTable(&commands);
    const MenuModel model(
        {MenuEntry::Submenu(text::MenuFile, QStringLiteral("Datei"),
                            {MenuEntry::Item(command::PageSetup),
                             MenuEntry::Submenu(text::MenuFile, QStringLiteral("Datei.Mehr"),
                                                {MenuEntry::Item(command::PrintSetup)})})});
    QMainWindow window;
    model.Build(*window.menuBar());
    window.show();

    // Both ways in: an entry of the bar's pop-up, and one of a submenu inside it.
    for (const QString& name : {QStringLiteral("Datei"), QStringLiteral("Datei.Mehr")}) {
        SCOPED_TRACE(name.toStdString());
        QPointer<QMenu> menu = MenuModel::FindMenu(*window.menuBar(), name);
        ASSERT_TRUE(menu);
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator() && !action->menu())
                entry = action;
        }
        ASSERT_TRUE(entry);

        bool ran = false;
        bool aliveInDialog = false;
        bool aliveAfterDialog = false;
        run = [&] {
            ran = true;
            QDialog dialog(&window);
            QTimer::singleShot(0, &dialog, [&] { model.Build(*window.menuBar()); });
            // Long enough for the dialog's event loop to run what the rebuild deferred.
            QTimer::singleShot(50, &dialog, [&] {
                aliveInDialog = !menu.isNull();
                dialog.reject();
            });
            dialog.exec();
            aliveAfterDialog = !menu.isNull();
        };

        menu->popup(window.geometry().center());
        menu->setActiveAction(entry);
        QTest::keyClick(menu.data(), Qt::Key_Return);

        EXPECT_TRUE(ran);
        EXPECT_TRUE(aliveInDialog);
        EXPECT_TRUE(aliveAfterDialog);
        // Once the handler is over the retired pop-up goes, and the new bar's is found instead.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(menu.isNull());
        EXPECT_NE(MenuModel::FindMenu(*window.menuBar(), name), nullptr);
    }
}
