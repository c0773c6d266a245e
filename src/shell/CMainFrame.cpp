#include "shell/CMainFrame.h"

#include "foundation/LApplication.h"
#include "foundation/LString.h"
#include "foundation/Messages.h"
#include "foundation/controls/ToolBarKeys.h"
#include "foundation/controls/ToolBarRows.h"
#include "foundation/controls/combos/LZoomComboBox.h"
#include "foundation/progress/BusyState.h"
#include "platform/DiskSpace.h"
#include "platform/SaveFile.h"
#include "platform/Settings.h"
#include "resources/commands/Application.h"
#include "resources/texts/Application.h"
#include "resources/texts/Common.h"
#include "shell/Cascade.h"
#include "shell/Documents.h"
#include "shell/KeptPlacement.h"
#include "shell/RecentFiles.h"
#include "shell/ReminderTimer.h"
#include "shell/Session.h"
#include "shell/StatusPanes.h"
#include "shell/SteadyFocusSubWindow.h"
#include "shell/Tiling.h"
#include "shell/WindowAreaWidget.h"
#include "shell/commands/CommandRouter.h"
#include "shell/commands/CommandTable.h"
#include "shell/menus/Menus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace {

CMainFrame* g_frame = nullptr;

const QString kToolBars = QStringLiteral("ToolBars");
// On a window narrowed or moved for bars that took the room at a side: its place before, and
// the place it was given.
constexpr char kNarrowedFrom[] = "narrowedForBarsFrom";
constexpr char kNarrowedTo[] = "narrowedForBarsTo";

} // namespace

namespace {

// The tool bar of each window kind: the settings name of its shown flag and its title, which
// names it where the bars are listed and when it floats. The address window and the main menu
// share the standard bar.
struct KindBar
{
    DocumentKind kind;
    const char16_t* shownName;
    const Text& title;
};
const KindBar kKindBars[] = {
    {DocumentKind::None, u"Haupt", text::ToolBarStandard},
    {DocumentKind::Planner, u"Terminplaner", text::ToolBarPlanner},
    {DocumentKind::Lookup, u"Auskunft", text::ToolBarLookup},
    {DocumentKind::TableDesigner, u"TabelleDesigner", text::ToolBarTableDesigner},
    {DocumentKind::MaskDesigner, u"MaskeDesigner", text::ToolBarMaskDesigner},
    {DocumentKind::FormatDesigner, u"VorlageDesigner", text::ToolBarFormatDesigner},
    {DocumentKind::Picture, u"Bildverarbeitung", text::ToolBarPicture},
    {DocumentKind::WordProcessor, u"Textverarbeitung", text::ToolBarWordProcessor},
    // The mail-merge bar has always carried the letter's title; serial e-mail shares its flag.
    {DocumentKind::MailMerge, u"Mehrfachbrief", text::ToolBarLetter},
    {DocumentKind::SerialMail, u"Mehrfachbrief", text::ToolBarSerialMail},
    {DocumentKind::Letter, u"Brief", text::ToolBarLetter},
    {DocumentKind::Internet, u"Internet", text::ToolBarInternet},
};

const KindBar& BarOfKind(DocumentKind kind)
{
    for (const KindBar& bar : kKindBars) {
        if (bar.kind == kind)
            return bar;
    }
    return kKindBars[0];
}

QString ToolBarTitle(DocumentKind kind)
{
    return BarOfKind(kind).title;
}

} // namespace

QString CMainFrame::ToolBarShownName(DocumentKind kind)
{
    return QString::fromUtf16(BarOfKind(kind).shownName);
}

namespace {

// The stored docking side of a bar, in the values that the settings have always held.
int SideValue(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::BottomToolBarArea:
        return 0x408234;
    case Qt::LeftToolBarArea:
        return 0x401434;
    case Qt::RightToolBarArea:
        return 0x404134;
    default:
        return 0x402834;
    }
}

Qt::ToolBarArea SideArea(int value)
{
    if (value & 0x8000)
        return Qt::BottomToolBarArea;
    if (value & 0x1000)
        return Qt::LeftToolBarArea;
    if (value & 0x4000)
        return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}

int SettingsId(DocumentKind kind)
{
    // The serial e-mail bar shares the side of the mail-merge bar.
    return kind == DocumentKind::SerialMail ? int(DocumentKind::MailMerge) : int(kind);
}

} // namespace

CMainFrame::CMainFrame()
    : m_area(new WindowAreaWidget(this))
    , m_status(new StatusPanes(*statusBar()))
    , m_reminder(new ReminderTimer(this))
{
    g_frame = this;
    setWindowTitle(text::ProgramName);
    setWindowIcon(QIcon(QStringLiteral(":/icons/tolvarin.svg")));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_area);
    m_area->installEventFilter(this);
    connect(m_area, &QMdiArea::subWindowActivated, this, &CMainFrame::OnWindowActivated);

    statusBar()->setVisible(Settings().Int(kToolBars, u"Statusbar", 1) != 0);
    CommandRouter::Instance().SetActiveTable([this]() -> const CommandTable* {
        Document* active = ActiveDocument();
        return active ? &active->Commands() : nullptr;
    });
    OnWindowActivated(nullptr);
    // The keys of the program's own windows hold in every window, whatever its menu offers: the
    // lookup and the planner open from the planner, a letter or a designer as from the address
    // window.
    for (const Command& key : {command::Lookup, command::Planner})
        addAction(CommandRouter::Instance().Action(key));
}

CMainFrame::~CMainFrame()
{
    // Windows still open when the frame goes (an ending that did not close them) close without
    // asking while the frame stands; none of them becomes the active one on the way.
    disconnect(m_area, nullptr, this, nullptr);
    for (QMdiSubWindow* window : m_area->subWindowList())
        disconnect(window, nullptr, this, nullptr);
    for (Document* open : std::vector<Document*>(Documents::All())) {
        open->CloseFile(false);
        Documents::Remove(open);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CommandRouter::Instance().SetActiveTable({});
    if (g_frame == this)
        g_frame = nullptr;
}

CMainFrame* CMainFrame::Instance()
{
    return g_frame;
}

QMdiSubWindow* CMainFrame::AddWindow(Document& document)
{
    // Taken into the window, the content forgets the control it gave the focus to.
    QWidget* focus = document.Window()->focusWidget();
    auto* sub = new SteadyFocusSubWindow(m_area->viewport());
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWidget(document.Window());
    m_area->addSubWindow(sub);
    if (focus)
        focus->setFocus();
    // The window's own close entry claims the key of the program's "Schließen" too, and a key
    // that two commands claim does nothing at all: a window that has that command keeps the key
    // for it, which closes the window after its questions about unsaved work.
    if (document.Commands().Find(command::Close.id)) {
        const QKeySequence closeKey(QString::fromLatin1(command::Close.keys));
        for (QAction* action : sub->actions()) {
            if (action->shortcuts().contains(closeKey))
                action->setShortcut({});
        }
    }
    m_documents[sub] = &document;
    MarkOpened(*sub);
    // Windows of one title show their numbers as they come, go and are named anew.
    const auto renumber = [this] {
        QTimer::singleShot(0, this, [this] {
            if (!m_closing)
                ShowWindowNumbers();
        });
    };
    connect(document.Window(), &QWidget::windowTitleChanged, sub, renumber);
    connect(sub, &QObject::destroyed, this, [this, sub, renumber] {
        renumber();
        m_documents.erase(sub);
        if (m_documents.empty())
            OnWindowActivated(nullptr);
    });
    sub->show();
    m_area->setActiveSubWindow(sub);
    OnWindowActivated(sub);
    // A new window takes the whole free area of the main window, measured once the window's own
    // tool bars stand, which may be higher or lower than those before.
    if (layout())
        layout()->activate();
    FillWindowArea({sub});
    renumber();
    return sub;
}

void CMainFrame::RemoveWindow(Document& document)
{
    for (auto it = m_documents.begin(); it != m_documents.end(); ++it) {
        if (it->second == &document) {
            if (m_statusOwner == &document)
                m_statusOwner = nullptr;
            QMdiSubWindow* sub = it->first;
            m_documents.erase(it);
            // A window that goes without being closed leaves no window active, and the next key
            // would reach none: the one used before it takes over, as after closing it.
            if (m_area->currentSubWindow() == sub) {
                const QList<QMdiSubWindow*> used =
                    m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
                for (auto before = used.rbegin(); before != used.rend(); ++before) {
                    if (*before != sub && m_documents.contains(*before)) {
                        m_area->setActiveSubWindow(*before);
                        break;
                    }
                }
            }
            sub->setWidget(nullptr);
            // Its frame goes from the screen at once: it is deleted only once the program is
            // back in its event loop, which a message shown before then (the settings at the
            // end) would leave standing empty.
            sub->hide();
            sub->deleteLater();
            break;
        }
    }
    OnWindowActivated(m_area->currentSubWindow());
}

void CMainFrame::Activate(Document& document)
{
    for (const auto& [sub, owner] : m_documents) {
        if (owner == &document) {
            if (sub->isMinimized())
                sub->showNormal();
            m_area->setActiveSubWindow(sub);
            return;
        }
    }
}

Document* CMainFrame::ActiveDocument() const
{
    const auto it = m_documents.find(m_area->currentSubWindow());
    return it == m_documents.end() ? nullptr : it->second;
}

QList<QMdiSubWindow*> CMainFrame::VisibleWindows() const
{
    QList<QMdiSubWindow*> visible;
    for (QMdiSubWindow* sub : m_area->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        // A window that has closed stays until the current event is done, without its title.
        if (sub->isVisible() && m_documents.contains(sub))
            visible.prepend(sub);
    }
    return visible;
}

void CMainFrame::ListWindow(QWidget& window)
{
    std::erase_if(m_beside, [](const QPointer<QWidget>& listed) { return listed.isNull(); });
    if (std::find(m_beside.begin(), m_beside.end(), &window) == m_beside.end())
        m_beside.emplace_back(&window);
    MarkOpened(window);
}

QList<QWidget*> CMainFrame::ListedWindows() const
{
    QList<QWidget*> listed;
    for (QMdiSubWindow* sub : VisibleWindows())
        listed << sub;
    for (const QPointer<QWidget>& window : m_beside) {
        if (window && window->isVisible())
            listed << window.data();
    }
    return listed;
}

namespace {
const char* const OpenedAt = "tolvarinOpenedAt";
const char* const SameTitleNumber = "tolvarinSameTitleNumber";
} // namespace

void CMainFrame::MarkOpened(QWidget& window) const
{
    if (!window.property(OpenedAt).isValid())
        window.setProperty(OpenedAt, ++m_opened);
}

QStringList CMainFrame::ListedTitles() const
{
    const QList<QWidget*> windows = ListedWindows();
    QStringList titles;
    for (QWidget* window : windows) {
        MarkOpened(*window);
        // An area's window shows its content's title, and the number the list gives it.
        const auto* sub = qobject_cast<QMdiSubWindow*>(window);
        titles << LApplication::ShownTitle(sub && sub->widget() ? *sub->widget() : *window);
    }
    QStringList listed = titles;
    QStringList done;
    for (qsizetype at = 0; at < titles.size(); ++at) {
        const QString& title = titles[at];
        if (done.contains(title) || titles.count(title) < 2)
            continue;
        done << title;
        // Windows of one title keep the number they were given for as long as they are open;
        // one that has none takes the lowest free one, in the order the windows were opened.
        QList<qsizetype> same;
        for (qsizetype other = at; other < titles.size(); ++other) {
            if (titles[other] == title)
                same << other;
        }
        std::ranges::sort(same, {}, [&windows](qsizetype index) {
            return windows[index]->property(OpenedAt).toULongLong();
        });
        QList<int> taken;
        QList<qsizetype> unnumbered;
        for (const qsizetype index : same) {
            const int number = windows[index]->property(SameTitleNumber).toInt();
            if (number > 0 && !taken.contains(number))
                taken << number;
            else
                unnumbered << index;
        }
        for (const qsizetype index : unnumbered) {
            int number = 1;
            while (taken.contains(number))
                ++number;
            taken << number;
            windows[index]->setProperty(SameTitleNumber, number);
        }
        for (const qsizetype index : same)
            listed[index] +=
                u':' + QString::number(windows[index]->property(SameTitleNumber).toInt());
    }
    return listed;
}

void CMainFrame::ShowWindowNumbers()
{
    const QList<QWidget*> windows = ListedWindows();
    const QStringList titles = ListedTitles();
    for (qsizetype at = 0; at < windows.size(); ++at) {
        auto* sub = qobject_cast<QMdiSubWindow*>(windows[at]);
        if (!sub || !sub->widget())
            continue;
        const QWidget& content = *sub->widget();
        const QString wanted =
            titles[at] == LApplication::ShownTitle(content) ? content.windowTitle() : titles[at];
        if (sub->windowTitle() != wanted)
            sub->setWindowTitle(wanted);
    }
}

void CMainFrame::ActivateWindowByIndex(int index)
{
    const QList<QWidget*> windows = ListedWindows();
    if (index < 0 || index >= windows.size())
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(windows[index]);
    if (!sub) {
        // A window beside the area comes back in front, from the task bar too.
        QWidget* window = windows[index];
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
        return;
    }
    QMdiSubWindow* active = m_area->currentSubWindow();
    if (active && !active->isMaximized() && sub->isMinimized())
        sub->showNormal();
    m_area->setActiveSubWindow(sub);
    ScrollIntoView(*sub);
    // The main window comes in front of a window beside it that had the focus.
    activateWindow();
}

void CMainFrame::OnWindowActivated(QMdiSubWindow* window)
{
    const auto it = m_documents.find(window);
    const DocumentKind kind = it == m_documents.end() ? DocumentKind::None : it->second->Kind();
    // Another window's texts are not left standing under this one.
    const bool newOwner = it != m_documents.end() && it->second != m_statusOwner;
    if (newOwner) {
        if (m_statusOwner)
            m_statusOwner->StatusBarLeft();
        m_statusOwner = it->second;
        m_restingPointer = QCursor::pos();
        m_status->Clear();
        m_statusOwner->ShowStatusTexts();
    }
    if (kind != m_menuKind) {
        m_menuKind = kind;
        RefreshMenus();
    }
    // A window chosen by key or from a menu comes into sight; one the mouse picks stays where
    // it is under the pointer.
    if (window && QApplication::mouseButtons() == Qt::NoButton)
        ScrollIntoView(*window);
    if (newOwner && !statusBar()->currentMessage().isEmpty()) {
        // Nor the tip of a menu entry or tool button: one hovered before, or one the new tool
        // bar put under the resting pointer, would stand under a window the user has not yet
        // pointed at anything in.
        statusBar()->clearMessage();
        m_statusOwner->ShowStatusTexts();
    }
    CommandRouter::Instance().ScheduleUpdate();
}

void CMainFrame::ScrollIntoView(QMdiSubWindow& window)
{
    if (window.isMaximized() || !window.isVisible())
        return;
    const QRect shown = m_area->viewport()->rect();
    const QRect placed = window.geometry();
    // The far edge comes in as far as the near one (with the title) stays in sight.
    const auto follow = [](QScrollBar* bar, int low, int high, int size) {
        int shift = high > size ? high - size : 0;
        if (low - shift < 0)
            shift = low;
        if (shift != 0)
            bar->setValue(bar->value() + shift);
    };
    follow(m_area->horizontalScrollBar(), placed.left(), placed.right() + 1, shown.width());
    follow(m_area->verticalScrollBar(), placed.top(), placed.bottom() + 1, shown.height());
}

void CMainFrame::RefreshMenus()
{
    Menus::Model(m_menuKind).Build(*menuBar());
    if (QMenu* file = MenuModel::FindMenu(*menuBar(), QStringLiteral("Datei")))
        connect(file, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFiles);
    if (QMenu* windows = MenuModel::FindMenu(*menuBar(), QStringLiteral("Fenster")))
        connect(windows, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowList);
    for (const auto& [anchor, fill] : Menus::Fillers()) {
        QMenu* menu = MenuModel::FindMenu(*menuBar(), anchor);
        if (!menu)
            continue;
        connect(menu, &QMenu::aboutToShow, this, [this, menu, name = anchor, fill = fill] {
            fill(*menu, MenuModel::FindAnchor(*menuBar(), name));
            CommandRouter::Instance().UpdateStates();
        });
    }
    ShowToolBarOf(m_menuKind);
}

QToolBar* CMainFrame::ToolBarFor(DocumentKind kind)
{
    const DocumentKind barKind = Menus::ToolBarOf(kind);
    if (const auto it = m_toolBars.find(barKind); it != m_toolBars.end())
        return it->second;
    const std::vector<Command>& buttons = Menus::ToolBar(barKind);
    if (buttons.empty())
        return nullptr;
    auto* bar = new QToolBar(ToolBarTitle(barKind), this);
    bar->setObjectName(QStringLiteral("ToolBar%1").arg(int(barKind)));
    bar->installEventFilter(this);
    bar->setIconSize(QSize(22, 22));
    bar->setVisible(false);
    Menus::AddTools(*bar, buttons, barKind);
    const Settings settings;
    const int side =
        settings.Int(kToolBars, QStringLiteral("Ausrichtung%1").arg(SettingsId(barKind)), 0x402834);
    // A designer's bar wider than the screen (at 200 %) goes on in a second row at the gap its
    // kind names, so that its last groups show; other bars keep one row.
    QAction* from = nullptr;
    for (QAction* action : bar->actions()) {
        if (Menus::SecondRowFrom(barKind) != 0 &&
            action->data().toInt() == Menus::SecondRowFrom(barKind)) {
            from = action;
            break;
        }
    }
    const std::vector<QToolBar*> rows =
        toolbarrows::Place(*this, *bar, SideArea(side), toolbarrows::Room(*this), from);
    for (QToolBar* row : rows) {
        if (row != bar)
            row->installEventFilter(this);
    }
    // A zoom box serves the active window's view: F6 leads from the view to the box, also
    // when the box waits behind the bar's arrow, and Tab or Escape lead back.
    for (const QToolBar* row : rows) {
        if (const auto* zoom = row->findChild<LZoomComboBox*>()) {
            toolbarkeys::ServeActive(rows, [zoom] { return zoom->Served(); });
            break;
        }
    }
    m_toolBars[barKind] = bar;
    return bar;
}

QToolBar* CMainFrame::ToolBarOf(DocumentKind kind) const
{
    const auto it = m_toolBars.find(Menus::ToolBarOf(kind));
    return it == m_toolBars.end() ? nullptr : it->second;
}

std::vector<QToolBar*> CMainFrame::ToolBarRows(DocumentKind kind) const
{
    QToolBar* first = ToolBarOf(kind);
    return first ? toolbarrows::Rows(*first) : std::vector<QToolBar*>{};
}

void CMainFrame::WatchToolBar(QToolBar& bar)
{
    bar.installEventFilter(this);
}

void CMainFrame::ShowToolBarOf(DocumentKind kind)
{
    const DocumentKind wanted = Menus::ToolBarOf(kind);
    ToolBarFor(kind);
    const bool shown = Settings().Int(kToolBars, ToolBarShownName(wanted), 1) != 0;
    // The bars change as one: the frame is laid out once they all have, so that a window that
    // filled the window area is resized once, and not at all when the area's height ends
    // where it began.
    const QSize before = m_area->contentsRect().size();
    m_changingBars = true;
    for (const auto& [barKind, bar] : m_toolBars) {
        if (barKind != wanted)
            bar->hide();
    }
    if (QToolBar* bar = ToolBarOf(wanted)) {
        if (shown && bar->isHidden())
            m_restingPointer = QCursor::pos();
        bar->setVisible(shown);
    }
    if (layout())
        layout()->activate();
    m_changingBars = false;
    FollowWindowArea(before);
}

void CMainFrame::FollowWindowArea(const QSize& before)
{
    const QSize now = m_area->contentsRect().size();
    const bool barsTookRoom = m_frameWidth == width();
    m_frameWidth = width();
    if (now == before)
        return;
    // Windows standing as they were tiled or cascaded are tiled or cascaded anew.
    if (FollowTiling(*m_area) || FollowCascade(*m_area))
        return;
    std::vector<QMdiSubWindow*> filling;
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        if (!sub->isMaximized() && !sub->isMinimized() && sub->pos() == QPoint(0, 0) &&
            (sub->size() == before || sub->size() == m_filled))
            filling.push_back(sub);
    }
    // A window that stood within the area's width and now reaches past it because bars took
    // the room at a side (a designer's bar docked there), the main window keeping its width, is
    // narrowed, or moved left where it cannot be, so that the area does not scroll sideways. As
    // the bars give the room back it gets its place back, as far as the area holds it; moved or
    // resized since, it stays where the user put it.
    // The places count from the area's top left corner as it stands unscrolled: the area
    // scrolls as the window reaches past it, and no longer once it fits.
    const auto scrolledBy = [this] {
        return QPoint(m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value());
    };
    const auto fitting = [&now](const QMdiSubWindow& sub, const QRect& place) {
        const int width = std::min(
            place.width(), std::max(sub.minimumSizeHint().width(), now.width() - place.left()));
        return QRect(std::max(0, std::min(place.left(), now.width() - width)), place.top(), width,
                     place.height());
    };
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        const QRect place = sub->geometry();
        const QPoint scrolled = scrolledBy();
        QRect from = sub->property(kNarrowedFrom).toRect();
        if (from.isValid() && place.translated(scrolled) != sub->property(kNarrowedTo).toRect())
            from = QRect();
        if (!from.isValid() &&
            (!barsTookRoom || sub->isMaximized() || sub->isMinimized() || sub->isHidden() ||
             std::find(filling.begin(), filling.end(), sub) != filling.end() ||
             place.right() >= before.width() || place.right() < now.width())) {
            sub->setProperty(kNarrowedFrom, QVariant());
            sub->setProperty(kNarrowedTo, QVariant());
            continue;
        }
        if (!from.isValid())
            from = place.translated(scrolled);
        else if (!barsTookRoom)
            continue;
        const QRect fitted = fitting(*sub, from);
        sub->setGeometry(fitted.translated(-scrolled));
        // The area may scroll no longer now that the window fits.
        const bool narrowed = fitted != from;
        sub->setProperty(kNarrowedFrom, narrowed ? QVariant(from) : QVariant());
        sub->setProperty(kNarrowedTo, narrowed ? QVariant(sub->geometry().translated(scrolledBy()))
                                               : QVariant());
    }
    FillWindowArea(filling);
}

void CMainFrame::FillWindowArea(const std::vector<QMdiSubWindow*>& windows)
{
    if (windows.empty())
        return;
    // Windows reaching further, as when they are tiled at their least width, make the area
    // scroll: the window then stands inside what the area shows, its right edge and its own
    // scroll bar not under the area's scroll bars. Those bars are told by the other windows, as
    // the area is now, before it has laid them out.
    QRect others;
    for (const QMdiSubWindow* sub : m_area->subWindowList()) {
        if (sub->isVisible() && std::find(windows.begin(), windows.end(), sub) == windows.end())
            others |= sub->geometry();
    }
    QSize free = m_area->contentsRect().size();
    bool wide = false;
    bool high = false;
    for (int pass = 0; pass < 2 && !others.isNull(); ++pass) {
        if (!wide && (others.left() < 0 || others.right() >= free.width())) {
            wide = true;
            free.rheight() -= m_area->horizontalScrollBar()->sizeHint().height();
        }
        if (!high && (others.top() < 0 || others.bottom() >= free.height())) {
            high = true;
            free.rwidth() -= m_area->verticalScrollBar()->sizeHint().width();
        }
    }
    // A window that comes maximised, as the area maximises every new one while one is (the
    // designer taking a maximised window's place), has the whole area, which then cannot scroll.
    for (QMdiSubWindow* window : windows) {
        if (!window->isMaximized())
            window->setGeometry(QRect(QPoint(0, 0), free));
    }
    m_filled = free;
}

QString CMainFrame::NumberedEntry(int number, const QString& name, const QFontMetrics& metrics,
                                  int width)
{
    QString shown = metrics.elidedText(name, Qt::ElideMiddle, width);
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 ").arg(number) + shown;
}

int CMainFrame::EntryWidth() const
{
    // A long path leaves the menu on the screen, at 200 % too.
    const QScreen* shown = screen();
    return shown ? shown->availableGeometry().width() / 2 : 600;
}

void CMainFrame::UpdateWindowList()
{
    QAction* anchor = MenuModel::FindAnchor(*menuBar(), QStringLiteral("Fenster.Liste"));
    QMenu* menu = MenuModel::FindMenu(*menuBar(), QStringLiteral("Fenster.Liste"));
    if (!anchor || !menu)
        return;
    for (QAction* action : menu->actions()) {
        const int id = action->data().toInt();
        if (id >= command::WindowFirst.id && id <= command::WindowChooser.id)
            menu->removeAction(action);
    }
    const QStringList titles = ListedTitles();
    CommandRouter& router = CommandRouter::Instance();
    for (int n = 0; n < titles.size(); ++n) {
        QAction* action = nullptr;
        if (n == 9) {
            action = router.Action(command::WindowChooser);
        } else {
            action =
                router.Action(command::WindowFirst.id + n,
                              NumberedEntry(n + 1, titles[n], menu->fontMetrics(), EntryWidth()));
        }
        menu->insertAction(anchor, action);
        if (n == 9)
            break;
    }
    router.UpdateStates();
}

void CMainFrame::UpdateRecentFiles()
{
    QAction* anchor = MenuModel::FindAnchor(*menuBar(), QStringLiteral("Datei.Zuletzt"));
    QMenu* menu = MenuModel::FindMenu(*menuBar(), QStringLiteral("Datei.Zuletzt"));
    if (!anchor || !menu)
        return;
    for (QAction* action : menu->actions()) {
        const int id = action->data().toInt();
        if ((id >= command::RecentFile1.id && id <= command::RecentFile4.id) ||
            action->objectName() == QStringLiteral("Datei.Zuletzt.Trenner"))
            menu->removeAction(action);
    }
    const QStringList files = RecentFiles::List();
    CommandRouter& router = CommandRouter::Instance();
    for (int n = 0; n < files.size(); ++n) {
        menu->insertAction(anchor, router.Action(command::RecentFile1.id + n,
                                                 NumberedEntry(n + 1, files[n], menu->fontMetrics(),
                                                               EntryWidth())));
    }
    if (!files.isEmpty()) {
        QAction* separator = menu->insertSeparator(anchor);
        separator->setObjectName(QStringLiteral("Datei.Zuletzt.Trenner"));
    }
    router.UpdateStates();
}

namespace {

// The room the window's frame takes around it: what the desktop reports once the window is
// shown, else a title bar's height above it and thin edges, which no placement may push off the
// screen.
QMargins FrameRoom(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int title =
        std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                 window.fontMetrics().height() + 8);
    constexpr int edge = 4;
    return QMargins(edge, title, edge, edge);
}

// The place a window takes on the screen (a maximised one once it leaves that state), title bar
// and edges included. One the screen holds at its size but not at its place (stored at 200 % and
// shown at 100 %, with its title bar above the top) is moved inside; one too large for it (on a
// small screen, or at 200 % after a run at 100 %) is made smaller, and one too large or off the
// screen is centred on it.
QRect OnScreen(QRect normal, const QRect& free, const QMargins& frame)
{
    const QRect inner = free.marginsRemoved(frame);
    const QSize room = free.size() * 9 / 10;
    // One that lies on no part of the screen is centred on it.
    if (normal.width() <= room.width() && normal.height() <= room.height() &&
        free.intersects(normal)) {
        normal.moveLeft(std::clamp(normal.left(), inner.left(),
                                   std::max(inner.left(), inner.right() + 1 - normal.width())));
        normal.moveTop(std::clamp(normal.top(), inner.top(),
                                  std::max(inner.top(), inner.bottom() + 1 - normal.height())));
        return normal;
    }
    normal.setSize(normal.size().boundedTo(room).boundedTo(inner.size()));
    normal.moveCenter(inner.center());
    return normal;
}

} // namespace

void CMainFrame::ShowWithStoredPlacement()
{
    const QString stored = Settings().String(Session::Current().UserName(), u"HauptFenster");
    const std::optional<KeptPlacement> kept = ReadPlacement(stored, screen()->devicePixelRatio());
    if (!kept) {
        const QRect free = screen()->availableGeometry();
        QRect normal = OnScreen(QRect(0, 0, 1200, 780), free, FrameRoom(*this));
        normal.moveCenter(free.marginsRemoved(FrameRoom(*this)).center());
        setGeometry(normal);
        showMaximized();
        WatchFirstPaint();
        return;
    }
    const QRect& normal = kept->normal;
    // A window not maximised keeps its place where the screen holds it whole, title bar
    // included; one that reaches past the screen (on a larger screen) or lies on no screen at
    // all is fitted as a maximised one is.
    const QScreen* screen = QGuiApplication::screenAt(normal.center());
    const QRect free = (screen ? screen : this->screen())->availableGeometry();
    const QMargins frame = FrameRoom(*this);
    if (normal.isValid())
        setGeometry(kept->maximised || !free.contains(normal.marginsAdded(frame))
                        ? OnScreen(normal, free, frame)
                        : normal);
    if (kept->maximised)
        showMaximized();
    else
        show();
    WatchFirstPaint();
}

void CMainFrame::WatchFirstPaint()
{
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    // A window that the desktop keeps out of sight still gets its jobs done.
    QTimer::singleShot(1000, this, &CMainFrame::RunAfterPaintJobs);
}

void CMainFrame::AfterFirstPaint(std::function<void()> job)
{
    if (m_painted)
        QTimer::singleShot(0, this, std::move(job));
    else
        m_afterPaint.push_back(std::move(job));
}

void CMainFrame::RunAfterPaintJobs()
{
    if (m_painted)
        return;
    m_painted = true;
    // The user learns first that his settings could not be read; the start goes on after that.
    QTimer::singleShot(0, this, [this, jobs = std::exchange(m_afterPaint, {})]() mutable {
        TellSettingsNotRead();
        for (std::function<void()>& job : jobs)
            QTimer::singleShot(0, this, std::move(job));
    });
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::WinIdChange && isVisible())
        KeepStateOfNewWindow();
    // Coming back from a dialog, the frame gives the focus back to where it last was. A window
    // that lost its focused control meanwhile (hidden or disabled by a long run) let it go on to
    // another window, which would then become the active one behind the user's back and take
    // the next command; the focus goes back into the window that was active.
    if (event->type() == QEvent::WindowActivate) {
        QMdiSubWindow* active = m_area->currentSubWindow();
        if (active && !active->isAncestorOf(focusWidget())) {
            QWidget* inside = active->focusWidget() ? active->focusWidget() : active->widget();
            if (inside)
                inside->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
    return QMainWindow::event(event);
}

void CMainFrame::KeepStateOfNewWindow()
{
    // Qt still holds the state that the window system dropped with the old window.
    const Qt::WindowStates states = windowState();
    QTimer::singleShot(0, this, [this, states] {
        QWindow* window = windowHandle();
        if (!window || !isVisible())
            return;
        window->installEventFilter(this);
        if (!(states & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return;
        // Asked of the window itself: the widget believes the state unchanged and would not ask.
        window->setWindowStates(states & ~Qt::WindowActive);
    });
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A tool bar that came under the resting pointer names the button there only once the
    // pointer moves: the user has pointed at nothing in it yet, and its tip would stand in the
    // status bar of a window just opened ("Beschreibung" over the mask designer).
    if (event->type() == QEvent::StatusTip && m_restingPointer &&
        qobject_cast<QToolBar*>(watched)) {
        if (QCursor::pos() == *m_restingPointer &&
            !static_cast<QStatusTipEvent*>(event)->tip().isEmpty())
            return true;
        m_restingPointer.reset();
    }
    // A window that filled the free area goes on filling it when the area changes, as when a
    // window with a tool bar of two rows becomes the active one.
    if (watched == m_area && event->type() == QEvent::Resize && !m_changingBars) {
        const QSize frame = m_area->size() - m_area->contentsRect().size();
        FollowWindowArea(static_cast<QResizeEvent*>(event)->oldSize() - frame);
    }
    // The window is drawn while the window system's exposure is handled; the jobs follow once
    // that drawing is done.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        QTimer::singleShot(0, this, &CMainFrame::RunAfterPaintJobs);
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::StorePlacement()
{
    const KeptPlacement placement{
        .maximised = isMaximized(),
        .normal = normalGeometry().isValid() ? normalGeometry() : geometry(),
    };
    Settings settings;
    settings.SetValue(Session::Current().UserName(), u"HauptFenster",
                      WritePlacement(placement, devicePixelRatio()));
    settings.Sync();
}

void CMainFrame::StoreOpenFiles()
{
    Settings settings;
    const QString section = QStringLiteral("OpenFiles\\");
    for (int n = 1; n <= 4; ++n)
        settings.SetValue(section, QStringLiteral("Datei_%1").arg(n), QString());
    int n = 1;
    for (Document* document : Documents::OfKind(DocumentKind::Address)) {
        if (n > 4)
            break;
        if (!document->IsOpen())
            continue;
        settings.SetValue(section, QStringLiteral("Datei_%1").arg(n++), document->Path());
    }
}

void CMainFrame::StoreToolBars()
{
    Settings settings;
    for (const auto& [kind, bar] : m_toolBars) {
        if (!bar->isFloating())
            settings.SetValue(kToolBars, QStringLiteral("Ausrichtung%1").arg(SettingsId(kind)),
                              SideValue(toolBarArea(bar)));
    }
    // Every bar's shown flag is written, also of the bars this run never showed.
    for (const char16_t* name :
         {u"Haupt", u"Bildverarbeitung", u"Auskunft", u"Terminplaner", u"TabelleDesigner",
          u"MaskeDesigner", u"VorlageDesigner", u"Textverarbeitung", u"Brief", u"Mehrfachbrief",
          u"Internet", u"BildFormat", u"DesignerFormat"}) {
        const QString flag = QString::fromUtf16(name);
        settings.SetValue(kToolBars, flag, settings.Int(kToolBars, flag, 1) != 0 ? 1 : 0);
    }
    settings.SetValue(kToolBars, u"Statusbar", statusBar()->isVisible() ? 1 : 0);
}

bool CMainFrame::QueryClose(bool sessionEnds)
{
    if (BusyState::Instance().IsBusy()) {
        if (sessionEnds)
            ErrorFeedback(Refusal::NotPossible);
        else
            QApplication::beep();
        return false;
    }
    if (Documents::Count(false) > 0 &&
        ShowMessageById(text::QuitProgram, Buttons::OkCancel, Icon::Question) == Answer::Cancel)
        return false;
    if (!sessionEnds) {
        StoreOpenFiles();
        StoreToolBars();
    }
    if (!Documents::CloseAll(true))
        return false;
    if (saveSettings)
        saveSettings();
    if (!sessionEnds)
        StorePlacement();
    WriteStoredSettings();
    return true;
}

namespace {

// Why a file cannot be read, for the user.
QString ReadErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return text::ReadNoRight.Str();
    case EIO:
        return text::ReadDiskError.Str();
    case EISDIR:
        return text::ReadIsFolder.Str();
    default:
        return text::ReadSystemError.Str().arg(error);
    }
}

// Why the settings file could not be written, for the user.
QString WriteFailure(const QString& file)
{
    if (const int error = Settings::ReadError())
        return text::SettingsNowUnreadable.Str().arg(ReadErrorText(error));
    // A medium that takes no writes is no matter of rights.
    if (RefusedWriteReason(file) == text::ReadOnlyMedium.Str())
        return text::ReadOnlyMedium.Str() + u' ' + text::SettingsLiftWriteProtection.Str();
    // The system refuses to replace a file the user may not write, even in a folder he may.
    const QFileInfo info(file);
    // Only what fails is named: a file that can be read (one made unchangeable, say) only not
    // written.
    if (info.exists() && (!info.isReadable() || !info.isWritable()))
        return (info.isReadable() ? text::SettingsFileWriteRight : text::SettingsFileRights).Str();
    const std::optional<qint64> free = disk::FreeBytes(file);
    if (free && *free < info.size() + 4096)
        return text::NotEnoughSpace.Str();
    return text::SettingsFolderNotWritable.Str();
}

} // namespace

void CMainFrame::TellSettingsNotRead()
{
    if (const int error = Settings::NotReadAtStart()) {
        const QString file = Settings::FileName(Settings::Scope::User);
        ShowMessageText(
            text::SettingsNotRead.Str().arg(QDir::toNativeSeparators(file), ReadErrorText(error)),
            Buttons::Ok, Icon::Warning);
    }
}

void CMainFrame::WriteStoredSettings()
{
    while (!Settings::Flush()) {
        const QString file = Settings::FileName(Settings::Scope::User);
        // The file on a line of its own, then why and what to do in one paragraph.
        const QString head =
            text::SettingsNotSaved.Str().arg(QDir::toNativeSeparators(file)) + u'\n';
        if (const int error = Settings::NotReadAtStart()) {
            ShowMessageText(head + text::SettingsNotReadAtStart.Str().arg(ReadErrorText(error)),
                            Buttons::Ok, Icon::Warning);
            Settings::ForgetUnwritten();
            return;
        }
        const QString reason = WriteFailure(file);
        const QString message = head + reason + u' ' + text::SettingsRetryOrLeave.Str();
        if (ShowMessageText(message, Buttons::RetryCancel, Icon::Warning, Answer::Retry) !=
            Answer::Retry) {
            Settings::ForgetUnwritten();
            return;
        }
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_closing || QueryClose(false)) {
        m_closing = true;
        event->accept();
        // Nothing of the program stays on the screen, or keeps it running, once its main window
        // has gone: a window of its own that no document closed (a message left open beside
        // it) goes with it.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != this && window->isVisible())
                window->close();
        }
    } else {
        event->ignore();
    }
}
