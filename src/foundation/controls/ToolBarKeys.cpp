#include "foundation/controls/ToolBarKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace toolbarkeys {

namespace {

// The button Qt's tool bar shows for the tools it has no room for.
QToolButton* ExtensionOf(const QToolBar& bar)
{
    return bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"),
                                       Qt::FindDirectChildrenOnly);
}

// Opens or closes the tools behind the bar's extension arrow, at once: the focus goes to them
// in the same step.
void Extend(QToolBar& bar, bool open)
{
    QToolButton* extension = ExtensionOf(bar);
    if (!extension || extension->menu() || extension->isChecked() == open)
        return;
    auto* window = qobject_cast<QMainWindow*>(bar.parentWidget());
    const bool animated = window && window->isAnimated();
    if (window)
        window->setAnimated(false);
    extension->click();
    if (window)
        window->setAnimated(animated);
}

// The tools of the bars in the order of the walk, and the keys that lead through them.
class Walk : public QObject
{
public:
    Walk(const std::vector<QToolBar*>& bars, QWidget& control)
        : QObject(&control)
        , m_fixed(&control)
    {
        control.installEventFilter(this);
        Collect(bars, true);
        QWidget* previous = &control;
        for (const Tool& tool : m_tools) {
            QWidget::setTabOrder(previous, tool.widget);
            previous = tool.widget;
        }
    }

    Walk(const std::vector<QToolBar*>& bars, std::function<QWidget*()> served)
        : QObject(bars.front())
        , m_served(std::move(served))
    {
        Collect(bars, false);
        // The walk starts from the served control, whichever window's it is, and from every
        // other field of its window.
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { Follow(now); });
        // A window of the area may give its control the focus before it becomes the active one:
        // the walk follows it once it is, however it got the keys.
        if (auto* area = bars.front()->window()->findChild<QMdiArea*>()) {
            connect(area, &QMdiArea::subWindowActivated, this, [this] {
                Follow(QApplication::focusWidget());
                QTimer::singleShot(0, this, [this] { Follow(QApplication::focusWidget()); });
            });
        }
        // The window whose opening made the bar may have given its control the focus already.
        Follow(QApplication::focusWidget());
        QTimer::singleShot(0, this, [this] { Follow(QApplication::focusWidget()); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* control = Control();
        if (!control)
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::FocusOut) {
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, &Walk::CloseLeftBars);
            return QObject::eventFilter(watched, event);
        }
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (watched == control || IsOfServedWindow(watched)) {
            // Shift+F6 leads from the control or another field of its window to the last tool,
            // also one behind the arrow; the walk leads back where it began.
            // F6 leads from a control served alone to the first box that takes input (the font
            // box, or the zoom box while the control has no text to show), else to the first
            // tool: a designer's Tab goes from object to object and never reaches the bar.
            if (key->key() == Qt::Key_F6 && mods == Qt::NoModifier && !m_served &&
                (ReachBox() || Reach(-1, 1, *control)))
                return true;
            if (key->key() == Qt::Key_F6 && mods == Qt::ShiftModifier) {
                const QPointer<QWidget> before = m_origin;
                m_origin = static_cast<QWidget*>(watched);
                if (Reach(qsizetype(m_tools.size()), -1, *m_origin))
                    return true;
                m_origin = before;
            }
            return QObject::eventFilter(watched, event);
        }
        if (!IsOfBars(watched))
            return QObject::eventFilter(watched, event); // a control served before
        // The walk leads back to the field it began from while that is of the served window.
        if (m_origin && m_origin != control && !IsOfServedWindow(m_origin))
            m_origin = nullptr;
        if (m_origin && m_origin->isVisible() && m_origin->isEnabled())
            control = m_origin;
        if (const qsizetype at = IndexOf(watched); at >= 0) {
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                !(mods & (Qt::ControlModifier | Qt::AltModifier)))
                return Reach(at,
                             key->key() == Qt::Key_Backtab || (mods & Qt::ShiftModifier) ? -1 : 1,
                             *control);
            // F6 leads back to the field the walk began from, which a box knows nothing of.
            if (key->key() == Qt::Key_F6 && !(mods & ~Qt::ShiftModifier) && control != Control()) {
                ComeBack(*control);
                return true;
            }
            return QObject::eventFilter(watched, event);
        }
        // What the bar's tools and boxes leave unanswered.
        switch (key->key()) {
        case Qt::Key_F6:
            if (mods & ~Qt::ShiftModifier)
                break;
            [[fallthrough]];
        case Qt::Key_Escape:
            ComeBack(*control);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A tool button has no Return of its own.
            if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                button && static_cast<QWidget*>(watched)->isAncestorOf(button)) {
                button->click();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The walk starts from the field that has the focus now when it is the served control or
    // another field of its window.
    void Follow(QWidget* now)
    {
        if (now && (now == Control() || IsOfServedWindow(now))) {
            now->installEventFilter(this);
            m_origin = nullptr; // a walk begins anew
        }
    }

    struct Tool
    {
        QPointer<QToolBar> bar;
        QPointer<QAction> action;
        QPointer<QWidget> widget;

        // The bar that holds the tool now: a box moves with its action from row to row.
        QToolBar* Bar() const
        {
            if (auto* holder = widget ? qobject_cast<QToolBar*>(widget->parentWidget()) : nullptr)
                return holder;
            return bar;
        }
    };

    // The tools of the walk: every tool, or with `buttons` off only the boxes and fields,
    // whose commands have no menu entry or key of their own.
    void Collect(const std::vector<QToolBar*>& bars, bool buttons)
    {
        for (QToolBar* bar : bars) {
            bar->installEventFilter(this);
            for (QAction* action : bar->actions()) {
                QWidget* tool = bar->widgetForAction(action);
                if (!tool)
                    continue;
                if (auto* button = qobject_cast<QAbstractButton*>(tool)) {
                    if (!buttons)
                        continue;
                    // Qt's tool buttons take no focus at all.
                    button->setFocusPolicy(Qt::TabFocus);
                    connect(button, &QAbstractButton::clicked, this, [this] {
                        if (QWidget* control = Control())
                            control->setFocus(Qt::OtherFocusReason);
                    });
                }
                if (!(tool->focusPolicy() & Qt::TabFocus))
                    continue;
                tool->installEventFilter(this);
                m_tools.push_back({bar, action, tool});
            }
        }
    }

    // Whether the object is one of the bars or a part of one.
    bool IsOfBars(const QObject* object) const
    {
        const auto* widget = qobject_cast<const QWidget*>(object);
        for (const Tool& tool : m_tools) {
            const QToolBar* bar = tool.Bar();
            if (bar && widget && (bar == widget || bar->isAncestorOf(widget)))
                return true;
        }
        return false;
    }

    QWidget* Control() const { return m_served ? m_served() : m_fixed.data(); }

    // Whether the widget is a field of the served control's window, other than the bars.
    bool IsOfServedWindow(const QObject* object) const
    {
        const auto* widget = qobject_cast<const QWidget*>(object);
        const QWidget* control = m_served ? m_served() : nullptr;
        if (!widget || !control || widget == control || IsOfBars(widget))
            return false;
        const QWidget* window = control;
        while (window->parentWidget() && !window->inherits("QMdiSubWindow") && !window->isWindow())
            window = window->parentWidget();
        return window != control && window->isAncestorOf(widget);
    }

    qsizetype IndexOf(const QObject* widget) const
    {
        for (size_t at = 0; at < m_tools.size(); ++at) {
            if (m_tools[at].widget == widget)
                return qsizetype(at);
        }
        return -1;
    }

    // Gives the focus to the tool when it can take it, opening its bar's extension when it
    // waits behind the arrow.
    bool Take(const Tool& tool, Qt::FocusReason reason)
    {
        QToolBar* bar = tool.Bar();
        if (!bar || !tool.action || !tool.widget || !bar->isVisible() ||
            !tool.action->isVisible() || !tool.widget->isEnabled())
            return false;
        if (tool.widget->isHidden()) {
            Extend(*bar, true);
            if (std::find(m_opened.begin(), m_opened.end(), bar) == m_opened.end())
                m_opened.push_back(bar);
        }
        if (!tool.widget->isVisible())
            return false;
        // The tool shows its focus mark, which the style draws only after a key the window
        // itself handled: a click into the page leaves it off.
        tool.widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        tool.widget->setFocus(reason);
        return true;
    }

    // Gives the focus to the next tool the walk can reach from `from` in the direction given;
    // past the last or the first tool the walk comes back to the control.
    bool Reach(qsizetype from, int step, QWidget& control)
    {
        const Qt::FocusReason reason = step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason;
        for (qsizetype at = from + step; at >= 0 && at < qsizetype(m_tools.size()); at += step) {
            if (Take(m_tools[size_t(at)], reason))
                return true;
        }
        if (from == qsizetype(m_tools.size()))
            return false; // no tool to reach: the control's own key
        ComeBack(control);
        return true;
    }

    // Gives the focus to the first box of the walk that takes input; false when none does.
    bool ReachBox()
    {
        for (const Tool& tool : m_tools) {
            if (!qobject_cast<QAbstractButton*>(tool.widget) && Take(tool, Qt::TabFocusReason))
                return true;
        }
        return false;
    }

    // The field the walk began from gets the focus back with its caret where it stood: a field
    // reached by Tab would select its whole text, which the next key would replace.
    static void ComeBack(QWidget& control) { control.setFocus(Qt::OtherFocusReason); }

    // A bar opened for the walk closes once the focus has left it. One the user opened with its
    // arrow is his to close: a click on the arrow may take the focus from the control, and the
    // bar it opened would close again at once.
    void CloseLeftBars()
    {
        const QWidget* focus = QApplication::focusWidget();
        for (auto at = m_opened.begin(); at != m_opened.end();) {
            QToolBar* bar = at->data();
            if (bar && focus && bar->isAncestorOf(focus)) {
                ++at;
                continue;
            }
            if (bar)
                Extend(*bar, false);
            at = m_opened.erase(at);
        }
    }

    QPointer<QWidget> m_fixed;
    QPointer<QWidget> m_origin;         // where the walk began
    std::function<QWidget*()> m_served; // the control of the active window, else none
    std::vector<Tool> m_tools;
    std::vector<QPointer<QToolBar>> m_opened; // the bars the walk opened
};

} // namespace

void Serve(const std::vector<QToolBar*>& bars, QWidget& control)
{
    new Walk(bars, control);
}

bool CloseOpenedBars(QWidget& window, bool close)
{
    const QWidget* focus = QApplication::focusWidget();
    bool closed = false;
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        const QToolButton* extension = ExtensionOf(*bar);
        if (!extension || !extension->isVisible() || !extension->isChecked() ||
            (focus && bar->isAncestorOf(focus)))
            continue;
        if (close)
            Extend(*bar, false);
        closed = true;
    }
    return closed;
}

void ServeActive(const std::vector<QToolBar*>& bars, std::function<QWidget*()> served)
{
    if (!bars.empty())
        new Walk(bars, std::move(served));
}

} // namespace toolbarkeys
