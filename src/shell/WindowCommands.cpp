/*
 * Fills a command table with handlers that act on the frame, its window area and the manual. Their
 * lambdas keep references to the frame and the area, so both must outlive the table's use. The
 * enabled and checked functions read the current state at each call, so nothing here has to be
 * refreshed when windows come or go. The manual commands share one path: the file must exist, then
 * a registered viewer may take it, and the desktop opens it otherwise.
 */
#include "shell/WindowCommands.h"

#include "foundation/DesktopLinks.h"
#include "foundation/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/texts/Desktop.h"
#include "shell/CMainFrame.h"
#include "shell/Cascade.h"
#include "shell/Documents.h"
#include "shell/FensterWahlDialog.h"
#include "shell/Tiling.h"
#include "shell/commands/CommandRouter.h"
#include "shell/commands/CommandTable.h"
#include "shell/help/HilfeSuchenDialog.h"
#include "shell/menus/Menus.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>

namespace {

// Sets the minimised windows side by side along the bottom edge, in the order of subWindowList. In
// a viewport 600 high, two of 200 by 30 go to (0, 570) and (200, 570).
void ArrangeMinimised(QMdiArea& area)
{
    int x = 0;
    const int bottom = area.viewport()->height();
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (!sub->isMinimized())
            continue;
        sub->move(x, bottom - sub->height());
        x += sub->width();
    }
}

// The kind whose tool bar the active window shows.
DocumentKind ActiveBarKind(const CMainFrame& frame)
{
    return frame.ActiveDocument() ? Menus::ToolBarOf(frame.ActiveDocument()->Kind())
                                  : DocumentKind::None;
}

// Finds the bar by its object name, "ToolBar" and the kind's number, so whoever creates the bars
// must name them alike. Null when no bar has that name.
QToolBar* BarOf(const CMainFrame& frame, DocumentKind kind)
{
    return frame.findChild<QToolBar*>(QStringLiteral("ToolBar%1").arg(int(kind)));
}

// A static inside the function exists from the first call on, whoever calls first; it stays empty
// until a viewer is set.
std::function<bool(const QString&)>& ManualViewer()
{
    static std::function<bool(const QString&)> viewer;
    return viewer;
}

// The manual at its contents, or at one of its pages.
void ShowManual(const QString& page = {})
{
    const QString manual = page.isEmpty() ? ProgramFolder::Manual() : page;
    if (!QFileInfo::exists(manual)) {
        ShowMessageText(text::ManualMissing.Str().arg(QDir::toNativeSeparators(manual)),
                        Buttons::Ok, Icon::Warning);
        return;
    }
    // The first test is needed because calling an empty std::function throws. A viewer that
    // returns false leaves the manual to the desktop.
    if (ManualViewer() && ManualViewer()(manual))
        return;
    DesktopLinks::Open(QUrl::fromLocalFile(manual));
}

void FindInManual()
{
    const QString manual = ProgramFolder::Manual();
    // ShowManual finds the same file missing and gives the warning, so no search dialog opens.
    if (!QFileInfo::exists(manual)) {
        ShowManual();
        return;
    }
    HilfeSuchenDialog dialog(QFileInfo(manual).absolutePath(), CMainFrame::Instance());
    // An empty choice must stop here: ShowManual would take it as a request for the contents.
    if (dialog.exec() == QDialog::Accepted && !dialog.Chosen().isEmpty())
        ShowManual(dialog.Chosen());
}

} // namespace

void SetManualViewer(std::function<bool(const QString& manual)> viewer)
{
    // Replaces the viewer set before; an empty function leaves the manual to the desktop again.
    ManualViewer() = std::move(viewer);
}

void InstallWindowCommands(CommandTable& commands, CMainFrame& frame)
{
    QMdiArea& area = frame.WindowArea();
    // Minimised windows count too.
    const auto hasWindows = [&area] { return !area.subWindowList().isEmpty(); };
    // The active window comes into sight among windows the area scrolls to.
    const auto showActive = [&frame, &area] {
        if (QMdiSubWindow* active = area.activeSubWindow())
            frame.ScrollIntoView(*active);
    };
    commands.Add(command::Cascade, {.run =
                                        [&area, showActive] {
                                            Cascade(area);
                                            // Scrolling comes after the arranging, since it needs
                                            // the window's new position.
                                            showActive();
                                        },
                                    .enabled = hasWindows});
    // Holds showActive by value, because the handlers run after this function has returned and its
    // locals are gone.
    const auto tile = [&area, showActive](Tiling tiling) {
        Tile(area, tiling);
        showActive();
    };
    commands.Add(command::TileHorizontally,
                 {.run = [tile] { tile(Tiling::Rows); }, .enabled = hasWindows});
    commands.Add(command::TileVertically,
                 {.run = [tile] { tile(Tiling::Columns); }, .enabled = hasWindows});
    commands.Add(command::ArrangeIcons,
                 {.run = [&area] { ArrangeMinimised(area); }, .enabled = hasWindows});
    commands.Add(command::CloseWindow,
                 {.run =
                      [&frame] {
                          if (Document* active = frame.ActiveDocument())
                              active->CloseFile(true);
                      },
                  .enabled = [&frame] { return frame.ActiveDocument() != nullptr; }});
    commands.Add(command::CloseAll,
                 {.run = [] { Documents::CloseAll(); },
                  .enabled =
                      [] {
                          // Documents of other kinds alone leave the command disabled.
                          return !Documents::OfKind(DocumentKind::Address).empty() ||
                                 !Documents::OfKind(DocumentKind::Picture).empty();
                      }});
    for (int n = 0; n < 9; ++n) {
        // The nine ids follow each other from WindowFirst: n = 3 registers WindowFirst.id + 3 and
        // activates index 3. An empty checked function makes the router set the entry as not
        // checkable.
        commands.Add(command::WindowFirst.id + n,
                     {.run = [&frame, n] { frame.ActivateWindowByIndex(n); },
                      // Only the first, the active window, carries a mark; the others
                      // show no empty box either.
                      .checked = n == 0 ? std::function<bool()>([] { return true; }) : nullptr,
                      .whileBusy = false});
    }
    commands.Add(command::WindowChooser, {.run = [&frame] {
                     FensterWahlDialog dialog(frame.ListedTitles(), &frame);
                     // The chosen index is passed on as it is, so ListedTitles must list the
                     // windows in the order that ActivateWindowByIndex counts them.
                     if (dialog.exec() == QDialog::Accepted)
                         frame.ActivateWindowByIndex(dialog.Chosen());
                 }});
    commands.Add(command::ToolBar,
                 {.run =
                      [&frame] {
                          // The kind is taken once, so that the bar switched and the setting
                          // written belong together.
                          const DocumentKind kind = ActiveBarKind(frame);
                          if (QToolBar* bar = BarOf(frame, kind)) {
                              const bool shown = !bar->isVisible();
                              bar->setVisible(shown);
                              Settings().SetValue(u"ToolBars", frame.ToolBarShownName(kind),
                                                  shown ? 1 : 0);
                          }
                      },
                  .checked =
                      [&frame] {
                          const QToolBar* bar = BarOf(frame, ActiveBarKind(frame));
                          return bar && bar->isVisible();
                      },
                  .whileBusy = true});
    // Unlike the tool bar's, this state is not written to the settings here.
    commands.Add(
        command::StatusBar,
        {.run = [&frame] { frame.statusBar()->setVisible(!frame.statusBar()->isVisible()); },
         .checked = [&frame] { return frame.statusBar()->isVisible(); },
         .whileBusy = true});
    commands.Add(command::HelpContents, {.run = [] { ShowManual(); }, .whileBusy = true});
    commands.Add(command::HelpFind, {.run = FindInManual});
}
