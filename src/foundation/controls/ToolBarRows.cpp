#include "foundation/controls/ToolBarRows.h"

#include <QAction>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace toolbarrows {

namespace {

// Where a row that is too wide breaks: at the last gap between groups of tools that fits, or
// after the last tool that fits when even the first group does not; 0 when the row fits whole.
qsizetype BreakOf(QToolBar& row, int width)
{
    const int whole = row.sizeHint().width();
    if (whole <= width)
        return 0;
    const QList<QAction*> actions = row.actions();
    const int spacing = row.style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, &row);
    std::vector<int> ends; // the width of the tools up to and including each one
    int used = 0;
    for (QAction* action : actions) {
        const QWidget* widget = row.widgetForAction(action);
        used += (widget ? widget->sizeHint().width() : 0) + spacing;
        ends.push_back(used);
    }
    // The handle, the margins and the room kept for the extension button.
    const int frame = whole - used;
    qsizetype lastGap = 0;
    qsizetype lastTool = 0;
    for (qsizetype i = 0; i < actions.size() && frame + ends[size_t(i)] <= width; ++i) {
        if (actions[i]->isSeparator())
            lastGap = i;
        else
            lastTool = i + 1;
    }
    if (lastGap > 0)
        return lastGap;
    return std::max<qsizetype>(lastTool, 1);
}

QToolBar* NextRow(const QToolBar& first, int number)
{
    auto* row = new QToolBar(first.windowTitle(), first.parentWidget());
    row->setObjectName(first.objectName() + QStringLiteral(".%1").arg(number));
    row->setIconSize(first.iconSize());
    row->setToolButtonStyle(first.toolButtonStyle());
    row->setMovable(first.isMovable());
    row->setFloatable(first.isFloatable());
    if (first.testAttribute(Qt::WA_WState_ExplicitShowHide) && first.isHidden())
        row->hide();
    return row;
}

} // namespace

int Room(const QWidget& window, int frames)
{
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry().width() - frames : QWIDGETSIZE_MAX;
}

std::vector<QToolBar*> Spread(QToolBar& bar, int width)
{
    std::vector<QToolBar*> rows{&bar};
    for (qsizetype at = BreakOf(bar, width); at > 0; at = BreakOf(*rows.back(), width)) {
        QToolBar& full = *rows.back();
        const QList<QAction*> rest = full.actions().mid(at);
        QToolBar* next = NextRow(bar, int(rows.size()) + 1);
        for (QAction* action : rest) {
            // A tool made of a widget moves with its action.
            full.removeAction(action);
            if (action != rest.front() || !action->isSeparator())
                next->addAction(action);
        }
        rows.push_back(next);
    }
    return rows;
}

} // namespace toolbarrows
