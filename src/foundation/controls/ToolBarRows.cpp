#include "foundation/controls/ToolBarRows.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace toolbarrows {

namespace {

// The columns a bar on a side may take beyond its own for the tools before its gap: enough for
// a designer's tools in a window at half the screen's height at 200 %.
constexpr int kFurtherColumns = 3;
// The title, menu and status bar of a window that is not shown yet.
constexpr int kFramesAround = 120;

bool IsSide(Qt::ToolBarArea area)
{
    return area == Qt::LeftToolBarArea || area == Qt::RightToolBarArea;
}

QList<QAction*> WithoutEndSeparators(QList<QAction*> tools)
{
    while (!tools.isEmpty() && tools.front()->isSeparator())
        tools.removeFirst();
    while (!tools.isEmpty() && tools.back()->isSeparator())
        tools.removeLast();
    return tools;
}

// Puts the tools into the column as far as its height allows, breaking at the last gap between
// two groups in its lower half; returns the tools left over.
QList<QAction*> Pack(QToolBar& column, const QList<QAction*>& tools, int room)
{
    column.addActions(tools);
    QList<QAction*> carry;
    while (column.actions().size() > 1 && column.sizeHint().height() > room) {
        QAction* last = column.actions().back();
        column.removeAction(last);
        carry.prepend(last);
    }
    const QList<QAction*> held = column.actions();
    if (!carry.isEmpty() && !carry.front()->isSeparator() && !held.back()->isSeparator()) {
        for (qsizetype at = held.size() - 1; at > 0 && at >= held.size() / 2; --at) {
            if (!held[at]->isSeparator())
                continue;
            for (qsizetype moved = held.size() - 1; moved >= at; --moved) {
                column.removeAction(held[moved]);
                carry.prepend(held[moved]);
            }
            break;
        }
    }
    while (!column.actions().isEmpty() && column.actions().back()->isSeparator())
        column.removeAction(column.actions().back());
    return WithoutEndSeparators(carry);
}

// The rows or columns of one bar: the bar itself, the row of the tools from its gap on and the
// further columns of a side. They are laid out anew whenever the bar docks at another side and
// while on a side the window's height changes; they show and hide with the bar, also while the
// window is not shown yet.
class Chain : public QObject
{
public:
    Chain(QMainWindow& window, QToolBar& first, qsizetype at, bool whole)
        : QObject(&first)
        , m_window(window)
        , m_first(first)
        , m_all(first.actions())
        , m_at(at)
        , m_whole(whole)
    {
        for (int n = 0; n <= kFurtherColumns; ++n) {
            auto* bar = new QToolBar(first.windowTitle(), &window);
            bar->setObjectName(first.objectName() + QStringLiteral(".%1").arg(n + 2));
            bar->setIconSize(first.iconSize());
            bar->setToolButtonStyle(first.toolButtonStyle());
            // The rows go where the bar goes; the bar's handle moves them all.
            bar->setMovable(false);
            bar->setFloatable(false);
            bar->hide();
            m_bars.push_back(bar);
        }
        first.installEventFilter(this);
        window.installEventFilter(this);
        connect(&first, &QToolBar::topLevelChanged, this, &Chain::Later);
        connect(&first, &QToolBar::orientationChanged, this, &Chain::Later);
        Reflow();
    }

    static Chain* Of(const QToolBar& bar)
    {
        for (QObject* child : bar.children()) {
            if (auto* chain = dynamic_cast<Chain*>(child))
                return chain;
        }
        return nullptr;
    }

    std::vector<QToolBar*> All() const
    {
        std::vector<QToolBar*> all{&m_first};
        all.insert(all.end(), m_bars.begin(), m_bars.end());
        return all;
    }

    std::vector<QToolBar*> Standing() const
    {
        std::vector<QToolBar*> rows;
        for (QToolBar* bar : m_order) {
            if (!bar->actions().isEmpty())
                rows.push_back(bar);
        }
        return rows;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_first &&
            (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            ShowWithTheBar();
        else if (watched == &m_window && event->type() == QEvent::Resize && m_side &&
                 ColumnRoom() != m_room)
            Later();
        return QObject::eventFilter(watched, event);
    }

private:
    void Later()
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, this, &Chain::Reflow);
    }

    int ColumnRoom() const
    {
        if (m_window.isVisible() && m_window.centralWidget())
            return m_window.centralWidget()->height();
        const QScreen* screen = m_window.screen();
        return screen ? screen->availableGeometry().height() - kFramesAround : INT_MAX;
    }

    void Reflow()
    {
        m_pending = false;
        if (m_first.isFloating())
            return;
        const Qt::ToolBarArea area = m_window.toolBarArea(&m_first);
        m_side = IsSide(area);
        QToolBar* const second = m_bars.front();
        m_order = {&m_first};
        if (m_side)
            m_order.insert(m_order.end(), m_bars.begin() + 1, m_bars.end());
        m_order.push_back(second);
        for (QToolBar* bar : m_bars)
            bar->hide();
        for (QToolBar* bar : m_order) {
            for (QAction* action : bar->actions())
                bar->removeAction(action);
            if (bar == &m_first)
                continue;
            m_window.addToolBarBreak(area);
            m_window.addToolBar(area, bar);
        }
        // A tool made of a widget moves with its action.
        const QList<QAction*> before = WithoutEndSeparators(m_all.mid(0, m_at));
        const QList<QAction*> after = m_all.mid(m_at);
        if (!m_side) {
            m_first.addActions(m_whole ? m_all : before);
            if (!m_whole)
                second->addActions(after);
        } else {
            if (m_window.isVisible() && m_window.layout())
                m_window.layout()->activate();
            m_room = ColumnRoom();
            second->addActions(after);
            QList<QAction*> rest = before;
            for (size_t n = 0; n + 1 < m_order.size() && !rest.isEmpty(); ++n)
                rest = Pack(*m_order[n], rest, n + 2 == m_order.size() ? INT_MAX : m_room);
        }
        ShowWithTheBar();
    }

    void ShowWithTheBar()
    {
        const bool shown = !m_first.isHidden();
        for (QToolBar* bar : m_bars)
            bar->setVisible(shown && !bar->actions().isEmpty() &&
                            std::find(m_order.begin(), m_order.end(), bar) != m_order.end());
    }

    QMainWindow& m_window;
    QToolBar& m_first;
    const QList<QAction*> m_all;    // every tool in its order, separators included
    const qsizetype m_at;           // where the tools of the second row begin
    const bool m_whole;             // whether the bar has room for its tools in one row
    std::vector<QToolBar*> m_bars;  // the second row first, then the further columns
    std::vector<QToolBar*> m_order; // the bars of the current side in their order
    bool m_side = false;
    int m_room = 0;
    bool m_pending = false;
};

} // namespace

int Room(const QWidget& window, int frames)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry().width() - frames : QWIDGETSIZE_MAX;
}

std::vector<QToolBar*> Place(QMainWindow& window, QToolBar& bar, Qt::ToolBarArea area, int width,
                             QAction* from)
{
    // Measured along a row before the bar is docked: a bar on a side of the window would need
    // the room as a column, which a screen has less of.
    const qsizetype at = from ? bar.actions().indexOf(from) : -1;
    const bool whole = bar.sizeHint().width() <= width;
    window.addToolBar(area, &bar);
    if (at <= 0)
        return {&bar};
    return (new Chain(window, bar, at, whole))->All();
}

std::vector<QToolBar*> Rows(QToolBar& bar)
{
    const Chain* chain = Chain::Of(bar);
    return chain ? chain->Standing() : std::vector<QToolBar*>{&bar};
}

} // namespace toolbarrows
