#include "addresswindow/FensterRahmen.h"

#include "addresswindow/FensterDoc.h"
#include "addresswindow/FensterView.h"
#include "foundation/Messages.h"
#include "foundation/progress/BusyState.h"
#include "platform/Settings.h"
#include "shell/CMainFrame.h"
#include "shell/Cascade.h"
#include "shell/Session.h"
#include "shell/Tiling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

constexpr QStringView kLayoutName = u"Leisten";
// The bars' sizes as shares of the window, which the layout itself holds in pixels: a layout
// left at one scale or window size opens in the same proportions at another.
constexpr QStringView kSharesName = u"LeistenAnteile";
constexpr int kShareUnit = 10000;
// On a bar's list: the rows it was last given room for, none for an empty list.
constexpr char kRowsShared[] = "rowsShared";
// The scale the shares were taken at, in percent. The form needs as many of the program's points
// at one scale as at another while the window holds more or fewer: a layout of another scale
// gives the bars the room beside the form, as a file opened the first time does.
constexpr QStringView kScaleName = u"LeistenMassstab";
// Whether the heights among the shares are the user's, dragged in this window or one before it:
// only those are kept when a list gets rows or loses them. Heights the window gave its bars
// itself follow the rows of the record shown, also in the next run.
constexpr QStringView kOwnHeightsName = u"LeistenHoehenEigene";
// Which bars the user wants shown, "name:1" or "name:0" with "@" between them: kept from a window
// of any size, also while its bars are put away for want of room, which the layout itself
// would hold as closed.
constexpr QStringView kWantedName = u"LeistenGewuenscht";
// A layout is kept only from a window of about the size of the free area, so that one taken in
// a small or cascaded window never replaces it.
constexpr int kLayoutTolerance = 100;
// The characters of a form's first field that a narrow window keeps in view: a name or a street
// such as "Gartenstraße" reads whole.
constexpr int kReadableCharacters = 12;
// The characters of a short entry of a bar's list, which its column shows whole where it can.
constexpr int kShortEntry = 16;

// The least height of a bar's content that is still of use: a list's headings and one whole row,
// above its sideways scroll bar where its columns need one, or two lines of a list without
// headings or of a text.
int UsableLeast(const QWidget& content)
{
    const auto* list = qobject_cast<const QTableView*>(&content);
    if (!list || list->horizontalHeader()->isHidden())
        return 2 * content.fontMetrics().height();
    // The scroll bar stands in a box of the list's own, which is what comes and goes.
    const QScrollBar* sideways = list->horizontalScrollBar();
    return std::max(2 * content.fontMetrics().height(),
                    list->horizontalHeader()->sizeHint().height() +
                        list->verticalHeader()->defaultSectionSize() + 2 * list->frameWidth() +
                        (sideways->isVisibleTo(list) ? sideways->sizeHint().height() : 0));
}

// The room a list with headings keeps for a sideways scroll bar it does not show: a window keeps
// its least height as one comes, and gives the room meanwhile to the lists that have rows.
int SidewaysRoom(const QWidget& content)
{
    const auto* list = qobject_cast<const QTableView*>(&content);
    if (!list || list->horizontalHeader()->isHidden() ||
        list->horizontalScrollBar()->isVisibleTo(list))
        return 0;
    return list->horizontalScrollBar()->sizeHint().height();
}

int TitlesWidth(const std::vector<QDockWidget*>& bars)
{
    // Each bar's title with its buttons beside it, as wide as the widest of them.
    int widest = 0;
    for (QDockWidget* bar : bars) {
        const int margin =
            bar->style()->pixelMetric(QStyle::PM_DockWidgetTitleMargin, nullptr, bar);
        int width = bar->fontMetrics().horizontalAdvance(bar->windowTitle()) + 4 * margin +
                    bar->fontMetrics().averageCharWidth();
        for (QAbstractButton* button :
             bar->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!button->isHidden())
                width += button->sizeHint().width() + margin;
        }
        widest = qMax(widest, width);
    }
    return widest;
}

// The bars stacked at the right border closed up to their titles, one under the other. A bar's
// least height holds what its content needs at least, as the layout counts it: the content's
// own least height, or where it has none its hint, up to its greatest height. A bar put away has
// no least height of its content set, and its title is not taken for the height of its list.
int TitlesHeight(const std::vector<QDockWidget*>& bars, int separator)
{
    int height = 0;
    for (QDockWidget* bar : bars) {
        const QWidget* content = bar->widget();
        const int least = !content                       ? 0
                          : content->minimumHeight() > 0 ? content->minimumHeight()
                                                         : content->minimumSizeHint().height();
        height += bar->minimumSizeHint().height() -
                  (content ? std::min(std::max(least, 0), content->maximumHeight()) : 0);
    }
    return bars.empty() ? 0 : height + separator * int(bars.size() - 1);
}

// The columns of a bar's list side by side, beside its vertical scroll bar, each as wide as its
// heading or the given number of characters; no list gives nothing.
int ColumnsWidth(const QDockWidget& bar, int characters)
{
    const auto* list = qobject_cast<const QTableView*>(bar.widget());
    const QHeaderView* header = list ? list->horizontalHeader() : nullptr;
    if (!header || header->isHidden())
        return 0;
    int width = 2 * list->frameWidth() +
                list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int entry = characters * list->fontMetrics().averageCharWidth() +
                      2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    for (int column = 0; column < header->count(); ++column)
        width +=
            header->isSectionHidden(column) ? 0 : std::max(header->sectionSizeHint(column), entry);
    return width;
}

// The rows a bar's list first gets: with headings its rows, up to three; without headings two.
int FirstRows(const QTableView& list)
{
    if (list.horizontalHeader()->isHidden())
        return 2;
    return std::clamp(list.model() ? list.model()->rowCount() : 0, 1, 3);
}

// The rows a bar's list gets room for until the user sizes the bars: none while it is empty.
int RowsGiven(const QTableView& list)
{
    return list.model() && list.model()->rowCount() > 0 ? FirstRows(list) : 0;
}

int HeadingsWidth(const std::vector<QDockWidget*>& bars)
{
    // Each column as wide as its heading or a short entry (a name, a telephone number):
    // narrower, a list of several columns cuts its cells to nothing.
    int widest = 0;
    for (QDockWidget* bar : bars) {
        const auto* list = qobject_cast<const QTableView*>(bar->widget());
        if (list && list->horizontalHeader()->count() >= 2)
            widest = qMax(widest, ColumnsWidth(*bar, kShortEntry));
    }
    return widest;
}

} // namespace

FensterRahmen::FensterRahmen(FensterDoc& document, FensterView* view)
    : m_document(document)
    , m_central(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("FensterRahmen"));
    m_formArea = new QScrollArea(m_central);
    m_formArea->setWidget(view);
    m_formArea->setWidgetResizable(true);
    m_formArea->setFrameShape(QFrame::NoFrame);
    m_formArea->setBackgroundRole(QPalette::Window);
    m_central->addWidget(m_formArea);
    setCentralWidget(m_central);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks);
    // After the scroll area's own scrolling to a focused control, which knows nothing of labels;
    // also when the focus stays where it was as a card or a record is shown, and when the form's
    // room changes, as it does while the window first lays out its bars.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_formArea->widget() && m_formArea->widget()->isAncestorOf(now))
            QTimer::singleShot(0, this, &FensterRahmen::ShowFocusedField);
    });
    connect(view, &FensterView::FirstFieldFocused, this,
            [this] { QTimer::singleShot(0, this, &FensterRahmen::ShowFocusedField); });
    m_formArea->viewport()->installEventFilter(this);
}

void FensterRahmen::ShowFocusedField()
{
    const auto* view = qobject_cast<const FensterView*>(m_formArea->widget());
    const QRect area = view ? view->FocusedFieldArea() : QRect();
    if (area.isEmpty())
        return;
    // A field that fits with its label from the form's left or top edge leaves the edge, with the
    // labels and the card tabs, in view; so does a larger one that starts in the first half of
    // the room. Another shows whole where it fits, or else its start.
    const auto bring = [](QScrollBar* bar, int from, int to, int room) {
        if (to < room || (to - from >= room && from < room / 2))
            bar->setValue(0);
        else if (to - from < room)
            bar->setValue(std::clamp(bar->value(), to - room + 1, from));
        else
            bar->setValue(from);
    };
    bring(m_formArea->horizontalScrollBar(), area.left(), area.right(),
          m_formArea->viewport()->width());
    bring(m_formArea->verticalScrollBar(), area.top(), area.bottom(),
          m_formArea->viewport()->height());
}

void FensterRahmen::ShowInPlaceOfForm(QWidget* widget)
{
    // The form and the table change places inside the one central widget: a main window left
    // for a moment without one gives the whole width to the bars, and with a restored layout
    // they would keep it once the form is back.
    QWidget* shown = m_central->currentWidget();
    if (widget == shown || (!widget && shown == m_formArea))
        return;
    if (widget) {
        m_central->addWidget(widget);
        m_central->setCurrentWidget(widget);
        widget->show();
    } else {
        m_central->setCurrentWidget(m_formArea);
    }
    // The widget that leaves stays its owner's, as it was before it was shown here.
    if (shown != m_formArea) {
        m_central->removeWidget(shown);
        shown->hide();
        shown->setParent(nullptr);
    }
    // The table needs less of the width than the form's labels and fields.
    FitBarsToRoom();
    // Nor the same height: tiled one above the other, the window keeps the table's headings and
    // a whole row, or the form's first row.
    if (HeightShared()) {
        updateGeometry();
        FollowLeastSize(*m_window);
    }
}

void FensterRahmen::AddSideBar(QDockWidget* bar)
{
    if (m_lastBar)
        splitDockWidget(m_lastBar, bar, Qt::Vertical);
    else
        addDockWidget(Qt::RightDockWidgetArea, bar);
    m_lastBar = bar;
    // On a small screen the bars share little height: a bar's list or text may shrink to two
    // lines rather than reach under the title of the bar below it.
    if (QWidget* content = bar->widget())
        content->setMinimumHeight(UsableLeast(*content));
    // A list whose columns come to need a sideways scroll bar needs its height too.
    if (auto* list = qobject_cast<QTableView*>(bar->widget())) {
        list->horizontalScrollBar()->installEventFilter(this);
        // Moving to another record fills the lists anew: the room goes to those with rows.
        if (QAbstractItemModel* model = list->model()) {
            const auto rowsChanged = [this, list = QPointer<QTableView>(list)] {
                if (list)
                    ShareAgainForRows(*list);
            };
            connect(model, &QAbstractItemModel::modelReset, this, rowsChanged);
            connect(model, &QAbstractItemModel::rowsInserted, this, rowsChanged);
            connect(model, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
            list->setProperty(kRowsShared, RowsGiven(*list));
        }
    }
    m_bars.push_back({bar, !bar->isHidden()});
    // Floated out by its button, the bar would stay where it stood docked, over the bar that
    // takes its room; dragged out, it goes where the user drops it.
    connect(bar, &QDockWidget::topLevelChanged, this, [this, bar](bool floating) {
        if (floating && m_active && !m_widthsPending &&
            QApplication::mouseButtons() == Qt::NoButton)
            QTimer::singleShot(0, this, [this, bar = QPointer<QDockWidget>(bar)] {
                if (bar)
                    PlaceFloatedBar(*bar);
            });
    });
    // A bar the user closes stays closed, also when the window comes back to the front.
    bar->installEventFilter(this);
}

void FensterRahmen::PlaceFloatedBar(QDockWidget& bar)
{
    if (!bar.isFloating() || !bar.isVisible())
        return;
    const QScreen* screen = this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QRect window(mapToGlobal(QPoint(0, 0)), size());
    const QSize size = bar.frameGeometry().size();
    // The program's own area, inside which a bar that finds no room beside the window stays.
    QRect area = room;
    if (const QMdiArea* windows = m_window ? m_window->mdiArea() : nullptr) {
        const QRect shown(windows->viewport()->mapToGlobal(QPoint(0, 0)),
                          windows->viewport()->size());
        area = room.isValid() ? shown.intersected(room) : shown;
    }
    const auto inside = [](QRect tried, const QRect& within) {
        if (within.isValid()) {
            tried.moveRight(std::min(tried.right(), within.right()));
            tried.moveLeft(std::max(tried.left(), within.left()));
            tried.moveBottom(std::min(tried.bottom(), within.bottom()));
            tried.moveTop(std::max(tried.top(), within.top()));
        }
        return tried;
    };
    const int top = bar.frameGeometry().top();
    QRect place;
    // Beside the window, on the side with room for it on the screen.
    if (!room.isValid() || window.right() + size.width() <= room.right()) {
        place = inside(QRect(QPoint(window.right() + 1, top), size), room);
    } else if (window.left() - size.width() >= room.left()) {
        place = inside(QRect(QPoint(window.left() - size.width(), top), size), room);
    } else {
        // Where neither side has room: inside the window area, over no other bar and none of
        // the form's labels where the area leaves room beside them, and over the least of its
        // fields: over the form's empty part, the windows behind, or the form's edge.
        const QRect form(m_formArea->viewport()->mapToGlobal(QPoint(0, 0)),
                         m_formArea->viewport()->size());
        const auto* view = qobject_cast<const FensterView*>(m_formArea->widget());
        const QPoint shift = view ? view->mapToGlobal(QPoint(0, 0)) : QPoint();
        const QRegion fields =
            view ? view->ShownContent(false).translated(shift).intersected(form) : QRegion();
        QRegion kept =
            view ? view->ShownContent(true).translated(shift).intersected(form) : QRegion();
        std::vector<int> lefts{window.right() + 1 - size.width(), window.left() - size.width(),
                               area.left(), form.left()};
        std::vector<int> tops{top, window.top(), window.bottom() + 1 - size.height()};
        for (const QRect& field : fields) {
            lefts.push_back(field.right() + 1);
            tops.push_back(field.bottom() + 1);
        }
        for (QDockWidget* other : DockedBars()) {
            if (other == &bar)
                continue;
            const QRect own(other->mapToGlobal(QPoint(0, 0)), other->size());
            kept += own;
            lefts.push_back(own.left() - size.width());
        }
        const auto covered = [](const QRect& tried, const QRegion& region) {
            qint64 both = 0;
            for (const QRect& part : region.intersected(tried))
                both += qint64(part.width()) * part.height();
            return both;
        };
        // The form's empty part counts a little, so that the bar leaves the form in sight where
        // the windows behind have room for it.
        // Wider than the form's room beside the other bars, the bar may also open as narrow as
        // that room, where at its own width it would cover one of them.
        std::vector<QSize> sizes{size};
        const int narrower =
            std::max(form.width(), bar.minimumSizeHint().width() + size.width() - bar.width());
        if (narrower < size.width())
            sizes.emplace_back(narrower, size.height());
        qint64 least = -1;
        for (const QSize& measure : sizes) {
            for (const int y : tops) {
                for (const int x : lefts) {
                    const QRect tried = inside(QRect(QPoint(x, y), measure), area);
                    const qint64 cost = covered(tried, QRegion(form)) +
                                        16 * covered(tried, fields) + 256 * covered(tried, kept);
                    if (least < 0 || cost < least) {
                        least = cost;
                        place = tried;
                    }
                }
            }
        }
    }
    if (place.size() != size)
        bar.resize(bar.width() - size.width() + place.width(), bar.height());
    bar.move(place.topLeft());
}

void FensterRahmen::ToggleSideBar(QDockWidget* bar)
{
    // A bar shown in place of one put away would take that one's height: once laid out, the bars
    // share the height anew, as they first did or as the user gave it.
    const auto shareAgain = qScopeGuard([this] {
        if (m_window && !m_window->isMinimized() && !m_widthsPending &&
            (m_heights.isEmpty() || !m_folded.empty()))
            RestoreBarHeightsLater();
    });
    for (SideBar& side : m_bars) {
        if (side.bar == bar) {
            // A bar closed up for want of room opens when the user asks for it, and stays
            // through maximising and restoring; so does one shown while others are put away.
            side.kept = !bar->isVisible() && !m_folded.empty();
            if (side.kept)
                side.chosen = ++m_choices;
            std::erase(m_folded, side.bar);
            side.shown = !bar->isVisible();
            bar->setVisible(side.shown);
            KeepChosenBarsInHeight();
            FitBarsToHeight();
        }
    }
    FitFormToBars();
    LeaveFormItsFields();
    // Once the bar is laid out, at the width the layout first gives it.
    QTimer::singleShot(0, this, &FensterRahmen::LeaveFormItsFields);
    // Tiled, a window too low or too narrow for the bar asked for gets its height or width from
    // the tiling, and gives it back once the bar is closed again; a cascaded one keeps to its
    // place, and the area scrolls where even that bar finds no room there.
    if (m_window && TiledAs(*m_window) != Tiling::None) {
        updateGeometry();
        FollowLeastSize(*m_window);
    } else if (HeightLimited()) {
        updateGeometry();
    }
}

int FensterRahmen::StackedLeast(const std::vector<QDockWidget*>& bars) const
{
    int least = 0;
    int count = 0;
    for (QDockWidget* bar : bars) {
        if (bar && bar->widget()) {
            least +=
                TitlesHeight({bar}, 0) + UsableLeast(*bar->widget()) + SidewaysRoom(*bar->widget());
            ++count;
        }
    }
    return count == 0
               ? 0
               : least + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this) *
                             count;
}

void FensterRahmen::KeepChosenBarsInHeight()
{
    if (!HeightLimited() || !m_window || m_window->isMaximized() || m_window->isMinimized())
        return;
    std::vector<QDockWidget*> docked = DockedBars();
    const auto isDocked = [&docked](const QDockWidget* bar) {
        return std::find(docked.begin(), docked.end(), bar) != docked.end();
    };
    std::vector<SideBar*> chosen;
    for (SideBar& side : m_bars) {
        if (side.bar && side.kept && isDocked(side.bar))
            chosen.push_back(&side);
    }
    if (chosen.empty() || StackedLeast(docked) <= height())
        return;
    // The order in which bars go: those shown for the room from the bottom up, then those asked
    // for from the earliest; the one asked for last stays.
    std::stable_sort(chosen.begin(), chosen.end(), [](const SideBar* one, const SideBar* other) {
        return one->chosen < other->chosen;
    });
    std::vector<QDockWidget*> going;
    for (QDockWidget* bar : docked) {
        if (std::none_of(chosen.begin(), chosen.end(),
                         [bar](const SideBar* side) { return side->bar == bar; }))
            going.push_back(bar);
    }
    std::stable_sort(
        going.begin(), going.end(),
        [](const QDockWidget* one, const QDockWidget* other) { return one->y() > other->y(); });
    for (auto at = chosen.begin(); at + 1 < chosen.end(); ++at)
        going.push_back((*at)->bar);
    for (QDockWidget* bar : going) {
        if (StackedLeast(docked) <= height())
            break;
        std::erase(docked, bar);
        for (SideBar& side : m_bars) {
            if (side.bar == bar)
                side.kept = false;
        }
        m_folded.emplace_back(bar);
        bar->hide();
    }
}

void FensterRahmen::LeaveFormItsFields()
{
    const std::vector<QDockWidget*> docked = DockedBars();
    if (!m_window || m_window->isMinimized() || m_widthsPending || docked.empty() ||
        m_central->currentWidget() != m_formArea ||
        std::none_of(m_bars.begin(), m_bars.end(), [&docked](const SideBar& side) {
            return side.kept && std::find(docked.begin(), docked.end(), side.bar) != docked.end();
        }))
        return;
    const int now = docked.front()->width();
    const int wanted = BarsWidthFor(now, docked);
    if (wanted >= now)
        return;
    // The share stays the user's: the bars get it back where the window has the room for it.
    const bool held = std::exchange(m_shareHeld, true);
    resizeDocks({docked.front()}, {wanted}, Qt::Horizontal);
    m_shareHeld = held;
}

bool FensterRahmen::KeepChosenBarsInWidth()
{
    if (!m_window || m_window->isMaximized() || m_window->isMinimized() ||
        KeepsCascadedPlace(*m_window) || TiledAs(*m_window) != Tiling::None || HeightShared())
        return false;
    const std::vector<QDockWidget*> docked = DockedBars();
    std::vector<SideBar*> chosen;
    for (SideBar& side : m_bars) {
        if (side.bar && side.kept &&
            std::find(docked.begin(), docked.end(), side.bar) != docked.end())
            chosen.push_back(&side);
    }
    if (chosen.empty())
        return false;
    std::stable_sort(chosen.begin(), chosen.end(), [](const SideBar* one, const SideBar* other) {
        return one->chosen < other->chosen;
    });
    // The bars stacked in one column share its width: one of them put away gives the form none
    // while the others stay, so a column's bars go or stay together; only the height puts away a
    // bar among others. The columns go in the order of their latest choice.
    std::vector<std::vector<SideBar*>> columns;
    for (auto at = chosen.rbegin(); at != chosen.rend(); ++at) {
        const QRect place = (*at)->bar->geometry();
        const auto column =
            std::find_if(columns.begin(), columns.end(), [&place](const auto& bars) {
                const QRect other = bars.front()->bar->geometry();
                return place.left() <= other.right() && other.left() <= place.right();
            });
        if (column != columns.end())
            column->push_back(*at);
        else
            columns.push_back({*at});
    }
    std::reverse(columns.begin(), columns.end());
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const auto need = [separator](auto from, auto to) {
        int width = 0;
        for (auto column = from; column != to; ++column) {
            std::vector<QDockWidget*> bars;
            for (const SideBar* side : *column)
                bars.push_back(side->bar);
            width += TitlesWidth(bars) + separator;
        }
        return width;
    };
    bool gone = false;
    const auto putAway = [this, &gone](const std::vector<SideBar*>& column) {
        for (SideBar* side : column) {
            side->kept = false;
            m_folded.emplace_back(side->bar);
            side->bar->hide();
        }
        gone = true;
    };
    for (auto at = columns.begin(); at + 1 < columns.end(); ++at) {
        if (width() - FormKeptWidth() >= need(at, columns.end()))
            return gone;
        putAway(*at);
    }
    // Beside the table, the last column stays only while the table shows all its columns, as
    // the other bars do: it has no labels of its own to keep in view.
    const bool form = m_central->currentWidget() == m_formArea;
    const int least = !form ? FormWholeWidth() : m_formLeast > 0 ? m_formLeast : FormLeastWidth();
    if (width() - least < need(columns.end() - 1, columns.end()))
        putAway(columns.back());
    return gone;
}

bool FensterRahmen::IsSideBarWanted(const QDockWidget* bar) const
{
    for (const SideBar& side : m_bars) {
        if (side.bar == bar)
            return side.bar->isVisible() ||
                   (side.shown &&
                    std::find(m_folded.begin(), m_folded.end(), bar) != m_folded.end());
    }
    return bar && bar->isVisible();
}

bool FensterRahmen::IsSideBarShown(const QDockWidget* bar) const
{
    return bar && bar->isVisible() && !BusyState::Instance().IsBusy();
}

void FensterRahmen::FitFormToBars()
{
    // Bars the user opens in a window too narrow for them beside the form's labels keep their
    // titles and buttons inside the window: the form gives up its labels' width for as long.
    const std::vector<QDockWidget*> docked = DockedBars();
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int room = docked.empty() ? m_formLeast : width() - TitlesWidth(docked) - separator;
    m_formArea->setMinimumWidth(std::clamp(room, 0, m_formLeast));
}

bool FensterRahmen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        // Tiled one above the other, or no longer: the window's least height and its bars follow.
        if (event->type() == QEvent::DynamicPropertyChange && HeightShared() != m_heightShared) {
            m_heightShared = HeightShared();
            updateGeometry();
            FitBarsToRoom();
            FitBarsToHeight();
        }
        // Cascaded, or moved or resized since: the room the form keeps before the bars follows.
        if (event->type() == QEvent::DynamicPropertyChange &&
            StandsCascaded(*m_window) != m_cascaded) {
            m_cascaded = StandsCascaded(*m_window);
            m_leftCascade =
                !m_cascaded && !KeepsCascadedPlace(*m_window) && TiledAs(*m_window) == Tiling::None;
            if (m_cascaded)
                m_cascadedWidth = m_window->width();
            FitBarsToRoom();
        }
        // Cascaded, the window keeps to its place's height, as a tiled one does; maximised or
        // minimised it does not, and restored to its place it does again as it comes back, so
        // that its least height leaves it that place.
        if ((event->type() == QEvent::DynamicPropertyChange ||
             event->type() == QEvent::WindowStateChange) &&
            HeightLimited() != m_heightLimited) {
            m_heightLimited = HeightLimited();
            updateGeometry();
        }
        if (event->type() == QEvent::WindowStateChange)
            KeepBarsWidthAcrossMaximising(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == m_formArea->viewport()) {
        if (event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, &FensterRahmen::ShowFocusedField);
        return QMainWindow::eventFilter(watched, event);
    }
    if (qobject_cast<QScrollBar*>(watched)) {
        // The list's first share holds its sideways scroll bar while it shows one.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            QTimer::singleShot(0, this, &FensterRahmen::FitBarsToHeight);
            if (m_window && !m_window->isMinimized() && !m_widthsPending)
                RestoreBarHeightsLater();
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // The bars' width, as the user drags it or the layout gives it, at the window's width.
    if (event->type() == QEvent::Resize && !m_shareHeld && m_shareWidth > 0 &&
        m_shareWidth == width())
        TakeBarsShare();
    // What the user shows or closes while the window is in front is what the user wants.
    const bool closed = event->type() == QEvent::Close;
    if (closed || (event->type() == QEvent::Show && m_active)) {
        for (SideBar& side : m_bars) {
            if (side.bar == watched) {
                side.shown = !closed;
                side.kept = side.kept && !closed;
            }
        }
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        QTimer::singleShot(0, this, &FensterRahmen::FitBarsToHeight);
    return QMainWindow::eventFilter(watched, event);
}

QString FensterRahmen::LayoutSection() const
{
    return Session::Current().UserName() + m_document.Path();
}

void FensterRahmen::AttachToWindowArea()
{
    CMainFrame* main = CMainFrame::Instance();
    m_window = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!main || !m_window)
        return;
    m_clientSize = main->WindowArea().viewport()->size();
    // A narrow window, tiled beside others, keeps the labels in front of the form's fields
    // whole beside its scroll bar, and of the first field beside each as much as reads a name or
    // a street; the form scrolls to what lies further right.
    if (const auto* view = qobject_cast<const FensterView*>(m_formArea->widget())) {
        if (const int labels = view->LeadingLabelsWidth(); labels > 0)
            m_formLeast = view->LeadingFieldsWidth(kReadableCharacters) +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_formArea) +
                          2 * m_formArea->frameWidth();
        m_formArea->setMinimumWidth(m_formLeast);
    }
    // A bar shown beside the form keeps its title whole; a window too narrow for that closes its
    // bars up instead.
    for (const SideBar& side : m_bars) {
        if (side.bar)
            side.bar->setMinimumWidth(TitlesWidth({side.bar}));
    }
    LoadLayout();
    m_window->installEventFilter(this);
    // Maximised or restored, the window may keep its size while its room changes. Its content
    // is hidden while the state changes and learns its new height without a change of size: the
    // bars get their heights anew, as the user or the first opening gave them, rather than in
    // the proportions a tiling left them in.
    connect(m_window, &QMdiSubWindow::windowStateChanged, this, [this] {
        QTimer::singleShot(0, this, [this] {
            FitBarsToHeight();
            if (m_window && !m_window->isMinimized() && !m_widthsPending)
                RestoreBarHeights();
        });
    });
    // The window area has just made this window the active one.
    m_active = true;
    connect(&main->WindowArea(), &QMdiArea::subWindowActivated, this,
            &FensterRahmen::OnAreaActivated);
}

void FensterRahmen::KeepBarsWidthAcrossMaximising(Qt::WindowStates old)
{
    // The window has its new state and still its old size.
    const bool maximised = m_window->isMaximized();
    if (maximised && !(old & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        const std::vector<QDockWidget*> docked = DockedBars();
        m_normalWidth = docked.empty() ? 0 : width();
        m_normalBarsWidth = m_normalWidth > 0 ? docked.front()->width() : 0;
        return;
    }
    if (maximised || !(old & Qt::WindowMaximized) || m_window->isMinimized() || m_normalWidth <= 0)
        return;
    // Once the window has its size again; the bars chosen in it stay as they were.
    m_restoring = true;
    QTimer::singleShot(0, this, [this, width = m_normalWidth, bars = m_normalBarsWidth] {
        m_restoring = false;
        const std::vector<QDockWidget*> docked = DockedBars();
        if (!m_window || m_window->isMaximized() || this->width() != width || docked.empty())
            return;
        resizeDocks({docked.front()}, {bars}, Qt::Horizontal);
    });
    m_normalWidth = 0;
}

void FensterRahmen::RestoreIfMinimised()
{
    if (m_window && m_window->isMinimized())
        m_window->showNormal();
}

void FensterRahmen::HoldDuringRun(bool hold)
{
    if (hold == !isEnabled())
        return;
    QWidget* waiting = m_window ? static_cast<QWidget*>(m_window.data()) : this;
    if (hold) {
        // A main window that is not active yet (the question that closed a designer has only
        // just gone) has no control with the keys; the one it will give them to is held.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !isAncestorOf(focus))
            focus = window()->focusWidget();
        m_heldFocus = focus && isAncestorOf(focus) ? focus : nullptr;
        // The window's frame stays enabled and keeps the focus inside this window, also when a
        // dialog of the run closes and the main window gives the focus back to its last holder.
        if (waiting != this) {
            waiting->setFocusPolicy(Qt::StrongFocus);
            waiting->setFocus(Qt::OtherFocusReason);
        }
        setEnabled(false);
        return;
    }
    setEnabled(true);
    QWidget* back = m_heldFocus;
    m_heldFocus = nullptr;
    if (back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::OtherFocusReason);
    else if (QApplication::focusWidget() == waiting || !QApplication::focusWidget())
        FocusFirstChild();
}

void FensterRahmen::FocusFirstChild()
{
    // The first control of the form or the table, in the order Tab walks them; the scroll area
    // the form's fields stand in is no control of its own.
    const auto takes = [this](QWidget* widget) {
        return m_central->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) &&
               widget->isVisible() && widget->isEnabled();
    };
    for (QWidget* next = m_central->nextInFocusChain(); next && next != m_central;
         next = next->nextInFocusChain()) {
        if (!takes(next))
            continue;
        if (qobject_cast<QScrollArea*>(next)) {
            QWidget* inner = next->nextInFocusChain();
            while (inner && inner != next && next->isAncestorOf(inner) && !takes(inner))
                inner = inner->nextInFocusChain();
            if (inner && inner != next && next->isAncestorOf(inner))
                continue;
        }
        next->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_central->setFocus(Qt::OtherFocusReason);
}

std::vector<QDockWidget*> FensterRahmen::DockedBars() const
{
    std::vector<QDockWidget*> docked;
    for (const SideBar& side : m_bars) {
        if (side.bar && !side.bar->isHidden() && !side.bar->isFloating() &&
            dockWidgetArea(side.bar) == Qt::RightDockWidgetArea)
            docked.push_back(side.bar);
    }
    return docked;
}

QString FensterRahmen::BarShares() const
{
    // The width of the bars and then each bar's name and height, "@" between them.
    const std::vector<QDockWidget*> docked = DockedBars();
    if (docked.empty() || width() <= 0 || height() <= 0)
        return {};
    QStringList shares{
        QString::number(qRound(docked.front()->width() * double(kShareUnit) / width()))};
    for (QDockWidget* bar : docked) {
        shares += bar->objectName() + u':' +
                  QString::number(qRound(bar->height() * double(kShareUnit) / height()));
    }
    return shares.join(u'@');
}

void FensterRahmen::ApplyBarShares(const QString& stored, bool widths)
{
    const QStringList shares = stored.split(u'@');
    bool ok = false;
    const int barsWidth = shares.value(0).toInt(&ok);
    const std::vector<QDockWidget*> docked = DockedBars();
    if (!ok || barsWidth <= 0 || barsWidth >= kShareUnit || docked.empty())
        return;
    // A share taken at a smaller scale leaves the bars too narrow for their titles at a larger
    // one: they keep the width their titles need, up to half the window.
    const int titles = qMin(TitlesWidth(docked), width() / 2);
    ApplyBarHeights(stored);
    if (widths)
        resizeDocks({docked.front()},
                    {qMax(qRound(barsWidth * double(width()) / kShareUnit), titles)},
                    Qt::Horizontal);
    else
        ApplyFirstWidth();
}

bool FensterRahmen::ApplyBarHeights(const QString& stored)
{
    const QStringList shares = stored.split(u'@');
    const std::vector<QDockWidget*> docked = DockedBars();
    QList<QDockWidget*> bars;
    QList<int> heights;
    bool namesPutAway = false;
    for (qsizetype at = 1; at < shares.size(); ++at) {
        const qsizetype colon = shares[at].lastIndexOf(u':');
        bool ok = false;
        const int share = shares[at].mid(colon + 1).toInt(&ok);
        const QString name = shares[at].left(colon);
        namesPutAway = namesPutAway || std::any_of(m_folded.begin(), m_folded.end(),
                                                   [&name](const QPointer<QDockWidget>& bar) {
                                                       return bar && bar->objectName() == name;
                                                   });
        for (QDockWidget* bar : docked) {
            if (ok && colon > 0 && share > 0 && bar->objectName() == name) {
                bars += bar;
                heights += qMax(1, qRound(share * double(height()) / kShareUnit));
            }
        }
    }
    // Only a layout whose bars are all known, and that names no bar put away for want of room,
    // shares their height anew: the share of a bar put away would go to the others in their
    // proportions, an empty list taking its part while the contacts show a row and a half.
    if (docked.empty() || bars.size() != qsizetype(docked.size()) || namesPutAway)
        return false;
    resizeDocks(bars, heights, Qt::Vertical);
    return true;
}

void FensterRahmen::RestoreBarHeights()
{
    if (m_heights.isEmpty() || !ApplyBarHeights(m_heights))
        ApplyFirstHeights();
}

void FensterRahmen::ShareAgainForRows(QTableView& list)
{
    // The first heights follow the rows each list holds, up to three, or none; heights the user
    // gave the bars stay.
    const int rows = RowsGiven(list);
    if (list.property(kRowsShared).toInt() == rows)
        return;
    list.setProperty(kRowsShared, rows);
    if (m_window && !m_window->isMinimized() && !m_widthsPending && m_heights.isEmpty())
        RestoreBarHeightsLater();
}

void FensterRahmen::RestoreBarHeightsLater()
{
    // Once the window and its bars are laid out anew.
    if (std::exchange(m_heightsPending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_heightsPending = false;
        RestoreBarHeights();
    });
}

void FensterRahmen::ApplyFirstWidth()
{
    // The form shows whole and the bars take the room it leaves beside it, so that their lists
    // show what the mask gives them rather than a strip of grey between them and the form. A
    // window too narrow for both keeps the bars as wide as the headings of their lists where the
    // form's labels and first fields leave room, else as wide as their titles, and the form
    // scrolls; a small form leaves the window at least a third of its width.
    const std::vector<QDockWidget*> docked = DockedBars();
    const QWidget* form = m_formArea->widget();
    if (docked.empty() || !form || width() <= 0)
        return;
    int formWidth = form->sizeHint().width();
    if (form->sizeHint().height() > m_central->height())
        formWidth += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_formArea);
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int beside = qMin(width() - formWidth - separator, 2 * width() / 3);
    resizeDocks({docked.front()}, {BarsWidthFor(qMax(beside, HeadingsWidth(docked)), docked)},
                Qt::Horizontal);
}

int FensterRahmen::FormLeastWidth() const
{
    const auto* view = qobject_cast<const FensterView*>(m_formArea->widget());
    if (!view || m_central->currentWidget() != m_formArea)
        return m_central->minimumSizeHint().width();
    // Cascaded, the front window keeps its bars beside the labels and a readable start of the
    // first fields, as a window cascaded at a smaller scale keeps them beside the whole fields;
    // the form scrolls to the rest.
    const int fields =
        m_cascaded ? view->LeadingFieldsWidth(kReadableCharacters) : view->LeadingFieldsWidth();
    return std::min(fields, m_formArea->widget()->sizeHint().width()) +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_formArea) +
           2 * m_formArea->frameWidth();
}

int FensterRahmen::FormWholeWidth() const
{
    const QWidget* form = m_formArea->widget();
    // The table shows whole with all its columns; the bars take no room it would scroll for.
    if (const auto* table = m_central->currentWidget()->findChild<const QTableView*>();
        table && m_central->currentWidget() != m_formArea)
        return std::max(m_central->minimumSizeHint().width(),
                        table->verticalHeader()->width() + table->horizontalHeader()->length() +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table) +
                            2 * table->frameWidth());
    if (!form || m_central->currentWidget() != m_formArea)
        return m_central->minimumSizeHint().width();
    return form->sizeHint().width() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_formArea) +
           2 * m_formArea->frameWidth();
}

std::vector<QDockWidget*> FensterRahmen::BarsFittingBesideForm(std::vector<QDockWidget*> bars,
                                                               int separator) const
{
    std::vector<QDockWidget*> fitting = BarsFittingInHeight(std::move(bars), separator);
    if (fitting.empty() || width() - FormWholeWidth() - separator < TitlesWidth(fitting))
        return {};
    return fitting;
}

std::vector<QDockWidget*> FensterRahmen::BarsFittingInHeight(std::vector<QDockWidget*> bars,
                                                             int separator) const
{
    std::stable_sort(
        bars.begin(), bars.end(),
        [](const QDockWidget* one, const QDockWidget* other) { return one->y() < other->y(); });
    std::vector<QDockWidget*> fitting;
    int high = 0;
    for (QDockWidget* bar : bars) {
        if (!bar->widget())
            continue;
        high += TitlesHeight({bar}, 0) + UsableLeast(*bar->widget()) +
                SidewaysRoom(*bar->widget()) + separator;
        if (high > height())
            break;
        fitting.push_back(bar);
    }
    return fitting;
}

int FensterRahmen::FormLeastHeight() const
{
    const auto* view = qobject_cast<const FensterView*>(m_formArea->widget());
    if (!view || m_central->currentWidget() != m_formArea)
        return m_central->minimumSizeHint().height();
    // Under the row, the form's own scroll bar where the form is wider than the room beside its
    // other scroll bar and the bars the user keeps shown, the others being put away at that
    // height.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_formArea);
    int room = width() - bar - 2 * m_formArea->frameWidth();
    const std::vector<QDockWidget*> docked = DockedBars();
    const bool kept = std::any_of(m_bars.begin(), m_bars.end(), [&docked](const SideBar& side) {
        return side.kept && std::find(docked.begin(), docked.end(), side.bar) != docked.end();
    });
    if (kept)
        room -= docked.front()->width() +
                style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const QSize form = m_formArea->widget()->sizeHint();
    return std::min(view->FirstRowHeight(), form.height()) + (form.width() > room ? bar : 0) +
           2 * m_formArea->frameWidth();
}

bool FensterRahmen::HeightShared() const
{
    return m_window && SharesHeight(*m_window);
}

bool FensterRahmen::HeightLimited() const
{
    return HeightShared() || (m_window && !m_window->isMaximized() && !m_window->isMinimized() &&
                              (KeepsCascadedPlace(*m_window) ||
                               (m_leftCascade && TiledAs(*m_window) == Tiling::None)));
}

int FensterRahmen::BarsWidthFor(int wanted, const std::vector<QDockWidget*>& bars) const
{
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    return std::max(TitlesWidth(bars), std::min(wanted, width() - FormKeptWidth() - separator));
}

bool FensterRahmen::FormKeptWhole() const
{
    if (!m_window || m_window->isMaximized() || m_window->isMinimized() ||
        TiledAs(*m_window) != Tiling::None || HeightShared())
        return false;
    // A window of about the area's size keeps its bars beside the form's labels and first
    // fields, as a maximised one does. The table keeps its columns whole as the form does.
    // A cascaded window keeps the form whole, and so does one moved or resized out of its
    // cascaded place no wider than it stood there: made taller, it gains no width for the bars.
    const QMdiArea* area = m_window->mdiArea();
    return KeepsCascadedPlace(*m_window) ||
           (m_leftCascade && m_window->width() <= m_cascadedWidth) ||
           (area && m_window->width() <= area->viewport()->width() - kLayoutTolerance);
}

int FensterRahmen::FormKeptWidth() const
{
    return FormKeptWhole() ? FormWholeWidth() : FormLeastWidth();
}

void FensterRahmen::FitBarsToRoom()
{
    if (!m_window || m_window->isMinimized() || width() <= 0)
        return;
    std::erase_if(m_folded, [](const QPointer<QDockWidget>& bar) { return !bar; });
    std::vector<QDockWidget*> bars = DockedBars();
    bars.insert(bars.end(), m_folded.begin(), m_folded.end());
    if (bars.empty())
        return;
    // Bars put away or shown again leave the others the heights the layout last had for them:
    // the bar beside them takes or gives up all the difference, an empty keyword list keeping
    // the room of three while the notes show a line. Once laid out, the bars share the height
    // again as the user or the first opening gave it.
    const auto shareAgain = qScopeGuard([this, before = DockedBars()] {
        if (const std::vector<QDockWidget*> now = DockedBars(); !now.empty() && now != before)
            RestoreBarHeightsLater();
    });
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    // One above the other with others, the window shares the area's height with them, and its
    // bars close up by height as they do by width. Bars that would show their titles alone, none
    // of their content, are of no use beside the form they squeeze: they are put away too, and
    // so is each bar that would find no room for the least use of its content under those
    // above it, rather than standing as a bare title row.
    const bool narrow = width() - FormKeptWidth() - separator < TitlesWidth(bars);
    if (narrow || (HeightLimited() && height() < BarsLeastHeight())) {
        // Hidden, not closed: the user still wants them, and the layout keeps their places. A bar
        // the user asked for in the narrow window stays, and the form gives way to it. Too low
        // for them all, a window whose whole form leaves room beside it keeps the bars from the
        // top that find their titles and the least use of their content, and they take that
        // room rather than leaving it empty. Cascaded, the bars from the top that find that in
        // its height stay beside the form's labels and the start of its fields, as they stand.
        const bool cascaded = !narrow && !HeightShared();
        const std::vector<QDockWidget*> fitting = narrow ? std::vector<QDockWidget*>{}
                                                  : cascaded
                                                      ? BarsFittingInHeight(bars, separator)
                                                      : BarsFittingBesideForm(bars, separator);
        const auto fits = [&fitting](const QDockWidget* bar) {
            return std::find(fitting.begin(), fitting.end(), bar) != fitting.end();
        };
        const std::vector<QDockWidget*> docked = DockedBars();
        for (const SideBar& side : m_bars) {
            if (side.bar && !side.kept && !fits(side.bar) &&
                std::find(docked.begin(), docked.end(), side.bar) != docked.end()) {
                m_folded.emplace_back(side.bar);
                side.bar->hide();
            }
        }
        for (QDockWidget* bar : fitting) {
            if (const auto at = std::find(m_folded.begin(), m_folded.end(), bar);
                at != m_folded.end()) {
                m_folded.erase(at);
                bar->show();
            }
        }
        KeepChosenBarsInHeight();
        FitFormToBars();
        LeaveFormItsFields();
        if (fitting.empty() || cascaded) {
            GiveFormItsWholeWidth();
            return;
        }
        resizeDocks({fitting.front()}, {width() - FormWholeWidth() - separator}, Qt::Horizontal);
        // Once laid out, the form's viewport shows it whole, beside its scroll bar.
        QTimer::singleShot(0, this, [this, bar = QPointer<QDockWidget>(fitting.front())] {
            const QWidget* form = m_formArea->widget();
            const int missing =
                form ? form->sizeHint().width() - m_formArea->viewport()->width() : 0;
            if (bar && bar->isVisible() && missing > 0 &&
                bar->width() - missing >= TitlesWidth({bar.data()}))
                resizeDocks({bar.data()}, {bar->width() - missing}, Qt::Horizontal);
        });
        return;
    }
    FitFormToBars();
    if (m_folded.empty()) {
        GiveFormItsWholeWidth();
        return;
    }
    for (const QPointer<QDockWidget>& bar : std::exchange(m_folded, {})) {
        if (bar)
            bar->show();
    }
    if (const std::vector<QDockWidget*> docked = DockedBars(); !docked.empty()) {
        if (m_barsShare > 0) {
            resizeDocks({docked.front()},
                        {BarsWidthFor(m_barsShare * width() / kShareUnit, docked)}, Qt::Horizontal);
        } else {
            // Bars closed up before they had a share get their first width, and keep its share.
            ApplyFirstWidth();
            QTimer::singleShot(0, this, [this] {
                if (m_barsShare <= 0)
                    TakeBarsShare();
            });
        }
    }
    GiveFormItsWholeWidth();
}

void FensterRahmen::GiveFormItsWholeWidth()
{
    const std::vector<QDockWidget*> docked = DockedBars();
    const bool whole = FormKeptWhole();
    // Tiled, the table scrolls beside bars that keep their width.
    if ((!HeightShared() && !whole) || docked.empty() ||
        (m_central->currentWidget() != m_formArea && !whole))
        return;
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int room = width() - FormWholeWidth() - separator;
    const int now = docked.front()->width();
    // Beside others in one above the other, the bars keep their lists' headings; in a window of
    // its own, they give way down to their titles, and are put away where even those leave the
    // form cut.
    const int least =
        whole ? TitlesWidth(docked) : std::max(TitlesWidth(docked), HeadingsWidth(docked));
    const int wanted = std::min(now, std::max(room, least));
    if (wanted == now)
        return;
    // The share stays the user's: the bars get it back where the form leaves room for it.
    const bool held = std::exchange(m_shareHeld, true);
    resizeDocks({docked.front()}, {wanted}, Qt::Horizontal);
    m_shareHeld = held;
}

void FensterRahmen::ApplyFirstHeights()
{
    // Until the user sizes them, each bar first gets its title and a table its rows, up to three,
    // under its headings and above its sideways scroll bar, a list without headings or a text two
    // lines, an empty list no more than its least height, and what is left is shared alike: the
    // contacts show their rows rather than half of the second while empty keywords, documents and
    // appointments take as much. A window too low for that keeps each bar its least height and
    // shares what is left above it in the same proportions: a bar given less than its least height
    // reaches under the title of the bar below it.
    QList<QDockWidget*> bars;
    QList<int> wanted;
    QList<int> least;
    for (QDockWidget* bar : DockedBars()) {
        QWidget* content = bar->widget();
        if (!content)
            continue;
        // The window's layout takes the least height the content has now, which it learns
        // only once laid out anew.
        if (QLayout* own = bar->layout())
            own->activate();
        bar->updateGeometry();
        int inner = 2 * content->fontMetrics().height();
        if (const auto* list = qobject_cast<const QTableView*>(content)) {
            inner = FirstRows(*list) * list->verticalHeader()->defaultSectionSize();
            if (!list->horizontalHeader()->isHidden())
                inner += list->horizontalHeader()->sizeHint().height() +
                         (list->horizontalScrollBar()->isVisibleTo(list)
                              ? list->horizontalScrollBar()->sizeHint().height()
                              : 0);
        }
        if (const auto* framed = qobject_cast<const QFrame*>(content))
            inner += 2 * framed->frameWidth();
        bars += bar;
        least += std::max(bar->minimumHeight(), bar->minimumSizeHint().height());
        const auto* list = qobject_cast<const QTableView*>(content);
        wanted += list && list->model() && list->model()->rowCount() == 0
                      ? least.back()
                      : std::max(least.back(), bar->minimumSizeHint().height() -
                                                   content->minimumHeight() + inner);
    }
    if (bars.isEmpty())
        return;
    if (QLayout* own = layout())
        own->activate();
    const int count = int(bars.size());
    const int room =
        height() -
        style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this) * (count - 1);
    const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
    const int lowest = std::accumulate(least.begin(), least.end(), 0);
    if (room <= 0 || total <= 0)
        return;
    for (qsizetype at = 0; at < wanted.size(); ++at) {
        int& each = wanted[at];
        if (room >= total)
            each += (room - total) / count;
        else if (room <= lowest)
            each = least[at];
        else
            each = least[at] + (each - least[at]) * (room - lowest) / (total - lowest);
    }
    resizeDocks(bars, wanted, Qt::Vertical);
}

void FensterRahmen::LoadLayout()
{
    const Settings settings;
    const QString stored = settings.String(LayoutSection(), kLayoutName);
    if (!stored.isEmpty())
        restoreState(QByteArray::fromBase64(stored.toLatin1()));
    const QStringList wanted = settings.String(LayoutSection(), kWantedName).split(u'@');
    for (SideBar& side : m_bars) {
        if (!side.bar)
            continue;
        for (const QString& entry : wanted) {
            const qsizetype colon = entry.lastIndexOf(u':');
            if (colon > 0 && entry.left(colon) == side.bar->objectName())
                side.bar->setVisible(entry.mid(colon + 1) == u"1");
        }
        side.shown = !side.bar->isHidden();
    }
    // A layout stored before the shares were kept opens as it was stored.
    const QString shares = settings.String(LayoutSection(), kSharesName);
    if (!stored.isEmpty() && shares.isEmpty())
        return;
    // The widths apply to the window as it is laid out, once the restored layout stands.
    if (QLayout* frame = m_window ? m_window->layout() : nullptr)
        frame->activate();
    if (QLayout* own = layout())
        own->activate();
    const int scale = settings.Int(LayoutSection(), kScaleName, 0);
    const bool sameScale = scale <= 0 || scale == ScalePercent();
    m_heights = settings.Int(LayoutSection(), kOwnHeightsName, 0) != 0 ? shares : QString();
    const auto apply = [this, shares, sameScale] {
        if (shares.isEmpty()) {
            ApplyFirstHeights();
            ApplyFirstWidth();
            return;
        }
        ApplyBarShares(shares, sameScale);
        if (m_heights.isEmpty())
            ApplyFirstHeights();
    };
    apply();
    m_widthsPending = true;
    QTimer::singleShot(0, this, [this, apply] {
        m_widthsPending = false;
        apply();
        m_shareHeld = false;
        // A window tiled narrow before its bars had their width closes them up first.
        FitBarsToRoom();
        TakeBarsShare();
    });
}

void FensterRahmen::TakeBarsShare()
{
    const std::vector<QDockWidget*> docked = DockedBars();
    m_shareWidth = width();
    // Bars closed up keep the share they had; so do bars the user asked for in a narrow window
    // while they stand at their titles' width for the form's sake, which is no width of the
    // user's: a wider window gives them their share again, or their first width.
    if (!m_folded.empty() && docked.empty())
        return;
    if (ChosenBarsNarrowed(docked))
        return;
    m_barsShare =
        docked.empty() || width() <= 0 ? 0 : docked.front()->width() * kShareUnit / width();
    m_takenWidth = width();
}

bool FensterRahmen::event(QEvent* event)
{
    // A press on the separator beside the bars begins a width of the user's own.
    if (event->type() == QEvent::MouseButtonPress) {
        m_shareHeld = false;
        m_shareWidth = width();
        m_pressed = BarShares();
    }
    // So does a height of the user's own, which the bars keep when the window's height changes.
    const bool released = event->type() == QEvent::MouseButtonRelease && m_pressed;
    const bool handled = QMainWindow::event(event);
    if (released) {
        if (const QString now = BarShares(); now != *m_pressed)
            m_heights = now;
        m_pressed.reset();
    }
    return handled;
}

std::vector<QDockWidget*> FensterRahmen::KeptBars() const
{
    const std::vector<QDockWidget*> docked = DockedBars();
    std::vector<QDockWidget*> kept;
    for (const SideBar& side : m_bars) {
        if (side.bar && side.kept &&
            std::find(docked.begin(), docked.end(), side.bar) != docked.end())
            kept.push_back(side.bar);
    }
    return kept;
}

bool FensterRahmen::ChosenBarsNarrowed(const std::vector<QDockWidget*>& docked) const
{
    if (docked.empty() || m_central->currentWidget() != m_formArea || KeptBars().empty())
        return false;
    const int separator = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    const int titles = TitlesWidth(docked);
    return docked.front()->width() <= titles && width() - FormKeptWidth() - separator <= titles;
}

int FensterRahmen::KeptBarsLeastWidth() const
{
    // Only the form's labels and the readable start of its first fields count: the bars beside
    // them take the rest, down to their titles. They stand one under the other, the widest title
    // among them being what they need; the bars shown only for the room are put away at that
    // width.
    const std::vector<QDockWidget*> kept = KeptBars();
    if (kept.empty() || m_formLeast <= 0 || m_central->currentWidget() != m_formArea)
        return 0;
    return m_formLeast + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this) +
           TitlesWidth(kept);
}

int FensterRahmen::BarsLeastHeight() const
{
    // Bars closed up for want of width count too: the window stays as high when they open. So
    // does a list's sideways scroll bar as it comes.
    std::vector<QDockWidget*> bars = DockedBars();
    bars.insert(bars.end(), m_folded.begin(), m_folded.end());
    int least = 0;
    int count = 0;
    for (QDockWidget* bar : bars) {
        if (const QWidget* content = bar ? bar->widget() : nullptr) {
            least += TitlesHeight({bar}, 0) + UsableLeast(*content) + SidewaysRoom(*content);
            ++count;
        }
    }
    return count == 0
               ? 0
               : least + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this) *
                             count;
}

QSize FensterRahmen::minimumSizeHint() const
{
    // A maximised window has the window area's height, which cannot scroll to it: its bars
    // close up instead.
    QSize own = QMainWindow::minimumSizeHint();
    own.setWidth(std::max(m_central->minimumSizeHint().width(), m_formArea->minimumWidth()));
    if (m_window && m_window->isMaximized())
        return own;
    // Tiled, a window whose form would keep no readable start of its fields beside the bars the
    // user asked for, at their titles' width, gets that width from the tiling, and the area
    // scrolls or the windows stand in more rows, as a low window gets its height.
    if (m_window && TiledAs(*m_window) != Tiling::None)
        own.setWidth(std::max(own.width(), KeptBarsLeastWidth()));
    // Tiled one above the other, the window keeps a row of the form's fields; its bars
    // close up to their titles, or are put away for the while, where they find no room.
    // The bar the user asked for last keeps its title and the least use of its content. So does
    // a cascaded window, which keeps to its place.
    if (HeightLimited()) {
        const SideBar* last = nullptr;
        const std::vector<QDockWidget*> docked = DockedBars();
        for (const SideBar& side : m_bars) {
            if (side.bar && side.kept && (!last || side.chosen > last->chosen) &&
                std::find(docked.begin(), docked.end(), side.bar) != docked.end())
                last = &side;
        }
        return {own.width(),
                std::max(FormLeastHeight(), last ? StackedLeast({last->bar.data()}) : 0)};
    }
    return {own.width(), std::max(own.height(), m_barsLeast)};
}

void FensterRahmen::FitBarsToHeight()
{
    // The window area learns how low the window may be made.
    const bool maximised = m_window && m_window->isMaximized();
    if (const int least = BarsLeastHeight(); least != m_barsLeast || maximised != m_maximised) {
        m_barsLeast = least;
        m_maximised = maximised;
        updateGeometry();
    }
    // A maximised window is as high as the window area, whatever its least height.
    int high = height();
    if (maximised && m_window->parentWidget())
        high = m_window->parentWidget()->height() - (m_window->height() - height());
    // The bars stacked at the right border share the window's height, each with its title and
    // the least use of its content. A window lower than that, maximised in a low main window,
    // which the window area cannot scroll, keeps the bars from the top that fit whole, and the
    // bars below them close up to their titles rather than every list and text giving up lines
    // down to a sliver or reaching under the title of the bar below it.
    std::vector<QDockWidget*> stacked = DockedBars();
    std::stable_sort(
        stacked.begin(), stacked.end(),
        [](const QDockWidget* one, const QDockWidget* other) { return one->y() < other->y(); });
    std::erase_if(stacked, [](const QDockWidget* bar) { return !bar->widget(); });
    for (const SideBar& side : m_bars) {
        // A bar floated, closed or moved elsewhere opens again.
        if (side.bar && side.bar->widget() &&
            std::find(stacked.begin(), stacked.end(), side.bar) == stacked.end())
            side.bar->widget()->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    if (stacked.empty() || high <= 0)
        return;
    int room = high - style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this) *
                          int(stacked.size());
    for (QDockWidget* bar : stacked)
        room -= bar->minimumSizeHint().height() - bar->widget()->minimumHeight();
    bool closing = false;
    for (QDockWidget* bar : stacked) {
        QWidget* content = bar->widget();
        const int least = UsableLeast(*content);
        closing = closing || least > room;
        room -= least;
        const int lowest = closing ? 0 : least;
        const int highest = closing ? 0 : QWIDGETSIZE_MAX;
        if (content->minimumHeight() != lowest)
            content->setMinimumHeight(lowest);
        if (content->maximumHeight() != highest)
            content->setMaximumHeight(highest);
    }
    if (maximised && height() > high)
        QTimer::singleShot(0, m_window, [window = m_window] {
            if (window && window->isMaximized() && window->parentWidget())
                window->setGeometry(window->parentWidget()->rect());
        });
}

void FensterRahmen::GiveFormItsScrollBar()
{
    // The form shown whole beside the bars, as they first share the width, scrolls up and down
    // once the window is lower than the form: the bars give way to its scroll bar, down to their
    // headings' width, rather than the form scrolling sideways for that strip. A width the user
    // dragged narrower than that stays.
    const std::vector<QDockWidget*> docked = DockedBars();
    const QWidget* form = m_formArea->widget();
    if (!m_window || m_window->isMinimized() || m_widthsPending || docked.empty() || !form ||
        m_central->currentWidget() != m_formArea || !m_formArea->verticalScrollBar()->isVisible())
        return;
    const int missing = form->width() - m_formArea->viewport()->width();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_formArea);
    const int least = std::max(TitlesWidth(docked), HeadingsWidth(docked));
    if (missing <= 0 || missing > bar || docked.front()->width() - missing < least)
        return;
    // The share stays the user's: the bars get it back where the form needs no scroll bar.
    const bool held = std::exchange(m_shareHeld, true);
    resizeDocks({docked.front()}, {docked.front()->width() - missing}, Qt::Horizontal);
    m_shareHeld = held;
}

void FensterRahmen::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FitBarsToHeight();
    // Once the form's scroll bars follow the new size.
    QTimer::singleShot(0, this, &FensterRahmen::GiveFormItsScrollBar);
    // When room returns after a low window, the bars get it back as they had it at open (or as
    // the user dragged them since), rather than the last bar taking all of it; a window tiled
    // with others takes the same proportions as they do.
    if (m_window && !m_window->isMinimized() && !m_widthsPending &&
        event->oldSize().height() != height() && event->oldSize().height() > 0)
        RestoreBarHeightsLater();
    // A window tiled, restored or maximised keeps the bars' share of its width, rather than
    // the form giving up all it has (or taking all that comes) while the bars stay as wide; the
    // bars give way to the form's labels and first fields, down to their titles, and close up
    // where even those find no room.
    if (m_window && !m_window->isMinimized() && !m_widthsPending && HeightLimited() &&
        event->oldSize().width() == width() && event->oldSize().height() != height())
        FitBarsToRoom();
    if (!m_window || m_window->isMinimized() || m_widthsPending ||
        event->oldSize().width() == width())
        return;
    // Once the window area has told whether the user made the window narrower, or an
    // arrangement did.
    if (event->oldSize().width() > width() && !m_restoring)
        QTimer::singleShot(0, this, [this] {
            if (KeepChosenBarsInWidth())
                FitBarsToRoom();
        });
    FitBarsToRoom();
    // The share is the user's, not what the window's width left the bars.
    m_shareWidth = width();
    m_shareHeld = true;
    const std::vector<QDockWidget*> docked = DockedBars();
    // Tiled one above the other with some bars put away, those that fit take the room beside
    // the whole form, as FitBarsToRoom gave it to them.
    if (docked.empty() || (HeightShared() && !m_folded.empty()))
        return;
    // Bars the user asked for in a narrow window, which never had a width of their own, get
    // their first width where the window grows, as bars closed up before they had a share.
    if (m_barsShare <= 0) {
        if (event->oldSize().width() < width() && !ChosenBarsNarrowed(docked) &&
            docked.front()->width() <= TitlesWidth(docked))
            ApplyFirstWidth();
        return;
    }
    const int wanted = m_barsShare * width() / kShareUnit;
    resizeDocks({docked.front()},
                {width() < m_takenWidth ? BarsWidthFor(wanted, docked)
                                        : qMax(wanted, qMin(TitlesWidth(docked), width() / 2))},
                Qt::Horizontal);
    GiveFormItsWholeWidth();
}

void FensterRahmen::SaveLayout()
{
    if (!m_window)
        return;
    Settings settings;
    // The bars the user shows or closes are the user's in a window of any size.
    QStringList wanted;
    for (const SideBar& side : m_bars) {
        if (side.bar && !side.bar->objectName().isEmpty())
            wanted +=
                side.bar->objectName() + (side.shown ? QStringLiteral(":1") : QStringLiteral(":0"));
    }
    settings.SetValue(LayoutSection(), kWantedName, wanted.join(u'@'));
    // A window left before its widths stand (another file opened at once) keeps nothing else the
    // user did not do; nor one whose bars are closed up for want of room.
    if (m_window->isMinimized() || m_widthsPending || !m_folded.empty())
        return;
    const QSize size = m_window->size();
    if (qAbs(size.width() - m_clientSize.width()) >= kLayoutTolerance ||
        qAbs(size.height() - m_clientSize.height()) >= kLayoutTolerance)
        return;
    settings.SetValue(LayoutSection(), kLayoutName, QString::fromLatin1(saveState().toBase64()));
    settings.SetValue(LayoutSection(), kSharesName, BarShares());
    settings.SetValue(LayoutSection(), kOwnHeightsName, m_heights.isEmpty() ? 0 : 1);
    settings.SetValue(LayoutSection(), kScaleName, ScalePercent());
}

int FensterRahmen::ScalePercent() const
{
    return qRound(devicePixelRatioF() * 100);
}

void FensterRahmen::OnAreaActivated(QMdiSubWindow* window)
{
    const bool active = window == m_window && m_window;
    if (active == m_active)
        return;
    if (m_active)
        SaveLayout();
    m_active = active;
    // Bars floating beside the window belong to it: they are not left over another one.
    for (const SideBar& side : m_bars) {
        if (!side.bar || !side.shown || !side.bar->isFloating())
            continue;
        if (active && side.bar->isHidden())
            side.bar->show();
        else if (!active && side.bar->isVisible())
            side.bar->hide();
    }
}

void FensterRahmen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (BusyState::Instance().IsBusy()) {
        ErrorFeedback(Refusal::NotPossible);
        return;
    }
    m_document.CloseFile(true);
}
