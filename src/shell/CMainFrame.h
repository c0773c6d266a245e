// The program's one main window: the window area with the open documents, the menu bar and tool
// bar of the active window's kind, the status bar, the window list, and what happens when the
// user closes the program or the desktop session ends.
#pragma once

#include "shell/Document.h"

#include <QFontMetrics>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QToolBar;
class ReminderTimer;
class StatusPanes;

class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    CMainFrame();
    ~CMainFrame() override;

    // The frame of this run; every window of the program may reach it.
    static CMainFrame* Instance();

    // Shows the document's window in the window area and makes it active.
    QMdiSubWindow* AddWindow(Document& document);
    void RemoveWindow(Document& document);
    // Brings the document's window to the front, restoring it when minimised.
    void Activate(Document& document);
    // The document of the active window; null when none is open.
    Document* ActiveDocument() const;

    StatusPanes& Status() const { return *m_status; }
    ReminderTimer& Reminder() const { return *m_reminder; }
    QMdiArea& WindowArea() const { return *m_area; }
    // Scrolls the window area so that the window is in sight, as far as it fits.
    void ScrollIntoView(QMdiSubWindow& window);

    // Rebuilds menu bar and tool bar for the active window's kind (after a feature changed them).
    void RefreshMenus();

    // Restores the placement stored for the user, or maximises; then shows the window.
    void ShowWithStoredPlacement();
    // Runs the job once the window has been painted for the first time (at once when it has),
    // so that what may wait does not hold up the first sight of the program.
    void AfterFirstPaint(std::function<void()> job);

    // The desktop session ends: closes every window and writes the settings, but not the open
    // files, tool bars or placement; false when the session must not end now.
    bool QueryEndSession() { return QueryClose(true); }

    // What closing needs of the application: write its settings. Set by the start-up.
    std::function<void()> saveSettings;

    // The settings name of the shown flag of a kind's tool bar ("Haupt" for the standard bar).
    static QString ToolBarShownName(DocumentKind kind);
    // A kind's tool bar, or its first row: the tools that find no room wait behind its extension
    // arrow. Null for a kind without tools or whose bar was not shown yet.
    QToolBar* ToolBarOf(DocumentKind kind) const;
    // The rows of a kind's tool bar that hold tools: the bar, and the rows or columns a
    // designer's bar goes on in where the screen has no room for it. Empty while ToolBarOf is
    // null.
    std::vector<QToolBar*> ToolBarRows(DocumentKind kind) const;

    // A window's own tool bar, like the program's, names the button under the pointer only once
    // the pointer has moved after the window came up.
    void WatchToolBar(QToolBar& bar);

    // A numbered entry of the window list or of the last files: "&1 " and the name, an "&" in it
    // shown as itself, a name wider than the given width shortened in its middle so that its
    // file name stays readable.
    static QString NumberedEntry(int number, const QString& name, const QFontMetrics& metrics,
                                 int width);

    // The windows of the window area that are shown, in its order (the active one first).
    QList<QMdiSubWindow*> VisibleWindows() const;
    // A window of the program that stands beside the window area (the lookup, its map): the
    // window list names it after the area's windows for as long as it is shown.
    void ListWindow(QWidget& window);
    // The entries of the window list and of the chooser: the area's windows, then those beside.
    QList<QWidget*> ListedWindows() const;
    // Their titles as the list shows them: windows of one title are told apart by ":1", ":2",
    // each keeping its number for as long as it is open.
    QStringList ListedTitles() const;
    void ActivateWindowByIndex(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the close sequence; false when the program is to go on.
    bool QueryClose(bool sessionEnds);
    void StoreOpenFiles();
    void StoreToolBars();
    void StorePlacement();
    // Puts what the run stored and could not write yet on the disk (the settings keep it for the
    // run); where that fails the user is told, and makes room and tries again or ends the program
    // without it.
    void WriteStoredSettings();
    // Tells the user when his settings file is there and could not be read.
    void TellSettingsNotRead();
    void UpdateWindowList();
    // The widest a numbered entry's name may be.
    int EntryWidth() const;
    void UpdateRecentFiles();
    void ShowToolBarOf(DocumentKind kind);
    // Lets the windows that filled the window area at the given size fill it at its present one.
    void FollowWindowArea(const QSize& before);
    // Gives the windows what the window area shows, clear of the scroll bars the others need.
    void FillWindowArea(const std::vector<QMdiSubWindow*>& windows);
    void WatchFirstPaint();
    void RunAfterPaintJobs();
    QToolBar* ToolBarFor(DocumentKind kind);
    void OnWindowActivated(QMdiSubWindow* window);
    // Gives a window that the window system made anew (as Qt does when the first web page comes
    // into a shown window) the state it had before: maximised stays maximised.
    void KeepStateOfNewWindow();
    // Notes when a window came, for the numbers of windows of one title.
    void MarkOpened(QWidget& window) const;
    // Gives the area's windows of one title their numbers in their title bars.
    void ShowWindowNumbers();

    QMdiArea* m_area;
    StatusPanes* m_status;
    ReminderTimer* m_reminder;
    std::map<QMdiSubWindow*, Document*> m_documents;
    std::vector<QPointer<QWidget>> m_beside; // windows beside the area, in the order they came
    std::map<DocumentKind, QToolBar*> m_toolBars;
    DocumentKind m_menuKind = DocumentKind::Address;
    Document* m_statusOwner = nullptr; // the window whose texts the status bar shows
    bool m_closing = false;
    mutable quint64 m_opened = 0; // windows opened so far
    bool m_painted = false;
    bool m_changingBars = false; // the window area follows the bars once, when all have changed
    QSize m_filled;              // the size last given to the windows that fill the window area
    int m_frameWidth = 0;        // the main window's width as the window area last changed
    // Where the pointer rested as the active window or its tool bar came up.
    std::optional<QPoint> m_restingPointer;
    std::vector<std::function<void()>> m_afterPaint;
};
