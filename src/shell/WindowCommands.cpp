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
#include "shell/commands/CommandRouter.h"
#include "shell/commands/CommandTable.h"
#include "shell/help/HilfeSuchenDialog.h"
#include "shell/menus/Menus.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace {

// Lays the normal windows out in rows (one above the other) or in columns (side by side).
void Tile(QMdiArea& area, bool rows)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList()) {
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    }
    if (windows.isEmpty())
        return;
    QRect free = area.viewport()->rect();
    const int count = int(windows.size());
    const int share = (rows ? free.height() : free.width()) / count;
    const auto along = [rows](const QSize& size) { return rows ? size.height() : size.width(); };
    // A window keeps the least size at which its controls stand apart, and the area scrolls to
    // the windows that then reach beyond it: they leave its scroll bar room beside them.
    const bool beyond = std::any_of(windows.begin(), windows.end(), [&](const QMdiSubWindow* sub) {
        return along(sub->minimumSizeHint()) > share;
    });
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    if (beyond && rows && !area.verticalScrollBar()->isVisible())
        free.setWidth(free.width() - bar);
    if (beyond && !rows && !area.horizontalScrollBar()->isVisible())
        free.setHeight(free.height() - bar);
    int at = 0;
    for (QMdiSubWindow* sub : windows) {
        if (sub->isMaximized())
            sub->showNormal();
        const QSize least = sub->minimumSizeHint();
        const int length = std::max(share, along(least));
        if (rows)
            sub->setGeometry(0, at, std::max(free.width(), least.width()), length);
        else
            sub->setGeometry(at, 0, length, std::max(free.height(), least.height()));
        at += length;
    }
}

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

QToolBar* BarOf(const CMainFrame& frame, DocumentKind kind)
{
    return frame.findChild<QToolBar*>(QStringLiteral("ToolBar%1").arg(int(kind)));
}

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
    if (ManualViewer() && ManualViewer()(manual))
        return;
    DesktopLinks::Open(QUrl::fromLocalFile(manual));
}

void FindInManual()
{
    const QString manual = ProgramFolder::Manual();
    if (!QFileInfo::exists(manual)) {
        ShowManual();
        return;
    }
    HilfeSuchenDialog dialog(QFileInfo(manual).absolutePath(), CMainFrame::Instance());
    if (dialog.exec() == QDialog::Accepted && !dialog.Chosen().isEmpty())
        ShowManual(dialog.Chosen());
}

} // namespace

void SetManualViewer(std::function<bool(const QString& manual)> viewer)
{
    ManualViewer() = std::move(viewer);
}

void InstallWindowCommands(CommandTable& commands, CMainFrame& frame)
{
    QMdiArea& area = frame.WindowArea();
    const auto hasWindows = [&area] { return !area.subWindowList().isEmpty(); };
    commands.Add(command::Cascade, {.run = [&area] { Cascade(area); }, .enabled = hasWindows});
    commands.Add(command::TileHorizontally,
                 {.run = [&area] { Tile(area, true); }, .enabled = hasWindows});
    commands.Add(command::TileVertically,
                 {.run = [&area] { Tile(area, false); }, .enabled = hasWindows});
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
                          return !Documents::OfKind(DocumentKind::Address).empty() ||
                                 !Documents::OfKind(DocumentKind::Picture).empty();
                      }});
    for (int n = 0; n < 9; ++n) {
        commands.Add(command::WindowFirst.id + n,
                     {.run = [&frame, n] { frame.ActivateWindowByIndex(n); },
                      // Only the first, the active window, carries a mark; the others
                      // show no empty box either.
                      .checked = n == 0 ? std::function<bool()>([] { return true; }) : nullptr,
                      .whileBusy = false});
    }
    commands.Add(command::WindowChooser, {.run = [&frame] {
                     FensterWahlDialog dialog(frame.ListedTitles(), &frame);
                     if (dialog.exec() == QDialog::Accepted)
                         frame.ActivateWindowByIndex(dialog.Chosen());
                 }});
    commands.Add(command::ToolBar,
                 {.run =
                      [&frame] {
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
    commands.Add(
        command::StatusBar,
        {.run = [&frame] { frame.statusBar()->setVisible(!frame.statusBar()->isVisible()); },
         .checked = [&frame] { return frame.statusBar()->isVisible(); },
         .whileBusy = true});
    commands.Add(command::HelpContents, {.run = [] { ShowManual(); }, .whileBusy = true});
    commands.Add(command::HelpFind, {.run = FindInManual});
}
