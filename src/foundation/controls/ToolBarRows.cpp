#include "foundation/controls/ToolBarRows.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

namespace toolbarrows {

namespace {

// Shows and hides the second row with the first, also while the window is not shown yet.
class Follower : public QObject
{
public:
    Follower(QToolBar& first, QToolBar& second)
        : QObject(&second)
        , m_second(second)
    {
        first.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent)
            m_second.show();
        else if (event->type() == QEvent::HideToParent)
            m_second.hide();
        return QObject::eventFilter(watched, event);
    }

private:
    QToolBar& m_second;
};

} // namespace

int Room(const QWidget& window, int frames)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry().width() - frames : QWIDGETSIZE_MAX;
}

QToolBar* Place(QMainWindow& window, QToolBar& bar, Qt::ToolBarArea area, int width, QAction* from)
{
    // Measured along a row before the bar is docked: a bar on a side of the window would need
    // the room as a column, which a screen has less of.
    const QList<QAction*> actions = bar.actions();
    const qsizetype at = from ? actions.indexOf(from) : -1;
    const bool whole = at <= 0 || bar.sizeHint().width() <= width;
    window.addToolBar(area, &bar);
    if (whole)
        return nullptr;
    auto* second = new QToolBar(bar.windowTitle(), &window);
    second->setObjectName(bar.objectName() + QStringLiteral(".2"));
    second->setIconSize(bar.iconSize());
    second->setToolButtonStyle(bar.toolButtonStyle());
    // The row goes where the bar goes; the bar's handle moves both.
    second->setMovable(false);
    second->setFloatable(false);
    if (bar.isHidden())
        second->hide();
    if (actions[at - 1]->isSeparator())
        bar.removeAction(actions[at - 1]);
    // A tool made of a widget moves with its action.
    for (QAction* action : actions.mid(at)) {
        bar.removeAction(action);
        second->addAction(action);
    }
    new Follower(bar, *second);
    const auto below = [owner = &window, first = &bar, second] {
        if (first->isFloating())
            return;
        const bool shown = !first->isHidden();
        owner->addToolBarBreak(owner->toolBarArea(first));
        owner->addToolBar(owner->toolBarArea(first), second);
        second->setVisible(shown);
    };
    below();
    QObject::connect(&bar, &QToolBar::topLevelChanged, second, below);
    return second;
}

} // namespace toolbarrows
