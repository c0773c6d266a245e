// The window of an address file inside the main frame: the form in a scrolling area and the
// side bars that follow the current record. Every user keeps the bars of each file where they
// were left; bars floating beside the window come and go with it. Closing goes through the
// document.
#pragma once

#include <QMainWindow>
#include <QPointer>

#include <optional>
#include <vector>

class FensterDoc;
class FensterView;
class QDockWidget;
class QMdiSubWindow;
class QScrollArea;
class QStackedWidget;
class QTableView;

class FensterRahmen : public QMainWindow
{
    Q_OBJECT

public:
    FensterRahmen(FensterDoc& document, FensterView* view);

    // Puts a side bar at the right border; the bars share it in the order they come. The bar
    // needs an object name, under which its place is kept.
    void AddSideBar(QDockWidget* bar);
    // Shows a hidden bar or hides a shown one, as its menu entry does. A bar put away for want of
    // room is shown: one the user asks for in a narrow window stays, the form giving way to it.
    void ToggleSideBar(QDockWidget* bar);
    // Whether the user wants the bar shown, also while it is put away for want of room: it comes
    // back with the room, and is kept so for the next start.
    bool IsSideBarWanted(const QDockWidget* bar) const;
    // The bar's menu entry's check mark: the bar is shown, and no run goes over the records. A
    // bar put away for want of room is not checked, so that choosing it shows it.
    bool IsSideBarShown(const QDockWidget* bar) const;

    // Once the window is in the window area: the user's bar layout for this file is restored and
    // the window follows activation from now on.
    void AttachToWindowArea();

    // A minimised window is shown again before a command works on its record.
    void RestoreIfMinimised();

    // While a run goes over the records the window takes no input, yet stays the active one:
    // the focus waits on the window's own frame (a disabled window would hand it, and with it
    // the activation, to another file's window), and comes back where it was afterwards.
    void HoldDuringRun(bool hold);

    // Puts a widget (the table view) in place of the form; null gives the form back. The widget
    // stays its owner's.
    void ShowInPlaceOfForm(QWidget* widget);

    // The settings section of the layout: the user's name followed by the file's path.
    QString LayoutSection() const;

    // As low as the window may be made: the bars at the right border keep each its title and
    // the least of its content that is of use (a list's headings and a row, two lines of a
    // text), so that a window made lower, or cascaded, leaves the window area
    // to scroll rather than the bars to shrink to their titles. A maximised window, which the
    // area cannot scroll to, keeps the bars from the top that fit and closes the others up to
    // their titles. As narrow as the form may be: the bars give way to it (see FitBarsToRoom).
    QSize minimumSizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct SideBar
    {
        QPointer<QDockWidget> bar;
        bool shown = false; // whether the user wants it shown
        bool kept = false;  // asked for in a window too narrow for it: never put away
        int chosen = 0;     // when it was asked for so, later choices counting higher
    };
    void OnAreaActivated(QMdiSubWindow* window);
    // A bar floated out by its button opens beside the window, inside the screen; where the
    // screen leaves no room beside it, inside the window area over the least of the form: at the
    // window's right edge, not over the form's labels and the start of its first fields.
    void PlaceFloatedBar(QDockWidget& bar);
    void SaveLayout();
    void LoadLayout();
    std::vector<QDockWidget*> DockedBars() const;
    QString BarShares() const;
    // With widths false the bars take the room beside the form, and only their heights follow
    // the shares.
    void ApplyBarShares(const QString& stored, bool widths);
    // The bars' heights from the shares; false when they name other bars than those docked.
    bool ApplyBarHeights(const QString& stored);
    // The heights the window opened with, or the user's own since.
    void RestoreBarHeights();
    // RestoreBarHeights once the window is laid out.
    void RestoreBarHeightsLater();
    // A bar's list got rows or lost them: the bars share the height anew where it changes what
    // the list first gets.
    void ShareAgainForRows(QTableView& list);
    int ScalePercent() const;
    void ApplyFirstWidth();
    void ApplyFirstHeights();
    void TakeBarsShare();
    // The width the form keeps before the bars beside it: its labels and the first field beside
    // each (cascaded, a readable start of it), next to its scroll bar.
    int FormLeastWidth() const;
    // The bars' width for the width wanted: no wider than the form leaves them, no narrower than
    // their titles.
    int BarsWidthFor(int wanted, const std::vector<QDockWidget*>& bars) const;
    // The width the form needs to show whole, beside its scroll bar.
    int FormWholeWidth() const;
    // Whether the form keeps its whole width before the bars beside it: in a cascaded window, or
    // one the user made smaller than the area; a tiled one keeps its labels and the start of its
    // fields, and so does a maximised one or one of about the area's size. The table shown in
    // place of the form keeps its columns whole the same way.
    bool FormKeptWhole() const;
    // The width the form keeps before the bars: whole or its labels and first fields.
    int FormKeptWidth() const;
    // Of the bars, those from the top that find their titles and the least use of their content
    // in the window's height, where they find the room for their titles beside the whole form;
    // none otherwise.
    std::vector<QDockWidget*> BarsFittingBesideForm(std::vector<QDockWidget*> bars,
                                                    int separator) const;
    // Of the bars, those from the top that find their titles and the least use of their content
    // in the window's height, a list's with the room of the sideways scroll bar it may come to
    // need as another record fills it.
    std::vector<QDockWidget*> BarsFittingInHeight(std::vector<QDockWidget*> bars,
                                                  int separator) const;
    // The height the form keeps, tiled one above the other: its first row of fields under its
    // card tabs, above its scroll bar where it has one; it scrolls to the field with the focus.
    int FormLeastHeight() const;
    // Whether the window shares the area's height, tiled one above the other or in rows.
    bool HeightShared() const;
    // Whether the window keeps to the height of its place: sharing the area's height, or
    // cascaded, also while it comes back to its cascaded place from maximised or minimised.
    bool HeightLimited() const;
    // A window too narrow for the form and the bars' titles beside it, or tiled one above the
    // other and too low for the titles, closes its bars up; they open again where they were once
    // the window has room enough.
    void FitBarsToRoom();
    // Called as the window's state changes, `old` being the state before.
    void KeepBarsWidthAcrossMaximising(Qt::WindowStates old);
    void FitFormToBars();
    // Bars the user asked for in a window too narrow for them take what the form's labels and
    // first fields leave beside them, down to their titles, rather than the width the layout
    // gives them, which would leave the form its labels alone.
    void LeaveFormItsFields();
    void GiveFormItsScrollBar();
    // Tiled one above the other, or in a window of its own, the form shows whole beside the bars,
    // which keep the user's share only as far as it leaves the form that room, and give way down
    // to their titles (tiled, and their headings); the form scrolls sideways only beside bars
    // that narrow, which a window of its own puts away unless the user asked for them there.
    void GiveFormItsWholeWidth();
    void FitBarsToHeight();
    // Tiled one above the other, the bars the user asked for in a window too low for all of
    // them: the one asked for last shows its title and the least use of its content, and so do
    // those before it from the latest while the window holds them; the others are put away and
    // come back with the room. Bars shown only for the room beside the form go first.
    void KeepChosenBarsInHeight();
    // A window the user makes narrower, the bars asked for in a window too narrow for them: the
    // bars of one column go or stay together, as one of them alone gives no width; the columns
    // asked for earlier go first, until the form shows whole beside the titles of those left; the
    // column of the bar asked for last stays at its titles' width only where the form's labels
    // and the start of its fields find room beside it. Those put away lose their check mark and
    // come back with the room.
    // True where it put bars away.
    bool KeepChosenBarsInWidth();
    // The docked bars the user asked for in a window too narrow or too low for them.
    std::vector<QDockWidget*> KeptBars() const;
    // Whether bars the user asked for in a window too narrow for them stand at their titles'
    // width, the form needing the rest.
    bool ChosenBarsNarrowed(const std::vector<QDockWidget*>& docked) const;
    // The width a window needs for the form's labels and the readable start of its first fields
    // beside the bars the user asked for in a window too narrow for them, at their titles' width;
    // none without such bars.
    int KeptBarsLeastWidth() const;
    // The height the bars need for their titles and the least use of each content, stacked, a
    // list's with the room of its sideways scroll bar, shown or not.
    int StackedLeast(const std::vector<QDockWidget*>& bars) const;
    // The height the stacked bars need for their titles and the least use of each content.
    int BarsLeastHeight() const;
    void FocusFirstChild();
    void ShowFocusedField();

    FensterDoc& m_document;
    QDockWidget* m_lastBar = nullptr;
    std::vector<SideBar> m_bars;
    int m_choices = 0; // the bars asked for in a window too small for them, counted
    std::vector<QPointer<QDockWidget>> m_folded; // bars closed up for want of room
    int m_formLeast = 0; // the form's labels and a readable start of its first fields
    QPointer<QMdiSubWindow> m_window;
    QStackedWidget* m_central;
    QScrollArea* m_formArea;
    QSize m_clientSize;
    bool m_active = false;
    bool m_widthsPending = false;  // the layout's widths apply once the window is laid out
    QPointer<QWidget> m_heldFocus; // where the focus was when a run began
    // The bars' share of the window's width, taken at m_shareWidth, which a resized window
    // keeps; held while the window lays out a share it was given, until the user drags again.
    int m_barsShare = 0;
    int m_shareWidth = 0;
    int m_takenWidth = 0; // the window's width when the share was taken: a narrower one gives
                          // the form its labels and first fields before the bars their share
    bool m_shareHeld = false;
    // The window's width and its bars' before it was maximised: restored to that width, the bars
    // get their width back, which a share of the maximised window's would not give them.
    int m_normalWidth = 0;
    int m_normalBarsWidth = 0;
    int m_barsLeast = 0;      // the bars' least height last told to the window area
    bool m_maximised = false; // whether the window was maximised when it was told
    bool m_heightShared = false;
    bool m_cascaded = false; // standing as "Überlappend" left it
    bool m_heightLimited = false;
    // Moved or resized by the user from its cascaded place: the window keeps to its height, its
    // bars giving way, rather than growing below the window area.
    bool m_leftCascade = false;
    int m_cascadedWidth = 0;  // the width the window had in its cascaded place
    bool m_restoring = false; // coming back from maximised to the size it had before
    // The bars' heights as shares, which they get back when the window's height changes: those
    // the layout opened with or the user dragged since; empty gives them their first heights.
    QString m_heights;
    bool m_heightsPending = false;
    // The bars' shares at a press on the window's own parts, which may be on a separator.
    std::optional<QString> m_pressed;
};
